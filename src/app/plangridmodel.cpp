/*
 * Presents the plan as a table for the grid view. Each visible plan row becomes a cached row
 * picture in bild_ with text, colour, conflict and editability per column, and data() answers from
 * that cache, except for the start-year code and the pick lists. PlanGeladen rebuilds the picture
 * with a model reset. Aktualisieren rebuilds it, removes and inserts rows in blocks to match the
 * filter's new row set, then reports only the cells that changed. setData hands a drop-down choice
 * to the Auswahl callback, and suggestion highlights are a separate list matched by subject code
 * and slot.
 */
#include "app/plangridmodel.h"

#include "planning/plananzeige.h"
#include "planning/planmodel.h"
#include "store/datamodule.h"

#include <QBrush>
#include <QColor>

#include <unordered_set>
#include <utility>

namespace mivo {

namespace {

// TFarbe holds red in its lowest byte, green in the next and blue in the third; any higher bits
// are dropped.
QColor farbe(TFarbe f)
{
    return QColor(static_cast<int>(f & 0xFF), static_cast<int>((f >> 8) & 0xFF), static_cast<int>((f >> 16) & 0xFF));
}

bool istSprachspalte(const QString& feld)
{
    return feld == QLatin1String("Sprachenfolge") || feld == QLatin1String("FS_BeginnJgLookup");
}

QString feldText(const PlanRow& r, const QString& feld)
{
    // A course column maps to a slot above zero and shows that slot's course type; other fields
    // are matched by name, and an unknown field shows empty.
    if (const int slot = SlotAusSpalte(feld); slot > 0)
        return r.kursartIn(slot).trimmed();
    if (feld == QLatin1String("FachBez"))
        return r.fachBez;
    if (feld == QLatin1String("FachKrz"))
        return r.fachKrz;
    if (feld == QLatin1String("Sprachenfolge"))
        return r.sprachenfolge.trimmed();
    if (feld == QLatin1String("FS_BeginnJgLookup"))
        return r.fsBeginnJgLookup;
    if (feld == QLatin1String("AbiturFach"))
        return r.abiturFach ? QString::number(*r.abiturFach) : QString();
    return {};
}

} // namespace

TPlanGridModel::TPlanGridModel(PlanModel& plan, QObject* parent) : QAbstractTableModel(parent), plan_(plan)
{}

QString TPlanGridModel::feldname(int column)
{
    if (column < 0 || column >= kSpalten)
        return {};
    return QString::fromUtf8(kPlanSpalten[static_cast<std::size_t>(column)].feld);
}

std::optional<PlanFeld> TPlanGridModel::feld(int column)
{
    return PlanFeldAusName(feldname(column));
}

// Linear search over the column table; a name no column carries gives -1.
int TPlanGridModel::spalte(const QString& feld)
{
    for (int c = 0; c < kSpalten; ++c)
        if (feld == QLatin1String(kPlanSpalten[static_cast<std::size_t>(c)].feld))
            return c;
    return -1;
}

int TPlanGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the root has rows, as many as the cached picture holds, not as many as
    // the plan.
    return parent.isValid() ? 0 : static_cast<int>(bild_.size());
}

int TPlanGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSpalten;
}

// Grid row to plan row index, -1 out of range; a plan row hidden by the filter has no grid row, so
// gridZeile gives -1 for it.
int TPlanGridModel::planZeile(int row) const
{
    if (row < 0 || row >= static_cast<int>(bild_.size()))
        return -1;
    return bild_[static_cast<std::size_t>(row)].planZeile;
}

int TPlanGridModel::gridZeile(int planZeile) const
{
    for (int r = 0; r < static_cast<int>(bild_.size()); ++r)
        if (bild_[static_cast<std::size_t>(r)].planZeile == planZeile)
            return r;
    return -1;
}

