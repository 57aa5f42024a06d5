// The counseling sheet ("Wahlbogen") as data: what the student signs and
// hands in, read from the counseling file at print time, with the texts
// the sheet computes. How it is painted lives in beratungsbogenlayout.h.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace mivo {

class Database;

// One subject line of the sheet.
struct TBelegZeile {
    QString Bezeichnung;
    QString FS_BeginnJg;
    QString Sprachenfolge;
    std::array<QString, 6> Kursart; // E1, E2, Q1, Q2, Q3, Q4
    QString AbiturFach; // "1" to "4" or empty

    // At least one semester holds a course type.
    bool IstBelegt() const;
};

// One student's sheet: the student row, the subject lines, the
// information messages and the number of open obligations of the last
// check run.
struct TBelegSchueler {
    int ID = 0;
    QString PruefOrdnung;
    QString PruefPhase; // "E", "G" or empty
    std::optional<int> Geschlecht;
    QString Name;
    QString Vorname;
    QString Klasse;
    QString Kommentar;
    QString DatumBeratung; // as stored (ISO 8601 text)
    QString Zeitstempel; // as stored (ISO 8601 text)
    QString Beratungslehrer;
    // The counts stored by the last check run, as stored.
    std::array<QString, 6> AnzK;
    std::array<QString, 6> AnzS;
    QString AnzK_Summe;
    QString AnzS_Summe;

    std::vector<TBelegZeile> Zeilen;
    QStringList IMeldungen; // the information messages, in their order
    int ErrCnt = 0; // messages of the other groups
};

// The school's lines of the sheet.
struct TBelegSchule {
    QString Bezeichnung1;
    QString Bezeichnung2;
    QString Bezeichnung3;
    QString BeratungsText;
    QString Beratungshalbjahr;
};

struct TBeratungsbogen {
    TBelegSchule Schule;
    std::vector<TBelegSchueler> Schueler; // each starts on a new page
};

// Reads the sheets of the students (in class and name order). With
// `alleFaecher` false only subjects with at least one course type are
// listed. Subjects missing from the catalog are never listed. A student
// without any listed subject still gets a sheet. Throws DbError.
TBeratungsbogen BeratungsbogenLaden(Database& db, const std::vector<int>& ids, bool alleFaecher);

// ---- The texts the sheet computes

// The heading of the information messages by the phase of the last check.
QString Infotext(const QString& pruefPhase);
// The warning line: set when obligations are still open.
QString BelegFehlerMsg(int errCnt);
// The declaration above the subjects: the school's text or the default,
// with every "??" replaced by the counseling semester.
QString Erklaerungstext(const QString& beratungsText, const QString& beratungshalbjahr);
// "Wahlbogen für das Halbjahr … von".
QString Bogentitel(const QString& beratungshalbjahr);
// "Name, Vorname".
QString Schuelerzeile(const QString& name, const QString& vorname);
// The caption under the student's signature line.
QString UnterschriftSchueler(std::optional<int> geschlecht);
// The remarks of the school, or "-keine-" when there are none.
QString Bemerkungen(const QString& kommentar);
// The stored time stamp ("dd.MM.yy hh:mm:ss") and counseling date
// ("dd.MM.yyyy") as the sheet prints them; a stored text that is no date
// is printed as it stands.
QString ZeitstempelText(const QString& gespeichert);
QString DatumText(const QString& gespeichert);

} // namespace mivo
