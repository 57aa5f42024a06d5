// Leistungskurse of the qualification phase, the same for both school kinds.
#include "checking/gemeinsam/leistungskurse.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"

namespace mivo {

void LeistungskursePruefen(TAbiturBelegPruefer& p)
{
    const int durchgehend = p.Anzahl(p.FaecherQLK, [&](const QString& fach) { return p.NurLK(fach, 3, 6); });
    if (ListeAnzahl(p.FaecherQLK) > 2)
        p.MeldungErfassen(QStringLiteral("LK_11"));
    else if (durchgehend != 2)
        p.MeldungErfassen(QStringLiteral("LK_10"));
}

} // namespace mivo
