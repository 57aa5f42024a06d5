// mivo-fensterbilder: the window of the program over a student's file,
// driven to one of its states for a screenshot (scripts/screenshots takes
// it under Xvfb). Once the plan is shown, "senden" clicks the send button,
// so that the message about a file the mail client did not take stays on
// the screen, "hochschreiben" opens the range dialog of copying forward,
// and "vorschlag" selects the first message of group B that has a
// suggestion (else the first one), so that the suggestion shows under the
// list and its cells are highlighted in the grid.
#include "app/fehlerliste.h"
#include "app/mainwindow.h"
#include "app/mivoapplication.h"
#include "app/planbearbeitung.h"
#include "app/qtuserdialogs.h"
#include "app/vorschlagsanzeige.h"
#include "store/datamodule.h"

#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    mivo::TMivoApplication app(argc, argv);
    app.Einrichten();
    const QStringList args = QCoreApplication::arguments();
    const QStringList modi = {QStringLiteral("fenster"), QStringLiteral("senden"), QStringLiteral("hochschreiben"),
                              QStringLiteral("vorschlag")};
    if (args.size() != 3 || !modi.contains(args[2])) {
        std::fputs("Aufruf: mivo-fensterbilder DATEI fenster|senden|hochschreiben|vorschlag\n", stderr);
        return 2;
    }

    mivo::QtUserDialogs dialogs;
    mivo::TDM dm(dialogs);
    mivo::TFrm_AbiBeratung window(dm, dialogs);
    mivo::TPlanBearbeitung planBearbeitung(window);
    window.setStartDatei(args[1]);
    // The folder is not opened: the picture shows the question.
    window.setOrdnerOeffner([](const QString&) { return true; });
    QObject::connect(&window, &mivo::TFrm_AbiBeratung::programmBeenden, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    const char* knopf = args[2] == QLatin1String("senden") ? "btnSendMail"
        : args[2] == QLatin1String("hochschreiben")        ? "btnHochschreibenVonBis"
                                                           : nullptr;
    if (knopf) {
        QObject::connect(
            &window, &mivo::TFrm_AbiBeratung::pruefungDurchgefuehrt, &window,
            [&window, knopf] {
                QTimer::singleShot(1000, &window, [&window, knopf] {
                    if (auto* b = window.findChild<QPushButton*>(QLatin1String(knopf)))
                        b->click();
                });
            },
            Qt::SingleShotConnection);
    }
    if (args[2] == QLatin1String("vorschlag")) {
        QObject::connect(
            &window, &mivo::TFrm_AbiBeratung::pruefungDurchgefuehrt, &window,
            [&window] {
                QTimer::singleShot(1000, &window, [&window] {
                    mivo::TFehlerListe* liste = window.grdB_Fehler();
                    liste->setFocus();
                    bool gefunden = false;
                    for (int r = 0; r < liste->rowCount() && !gefunden; ++r) {
                        liste->selectRow(r);
                        gefunden = window.vorschlagsAnzeige()->aktueller() != nullptr;
                    }
                    if (!gefunden && liste->rowCount() > 0)
                        liste->selectRow(0);
                });
            },
            Qt::SingleShotConnection);
    }
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
