// The four Abitur subjects at evening schools and colleges: each taken in
// the introductory phase, the task fields covered, German, mathematics or
// a language among them, religion and sport, and the third subject
// written in Q2.2.
#include "checking/abiturbelegpruefer.h"
#include "checking/gemeinsam/abiturfaecher.h"
#include "checking/semikolonliste.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

namespace {

// A subject of the qualification phase whose introductory-phase course
// had another code: "SL" and "VW" follow history/social sciences ("GW"),
// psychology ("PS") follows education ("PA"). True when that predecessor
// was taken in EF.1 or EF.2.
bool EPhaseVorgaenger(const TAbiturBelegPruefer& p, const QString& statKrz)
{
    QString vorgaenger;
    if (statKrz == QLatin1String("SL") || statKrz == QLatin1String("VW"))
        vorgaenger = QStringLiteral("GW");
    else if (statKrz == QLatin1String("PS"))
        vorgaenger = QStringLiteral("PA");
    else
        return false;
    for (const TFachZeile& zeile : p.Faecher())
        if (zeile.FachStatKrz.compare(vorgaenger, Qt::CaseInsensitive) == 0
            && (!zeile.Kursart(1).isEmpty() || !zeile.Kursart(2).isEmpty()))
            return true;
    return false;
}

QString ErstesAbiturfach(const TAbiturBelegPruefer& p, const std::function<bool(const QString&)>& test)
{
    for (const QString& fach : ListeElemente(p.FaecherAbitur))
        if (test(fach))
            return fach;
    return {};
}

} // namespace

void AbiturfachOhneEPhasePruefen(TAbiturBelegPruefer& p, const QString& liste, bool mitVorgaenger)
{
    for (const QString& fach : ListeElemente(liste)) {
        if (!p.AbiturfachIn(fach, {1, 2, 3, 4}) || p.BelegtEinzeln(fach, 1, 1) || p.BelegtEinzeln(fach, 2, 2))
            continue;
        if (mitVorgaenger && EPhaseVorgaenger(p, p.StatKrzVon(fach)))
            continue;
        p.MeldungFormatiertErfassen(
            QStringLiteral("ABI_10"),
            QStringLiteral("Das Fach \"%1\" kann nicht Abiturfach sein, da es nicht in der E-Phase belegt wurde.")
                .arg(fach));
    }
}

void AbiturfaecherPruefen(TAbiturBelegPruefer& p)
{
    if (!AbiturfaecherDeckenAufgabenfelder(p, ReligionImAbitur::ZaehltNicht))
        p.MeldungErfassen(QStringLiteral("ABIF_10"));
    if (!ZweiAbiturfaecherAusDeutschMatheFremdsprache(p))
        p.MeldungErfassen(QStringLiteral("ABIF_11"));
    if (ReligionUndSportAbiturfaecher(p))
        p.MeldungErfassen(QStringLiteral("ABIF_12"));

    // Sport only as second Abitur subject.
    const QString sport = ErstesAbiturfach(p, [&p](const QString& f) {
        return p.StatKrzVon(f) == QLatin1String("SP") && p.AbiturfachIn(f, {1, 3, 4});
    });
    if (!sport.isEmpty())
        p.MeldungErfassen(QStringLiteral("ABIF_13"));

    // The third Abitur subject is written in Q2.2; only the first subject
    // with that number is examined.
    const QString drittes = ErstesAbiturfach(p, [&p](const QString& f) { return p.AbiturfachIn(f, {3}); });
    if (!drittes.isEmpty() && !p.Schriftlich(drittes, 6, 6))
        p.MeldungErfassen(QStringLiteral("ABIF_14"));
}

} // namespace mivo::wbk
