/*
 * Supplies the fixed passwords of counseling databases and archives and the CREATE TABLE
 * statements of the base counseling tables. Each function builds a fresh value from literals on
 * every call, and no state is shared.
 */
#include "store/schema.h"

namespace mivo {

QString DatabasePassword()
{
    // The same literal opens every returned file in rueckgabeLesen, so a database under any other
    // password fails to open and is refused there.
    return QStringLiteral("RKTwmd+Z");
}

QString ArchivePassword()
{
    // A separate literal from the database password, for the packed archive only.
    return QStringLiteral("xNeq#Dv");
}

QStringList BaseSchemaStatements()
{
    // The student-related tables refer to a student only through a Schueler_ID column, with no
    // foreign key, so deleting a student leaves their rows behind. The width limits checked on
    // import (Name 50, Vorname 30, Klasse 15, EMail 100) mirror the ABP_Schueler columns here.
    // Several columns that the import and return code write, such as Zeitstempel, the course
    // counts, Fehlergruppe and Sortierung, are absent from these base tables.
    return {
        QStringLiteral("create table ABP_Schueler (ID integer not null primary key, Name varchar(50) not null, "
                       "Vorname varchar(30) not null, Klasse varchar(15), Geburtsdatum datetime, GU_ID varchar(40), "
                       "Kadria_ID integer, Geschlecht integer, DatumBeratung datetime, DatumRuecklauf datetime, "
                       "SPP varchar(1), Bilingual varchar(1), Latein varchar(1), Sportattest varchar(1), "
                       "Kommentar text, PruefOrdnung varchar(20), EMail varchar(100), Beratungslehrer varchar(50))"),
        QStringLiteral("create table ABP_Faecher (ID integer not null primary key, FachKrz varchar(20) not null, "
                       "Bezeichnung varchar(80) not null, StatistikKrz varchar(2) not null, Sortierung integer, "
                       "IstSprache varchar(1), Unterichtssprache char(1), LK_Moegl varchar(1), E1 varchar(1), "
                       "E2 varchar(1), Q1 varchar(1), Q2 varchar(1), Q3 varchar(1), Q4 varchar(1), "
                       "Abi_Moegl varchar(1), AlsNeueFSInSII varchar(1), Leitfach varchar(2), Leitfach2 varchar(2))"),
        QStringLiteral("create table ABP_Fachgruppen (Fach varchar(2), Bezeichnung varchar(80), "
                       "FachgruppeKrz varchar(2), Aufgabenfeld integer, Sortierung integer)"),
        QStringLiteral(
            "create table ABP_Kursarten (Kursart varchar(5), Klartext varchar(50), E1 varchar(1), "
            "E2 varchar(1), Q1 varchar(1), Q2 varchar(1), Q3 varchar(1), Q4 varchar(1), Sortierung integer)"),
        QStringLiteral(
            "create table ABP_SchuelerFaecher (ID integer not null primary key, Schueler_ID integer, "
            "Fach_ID integer, FachKrz varchar(20), Kursart_E1 varchar(1), Kursart_E2 varchar(1), "
            "Kursart_Q1 varchar(2), Kursart_Q2 varchar(2), Kursart_Q3 varchar(2), Kursart_Q4 varchar(2), "
            "AbiturFach integer, Sprachenfolge varchar(1), FS_BeginnJg varchar(2), Konflikt_E1 varchar(1), "
            "Konflikt_E2 varchar(1), Konflikt_Q1 varchar(1), Konflikt_Q2 varchar(1), Konflikt_Q3 varchar(1), "
            "Konflikt_Q4 varchar(1), Konflikt_AF varchar(1), Aufgabenfeld integer, Fachgruppe varchar(5), "
            "Sortierung integer, Bemerkungen varchar(50))"),
        QStringLiteral("create table ABP_SchuelerSprachenfolge (Schueler_ID integer, FachKrz varchar(20), "
                       "StatistikKrz varchar(2), Reihenfolge varchar(1), JahrgangVon integer, AbschnittVon integer)"),
        QStringLiteral("create table ABP_SchuelerFehlermeldungen (Schueler_ID integer, Fehlercode varchar(20), "
                       "Fehlertext text)"),
        QStringLiteral("create table ABP_Schuldaten (Schulnr varchar(6), SchulformKrz varchar(3), "
                       "SchulformBez varchar(50), Bezeichnung1 varchar(50), Bezeichnung2 varchar(50), "
                       "Bezeichnung3 varchar(50), PruefOrdnung varchar(20), Kennwort varchar(20), "
                       "PruefPhase varchar(1), BilingualSprachen varchar(10), Beratungslehrer varchar(50), "
                       "BeratungslehrerEMail varchar(100), ZK_Beginn_GE varchar(2), ZK_Beginn_SW varchar(2), "
                       "AusdruckAlleFaecher varchar(1), Beratungshalbjahr varchar(5))"),
        QStringLiteral("create table ABP_NichtMoeglAbiFachKombi (Fach1_Krz varchar(20) not null, "
                       "Fach2_Krz varchar(20) not null, Fach1_ID integer, Fach2_ID integer, Kursart1 varchar(5), "
                       "Kursart2 varchar(5), Phase varchar(10), PK varchar(30), Typ varchar(1))"),
        QStringLiteral("create table ABP_Lehrer (Name varchar(50) not null, Kennwort varchar(20))"),
    };
}

} // namespace mivo
