// mivo-mkfile OUT.mvd SCRIPT.sql: builds a counseling file as the counseling
// teacher's edition delivers it (base tables, no version row) from readable
// SQL. An older OUT is replaced; a failed build leaves no OUT behind, so
// that the build step runs again next time.
#include "store/newfile.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <exception>

namespace {

void printErr(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fprintf(stderr, "%s\n", utf8.constData());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        printErr(QStringLiteral("Aufruf: mivo-mkfile AUSGABE.mvd SKRIPT.sql"));
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString scriptPath = QString::fromLocal8Bit(argv[2]);

    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly)) {
        printErr(QStringLiteral("Das SQL-Skript \"%1\" kann nicht gelesen werden: %2")
                     .arg(scriptPath, script.errorString()));
        return 1;
    }
    const QString sql = QString::fromUtf8(script.readAll());

    if (QFile::exists(out) && !QFile::remove(out)) {
        printErr(QStringLiteral("Die alte Datei \"%1\" kann nicht gelöscht werden.").arg(out));
        return 1;
    }
    try {
        mivo::CreateDeliveredFile(out, sql);
    } catch (const std::exception& e) {
        QFile::remove(out);
        printErr(
            QStringLiteral("Die Datei \"%1\" konnte nicht erstellt werden: %2").arg(out, QString::fromUtf8(e.what())));
        return 1;
    }
    return 0;
}
