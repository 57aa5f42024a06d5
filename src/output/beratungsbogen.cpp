/*
 * Reads the counseling sheets for a list of student IDs from the database into a TBeratungsbogen,
 * and supplies the short texts that the painted sheet prints. BeratungsbogenLaden reads the school
 * row first, then runs one joined query for all IDs and groups its rows per student with
 * schuelerAus and zeileAus. IDs that have no rows get a single-row query of their own; the
 * students are then sorted by class and name, and each one's messages are read last. The text
 * helpers depend only on their arguments, and ZeitstempelText and DatumText share one parser for
 * the stored ISO texts.
 */
#include "output/beratungsbogen.h"

#include "store/database.h"
#include "store/namensortierung.h"
#include "store/queries.h"
#include "store/semester.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <map>

namespace mivo {

namespace {

QString col(const char* prefix, int i)
{
    // Builds a column name from the prefix and the semester code at index i, e.g. "AnzK_" followed
    // by kSemesterCodes[0]; callers pass 0 to 5.
    return QString::fromLatin1(prefix) + QString::fromLatin1(kSemesterCodes[static_cast<std::size_t>(i)]);
}

// The student columns shared by the sheet's two student queries.
TBelegSchueler schuelerAus(const ResultSet& rs, int row)
{
    TBelegSchueler s;
    // A missing ID reads as 0. Geschlecht stays optional, and with no value the signature caption
    // falls to the female form.
    s.ID = rs.integer(row, QStringLiteral("ID")).value_or(0);
    s.PruefOrdnung = rs.text(row, QStringLiteral("PruefOrdnung"));
    s.PruefPhase = rs.text(row, QStringLiteral("PruefPhase"));
    s.Geschlecht = rs.integer(row, QStringLiteral("Geschlecht"));
    s.Name = rs.text(row, QStringLiteral("Name"));
    s.Vorname = rs.text(row, QStringLiteral("Vorname"));
    s.Klasse = rs.text(row, QStringLiteral("Klasse"));
    s.Kommentar = rs.text(row, QStringLiteral("Kommentar"));
    s.DatumBeratung = rs.text(row, QStringLiteral("DatumBeratung"));
    s.Zeitstempel = rs.text(row, QStringLiteral("Zeitstempel"));
    s.Beratungslehrer = rs.text(row, QStringLiteral("Beratungslehrer"));
    // Six semester columns per count, matching the six count boxes of the footer.
    for (int i = 0; i < 6; ++i) {
        s.AnzK[i] = rs.text(row, col("AnzK_", i));
        s.AnzS[i] = rs.text(row, col("AnzS_", i));
    }
    s.AnzK_Summe = rs.text(row, QStringLiteral("AnzK_Summe"));
    s.AnzS_Summe = rs.text(row, QStringLiteral("AnzS_Summe"));
    return s;
}

TBelegZeile zeileAus(const ResultSet& rs, int row)
{
    TBelegZeile z;
    z.Bezeichnung = rs.text(row, QStringLiteral("Bezeichnung"));
    z.FS_BeginnJg = rs.text(row, QStringLiteral("FS_BeginnJg"));
    z.Sprachenfolge = rs.text(row, QStringLiteral("Sprachenfolge"));
    for (int i = 0; i < 6; ++i)
        z.Kursart[i] = rs.text(row, col("Kursart_", i));
    z.AbiturFach = rs.text(row, QStringLiteral("AbiturFach"));
    return z;
}

// The student's messages of the last check run.
void meldungenLesen(Database& db, TBelegSchueler& s)
{
    // Information messages are appended in the row order of the query; ErrCnt is the scalar count
    // of the other groups' messages.
    const ResultSet infos = db.query(QString::fromLatin1(qry::Beleg_I), {s.ID});
    for (int r = 0; r < infos.size(); ++r)
        s.IMeldungen << infos.text(r, QStringLiteral("Fehlertext"));
    s.ErrCnt = db.scalar(QString::fromLatin1(qry::Beleg_ErrCnt), {s.ID}).toInt();
}

// A stored date or time stamp; invalid when the text holds none.
QDateTime gespeicherterZeitpunkt(const QString& text)
{
    QString t = text.trimmed();
    // A stored "YYYY-MM-DD hh:mm:ss" has a space at index 10; turning it into 'T' lets the ISO
    // parsers accept it.
    if (t.size() > 10 && t.at(10) == QLatin1Char(' '))
        t[10] = QLatin1Char('T');
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    // A date without a time is accepted only when the text is exactly 10 characters, and it
    // becomes midnight. A longer text that both ISO parses reject stays invalid, even if it starts
    // with a date.
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (d.isValid() && t.size() == 10)
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

} // namespace

bool TBelegZeile::IstBelegt() const
{
    // A semester counts as taken only if its course type has something besides whitespace.
    return std::any_of(Kursart.begin(), Kursart.end(), [](const QString& k) { return !k.trimmed().isEmpty(); });
}

TBeratungsbogen BeratungsbogenLaden(Database& db, const std::vector<int>& ids, bool alleFaecher)
{
    TBeratungsbogen bogen;
    const ResultSet schule = db.query(QString::fromLatin1(qry::Schuldaten));
    // Only the first school row is used. BeratungsText is read only when the column exists;
    // otherwise it stays empty and Erklaerungstext falls back to its default.
    if (!schule.empty()) {
        bogen.Schule.Bezeichnung1 = schule.text(0, QStringLiteral("Bezeichnung1"));
        bogen.Schule.Bezeichnung2 = schule.text(0, QStringLiteral("Bezeichnung2"));
        bogen.Schule.Bezeichnung3 = schule.text(0, QStringLiteral("Bezeichnung3"));
        if (schule.hasColumn(QStringLiteral("BeratungsText")))
            bogen.Schule.BeratungsText = schule.text(0, QStringLiteral("BeratungsText"));
        bogen.Schule.Beratungshalbjahr = schule.text(0, QStringLiteral("Beratungshalbjahr"));
    }
    // With no IDs the sheet holds only the school lines, and no student query runs.
    if (ids.empty())
        return bogen;

    // The ID list is made of integers only: nothing of a person's input
    // reaches the statement.
    QStringList idTexte;
    for (int id : ids)
        idTexte << QString::number(id);
    // Every "%s" in the statement becomes the comma-joined IDs, e.g. {12, 7} gives "12,7".
    const QString sql =
        QString::fromLatin1(qry::BelegDruck).replace(QStringLiteral("%s"), idTexte.join(QLatin1Char(',')));
    const ResultSet rs = db.query(sql);

    // Grouped by the student's ID: two students of the same class and name
    // keep their own sheets even where the order mixes their rows.
    std::map<int, std::size_t> index;
    // index maps an ID to its position in Schueler. The first row of an ID creates the student;
    // each row, the first included, adds its subject line if alleFaecher is set or the line is
    // taken.
    for (int r = 0; r < rs.size(); ++r) {
        const int id = rs.integer(r, QStringLiteral("ID")).value_or(0);
        auto it = index.find(id);
        if (it == index.end()) {
            it = index.emplace(id, bogen.Schueler.size()).first;
            bogen.Schueler.push_back(schuelerAus(rs, r));
        }
        TBelegZeile zeile = zeileAus(rs, r);
        if (alleFaecher || zeile.IstBelegt())
            bogen.Schueler[it->second].Zeilen.push_back(std::move(zeile));
    }
    // Students without any subject line still get their sheet.
    for (int id : ids) {
        // IDs that already have a sheet are skipped, including an ID listed twice. An ID whose
        // single-row query is empty gets no sheet.
        if (index.count(id))
            continue;
        const ResultSet einzeln = db.query(QString::fromLatin1(qry::BelegDruckSchueler), {id});
        if (!einzeln.empty()) {
            index.emplace(id, bogen.Schueler.size());
            bogen.Schueler.push_back(schuelerAus(einzeln, 0));
        }
    }
    // Class, then name, in German order (the database sorts by bytes).
    std::stable_sort(bogen.Schueler.begin(), bogen.Schueler.end(),
                     [](const TBelegSchueler& a, const TBelegSchueler& b) {
                         return DeutschVor({a.Klasse, a.Name, a.Vorname}, {b.Klasse, b.Name, b.Vorname});
                     });
    // Messages are read after sorting: two queries per student.
    for (TBelegSchueler& s : bogen.Schueler)
        meldungenLesen(db, s);
    return bogen;
}

QString Infotext(const QString& pruefPhase)
{
    // Any other phase, including empty, gets the generic heading.
    if (pruefPhase == QLatin1String("E"))
        return QStringLiteral("Sonstige Hinweise zur Einführungsphase");
    if (pruefPhase == QLatin1String("G"))
        return QStringLiteral("Sonstige Hinweise zur Gesamtlaufbahn");
    return QStringLiteral("Sonstige Hinweise");
}

QString BelegFehlerMsg(int errCnt)
{
    return errCnt != 0 ? QStringLiteral("Es liegen noch Belegungsfehler vor!") : QString();
}

QString Erklaerungstext(const QString& beratungsText, const QString& beratungshalbjahr)
{
    // An empty school text counts as none. Example: semester "Q1.1" turns the default into "… für
    // das Schulhalbjahr Q1.1 die folgenden Fächer:".
    QString text = beratungsText.isEmpty()
        ? QStringLiteral("Hiermit wähle ich verbindlich für das Schulhalbjahr ?? die folgenden Fächer:")
        : beratungsText;
    return text.replace(QStringLiteral("??"), beratungshalbjahr);
}

QString Bogentitel(const QString& beratungshalbjahr)
{
    return QStringLiteral("Wahlbogen für das Halbjahr %1 von").arg(beratungshalbjahr);
}

QString Schuelerzeile(const QString& name, const QString& vorname)
{
    return name + QStringLiteral(", ") + vorname;
}

QString UnterschriftSchueler(std::optional<int> geschlecht)
{
    // Only 3 gives the male caption; every other value, and no value at all, gives "der
    // Schülerin".
    return geschlecht == 3 ? QStringLiteral("Unterschrift des Schülers") : QStringLiteral("Unterschrift der Schülerin");
}

QString Bemerkungen(const QString& kommentar)
{
    return kommentar.isEmpty() ? QStringLiteral("-keine-") : kommentar;
}

QString ZeitstempelText(const QString& gespeichert)
{
    const QDateTime dt = gespeicherterZeitpunkt(gespeichert);
    // A text the parser rejects is returned unchanged, so an odd stored value still shows on the
    // sheet.
    return dt.isValid() ? dt.toString(QStringLiteral("dd.MM.yy hh:mm:ss")) : gespeichert;
}

QString DatumText(const QString& gespeichert)
{
    const QDateTime dt = gespeicherterZeitpunkt(gespeichert);
    return dt.isValid() ? dt.date().toString(QStringLiteral("dd.MM.yyyy")) : gespeichert;
}

} // namespace mivo
