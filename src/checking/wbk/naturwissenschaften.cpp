// Sciences at evening schools and colleges: in the introductory phase one
// science at the evening grammar school, two subjects of the science and
// technology groups at a college; in the qualification phase a classical
// science in two consecutive semesters.
#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

void NaturwissenschaftenEPruefen(TAbiturBelegPruefer& p, int s)
{
    if (IstAbendgymnasium(p)) {
        if (!p.EinesBelegt(p.FaecherNW, s, s))
            p.MeldungErfassen(QStringLiteral("NW_1"));
    } else if (IstKolleg(p)) {
        const QString faecher = ListeVereinigung(p.FaecherNW, p.FaecherWN);
        if (p.Anzahl(faecher, [&p, s](const QString& f) { return p.BelegtEinzeln(f, s, s); }) < 2)
            p.MeldungErfassen(QStringLiteral("NW_2"));
    }
}

void NaturwissenschaftenPruefen(TAbiturBelegPruefer& p)
{
    if (!p.Eines(p.FaecherNW, [&p](const QString& f) { return p.ZweiFolgesemester(f, 3, 6); }))
        p.MeldungErfassen(QStringLiteral("NW_10"));
}

} // namespace mivo::wbk
