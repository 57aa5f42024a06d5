// The GOSt rules on the Abitur subjects: sport, the written third and oral
// fourth subject, the task fields and which subjects are written in Q2.2.
#include "checking/abiturbelegpruefer.h"
#include "checking/gemeinsam/abiturfaecher.h"
#include "checking/gost/gesamtlaufbahn_themen.h"
#include "checking/semikolonliste.h"

namespace mivo {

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
