// The language or science focus: two languages (subjects taught in a
// foreign language included) or two sciences throughout, with the written
// courses that go with them.
#include "checking/gost/gesamtlaufbahn_themen.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"

namespace mivo::gost {

void SchwerpunktPruefen(TAbiturBelegPruefer& p)
{
    QString sprachen; // languages kept throughout
    QString sprachenSchriftlich; // … and written in EF and up to Q2.1
    const QString sprachFaecher =
        ListeVereinigung(ListeVereinigung(p.FaecherFremdUnterricht, p.FaecherFsSI), p.FaecherFsNeu);
    for (const QString& fach : ListeElemente(sprachFaecher)) {
        const QString sprache = p.SpracheVon(fach);
        if (!p.Belegt(fach, 1, 6) || sprache == QLatin1String("D"))
            continue;
        sprachen = ListeHinzu(sprachen, sprache);
        if (p.Schriftlich(fach, 3, 5) && p.Schriftlich(fach, 1, 2))
            sprachenSchriftlich = ListeHinzu(sprachenSchriftlich, sprache);
    }

    QString naturwiss; // sciences kept throughout
    QString naturwissSchriftlich; // … and written up to Q2.1
    for (const QString& fach : ListeElemente(ListeVereinigung(p.FaecherNW, p.FaecherWN))) {
        if (!p.Belegt(fach, 1, 6))
            continue;
        naturwiss = ListeHinzu(naturwiss, fach);
        if (p.Schriftlich(fach, 3, 5))
            naturwissSchriftlich = ListeHinzu(naturwissSchriftlich, fach);
    }

    const int lang = ListeAnzahl(sprachen);
    const int nat = ListeAnzahl(naturwiss);
    if (lang >= 2 && nat < 2)
        p.MeldungErfassen(QStringLiteral("NW_FS_12"));
    else if (lang < 2 && nat >= 2)
        p.MeldungErfassen(QStringLiteral("NW_FS_13"));
    else if (lang < 2 && nat < 2)
        p.MeldungErfassen(QStringLiteral("NW_FS_10"));

    if (!((lang >= 2 && ListeAnzahl(sprachenSchriftlich) >= 2) || (nat >= 2 && ListeAnzahl(naturwissSchriftlich) >= 1)))
        p.MeldungErfassen(QStringLiteral("NW_FS_11"));
}

} // namespace mivo::gost
