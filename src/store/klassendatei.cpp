/*
 * Checks a school's details and a subject catalog read from a CSV table, then builds a new class
 * file from them. KatalogAusCsv and KlassenAngabenPruefen turn bad input into a KlassenFehler that
 * names the row or field. KlassendateiAnlegen creates a delivered file under a work name, updates
 * its schema through a TDM, and writes school data, catalog, subject groups, religion exclusions
 * and course types in one transaction. It then moves the finished file to its name. The catalog's
 * vector order decides the subject IDs, the group order and the religion pairs.
 */
#include "store/klassendatei.h"
#include "store/semester.h"

#include "store/database.h"
#include "store/datamodule.h"
#include "store/newfile.h"
#include "store/schema.h"
#include "store/userdialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <map>

namespace mivo {

namespace {

QString schulformBezeichnung(const QString& form)
{
    // Any code other than GE or WB, an empty one included, is named Gymnasium.
    if (form == QLatin1String("GE"))
        return QStringLiteral("Gesamtschule");
    if (form == QLatin1String("WB"))
        return QStringLiteral("Weiterbildungskolleg");
    return QStringLiteral("Gymnasium");
}

// "J"/"N" in any case; empty takes the default.
QString flagge(const CsvTabelle& csv, const CsvZeile& z, const QString& spalte, const QString& vorgabe)
{
    // Compared in upper case, so "j" is accepted and returned as "J"; the error message still
    // quotes the cell as written.
    const QString wert = csv.feld(z, spalte).toUpper();
    // A missing column or an empty cell keeps the default, so optional columns may be left out of
    // the table.
    if (wert.isEmpty() || !csv.spalte(spalte))
        return vorgabe;
    if (wert != QLatin1String("J") && wert != QLatin1String("N"))
        throw KlassenFehler(QStringLiteral("Zeile %1: In der Spalte %2 steht \"%3\"; erlaubt sind J und N.")
                                .arg(z.zeile)
                                .arg(spalte, csv.feld(z, spalte)));
    return wert;
}

std::optional<int> ganzzahl(const CsvTabelle& csv, const CsvZeile& z, const QString& spalte)
{
    const QString wert = csv.feld(z, spalte);
    if (wert.isEmpty())
        return std::nullopt;
    bool ok = false;
    // Zero is allowed; "12" gives 12, while "-1", "3a" or "1.5" throw with the row number.
    const int n = wert.toInt(&ok);
    if (!ok || n < 0)
        throw KlassenFehler(QStringLiteral("Zeile %1: In der Spalte %2 steht \"%3\"; erwartet ist eine ganze Zahl.")
                                .arg(z.zeile)
                                .arg(spalte, wert));
    return n;
}

// The name of a statistics code in the subject groups: for a language the
// year in which it begins.
QString gruppenBezeichnung(const KatalogFach& f)
{
    // These two codes get fixed group names instead of the subject's own name.
    if (f.StatistikKrz == QLatin1String("VX"))
        return QStringLiteral("Vertiefungskurs");
    if (f.StatistikKrz == QLatin1String("PX"))
        return QStringLiteral("Projektkurs");
    QString name = f.Bezeichnung;
    // Example: "Spanisch (neu einsetzend)" with IstSprache "J" and StatistikKrz "S0" gives
    // "Spanisch, Beginn in der Einführungsphase"; with "S7" it ends in "Beginn in Klasse 7".
    name.remove(QStringLiteral(" (neu einsetzend)"));
    // Only a language with a two-character code gets a starting year, read from the second
    // character; digits 2 to 4 leave the plain name.
    if (f.IstSprache != QLatin1String("J") || f.StatistikKrz.size() != 2)
        return name;
    const QChar jahr = f.StatistikKrz.at(1);
    if (jahr == QLatin1Char('0'))
        return name + QStringLiteral(", Beginn in der Einführungsphase");
    if (jahr == QLatin1Char('1'))
        return name + QStringLiteral(", Beginn in Jahrgang 11");
    if (jahr >= QLatin1Char('5') && jahr <= QLatin1Char('9'))
        return name + QStringLiteral(", Beginn in Klasse ") + jahr;
    return name;
}

QVariant oderNull(const std::optional<int>& n)
{
    // An absent number, or an empty text below, is written as SQL NULL rather than 0 or "".
    return n ? QVariant(*n) : QVariant();
}

QVariant textOderNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void katalogSchreiben(Database& db, const std::vector<KatalogFach>& katalog)
{
    // One subject group row per statistics code, in catalog order.
    QSet<QString> geschrieben;
    int gruppenSortierung = 0;
    for (const KatalogFach& f : katalog) {
        // The first subject carrying a statistics code supplies the group's name; KatalogAusCsv
        // has made sure all subjects with that code share its group and task field.
        if (geschrieben.contains(f.StatistikKrz))
            continue;
        geschrieben.insert(f.StatistikKrz);
        // The upgrade's groups of the new languages may be there already.
        db.execute(QStringLiteral("delete from ABP_Fachgruppen where Fach=?"), {f.StatistikKrz});
        // Group order counts 1, 2, 3 in the order the codes first appear.
        db.execute(QStringLiteral("insert into ABP_Fachgruppen (Fach, Bezeichnung, FachgruppeKrz, Aufgabenfeld, "
                                  "Sortierung) values (?, ?, ?, ?, ?)"),
                   {f.StatistikKrz, gruppenBezeichnung(f), f.Fachgruppe, f.Aufgabenfeld, ++gruppenSortierung});
    }
    // IDs run from 1 to n in catalog order; the religion pairs below rely on position i having ID
    // i + 1.
    int id = 0;
    for (const KatalogFach& f : katalog) {
        // clang-format off
        db.execute(QStringLiteral("insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, Sortierung, "
                                  "IstSprache, Unterichtssprache, LK_Moegl, E1, E2, Q1, Q2, Q3, Q4, Abi_Moegl, "
                                  "AlsNeueFSInSII, Leitfach, Leitfach2, E1_WStd, E2_WStd, Q_WStd, E1_S_M, E2_S_M) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {++id, f.FachKrz, f.Bezeichnung, f.StatistikKrz, f.Sortierung, f.IstSprache, f.Unterichtssprache,
                    f.LK_Moegl, f.Angebot[0], f.Angebot[1], f.Angebot[2], f.Angebot[3], f.Angebot[4], f.Angebot[5],
                    f.Abi_Moegl, f.AlsNeueFSInSII, textOderNull(f.Leitfach), textOderNull(f.Leitfach2),
                    oderNull(f.E1_WStd), oderNull(f.E2_WStd), oderNull(f.Q_WStd), textOderNull(f.E1_S_M),
                    textOderNull(f.E2_S_M)});
        // clang-format on
    }
    // The religions exclude one another over the whole course.
    for (size_t i = 0; i < katalog.size(); ++i)
        for (size_t j = i + 1; j < katalog.size(); ++j)
            if (katalog[i].Fachgruppe == QLatin1String("RE") && katalog[j].Fachgruppe == QLatin1String("RE")) {
                // Example: RE subjects at positions 2 and 5 get IDs 3 and 6 and the key "3--6--";
                // since j > i the lower ID always comes first. Each pair of RE subjects gets one
                // row, so three give three rows.
                const int id1 = static_cast<int>(i) + 1, id2 = static_cast<int>(j) + 1;
                db.execute(
                    QStringLiteral("insert into ABP_NichtMoeglAbiFachKombi (Fach1_Krz, Fach2_Krz, Fach1_ID, "
                                   "Fach2_ID, Kursart1, Kursart2, Phase, PK, Typ) "
                                   "values (?, ?, ?, ?, NULL, NULL, 'E1Q4', ?, '-')"),
                    {katalog[i].FachKrz, katalog[j].FachKrz, id1, id2, QStringLiteral("%1--%2--").arg(id1).arg(id2)});
            }
}

// S and M run in all six semesters, and LK only from Q1 to Q4; every form except WB also gets ZK.
void kursartenSchreiben(Database& db, const QString& form)
{
    db.exec(QStringLiteral("insert into ABP_Kursarten (Kursart, Klartext, E1, E2, Q1, Q2, Q3, Q4, Sortierung) values "
                           "('S', 'schriftlich', 'J','J','J','J','J','J', 1), "
                           "('M', 'mündlich', 'J','J','J','J','J','J', 2), "
                           "('LK', 'Leistungskurs', 'N','N','J','J','J','J', 3)"));
    // Additional courses belong to the upper secondary of the schools.
    if (form != QLatin1String("WB"))
        db.exec(QStringLiteral("insert into ABP_Kursarten (Kursart, Klartext, E1, E2, Q1, Q2, Q3, Q4, Sortierung) "
                               "values ('ZK', 'Zusatzkurs', 'N','N','J','J','J','J', 4)"));
}

void schuldatenSchreiben(Database& db, const KlassenAngaben& a)
{
    // Clearing the table first leaves exactly one school row.
    db.execute(QStringLiteral("delete from ABP_Schuldaten"));
    // WB gets NULL for both additional-course starts; every other form starts them in Q3.
    const QVariant zkBeginn = a.SchulformKrz == QLatin1String("WB") ? QVariant() : QVariant(QStringLiteral("Q3"));
    // Schulnr is built from the language-sequence setting, so mode 2 gives "Mivo2"; PruefPhase
    // 'E', the empty bilingual list and 'N' for both flags are fixed starting values.
    db.execute(QStringLiteral(
                   "insert into ABP_Schuldaten (Schulnr, SchulformKrz, SchulformBez, Bezeichnung1, "
                   "Bezeichnung2, Bezeichnung3, PruefOrdnung, PruefPhase, BilingualSprachen, "
                   "Beratungslehrer, BeratungslehrerEMail, ZK_Beginn_GE, ZK_Beginn_SW, AusdruckAlleFaecher, "
                   "Beratungshalbjahr, FS_NurMitSF) values (?, ?, ?, ?, ?, ?, ?, 'E', '', ?, ?, ?, ?, 'N', ?, 'N')"),
               {QStringLiteral("Mivo%1").arg(a.SprachenfolgeModus), a.SchulformKrz,
                schulformBezeichnung(a.SchulformKrz), a.Schule, a.Strasse, a.Ort, a.PruefOrdnung, a.Beratungslehrer,
                a.EMail, zkBeginn, zkBeginn, a.Beratungshalbjahr});
}

} // namespace

QStringList Schulformen()
{
    return {QStringLiteral("GY"), QStringLiteral("GE"), QStringLiteral("WB")};
}

QStringList PruefOrdnungenDerSchulform(const QString& schulformKrz)
{
    // Any form other than GE or WB, an unknown one included, gets the GY list.
    if (schulformKrz == QLatin1String("GE"))
        return {QStringLiteral("APO-GOSt(B)10"), QStringLiteral("APO-GOSt(C)10")};
    if (schulformKrz == QLatin1String("WB"))
        return {QStringLiteral("APO-WBK10-KL"), QStringLiteral("APO-WBK10-AG")};
    return {QStringLiteral("APO-GOSt(B)10/G8"), QStringLiteral("APO-GOSt(C)10/G9")};
}

QString StandardPruefOrdnung(const QString& schulformKrz)
{
    // Each default is in its form's list from PruefOrdnungenDerSchulform, so a filled-in default
    // always passes KlassenAngabenPruefen.
    if (schulformKrz == QLatin1String("GE"))
        return QStringLiteral("APO-GOSt(B)10");
    if (schulformKrz == QLatin1String("WB"))
        return QStringLiteral("APO-WBK10-KL");
    return QStringLiteral("APO-GOSt(C)10/G9");
}

QStringList Beratungshalbjahre()
{
    return {QStringLiteral("EF.1"), QStringLiteral("EF.2"), QStringLiteral("Q1.1"),
            QStringLiteral("Q1.2"), QStringLiteral("Q2.1"), QStringLiteral("Q2.2")};
}

std::vector<KatalogFach> KatalogAusCsv(const CsvTabelle& csv)
{
    // Missing required columns are reported before any row is read; all other columns are
    // optional.
    for (const char* pflicht : {"FachKrz", "Bezeichnung", "StatistikKrz", "Fachgruppe", "Aufgabenfeld"})
        if (!csv.spalte(QString::fromLatin1(pflicht)))
            throw KlassenFehler(
                QStringLiteral("Dem Fächerkatalog fehlt die Spalte %1.").arg(QString::fromLatin1(pflicht)));
    std::vector<KatalogFach> katalog;
    QSet<QString> kuerzel;
    std::map<QString, std::pair<QString, int>> gruppeVonCode;
    for (const CsvZeile& z : csv.zeilen) {
        KatalogFach f;
        f.zeile = z.zeile;
        // FachKrz keeps its case, so "M" and "m" count as different codes, while the statistics
        // code and the group are upper-cased.
        f.FachKrz = csv.feld(z, QStringLiteral("FachKrz"));
        f.Bezeichnung = csv.feld(z, QStringLiteral("Bezeichnung"));
        f.StatistikKrz = csv.feld(z, QStringLiteral("StatistikKrz")).toUpper();
        f.Fachgruppe = csv.feld(z, QStringLiteral("Fachgruppe")).toUpper();
        const auto fehler = [&](const QString& text) {
            return KlassenFehler(QStringLiteral("Zeile %1: %2").arg(z.zeile).arg(text));
        };
        if (f.FachKrz.isEmpty() || f.FachKrz.size() > 20)
            throw fehler(QStringLiteral("Das Fachkürzel fehlt oder ist länger als 20 Zeichen."));
        if (kuerzel.contains(f.FachKrz))
            throw fehler(QStringLiteral("Das Fachkürzel \"%1\" steht schon weiter oben im Katalog.").arg(f.FachKrz));
        kuerzel.insert(f.FachKrz);
        if (f.Bezeichnung.isEmpty() || f.Bezeichnung.size() > 80)
            throw fehler(QStringLiteral("Die Bezeichnung fehlt oder ist länger als 80 Zeichen."));
        if (f.StatistikKrz.isEmpty() || f.StatistikKrz.size() > 2)
            throw fehler(QStringLiteral("Das Statistik-Kürzel muss ein oder zwei Zeichen lang sein."));
        if (f.Fachgruppe.isEmpty() || f.Fachgruppe.size() > 2)
            throw fehler(QStringLiteral("Die Fachgruppe muss ein oder zwei Zeichen lang sein."));
        const std::optional<int> feld = ganzzahl(csv, z, QStringLiteral("Aufgabenfeld"));
        if (!feld)
            throw fehler(QStringLiteral("Das Aufgabenfeld fehlt."));
        f.Aufgabenfeld = *feld;
        // emplace keeps the first pair seen for a code; every later row with that code must match
        // it exactly.
        const auto [it, neu] = gruppeVonCode.emplace(f.StatistikKrz, std::make_pair(f.Fachgruppe, f.Aufgabenfeld));
        if (!neu && it->second != std::make_pair(f.Fachgruppe, f.Aufgabenfeld))
            throw fehler(QStringLiteral("Das Statistik-Kürzel \"%1\" steht weiter oben mit einer anderen Fachgruppe "
                                        "oder einem anderen Aufgabenfeld.")
                             .arg(f.StatistikKrz));
        // Without an order a subject gets ten times its position: the third row gives 30.
        f.Sortierung =
            ganzzahl(csv, z, QStringLiteral("Sortierung")).value_or(10 * (static_cast<int>(katalog.size()) + 1));
        // Each flag falls back to the value a default-constructed KatalogFach holds.
        f.IstSprache = flagge(csv, z, QStringLiteral("IstSprache"), f.IstSprache);
        f.LK_Moegl = flagge(csv, z, QStringLiteral("LK_Moegl"), f.LK_Moegl);
        f.Abi_Moegl = flagge(csv, z, QStringLiteral("Abi_Moegl"), f.Abi_Moegl);
        f.AlsNeueFSInSII = flagge(csv, z, QStringLiteral("AlsNeueFSInSII"), f.AlsNeueFSInSII);
        for (int s = 0; s < 6; ++s)
            f.Angebot[s] = flagge(csv, z, QString::fromLatin1(kSemesterCodes[static_cast<size_t>(s)]), f.Angebot[s]);
        // These two columns have no default; an empty cell stays empty and is written as NULL.
        f.E1_S_M = flagge(csv, z, QStringLiteral("E1_S_M"), QString());
        f.E2_S_M = flagge(csv, z, QStringLiteral("E2_S_M"), QString());
        const QString sprache = csv.feld(z, QStringLiteral("Unterichtssprache")).toUpper();
        if (sprache.size() > 1)
            throw fehler(QStringLiteral("Die Unterrichtssprache ist ein Buchstabe."));
        // An empty cell keeps the default language.
        if (!sprache.isEmpty())
            f.Unterichtssprache = sprache;
        f.E1_WStd = ganzzahl(csv, z, QStringLiteral("E1_WStd"));
        f.E2_WStd = ganzzahl(csv, z, QStringLiteral("E2_WStd"));
        f.Q_WStd = ganzzahl(csv, z, QStringLiteral("Q_WStd"));
        f.Leitfach = csv.feld(z, QStringLiteral("Leitfach")).toUpper();
        f.Leitfach2 = csv.feld(z, QStringLiteral("Leitfach2")).toUpper();
        // A lead subject is given by its statistics code, hence the same limit of two characters.
        if (f.Leitfach.size() > 2 || f.Leitfach2.size() > 2)
            throw fehler(
                QStringLiteral("Ein Leitfach wird mit seinem Statistik-Kürzel (ein oder zwei Zeichen) angegeben."));
        katalog.push_back(std::move(f));
    }
    // A table with columns but no rows ends here.
    if (katalog.empty())
        throw KlassenFehler(QStringLiteral("Der Fächerkatalog enthält kein Fach."));
    return katalog;
}

void KlassenAngabenPruefen(KlassenAngaben& a)
{
    // Checks run in a fixed order and the first failure throws, so each call reports one problem.
    if (!Schulformen().contains(a.SchulformKrz))
        throw KlassenFehler(QStringLiteral("Die Schulform \"%1\" gibt es nicht; möglich sind %2.")
                                .arg(a.SchulformKrz, Schulformen().join(QStringLiteral(", "))));
    if (a.Schule.trimmed().isEmpty())
        throw KlassenFehler(QStringLiteral("Bitte den Namen der Schule angeben."));
    const struct {
        const QString& wert;
        int laenge;
        const char* name;
    } texte[] = {{a.Schule, 50, "Der Name der Schule"},
                 {a.Strasse, 50, "Die Straße"},
                 {a.Ort, 50, "Der Ort"},
                 {a.Beratungslehrer, 50, "Der Name der Lehrkraft"},
                 {a.EMail, 100, "Die E-Mail-Adresse"}};
    // Lengths count QString code units, not bytes.
    for (const auto& t : texte)
        if (t.wert.size() > t.laenge)
            throw KlassenFehler(
                QStringLiteral("%1 ist länger als %2 Zeichen.").arg(QString::fromUtf8(t.name)).arg(t.laenge));
    // The only field this check writes: an empty exam order takes the form's default.
    if (a.PruefOrdnung.isEmpty())
        a.PruefOrdnung = StandardPruefOrdnung(a.SchulformKrz);
    if (!PruefOrdnungenDerSchulform(a.SchulformKrz).contains(a.PruefOrdnung))
        throw KlassenFehler(QStringLiteral("Die Prüfungsordnung \"%1\" passt nicht zur Schulform %2; möglich sind %3.")
                                .arg(a.PruefOrdnung, a.SchulformKrz,
                                     PruefOrdnungenDerSchulform(a.SchulformKrz).join(QStringLiteral(", "))));
    if (!Beratungshalbjahre().contains(a.Beratungshalbjahr))
        throw KlassenFehler(QStringLiteral("Das Beratungshalbjahr \"%1\" gibt es nicht; möglich sind %2.")
                                .arg(a.Beratungshalbjahr, Beratungshalbjahre().join(QStringLiteral(", "))));
    if (a.SprachenfolgeModus < 0 || a.SprachenfolgeModus > 2)
        throw KlassenFehler(QStringLiteral("Die Sprachenfolge-Einstellung ist 0, 1 oder 2."));
    if (!a.EMail.isEmpty() && !a.EMail.contains(QLatin1Char('@')))
        throw KlassenFehler(QStringLiteral("\"%1\" ist keine E-Mail-Adresse.").arg(a.EMail));
}

// angaben is a copy, so the default filled in by the check never reaches the caller.
void KlassendateiAnlegen(const QString& pfad, KlassenAngaben angaben, const std::vector<KatalogFach>& katalog)
{
    KlassenAngabenPruefen(angaben);
    // An existing file is never overwritten.
    if (QFileInfo::exists(pfad))
        throw KlassenFehler(QStringLiteral("Die Datei \"%1\" ist bereits vorhanden.").arg(pfad));
    if (katalog.empty())
        throw KlassenFehler(QStringLiteral("Der Fächerkatalog enthält kein Fach."));
    // Built under a work name beside the target and moved there when
    // complete: a failure leaves no half-made class file.
    const QString arbeit = pfad + QStringLiteral(".entsteht");
    // The work file is the target path with ".entsteht" appended; a leftover from an earlier run
    // is removed first.
    QFile::remove(arbeit);
    try {
        CreateDeliveredFile(arbeit, QString());
        {
            // The inner block destroys the TDM and its connection before the rename, so the file
            // is closed when it moves.
            SilentDialogs still;
            TDM dm(still);
            dm.Connect(arbeit);
            if (!dm.UpgradeSchema())
                throw KlassenFehler(QStringLiteral("Die Datenbankstruktur konnte nicht angelegt werden."));
            Database& db = dm.conABP();
            // School data, catalog and course types are written together and committed at
            // tx.commit().
            Transaction tx(db);
            schuldatenSchreiben(db, angaben);
            katalogSchreiben(db, katalog);
            kursartenSchreiben(db, angaben.SchulformKrz);
            tx.commit();
            dm.Disconnect();
        }
        // QFile::rename does not replace an existing file, so a file that appeared at pfad
        // meanwhile makes this fail rather than being lost.
        if (!QFile::rename(arbeit, pfad))
            throw KlassenFehler(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.").arg(pfad));
    } catch (const DbError& e) {
        // A database error becomes a KlassenFehler with the engine's text; any other exception
        // passes through unchanged, and both paths remove the work file first.
        QFile::remove(arbeit);
        throw KlassenFehler(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2").arg(pfad, e.text()));
    } catch (...) {
        QFile::remove(arbeit);
        throw;
    }
}

} // namespace mivo
