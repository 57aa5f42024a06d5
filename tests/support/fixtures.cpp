/*
 * Test helpers: a dialog double that logs every message it shows and takes its answers from queues
 * the test fills beforehand, and SQL text builders for a small school catalog and its students.
 * There are also helpers to read, write and hash files, to build ZIP archives with libzip, to read
 * one database value, and to run the command-line tool as a child process. Each queue is consumed
 * from the front, so answers must be pushed in the order the code under test asks. When a queue
 * runs dry, the double returns its refusing default.
 */
#include "support/fixtures.h"

#include "store/newfile.h"
#include "store/schema.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <zip.h>

namespace mivo::test {

bool ScriptedDialogs::confirm(const QString& text)
{
    shown.push_back({QStringLiteral("confirm"), text});
    // With no scripted answer left, the confirmation is declined rather than accepted.
    if (confirmAnswers.empty())
        return false;
    const bool a = confirmAnswers.front();
    confirmAnswers.pop_front();
    return a;
}

UserDialogs::Answer ScriptedDialogs::confirmYesNoCancel(const QString& text)
{
    shown.push_back({QStringLiteral("question"), text});
    // With no scripted answer left, the question counts as cancelled.
    if (questionAnswers.empty())
        return Answer::Cancel;
    const Answer a = questionAnswers.front();
    questionAnswers.pop_front();
    return a;
}

std::optional<int> ScriptedDialogs::chooseStudent(const std::vector<StudentChoice>& students)
{
    // Only the number of offered students is logged, so three choices are recorded as "3".
    shown.push_back({QStringLiteral("choose"), QString::number(students.size())});
    // An empty queue returns no choice, and so does a queued nullopt, though the nullopt still
    // uses up one slot.
    if (chosenRows.empty())
        return std::nullopt;
    const std::optional<int> row = chosenRows.front();
    chosenRows.pop_front();
    return row;
}

// Keeps the order in which the messages of this kind were shown.
std::vector<QString> ScriptedDialogs::texts(const QString& kind) const
{
    std::vector<QString> result;
    for (const Shown& s : shown)
        if (s.kind == kind)
            result.push_back(s.text);
    return result;
}

TempFolder::TempFolder()
{
    // The folder and everything in it are deleted when the fixture is destroyed.
    dir_.setAutoRemove(true);
}

QString MiniSchoolSql(const QString& schulnr, const QString& schulform)
{
    // arg puts schulnr into %1 (Schulnr) and schulform into %2 (SchulformKrz), inside the quotes
    // exactly as given.
    return QStringLiteral(R"SQL(
insert into ABP_Schuldaten (Schulnr, SchulformKrz, SchulformBez, Bezeichnung1, PruefOrdnung, Beratungshalbjahr,
  BeratungslehrerEMail, Beratungslehrer)
  values ('%1', '%2', 'Gymnasium', 'Testschule', 'APO-GOSt(C)10/G9', 'EF.1', 'lehrer@example.org', 'Frau Beraterin');
insert into ABP_Fachgruppen (Fach, Bezeichnung, FachgruppeKrz, Aufgabenfeld, Sortierung) values
  ('D', 'Deutsch', 'D', 1, 1), ('E', 'Englisch', 'FS', 1, 2), ('F', 'Französisch', 'FS', 1, 3),
  ('L', 'Latein', 'FS', 1, 4), ('S0', 'Spanisch, Beginn EF', 'FS', 1, 5), ('GE', 'Geschichte', 'GS', 2, 1),
  ('SW', 'Sozialwissenschaften', 'GS', 2, 2), ('M', 'Mathematik', 'M', 3, 1), ('BI', 'Biologie', 'NW', 3, 2),
  ('PH', 'Physik', 'NW', 3, 3), ('KR', 'Katholische Religion', 'RE', 4, 1), ('SP', 'Sport', 'SP', 4, 2);
insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, Sortierung, IstSprache, Unterichtssprache, LK_Moegl,
  E1, E2, Q1, Q2, Q3, Q4, Abi_Moegl, AlsNeueFSInSII) values
  (1, 'D', 'Deutsch', 'D', 10, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N'),
  (2, 'E', 'Englisch', 'E', 20, 'J', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N'),
  (3, 'F6', 'Französisch', 'F6', 30, 'J', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N'),
  (4, 'L6', 'Latein', 'L6', 40, 'J', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N'),
  (5, 'S0', 'Spanisch', 'S0', 50, 'J', 'D', 'N', 'J','J','J','J','J','J', 'J', 'J'),
  (6, 'GE', 'Geschichte', 'GE', 60, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N'),
  (7, 'SW', 'Sozialwissenschaften', 'SW', 70, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N'),
  (8, 'M', 'Mathematik', 'M', 80, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N'),
  (9, 'BI', 'Biologie', 'BI', 90, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N'),
  (10, 'PH', 'Physik', 'PH', 100, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N'),
  (11, 'KR', 'Katholische Religion', 'KR', 110, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N'),
  (12, 'SP', 'Sport', 'SP', 120, 'N', 'D', 'N', 'J','J','J','J','J','J', 'N', 'N');
insert into ABP_Kursarten (Kursart, Klartext, E1, E2, Q1, Q2, Q3, Q4, Sortierung) values
  ('S', 'schriftlich', 'J','J','J','J','J','J', 1), ('M', 'mündlich', 'J','J','J','J','J','J', 2),
  ('LK', 'Leistungskurs', 'N','N','J','J','J','J', 3), ('ZK', 'Zusatzkurs', 'N','N','J','J','J','J', 4);
)SQL")
        .arg(schulnr, schulform);
}

QString FranzoesischNeuSql()
{
    return QStringLiteral(
        "insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, Sortierung, IstSprache, Unterichtssprache, "
        "LK_Moegl, E1, E2, Q1, Q2, Q3, Q4, Abi_Moegl, AlsNeueFSInSII) values (13, 'F0', 'Französisch neu', 'F0', 35, "
        "'J', 'D', 'N', 'J','J','J','J','J','J', 'J', 'J');");
}

QString StudentsSql(const QStringList& students)
{
    QString sql;
    // IDs follow list order starting at 1, so {"A,B,5a","C,D,5b"} gives IDs 1 and 2.
    int id = 1;
    for (const QString& s : students) {
        // Missing fields become empty strings through value(), so "A" gives an empty Vorname and
        // Klasse.
        const QStringList p = s.split(QLatin1Char(','));
        // Single quotes are doubled, so a'b becomes 'a''b'.
        auto q = [](const QString& v) {
            return QStringLiteral("'") + QString(v).replace(QStringLiteral("'"), QStringLiteral("''"))
                + QStringLiteral("'");
        };
        // Every student gets Geschlecht 3 and the same PruefOrdnung.
        sql += QStringLiteral("insert into ABP_Schueler (ID, Name, Vorname, Klasse, Geschlecht, PruefOrdnung) values "
                              "(%1, %2, %3, %4, 3, 'APO-GOSt(C)10/G9');\n")
                   .arg(QString::number(id++), q(p.value(0)), q(p.value(1)), q(p.value(2)));
    }
    return sql;
}

QString MakeDeliveredFile(const TempFolder& folder, const QString& name, const QString& sql)
{
    const QString path = folder.path(name);
    CreateDeliveredFile(path, sql);
    return path;
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    // An unreadable file yields an empty array, which looks the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // A failing ASSERT returns from this void function, so a failed open skips the write.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(data), data.size());
}

void MakeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries, const QString& password)
{
    int err = 0;
    // ZIP_TRUNCATE replaces any archive already at the path.
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, data] : entries) {
        // The archive copies the data when it is closed.
        zip_source_t* src = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t idx = zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(idx, 0);
        // Each entry is encrypted on its own with traditional PKWARE, and an empty password leaves
        // them plain.
        if (!password.isEmpty())
            zip_file_set_encryption(za, zip_uint64_t(idx), ZIP_EM_TRAD_PKWARE, password.toUtf8().constData());
    }
    // Entries are written only at close, so write errors surface here.
    ASSERT_EQ(zip_close(za), 0);
}

QVariant ReadScalar(const QString& path, const QString& sql)
{
    Database db;
    // Each call opens its own connection, so the value is read from the file as it now stands.
    db.open(path, DatabasePassword());
    return db.scalar(sql);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // The write happens only if open succeeds, and WriteOnly empties an existing file first.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray FileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // An unreadable file gives an empty result, which never equals the 32-byte SHA-256 of a
    // readable one.
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

CliResult RunCli(const QStringList& args, const QByteArray& input)
{
    QProcess p;
    // MIVO_CLI_PATH must be defined at compile time.
    p.start(QStringLiteral(MIVO_CLI_PATH), args);
    p.waitForStarted();
    if (!input.isEmpty())
        p.write(input);
    // Closing stdin marks the end of input, so a tool that reads until EOF can finish.
    p.closeWriteChannel();
    // Waits at most 60 seconds for the tool to exit.
    p.waitForFinished(60000);
    // A crash gives exit code -1, the same value as CliResult's default.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace mivo::test
