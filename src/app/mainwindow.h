// The main window of the student edition: the plan grid on the left, the
// phase selector and the three result lists on the right, the counts, the
// copy-forward and clearing buttons and the message line in the footer.
// The window forwards the student's gestures to the core and shows what
// the core answers; the rules live in the core.
#pragma once

#include "store/studentfile.h"
#include "store/userdialogs.h"

#include <QAbstractItemModel>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableView;

namespace mivo {

class TAnzahlenAnzeige;
class TCloseUpComboBox;
class TDM;
class TFehlerListe;
class TFrm_Intro;
class TMivoMessenger;
class TPruefungslauf;
class TSchuelerSitzung;
class TVorschlagsAnzeige;
class PlanModel;
struct TPruefErgebnis;

class TFrm_AbiBeratung : public QMainWindow {
    Q_OBJECT
public:
    // `dialogs` answers every question of the window (the same object the
    // data module asks through).
    TFrm_AbiBeratung(TDM& dm, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~TFrm_AbiBeratung() override;

    // ---- Start-up
    // The start window, freed when the opening has ended.
    void setSplash(TFrm_Intro* splash);
    // The file given on the command line; without one the file dialog asks.
    void setStartDatei(const QString& path) { startDatei_ = path; }
    // Replaces the file manager that shows the folder of a file that could
    // not be mailed (the tests record it); true = opened.
    void setOrdnerOeffner(std::function<bool(const QString&)> oeffner) { ordnerOeffner_ = std::move(oeffner); }
    // Replaces the file dialog (the tests answer it); it gets the window
    // the dialog belongs to and returns the chosen path or the empty text
    // for "cancelled".
    void setDateiAuswahl(std::function<QString(QWidget* eltern)> auswahl) { dateiAuswahl_ = std::move(auswahl); }
    // The opening sequence of the first display: file dialog, opening,
    // identification of the student, first check run. False = nothing is
    // open and programmBeenden() has been emitted.
    bool Starten();

    // ---- State
    bool Shown() const { return shown_; }
    bool FileOpened() const { return fileOpened_; }
    int CurrentSchuelerID() const { return currentSchuelerID_; }
    const QString& CurrentFile() const { return opened_.path; }
    // The identified student (for the file name and the e-mail).
    const StudentChoice& Schueler() const { return schueler_; }
    const QString& SchulformKrz() const { return opened_.schulformKrz; }
    TDM& dm() { return dm_; }
    UserDialogs& dialogs() { return dialogs_; }

    // ---- The plan grid
    QTableView* planGrid() const { return grdSF_; }
    // The model of the plan grid (not owned).
    void setPlanModel(QAbstractItemModel* model);
    QAbstractItemModel* planModel() const { return planModel_; }
    // Called while the student is loaded, after the plan model holds the
    // plan and before the default phase is chosen and the first check runs
    // (the plan editing fills its grid model here).
    void setPlanLader(std::function<void(int schuelerId)> lader);
    // The plan model the student's plan is loaded into and whose rows the
    // check run reads (nullptr: the run reads the student's rows from the
    // file and the default phase stays as the data module holds it).
    void setPlanQuelle(PlanModel* plan);

    // ---- Check run
    // The value of the phase selector: "E1", "E2" or "G".
    QString PruefPhase() const;
    // Selects a phase by its value (copy-forward and clearing set it
    // before their check run). False when the selector has no such entry.
    bool setPruefPhase(const QString& phase);
    // The checking service, created by the first check run.
    TPruefungslauf* Pruefungslauf() const;
    // The result of the last check run; nullptr before the first.
    const TPruefErgebnis* LetztesErgebnis() const { return ergebnis_.get(); }
    // Shows a check run's result: heading, lists, counts and the message
    // line (the first enrollment message, else the first written-exam one).
    void ErgebnisAnzeigen(const TPruefErgebnis& ergebnis);

    // ---- Layout and display
    void ArrangePanels();
    // ArrangePanels now and once more when the pending layout has run.
    void ArrangePanelsNachLayout();
    // The plan grid's width for the window's width (and the count boxes'
    // panel under it).
    void GridBreiteAnpassen();
    void ShowStudentArea(bool visible);
    void EnableStudentOptions(bool enabled);
    void MeldungAnzeigen(const QString& text);
    TAnzahlenAnzeige* anzahlen() const { return anzahlen_; }

    // The controls of the footer that the plan editing wires up.
    QPushButton* btnE1toQ4() const { return btnE1toQ4_; }
    QPushButton* btnE2toQ4() const { return btnE2toQ4_; }
    QPushButton* btnHochschreibenVonBis() const { return btnHochschreibenVonBis_; }
    QPushButton* btnBelegungLoeschenE1bisQ4() const { return btnBelegungLoeschenE1bisQ4_; }
    QPushButton* btnBelegungLoeschenQ1bisQ4() const { return btnBelegungLoeschenQ1bisQ4_; }
    QCheckBox* chbxNurBelegteFaecher() const { return chbxNurBelegteFaecher_; }
    QPushButton* btnFontDecr() const { return btnFontDecr_; }
    QPushButton* btnFontIncr() const { return btnFontIncr_; }
    QCheckBox* chbxNoReadOnly() const { return chbxNoReadOnly_; }
    QPushButton* btnRueckgaengig() const { return btnRueckgaengig_; }
    // The result lists of groups B and S, and the suggestion panel under them.
    TFehlerListe* grdB_Fehler() const { return grdB_Fehler_; }
    TFehlerListe* grdS_Fehler() const { return grdS_Fehler_; }
    TVorschlagsAnzeige* vorschlagsAnzeige() const { return vorschlag_; }
    // The open file's student session (nullptr before the opening).
    TSchuelerSitzung* sitzung() const { return sitzung_.get(); }
    QPushButton* btnWiederholen() const { return btnWiederholen_; }

    // Whether the test controls are shown: a file "ABP.ini" in the folder.
    static bool TestSteuerungSichtbar(const QString& programmOrdner);

public slots:
    // Runs the check for the selected phase and shows its results. Every
    // change of the plan ends with it. Errors of the core propagate after
    // the message line has been updated.
    void PruefungStarten();
    // The print button: the counseling sheet of the loaded student in a
    // print preview, from which it is printed or saved as PDF.
    void BeratungsbogenDrucken();
    // The send button: hands the file to the counseling teacher (or only
    // ends the program when the file names no address).
    void SendenKlick();

signals:
    // The opening failed or was cancelled: the program ends.
    void programmBeenden();
    // A check run has shown its results.
    void pruefungDurchgefuehrt();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window.
    void panelsAufbauen();
    QWidget* kopfAufbauen();
    QWidget* meldungenAufbauen();
    QWidget* footerAufbauen();

    // Opening (the show handler's sequence).
    bool OpenCounselingFile(const QString& path);
    void DateiAnzeigen();
    void FillBilingualList(const QString& bilingualSprachen);
    void FillRegulationLists(const QString& schulformKrz, const QString& beratungshalbjahr);
    void ShowStudent();
    void beenden();
    void splashFreigeben();
    void dateiSchliessen();

    // Check run and results.
    void MemoNachPruefung();
    void MeldungsPanelsAnordnen();

    TDM& dm_;
    UserDialogs& dialogs_;
    // The open file and the loaded student, with the check-run service.
    std::unique_ptr<TSchuelerSitzung> sitzung_;
    std::unique_ptr<TPruefErgebnis> ergebnis_;
    OpenedFile& opened_;
    StudentChoice schueler_;
    QPointer<TFrm_Intro> splash_;
    QString startDatei_;
    std::function<QString(QWidget*)> dateiAuswahl_;
    std::function<bool(const QString&)> ordnerOeffner_;
    QPointer<QAbstractItemModel> planModel_;

    bool shown_ = false;
    bool fileOpened_ = false;
    bool studentGeladen_ = false;
    bool geschlossen_ = false;
    bool startGeplant_ = false;
    bool anordnenGeplant_ = false;
    int currentSchuelerID_ = 0;
    QString pruefOrdnung_; // of the loaded student

    // Panels.
    QWidget* pnlMain_ = nullptr;
    QWidget* pnlTop_ = nullptr;
    QWidget* pnlGrid_ = nullptr;
    QWidget* pnlMsg_ = nullptr;
    QWidget* pnlSchueler_ = nullptr;
    QWidget* pnlB_ = nullptr;
    QWidget* pnlSI_ = nullptr;
    QWidget* pnlS_ = nullptr;
    QWidget* pnlI_ = nullptr;
    QWidget* pnlFooter_ = nullptr;
    QSplitter* spltBtm_ = nullptr;
    QSplitter* splt1_ = nullptr;

    // The plan grid and the results.
    QTableView* grdSF_ = nullptr;
    TCloseUpComboBox* cbxPruefPhaseS_ = nullptr;
    QPushButton* btnBeratungsbogenS_ = nullptr;
    QPushButton* btnSendMail_ = nullptr;
    QCheckBox* chbxCompressFile_ = nullptr;
    QLabel* lblPruefungsErgebnis_ = nullptr;
    TFehlerListe* grdB_Fehler_ = nullptr;
    TFehlerListe* grdS_Fehler_ = nullptr;
    TFehlerListe* grdI_Fehler_ = nullptr;
    TVorschlagsAnzeige* vorschlag_ = nullptr;

    // The hidden header: it carries the student's options.
    QLineEdit* edSchueler_ = nullptr;
    QLabel* lblPruefOrdnung_ = nullptr;
    QLabel* lblKeinePruefOrdnung_ = nullptr;
    QComboBox* cbxPruefOrdnung_ = nullptr;
    QLabel* lblBilingual_ = nullptr;
    TCloseUpComboBox* cbxBilingual_ = nullptr;
    QCheckBox* chbxSportbefreit_ = nullptr;
    QCheckBox* chbxSPP_ = nullptr;
    TCloseUpComboBox* cbxPruefPhase_ = nullptr;
    QLineEdit* edDatumBeratung_ = nullptr;
    QLineEdit* edDatumRuecklauf_ = nullptr;
    QLineEdit* edKommentar_ = nullptr;
    QLineEdit* edZeitstempel_ = nullptr;
    QList<QWidget*> kopfSchuelerFelder_;

    // Footer.
    TAnzahlenAnzeige* anzahlen_ = nullptr;
    QCheckBox* chbxNurBelegteFaecher_ = nullptr;
    QPushButton* btnFontDecr_ = nullptr;
    QPushButton* btnFontIncr_ = nullptr;
    QPushButton* btnE1toQ4_ = nullptr;
    QPushButton* btnE2toQ4_ = nullptr;
    QPushButton* btnHochschreibenVonBis_ = nullptr;
    QPushButton* btnBelegungLoeschenE1bisQ4_ = nullptr;
    QPushButton* btnBelegungLoeschenQ1bisQ4_ = nullptr;
    QPushButton* btnRueckgaengig_ = nullptr;
    QPushButton* btnWiederholen_ = nullptr;
    QPushButton* btnTest_ = nullptr;
    QCheckBox* chbxNoReadOnly_ = nullptr;
    QPlainTextEdit* Memo_ = nullptr;
};

} // namespace mivo
