// A drop-down list of entries with a shown text and a value, which reports
// when the student closes its list: the phase selector starts the check
// run then.
#pragma once

#include "app/choicelists.h"

#include <QComboBox>

#include <vector>

namespace mivo {

class TCloseUpComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TCloseUpComboBox(QWidget* parent = nullptr);

    void setEntries(const std::vector<ChoiceEntry>& entries);
    // The value of the current entry; empty when none is selected.
    QString value() const;
    // Selects the entry with this value; false (and no change) when there
    // is none.
    bool selectValue(const QString& value);

    void hidePopup() override;

signals:
    // The list was closed by the student (after the chosen entry has been
    // taken over), or the student changed the entry with the keyboard or
    // the mouse wheel while the list was closed.
    void closeUp();

private:
    bool popupSchliesst_ = false;
};

} // namespace mivo
