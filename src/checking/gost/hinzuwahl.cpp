// Subjects added after EF.1: apart from the courses the regulation allows
// to start later, every subject must be taken from EF.1 on without a gap
// before its last semester.
#include "checking/gost/gesamtlaufbahn_themen.h"

#include "checking/abiturbelegpruefer.h"

namespace mivo::gost {

namespace {

// History or social studies that is dropped after EF or continues as an
// additional course may start later.
bool GeschichteSowiOhneQKurs(const TFachZeile& zeile)
{
    if (!IstEinerVon(zeile.FachStatKrz, {"GE", "SW"}))
        return false;
    bool leer = true;
    for (int s = 3; s <= 6; ++s) {
        const QString ka = zeile.Kursart(s);
        if (ka == QLatin1String("ZK"))
            return true;
        if (!ka.trimmed().isEmpty())
            leer = false;
    }
    return leer;
}

bool DarfSpaeterBeginnen(const TAbiturBelegPruefer& p, const TFachZeile& zeile)
{
    // Literature, instrumental practice, religion, deepening and project
    // courses; philosophy where it stands in for religion.
    if (IstEinerVon(zeile.FachStatKrz, {"LI", "IV", "KR", "ER", "HR", "IR", "AR", "YR", "VX", "PX"}))
        return true;
    return p.PLErsetztRE() && zeile.FachStatKrz == QLatin1String("PL");
}

} // namespace

void HinzuwahlPruefen(TAbiturBelegPruefer& p)
{
    for (const TFachZeile& zeile : p.Faecher()) {
        if (GeschichteSowiOhneQKurs(zeile) || DarfSpaeterBeginnen(p, zeile))
            continue;
        for (int s = 2; s <= 6; ++s) {
            if (p.Belegt(zeile.FachInternKrz, s, s) && !p.Belegt(zeile.FachInternKrz, s - 1, s - 1)) {
                p.MeldungErfassen(QStringLiteral("E1BEL_10"));
                return;
            }
        }
    }
}

} // namespace mivo::gost
