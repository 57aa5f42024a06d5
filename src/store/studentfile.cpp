/*
 * Opens a counseling file and turns a class file into one student's own file. OpenCounselingFile
 * connects to the file, upgrades and checks it, and fills OpenedFile with its school form and
 * German-sorted student list. ChooseOwnStudent lets the user pick from that list, MakeStudentFile
 * writes and places a reduced copy holding only that student, and the new file is opened again.
 * The marker in Schuldaten.Schulnr identifies such a file and carries the language-history mode
 * that dm.SprachenfolgeModus holds while it is open.
 */
#include "store/studentfile.h"

#include "checking/pruefordnungen.h"
#include "store/archive.h"
#include "store/compaction.h"
#include "store/datamodule.h"
#include "store/datasetrules.h"
#include "store/fileops.h"
#include "store/leftovers.h"
#include "store/namensortierung.h"
#include "store/queries.h"
#include "store/schema.h"
#include "store/sqlhelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace mivo {

std::optional<int> StudentFileMarkerModus(const QString& schulnr)
{
    // The prefix is case-sensitive: "Mivo2" gives 2, "Mivo" or "MivoX" gives 0, and "mivo1" gives
    // none.
    if (!schulnr.startsWith(QLatin1String("Mivo"), Qt::CaseSensitive))
        return std::nullopt;
    // Only an ASCII digit counts, so a digit from another script gives 0.
    if (schulnr.size() > 4 && schulnr[4].isDigit() && schulnr[4].unicode() < 128)
        return schulnr[4].digitValue();
    return 0;
}

namespace {

std::vector<StudentChoice> readStudents(Database& db)
{
    std::vector<StudentChoice> students;
    const ResultSet rs = db.query(QString::fromLatin1(qry::Schueler));
    for (int r = 0; r < rs.size(); ++r)
        students.push_back({rs.integer(r, QStringLiteral("ID")).value_or(0), rs.text(r, QStringLiteral("Name")),
                            rs.text(r, QStringLiteral("Vorname")), rs.text(r, QStringLiteral("Klasse"))});
    // The database orders by bytes ("Öztürk" after "Schulte"): the list
    // the student reads, and the first student of it, follow German order.
    std::stable_sort(students.begin(), students.end(), [](const StudentChoice& a, const StudentChoice& b) {
        // The sort is stable, so students with the same name and given name keep the order the
        // query returned.
        return DeutschVor({a.name, a.vorname}, {b.name, b.vorname});
    });
    return students;
}

} // namespace

bool OpenCounselingFile(TDM& dm, const QString& path, OpenedFile& opened)
{
    // The result is reset first, so a failed open leaves no students or school form from a
    // previous file.
    opened = OpenedFile{};
    opened.path = path;
    // An interrupted run of an earlier edition may have left the file only
    // under another name.
    if (const std::optional<QString> recovered = RecoverMissingFile(path))
        dm.dialogs().information(*recovered);
    const UnpackResult unpacked = UnpackCounselingFile(path);
    // A refused or failed unpack ends here, before any connect; as on every failure path, the data
    // module is disconnected.
    if (unpacked.status == UnpackResult::Status::Refused || unpacked.status == UnpackResult::Status::Failed) {
        dm.Disconnect();
        dm.dialogs().error(QStringLiteral("Fehler beim Öffnen der Datei \"%1\": %2").arg(path, unpacked.message));
        return false;
    }

    bool ok = false;
    try {
        if (!QFileInfo::exists(path))
            throw std::runtime_error("Die Datei ist nicht vorhanden.");
        dm.Connect(path);
        // Indexes and the Abitur cleanup run only after the schema upgrade reports success, and
        // they run together in one transaction.
        ok = dm.UpgradeSchema();
        if (ok) {
            Transaction tx(dm.conABP());
            dm.EnsureIndexes();
            dm.NullZeroAbitur();
            tx.commit();
        }
    } catch (const std::exception& e) {
        dm.dialogs().error(
            QStringLiteral("Fehler beim Öffnen der Datei \"%1\": %2").arg(path, QString::fromUtf8(e.what())));
        ok = false;
    }
    // Every failure of this first phase, whether reported or thrown, leaves the data module
    // disconnected.
    if (!ok) {
        dm.Disconnect();
        return false;
    }

    try {
        // A file without school data gets its default row.
        EnsureSchuldatenRow(dm.conABP());
        const ResultSet school = dm.conABP().query(QString::fromLatin1(qry::Schuldaten));
        // This reads row 0 of the school data, which was just ensured to exist.
        const std::optional<int> modus = StudentFileMarkerModus(school.text(0, QStringLiteral("Schulnr")));
        // A file without the Mivo marker is refused even though it opened as a database.
        if (!modus) {
            dm.dialogs().error(
                QStringLiteral("Die Datei \"%1\" ist keine gültige Schülerdatei, sie kann nicht geöffnet werden.")
                    .arg(path));
            dm.Disconnect();
            return false;
        }
        dm.SprachenfolgeModus = *modus;
        opened.schulformKrz = school.text(0, QStringLiteral("SchulformKrz"));

        {
            Transaction tx(dm.conABP());
            // Blank course types are set to NULL in their own transaction, before the student list
            // is read.
            dm.NullBlankCourseTypes();
            tx.commit();
        }
        opened.students = readStudents(dm.conABP());
        // Mode 2 is resolved into 1 or 0 by whether the first student of the sorted list has any
        // history rows; with no students the query is made for ID 0.
        if (dm.SprachenfolgeModus == 2) {
            const int first = opened.students.empty() ? 0 : opened.students.front().id;
            const int history = dm.conABP().query(QString::fromLatin1(qry::Sprachenfolge), {first}).size();
            dm.SprachenfolgeModus = history > 0 ? 1 : 0;
        }
        // Both calls depend on the school form read above.
        dm.SetLanguageStartYears(opened.schulformKrz);
        dm.AdjustYearPickList(opened.schulformKrz);
    } catch (const std::exception& e) {
        dm.dialogs().error(
            QStringLiteral("Fehler beim Öffnen der Datei \"%1\": %2").arg(path, QString::fromUtf8(e.what())));
        dm.Disconnect();
        return false;
    }
    return true;
}

