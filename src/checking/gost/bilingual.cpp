// The bilingual track and the languages of bilingual subjects over the
// whole course.
#include "checking/gost/gesamtlaufbahn_themen.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"

namespace mivo::gost {

namespace {

void BilingualerBildungsgangPruefen(TAbiturBelegPruefer& p)
{
    const QString& bili = p.BiliSprache;

    // The bilingual language written in EF and a Leistungskurs throughout
    // the qualification phase.
    const bool spracheOK = p.Eines(p.FaecherFsSI, [&](const QString& fach) {
        return p.StatKrzVon(fach).startsWith(bili) && p.Schriftlich(fach, 1, 2) && p.NurLK(fach, 3, 6);
    });
    if (!spracheOK)
        p.MeldungErfassen(QStringLiteral("BIL_10"));

    // The bilingual subjects taught in that language.
    const QString sachfaecher =
        p.Auswahl(p.FaecherBili, [&](const QString& fach) { return p.SpracheVon(fach) == bili; });
    const int inEF = p.Anzahl(sachfaecher, [&](const QString& fach) { return p.Belegt(fach, 1, 2); });
    const int inQ =
        p.Anzahl(sachfaecher, [&](const QString& fach) { return p.Belegt(fach, 1, 6) && p.Schriftlich(fach, 3, 5); });
    const bool imAbitur = p.Eines(sachfaecher, [&](const QString& fach) { return p.AbiturfachIn(fach, {3, 4}); });
    if (inEF != 2)
        p.MeldungErfassen(QStringLiteral("BIL_11"));
    if (inQ < 1)
        p.MeldungErfassen(QStringLiteral("BIL_12"));
    if (!imAbitur)
        p.MeldungErfassen(QStringLiteral("BIL_13"));
}

} // namespace

void BilingualPruefen(TAbiturBelegPruefer& p)
{
    // "-" (or nothing at all) means no bilingual track.
    if (!p.BiliSprache.isEmpty() && p.BiliSprache != QLatin1String("-"))
        BilingualerBildungsgangPruefen(p);

    // For every student: a bilingual subject only in a language learnt in
    // lower secondary school.
    if (p.EinesBelegt(p.FaecherBili, 1, 1)) {
        const QStringList sprachen = ListeElemente(p.BiliSprachen(false, 1, 6));
        for (const QString& sprache : sprachen) {
            if (!ListeEnthaelt(sprache, p.SIFsBuchstaben)) {
                p.MeldungErfassen(QStringLiteral("BIL_14"));
                break;
            }
        }
    }
}

} // namespace mivo::gost
