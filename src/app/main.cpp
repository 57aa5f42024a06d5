// Mivo, the window program: the start window for three seconds, then the
// main window, which opens the counseling file given as the only argument
// or asks for one.
#include "app/mainwindow.h"
#include "app/mivoapplication.h"
#include "app/planbearbeitung.h"
#include "app/qtuserdialogs.h"
#include "app/splashwindow.h"
#include "store/datamodule.h"

#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    mivo::TMivoApplication app(argc, argv);
    app.Einrichten();

    // The start window shows at once and stays three seconds; the event
    // loop keeps running meanwhile, so the desktop does not freeze.
    auto* splash = new mivo::TFrm_Intro;
    splash->show();
    splash->repaint();

    mivo::QtUserDialogs dialogs;
    mivo::TDM dm(dialogs);
    mivo::TFrm_AbiBeratung window(dm, dialogs);
    // The plan grid and its editing; loading a student loads the plan and
    // selects the default check phase it gives.
    mivo::TPlanBearbeitung planBearbeitung(window);
    window.setSplash(splash);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        window.setStartDatei(args.at(1));
    QObject::connect(&window, &mivo::TFrm_AbiBeratung::programmBeenden, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    QTimer::singleShot(3000, &window, [&window] {
        // Without a window manager "maximized" means nothing: take the
        // screen's room explicitly as well.
        if (const QScreen* screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
    });
    const int code = app.exec();
    return code;
}
