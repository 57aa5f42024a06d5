// Social sciences and religion at evening schools and colleges (task
// field II): history/social sciences ("GW") and, at a college, a second
// social science in the introductory phase; in the qualification phase a
// social science throughout, or a social science and religion each in two
// consecutive semesters, and one of them written.
#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

namespace {

// Every social science: "GW", the subjects of the group "GS" and philosophy.
QString Gesellschaftswissenschaften(const TAbiturBelegPruefer& p)
{
    return ListeVereinigung(ListeVereinigung(p.FaecherGE, p.FaecherSW),
                            ListeVereinigung(p.FaecherGWWeitere, p.FaecherPL));
}

} // namespace

void GesellschaftReligionEPruefen(TAbiturBelegPruefer& p, int s)
{
    if (!p.EinesBelegt(p.FaecherGE, s, s))
        p.MeldungErfassen(QStringLiteral("GW_1"));
    const QString weitere = ListeVereinigung(ListeVereinigung(p.FaecherSW, p.FaecherGWWeitere), p.FaecherPL);
    if (IstKolleg(p) && !p.EinesBelegt(weitere, s, s))
        p.MeldungErfassen(QStringLiteral("GW_2"));
    if (!p.EinesBelegt(p.FaecherRE, s, s) && !p.EinesBelegt(p.FaecherPL, s, s))
        p.MeldungErfassen(QStringLiteral("RE_1"));
}

void GesellschaftReligionPruefen(TAbiturBelegPruefer& p)
{
    const QString w = Gesellschaftswissenschaften(p);
    const auto zweiFolgesemester = [&p](const QString& f) { return p.ZweiFolgesemester(f, 3, 6); };
    const bool wDurchgehend = p.EinesBelegt(w, 3, 6);

    if (!(wDurchgehend || (p.Eines(w, zweiFolgesemester) && p.Eines(p.FaecherRE, zweiFolgesemester))))
        p.MeldungErfassen(QStringLiteral("SW_RE_10"));

    const bool wSchriftlich = wDurchgehend && p.EinesSchriftlich(w, 3, 5);
    const bool reSchriftlich = p.EinesBelegt(p.FaecherRE, 3, 6) && p.EinesSchriftlich(p.FaecherRE, 3, 5);
    if (!(wSchriftlich || reSchriftlich))
        p.MeldungErfassen(QStringLiteral("SW_RE_11"));

    const TFeldbelegung feld = FeldbelegungQ(p, ListeVereinigung(w, p.FaecherRE));
    if (feld.Durchgehend.isEmpty() || feld.Schriftlich.isEmpty())
        p.MeldungErfassen(QStringLiteral("SW_RE_12"));
    AbiturfachOhneEPhasePruefen(p, feld.Schriftlich, true);
}

} // namespace mivo::wbk
