// The four Abitur subjects: the first Leistungskurs subject, the numbers
// and task fields, German, mathematics and languages, religion and sport,
// and which subjects are written in Q2.2.
#include "checking/gost/abiturfaecher.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/gost/gesamtlaufbahn_themen.h"
#include "checking/semikolonliste.h"
#include "planning/kursarten.h"

#include <set>

namespace mivo {

namespace {

int AbiturfachVon(const TAbiturBelegPruefer& p, const QString& fach)
{
    const TFachZeile* zeile = p.FachSuchen(fach);
    return zeile ? zeile->Abiturfach : 0;
}

} // namespace

void ErstesLeistungskursfachPruefen(TAbiturBelegPruefer& p)
{
    const QString erste = p.Auswahl(p.FaecherQLK, [&p](const QString& fach) { return p.AbiturfachIn(fach, {1}); });
    if (ListeAnzahl(erste) != 1) {
        p.MeldungErfassen(QStringLiteral("LK1_10"));
        return;
    }
    if (!ListeEnthaelt(erste, p.FaecherFsSI) && !ListeEnthaelt(erste, p.FaecherM)
        && !ListeEnthaelt(erste, p.FaecherNW) && !ListeEnthaelt(erste, p.FaecherD))
        p.MeldungErfassen(QStringLiteral("LK1_11"));
}

bool AbiturfaecherDeckenAufgabenfelder(const TAbiturBelegPruefer& p, ReligionImAbitur religion)
{
    std::set<int> nummern;
    for (const QString& fach : ListeElemente(p.FaecherAbitur))
        nummern.insert(AbiturfachVon(p, fach));
    const bool alleNummern = nummern.count(1) && nummern.count(2) && nummern.count(3) && nummern.count(4);
    const bool religionVertritt = religion == ReligionImAbitur::VertrittAufgabenfeldII
        && p.Eines(p.FaecherAbitur, [&p](const QString& fach) { return IstReligion(p.StatKrzVon(fach)); });
    return alleNummern && !ListeSchnitt(p.FaecherAbitur, p.FaecherAF1).isEmpty()
        && (religionVertritt || !ListeSchnitt(p.FaecherAbitur, p.FaecherAF2).isEmpty())
        && !ListeSchnitt(p.FaecherAbitur, p.FaecherAF3).isEmpty();
}

bool ZweiAbiturfaecherAusDeutschMatheFremdsprache(const TAbiturBelegPruefer& p)
{
    const QString kernfaecher = ListeVereinigung(ListeVereinigung(p.FaecherD, p.FaecherM),
                                                 ListeVereinigung(p.FaecherFsSI, p.FaecherFsNeu));
    const QString imAbitur = ListeSchnitt(kernfaecher, p.FaecherAbitur);
    return ListeAnzahl(imAbitur) >= 2
        && (p.MitStatKrz(imAbitur, QStringLiteral("D")) || p.MitStatKrz(imAbitur, QStringLiteral("M")));
}

bool ReligionUndSportAbiturfaecher(const TAbiturBelegPruefer& p)
{
    const auto gruppe = [&p](const char* code) {
        return p.Eines(p.FaecherAbitur, [&p, code](const QString& fach) {
            return p.FachgruppeVon(fach) == QLatin1String(code);
        });
    };
    return gruppe("RE") && gruppe("SP");
}

namespace gost {

void AbiturfaecherPruefen(TAbiturBelegPruefer& p)
{
    for (const QString& fach : ListeElemente(p.FaecherAbitur)) {
        const int nummer = AbiturfachVon(p, fach);
        if (p.StatKrzVon(fach) == QLatin1String("SP") && (nummer == 1 || nummer == 3))
            p.MeldungErfassen(QStringLiteral("ABI_15"));
        if (nummer == 3 && !p.Schriftlich(fach, 6, 6))
            p.MeldungErfassen(QStringLiteral("ABI_12"));
        if (nummer == 4 && !ListeEnthaelt(fach, p.FaecherFsNeu) && p.Schriftlich(fach, 6, 6))
            p.MeldungErfassen(QStringLiteral("ABI_13"));
    }

    if (!AbiturfaecherDeckenAufgabenfelder(p, ReligionImAbitur::VertrittAufgabenfeldII))
        p.MeldungErfassen(QStringLiteral("LK1_13"));
    if (!ZweiAbiturfaecherAusDeutschMatheFremdsprache(p))
        p.MeldungErfassen(QStringLiteral("ABI_10"));
    if (ReligionUndSportAbiturfaecher(p))
        p.MeldungErfassen(QStringLiteral("ABI_11"));

    // Subjects that are not Abitur subjects are oral in Q2.2; a new
    // language may stay written.
    for (const TFachZeile& zeile : p.Faecher()) {
        const QString& fach = zeile.FachInternKrz;
        if (p.Schriftlich(fach, 6, 6) && !ListeEnthaelt(fach, p.FaecherAbitur)
            && !ListeEnthaelt(fach, p.FaecherFsNeu)) {
            p.MeldungErfassen(QStringLiteral("ABI_16"));
            break;
        }
    }
}

} // namespace gost
} // namespace mivo
