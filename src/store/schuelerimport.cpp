/*
 * Imports students from a parsed CSV table into a class database. SchuelerImportieren checks the
 * required columns, reads the school's settings and language catalog once through schuleLesen, and
 * validates every row with zeilePruefen before anything is written. It then inserts or updates
 * each student, matched on name, first name and class, and rewrites the language history, all in
 * one transaction. A row that fails validation throws KlassenFehler naming its CSV line, so an
 * invalid file leaves the database unchanged.
 */
#include "store/schuelerimport.h"

#include "store/database.h"
#include "store/klassendatei.h"
#include "store/sqlhelpers.h"

#include <QSet>

#include <array>

namespace mivo {

namespace {

struct Sprache {
    QString FachKrz;
    QString Reihenfolge;
    // Empty only for order "P" or "N" given without a year.
    std::optional<int> Jahrgang;
};

struct ImportZeile {
    // The CSV line number, used to prefix error messages.
    int zeile = 0;
    QString Name, Vorname, Klasse, EMail, PruefOrdnung;
    std::optional<int> Geschlecht;
    std::vector<Sprache> Sprachen;
};

// What the file's school allows.
struct Schule {
    QString SchulformKrz;
    QString PruefOrdnung;
    QString Beratungslehrer;
    QSet<QString> sprachKuerzel; // catalog codes of the languages
    // A language code is also accepted when its first letter is one of these.
    QSet<QChar> sprachBuchstaben; // first letters of their statistics codes
};

Schule schuleLesen(Database& db)
{
    Schule s;
    const ResultSet sd =
        db.query(QStringLiteral("select SchulformKrz, PruefOrdnung, Beratungslehrer from ABP_Schuldaten"));
    if (!sd.empty()) {
        s.SchulformKrz = sd.text(0, QStringLiteral("SchulformKrz"));
        s.PruefOrdnung = sd.text(0, QStringLiteral("PruefOrdnung"));
        s.Beratungslehrer = sd.text(0, QStringLiteral("Beratungslehrer"));
    }
    // With no school row or an empty value, the school form defaults to "GY", which drives the
    // allowed regulations and years.
    if (s.SchulformKrz.isEmpty())
        s.SchulformKrz = QStringLiteral("GY");
    // Only subjects marked IstSprache='J' count as languages; a language with an empty statistics
    // code adds no letter.
    const ResultSet fs = db.query(QStringLiteral("select FachKrz, StatistikKrz from ABP_Faecher where IstSprache='J'"));
    for (int i = 0; i < fs.size(); ++i) {
        s.sprachKuerzel.insert(fs.text(i, QStringLiteral("FachKrz")));
        const QString stat = fs.text(i, QStringLiteral("StatistikKrz"));
        if (!stat.isEmpty())
            s.sprachBuchstaben.insert(stat.at(0));
    }
    return s;
}

// The grades a language can have begun in: those of the year pick list.
bool istJahrgang(int jg, const QString& schulform)
{
    // Grade 4 is refused at every school form, while grade 1 is accepted at "WB" only.
    if (jg >= 5 && jg <= 11)
        return true;
    return schulform == QLatin1String("WB") && (jg == 1 || jg == 2);
}

ImportZeile zeilePruefen(const CsvTabelle& csv, const CsvZeile& z, const Schule& schule, const QString& ordnungSpalte)
{
    const auto fehler = [&](const QString& text) {
        // Every validation error is prefixed "Zeile n: " with the CSV line number.
        return KlassenFehler(QStringLiteral("Zeile %1: %2").arg(z.zeile).arg(text));
    };
    ImportZeile r;
    r.zeile = z.zeile;
    r.Name = csv.feld(z, QStringLiteral("Name"));
    r.Vorname = csv.feld(z, QStringLiteral("Vorname"));
    r.Klasse = csv.feld(z, QStringLiteral("Klasse"));
    r.EMail = csv.feld(z, QStringLiteral("EMail"));
    if (r.Name.isEmpty())
        throw fehler(QStringLiteral("Der Name fehlt."));
    if (r.Vorname.isEmpty())
        throw fehler(QStringLiteral("Der Vorname fehlt."));
    // The limits match the column widths of ABP_Schueler. An empty class or e-mail is allowed.
    if (r.Name.size() > 50 || r.Vorname.size() > 30 || r.Klasse.size() > 15 || r.EMail.size() > 100)
        throw fehler(QStringLiteral("Name (50), Vorname (30), Klasse (15) oder E-Mail (100) ist zu lang."));
    // An empty or unknown gender is not an error; it is stored as null.
    r.Geschlecht = GeschlechtAusText(csv.feld(z, QStringLiteral("Geschlecht")));
    r.PruefOrdnung = csv.feld(z, ordnungSpalte);
    // An empty regulation takes the school's default unchecked. A given one must be in the school
    // form's list, and the message lists the allowed ones.
    if (r.PruefOrdnung.isEmpty())
        r.PruefOrdnung = schule.PruefOrdnung;
    else if (!PruefOrdnungenDerSchulform(schule.SchulformKrz).contains(r.PruefOrdnung))
        throw fehler(
            QStringLiteral("Die Prüfungsordnung \"%1\" gibt es an dieser Schule nicht; möglich sind %2.")
                .arg(r.PruefOrdnung, PruefOrdnungenDerSchulform(schule.SchulformKrz).join(QStringLiteral(", "))));

    // Up to four languages, read from columns Sprache1 to Sprache4. Gaps are allowed, so Sprache1
    // and Sprache3 without Sprache2 is fine.
    for (int n = 1; n <= 4; ++n) {
        const QString code = csv.feld(z, QStringLiteral("Sprache%1").arg(n));
        const QString folge = csv.feld(z, QStringLiteral("Reihenfolge%1").arg(n)).toUpper();
        const QString jahr = csv.feld(z, QStringLiteral("Jahrgang%1").arg(n));
        // An order or year without a language code is an error; a fully empty slot is skipped.
        if (code.isEmpty()) {
            if (!folge.isEmpty() || !jahr.isEmpty())
                throw fehler(QStringLiteral("Zu Reihenfolge%1 oder Jahrgang%1 fehlt die Sprache%1.").arg(n));
            continue;
        }
        // "F6" passes when it is a catalog code or when any language's statistics code starts with
        // "F".
        if (code.size() > 20 || (!schule.sprachKuerzel.contains(code) && !schule.sprachBuchstaben.contains(code.at(0))))
            throw fehler(QStringLiteral("Die Sprache \"%1\" gibt es im Fächerkatalog der Schule nicht.").arg(code));
        static const QStringList folgen{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("P"), QStringLiteral("N")};
        // The order was upper-cased above, so "p" passes as "P".
        if (!folgen.contains(folge))
            throw fehler(QStringLiteral("Die Reihenfolge der Sprache \"%1\" ist \"%2\"; möglich sind 1 bis 4, P und N.")
                             .arg(code, folge));
        Sprache s{code, folge, std::nullopt};
        // A year must lie in the allowed grades; it may be left out only for order "P" or "N".
        if (!jahr.isEmpty()) {
            bool ok = false;
            const int jg = jahr.toInt(&ok);
            if (!ok || !istJahrgang(jg, schule.SchulformKrz))
                throw fehler(QStringLiteral("Der Jahrgang \"%1\" der Sprache \"%2\" ist kein Jahrgang, in dem eine "
                                            "Sprache beginnen kann.")
                                 .arg(jahr, code));
            s.Jahrgang = jg;
        } else if (folge != QLatin1String("P") && folge != QLatin1String("N")) {
            throw fehler(QStringLiteral("Zur Sprache \"%1\" fehlt der Jahrgang, in dem sie begann.").arg(code));
        }
        r.Sprachen.push_back(s);
    }
    return r;
}

void spracheSchreiben(Database& db, int id, const std::vector<Sprache>& sprachen)
{
    // The old history is deleted first, so an import replaces it as a whole.
    db.execute(QStringLiteral("delete from ABP_SchuelerSprachenfolge where Schueler_ID=?"), {id});
    for (const Sprache& s : sprachen)
        // The statistics code is what the code itself says: "E" for a
        // language and "F6" for French from class 6; the transfer matches
        // both onto the school's subjects.
        db.execute(QStringLiteral("insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, StatistikKrz, "
                                  "Reihenfolge, JahrgangVon, AbschnittVon) values (?, ?, ?, ?, ?, 1)"),
                   {id, s.FachKrz, s.FachKrz.left(2).toUpper(), s.Reihenfolge,
                    s.Jahrgang ? QVariant(*s.Jahrgang) : QVariant()});
}

} // namespace

std::optional<int> GeschlechtAusText(const QString& text)
{
    // The text is trimmed and lower-cased first: "M" and " Männlich " give 3, "w" and "weiblich"
    // give 4, and anything else gives no value.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("m") || t == QStringLiteral("männlich"))
        return 3;
    if (t == QLatin1String("w") || t == QLatin1String("weiblich"))
        return 4;
    return std::nullopt;
}

ImportErgebnis SchuelerImportieren(Database& db, const CsvTabelle& csv)
{
    // The regulation column may be written with the umlaut.
    QString ordnungSpalte = QStringLiteral("Pruefungsordnung");
    // The umlaut spelling is used only when the plain one is absent and it exists; otherwise the
    // missing-column error names "Pruefungsordnung".
    if (!csv.spalte(ordnungSpalte) && csv.spalte(QStringLiteral("Prüfungsordnung")))
        ordnungSpalte = QStringLiteral("Prüfungsordnung");
    // EMail is optional; the other columns, regulation included, are required, and the error shows
    // the header line as read.
    for (const QString& pflicht : {QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Klasse"),
                                   QStringLiteral("Geschlecht"), ordnungSpalte})
        if (!csv.spalte(pflicht))
            throw KlassenFehler(QStringLiteral("Der CSV-Datei fehlt die Spalte \"%1\" (Kopfzeile: %2).")
                                    .arg(pflicht, csv.kopf.join(csv.trenner)));
    if (csv.zeilen.empty())
        throw KlassenFehler(QStringLiteral("Die CSV-Datei enthält keine Schülerzeilen."));

    const Schule schule = schuleLesen(db);
    std::vector<ImportZeile> zeilen;
    // All rows are validated before the transaction starts, so the first bad row aborts before any
    // write.
    for (const CsvZeile& z : csv.zeilen)
        zeilen.push_back(zeilePruefen(csv, z, schule, ordnungSpalte));

    // Without an EMail column, existing addresses are kept. With it, an empty cell overwrites an
    // existing address on update.
    const bool mitEMail = csv.spalte(QStringLiteral("EMail")).has_value();
    ImportErgebnis ergebnis;
    Transaction tx(db);
    for (const ImportZeile& r : zeilen) {
        const QVariant geschlecht = r.Geschlecht ? QVariant(*r.Geschlecht) : QVariant();
        // Class null and class empty match alike. A CSV listing the same student twice inserts
        // them once and then updates that row.
        const QVariant vorhanden = db.scalar(
            QStringLiteral("select ID from ABP_Schueler where Name=? and Vorname=? and coalesce(Klasse,'')=?"),
            {r.Name, r.Vorname, r.Klasse});
        int id = 0;
        // No row, or a null ID, counts as a new student.
        if (vorhanden.isValid() && !vorhanden.isNull()) {
            id = vorhanden.toInt();
            db.execute(QStringLiteral("update ABP_Schueler set Geschlecht=?, PruefOrdnung=? where ID=?"),
                       {geschlecht, r.PruefOrdnung, id});
            if (mitEMail)
                db.execute(QStringLiteral("update ABP_Schueler set EMail=? where ID=?"), {r.EMail, id});
            ++ergebnis.aktualisiert;
        } else {
            // Any rows already keyed to this new ID in the three student tables are deleted before
            // the student is inserted.
            id = NextID(db, QStringLiteral("ABP_Schueler"), QStringLiteral("ID"));
            // Rows left under the new key by a student deleted improperly go first.
            for (const char* tabelle :
                 {"ABP_SchuelerFaecher", "ABP_SchuelerFehlermeldungen", "ABP_SchuelerSprachenfolge"})
                db.execute(QStringLiteral("delete from %1 where Schueler_ID=?").arg(QString::fromLatin1(tabelle)),
                           {id});
            // SPP, Bilingual and Sportattest start at fixed values, the counseling teacher comes
            // from the school data, and an empty e-mail is stored as null.
            db.execute(
                QStringLiteral("insert into ABP_Schueler (ID, Name, Vorname, Klasse, Geschlecht, SPP, Bilingual, "
                               "Sportattest, PruefOrdnung, EMail, Beratungslehrer) "
                               "values (?, ?, ?, ?, ?, 'N', '-', 'N', ?, ?, ?)"),
                {id, r.Name, r.Vorname, r.Klasse, geschlecht, r.PruefOrdnung,
                 r.EMail.isEmpty() ? QVariant() : QVariant(r.EMail), schule.Beratungslehrer});
            ++ergebnis.neu;
        }
        // A row without languages keeps the student's existing language history.
        if (!r.Sprachen.empty())
            spracheSchreiben(db, id, r.Sprachen);
    }
    // Inserts, updates and language rows of the whole file are committed together here.
    tx.commit();
    return ergebnis;
}

} // namespace mivo
