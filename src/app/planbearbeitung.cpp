#include "app/planbearbeitung.h"

#include "app/anzahlenanzeige.h"
#include "app/hochschreibendialog.h"
#include "app/mainwindow.h"
#include "app/panellayout.h"
#include "planning/kursarten.h"
#include "store/datamodule.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace mivo {

namespace {

// The hourglass while the whole plan is copied.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace

TPlanBearbeitung::TPlanBearbeitung(TFrm_AbiBeratung& fenster)
    : fenster_(fenster),
      plan_(fenster.dm()),
      pruefung_(fenster),
      editor_(plan_, pruefung_, fenster.dialogs()),
      gridModel_(plan_)
{
    grid_ = qobject_cast<TPlanGrid*>(fenster.planGrid());
    if (!grid_)
        throw std::logic_error("the window has no plan grid");

    gridModel_.Auswahl = [this](int zeile, PlanFeld feld, const QString& code) {
        return auswahl(zeile, feld, code);
    };
    fenster.setPlanLader([this](int) { planGeladen(); });
    fenster.setPlanQuelle(&plan_);
    fenster.setPlanModel(&gridModel_);
    grid_->setGesten(this);
    connect(grid_, &TPlanGrid::spaltenGeaendert, this, &TPlanBearbeitung::ZaehlerPlatzieren);

    connect(fenster.btnE1toQ4(), &QPushButton::clicked, this, [this] { HochschreibenKlick(QStringLiteral("E1")); });
    connect(fenster.btnE2toQ4(), &QPushButton::clicked, this, [this] { HochschreibenKlick(QStringLiteral("E2")); });
    connect(fenster.btnHochschreibenVonBis(), &QPushButton::clicked, this,
            &TPlanBearbeitung::HochschreibenVonBisKlick);
    connect(fenster.btnBelegungLoeschenE1bisQ4(), &QPushButton::clicked, this, [this] { BelegungLoeschenKlick(true); });
    connect(fenster.btnBelegungLoeschenQ1bisQ4(), &QPushButton::clicked, this,
            [this] { BelegungLoeschenKlick(false); });
    connect(fenster.chbxNurBelegteFaecher(), &QCheckBox::toggled, this, &TPlanBearbeitung::NurBelegteFaecherZeigen);
    connect(fenster.chbxNoReadOnly(), &QCheckBox::toggled, this, &TPlanBearbeitung::SchreibschutzDeaktivieren);
    connect(fenster.btnFontDecr(), &QPushButton::clicked, this, [this] { SchriftKnopf(false); });
    connect(fenster.btnFontIncr(), &QPushButton::clicked, this, [this] { SchriftKnopf(true); });
    for (QWidget* w : {static_cast<QWidget*>(fenster.btnE1toQ4()), static_cast<QWidget*>(fenster.btnE2toQ4()),
                       static_cast<QWidget*>(fenster.btnHochschreibenVonBis()),
                       static_cast<QWidget*>(fenster.btnBelegungLoeschenE1bisQ4()),
                       static_cast<QWidget*>(fenster.btnBelegungLoeschenQ1bisQ4()),
                       static_cast<QWidget*>(fenster.chbxNurBelegteFaecher()),
                       static_cast<QWidget*>(fenster.btnFontDecr()), static_cast<QWidget*>(fenster.btnFontIncr())})
        w->setEnabled(true);
    ZaehlerPlatzieren();
}

TPlanBearbeitung::~TPlanBearbeitung()
{
    grid_->setGesten(nullptr);
    fenster_.setPlanLader({});
    fenster_.setPlanQuelle(nullptr);
    fenster_.setPlanModel(nullptr);
}

template <class F>
auto TPlanBearbeitung::aendern(F&& f)
{
    // The grid follows the plan also when the change fails half-way: what
    // was stored before the error shows.
    struct Nachher {
        TPlanGridModel& model;
        ~Nachher() { model.Aktualisieren(); }
    } nachher{gridModel_};
    return f();
}

void TPlanBearbeitung::planGeladen()
{
    gridModel_.PlanGeladen();
    BreiteAnpassen();
    if (gridModel_.rowCount() > 0)
        grid_->setCurrentIndex(gridModel_.index(0, 0));
}

// ---- Gestures of the grid -----------------------------------------------------

void TPlanBearbeitung::Klicken(const QModelIndex& index)
{
    const int zeile = gridModel_.planZeile(index.row());
    aendern([&] { return editor_.ZelleKlicken(zeile, TPlanGridModel::feld(index.column())); });
}

void TPlanBearbeitung::Zuruecksetzen(const QModelIndex& index)
{
    const int zeile = gridModel_.planZeile(index.row());
    aendern([&] { return editor_.ZeileZuruecksetzenFragen(zeile); });
}

TPlanTaste TPlanBearbeitung::TasteUnten(const QModelIndex& index, int taste)
{
    const int zeile = gridModel_.planZeile(index.row());
    const TPlanEditor::TastenErgebnis e =
        aendern([&] { return editor_.TasteUnten(zeile, TPlanGridModel::feld(index.column()), taste); });
    return {e.beendet, e.gespeichert};
}

bool TPlanBearbeitung::TasteGedrueckt(int taste)
{
    return editor_.TasteGedrueckt(taste);
}

void TPlanBearbeitung::ZelleVerlassen()
{
    if (editor_.zeilen().imBearbeiten())
        aendern([&] { return editor_.ZelleVerlassen(); });
}

void TPlanBearbeitung::BedienungsHinweis()
{
    editor_.BedienungsHinweisZeigen();
}

bool TPlanBearbeitung::auswahl(int zeile, PlanFeld feld, const QString& code)
{
    if (feld != PlanFeld::Sprachenfolge && feld != PlanFeld::FSBeginnJg)
        return false;
    return aendern([&] {
        return feld == PlanFeld::Sprachenfolge ? editor_.SprachenfolgeWaehlen(zeile, code)
                                               : editor_.BeginnJgWaehlen(zeile, code);
    });
}

// ---- Buttons ------------------------------------------------------------------------

void TPlanBearbeitung::HochschreibenKlick(const QString& von)
{
    const Sanduhr sanduhr;
    aendern([&] { return editor_.HochschreibenKnopf(von); });
}

void TPlanBearbeitung::HochschreibenVonBisKlick()
{
    const auto [von, bis] = editor_.HochschreibenVorbelegung();
    const auto bereich = TFrm_HochschreibenAbschnitt::Fragen(fenster_.dialogs(), von, bis, &fenster_);
    if (!bereich)
        return;
    const Sanduhr sanduhr;
    aendern([&] { return editor_.HochschreibenVonBis(bereich->first, bereich->second); });
}

void TPlanBearbeitung::BelegungLoeschenKlick(bool abEF)
{
    aendern([&] { return editor_.BelegungLoeschenFragen(abEF); });
}

void TPlanBearbeitung::NurBelegteFaecherZeigen(bool an)
{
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
    if (!neu)
        return;
    grid_->SchriftSetzen(neu->first, neu->second);
    QCheckBox* filter = fenster_.chbxNurBelegteFaecher();
    QFont f = filter->font();
    f.setPixelSize(TPlanGrid::Pixel(neu->first));
    filter->setFont(f);
    filter->resize(filter->sizeHint().width(), filter->height());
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
    for (int s = 1; s <= kSemesterAnzahl; ++s) {
        const int spalte = TPlanGridModel::spalte(KursartSpalte(s));
        const QPoint imFenster =
            grid_->viewport()->mapTo(&fenster_, QPoint(grid_->columnViewportPosition(spalte), 0));
        const QPoint links = anzahlen->mapFrom(&fenster_, imFenster);
        anzahlen->SpaltenPositionSetzen(s, links.x() + 1, grid_->columnWidth(spalte) - 2);
    }
}

} // namespace mivo
