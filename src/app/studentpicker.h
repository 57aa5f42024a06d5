// The student list "Schüler-Auswahl": every student of a class file with
// family name, given name and class; the student picks their own row.
#pragma once

#include "store/userdialogs.h"

#include <QDialog>

#include <optional>
#include <vector>

class QTableWidget;

namespace mivo {

class TSchuelerAuswahl : public QDialog {
    Q_OBJECT
public:
    explicit TSchuelerAuswahl(const std::vector<StudentChoice>& students, QWidget* parent = nullptr);

    // The row standing current when the list was confirmed; nothing when
    // the list is empty.
    std::optional<int> gewaehlteZeile() const;
    QTableWidget* liste() const { return liste_; }

private:
    QTableWidget* liste_;
};

} // namespace mivo
