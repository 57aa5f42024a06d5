// A stand-in for the suggestion search until the search itself is built:
// it finds nothing, and applies steps one gesture after the other.
#include "planning/vorschlaege.h"

#include "planning/kursarten.h"
#include "planning/planeditor.h"

namespace mivo {

std::vector<TMeldungsVorschlaege> VorschlaegeSuchen(TPlanEditor&, TSchuelerSitzung&, const QString&,
                                                    const TVorschlagsGrenzen&)
{
    return {};
}

bool TPlanEditor::VorschlagAnwenden(const std::vector<VorschlagSchritt>& schritte)
{
    bool geaendert = false;
    for (const VorschlagSchritt& s : schritte) {
        int zeile = -1;
        for (int i = 0; i < static_cast<int>(model().zeilen().size()); ++i)
            if (model().zeilen()[static_cast<std::size_t>(i)].fachKrz == s.fachKrz)
                zeile = i;
        if (zeile < 0)
            return geaendert;
        const PlanFeld feld = s.slot == kAFSlot ? PlanFeld::AbiturFach : KursartFeld(s.slot);
        if (s.klicks == 0)
            geaendert |= ZelleLeeren(zeile, feld);
        for (int k = 0; k < s.klicks; ++k)
            geaendert |= ZelleKlicken(zeile, feld);
    }
    return geaendert;
}

} // namespace mivo
