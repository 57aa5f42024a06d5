// The plan grid's item model: an adapter that shows the loaded student's
// plan rows (PlanModel) with the colours and locks of the grid model
// (TAbiturGrid) in the columns of the plan grid. It keeps a picture of what
// it last reported; after every change of the plan it compares the plan
// with that picture and reports exactly the cells and rows that changed.
#pragma once

#include "planning/abiturgrid.h"
#include "planning/planzeileneditor.h"
#include "planning/vorschlaege.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace mivo {

class PlanModel;

class TPlanGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Data beyond Qt's roles.
    enum Rolle {
        KonfliktRolle = Qt::UserRole + 1, // bool: red bold text
        GruppeRolle, // header: the group title over the column (empty = none)
        DickeLinieRolle, // header: a thick line along the right edge of the column
        AuswahlRolle, // QStringList "code\ttext" of the column's drop-down
        FeldRolle, // header: the field name of the column
        VorschlagRolle, // bool: a cell the selected suggestion would change
    };

    static constexpr int kSpalten = 12;

    explicit TPlanGridModel(PlanModel& plan, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The two language columns: a code chosen in the drop-down goes to
    // `Auswahl`; true when the plan took it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A new student's plan is loaded: the whole picture is new.
    void PlanGeladen();
    // The plan changed: reports the changed cells (dataChanged), the rows
    // the filter now hides or shows (removed/inserted) and nothing else.
    void Aktualisieren();

    // The plan row (index into PlanModel::zeilen()) of a grid row, -1 for none.
    int planZeile(int row) const;
    // The grid row of a plan row, -1 when the filter hides it.
    int gridZeile(int planZeile) const;
    // The field name of a column ("FachBez" .. "Reset").
    static QString feldname(int column);
    // The column of a field name, -1 for none.
    static int spalte(const QString& feldname);
    // The plan field of a column; nothing for a column that is none.
    static std::optional<PlanFeld> feld(int column);

    // The cells a suggestion would change, highlighted until other cells
    // are set (or none); reports the cells whose highlight comes or goes.
    void VorschlagZellenSetzen(const std::vector<VorschlagZelle>& zellen);
    const std::vector<VorschlagZelle>& vorschlagZellen() const { return vorschlagZellen_; }

    // Writes a value chosen in a language drop-down: (plan row, field, code).
    std::function<bool(int planZeile, PlanFeld feld, const QString& code)> Auswahl;

private:
    struct Zelle {
        QString text;
        TFarbe hintergrund = 0xFFFFFF;
        bool konflikt = false;
        bool editierbar = false;
        bool operator==(const Zelle&) const = default;
    };
    struct Zeile {
        int planZeile = -1;
        int id = 0;
        std::array<Zelle, kSpalten> zellen;
    };

    std::vector<Zeile> bildAufbauen();
    Zeile zeileAufbauen(int planZeile);
    void zeilenAbgleichen(std::vector<Zeile>& neu);

    bool vorschlagZelle(int row, int column) const;
    void vorschlagMelden(const std::vector<VorschlagZelle>& zellen);

    PlanModel& plan_;
    std::vector<Zeile> bild_;
    std::vector<VorschlagZelle> vorschlagZellen_;
};

} // namespace mivo
