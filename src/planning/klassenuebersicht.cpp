/*
 * Builds the class overview from the database and writes it out as CSV or JSON.
 * KlassenuebersichtLesen reads the school heading, then one summary per student. It attaches the
 * message counts through an ID-to-position map and sorts only after that. It then counts the
 * course demand per catalog subject, semester and course type, and drops the subjects with no
 * count. KursbedarfCsv and KlassenuebersichtJson only read the finished structure; the CSV holds
 * the demand alone, while the JSON holds both the students and the demand.
 */
#include "planning/klassenuebersicht.h"

#include "store/database.h"
#include "store/namensortierung.h"

#include <QJsonArray>

#include <algorithm>
#include <map>

namespace mivo {

namespace {

// Labels of the six semesters, in the same order as the first index of KursbedarfZeile::anzahl;
// they are written as the CSV Halbjahr value and used as the JSON keys.
const char* const kHalbjahr[6] = {"EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};

// Maps a stored course-type code to its Kurstyp index. Empty or unknown text gives nullopt, so
// that cell is counted nowhere.
std::optional<int> kurstypVon(const QString& kursart)
{
    if (kursart == QLatin1String("LK"))
        return LK;
    if (kursart == QLatin1String("S"))
        return GKS;
    if (kursart == QLatin1String("M"))
        return GKM;
    if (kursart == QLatin1String("ZK"))
        return ZK;
    return std::nullopt;
}

// Quotes a field only when it holds a separator, a quote or a newline, doubling inner quotes:
// a"b;c becomes "a""b;c".
QString csvFeld(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString t = text;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

} // namespace

// The total over all six semesters and all course types; zero means no student takes the subject,
// which the reader uses to drop the row.
int KursbedarfZeile::summe() const
{
    int n = 0;
    for (const auto& s : anzahl)
        for (int k : s)
            n += k;
    return n;
}

// Expects kurstyp in 0..kKurstypen-1; the array is indexed without a range check.
QString KurstypText(int kurstyp)
{
    static const char* const texte[kKurstypen] = {"LK", "GK schriftlich", "GK mündlich", "ZK"};
    return QString::fromUtf8(texte[kurstyp]);
}

// A stable sort, so students that DeutschVor ranks as equal keep their read order.
void DeutschSortieren(std::vector<SchuelerUebersicht>& schueler)
{
    std::stable_sort(schueler.begin(), schueler.end(), [](const SchuelerUebersicht& a, const SchuelerUebersicht& b) {
        return DeutschVor({a.Name, a.Vorname, a.Klasse}, {b.Name, b.Vorname, b.Klasse});
    });
}

Klassenuebersicht KlassenuebersichtLesen(Database& db)
{
    Klassenuebersicht u;
    // An empty school table leaves Schule and Beratungshalbjahr empty.
    const ResultSet schule = db.query(QStringLiteral("select Bezeichnung1, Beratungshalbjahr from ABP_Schuldaten"));
    if (!schule.empty()) {
        u.Schule = schule.text(0, QStringLiteral("Bezeichnung1"));
        u.Beratungshalbjahr = schule.text(0, QStringLiteral("Beratungshalbjahr"));
    }

    const ResultSet s = db.query(QStringLiteral(
        "select ID, Name, Vorname, Klasse, PruefOrdnung, DatumRuecklauf, Zeitstempel from ABP_Schueler"));
    // Maps each student ID to its position in u.schueler. The positions hold only until
    // DeutschSortieren runs, which is why sorting comes after the message loop. With a duplicate
    // ID the later student wins, so its messages go there.
    std::map<int, size_t> index;
    for (int i = 0; i < s.size(); ++i) {
        SchuelerUebersicht z;
        // A missing ID is read as 0.
        z.ID = s.integer(i, QStringLiteral("ID")).value_or(0);
        z.Name = s.text(i, QStringLiteral("Name"));
        z.Vorname = s.text(i, QStringLiteral("Vorname"));
        z.Klasse = s.text(i, QStringLiteral("Klasse"));
        z.PruefOrdnung = s.text(i, QStringLiteral("PruefOrdnung"));
        z.DatumRuecklauf = s.text(i, QStringLiteral("DatumRuecklauf"));
        z.Zeitstempel = s.text(i, QStringLiteral("Zeitstempel"));
        index[z.ID] = u.schueler.size();
        u.schueler.push_back(z);
    }
    const ResultSet m = db.query(QStringLiteral(
        "select Schueler_ID, Fehlergruppe, Fehlertext from ABP_SchuelerFehlermeldungen order by Schueler_ID, Sortierung"));
    for (int i = 0; i < m.size(); ++i) {
        // Messages whose student is not among the rows just read are skipped.
        const auto it = index.find(m.integer(i, QStringLiteral("Schueler_ID")).value_or(0));
        if (it == index.end())
            continue;
        SchuelerUebersicht& z = u.schueler[it->second];
        const QString gruppe = m.text(i, QStringLiteral("Fehlergruppe"));
        if (gruppe == QLatin1String("B")) {
            if (z.anzahlB++ == 0)
                z.ersteBMeldung = m.text(i, QStringLiteral("Fehlertext"));
        } else if (gruppe == QLatin1String("S")) {
            ++z.anzahlS;
        } else if (gruppe == QLatin1String("I")) {
            ++z.anzahlI;
        }
    }
    DeutschSortieren(u.schueler);

    const ResultSet f =
        db.query(QStringLiteral("select ID, FachKrz, Bezeichnung from ABP_Faecher order by Sortierung, ID"));
    std::map<QString, size_t> fach;
    for (int i = 0; i < f.size(); ++i) {
        KursbedarfZeile z;
        z.FachKrz = f.text(i, QStringLiteral("FachKrz"));
        z.Bezeichnung = f.text(i, QStringLiteral("Bezeichnung"));
        // emplace keeps the first position for a repeated FachKrz, so all counts for that code go
        // to its first catalog row.
        fach.emplace(z.FachKrz, u.kursbedarf.size());
        u.kursbedarf.push_back(z);
    }
    const ResultSet p = db.query(
        QStringLiteral("select FachKrz, Kursart_E1, Kursart_E2, Kursart_Q1, Kursart_Q2, Kursart_Q3, Kursart_Q4 "
                       "from ABP_SchuelerFaecher where Schueler_ID in (select ID from ABP_Schueler)"));
    // By the select order, row[0] is FachKrz and row[1..6] are Kursart_E1..Kursart_Q4, so sem + 1
    // picks the column for semester index sem.
    for (const QVariantList& row : p.rows) {
        const auto it = fach.find(row[0].toString());
        if (it == fach.end())
            continue;
        for (int sem = 0; sem < 6; ++sem)
            if (const auto typ = kurstypVon(row[sem + 1].toString()))
                ++u.kursbedarf[it->second].anzahl[sem][*typ];
    }
    // Removes subjects no student takes; the remaining rows keep catalog order.
    std::erase_if(u.kursbedarf, [](const KursbedarfZeile& z) { return z.summe() == 0; });
    return u;
}

QByteArray KursbedarfCsv(const Klassenuebersicht& u)
{
    // Header line: FachKrz;Fach;Halbjahr, followed by the four KurstypText labels.
    QString text = QStringLiteral("FachKrz;Fach;Halbjahr");
    for (int k = 0; k < kKurstypen; ++k)
        text += QLatin1Char(';') + KurstypText(k);
    text += QStringLiteral("\r\n");
    for (const KursbedarfZeile& z : u.kursbedarf)
        for (int sem = 0; sem < 6; ++sem) {
            text += csvFeld(z.FachKrz) + QLatin1Char(';') + csvFeld(z.Bezeichnung) + QLatin1Char(';')
                + QString::fromLatin1(kHalbjahr[sem]);
            for (int k = 0; k < kKurstypen; ++k)
                text += QLatin1Char(';') + QString::number(z.anzahl[sem][k]);
            text += QStringLiteral("\r\n");
        }
    // Each remaining subject gives six CRLF-terminated lines, one per semester. The UTF-8
    // byte-order mark goes in front of the encoded text.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QJsonObject KlassenuebersichtJson(const Klassenuebersicht& u)
{
    QJsonArray schueler;
    for (const SchuelerUebersicht& s : u.schueler)
        schueler.append(QJsonObject{{QStringLiteral("id"), s.ID},
                                    {QStringLiteral("name"), s.Name},
                                    {QStringLiteral("vorname"), s.Vorname},
                                    {QStringLiteral("klasse"), s.Klasse},
                                    {QStringLiteral("pruefOrdnung"), s.PruefOrdnung},
                                    {QStringLiteral("zurueckgegeben"), !s.DatumRuecklauf.isEmpty()},
                                    {QStringLiteral("datumRuecklauf"), s.DatumRuecklauf},
                                    {QStringLiteral("letzteAenderung"), s.Zeitstempel},
                                    {QStringLiteral("anzahlB"), s.anzahlB},
                                    {QStringLiteral("anzahlS"), s.anzahlS},
                                    {QStringLiteral("anzahlI"), s.anzahlI},
                                    {QStringLiteral("ersteBelegungsmeldung"), s.ersteBMeldung}});
    // The JSON keys for the course types are short codes, not the KurstypText labels.
    static const char* const schluessel[kKurstypen] = {"LK", "GKS", "GKM", "ZK"};
    QJsonArray bedarf;
    for (const KursbedarfZeile& z : u.kursbedarf) {
        QJsonObject halbjahre;
        for (int sem = 0; sem < 6; ++sem) {
            QJsonObject o;
            for (int k = 0; k < kKurstypen; ++k)
                o[QString::fromLatin1(schluessel[k])] = z.anzahl[sem][k];
            halbjahre[QString::fromLatin1(kHalbjahr[sem])] = o;
        }
        bedarf.append(QJsonObject{{QStringLiteral("fachKrz"), z.FachKrz},
                                  {QStringLiteral("fach"), z.Bezeichnung},
                                  {QStringLiteral("halbjahre"), halbjahre}});
    }
    return {{QStringLiteral("schueler"), schueler}, {QStringLiteral("kursbedarf"), bedarf}};
}

} // namespace mivo
