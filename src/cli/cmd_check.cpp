// mivo-cli check: the check run of the window, printed.
#include "cli/cli.h"
#include "cli/session.h"
#include "checking/pruefungslauf.h"

#include <QJsonArray>

#include <algorithm>

namespace mivo::cli {

namespace {

QJsonObject feldJson(const TAnzeigeFeld& f)
{
    return {{QStringLiteral("text"), f.Text}, {QStringLiteral("color"), FarbName(f.Farbe)}};
}

int gruppenRang(const QString& gruppe)
{
    return gruppe == QLatin1String("B") ? 0 : gruppe == QLatin1String("S") ? 1 : 2;
}

} // namespace

TMivoMessages sortedMessages(const TMivoMessages& meldungen)
{
    TMivoMessages sorted = meldungen;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TMivoMessage& a, const TMivoMessage& b) {
        const int ga = gruppenRang(a.Fehlergruppe), gb = gruppenRang(b.Fehlergruppe);
        return ga != gb ? ga < gb : a.Sortierung < b.Sortierung;
    });
    return sorted;
}

QJsonObject checkJson(const TPruefErgebnis& e, const QString& phase)
{
    QJsonArray messages;
    for (const TMivoMessage& m : sortedMessages(e.Meldungen))
        messages.append(QJsonObject{{QStringLiteral("group"), m.Fehlergruppe},
                                    {QStringLiteral("code"), m.Fehlercode},
                                    {QStringLiteral("sort"), m.Sortierung},
                                    {QStringLiteral("text"), m.Fehlertext}});
    QJsonArray kurse, stunden;
    for (int i = 0; i < 6; ++i) {
        kurse.append(feldJson(e.Anzahlen.Kurse[i]));
        stunden.append(feldJson(e.Anzahlen.Stunden[i]));
    }
    return {{QStringLiteral("phase"), phase},
            {QStringLiteral("messages"), messages},
            {QStringLiteral("counts"),
             QJsonObject{{QStringLiteral("kurse"), kurse},
                         {QStringLiteral("stunden"), stunden},
                         {QStringLiteral("anrechenbar"), feldJson(e.Anzahlen.Anrechenbar)},
                         {QStringLiteral("jahresstunden"), feldJson(e.Anzahlen.Jahresstunden)}}}};
}

void printCheck(const TPruefErgebnis& e)
{
    printOut(e.Ueberschrift);
    const TMivoMessages sorted = sortedMessages(e.Meldungen);
    const struct {
        const char* gruppe;
        const char* titel;
    } gruppen[] = {{"B", "Belegungsverpflichtungen"}, {"S", "Klausurverpflichtungen"}, {"I", "Informationen"}};
    for (const auto& g : gruppen) {
        printOut(QString::fromUtf8(g.titel) + QLatin1Char(':'));
        for (const TMivoMessage& m : sorted)
            if (m.Fehlergruppe == QLatin1String(g.gruppe))
                printOut(QStringLiteral("  %1\t%2").arg(m.Fehlercode, m.Fehlertext));
    }
    QStringList kurse, stunden;
    for (int i = 0; i < 6; ++i) {
        kurse << e.Anzahlen.Kurse[i].Text;
        stunden << e.Anzahlen.Stunden[i].Text;
    }
    printOut(QStringLiteral("Kurse:\t%1\t| %2").arg(kurse.join(QLatin1Char('\t')), e.Anzahlen.Anrechenbar.Text));
    printOut(QStringLiteral("Wochenstd.:\t%1\t| %2").arg(stunden.join(QLatin1Char('\t')), e.Anzahlen.Jahresstunden.Text));
}

namespace {

int cmdCheck(const Args& args)
{
    Session s;
    if (const int rc = openStudent(args, s))
        return rc;
    QString phase = s.phase;
    if (const auto wanted = args.option(QStringLiteral("--phase"))) {
        const QStringList allowed = s.file.schulformKrz == QLatin1String("WB")
            ? QStringList{QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("G")}
            : QStringList{QStringLiteral("E1"), QStringLiteral("G")};
        if (!allowed.contains(*wanted)) {
            printErr(QStringLiteral("Die Prüfphase \"%1\" gibt es an dieser Schule nicht (möglich: %2).")
                         .arg(*wanted, allowed.join(QStringLiteral(", "))));
            return 2;
        }
        phase = *wanted;
    }
    const TPruefErgebnis e = s.check(phase);
    if (args.has(QStringLiteral("--json"))) {
        QJsonObject o = checkJson(e, phase);
        o[QStringLiteral("student")] = studentJson(s);
        printJson(o);
    } else {
        printCheck(e);
    }
    return 0;
}

const Register rCheck("check", cmdCheck);

} // namespace
} // namespace mivo::cli
