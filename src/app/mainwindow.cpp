// The main window: its panels, what this edition shows and hides, how the
// panels share the height, and the end of the window's life.
#include "app/mainwindow.h"

#include "app/anzahlenanzeige.h"
#include "app/artwork.h"
#include "app/closeupcombobox.h"
#include "app/fehlerliste.h"
#include "app/flusslayout.h"
#include "app/panellayout.h"
#include "app/plangridview.h"
#include "app/splashwindow.h"
#include "app/vorschlagsanzeige.h"
#include "planning/schuelersitzung.h"
#include "store/datamodule.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace mivo {

namespace {

// Bold caption on a light blue band; without setAutoFillBackground the palette's Window colour
// would not be painted.
QLabel* ueberschrift(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(0xdf, 0xe6, 0xf0));
    l->setPalette(pal);
    l->setContentsMargins(4, 2, 4, 2);
    return l;
}

// setAutoDefault(false) keeps the button from becoming the default button when it gets the focus.
QPushButton* knopf(const QString& text, QWidget* parent, const char* name, int hoehe = 21)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedHeight(hoehe);
    b->setAutoDefault(false);
    return b;
}

// Installs a vertical layout on w with no margins; w owns the layout.
QVBoxLayout* stapel(QWidget* w, int abstand = 0)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(abstand);
    return l;
}

} // namespace

