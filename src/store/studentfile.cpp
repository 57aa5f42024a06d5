#include "store/studentfile.h"

#include "checking/pruefordnungen.h"
#include "store/archive.h"
#include "store/compaction.h"
#include "store/datamodule.h"
#include "store/datasetrules.h"
#include "store/namensortierung.h"
#include "store/queries.h"
#include "store/schema.h"
#include "store/sqlhelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace mivo {

std::optional<int> StudentFileMarkerModus(const QString& schulnr)
{
    if (!schulnr.startsWith(QLatin1String("Mivo"), Qt::CaseSensitive))
        return std::nullopt;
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
        return DeutschVor({a.name, a.vorname}, {b.name, b.vorname});
    });
    return students;
}

} // namespace

bool OpenCounselingFile(TDM& dm, const QString& path, OpenedFile& opened)
{
    opened = OpenedFile{};
    opened.path = path;
    TryUnzipCounselingFile(path);

    bool ok = false;
    try {
        if (!QFileInfo::exists(path))
            throw std::runtime_error("Die Datei ist nicht vorhanden.");
        dm.Connect(path);
        ok = dm.UpgradeSchema();
        if (ok) {
            Transaction tx(dm.conABP());
            dm.NullZeroAbitur();
            tx.commit();
        }
    } catch (const std::exception& e) {
        dm.dialogs().error(QStringLiteral("Fehler beim Öffnen der Datei \"%1\": %2").arg(path, QString::fromUtf8(e.what())));
        ok = false;
    }
    if (!ok) {
        dm.Disconnect();
        return false;
    }

    try {
        // A file without school data gets its default row.
        EnsureSchuldatenRow(dm.conABP());
        const ResultSet school = dm.conABP().query(QString::fromLatin1(qry::Schuldaten));
        const std::optional<int> modus = StudentFileMarkerModus(school.text(0, QStringLiteral("Schulnr")));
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
            dm.NullBlankCourseTypes();
            tx.commit();
        }
        opened.students = readStudents(dm.conABP());
        if (dm.SprachenfolgeModus == 2) {
            const int first = opened.students.empty() ? 0 : opened.students.front().id;
            const int history =
                dm.conABP().query(QString::fromLatin1(qry::Sprachenfolge), {first}).size();
            dm.SprachenfolgeModus = history > 0 ? 1 : 0;
        }
        dm.SetLanguageStartYears(opened.schulformKrz);
        dm.AdjustYearPickList(opened.schulformKrz);
    } catch (const std::exception& e) {
        dm.dialogs().error(QStringLiteral("Fehler beim Öffnen der Datei \"%1\": %2").arg(path, QString::fromUtf8(e.what())));
        dm.Disconnect();
        return false;
    }
    return true;
}

QString StudentFileName(const StudentChoice& student)
{
    QString name = student.name + QLatin1Char('_') + student.vorname + QLatin1Char('_') + student.klasse;
    for (QChar& c : name) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    // No hidden files and no names that a folder listing would hide.
    while (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name + QStringLiteral(".mvd");
}

QString MakeStudentFile(TDM& dm, const StudentChoice& student, bool rename, int modus)
{
    Database& db = dm.conABP();
    const QString current = db.path();
    const QString id = QString::number(student.id);
    {
        Transaction tx(db);
        db.exec(QStringLiteral("update ABP_Schuldaten set Schulnr=%1").arg(QuotedStr(QStringLiteral("Mivo") + QString::number(modus))));
        db.exec(QStringLiteral("delete from ABP_SchuelerFaecher where Schueler_ID<>%1").arg(id));
        db.exec(QStringLiteral("delete from ABP_SchuelerSprachenfolge where Schueler_ID<>%1").arg(id));
        db.exec(QStringLiteral("delete from ABP_SchuelerFehlermeldungen where Schueler_ID<>%1").arg(id));
        db.exec(QStringLiteral("delete from ABP_Schueler where ID<>%1").arg(id));
        tx.commit();
    }
    dm.Disconnect();
    CompactDatabase(current, DatabasePassword(), dm.dialogs());

    const QDir folder = QFileInfo(current).absoluteDir();
    QString target = folder.filePath(StudentFileName(student));
    if (!rename)
        return target;
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(current).absoluteFilePath())
        return current;
    // Another file of that name may be another student's: never replace it.
    const QString base = QFileInfo(target).completeBaseName();
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.filePath(QStringLiteral("%1 (%2).mvd").arg(base, QString::number(n)));
    if (!QFile::rename(current, target))
        return current; // the reduced file stays under its old name
    return target;
}

bool ChooseOwnStudent(TDM& dm, OpenedFile& opened)
{
    UserDialogs& ui = dm.dialogs();
    ui.information(QStringLiteral("Bitte suchen Sie in der anschließend dargestellten Liste Ihren Namen aus"));
    std::optional<int> selected; // the selector's text: empty until a row was chosen
    int chosenId = 0;
    StudentChoice chosen;
    while (chosenId == 0) {
        if (const std::optional<int> row = ui.chooseStudent(opened.students))
            selected = row;
        if (selected && *selected >= 0 && *selected < static_cast<int>(opened.students.size())) {
            chosen = opened.students[*selected];
            chosenId = chosen.id;
        } else {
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
    return OpenCounselingFile(dm, newPath, opened);
}

QString RepairedPruefOrdnung(const QString& schulformKrz, const QString& studentPruefOrdnung,
                             const QString& schoolPruefOrdnung)
{
    // Only the GOSt school forms (an empty one like "GY") repair a
    // regulation that is not one of theirs.
    const std::optional<QString> form = SchulformDerListen(schulformKrz);
    if (!form || *form == QLatin1String("WB"))
        return studentPruefOrdnung;
    return PruefOrdnungsNamen(schulformKrz, false).contains(studentPruefOrdnung) ? studentPruefOrdnung
                                                                                : schoolPruefOrdnung;
}

void PrepareStudent(TDM& dm, int schuelerId)
{
    dm.CompleteSubjectRows(schuelerId);
    Database& db = dm.conABP();
    const ResultSet school = db.query(QString::fromLatin1(qry::Schuldaten));
    const QVariant current = db.scalar(QStringLiteral("select PruefOrdnung from ABP_Schueler where ID=?"), {schuelerId});
    const QString repaired = RepairedPruefOrdnung(school.text(0, QStringLiteral("SchulformKrz")), current.toString(),
                                                  school.text(0, QStringLiteral("PruefOrdnung")));
    if (repaired != current.toString())
        db.execute(QStringLiteral("update ABP_Schueler set PruefOrdnung=? where ID=?"), {repaired, schuelerId});
}

} // namespace mivo
