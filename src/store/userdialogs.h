// Every question the core asks a person goes through this interface: the
// window answers with message boxes, the command line from its options,
// the tests from a script.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace mivo {

struct StudentChoice {
    int id = 0;
    QString name;
    QString vorname;
    QString klasse;
};

class UserDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserDialogs() = default;
    virtual void error(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    // Yes/No (or OK/Cancel): true = yes.
    virtual bool confirm(const QString& text) = 0;
    virtual Answer confirmYesNoCancel(const QString& text) = 0;
    // The student list "Schüler-Auswahl"; the index of the chosen row, or
    // nothing when the list was closed without a choice.
    virtual std::optional<int> chooseStudent(const std::vector<StudentChoice>& students) = 0;
};

// Answers nothing and shows nothing: for code paths that must not ask.
class SilentDialogs : public UserDialogs {
public:
    void error(const QString&) override {}
    void warning(const QString&) override {}
    void information(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    Answer confirmYesNoCancel(const QString&) override { return Answer::Cancel; }
    std::optional<int> chooseStudent(const std::vector<StudentChoice>&) override { return std::nullopt; }
};

} // namespace mivo
