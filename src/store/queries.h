// The fixed queries of the data module, as the file's datasets read it.
#pragma once

namespace mivo::qry {

inline constexpr const char* Schueler = "select * from ABP_Schueler\r\norder by Name, Vorname";
inline constexpr const char* SchuelerFaecher =
    "select * from ABP_SchuelerFaecher\r\nwhere Schueler_ID=:ID\r\norder by Aufgabenfeld, Sortierung";
inline constexpr const char* SF_Pruefen = SchuelerFaecher;
inline constexpr const char* Faecher = "select * from ABP_Faecher\r\norder by Sortierung";
inline constexpr const char* Fachgr = "select * from ABP_Fachgruppen";
inline constexpr const char* KursartenE =
    "select Klartext, Kursart from ABP_Kursarten\r\nwhere E1='J'\r\norder by Sortierung";
inline constexpr const char* KursartenQ =
    "select Klartext, Kursart from ABP_Kursarten\r\nwhere Q1='J'\r\norder by Sortierung";
inline constexpr const char* NMFachKombi =
    "select * from ABP_NichtMoeglAbiFachKombi\r\nwhere Typ='-'\r\norder by Fach1_Krz";
inline constexpr const char* Profil = "select * from ABP_NichtMoeglAbiFachKombi\r\nwhere Typ='+'\r\norder by Fach1_Krz";
inline constexpr const char* Sprachenfolge =
    "select * from ABP_SchuelerSprachenfolge\r\nwhere Schueler_ID=:ID\r\norder by JahrgangVon, AbschnittVon";
// The catalog subjects the student has no row for. The student's subject
// IDs are read once (an uncorrelated list), not once per catalog subject;
// a row without a subject ID matches no subject.
inline constexpr const char* FUpd =
    "select * from ABP_Faecher F where F.ID not in (select SF.Fach_ID from ABP_SchuelerFaecher SF "
    "where SF.Schueler_ID=:ID and SF.Fach_ID is not null) order by ID";
inline constexpr const char* SFUpd = "select * from ABP_SchuelerFaecher where Schueler_ID=-1";
inline constexpr const char* Schuldaten = "select * from ABP_Schuldaten";
inline constexpr const char* Version = "select * from ABP_Version";
inline constexpr const char* S_Fehler = "select Fehlertext  \r\nfrom ABP_SchuelerFehlermeldungen \r\nwhere "
                                        "Schueler_ID=:ID\r\nand Fehlergruppe='S'\r\norder by Sortierung\r\n";
inline constexpr const char* B_Fehler = "select Fehlertext  \r\nfrom ABP_SchuelerFehlermeldungen \r\nwhere "
                                        "Schueler_ID=:ID\r\nand Fehlergruppe='B'\r\norder by Sortierung\r\n";
inline constexpr const char* I_Fehler = "select Fehlertext  \r\nfrom ABP_SchuelerFehlermeldungen \r\nwhere "
                                        "Schueler_ID=:ID\r\nand Fehlergruppe='I'\r\norder by Sortierung\r\n";
inline constexpr const char* Lehrer = "select * from ABP_Lehrer order by Name";
inline constexpr const char* FaecherLookup = "select distinct StatistikKrz from ABP_Faecher\r\n where StatistikKrz not "
                                             "in ('PX','VX','LI','IV' ) order by StatistikKrz";

// The counseling sheet. The student rows with their subjects: the list of
// student IDs takes the place of %s.
inline constexpr const char* BelegDruck =
    "select S.ID, S.PruefOrdnung, S.PruefPhase, S.Geschlecht, S.Name, S.Vorname, S.Klasse, S.Kommentar, "
    "S.DatumBeratung, S.Beratungslehrer, S.Zeitstempel,S.AnzK_E1,S.AnzK_E2,S.AnzK_Q1,S.AnzK_Q2,S.AnzK_Q3,"
    "S.AnzK_Q4,S.AnzS_E1,S.AnzS_E2,S.AnzS_Q1,S.AnzS_Q2,S.AnzS_Q3,S.AnzS_Q4,S.AnzS_Summe, S.AnzK_Summe,"
    "SF.Kursart_E1, SF.Kursart_E2, SF.Kursart_Q1,SF.Kursart_Q2, Sf.Kursart_Q3, SF.Kursart_Q4,SF.FS_BeginnJg, "
    "SF.Sprachenfolge, SF.AbiturFach, F.Bezeichnung from ABP_Schueler S, ABP_SchuelerFaecher SF, ABP_Faecher F "
    "where S.ID in (%s) and SF.Schueler_ID=S.ID and F.FachKrz=SF.FachKrz order by S.Klasse, S.Name, S.Vorname, "
    "SF.Aufgabenfeld, SF.Sortierung";
// The same student columns for a student whose sheet lists no subject.
inline constexpr const char* BelegDruckSchueler =
    "select S.ID, S.PruefOrdnung, S.PruefPhase, S.Geschlecht, S.Name, S.Vorname, S.Klasse, S.Kommentar, "
    "S.DatumBeratung, S.Beratungslehrer, S.Zeitstempel,S.AnzK_E1,S.AnzK_E2,S.AnzK_Q1,S.AnzK_Q2,S.AnzK_Q3,"
    "S.AnzK_Q4,S.AnzS_E1,S.AnzS_E2,S.AnzS_Q1,S.AnzS_Q2,S.AnzS_Q3,S.AnzS_Q4,S.AnzS_Summe, S.AnzK_Summe "
    "from ABP_Schueler S where S.ID=:ID";
// The student's information messages, and the number of the other messages.
inline constexpr const char* Beleg_I = "select Fehlertext\r\nfrom ABP_SchuelerFehlermeldungen\r\nwhere "
                                       "Schueler_ID=:ID\r\nand Fehlergruppe='I'\r\norder by Sortierung\r\n";
inline constexpr const char* Beleg_ErrCnt = "select count(*) as ErrCnt\r\nfrom ABP_SchuelerFehlermeldungen\r\n"
                                            "where Schueler_ID=:ID\r\nand Fehlergruppe<>'I'\r\n";

} // namespace mivo::qry
