// The questions of the core as the window asks them: German message boxes
// and the student list "Schüler-Auswahl".
#pragma once

#include "store/userdialogs.h"

class QWidget;

namespace mivo {

class QtUserDialogs : public UserDialogs {
public:
    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    bool confirm(const QString& text) override;
    Answer confirmYesNoCancel(const QString& text) override;
    std::optional<int> chooseStudent(const std::vector<StudentChoice>& students) override;

private:
    static QWidget* owner();
};

} // namespace mivo