QVariant TPlanGridModel::data(const QModelIndex& index, int role) const
{
    // Answers come from the cached picture; an index beyond it yields an empty value.
    if (!index.isValid() || index.row() >= static_cast<int>(bild_.size()) || index.column() >= kSpalten)
        return {};
    const Zelle& z = bild_[static_cast<std::size_t>(index.row())].zellen[static_cast<std::size_t>(index.column())];
    const QString feld = feldname(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return z.text;
    case Qt::EditRole:
        // The drop-downs stand on the stored code.
        if (feld == QLatin1String("FS_BeginnJgLookup")) {
            // The start-year column shows looked-up text, but its drop-down selects by the stored
            // code, read from the plan row itself so that the matching entry is preselected.
            const int p = planZeile(index.row());
            return p >= 0 ? plan_.zeilen()[static_cast<std::size_t>(p)].fsBeginnJg : QString();
        }
        return z.text;
    case Qt::BackgroundRole:
        return QBrush(farbe(z.hintergrund));
    case Qt::ForegroundRole:
        return QBrush(z.konflikt ? farbe(clRed) : QColor(Qt::black));
    case KonfliktRolle:
        return z.konflikt;
    case VorschlagRolle:
        return vorschlagZelle(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return feld == QLatin1String("FachBez") || feld == QLatin1String("FachKrz")
            ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
            : QVariant(Qt::AlignCenter);
    case Qt::ToolTipRole:
        if (feld == QLatin1String("Reset"))
            return QStringLiteral("Kursbelegungen entfernen");
        if (feld == QLatin1String("FachBez"))
            return z.text;
        return {};
    case AuswahlRolle: {
        if (!istSprachspalte(feld))
            return {};
        const std::vector<PickListEntry>& liste =
            feld == QLatin1String("Sprachenfolge") ? plan_.dm().mdSprFolge : plan_.dm().mdSprJg;
        QStringList eintraege;
        for (const PickListEntry& e : liste)
            eintraege << e.krz + QLatin1Char('\t') + e.text;
        return eintraege;
    }
    default:
        return {};
    }
}

namespace {

int vorschlagSpalte(int slot)
{
    // The Abitur-subject slot marks the AbiturFach column, any other slot its course-type column;
    // -1 if the name matches no column.
    return TPlanGridModel::spalte(slot == kAFSlot ? QStringLiteral("AbiturFach") : KursartSpalte(slot));
}

} // namespace

bool TPlanGridModel::vorschlagZelle(int row, int column) const
{
    const int p = planZeile(row);
    // A cell is highlighted when its row's subject code and its column match an entry; each call
    // scans the whole list.
    if (p < 0 || vorschlagZellen_.empty())
        return false;
    const QString& fach = plan_.zeilen()[static_cast<std::size_t>(p)].fachKrz;
    for (const VorschlagZelle& z : vorschlagZellen_)
        if (z.fachKrz == fach && vorschlagSpalte(z.slot) == column)
            return true;
    return false;
}

void TPlanGridModel::vorschlagMelden(const std::vector<VorschlagZelle>& zellen)
{
    // Only VorschlagRolle is reported, for every visible row whose subject matches the entry, so
    // just the fill and frame repaint.
    for (const VorschlagZelle& z : zellen) {
        const int spalte = vorschlagSpalte(z.slot);
        for (int r = 0; r < static_cast<int>(bild_.size()); ++r) {
            const int p = bild_[static_cast<std::size_t>(r)].planZeile;
            if (spalte >= 0 && p >= 0 && plan_.zeilen()[static_cast<std::size_t>(p)].fachKrz == z.fachKrz)
                emit dataChanged(index(r, spalte), index(r, spalte), {VorschlagRolle});
        }
    }
}

void TPlanGridModel::VorschlagZellenSetzen(const std::vector<VorschlagZelle>& zellen)
{
    // An equal list reports nothing; otherwise the old cells are reported so they lose their
    // highlight, then the new ones, and a cell in both lists is reported twice.
    if (zellen == vorschlagZellen_)
        return;
    const std::vector<VorschlagZelle> alt = std::exchange(vorschlagZellen_, zellen);
    vorschlagMelden(alt);
    vorschlagMelden(vorschlagZellen_);
}

QVariant TPlanGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header shows no row numbers; its section holds only the indicator that the
    // header view draws.
    if (orientation != Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return QString();
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section < 0 || section >= kSpalten)
        return {};
    const PlanSpalteInfo& s = kPlanSpalten[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        // A tilde in a column title becomes a line break for the word-wrapped header.
        return QString::fromUtf8(s.titel).replace(QLatin1Char('~'), QLatin1Char('\n')).trimmed();
    case GruppeRolle:
        return QString::fromUtf8(s.gruppe);
    case DickeLinieRolle:
        return s.dickeLinie;
    case FeldRolle:
        return QString::fromUtf8(s.feld);
    case Qt::ToolTipRole:
        if (QLatin1String(s.feld) == QLatin1String("Reset"))
            return QStringLiteral("Kursbelegungen entfernen");
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags TPlanGridModel::flags(const QModelIndex& index) const
{
    // Indices beyond the picture are neither enabled nor selectable.
    if (!index.isValid() || index.row() >= static_cast<int>(bild_.size()))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A drop-down is offered only while its field is writable.
    if (bild_[static_cast<std::size_t>(index.row())].zellen[static_cast<std::size_t>(index.column())].editierbar)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TPlanGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Refused unless the role is EditRole, the cell is editable and Auswahl is set; otherwise
    // Auswahl's answer is the result.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !Auswahl)
        return false;
    const std::optional<PlanFeld> f = feld(index.column());
    Q_ASSERT(f); // only the two language columns are editable
    return f && Auswahl(planZeile(index.row()), *f, value.toString());
}

TPlanGridModel::Zeile TPlanGridModel::zeileAufbauen(int index)
{
    const PlanRow& r = plan_.zeilen()[static_cast<std::size_t>(index)];
    // A plan row without a model row (a subject gone from the catalog) is
    // shown white and unlocked.
    const TAbiGridData ohneModell;
    // With no grid row g stays null: colours come from a default TAbiGridData and neither
    // drop-down becomes editable.
    const TAbiGridData* g = plan_.grid().Zeile(r.fachKrz);
    const TAbiGridData& m = g ? *g : ohneModell;
    const bool wb = plan_.schuldaten().istWB();
    Zeile z;
    z.planZeile = index;
    z.id = r.id;
    for (int c = 0; c < kSpalten; ++c) {
        const QString feld = feldname(c);
        Zelle& zelle = z.zellen[static_cast<std::size_t>(c)];
        zelle.text = feldText(r, feld);
        const ZellenDarstellung d = ZellenFarben(m, r, feld, wb);
        zelle.hintergrund = d.hintergrund;
        zelle.konflikt = d.konflikt;
        // Only the two language columns set editierbar, each from its own lock flag; every other
        // column keeps the value Zelle starts with.
        if (feld == QLatin1String("Sprachenfolge"))
            zelle.editierbar = g && !m.SprFolgeGesperrt;
        else if (feld == QLatin1String("FS_BeginnJgLookup"))
            zelle.editierbar = g && !m.BeginnJgGesperrt;
    }
    return z;
}

std::vector<TPlanGridModel::Zeile> TPlanGridModel::bildAufbauen()
{
    std::vector<Zeile> neu;
    // Only the rows the filter shows, in plan order.
    for (int i : plan_.SichtbareZeilen())
        neu.push_back(zeileAufbauen(i));
    return neu;
}

void TPlanGridModel::PlanGeladen()
{
    // A full reset: every index the view held becomes invalid, which suits a newly loaded plan.
    beginResetModel();
    bild_ = bildAufbauen();
    endResetModel();
}

void TPlanGridModel::zeilenAbgleichen(std::vector<Zeile>& neu)
{
    // The filter only hides and shows rows; the order of the plan stays.
    // Rows that went: removed from the end, in blocks.
    std::unordered_set<int> neueIds;
    // Rows are matched by id, not position, so each id is expected once within a picture.
    for (const Zeile& z : neu)
        neueIds.insert(z.id);
    // Walks from the end so erasing a block leaves the rows still to visit in place; e.g. ids
    // 1,2,3,4,5 against new 1,4,5 keep 5 and 4, remove rows 1 and 2 in one block, then continue at
    // row 0.
    for (int r = static_cast<int>(bild_.size()) - 1; r >= 0;) {
        if (neueIds.count(bild_[static_cast<std::size_t>(r)].id)) {
            --r;
            continue;
        }
        int erste = r;
        while (erste > 0 && !neueIds.count(bild_[static_cast<std::size_t>(erste - 1)].id))
            --erste;
        beginRemoveRows({}, erste, r);
        bild_.erase(bild_.begin() + erste, bild_.begin() + r + 1);
        endRemoveRows();
        r = erste - 1;
    }
    // Rows that came: inserted where they belong, in blocks.
    std::unordered_set<int> alteIds;
    for (const Zeile& z : bild_)
        alteIds.insert(z.id);
    // After removal bild_ follows neu's order with gaps, so each run of new ids is inserted at its
    // own index in neu; e.g. bild_ 1,4 against neu 1,2,3,4 inserts 2 and 3 as rows 1 and 2.
    for (int p = 0; p < static_cast<int>(neu.size());) {
        if (alteIds.count(neu[static_cast<std::size_t>(p)].id)) {
            ++p;
            continue;
        }
        int ende = p;
        while (ende < static_cast<int>(neu.size()) && !alteIds.count(neu[static_cast<std::size_t>(ende)].id))
            ++ende;
        beginInsertRows({}, p, ende - 1);
        bild_.insert(bild_.begin() + p, neu.begin() + p, neu.begin() + ende);
        endInsertRows();
        p = ende;
    }
}

void TPlanGridModel::Aktualisieren()
{
    // After the alignment bild_ holds the same ids as neu in the same order, which the
    // cell-by-cell comparison below relies on.
    std::vector<Zeile> neu = bildAufbauen();
    zeilenAbgleichen(neu);
    // Now the same rows in the same order: report the changed cells, one
    // range per row from its first to its last changed column.
    for (int r = 0; r < static_cast<int>(neu.size()); ++r) {
        Zeile& alt = bild_[static_cast<std::size_t>(r)];
        const Zeile& jetzt = neu[static_cast<std::size_t>(r)];
        int erste = -1, letzte = -1;
        // nurText stays true only while every changed cell differs in its text alone; then only
        // the display and edit roles are reported.
        bool nurText = true;
        for (int c = 0; c < kSpalten; ++c) {
            const Zelle& a = alt.zellen[static_cast<std::size_t>(c)];
            const Zelle& b = jetzt.zellen[static_cast<std::size_t>(c)];
            if (a == b)
                continue;
            if (erste < 0)
                erste = c;
            letzte = c;
            nurText =
                nurText && a.hintergrund == b.hintergrund && a.konflikt == b.konflikt && a.editierbar == b.editierbar;
        }
        // The cached row takes the new picture even when no cell differs.
        alt = jetzt;
        if (erste < 0)
            continue;
        // Colours, fonts or the drop-down's offer changed: every role.
        const QList<int> rollen = nurText ? QList<int>{Qt::DisplayRole, Qt::EditRole} : QList<int>{};
        // One range per row: changes in columns 3 and 7 report columns 3 to 7, the unchanged cells
        // between them included.
        emit dataChanged(index(r, erste), index(r, letzte), rollen);
    }
}

} // namespace mivo
