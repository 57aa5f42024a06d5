/*
 * Describes grid cells for history steps and keeps the undo and redo list of plan changes.
 * Aufzeichnen matches the rows before and after a gesture by ID, keeps only the changed ones,
 * names the step and drops any redo tail. Rueckgaengig and Wiederholen hand the stored rows to the
 * editor and move the position only when the editor accepts them.
 */
#include "planning/planverlauf.h"

#include "planning/kursarten.h"
#include "planning/plananzeige.h"
#include "planning/planeditor.h"

namespace mivo {

namespace {

// The heading of a grid column as its first line reads ("Q1.1", "Abitur-").
QString spaltenTitel(const QString& feld)
{
    // The part of the title before the first '~' is the heading's first line. A field missing from
    // kPlanSpalten names itself.
    for (const PlanSpalteInfo& s : kPlanSpalten)
        if (feld == QLatin1String(s.feld))
            return QString::fromUtf8(s.titel).section(QLatin1Char('~'), 0, 0).trimmed();
    return feld;
}

} // namespace

QString ZellenName(int slot)
{
    if (slot >= 1 && slot <= kSemesterAnzahl)
        return spaltenTitel(KursartSpalte(slot));
    if (slot == kAFSlot)
        return QStringLiteral("Abiturfach");
    if (slot == kSprachenfolgeSlot)
        return QStringLiteral("Sprachenfolge");
    // Any other slot, including 0, falls through to the begin-year heading.
    return spaltenTitel(QStringLiteral("FS_BeginnJgLookup"));
}

namespace {

QString zellenWert(const PlanRow& r, int slot)
{
    if (slot >= 1 && slot <= kSemesterAnzahl)
        return r.kursart[static_cast<std::size_t>(slot - 1)];
    if (slot == kAFSlot)
        return r.abiturFach ? QString::number(*r.abiturFach) : QString();
    if (slot == kSprachenfolgeSlot)
        return r.sprachenfolge;
    // The begin year reads as its pick-list text when one is known, and otherwise as the stored
    // code.
    return r.fsBeginnJgLookup.isEmpty() ? r.fsBeginnJg : r.fsBeginnJgLookup;
}

bool zelleGleich(const PlanRow& a, const PlanRow& b, int slot)
{
    // The begin year is compared by its stored code, so a change of the lookup text alone counts
    // as no difference.
    if (slot == kBeginnJgSlot)
        return a.fsBeginnJg == b.fsBeginnJg;
    return zellenWert(a, slot) == zellenWert(b, slot);
}

const PlanRow* zeileMitId(const std::vector<PlanRow>& zeilen, int id)
{
    for (const PlanRow& r : zeilen)
        if (r.id == id)
            return &r;
    return nullptr;
}

} // namespace

bool PlanFelderGleich(const PlanRow& a, const PlanRow& b)
{
    // Lookup fields such as fachBez are ignored; only the stored plan fields count.
    return a.kursart == b.kursart && a.abiturFach == b.abiturFach && a.sprachenfolge == b.sprachenfolge
        && a.fsBeginnJg == b.fsBeginnJg && a.konflikt == b.konflikt && a.konfliktAF == b.konfliktAF;
}

QString ZellenBeschreibung(const PlanRow& zeile, int slot)
{
    const QString wert = zellenWert(zeile, slot).trimmed();
    return QStringLiteral("%1 %2 %3")
        .arg(zeile.fachBez.isEmpty() ? zeile.fachKrz : zeile.fachBez, ZellenName(slot),
             wert.isEmpty() ? QStringLiteral("leer") : wert);
}

void TPlanVerlauf::Aufzeichnen(const std::vector<PlanRow>& vorher, const std::vector<PlanRow>& nachher,
                               const QString& name, int slot)
{
    TPlanSchritt schritt;
    for (const PlanRow& neu : nachher) {
        const PlanRow* alt = zeileMitId(vorher, neu.id);
        // Gestures add no rows; a row without its earlier state cannot be
        // taken back and is left out.
        if (!alt || PlanFelderGleich(*alt, neu))
            continue;
        schritt.vorher.push_back(*alt);
        schritt.nachher.push_back(neu);
    }
    if (schritt.nachher.empty())
        return;

    if (!name.isEmpty()) {
        schritt.beschreibung = name;
    } else if (schritt.nachher.size() == 1) {
        const PlanRow& alt = schritt.vorher.front();
        const PlanRow& neu = schritt.nachher.front();
        int zelle = 0;
        // A SLOT outside 1..9, or one that did not change, leads to a scan from slot 1. For
        // example, with slot 4 given but only the Abitur number changed, the step names cell 7.
        if (slot >= 1 && slot <= kBeginnJgSlot && !zelleGleich(alt, neu, slot))
            zelle = slot;
        for (int s = 1; zelle == 0 && s <= kBeginnJgSlot; ++s)
            if (!zelleGleich(alt, neu, s))
                zelle = s;
        // Only conflict marks changed: the subject alone names the step.
        schritt.beschreibung =
            zelle ? ZellenBeschreibung(neu, zelle) : (neu.fachBez.isEmpty() ? neu.fachKrz : neu.fachBez);
    } else {
        // Several changed rows are named only by their count.
        schritt.beschreibung = QStringLiteral("Änderungen in %1 Fächern").arg(schritt.nachher.size());
    }

    // Cutting at position_ discards the redo steps. With 5 steps and position 3, steps 4 and 5 are
    // dropped, the new step becomes the fourth, and the position becomes 4.
    schritte_.resize(position_);
    schritte_.push_back(std::move(schritt));
    position_ = schritte_.size();
}

QString TPlanVerlauf::RueckgaengigText() const
{
    if (!KannRueckgaengig())
        return {};
    // The step just before the position is the last one done.
    return QStringLiteral("Rückgängig: ") + schritte_[position_ - 1].beschreibung;
}

QString TPlanVerlauf::WiederholenText() const
{
    if (!KannWiederholen())
        return {};
    return QStringLiteral("Wiederholen: ") + schritte_[position_].beschreibung;
}

bool TPlanVerlauf::Rueckgaengig(TPlanEditor& editor)
{
    // The position moves only after the editor has accepted the rows. A refusal or an exception
    // leaves it unchanged.
    if (!KannRueckgaengig() || !editor.ZeilenWiederherstellen(schritte_[position_ - 1].vorher))
        return false;
    --position_;
    return true;
}

bool TPlanVerlauf::Wiederholen(TPlanEditor& editor)
{
    // Redo reapplies the step at the position, which is the first one undone.
    if (!KannWiederholen() || !editor.ZeilenWiederherstellen(schritte_[position_].nachher))
        return false;
    ++position_;
    return true;
}

void TPlanVerlauf::Leeren()
{
    schritte_.clear();
    position_ = 0;
}

} // namespace mivo
