// mivo-cli: the core of Mivo without a window, for scripts and tests.
#include "cli/cli.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return mivo::cli::run(args);
}
