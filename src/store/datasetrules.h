// The rules that keep a counseling file consistent when rows of the
// students, the subject catalog, the teacher users, the two subject-pair
// tables and the school data are created, changed or deleted: keys,
// defaults, cascading deletions, copies of catalog codes kept in step, and
// derived keys. Each write runs inside a savepoint, so a failing statement
// leaves the file as it was and reaches the caller as a DbError.
#pragma once

#include "store/password.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace mivo {

class Database;
class TDM;
class UserDialogs;

// ---------------------------------------------------------------- students

struct SchuelerRow {
    int id = 0; // assigned when a new row is posted
    QString name;
    QString vorname;
    QString klasse;
    std::optional<int> geschlecht;
    QString pruefOrdnung;
    QString beratungslehrer;
};

// "Name, Vorname" as the student lists show it.
QString NameVorname(const QString& name, const QString& vorname);
// "m" for 3, "w" for 4, otherwise empty.
QString GeschlechtText(std::optional<int> geschlecht);

// Deletes the plan rows, check results and language history stored under
// the ID, in this order.
void DeleteStudentDependents(Database& db, int schuelerId);
// Posts a new student under the next free ID. Rows that an earlier, badly
// deleted student left under that ID are removed first. Returns the ID.
int PostNewStudent(Database& db, const SchuelerRow& row);
// Deletes a student with everything stored under the ID.
void DeleteStudent(Database& db, int schuelerId);

// ---------------------------------------------------------- subject catalog

struct FachRow {
    std::optional<int> id; // nothing = a new row
    QString fachKrz;
    QString bezeichnung;
    QString statistikKrz;
    std::optional<int> sortierung;
    QString istSprache;
    QString unterichtssprache;
    QString lkMoegl;
    QString e1, e2, q1, q2, q3, q4;
    QString abiMoegl;
    QString alsNeueFSInSII;
    QString leitfach;
    QString leitfach2;
};

// A new catalog row with its defaults: no foreign language, taught in
// German, offered in every semester, possible as advanced course and as
// Abitur subject.
FachRow NewFachRow();
std::optional<FachRow> ReadFach(Database& db, int id);

// Posts a catalog row. A changed code, statistics code or order
// (faecherKeyChanged is true meanwhile) is carried into the plan rows, their
// task field and group, and the subject-pair rows. Returns the row's ID.
// Throws DbError, or std::runtime_error when a changed row no longer exists.
int PostFach(Database& db, const FachRow& row, bool& faecherKeyChanged);
int PostFach(TDM& dm, const FachRow& row);

// ----------------------------------------------------------- teacher users

struct LehrerRow {
    std::optional<qint64> rowId; // set once posted
    QString name;
    QString kennwort; // scrambled
};

// A new teacher user starts with the school's default password.
LehrerRow NewLehrerRow(Database& db);
// Inserts a new teacher user. When suppressPasswordPrompt is false it then
// asks whether to enter a password and stores the scrambled answer.
// Returns the posted row.
LehrerRow PostNewLehrer(Database& db, UserDialogs& dialogs, const PasswordPrompt& prompt, const LehrerRow& row,
                        bool suppressPasswordPrompt = false);

// ------------------------------------------------------ subject-pair tables

// The two views of ABP_NichtMoeglAbiFachKombi: impossible combinations
// (type "-") and the required combinations of the school profile ("+").
enum class FachKombiTabelle { NMFachKombi, Profil };

// A pair names a subject code that the catalog does not hold.
class UnknownSubjectError : public std::runtime_error {
public:
    explicit UnknownSubjectError(const QString& fachKrz);
    const QString& fachKrz() const { return fachKrz_; }

private:
    QString fachKrz_;
};

struct FachKombiRow {
    std::optional<qint64> rowId; // nothing = a new row
    QString fach1Krz;
    QString fach2Krz;
    std::optional<int> fach1Id;
    std::optional<int> fach2Id;
    QString kursart1;
    QString kursart2;
    QString phase;
    QString pk;
    QString typ;
};

// The phase that stands for the whole course.
inline constexpr const char* kPhaseGanzerKurs = "E1Q4";

QChar FachKombiTyp(FachKombiTabelle table);
FachKombiRow NewFachKombiRow(FachKombiTabelle table);
// The normalised pair key: lower ID with its side's course type first
// (side 1 when both IDs are equal), ending with the table's type character.
QString FachKombiPK(FachKombiTabelle table, int id1, const QString& kursart1, int id2, const QString& kursart2);
// The before-post rule: catalog IDs of both codes, course types cleared
// for the whole course, the pair key. Throws UnknownSubjectError.
void PrepareFachKombi(Database& db, FachKombiTabelle table, FachKombiRow& row);
// Prepares and writes the row; rowId is set afterwards.
void PostFachKombi(Database& db, FachKombiTabelle table, FachKombiRow& row);
// The rows of one table in the order of its fixed query.
std::vector<FachKombiRow> ReadFachKombis(Database& db, FachKombiTabelle table);

// ------------------------------------------------------------- school data

// Adds the default row ("GY", "EF.1") when the table is empty. True = added.
bool EnsureSchuldatenRow(Database& db);

} // namespace mivo
