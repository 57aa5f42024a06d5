// The three task fields in the qualification phase at evening schools and
// colleges: fields I and III each with subjects taken throughout and one
// of them written to Q2.1, and at a college the weekly hours per field.
#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

TFeldbelegung FeldbelegungQ(const TAbiturBelegPruefer& p, const QString& liste)
{
    TFeldbelegung feld;
    feld.Durchgehend = p.Auswahl(liste, [&p](const QString& f) { return p.BelegtEinzeln(f, 3, 6); });
    feld.Schriftlich = p.Auswahl(feld.Durchgehend, [&p](const QString& f) { return p.Schriftlich(f, 3, 5); });
    return feld;
}

void AufgabenfeldIPruefen(TAbiturBelegPruefer& p)
{
    // Literature and the practical courses do not count here.
    const QString liste =
        ListeVereinigung(ListeVereinigung(p.FaecherD, p.FaecherFsSI), ListeVereinigung(p.FaecherFsNeu, p.FaecherKuMu));
    const TFeldbelegung feld = FeldbelegungQ(p, liste);
    if (ListeAnzahl(feld.Durchgehend) < 2)
        p.MeldungErfassen(QStringLiteral("ANZ_AGF1_A"));
    if (feld.Schriftlich.isEmpty())
        p.MeldungErfassen(QStringLiteral("ANZ_AGF1_B"));
    AbiturfachOhneEPhasePruefen(p, feld.Schriftlich, false);
}

void AufgabenfeldIIIPruefen(TAbiturBelegPruefer& p)
{
    const QString liste = ListeVereinigung(ListeVereinigung(p.FaecherM, p.FaecherNW), p.FaecherWN);
    const TFeldbelegung feld = FeldbelegungQ(p, liste);
    if (feld.Durchgehend.isEmpty() || feld.Schriftlich.isEmpty())
        p.MeldungErfassen(QStringLiteral("M_NW_10"));
    AbiturfachOhneEPhasePruefen(p, feld.Schriftlich, false);
}

void AufgabenfeldStundenPruefen(TAbiturBelegPruefer& p)
{
    if (!IstKolleg(p))
        return;
    const struct {
        const QString& liste;
        int mindestens;
        const char* code;
    } felder[] = {
        {p.FaecherAF1, 24, "AGF1_SUMME"},
        {p.FaecherAF2, 16, "AGF2_SUMME"},
        {p.FaecherAF3, 22, "AGF3_SUMME"},
    };
    for (const auto& feld : felder) {
        int stunden = 0;
        for (const QString& fach : ListeElemente(feld.liste))
            for (int s = 3; s <= 6; ++s)
                if (p.BelegtEinzeln(fach, s, s))
                    stunden += p.Wochenstunden(fach, s, s);
        if (stunden < feld.mindestens)
            p.MeldungErfassen(QString::fromLatin1(feld.code));
    }
}

} // namespace mivo::wbk
