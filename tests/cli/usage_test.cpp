// mivo-cli's own surface: the usage text, the exit codes of a wrong call,
// and that a command writes nothing but its own output and messages.
#include "support/fixtures.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

TEST(CliUsage, HelpAnywhereAndWrongCalls)
{
    struct Fall {
        QStringList args;
        int exitCode;
        bool hilfeAufStdout; // else on standard error
        const char* fehler; // a line on standard error before the usage
    };
    const Fall faelle[] = {
        {{QStringLiteral("--help")}, 0, true, nullptr},
        {{QStringLiteral("-h")}, 0, true, nullptr},
        {{QStringLiteral("check"), QStringLiteral("--help")}, 0, true, nullptr},
        {{QStringLiteral("sheet"), QStringLiteral("datei.mvd"), QStringLiteral("-h")}, 0, true, nullptr},
        {{}, 2, false, nullptr},
        {{QStringLiteral("frobnicate")}, 2, false, "Unbekannter Befehl: frobnicate"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(f.args);
        EXPECT_EQ(r.exitCode, f.exitCode);
        const QString& hilfe = f.hilfeAufStdout ? r.out : r.err;
        EXPECT_TRUE(hilfe.startsWith(QStringLiteral("Aufruf: mivo-cli"))
                    || (f.fehler && hilfe.startsWith(QString::fromUtf8(f.fehler))))
            << hilfe.toStdString();
        EXPECT_TRUE((f.hilfeAufStdout ? r.err : r.out).isEmpty());
        // Every command and every option of the contract is explained.
        for (const char* wort :
             {"new DATEI", "sql DATEI", "pack DATEI", "unpack DATEI", "choose DATEI", "check DATEI", "--all-students",
              "show DATEI", "click DATEI", "clear-cell DATEI", "copy-forward DATEI", "clear DATEI --from",
              "sheet DATEI --pdf", "--faecher", "--phase", "--student ID", "--json", "--help"})
            EXPECT_TRUE(hilfe.contains(QString::fromUtf8(wort))) << wort;
    }
}

TEST(CliUsage, SheetWritesNothingButItsOwnMessages)
{
    // Without XDG_RUNTIME_DIR the painting platform would warn about it.
    TempFolder folder;
    const QString path = MakeDeliveredFile(folder, QStringLiteral("Muster_Max_Q1a.mvd"),
                                           MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,Q1a")}));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MIVO_CLI_PATH),
            {QStringLiteral("sheet"), path, QStringLiteral("--pdf"), folder.path(QStringLiteral("bogen.pdf"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString());
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QString());
}

} // namespace
} // namespace mivo::test
