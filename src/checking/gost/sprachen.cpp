// Foreign languages over the whole course: a language throughout, written
// languages, the Latinum and the second foreign language.
#include "checking/gost/gesamtlaufbahn_themen.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"

namespace mivo::gost {

namespace {

// The Latinum: how long Latin must be kept depends on the grade it began in.
// Under G9 a Latin begun in grade 5 or 6 asks nothing more; one begun in
// grade 7 must be kept in EF.1 and EF.2, as the hint "L_10" says.
void LateinPruefenG(TAbiturBelegPruefer& p)
{
    const QString& beginn = p.LateinBeginn;
    if (p.G8G9 != QLatin1String("G8") && IstEinerVon(beginn, {"05", "06"}))
        return;
    if (IstEinerVon(beginn, {"05", "06", "07"})) {
        if (!p.LateinBelegt(1, 2))
            p.MeldungErfassen(QStringLiteral("L_10"));
    } else if (IstEinerVon(beginn, {"08", "09"})) {
        if (!p.LateinBelegt(1, 6))
            p.MeldungErfassen(QStringLiteral("L_11"));
    } else {
        p.MeldungErfassen(QStringLiteral("L_12"));
    }
}

} // namespace

void FremdsprachenPruefen(TAbiturBelegPruefer& p)
{
    // A language throughout; a new language throughout needs a language
    // from lower secondary school alongside it in EF.
    const bool siDurchgehend = p.EinesBelegt(p.FaecherFsSI, 1, 6);
    if (!(siDurchgehend || (p.EinesBelegt(p.FaecherFsSI, 1, 2) && p.EinesBelegt(p.FaecherFsNeu, 1, 6))))
        p.MeldungErfassen(QStringLiteral("FS_10"));

    // Written up to Q2.1, a new language up to Q2.2. The two conditions on
    // the continued languages need not concern the same language.
    if (!((siDurchgehend && p.EinesSchriftlich(p.FaecherFsSI, 1, 5)) || p.EinesSchriftlich(p.FaecherFsNeu, 1, 6)))
        p.MeldungErfassen(QStringLiteral("FS_11"));

    // Every continued language written in EF; also recorded without any.
    if (!p.AlleSchriftlich(p.FaecherFsSI, 1, 2))
        p.MeldungErfassen(QStringLiteral("FS_12"));
}

void LateinPruefen(TAbiturBelegPruefer& p)
{
    if (p.LateinBeginn.isEmpty())
        return;
    if (p.G8G9 == QLatin1String("G8"))
        LateinPruefenG(p);
    else if (p.G8G9 == QLatin1String("G9") && p.LateinBeginn != QLatin1String("05"))
        LateinPruefenG(p);
}

void ZweiteFremdspracheG(TAbiturBelegPruefer& p)
{
    if (ListeAnzahl(p.FsBeginn5bis7) >= 2)
        return;
    if (!p.FsBeginn8bis9.isEmpty()) {
        const bool neueDurchgehend = p.EinesBelegt(p.FaecherFsNeu, 1, 6);
        if (!neueDurchgehend && !p.EinesSchriftlich(p.FsBeginn8bis9, 1, 2))
            p.MeldungErfassen(QStringLiteral("FS_13"));
    } else if (!p.EinesSchriftlich(p.FaecherFsNeu, 1, 6)) {
        p.MeldungErfassen(QStringLiteral("FS_14"));
    }
}

} // namespace mivo::gost
