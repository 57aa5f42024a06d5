// mivo-cli show, click, clear-cell, copy-forward, clear: the plan grid and
// its editing gestures without a window.
#include "cli/cli.h"
#include "cli/session.h"
#include "planning/hochschreiben.h"
#include "planning/planeditor.h"
#include "planning/planjson.h"
#include "planning/planpruefung.h"

#include <QJsonArray>

namespace mivo::cli {

namespace {

// A semester or slot given on the command line: the code ("Q1") or the
// text the grid shows ("Q1.1"), in any letter case.
std::optional<int> slotAusText(const QString& text, bool abiturErlaubt)
{
    // The text is trimmed and uppercased, so " q1 " becomes "Q1"; slots count from 1. As cmdClear
    // relies on, "E1" is slot 1 and "Q1" is slot 3.
    const QString t = text.trimmed().toUpper();
    for (int s = 1; s <= kSemesterAnzahl; ++s)
        if (t == QLatin1String(kSemesterCodes[s - 1]) || t == QLatin1String(kSemesterTexte[s - 1]))
            return s;
    // "AF" is accepted only where a column is meant (click, clear-cell), never for the semester
    // ranges of copy-forward or clear.
    if (abiturErlaubt && t == QLatin1String("AF"))
        return kAFSlot;
    return std::nullopt;
}

PlanFeld slotFeld(int slot)
{
    // The Abitur column has its own field; every semester slot maps to its course-type field.
    return slot == kAFSlot ? PlanFeld::AbiturFach : KursartFeld(slot);
}

int unbekannteSpalte(const QString& text)
{
    printErr(QStringLiteral("Unbekannte Spalte \"%1\": möglich sind E1, E2, Q1, Q2, Q3, Q4 und AF.").arg(text));
    return 2;
}

int unbekanntesSemester(const QString& text)
{
    printErr(QStringLiteral("Unbekanntes Halbjahr \"%1\": möglich sind E1, E2, Q1, Q2, Q3 und Q4.").arg(text));
    return 2;
}

// The row index of a subject code in the plan; -1 when the plan has none.
int zeileVon(Session& s, const QString& fachKrz)
{
    // A linear scan where the first match wins; callers treat -1 as "subject not in plan", exit
    // code 2.
    const std::vector<PlanRow>& zeilen = s.plan->zeilen();
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i)
        if (zeilen[i].fachKrz == fachKrz)
            return i;
    return -1;
}

QString zelle(const QString& text)
{
    // Blank values print as ".", so no tab column is ever empty and the columns stay aligned.
    return text.trimmed().isEmpty() ? QStringLiteral(".") : text.trimmed();
}

QString flags(const TZellenFlags& z)
{
    // The letters always come in the order G, K, P, e.g. "GP" for a locked mandatory cell; a cell
    // with none of them prints ".".
    QString f;
    if (z.Gesperrt)
        f += QLatin1Char('G');
    if (z.Konflikt)
        f += QLatin1Char('K');
    if (z.Pflicht)
        f += QLatin1Char('P');
    return f.isEmpty() ? QStringLiteral(".") : f;
}

void printPlan(Session& s)
{
    printOut(
        QStringLiteral("Fach\tBezeichnung\tSF\tBJ\tEF.1\tEF.2\tQ1.1\tQ1.2\tQ2.1\tQ2.2\tAbi\tFarbe\tZellen\tSF/BJ"));
    PlanModel& plan = *s.plan;
    // A row with no grid entry uses a default-constructed TAbiGridData, so its flags and colour
    // come from that default.
    const TAbiGridData ohneModell;
    for (const PlanRow& r : plan.zeilen()) {
        const TAbiGridData* g = plan.grid().Zeile(r.fachKrz);
        const TAbiGridData& m = g ? *g : ohneModell;
        QStringList kursarten, zellen;
        // Runs through kAFSlot. Course types are collected only for the semester slots, while
        // flags are collected for every slot including the Abitur column.
        for (int slot = 1; slot <= kAFSlot; ++slot) {
            if (slot <= kSemesterAnzahl)
                kursarten << zelle(r.kursartIn(slot));
            zellen << flags(m.zelle(slot));
        }
        const QString sprache =
            QStringLiteral("%1/%2").arg(m.SprFolgeGesperrt ? QStringLiteral("G") : QStringLiteral("."),
                                        m.BeginnJgGesperrt ? QStringLiteral("G") : QStringLiteral("."));
        printOut(QStringList{r.fachKrz, r.fachBez, zelle(r.sprachenfolge), zelle(r.fsBeginnJg),
                             kursarten.join(QLatin1Char('\t')),
                             r.abiturFach ? QString::number(*r.abiturFach) : QStringLiteral("."), FarbeHex(m.Farbe),
                             zellen.join(QLatin1Char(' ')), sprache}
                     .join(QLatin1Char('\t')));
    }
    printOut(QStringLiteral("Zellen von EF.1 bis Abi: G gesperrt, K Konflikt, P Pflicht (Schulprofil), . nichts"));
}

QJsonObject planJson(Session& s)
{
    return {{QStringLiteral("student"), studentJson(s)},
            {QStringLiteral("defaultPhase"), s.dm->DefaultPruefPhase},
            {QStringLiteral("rows"), PlanZeilenJson(*s.plan)}};
}

// The plan after an editing command, with the last check run.
int printEdited(const Args& args, Session& s)
{
    if (args.has(QStringLiteral("--json"))) {
        QJsonObject o = planJson(s);
        // The check is added only when the edit produced one, under "check", together with the
        // phase it was run for.
        if (s.lastCheck)
            o[QStringLiteral("check")] = checkJson(*s.lastCheck, s.lastPhase);
        printJson(o);
        return 0;
    }
    printPlan(s);
    if (s.lastCheck) {
        printOut(QString());
        printCheck(*s.lastCheck);
    }
    return 0;
}

int needPositional(const Args& args, int count, const char* usage)
{
    // The count includes DATEI, so click needs 3: DATEI, FACH, SPALTE.
    if (args.positional.size() < count) {
        printErr(QStringLiteral("Aufruf: mivo-cli %1").arg(QString::fromLatin1(usage)));
        return 2;
    }
    return 0;
}

int cmdShow(const Args& args)
{
    Session s;
    if (const int rc = openStudent(args, s))
        return rc;
    if (args.has(QStringLiteral("--json")))
        printJson(planJson(s));
    else
        printPlan(s);
    return 0;
}

// click and clear-cell: one gesture on the cell of a subject and slot.
int cellCommand(const Args& args, bool klick)
{
    if (const int rc = needPositional(args, 3, klick ? "click DATEI FACH SPALTE" : "clear-cell DATEI FACH SPALTE"))
        return rc;
    const QString fach = args.positional.at(1);
    // The column is parsed before the session opens, so a bad column returns 2 without loading the
    // file.
    const auto slot = slotAusText(args.positional.at(2), true);
    if (!slot)
        return unbekannteSpalte(args.positional.at(2));
    Session s;
    if (const int rc = openStudent(args, s))
        return rc;
    const int zeile = zeileVon(s, fach);
    if (zeile < 0) {
        printErr(QStringLiteral("Das Fach \"%1\" steht nicht im Plan des Schülers.").arg(fach));
        return 2;
    }
    Bearbeitung b(s);
    const PlanFeld feld = slotFeld(*slot);
    // A refused gesture changes nothing and is no error.
    if (klick)
        b.editor.ZelleKlicken(zeile, feld);
    else
        b.editor.ZelleLeeren(zeile, feld);
    return printEdited(args, s);
}

int cmdClick(const Args& args)
{
    return cellCommand(args, true);
}

int cmdClearCell(const Args& args)
{
    return cellCommand(args, false);
}

int cmdCopyForward(const Args& args)
{
    if (const int rc = needPositional(args, 3, "copy-forward DATEI VON BIS"))
        return rc;
    // AF is not allowed here: a range runs only over semesters.
    const auto von = slotAusText(args.positional.at(1), false);
    if (!von)
        return unbekanntesSemester(args.positional.at(1));
    const auto bis = slotAusText(args.positional.at(2), false);
    if (!bis)
        return unbekanntesSemester(args.positional.at(2));
    // The range dialog's test comes before the file is touched.
    const QString vonCode = SemesterCode(*von), bisCode = SemesterCode(*bis);
    // The range test runs before the session opens, so an invalid range returns 1 without loading
    // the student.
    if (const auto fehler = TPlanEditor::HochschreibenBereichFehler(vonCode, bisCode)) {
        printErr(*fehler);
        return 1;
    }
    Session s;
    if (const int rc = openStudent(args, s))
        return rc;
    Bearbeitung b(s);
    // EF.1 or EF.2 to Q2.2 are the two buttons; every other range is the
    // range dialog's.
    if (bisCode == QLatin1String("Q4") && (vonCode == QLatin1String("E1") || vonCode == QLatin1String("E2")))
        b.editor.HochschreibenKnopf(vonCode);
    else if (!b.editor.HochschreibenVonBis(vonCode, bisCode))
        return 1;
    return printEdited(args, s);
}

int cmdClear(const Args& args)
{
    const auto ab = args.option(QStringLiteral("--from"));
    const auto slot = ab ? slotAusText(*ab, false) : std::nullopt;
    // A missing --from and any slot other than E1 (1) or Q1 (3) both print the usage and return 2.
    if (!slot || (*slot != 1 && *slot != 3)) {
        printErr(QStringLiteral("Aufruf: mivo-cli clear DATEI --from E1|Q1 (löschen von EF.1 oder von Q1.1 bis Q2.2)"));
        return 2;
    }
    // Checked after --from, so a call lacking both reports the --from usage first.
    if (const int rc = needPositional(args, 1, "clear DATEI --from E1|Q1"))
        return rc;
    Session s;
    if (const int rc = openStudent(args, s))
        return rc;
    Bearbeitung b(s);
    // The command line asks nothing: the buttons' question counts as answered with Yes.
    b.editor.BelegungLoeschen(*slot == 1);
    return printEdited(args, s);
}

const Register rShow("show", cmdShow);
const Register rClick("click", cmdClick);
const Register rClearCell("clear-cell", cmdClearCell);
const Register rCopyForward("copy-forward", cmdCopyForward);
const Register rClear("clear", cmdClear);

} // namespace
} // namespace mivo::cli
