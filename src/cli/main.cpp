// mivo-cli: the core of Mivo without a window, for scripts and tests.
#include "cli/cli.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Whether the command line names the command that paints (a file of that
// name merely gets the GUI application object too).
bool paintingCommand(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "sheet") == 0
            || (std::strcmp(argv[i], "report") == 0 && i > 1 && std::strcmp(argv[i - 1], "class") == 0))
            return true;
    return false;
}

// Qt's own notes (such as the one about a missing XDG_RUNTIME_DIR when the
// sheet is painted off screen) are not the command's output: standard
// error carries only the command's German messages. A fatal error still
// ends the program with its text.
void nurFatales(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (typ == QtFatalMsg || typ == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, kontext, text)));
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(nurFatales);
    // Painting the counseling sheet needs the GUI application object, but
    // never a screen: without a chosen platform it draws off screen. The
    // other commands stay plain core applications (no platform to load).
    std::unique_ptr<QCoreApplication> app;
    if (paintingCommand(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return mivo::cli::run(args);
}