// opened_ reads sitzung_ during initialisation, so sitzung_ must be declared before opened_ in the
// class.
TFrm_AbiBeratung::TFrm_AbiBeratung(TDM& dm, UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dm_(dm), dialogs_(dialogs), sitzung_(std::make_unique<TSchuelerSitzung>(dm)),
      opened_(sitzung_->datei())
{
    setObjectName(QStringLiteral("Frm_AbiBeratung"));
    setWindowTitle(QStringLiteral("Mivoplaner (Mivo)"));
    // Tahoma first, DejaVu Sans where Tahoma is missing; the size is set in pixels, so it does not
    // follow the screen's point scaling.
    QFont schrift({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    schrift.setPixelSize(12);
    setFont(schrift);

    // The panels must exist before the visibility calls below, which use their pointers.
    panelsAufbauen();

    // This edition has no menu bar and never shows the header panel.
    pnlTop_->hide();
    pnlS_->show();
    pnlSchueler_->show();
    dm_.SprachenfolgeModus = 0;

    // At least 1000 × 600: the grid gives way to the result panel, and the
    // groups of buttons wrap, so that everything stays whole at that size.
    setMinimumSize(1000, 600);
    resize(1016, 600);
    // Centred on the primary screen for now; main later sets the geometry to that screen's
    // available area before maximising.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrm_AbiBeratung::~TFrm_AbiBeratung()
{
    // Destroying the window closes the file as well when it was never closed; dateiSchliessen does
    // its work only once.
    dateiSchliessen();
}

bool TFrm_AbiBeratung::TestSteuerungSichtbar(const QString& programmOrdner)
{
    // Only the existence of ABP.ini in the given folder counts; its contents are not read.
    return QFileInfo::exists(QDir(programmOrdner).filePath(QStringLiteral("ABP.ini")));
}

void TFrm_AbiBeratung::panelsAufbauen()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    stapel(client);

    spltBtm_ = new QSplitter(Qt::Vertical, client);
    spltBtm_->setObjectName(QStringLiteral("spltBtm"));
    spltBtm_->setHandleWidth(panels::kSplitterHoehe);
    // Neither the main part nor the footer can be dragged down to nothing.
    spltBtm_->setChildrenCollapsible(false);
    client->layout()->addWidget(spltBtm_);

    pnlMain_ = new QWidget(spltBtm_);
    pnlMain_->setObjectName(QStringLiteral("pnlMain"));
    pnlMain_->setMinimumHeight(panels::kMainMinHoehe);
    auto* mainLayout = stapel(pnlMain_);

    pnlTop_ = kopfAufbauen();
    mainLayout->addWidget(pnlTop_);

    pnlGrid_ = new QWidget(pnlMain_);
    pnlGrid_->setObjectName(QStringLiteral("pnlGrid"));
    auto* gridLayout = new QHBoxLayout(pnlGrid_);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    grdSF_ = new TPlanGrid(pnlGrid_);
    // Starts at the base width; GridBreiteAnpassen later widens or narrows it to fit.
    grdSF_->setFixedWidth(panels::kGridBreite);
    gridLayout->addWidget(grdSF_);
    pnlMsg_ = meldungenAufbauen();
    pnlMsg_->setMinimumWidth(panels::kMeldungMinBreite);
    // The message panel takes all the width that the fixed-width grid leaves.
    gridLayout->addWidget(pnlMsg_, 1);
    mainLayout->addWidget(pnlGrid_, 1);

    pnlFooter_ = footerAufbauen();
    spltBtm_->addWidget(pnlMain_);
    spltBtm_->addWidget(pnlFooter_);
    // On a resize the main part takes the whole change and the footer keeps its height until
    // ArrangePanels sets it again.
    spltBtm_->setStretchFactor(0, 1);
    spltBtm_->setStretchFactor(1, 0);
    // Resizes of these two widgets drive the re-arranging in eventFilter.
    spltBtm_->installEventFilter(this);
    pnlMsg_->installEventFilter(this);
}

QWidget* TFrm_AbiBeratung::kopfAufbauen()
{
    // The header of the counseling teacher's edition. Hidden here: its
    // controls only show the loaded student's options.
    auto* top = new QWidget(pnlMain_);
    top->setObjectName(QStringLiteral("pnlTop"));
    top->setFixedHeight(panels::kTopHoehe);
    auto* g = new QGridLayout(top);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);

    auto lesefeld = [top](const char* name) {
        auto* ed = new QLineEdit(top);
        ed->setObjectName(QLatin1String(name));
        ed->setReadOnly(true);
        return ed;
    };
    auto label = [top](const QString& text, const char* name) {
        auto* l = new QLabel(text, top);
        l->setObjectName(QLatin1String(name));
        return l;
    };

    edSchueler_ = lesefeld("lcbxSchueler");
    lblPruefOrdnung_ = label(QStringLiteral("Prüfungsordnung"), "lblPruefOrdnung");
    lblKeinePruefOrdnung_ = label(QStringLiteral("Keine Prüfungsordnung zugewiesen"), "lblKeinePruefOrdnung");
    cbxPruefOrdnung_ = new QComboBox(top);
    cbxPruefOrdnung_->setObjectName(QStringLiteral("cbxPruefOrdnung"));
    lblBilingual_ = label(QStringLiteral("Bilingualer Zweig?"), "lblBilingual");
    cbxBilingual_ = new TCloseUpComboBox(top);
    cbxBilingual_->setObjectName(QStringLiteral("cbxBilingual"));
    chbxSportbefreit_ = new QCheckBox(QStringLiteral("Sportbefreit"), top);
    chbxSportbefreit_->setObjectName(QStringLiteral("chbxSportbefreit"));
    chbxSPP_ = new QCheckBox(QStringLiteral("Muttersprachenprüfung Ende Sek. I "), top);
    chbxSPP_->setObjectName(QStringLiteral("chbxSPP"));
    auto* lblPhase = label(QStringLiteral("Prüfung durchführen für"), "lblPruefPhase");
    cbxPruefPhase_ = new TCloseUpComboBox(top);
    cbxPruefPhase_->setObjectName(QStringLiteral("cbxPruefPhase"));
    auto* lblBeratung = label(QStringLiteral("Beratungsdatum"), "lblDatumBeratung");
    edDatumBeratung_ = lesefeld("edDatumBeratung");
    auto* lblRuecklauf = label(QStringLiteral("Rücklaufdatum"), "lblDatumRuecklauf");
    edDatumRuecklauf_ = lesefeld("edDatumRuecklauf");
    auto* lblKommentar = label(QStringLiteral("Kommentar"), "lblKommentar");
    edKommentar_ = lesefeld("edKommentar");
    auto* lblZeit = label(QStringLiteral("Letzte Änderung"), "lblZeitstempel");
    edZeitstempel_ = lesefeld("edZeitstempel");

    g->addWidget(edSchueler_, 0, 0, 1, 2);
    g->addWidget(lblPruefOrdnung_, 1, 0);
    g->addWidget(lblKeinePruefOrdnung_, 1, 0); // in the place of "Prüfungsordnung"
    g->addWidget(cbxPruefOrdnung_, 1, 1);
    g->addWidget(lblBilingual_, 2, 0);
    g->addWidget(cbxBilingual_, 2, 1);
    g->addWidget(chbxSportbefreit_, 0, 2);
    g->addWidget(chbxSPP_, 1, 2);
    g->addWidget(lblPhase, 0, 3);
    g->addWidget(cbxPruefPhase_, 0, 4);
    g->addWidget(lblBeratung, 1, 3);
    g->addWidget(edDatumBeratung_, 1, 4);
    g->addWidget(lblRuecklauf, 2, 3);
    g->addWidget(edDatumRuecklauf_, 2, 4);
    g->addWidget(lblKommentar, 0, 5);
    g->addWidget(edKommentar_, 0, 6);
    g->addWidget(lblZeit, 1, 5);
    g->addWidget(edZeitstempel_, 1, 6);

    // The student cannot change these values in this edition.
    for (QWidget* w : {static_cast<QWidget*>(cbxPruefOrdnung_), static_cast<QWidget*>(cbxBilingual_),
                       static_cast<QWidget*>(chbxSportbefreit_), static_cast<QWidget*>(chbxSPP_)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The fields ShowStudentArea shows and hides with the student; the two regulation labels are
    // left out because ShowStudentArea chooses between them.
    kopfSchuelerFelder_ = {edSchueler_,      cbxPruefOrdnung_,  chbxSportbefreit_, chbxSPP_,
                           edDatumBeratung_, edDatumRuecklauf_, edKommentar_,      edZeitstempel_,
                           lblBeratung,      lblRuecklauf,      lblKommentar,      lblZeit};
    return top;
}

QWidget* TFrm_AbiBeratung::meldungenAufbauen()
{
    auto* msg = new QWidget(pnlGrid_);
    msg->setObjectName(QStringLiteral("pnlMsg"));
    auto* msgLayout = stapel(msg);

    // The phase selector, the print and the send button.
    pnlSchueler_ = new QWidget(msg);
    pnlSchueler_->setObjectName(QStringLiteral("pnlSchueler"));
    pnlSchueler_->setMinimumHeight(panels::kSchuelerHoehe);
    // Its controls wrap onto further lines where the panel is narrow.
    auto* s = new TFlussLayout(pnlSchueler_, 6, 3);
    s->setContentsMargins(4, 3, 4, 3);
    auto* lblPhase = new QLabel(QStringLiteral("Prüfung durchführen für"), pnlSchueler_);
    lblPhase->setObjectName(QStringLiteral("lblPruefPhaseS"));
    lblPhase->setFixedHeight(21);
    cbxPruefPhaseS_ = new TCloseUpComboBox(pnlSchueler_);
    cbxPruefPhaseS_->setObjectName(QStringLiteral("cbxPruefPhaseS"));
    cbxPruefPhaseS_->setFixedHeight(21);
    // The box widens to its longest entry; the flow layout then wraps the following controls where
    // the panel is narrow.
    cbxPruefPhaseS_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblPhase->setBuddy(cbxPruefPhaseS_);
    btnBeratungsbogenS_ = knopf(QString(), pnlSchueler_, "btnBeratungsbogenS");
    btnBeratungsbogenS_->setIcon(DruckerSymbol());
    btnBeratungsbogenS_->setFixedWidth(28);
    btnBeratungsbogenS_->setToolTip(QStringLiteral("Beratungsbogen drucken"));
    connect(btnBeratungsbogenS_, &QPushButton::clicked, this, &TFrm_AbiBeratung::BeratungsbogenDrucken);
    btnSendMail_ = knopf(QStringLiteral("An Beratungslehrer senden und beenden"), pnlSchueler_, "btnSendMail");
    connect(btnSendMail_, &QPushButton::clicked, this, &TFrm_AbiBeratung::SendenKlick);
    chbxCompressFile_ = new QCheckBox(QStringLiteral("Datei komprimieren"), pnlSchueler_);
    chbxCompressFile_->setObjectName(QStringLiteral("chbxCompressFile"));
    chbxCompressFile_->setChecked(true);
    chbxCompressFile_->setFixedHeight(21);
    for (QWidget* w : {static_cast<QWidget*>(lblPhase), static_cast<QWidget*>(cbxPruefPhaseS_),
                       static_cast<QWidget*>(btnBeratungsbogenS_), static_cast<QWidget*>(btnSendMail_),
                       static_cast<QWidget*>(chbxCompressFile_)})
        s->addWidget(w);
    msgLayout->addWidget(pnlSchueler_);
    // Closing the phase list, or changing the entry on the closed box, starts a check run.
    connect(cbxPruefPhaseS_, &TCloseUpComboBox::closeUp, this, &TFrm_AbiBeratung::PruefungStarten);

    splt1_ = new QSplitter(Qt::Vertical, msg);
    splt1_->setObjectName(QStringLiteral("splt1"));
    splt1_->setHandleWidth(panels::kSplitterHoehe);
    splt1_->setChildrenCollapsible(false);
    msgLayout->addWidget(splt1_, 1);

    auto liste = [this](QWidget* parent, const char* name) {
        auto* l = new TFehlerListe(parent);
        l->setObjectName(QLatin1String(name));
        // Each of the three lists sends its current row's text to the message line while it has
        // the focus.
        connect(l, &TFehlerListe::meldungGewaehlt, this, &TFrm_AbiBeratung::MeldungAnzeigen);
        return l;
    };

    pnlB_ = new QWidget(splt1_);
    pnlB_->setObjectName(QStringLiteral("pnlB"));
    pnlB_->setMinimumHeight(panels::kMeldungMinHoehe);
    auto* b = stapel(pnlB_);
    lblPruefungsErgebnis_ = new QLabel(QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase"), pnlB_);
    lblPruefungsErgebnis_->setObjectName(QStringLiteral("lblPruefungsErgebnis"));
    {
        QFont f = lblPruefungsErgebnis_->font();
        f.setBold(true);
        f.setPixelSize(13);
        lblPruefungsErgebnis_->setFont(f);
        lblPruefungsErgebnis_->setContentsMargins(4, 3, 4, 3);
        // Word wrap lets the long result title take a second line instead of widening the panel.
        lblPruefungsErgebnis_->setWordWrap(true);
    }
    b->addWidget(lblPruefungsErgebnis_);
    b->addWidget(ueberschrift(QStringLiteral("Belegungsverpflichtungen"), pnlB_, "lblBelegung"));
    grdB_Fehler_ = liste(pnlB_, "grdB_Fehler");
    b->addWidget(grdB_Fehler_, 1);
    // The suggestion for the message selected in this list or the next.
    vorschlag_ = new TVorschlagsAnzeige(pnlB_);
    b->addWidget(vorschlag_);

    pnlSI_ = new QWidget(splt1_);
    pnlSI_->setObjectName(QStringLiteral("pnlSI"));
    pnlSI_->setMinimumHeight(panels::kMeldungMinHoehe);
    auto* si = stapel(pnlSI_);
    pnlS_ = new QWidget(pnlSI_);
    pnlS_->setObjectName(QStringLiteral("pnlS"));
    auto* sl = stapel(pnlS_);
    sl->addWidget(ueberschrift(QStringLiteral("Klausurverpflichtungen"), pnlS_, "lblKlausur"));
    grdS_Fehler_ = liste(pnlS_, "grdS_Fehler");
    sl->addWidget(grdS_Fehler_, 1);
    pnlI_ = new QWidget(pnlSI_);
    pnlI_->setObjectName(QStringLiteral("pnlI"));
    auto* il = stapel(pnlI_);
    il->addWidget(ueberschrift(QStringLiteral("Informationen"), pnlI_, "lblInformationen"));
    grdI_Fehler_ = liste(pnlI_, "grdI_Fehler");
    il->addWidget(grdI_Fehler_, 1);
    // The Informationen block takes half of the lower block.
    si->addWidget(pnlS_, 1);
    si->addWidget(pnlI_, 1);

    splt1_->addWidget(pnlB_);
    splt1_->addWidget(pnlSI_);
    splt1_->setStretchFactor(0, 1);
    // Equal stretch at first; MeldungsPanelsAnordnen then sets the exact split.
    splt1_->setStretchFactor(1, 1);
    return msg;
}

QWidget* TFrm_AbiBeratung::footerAufbauen()
{
    auto* footer = new QWidget(spltBtm_);
    footer->setObjectName(QStringLiteral("pnlFooter"));
    footer->setMinimumHeight(panels::kFooterMinHoehe);
    auto* f = new QVBoxLayout(footer);
    f->setContentsMargins(0, 1, 2, 1);
    f->setSpacing(1);

    auto* oben = new QHBoxLayout;
    oben->setSpacing(0);
    f->addLayout(oben);

    // Under the plan grid: its filter and font buttons, then the counts
    // under the semester columns.
    anzahlen_ = new TAnzahlenAnzeige(dialogs_, footer);
    anzahlen_->setGrundBreite(panels::kGridBreite);
    chbxNurBelegteFaecher_ = new QCheckBox(QStringLiteral("Nur belegte Fächer zeigen"), anzahlen_);
    chbxNurBelegteFaecher_->setObjectName(QStringLiteral("chbxNurBelegteFaecher"));
    // Placed at a fixed position inside the counts display, on its course row, not by a layout.
    chbxNurBelegteFaecher_->move(4, TAnzahlenAnzeige::kZeileKurse);
    chbxNurBelegteFaecher_->resize(chbxNurBelegteFaecher_->sizeHint().width(), TAnzahlenAnzeige::kBoxHoehe);
    btnFontDecr_ = knopf(QStringLiteral("A−"), anzahlen_, "btnFontDecr", TAnzahlenAnzeige::kBoxHoehe);
    btnFontDecr_->setToolTip(QStringLiteral("Schriftgröße verkleinern"));
    btnFontDecr_->setGeometry(4, TAnzahlenAnzeige::kZeileStunden, 30, TAnzahlenAnzeige::kBoxHoehe);
    btnFontIncr_ = knopf(QStringLiteral("A+"), anzahlen_, "btnFontIncr", TAnzahlenAnzeige::kBoxHoehe);
    btnFontIncr_->setToolTip(QStringLiteral("Schriftgröße erhöhen"));
    btnFontIncr_->setGeometry(38, TAnzahlenAnzeige::kZeileStunden, 30, TAnzahlenAnzeige::kBoxHoehe);
    // The plan editing wires the grid's controls.
    for (QWidget* w : {static_cast<QWidget*>(chbxNurBelegteFaecher_), static_cast<QWidget*>(btnFontDecr_),
                       static_cast<QWidget*>(btnFontIncr_)})
        w->setEnabled(false);
    oben->addWidget(anzahlen_, 0, Qt::AlignTop);

    // Under the result lists: copying forward, clearing, the test controls;
    // each group wraps onto further lines where the room is narrow.
    auto* rechts = new QVBoxLayout;
    rechts->setContentsMargins(6, 0, 0, 0);
    rechts->setSpacing(2);
    auto* lblHochschreiben = new QLabel(QStringLiteral("Hochschreiben"), footer);
    lblHochschreiben->setObjectName(QStringLiteral("lblHochschreiben"));
    btnE1toQ4_ = knopf(QStringLiteral("von EF.1 bis Q2.2"), footer, "btnE1toQ4");
    btnE2toQ4_ = knopf(QStringLiteral("von EF.2 bis Q2.2"), footer, "btnE2toQ4");
    btnHochschreibenVonBis_ = knopf(QStringLiteral("von...    bis..."), footer, "btnHochschreibenVonBis");
    auto* lblLoeschen = new QLabel(QStringLiteral("Löschen"), footer);
    lblLoeschen->setObjectName(QStringLiteral("lblLoeschen"));
    btnBelegungLoeschenE1bisQ4_ = knopf(QStringLiteral("von EF.1 bis Q2.2"), footer, "btnBelegungLoeschenE1bisQ4");
    btnBelegungLoeschenQ1bisQ4_ = knopf(QStringLiteral("von Q1.1 bis Q2.2"), footer, "btnBelegungLoeschenQ1bisQ4");
    for (QPushButton* b : {btnBelegungLoeschenE1bisQ4_, btnBelegungLoeschenQ1bisQ4_})
        b->setToolTip(QStringLiteral("Komplette Belegung zurücksetzen"));
    // Copying forward and clearing are wired by the plan editing.
    for (QPushButton* b :
         {btnE1toQ4_, btnE2toQ4_, btnHochschreibenVonBis_, btnBelegungLoeschenE1bisQ4_, btnBelegungLoeschenQ1bisQ4_})
        b->setEnabled(false);
    // The two captions share their width, so that the buttons stand in
    // columns while they fit on one line.
    const int beschriftung = std::max(lblHochschreiben->sizeHint().width(), lblLoeschen->sizeHint().width());
    for (QLabel* l : {lblHochschreiben, lblLoeschen})
        l->setFixedSize(beschriftung, 21);
    // Undo and redo: wired by the plan editing, enabled while there is a
    // step to take back or to do again.
    btnRueckgaengig_ = knopf(QStringLiteral("Rückgängig"), footer, "btnRueckgaengig");
    btnWiederholen_ = knopf(QStringLiteral("Wiederholen"), footer, "btnWiederholen");
    for (QPushButton* b : {btnRueckgaengig_, btnWiederholen_})
        b->setEnabled(false);
    btnTest_ = knopf(QStringLiteral("Test"), footer, "btnTest");
    connect(btnTest_, &QPushButton::clicked, this, &TFrm_AbiBeratung::PruefungStarten);
    chbxNoReadOnly_ = new QCheckBox(QStringLiteral("Schreibschutz deaktivieren"), footer);
    chbxNoReadOnly_->setObjectName(QStringLiteral("chbxNoReadOnly"));
    chbxNoReadOnly_->setFixedHeight(21);

    // Each group gets its own widget with a flow layout; setParent moves the prepared widgets out
    // of the footer into that group.
    auto gruppe = [&](const char* name, std::initializer_list<QWidget*> teile) {
        auto* g = new QWidget(footer);
        g->setObjectName(QLatin1String(name));
        auto* l = new TFlussLayout(g, 5, 2);
        for (QWidget* w : teile) {
            w->setParent(g);
            l->addWidget(w);
        }
        rechts->addWidget(g);
        return g;
    };
    gruppe("grpHochschreiben", {lblHochschreiben, btnE1toQ4_, btnE2toQ4_, btnHochschreibenVonBis_});
    gruppe("grpLoeschen", {lblLoeschen, btnBelegungLoeschenE1bisQ4_, btnBelegungLoeschenQ1bisQ4_});
    gruppe("grpVerlauf", {btnRueckgaengig_, btnWiederholen_});
    QWidget* test = gruppe("grpTest", {btnTest_, chbxNoReadOnly_});
    // The test controls show only with a file "ABP.ini" next to the program.
    const bool testSichtbar = TestSteuerungSichtbar(QCoreApplication::applicationDirPath());
    // Hiding the group hides its room in the column; hiding the two controls as well keeps them
    // hidden on their own.
    for (QWidget* w : {test, static_cast<QWidget*>(btnTest_), static_cast<QWidget*>(chbxNoReadOnly_)})
        w->setVisible(testSichtbar);
    oben->addLayout(rechts, 1);
    // The stretch between the controls and the memo keeps the memo at the bottom of the footer.
    f->addStretch(1);

    Memo_ = new QPlainTextEdit(footer);
    Memo_->setObjectName(QStringLiteral("Memo"));
    Memo_->setReadOnly(true);
    // One line high with the scroll bar always on, so a long message scrolls instead of making the
    // footer taller.
    Memo_->setFixedHeight(26);
    Memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo_->document()->setDocumentMargin(2);
    f->addWidget(Memo_);
    return footer;
}

void TFrm_AbiBeratung::setSplash(TFrm_Intro* splash)
{
    splash_ = splash;
}

void TFrm_AbiBeratung::splashFreigeben()
{
    // Deletes the start window at once, not through deleteLater, when the pointer still holds one.
    if (splash_)
        delete splash_.data();
}

void TFrm_AbiBeratung::setPlanModel(QAbstractItemModel* model)
{
    planModel_ = model;
    grdSF_->setModel(model);
    // A new model changes the height and width the grid needs, so the panels are arranged again.
    ArrangePanels();
}

void TFrm_AbiBeratung::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // startGeplant_ lets Starten run only after the first show; later shows, for example after
    // minimising, do nothing here.
    if (startGeplant_)
        return;
    startGeplant_ = true;
    // The opening asks in modal dialogs: it starts once the window is on
    // the screen.
    QTimer::singleShot(0, this, [this] { Starten(); });
}

bool TFrm_AbiBeratung::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        // The splitter under the menu-less window is its client area: its
        // resize is the window's.
        if (watched == spltBtm_)
            ArrangePanels();
        else if (watched == pnlMsg_)
            MeldungsPanelsAnordnen();
    }
    // The events are not consumed, so the watched widgets still handle their own resizes.
    return QMainWindow::eventFilter(watched, event);
}

void TFrm_AbiBeratung::closeEvent(QCloseEvent* event)
{
    dateiSchliessen();
    QMainWindow::closeEvent(event);
}

void TFrm_AbiBeratung::dateiSchliessen()
{
    // Runs once, whether it is reached from closeEvent or from the destructor; the second call
    // returns here.
    if (geschlossen_)
        return;
    geschlossen_ = true;
    // Closes the connection and compacts the file; a failed compaction is
    // shown and leaves the file as it was.
    dm_.CloseAndCompact();
}

void TFrm_AbiBeratung::GridBreiteAnpassen()
{
    auto* grid = static_cast<TPlanGrid*>(grdSF_);
    // The width the grid needs, but never below the base width; panels::GridBreite then fits it to
    // the splitter's width and the grid's minimum.
    const int benoetigt = std::max(panels::kGridBreite, grid->BenoetigteBreite());
    const int breite = panels::GridBreite(spltBtm_->width(), benoetigt, grid->MindestBreite());
    // Only on a change, so repeated arranging does not ask for a new layout each time.
    if (grid->width() != breite || grid->minimumWidth() != breite)
        grid->setFixedWidth(breite);
    anzahlen_->setGrundBreite(breite);
}

void TFrm_AbiBeratung::ArrangePanels()
{
    GridBreiteAnpassen();
    // Before a student is loaded, only the grid width is kept up to date.
    if (!studentGeladen_)
        return;
    // The footer stands directly under the grid's rows and takes the
    // height they leave; it keeps at least what its controls need at this
    // width, so that they never cover one another. A window too low for
    // all rows lets the grid scroll.
    const int client = spltBtm_->height();
    // activate first, so the footer layout's height-for-width counts widgets that were just shown
    // or hidden.
    pnlFooter_->layout()->activate();
    const int controls = pnlFooter_->layout()->totalHeightForWidth(spltBtm_->width());
    const int footerMin = std::max(panels::kFooterMinHoehe, controls);
    if (pnlFooter_->minimumHeight() != footerMin)
        pnlFooter_->setMinimumHeight(footerMin);
    auto* grid = static_cast<TPlanGrid*>(grdSF_);
    const int h = panels::FooterHoehe(client, grid->BenoetigteHoehe(), footerMin);
    // The main part gets what the handle and the footer leave. With client 600, a 5 px handle and
    // a footer of 120, the sizes are 475 and 120.
    spltBtm_->setSizes({client - spltBtm_->handleWidth() - h, h});
    MeldungsPanelsAnordnen();
}

void TFrm_AbiBeratung::ArrangePanelsNachLayout()
{
    // Once the widgets shown or changed just now have their sizes, the
    // footer's controls are measured again.
    ArrangePanels();
    // At most one deferred second pass is waiting at a time.
    if (anordnenGeplant_)
        return;
    anordnenGeplant_ = true;
    QTimer::singleShot(0, this, [this] {
        anordnenGeplant_ = false;
        ArrangePanels();
    });
}

void TFrm_AbiBeratung::MeldungsPanelsAnordnen()
{
    // A hidden student panel takes no height from the message panel.
    const int schueler = pnlSchueler_->isVisibleTo(pnlMsg_) ? pnlSchueler_->height() : 0;
    const int si = panels::SIHoehe(pnlMsg_->height(), schueler);
    const int gesamt = splt1_->height() - splt1_->handleWidth();
    // Before the splitter has a height there is nothing to share.
    if (gesamt <= 0)
        return;
    // The lower block (Klausurverpflichtungen and Informationen) gets si from panels::SIHoehe; the
    // upper Belegungsverpflichtungen block gets the rest.
    splt1_->setSizes({gesamt - si, si});
}

void TFrm_AbiBeratung::ShowStudentArea(bool visible)
{
    // Hiding clears the message line, so no text from the earlier student stays.
    if (!visible)
        Memo_->clear();
    pnlGrid_->setVisible(visible);
    pnlFooter_->setVisible(visible);
    pnlMsg_->setVisible(visible);
    for (QWidget* w : kopfSchuelerFelder_)
        w->setVisible(visible);
    // "Keine Prüfungsordnung zugewiesen" takes the caption's place when no regulation is set. The
    // caption's line reads that label's state, so this order is needed.
    lblKeinePruefOrdnung_->setVisible(visible && pruefOrdnung_.isEmpty());
    lblPruefOrdnung_->setVisible(visible && lblKeinePruefOrdnung_->isHidden());
}

void TFrm_AbiBeratung::EnableStudentOptions(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(chbxSPP_), static_cast<QWidget*>(chbxSportbefreit_),
                       static_cast<QWidget*>(cbxBilingual_), static_cast<QWidget*>(lblBilingual_)})
        w->setEnabled(enabled);
}

void TFrm_AbiBeratung::MeldungAnzeigen(const QString& text)
{
    Memo_->clear();
    Memo_->setPlainText(text);
}

void TFrm_AbiBeratung::beenden()
{
    // Hidden at once; main connects programmBeenden to quit through a queued connection, so the
    // event loop ends only after this call returns.
    hide();
    emit programmBeenden();
}

} // namespace mivo
