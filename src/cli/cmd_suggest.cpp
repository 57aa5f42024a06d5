// mivo-cli suggest: per message of groups B and S the changes of the plan
// that remove it, best first, as the window offers them.
#include "cli/cli.h"
#include "cli/session.h"
#include "planning/kursarten.h"
#include "planning/vorschlaege.h"

#include <QJsonArray>

namespace mivo::cli {

namespace {

QJsonArray liste(const QStringList& texte)
{
    return QJsonArray::fromStringList(texte);
}

QJsonObject vorschlagJson(const TVorschlag& v)
{
    // Each step keeps its subject, semester code, value and click count; the cells keep only
    // subject and semester.
    QJsonArray schritte, zellen;
    for (const VorschlagSchritt& s : v.schritte)
        schritte.append(QJsonObject{{QStringLiteral("fachKrz"), s.fachKrz},
                                    {QStringLiteral("slot"), SemesterCode(s.slot)},
                                    {QStringLiteral("value"), s.wert},
                                    {QStringLiteral("clicks"), s.klicks}});
    for (const VorschlagZelle& z : v.zellen)
        zellen.append(
            QJsonObject{{QStringLiteral("fachKrz"), z.fachKrz}, {QStringLiteral("slot"), SemesterCode(z.slot)}});
    return {{QStringLiteral("steps"), schritte},
            {QStringLiteral("text"), v.text},
            {QStringLiteral("clears"), liste(v.behebt)},
            {QStringLiteral("adds"), liste(v.neu)},
            {QStringLiteral("effects"), liste(v.folgen)},
            {QStringLiteral("cells"), zellen},
            {QStringLiteral("addedCourses"), v.zusatzKurse},
            {QStringLiteral("addedHours"), v.zusatzStunden}};
}

// A step as the commands click and clear-cell repeat it.
QString schrittBefehl(const VorschlagSchritt& s)
{
    // Builds the cell as subject plus semester code, without the file. klicks 0 gives clear-cell
    // and 1 gives a plain click. For example, subject D in Q1 with klicks 2 gives "click D Q1 (2
    // Klicks)".
    const QString zelle = s.fachKrz + QLatin1Char(' ') + SemesterCode(s.slot);
    if (s.klicks == 0)
        return QStringLiteral("clear-cell %1").arg(zelle);
    return s.klicks == 1 ? QStringLiteral("click %1").arg(zelle)
                         : QStringLiteral("click %1 (%2 Klicks)").arg(zelle).arg(s.klicks);
}

void textAusgeben(const std::vector<TMeldungsVorschlaege>& alle)
{
    // With no B or S messages, a single line is printed instead of a list.
    if (alle.empty()) {
        printOut(QStringLiteral("Keine Meldungen der Gruppen B und S: nichts vorzuschlagen."));
        return;
    }
    for (const TMeldungsVorschlaege& mv : alle) {
        const TMivoMessage& m = mv.meldung;
        printOut(QStringLiteral("%1 %2\t%3").arg(m.Fehlergruppe, m.Fehlercode, m.Fehlertext));
        // A message without suggestions still prints its header, followed by the no-suggestion
        // text.
        if (mv.vorschlaege.empty())
            printOut(QStringLiteral("  %1").arg(QString::fromUtf8(kKeinVorschlag)));
        int n = 0;
        for (const TVorschlag& v : mv.vorschlaege) {
            // Suggestions are numbered from 1 for each message; steps and effects are indented
            // under them.
            printOut(QStringLiteral("  %1. %2").arg(++n).arg(v.text));
            QStringList befehle;
            for (const VorschlagSchritt& s : v.schritte)
                befehle << schrittBefehl(s);
            printOut(QStringLiteral("     Schritte: %1").arg(befehle.join(QStringLiteral("; "))));
            for (const QString& f : v.folgen)
                printOut(QStringLiteral("     %1").arg(f));
        }
    }
}

int cmdSuggest(const Args& args)
{
    Session s;
    if (const int rc = openStudent(args, s))
        return rc;
    const std::optional<QString> phase = gewaehltePhase(args, s);
    // Without a usable phase the command returns 2 before any search runs.
    if (!phase)
        return 2;
    Bearbeitung b(s);
    // The search runs on the editor of the Bearbeitung, for the phase chosen above.
    const std::vector<TMeldungsVorschlaege> alle = VorschlaegeSuchen(b.editor, s.sitzung, *phase);
    if (!args.has(QStringLiteral("--json"))) {
        textAusgeben(alle);
        return 0;
    }
    QJsonArray meldungen;
    for (const TMeldungsVorschlaege& mv : alle) {
        QJsonArray vorschlaege;
        for (const TVorschlag& v : mv.vorschlaege)
            vorschlaege.append(vorschlagJson(v));
        QJsonObject o{{QStringLiteral("code"), mv.meldung.Fehlercode},
                      {QStringLiteral("group"), mv.meldung.Fehlergruppe},
                      {QStringLiteral("text"), mv.meldung.Fehlertext},
                      {QStringLiteral("suggestions"), vorschlaege}};
        // "none" is added only when there are no suggestions; "suggestions" is then present as an
        // empty array.
        if (mv.vorschlaege.empty())
            o[QStringLiteral("none")] = QString::fromUtf8(kKeinVorschlag);
        meldungen.append(o);
    }
    printJson({{QStringLiteral("student"), studentJson(s)},
               {QStringLiteral("phase"), *phase},
               {QStringLiteral("messages"), meldungen}});
    return 0;
}

const Register rSuggest("suggest", cmdSuggest);

} // namespace
} // namespace mivo::cli
