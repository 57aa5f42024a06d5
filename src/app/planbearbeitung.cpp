/*
 * TPlanBearbeitung wires the main window's plan grid, buttons, shortcuts and suggestion panel to a
 * plan editor and keeps an undo history. Every editing gesture runs through aendern. It copies the
 * plan rows first when the gesture is recorded, and after the change, whether it returns or
 * throws, it records the before and after rows under the gesture's name and cell. It also
 * refreshes the grid model and the undo buttons. Suggestions for a selected message are cached
 * until the next check of the plan. Loading another plan clears the history and the cache. The
 * constructor registers this object with the window as plan loader, source and model, and the
 * destructor unregisters it again.
 */
#include "app/planbearbeitung.h"

#include "app/anzahlenanzeige.h"
#include "app/fehlerliste.h"
#include "app/hochschreibendialog.h"
#include "app/mainwindow.h"
#include "app/panellayout.h"
#include "app/vorschlagsanzeige.h"
#include "planning/kursarten.h"
#include "store/datamodule.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <stdexcept>

namespace mivo {

namespace {

// The hourglass while the whole plan is copied.
class Sanduhr {
public:
    // The cursor override lasts exactly as long as the object. Copying is deleted so that each set
    // is undone by exactly one restore.
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// The cell of a grid column for the history (0: none).
int verlaufSlot(std::optional<PlanFeld> feld)
{
    // No column yields 0. The two choice columns have their own slots, and every other field takes
    // its slot from PlanFeldSlot.
    if (!feld)
        return 0;
    if (*feld == PlanFeld::Sprachenfolge)
        return kSprachenfolgeSlot;
    if (*feld == PlanFeld::FSBeginnJg)
        return kBeginnJgSlot;
    return PlanFeldSlot(*feld);
}

} // namespace

TPlanBearbeitung::TPlanBearbeitung(TFrm_AbiBeratung& fenster)
    : fenster_(fenster), plan_(fenster.dm()), pruefung_(fenster), editor_(plan_, pruefung_, fenster.dialogs()),
      gridModel_(plan_)
{
    // qobject_cast yields null when the window's grid is not a TPlanGrid, and construction then
    // fails at once rather than at the first gesture.
    grid_ = qobject_cast<TPlanGrid*>(fenster.planGrid());
    if (!grid_)
        throw std::logic_error("the window has no plan grid");

    // The grid model asks here whenever a choice is made in a cell; auswahl answers false for
    // columns it does not handle.
    gridModel_.Auswahl = [this](int zeile, PlanFeld feld, const QString& code) { return auswahl(zeile, feld, code); };
    fenster.setPlanLader([this](int) { planGeladen(); });
    fenster.setPlanQuelle(&plan_);
    fenster.setPlanModel(&gridModel_);
    grid_->setGesten(this);
    connect(grid_, &TPlanGrid::spaltenGeaendert, this, &TPlanBearbeitung::ZaehlerPlatzieren);

    connect(fenster.btnE1toQ4(), &QPushButton::clicked, this, [this] { HochschreibenKlick(QStringLiteral("E1")); });
    connect(fenster.btnE2toQ4(), &QPushButton::clicked, this, [this] { HochschreibenKlick(QStringLiteral("E2")); });
    connect(fenster.btnHochschreibenVonBis(), &QPushButton::clicked, this, &TPlanBearbeitung::HochschreibenVonBisKlick);
    connect(fenster.btnBelegungLoeschenE1bisQ4(), &QPushButton::clicked, this, [this] { BelegungLoeschenKlick(true); });
    connect(fenster.btnBelegungLoeschenQ1bisQ4(), &QPushButton::clicked, this,
            [this] { BelegungLoeschenKlick(false); });
    connect(fenster.chbxNurBelegteFaecher(), &QCheckBox::toggled, this, &TPlanBearbeitung::NurBelegteFaecherZeigen);
    connect(fenster.chbxNoReadOnly(), &QCheckBox::toggled, this, &TPlanBearbeitung::SchreibschutzDeaktivieren);
    connect(fenster.btnFontDecr(), &QPushButton::clicked, this, [this] { SchriftKnopf(false); });
    connect(fenster.btnFontIncr(), &QPushButton::clicked, this, [this] { SchriftKnopf(true); });
    // These controls are enabled only once their handlers are connected above.
    for (QWidget* w : {static_cast<QWidget*>(fenster.btnE1toQ4()), static_cast<QWidget*>(fenster.btnE2toQ4()),
                       static_cast<QWidget*>(fenster.btnHochschreibenVonBis()),
                       static_cast<QWidget*>(fenster.btnBelegungLoeschenE1bisQ4()),
                       static_cast<QWidget*>(fenster.btnBelegungLoeschenQ1bisQ4()),
                       static_cast<QWidget*>(fenster.chbxNurBelegteFaecher()),
                       static_cast<QWidget*>(fenster.btnFontDecr()), static_cast<QWidget*>(fenster.btnFontIncr())})
        w->setEnabled(true);

    connect(fenster.btnRueckgaengig(), &QPushButton::clicked, this, &TPlanBearbeitung::Rueckgaengig);
    connect(fenster.btnWiederholen(), &QPushButton::clicked, this, &TPlanBearbeitung::Wiederholen);
    // Shortcuts are parented to the window so they fire anywhere in it. Because the window
    // outlives this object, each shortcut is deleted when this object is destroyed.
    const auto kurzbefehl = [&](QKeySequence taste, void (TPlanBearbeitung::*schritt)()) {
        auto* k = new QShortcut(taste, &fenster);
        k->setObjectName(QStringLiteral("kurzbefehl ") + taste.toString(QKeySequence::PortableText));
        connect(k, &QShortcut::activated, this, schritt);
        connect(this, &QObject::destroyed, k, &QObject::deleteLater);
    };
    kurzbefehl(QKeySequence(Qt::CTRL | Qt::Key_Z), &TPlanBearbeitung::Rueckgaengig);
    // Both Ctrl+Shift+Z and Ctrl+Y redo.
    kurzbefehl(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TPlanBearbeitung::Wiederholen);
    kurzbefehl(QKeySequence(Qt::CTRL | Qt::Key_Y), &TPlanBearbeitung::Wiederholen);
    // The history starts empty, so both buttons start disabled with their "nothing to do"
    // tooltips.
    verlaufAnzeigen();

    connect(fenster.grdB_Fehler(), &TFehlerListe::auswahlGeaendert, this,
            [this](const QString& text) { meldungAusgewaehlt(QStringLiteral("B"), text); });
    connect(fenster.grdS_Fehler(), &TFehlerListe::auswahlGeaendert, this,
            [this](const QString& text) { meldungAusgewaehlt(QStringLiteral("S"), text); });
    // Each check of the plan makes the cached suggestions stale.
    connect(&fenster, &TFrm_AbiBeratung::pruefungDurchgefuehrt, this, &TPlanBearbeitung::vorschlaegeVergessen);
    TVorschlagsAnzeige* anzeige = fenster.vorschlagsAnzeige();
    connect(anzeige, &TVorschlagsAnzeige::zellenGeaendert, this,
            [this](const std::vector<VorschlagZelle>& zellen) { gridModel_.VorschlagZellenSetzen(zellen); });
    connect(anzeige, &TVorschlagsAnzeige::uebernehmen, this, &TPlanBearbeitung::VorschlagUebernehmen);
    // The counters are placed once now; after that, the grid's spaltenGeaendert signal moves them.
    ZaehlerPlatzieren();
}

TPlanBearbeitung::~TPlanBearbeitung()
{
    // The panel is disconnected before it is cleared, so clearing sends nothing back into this
    // object. Then the grid and the window lose their pointers to it.
    fenster_.vorschlagsAnzeige()->disconnect(this);
    fenster_.vorschlagsAnzeige()->Leeren();
    grid_->setGesten(nullptr);
    fenster_.setPlanLader({});
    fenster_.setPlanQuelle(nullptr);
    fenster_.setPlanModel(nullptr);
}

// Nachher's destructor runs both on normal return and while an exception unwinds, after f has
// finished. The refresh therefore always sees the plan as f left it. The rows are copied only when
// the gesture is recorded.
template <class F>
auto TPlanBearbeitung::aendern(F&& f, const Geste& geste)
{
    // The grid and the history follow the plan also when the change fails
    // half-way: what was stored before the error shows and can be taken back.
    struct Nachher {
        TPlanBearbeitung& b;
        const Geste& geste;
        std::vector<PlanRow> vorher;
        ~Nachher()
        {
            if (geste.aufzeichnen)
                b.verlauf_.Aufzeichnen(vorher, b.plan_.zeilen(), geste.name, geste.slot);
            b.gridModel_.Aktualisieren();
            b.verlaufAnzeigen();
        }
    } nachher{*this, geste, geste.aufzeichnen ? plan_.zeilen() : std::vector<PlanRow>{}};
    return f();
}

void TPlanBearbeitung::verlaufAnzeigen()
{
    QPushButton* zurueck = fenster_.btnRueckgaengig();
    QPushButton* vor = fenster_.btnWiederholen();
    // Each tooltip names the step that the button would take, as the history phrases it.
    zurueck->setEnabled(verlauf_.KannRueckgaengig());
    vor->setEnabled(verlauf_.KannWiederholen());
    zurueck->setToolTip(verlauf_.KannRueckgaengig() ? verlauf_.RueckgaengigText()
                                                    : QStringLiteral("Nichts rückgängig zu machen"));
    vor->setToolTip(verlauf_.KannWiederholen() ? verlauf_.WiederholenText() : QStringLiteral("Nichts zu wiederholen"));
}

void TPlanBearbeitung::Rueckgaengig()
{
    // Undo and redo go through aendern for the refresh, but with OhneVerlauf so they add no
    // history entry of their own.
    if (verlauf_.KannRueckgaengig())
        aendern([&] { return verlauf_.Rueckgaengig(editor_); }, Geste::OhneVerlauf());
}

void TPlanBearbeitung::Wiederholen()
{
    if (verlauf_.KannWiederholen())
        aendern([&] { return verlauf_.Wiederholen(editor_); }, Geste::OhneVerlauf());
}

// ---- Suggestions ----------------------------------------------------------------

void TPlanBearbeitung::vorschlaegeVergessen()
{
    // With the cache reset, the next selected message starts a full search.
    vorschlaege_.reset();
    vorschlagGruppe_.clear();
    fenster_.vorschlagsAnzeige()->Leeren();
}

void TPlanBearbeitung::meldungAusgewaehlt(const QString& gruppe, const QString& text)
{
    TVorschlagsAnzeige* anzeige = fenster_.vorschlagsAnzeige();
    // An empty text means the list lost its selection. The panel is cleared only when it shows
    // this list's message.
    if (text.isEmpty()) {
        if (vorschlagGruppe_ == gruppe) {
            vorschlagGruppe_.clear();
            anzeige->Leeren();
        }
        return;
    }
    // One message at a time: the other list lets go of its selection.
    vorschlagGruppe_.clear();
    TFehlerListe* andere = gruppe == QLatin1String("B") ? fenster_.grdS_Fehler() : fenster_.grdB_Fehler();
    andere->clearSelection();
    vorschlagGruppe_ = gruppe;

    TSchuelerSitzung* sitzung = fenster_.sitzung();
    // Without a session the group stays selected, but nothing is searched and the panel keeps what
    // it showed.
    if (!sitzung)
        return;
    // Finds the cached entry by group and text. It is only called once vorschlaege_ holds a
    // result.
    auto eintrag = [&]() -> TMeldungsVorschlaege* {
        for (TMeldungsVorschlaege& m : *vorschlaege_)
            if (m.meldung.Fehlergruppe == gruppe && m.meldung.Fehlertext == text)
                return &m;
        return nullptr;
    };
    // The single steps serve every message and are found in a moment; the
    // longer search for two steps runs only for the message selected.
    TVorschlagsGrenzen grenzen;
    grenzen.zweiSchritteNurFuer = TMivoMessage{QString(), text, gruppe, 0};
    // The first selection after a check runs the full search for all messages. Later selections
    // search again only when this message's entry has not yet had its two-step search, and then
    // copy only that message's entry from the new result.
    if (!vorschlaege_) {
        const Sanduhr sanduhr;
        vorschlaege_ = VorschlagSuche(editor_, *sitzung, fenster_.PruefPhase(), grenzen);
    } else if (TMeldungsVorschlaege* m = eintrag(); m && !m->durchsucht) {
        const Sanduhr sanduhr;
        for (TMeldungsVorschlaege& neu : VorschlagSuche(editor_, *sitzung, fenster_.PruefPhase(), grenzen))
            if (neu.meldung.Fehlergruppe == gruppe && neu.meldung.Fehlertext == text)
                *m = std::move(neu);
    }
    // A message with no cached entry shows an empty suggestion list under its own text and group.
    TMeldungsVorschlaege gefunden;
    gefunden.meldung.Fehlertext = text;
    gefunden.meldung.Fehlergruppe = gruppe;
    if (const TMeldungsVorschlaege* m = eintrag())
        gefunden = *m;
    anzeige->Zeigen(gefunden);
}

void TPlanBearbeitung::VorschlagUebernehmen(const TVorschlag& vorschlag)
{
    // The whole suggestion is applied as one gesture, so one undo takes all its steps back.
    aendern([&] { return editor_.VorschlagAnwenden(vorschlag.schritte); },
            Geste::Benannt(QStringLiteral("Vorschlag: ") + vorschlag.text));
}

void TPlanBearbeitung::planGeladen()
{
    // The history and the suggestions belong to the plan loaded before.
    verlauf_.Leeren();
    verlaufAnzeigen();
    vorschlaegeVergessen();
    gridModel_.PlanGeladen();
    BreiteAnpassen();
    // The first cell becomes current only when the grid has rows.
    if (gridModel_.rowCount() > 0)
        grid_->setCurrentIndex(gridModel_.index(0, 0));
}

// ---- Gestures of the grid -----------------------------------------------------

void TPlanBearbeitung::Klicken(const QModelIndex& index)
{
    // planZeile maps the view row to the plan row, because the view may hide rows when only
    // subjects with courses are shown.
    const int zeile = gridModel_.planZeile(index.row());
    const auto feld = TPlanGridModel::feld(index.column());
    aendern([&] { return editor_.ZelleKlicken(zeile, feld); }, Geste::Zelle(verlaufSlot(feld)));
}

void TPlanBearbeitung::Zuruecksetzen(const QModelIndex& index)
{
    const int zeile = gridModel_.planZeile(index.row());
    // A view row without a plan row (negative index) gives the gesture's name an empty subject.
    const QString fach = zeile >= 0 ? plan_.zeilen()[static_cast<std::size_t>(zeile)].fachBez : QString();
    aendern([&] { return editor_.ZeileZuruecksetzenFragen(zeile); },
            Geste::Benannt(QStringLiteral("Kursbelegungen von %1 entfernen").arg(fach)));
}

TPlanTaste TPlanBearbeitung::TasteUnten(const QModelIndex& index, int taste)
{
    const int zeile = gridModel_.planZeile(index.row());
    const auto feld = TPlanGridModel::feld(index.column());
    const TPlanEditor::TastenErgebnis e =
        aendern([&] { return editor_.TasteUnten(zeile, feld, taste); }, Geste::Zelle(verlaufSlot(feld)));
    // The editor's finished and saved flags are handed back to the grid as a TPlanTaste.
    return {e.beendet, e.gespeichert};
}

bool TPlanBearbeitung::TasteGedrueckt(int taste)
{
    // A key press reaches only the editor: no history entry and no refresh.
    return editor_.TasteGedrueckt(taste);
}

void TPlanBearbeitung::ZelleVerlassen()
{
    // Leaving a cell changes the plan only while an edit is pending, so plain navigation adds
    // nothing to the history.
    if (editor_.zeilen().imBearbeiten())
        aendern([&] { return editor_.ZelleVerlassen(); });
}

void TPlanBearbeitung::BedienungsHinweis()
{
    editor_.BedienungsHinweisZeigen();
}

bool TPlanBearbeitung::auswahl(int zeile, PlanFeld feld, const QString& code)
{
    // Only the two choice columns are handled; false tells the model that this object took no
    // action.
    if (feld != PlanFeld::Sprachenfolge && feld != PlanFeld::FSBeginnJg)
        return false;
    const bool folge = feld == PlanFeld::Sprachenfolge;
    return aendern(
        [&] { return folge ? editor_.SprachenfolgeWaehlen(zeile, code) : editor_.BeginnJgWaehlen(zeile, code); },
        Geste::Zelle(folge ? kSprachenfolgeSlot : kBeginnJgSlot));
}

// ---- Buttons ------------------------------------------------------------------------

void TPlanBearbeitung::HochschreibenKlick(const QString& von)
{
    const Sanduhr sanduhr;
    aendern(
        [&] { return editor_.HochschreibenKnopf(von); },
        Geste::Benannt(QStringLiteral("Hochschreiben von %1 bis %2").arg(ZellenName(SlotAusCode(von)), ZellenName(6))));
}

void TPlanBearbeitung::HochschreibenVonBisKlick()
{
    const auto [von, bis] = editor_.HochschreibenVorbelegung();
    const auto bereich = TFrm_HochschreibenAbschnitt::Fragen(fenster_.dialogs(), von, bis, &fenster_);
    // A cancelled range dialog returns nothing, and then the plan stays untouched.
    if (!bereich)
        return;
    const Sanduhr sanduhr;
    aendern(
        [&] { return editor_.HochschreibenVonBis(bereich->first, bereich->second); },
        Geste::Benannt(QStringLiteral("Hochschreiben von %1 bis %2")
                           .arg(ZellenName(SlotAusCode(bereich->first)), ZellenName(SlotAusCode(bereich->second)))));
}

void TPlanBearbeitung::BelegungLoeschenKlick(bool abEF)
{
    aendern(
        [&] { return editor_.BelegungLoeschenFragen(abEF); },
        Geste::Benannt(QStringLiteral("Belegung von %1 bis %2 löschen").arg(ZellenName(abEF ? 1 : 3), ZellenName(6))));
}

void TPlanBearbeitung::NurBelegteFaecherZeigen(bool an)
{
    // The filter changes only which rows are shown, so refreshing the model is enough.
    plan_.NurBelegteFaecherZeigen = an;
    gridModel_.Aktualisieren();
}

void TPlanBearbeitung::SchreibschutzDeaktivieren(bool an)
{
    // The locks of the fields follow at the next gesture (each one makes its
    // row current anew); the colours stay those of the grid model.
    plan_.SchreibschutzDeaktivieren = an;
}

void TPlanBearbeitung::SchriftKnopf(bool groesser)
{
    const auto neu = TPlanGrid::SchriftNachKnopf(grid_->zellPunkte(), groesser);
    // SchriftNachKnopf returns nothing when no further step is allowed in that direction, and then
    // nothing changes.
    if (!neu)
        return;
    grid_->SchriftSetzen(neu->first, neu->second);
    QCheckBox* filter = fenster_.chbxNurBelegteFaecher();
    QFont f = filter->font();
    // The filter checkbox takes the grid's new pixel size. Its width is fitted to the text while
    // its height is kept.
    f.setPixelSize(TPlanGrid::Pixel(neu->first));
    filter->setFont(f);
    filter->resize(filter->sizeHint().width(), filter->height());
    // A new font changes the column widths, so the window shares its space anew and the counters
    // move with the columns.
    BreiteAnpassen();
    ZaehlerPlatzieren();
}

void TPlanBearbeitung::BreiteAnpassen()
{
    // The window shares its width and height anew for the grid's needs.
    fenster_.ArrangePanelsNachLayout();
}

void TPlanBearbeitung::ZaehlerPlatzieren()
{
    TAnzahlenAnzeige* anzahlen = fenster_.anzahlen();
    if (!anzahlen || !grid_->model())
        return;
    // For each semester, the counter is aligned with the grid column of its course type. The
    // column's left edge goes from viewport coordinates through the window into the counter
    // widget's coordinates. It is inset by one pixel on each side, hence x+1 and width-2.
    for (int s = 1; s <= kSemesterAnzahl; ++s) {
        const int spalte = TPlanGridModel::spalte(KursartSpalte(s));
        const QPoint imFenster = grid_->viewport()->mapTo(&fenster_, QPoint(grid_->columnViewportPosition(spalte), 0));
        const QPoint links = anzahlen->mapFrom(&fenster_, imFenster);
        anzahlen->SpaltenPositionSetzen(s, links.x() + 1, grid_->columnWidth(spalte) - 2);
    }
}

} // namespace mivo
