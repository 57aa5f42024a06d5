// mivo-cli check: the check run of the window, printed.
#include "cli/cli.h"
#include "cli/session.h"
#include "checking/pruefungslauf.h"
#include "store/database.h"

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
    printOut(
        QStringLiteral("Wochenstd.:\t%1\t| %2").arg(stunden.join(QLatin1Char('\t')), e.Anzahlen.Jahresstunden.Text));
}

// The phase of --phase, checked against the school form's choices; the
// default phase when none is given; nothing (after a message) when the
// school does not offer it.
std::optional<QString> gewaehltePhase(const Args& args, const Session& s)
{
    const auto wanted = args.option(QStringLiteral("--phase"));
    if (!wanted)
        return s.phase;
    const QStringList allowed = s.file.schulformKrz == QLatin1String("WB")
        ? QStringList{QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("G")}
        : QStringList{QStringLiteral("E1"), QStringLiteral("G")};
    if (!allowed.contains(*wanted)) {
        printErr(QStringLiteral("Die Prüfphase \"%1\" gibt es an dieser Schule nicht (möglich: %2).")
                     .arg(*wanted, allowed.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    return *wanted;
}

namespace {

void ausgeben(const Args& args, Session& s, const TPruefErgebnis& e, const QString& phase)
{
    if (args.has(QStringLiteral("--json"))) {
        QJsonObject o = checkJson(e, phase);
        o[QStringLiteral("student")] = studentJson(s);
        printJson(o);
    } else {
        const StudentChoice& st = s.student;
        if (args.has(QStringLiteral("--all-students")))
            printOut(
                QStringLiteral("== %1, %2 (%3), ID %4").arg(st.name, st.vorname, st.klasse, QString::number(st.id)));
        printCheck(e);
    }
}

// The check of the loaded student in the phase asked for, printed; exit code.
int pruefenUndAusgeben(const Args& args, Session& s)
{
    const std::optional<QString> phase = gewaehltePhase(args, s);
    if (!phase)
        return 2;
    // The loading ran the check of the default phase already.
    const TPruefErgebnis e = *phase == s.phase ? *s.lastCheck : s.check(*phase);
    ausgeben(args, s, e, *phase);
    return 0;
}

// Every student of a class file in one run, without reducing the file: one
// JSON object (or one block of text) per student, in name order.
int checkAll(const Args& args)
{
    Session s;
    if (const int rc = openFile(args, s))
        return rc;
    if (args.has(QStringLiteral("--phase")) && !gewaehltePhase(args, s))
        return 2;
    if (!hasStudents(s))
        return 1;
    // The whole class lands with one commit instead of one per student.
    return loadEveryStudent(s, [&](const StudentChoice&) { return pruefenUndAusgeben(args, s); });
}

int cmdCheck(const Args& args)
{
    if (args.has(QStringLiteral("--all-students")))
        return checkAll(args);
    Session s;
    if (const int rc = openStudent(args, s))
        return rc;
    return pruefenUndAusgeben(args, s);
}

const Register rCheck("check", cmdCheck);

} // namespace
} // namespace mivo::cli
