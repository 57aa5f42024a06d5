// Opening a counseling file as the student's own file: unpacking, the
// upgrade, the student-file marker, and reducing a class file to the one
// student who picks their name.
#pragma once

#include "store/userdialogs.h"

#include <QString>

#include <optional>
#include <vector>

namespace mivo {

class TDM;

// The marker "Mivo" (case-sensitive) at the start of Schulnr; the fifth
// character, when a digit, is the SprachenfolgeModus. Nothing = no student
// file.
std::optional<int> StudentFileMarkerModus(const QString& schulnr);

// What the opening found out about the file.
struct OpenedFile {
    QString path;
    QString schulformKrz;
    std::vector<StudentChoice> students; // in name order
};

// Opens the file as the current counseling file (unpacking it first when
// it is an archive). False = the opening failed; the German message has
// been shown through the data module's dialogs.
bool OpenCounselingFile(TDM& dm, const QString& path, OpenedFile& opened);

// The file name of a student's own file: family name, given name and class
// joined by "_", with characters that a file name cannot hold replaced, so
// that the name always stays a plain name inside the folder.
QString StudentFileName(const StudentChoice& student);

// Reduces the open file to the student, closes and compacts it, and moves
// it to the student's own name in the same folder (never onto another
// existing file). The file stays locked against other programs from before
// the reduction until the reduced file is in place. Returns the path of the
// reduced file; empty when it failed (the German message has been shown,
// and the file is as it was).
QString MakeStudentFile(TDM& dm, const StudentChoice& student, bool rename, int modus);

// The student picks their name; the file is reduced and reopened. False =
// no student was chosen (or the reduced file could not be opened).
bool ChooseOwnStudent(TDM& dm, OpenedFile& opened);

// The regulation a student keeps or gets: at "GY" (or no form) and "GE"
// schools a regulation that does not belong to the form becomes the
// school's; other forms keep what they have.
QString RepairedPruefOrdnung(const QString& schulformKrz, const QString& studentPruefOrdnung,
                             const QString& schoolPruefOrdnung);

// Completes the student's plan rows and repairs the exam regulation.
void PrepareStudent(TDM& dm, int schuelerId);

} // namespace mivo