QString StudentFileName(const StudentChoice& student)
{
    QString name = student.name + QLatin1Char('_') + student.vorname + QLatin1Char('_') + student.klasse;
    for (QChar& c : name) {
        // Control characters and the characters Windows forbids in file names become '-'.
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    // No hidden files and no names that a folder listing would hide.
    while (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    // For example, name "A", given name "B" and class "7/1" give "A_B_7-1.mvd".
    return name + QStringLiteral(".mvd");
}

namespace {

// The reduction, on the copy: the marker with the mode in force, and every
// row that is not the chosen student's removed - a row without a student
// (NULL) as well.
void reduceToStudent(Database& copy, int schuelerId, int modus)
{
    // The marker carries the mode the caller passes, so the student file reopens in that mode.
    copy.execute(QStringLiteral("update ABP_Schuldaten set Schulnr=?"),
                 {QStringLiteral("Mivo") + QString::number(modus)});
    // IS NOT also removes rows whose Schueler_ID is NULL, which a plain <> would keep.
    for (const char* table : {"ABP_SchuelerFaecher", "ABP_SchuelerSprachenfolge", "ABP_SchuelerFehlermeldungen"})
        copy.execute(QStringLiteral("delete from %1 where Schueler_ID is not ?").arg(QLatin1String(table)),
                     {schuelerId});
    // The student rows go last, after the rows that refer to them.
    copy.execute(QStringLiteral("delete from ABP_Schueler where ID is not ?"), {schuelerId});
}

QString onlyStudentLeft(Database& copy, int schuelerId)
{
    const ResultSet rs = copy.query(QStringLiteral("select ID from ABP_Schueler"));
    // An empty text means the check passed; any other row count or ID gives the message.
    if (rs.size() != 1 || rs.integer(0, QStringLiteral("ID")) != schuelerId)
        return QStringLiteral("Die verkleinerte Datei enthält nicht genau den gewählten Schüler.");
    return {};
}

} // namespace

QString MakeStudentFile(TDM& dm, const StudentChoice& student, bool rename, int modus)
{
    Database& db = dm.conABP();
    const QString current = db.path();
    const QDir folder = QFileInfo(current).absoluteDir();
    QString work;
    try {
        // Exclusive from before the reduction until the reduced file is in
        // place: a second program reducing the same file meanwhile fails
        // here, and nothing is deleted twice.
        db.setShare(Database::Share::Exclusive);
        // This check runs after exclusive access is taken, so the file checked is the one now
        // held.
        if (db.hasMoved() || !QFileInfo::exists(current))
            throw FileError(ENOENT, QStringLiteral("Die Datei wurde inzwischen verschoben, ersetzt oder gelöscht."));
        RemoveStaleWorkFiles(current);
        // Both callbacks act only on the Database handed to them, the copy; onlyStudentLeft's
        // message is the check on it.
        work = WriteCompactedCopy(
            db, [&](Database& copy) { reduceToStudent(copy, student.id, modus); },
            [&](Database& copy) { return onlyStudentLeft(copy, student.id); });

        QString target = folder.filePath(StudentFileName(student));
        // Without renaming, or when the student's file name equals the current one, the reduced
        // file replaces the current file in place.
        if (!rename || QFileInfo(target).absoluteFilePath() == QFileInfo(current).absoluteFilePath()) {
            // The reduced file keeps the current name.
            fileops::Replace(work, current);
            // The path is cleared once the file is placed, so the catch block does not discard it.
            work.clear();
        } else {
            // Another file of that name may be another student's: never
            // replace it. The class file goes only once the student's own
            // file is in place.
            const QString base = QFileInfo(target).completeBaseName();
            // Taken names are skipped: "A_B_7-1.mvd", then "A_B_7-1 (2).mvd", "A_B_7-1 (3).mvd",
            // and so on.
            for (int n = 2; !fileops::RenameNoReplace(work, target); ++n)
                target = folder.filePath(QStringLiteral("%1 (%2).mvd").arg(base, QString::number(n)));
            work.clear();
            fileops::Remove(current);
            fileops::SyncFolderOf(current);
        }
        // The data module is disconnected on success too: the returned path names a new or
        // replaced file that the caller must open anew, as ChooseOwnStudent does.
        dm.Disconnect();
        return target;
    } catch (const std::exception& e) {
        // work is non-empty only while the copy has been written but not yet placed.
        fileops::Discard(work);
        dm.Disconnect();
        dm.dialogs().error(QStringLiteral("Die Datei \"%1\" konnte nicht auf einen Schüler verkleinert werden: %2")
                               .arg(current, QString::fromUtf8(e.what())));
        // The empty path tells the caller that the reduction failed; the error has already been
        // shown.
        return {};
    }
}

bool ChooseOwnStudent(TDM& dm, OpenedFile& opened)
{
    UserDialogs& ui = dm.dialogs();
    ui.information(QStringLiteral("Bitte suchen Sie in der anschließend dargestellten Liste Ihren Namen aus"));
    std::optional<int> selected; // the selector's text: empty until a row was chosen
    int chosenId = 0;
    StudentChoice chosen;
    while (chosenId == 0) {
        // A dismissed selector leaves the previous choice in place.
        if (const std::optional<int> row = ui.chooseStudent(opened.students))
            selected = row;
        if (selected && *selected >= 0 && *selected < static_cast<int>(opened.students.size())) {
            chosen = opened.students[*selected];
            chosenId = chosen.id;
        } else {
            // No valid row ends the loop with -1, as Cancel does below; No sets 0 and shows the
            // list again.
            chosenId = -1;
        }
        if (chosenId > 0) {
            const auto answer = ui.confirmYesNoCancel(
                QStringLiteral("Sind Sie wirklich \"%1 %2, Klasse %3\"? Alle anderen Daten werden gelöscht!")
                    .arg(chosen.vorname, chosen.name, chosen.klasse));
            if (answer == UserDialogs::Answer::No)
                chosenId = 0;
            else if (answer == UserDialogs::Answer::Cancel)
                chosenId = -1;
        }
    }
    if (chosenId <= 0)
        return false;
    const QString newPath = MakeStudentFile(dm, chosen, true, dm.SprachenfolgeModus);
    if (newPath.isEmpty())
        return false;
    // Opening the new file refills opened, now with the single student.
    return OpenCounselingFile(dm, newPath, opened);
}

QString RepairedPruefOrdnung(const QString& schulformKrz, const QString& studentPruefOrdnung,
                             const QString& schoolPruefOrdnung)
{
    // Only the GOSt school forms (an empty one like "GY") repair a
    // regulation that is not one of theirs.
    const std::optional<QString> form = SchulformDerListen(schulformKrz);
    // Outside the GOSt forms, and for "WB", the student's regulation stays; otherwise a regulation
    // not among the form's names is replaced by the school's.
    if (!form || *form == QLatin1String("WB"))
        return studentPruefOrdnung;
    return PruefOrdnungsNamen(schulformKrz, false).contains(studentPruefOrdnung) ? studentPruefOrdnung
                                                                                 : schoolPruefOrdnung;
}

void PrepareStudent(TDM& dm, int schuelerId)
{
    // Subject rows are completed before the regulation is checked.
    dm.CompleteSubjectRows(schuelerId);
    Database& db = dm.conABP();
    const ResultSet school = db.query(QString::fromLatin1(qry::Schuldaten));
    // A NULL regulation reads as the empty text and is compared as such.
    const QVariant current =
        db.scalar(QStringLiteral("select PruefOrdnung from ABP_Schueler where ID=?"), {schuelerId});
    const QString repaired = RepairedPruefOrdnung(school.text(0, QStringLiteral("SchulformKrz")), current.toString(),
                                                  school.text(0, QStringLiteral("PruefOrdnung")));
    // The row is written only when the repair changed something, so an unchanged student is not
    // touched.
    if (repaired != current.toString())
        db.execute(QStringLiteral("update ABP_Schueler set PruefOrdnung=? where ID=?"), {repaired, schuelerId});
}

} // namespace mivo
