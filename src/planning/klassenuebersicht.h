// The class at a glance, read from a class file after every student was
// checked: one line per student, and the course demand per subject and
// semester that the timetable needs.
#pragma once

#include <QJsonObject>
#include <QString>

#include <array>
#include <vector>

namespace mivo {

class Database;

struct SchuelerUebersicht {
    int ID = 0;
    QString Name, Vorname, Klasse, PruefOrdnung;
    QString DatumRuecklauf; // as stored; empty = not returned
    QString Zeitstempel; // last change of the plan, as stored
    int anzahlB = 0, anzahlS = 0, anzahlI = 0;
    QString ersteBMeldung; // the first enrollment message by sort order
};

// The kinds of courses the demand counts, in this order.
enum Kurstyp { LK = 0, GKS = 1, GKM = 2, ZK = 3 };
inline constexpr int kKurstypen = 4;

struct KursbedarfZeile {
    QString FachKrz;
    QString Bezeichnung;
    // [semester E1 … Q4][Kurstyp]: number of students.
    std::array<std::array<int, kKurstypen>, 6> anzahl{};
    int summe() const;
};

struct Klassenuebersicht {
    QString Schule; // first name line of the school
    QString Beratungshalbjahr;
    std::vector<SchuelerUebersicht> schueler; // in German alphabetical order
    std::vector<KursbedarfZeile> kursbedarf; // catalog order, subjects with courses only
};

// Reads the overview. Throws DbError.
Klassenuebersicht KlassenuebersichtLesen(Database& db);

// German alphabetical order: umlauts beside their base letters, letter
// case ignored; by name, given name, class.
void DeutschSortieren(std::vector<SchuelerUebersicht>& schueler);

// The course demand as CSV (";" separated, UTF-8 with byte-order mark so
// that spreadsheets read the umlauts): one line per subject and semester.
QByteArray KursbedarfCsv(const Klassenuebersicht& u);
QJsonObject KlassenuebersichtJson(const Klassenuebersicht& u);

// "LK", "GK schriftlich", "GK mündlich", "ZK".
QString KurstypText(int kurstyp);

} // namespace mivo
