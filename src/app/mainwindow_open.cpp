// Opening a counseling file at start-up and identifying the student: the
// window's part of it (file dialog, captions, choice lists, showing the
// student); the store does the opening, the choice and the reduction.
#include "app/mainwindow.h"
#include "output/versand.h"

#include "app/choicelists.h"
#include "app/closeupcombobox.h"
#include "app/splashwindow.h"
#include "planning/schuelersitzung.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/queries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QWindow>

namespace mivo {

bool TFrm_AbiBeratung::Starten()
{
    startGeplant_ = true;
    ShowStudentArea(false);
    // The start window stays visible behind the file dialog: it stands
    // above the main window and the dialog above it (a window manager
    // stacks a window over the one it belongs to).
    QWidget* dialogEltern = this;
    if (splash_) {
        splash_->show();
        if (splash_->windowHandle() && windowHandle())
            splash_->windowHandle()->setTransientParent(windowHandle());
        splash_->raise();
        dialogEltern = splash_;
    }
    QString path;
    if (dm_.connectionPath().isEmpty()) {
        path = startDatei_;
        if (path.isEmpty()) {
            path = dateiAuswahl_
                ? dateiAuswahl_(dialogEltern)
                : QFileDialog::getOpenFileName(dialogEltern, QStringLiteral("Bitte wählen Sie eine Beratungsdatei aus"),
                                               QString(), QStringLiteral("Mivo-Dateien (*.mvd)"));
        }
        fileOpened_ = !path.isEmpty();
        if (splash_)
            splash_->repaint();
    }

    try {
        if (fileOpened_)
            fileOpened_ = OpenCounselingFile(path);
        splashFreigeben();
        shown_ = true;
        if (!fileOpened_) {
            beenden();
            return false;
        }

        if (opened_.students.size() == 1) {
            schueler_ = opened_.students.front();
            const QString pruefOrdnung =
                dm_.conABP()
                    .scalar(QStringLiteral("select PruefOrdnung from ABP_Schueler where ID=?"), {schueler_.id})
                    .toString();
            setWindowTitle(QStringLiteral("%1 %2, Klasse: %3, Prüfungsordnung: %4")
                               .arg(schueler_.vorname, schueler_.name, schueler_.klasse, pruefOrdnung));
        } else if (opened_.students.size() >= 2) {
            // The store asks for the name, reduces the file to that student
            // and opens the reduced file.
            fileOpened_ = ChooseOwnStudent(dm_, opened_);
            if (!fileOpened_) {
                beenden();
                return false;
            }
            DateiAnzeigen();
            if (!opened_.students.empty())
                schueler_ = opened_.students.front();
        }

        const int faecher = dm_.conABP().scalar(QStringLiteral("select count(*) from ABP_Faecher")).toInt();
        if (!opened_.students.empty() && faecher > 0)
            ShowStudent();
    } catch (const std::exception& e) {
        // Whatever fails before the student is shown ends the program.
        splashFreigeben();
        shown_ = true;
        dialogs_.error(QStringLiteral("Fehler beim Öffnen der Datei \"%1\": %2")
                           .arg(opened_.path.isEmpty() ? path : opened_.path, QString::fromUtf8(e.what())));
        fileOpened_ = false;
        beenden();
        return false;
    }
    return true;
}

bool TFrm_AbiBeratung::OpenCounselingFile(const QString& path)
{
    setWindowTitle(QStringLiteral("Mivoplaner"));
    currentSchuelerID_ = 0;
    studentGeladen_ = false;
    edSchueler_->clear();
    ShowStudentArea(false);
    if (!sitzung_->DateiOeffnen(path))
        return false;
    DateiAnzeigen();
    return true;
}

void TFrm_AbiBeratung::DateiAnzeigen()
{
    const ResultSet school = dm_.conABP().query(QString::fromLatin1(qry::Schuldaten));
    const QString datei = QFileInfo(opened_.path).fileName();
    if (opened_.students.empty())
        setWindowTitle(QStringLiteral("Mivoplaner (%1, Datei ist leer)").arg(datei));
    else
        setWindowTitle(QStringLiteral("Mivoplaner (%1)").arg(datei));

    // Without the counseling teacher's address the button only ends.
    const QString adresse = school.text(0, QStringLiteral("BeratungslehrerEMail"));
    btnSendMail_->setText(SendeKnopfText(adresse));
    chbxCompressFile_->setVisible(KomprimierenSichtbar(adresse));
    btnSendMail_->setEnabled(true);
    btnSendMail_->show();

    FillBilingualList(school.text(0, QStringLiteral("BilingualSprachen")));
    FillRegulationLists(opened_.schulformKrz, school.text(0, QStringLiteral("Beratungshalbjahr")));
    cbxPruefPhaseS_->selectValue(QStringLiteral("E1"));
}

void TFrm_AbiBeratung::FillBilingualList(const QString& bilingualSprachen)
{
    cbxBilingual_->setEntries(BilingualEntries(bilingualSprachen));
    const bool sichtbar = !bilingualSprachen.isEmpty();
    cbxBilingual_->setVisible(sichtbar);
    lblBilingual_->setVisible(sichtbar);
}

void TFrm_AbiBeratung::FillRegulationLists(const QString& schulformKrz, const QString& beratungshalbjahr)
{
    cbxPruefOrdnung_->clear();
    cbxPruefOrdnung_->addItems(PruefOrdnungEntries(schulformKrz));
    const std::vector<ChoiceEntry> phasen = PruefPhaseEntries(schulformKrz);
    cbxPruefPhase_->setEntries(phasen);
    cbxPruefPhaseS_->setEntries(phasen);
    if (const std::optional<QString> phase = PruefPhaseAusBeratungshalbjahr(schulformKrz, beratungshalbjahr))
        cbxPruefPhase_->selectValue(*phase);
}

void TFrm_AbiBeratung::setPlanLader(std::function<void(int schuelerId)> lader)
{
    sitzung_->NachPlanLaden = std::move(lader);
}

void TFrm_AbiBeratung::setPlanQuelle(PlanModel* plan)
{
    sitzung_->setPlanModel(plan);
}

void TFrm_AbiBeratung::ShowStudent()
{
    const int id = schueler_.id;
    edSchueler_->setText(QStringLiteral("%1, %2 (%3)").arg(schueler_.name, schueler_.vorname, schueler_.klasse));
    currentSchuelerID_ = id;
    // The core loads the student as mivo-cli does, up to the first check run.
    const TPruefErgebnis erste = sitzung_->SchuelerLaden(id);

    Database& db = dm_.conABP();
    const ResultSet row = db.query(QStringLiteral("select * from ABP_Schueler where ID=?"), {id});
    auto feld = [&row](const char* name) { return row.empty() ? QString() : row.text(0, QLatin1String(name)); };
    pruefOrdnung_ = feld("PruefOrdnung");

    ShowStudentArea(true);

    // The hidden header shows the student's values; setting them stores
    // nothing and starts no check.
    chbxSPP_->setChecked(feld("SPP") == QLatin1String("J"));
    chbxSportbefreit_->setChecked(feld("Sportattest") == QLatin1String("J"));
    const QString bilingual = feld("Bilingual");
    if (!cbxBilingual_->selectValue(bilingual.isEmpty() ? QStringLiteral("-") : bilingual))
        cbxBilingual_->selectValue(QStringLiteral("-"));
    cbxPruefOrdnung_->setCurrentIndex(cbxPruefOrdnung_->findText(pruefOrdnung_));
    edDatumBeratung_->setText(feld("DatumBeratung"));
    edDatumRuecklauf_->setText(feld("DatumRuecklauf"));
    edKommentar_->setText(feld("Kommentar"));
    edZeitstempel_->setText(feld("Zeitstempel"));

    EnableStudentOptions(true);
    studentGeladen_ = true;
    ArrangePanelsNachLayout();
    Memo_->clear();

    const QString phase = sitzung_->standardPhase();
    if (setPruefPhase(phase) && PruefPhase() == phase) {
        grdSF_->clearSelection();
        ErgebnisAnzeigen(erste);
    } else {
        // A selector without the default phase checks the phase it shows.
        PruefungStarten();
    }
}

} // namespace mivo
