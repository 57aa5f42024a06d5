// The two ends of a counseling: printing the sheet and sending the file.
#include "app/mainwindow.h"
#include "output/beratungsbogen.h"
#include "output/beratungsbogenlayout.h"
#include "output/versand.h"
#include "store/datamodule.h"
#include "store/userdialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>

namespace mivo {

// With no student selected (id 0) there is nothing to print, so the method returns before anything
// is loaded.
void TFrm_AbiBeratung::BeratungsbogenDrucken()
{
    if (CurrentSchuelerID() == 0)
        return;
    // The sheet is loaded once, and both lambdas below capture it by reference. It lives until
    // exec returns, so it covers every repaint and PDF save the preview asks for. The negated
    // checkbox decides whether subjects without any course are included.
    const TBeratungsbogen bogen =
        BeratungsbogenLaden(dm_.conABP(), {CurrentSchuelerID()}, !chbxNurBelegteFaecher()->isChecked());

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(BeratungsbogenSeitenlayout());
    QPrintPreviewDialog vorschau(&printer, this);
    vorschau.setWindowTitle(QStringLiteral("Beratungsbogen"));
    // The preview emits paintRequested whenever it needs pages (on opening, zooming or printing),
    // so drawing must work again and again from the same sheet.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
            [&bogen](QPrinter* p) { BeratungsbogenZeichnen(*p, bogen); });

    // Saving as PDF straight from the preview.
    if (auto* leiste = vorschau.findChild<QToolBar*>()) {
        QAction* pdf = leiste->addAction(QStringLiteral("Als PDF speichern"));
        pdf->setObjectName(QStringLiteral("actPdfSpeichern"));
        connect(pdf, &QAction::triggered, &vorschau, [this, &bogen, &vorschau] {
            // The suggested name is the current file's folder and base name with ".pdf". For
            // example, "plaene/meier.mivo" gives "plaene/meier.pdf".
            const QString vorschlag =
                QFileInfo(CurrentFile())
                    .dir()
                    .filePath(QFileInfo(CurrentFile()).completeBaseName() + QStringLiteral(".pdf"));
            const QString ziel =
                QFileDialog::getSaveFileName(&vorschau, QStringLiteral("Beratungsbogen als PDF speichern"), vorschlag,
                                             QStringLiteral("PDF-Dateien (*.pdf)"));
            // Cancelling the file dialog returns an empty path, and then nothing is written.
            if (ziel.isEmpty())
                return;
            // An empty text means the PDF was written. Any other text is shown as an error, and
            // the preview stays open either way.
            const QString fehler = BeratungsbogenAlsPdf(ziel, bogen);
            if (!fehler.isEmpty())
                dialogs_.error(fehler);
        });
    }
    vorschau.setWindowState(Qt::WindowMaximized);
    vorschau.exec();
}

void TFrm_AbiBeratung::SendenKlick()
{
    // When the button's text only offers to quit, the window closes without sending anything.
    if (NurBeenden(btnSendMail_->text())) {
        close();
        return;
    }
    ShowStudentArea(false);
    EnableStudentOptions(false);
    TVersandAuftrag auftrag;
    auftrag.Name = Schueler().name;
    auftrag.Vorname = Schueler().vorname;
    auftrag.Klasse = Schueler().klasse;
    auftrag.Komprimieren = chbxCompressFile_->isChecked();
    auftrag.Minimieren = [this] { showMinimized(); };
    // An injected folder opener takes precedence. Without one, the folder is opened with the
    // desktop's default handler for local paths.
    auftrag.OrdnerOeffnen = ordnerOeffner_ ? ordnerOeffner_ : [](const QString& ordner) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(ordner));
    };
    const TVersandErgebnis e = SendenUndBeenden(dm_, auftrag, dialogs_);
    if (!e.Verbindung)
        geschlossen_ = true; // the file is closed (and sent): nothing to compact
    // Only a result that asks the program to end closes the window and then emits programmBeenden.
    // Otherwise the window stays open with the student area hidden.
    if (e.ProgrammBeenden) {
        close();
        emit programmBeenden();
    }
}

} // namespace mivo
