// What the tests share: temporary folders, files built from readable SQL,
// a scripted stand-in for the message boxes, and running mivo-cli.
#pragma once

#include "store/database.h"
#include "store/datamodule.h"
#include "store/studentfile.h"
#include "store/userdialogs.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace mivo::test {

// One shown message: its kind ("error", "warning", "information",
// "confirm", "question", "choose") and text.
struct Shown {
    QString kind;
    QString text;
};

class ScriptedDialogs : public UserDialogs {
public:
    void error(const QString& text) override { shown.push_back({QStringLiteral("error"), text}); }
    void warning(const QString& text) override { shown.push_back({QStringLiteral("warning"), text}); }
    void information(const QString& text) override { shown.push_back({QStringLiteral("information"), text}); }
    bool confirm(const QString& text) override;
    Answer confirmYesNoCancel(const QString& text) override;
    std::optional<int> chooseStudent(const std::vector<StudentChoice>& students) override;

    std::vector<QString> texts(const QString& kind) const;

    std::vector<Shown> shown;
    std::deque<bool> confirmAnswers;
    std::deque<Answer> questionAnswers;
    std::deque<std::optional<int>> chosenRows;
};

// The whole content of a file (empty when it cannot be read), and writing it.
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& data);

// A counseling file opened as the window opens it, with scripted dialogs.
struct Opening {
    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    OpenedFile file;
    bool open(const QString& path) { return OpenCounselingFile(dm, path, file); }
};

// A folder that lives as long as the test.
class TempFolder {
public:
    TempFolder();
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// A school with a small catalog, as SQL: German, English (from 5),
// French (from 6), Latin (from 6), Spanish (new in EF), mathematics,
// biology, physics, history, social sciences, religion, sport.
QString MiniSchoolSql(const QString& schulnr = QStringLiteral("Mivo"), const QString& schulform = QStringLiteral("GY"));
// French begun in the introductory phase (F0, ID 13), for the catalog of
// MiniSchoolSql: with French from year 6 in the same plan it makes an
// implicit pair.
QString FranzoesischNeuSql();
// Students with IDs 1.. and the given names ("Name,Vorname,Klasse").
QString StudentsSql(const QStringList& students);

// Builds a delivered file (no ABP_Version) from SQL and returns its path.
QString MakeDeliveredFile(const TempFolder& folder, const QString& name, const QString& sql);

// A ZIP archive with the given entries (name, content), encrypted with the
// given password (none when empty).
void MakeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries, const QString& password);

// Reads one value with a fresh connection.
QVariant ReadScalar(const QString& path, const QString& sql);

// Writes the bytes into a file (replacing it); false when it cannot.
bool WriteFile(const QString& path, const QByteArray& bytes);
// A checksum of the file's bytes: equal sums = the file is unchanged.
QByteArray FileHash(const QString& path);

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};
CliResult RunCli(const QStringList& args, const QByteArray& input = {});

} // namespace mivo::test
