// The plan grid `grdSF`: the table of the student's subjects and
// semesters. It turns mouse and keyboard into the gestures of the plan
// (a left double click or a right click steps a cell, a left click on the
// reset column empties a row, keys empty cells or move), which a
// TPlanGridGesten carries out; nothing can be typed into a cell. It also
// carries the grid's fonts, column widths and row heights, and the info
// button "i" in its corner.
#pragma once

#include <QTableView>

#include <optional>
#include <utility>

class QToolButton;

namespace mivo {

// What a key did in the plan (the key-down rules of the plan editor).
struct TPlanTaste {
    bool beendet = false; // the grid does nothing more with the key
    bool gespeichert = false; // a change was stored and checked
};

// The plan's side of the grid's gestures. Each is complete when it
// returns: the change is stored, checked and shown.
class TPlanGridGesten {
public:
    virtual ~TPlanGridGesten() = default;
    // A left double click or a right click on a cell.
    virtual void Klicken(const QModelIndex& index) = 0;
    // A left click on the reset column.
    virtual void Zuruecksetzen(const QModelIndex& index) = 0;
    // Key down on the current cell, with the key code of the plan editor.
    virtual TPlanTaste TasteUnten(const QModelIndex& index, int taste) = 0;
    // The key's character after key down: true = move to the next row.
    virtual bool TasteGedrueckt(int taste) = 0;
    // The current cell changed.
    virtual void ZelleVerlassen() = 0;
    // The info button "i".
    virtual void BedienungsHinweis() = 0;
};

class TPlanGrid : public QTableView {
    Q_OBJECT
public:
    explicit TPlanGrid(QWidget* parent = nullptr);

    void setGesten(TPlanGridGesten* gesten) { gesten_ = gesten; }

    // Font sizes in points: the cells (6 to 9) and the titles (at most 8).
    void SchriftSetzen(int zellPunkte, int titelPunkte);
    int zellPunkte() const { return zellPunkte_; }
    int titelPunkte() const { return titelPunkte_; }
    // The font sizes after a font button (decrease or increase) at this
    // cell size; nothing when the button changes nothing.
    static std::optional<std::pair<int, int>> SchriftNachKnopf(int zellPunkte, bool groesser);
    // The pixel size of a point size on the screen of this program.
    static int Pixel(int punkte);

    // The column widths from their widths in characters, never narrower
    // than their titles (a group never narrower than its title); the
    // subject name takes what the others leave.
    void SpaltenbreitenSetzen();

    // The width that shows every column and the longest subject name whole
    // (with room for the vertical scroll bar).
    int BenoetigteBreite() const;
    // The narrowest the grid gets: every column but the subject name at
    // its width, the subject name shortened to a few characters.
    int MindestBreite() const;
    // The height that shows the titles and every row.
    int BenoetigteHoehe() const;

    // The Windows-style key code of a Qt key (0 for keys without one).
    static int TastenCode(int qtTaste);

    QToolButton* infoKnopf() const { return infoKnopf_; }

    // Sets the model and its column widths.
    void setModel(QAbstractItemModel* model) override;

signals:
    // The columns moved or changed their width: the count boxes follow.
    void spaltenGeaendert();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool istSpalte(const QModelIndex& index, const char* feld) const;
    bool istNavigation(int qtTaste) const;
    // The frame, the row headers, the vertical scroll bar and every column
    // but the subject name.
    int breiteOhneName() const;

    TPlanGridGesten* gesten_ = nullptr;
    QToolButton* infoKnopf_ = nullptr;
    int zellPunkte_ = 9;
    int titelPunkte_ = 8;
};

} // namespace mivo
