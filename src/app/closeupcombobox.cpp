#include "app/closeupcombobox.h"

#include <QAbstractItemView>

namespace mivo {

TCloseUpComboBox::TCloseUpComboBox(QWidget* parent) : QComboBox(parent)
{
    // A choice taken from the open list is reported by hidePopup; one made
    // on the closed box (arrow keys, wheel) directly.
    connect(this, &QComboBox::activated, this, [this] {
        if (!popupSchliesst_)
            emit closeUp();
    });
}

void TCloseUpComboBox::setEntries(const std::vector<ChoiceEntry>& entries)
{
    const QSignalBlocker blocker(this);
    clear();
    for (const ChoiceEntry& e : entries)
        addItem(e.text, e.value);
}

QString TCloseUpComboBox::value() const
{
    return currentIndex() < 0 ? QString() : currentData().toString();
}

bool TCloseUpComboBox::selectValue(const QString& value)
{
    const int index = findData(value);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void TCloseUpComboBox::hidePopup()
{
    // QComboBox also calls this when it is hidden; only a list that was
    // open closes up.
    const bool offen = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (!offen)
        return;
    // The box takes over the clicked entry only after closing its list:
    // report once that has happened.
    popupSchliesst_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            popupSchliesst_ = false;
            emit closeUp();
        },
        Qt::QueuedConnection);
}

} // namespace mivo
