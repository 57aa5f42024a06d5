/*
 * Builds the plan grid's column list and decides each cell's background and conflict text from its
 * model row. A semester cell takes its slot's flags, the two language columns turn grey for a
 * subject that is no foreign language and silver when locked, and the Abitur cell turns grey when
 * locked or when a required semester is empty.
 */
#include "planning/plananzeige.h"

#include "planning/planrow.h"

namespace mivo {

const std::array<PlanSpalteInfo, 12> kPlanSpalten = {{
    {"FachBez", 20, "Fach", "Fach", false},
    {"FachKrz", 10, "Kürzel", "Fach", true},
    {"Sprachenfolge", 4, "Spr.-~Folge", "Fremdspr.", false},
    {"FS_BeginnJgLookup", 4, "ab Jg.", "Fremdspr.", true},
    {"Kursart_E1", 6, "EF.1~(M,S)", "Einführungsphase", false},
    {"Kursart_E2", 6, "EF.2~(M,S)", "Einführungsphase", true},
    {"Kursart_Q1", 6, "Q1.1~(M,S,LK)", "Qualifikationsphase", false},
    {"Kursart_Q2", 6, "Q1.2~(M,S,LK)", "Qualifikationsphase", false},
    {"Kursart_Q3", 6, "Q2.1~(M,S,LK)", "Qualifikationsphase", false},
    {"Kursart_Q4", 6, "Q2.2~(M,S,LK)", "Qualifikationsphase", true},
    {"AbiturFach", 5, "Abitur-~fach", "", true},
    {"Reset", 2, " ", "", false},
}};

ZellenDarstellung ZellenFarben(const TAbiGridData& modell, const PlanRow& zeile, const QString& feldname,
                               bool schulformWB)
{
    ZellenDarstellung d;
    // The row's colour stays unless one of the cases below replaces it.
    d.hintergrund = modell.Farbe;
    const int slot = SlotAusSpalte(feldname);
    if (slot > 0) {
        const TZellenFlags& z = modell.zelle(slot);
        // Locked wins over required; a conflict shows in the text.
        if (z.Gesperrt)
            d.hintergrund = clGray;
        else if (z.Pflicht)
            d.hintergrund = clYellow;
        // Set apart from the background, so a locked or required cell can still show red conflict
        // text.
        d.konflikt = z.Konflikt;
    } else if (feldname == QLatin1String("Sprachenfolge") || feldname == QLatin1String("FS_BeginnJgLookup")) {
        const bool gesperrt =
            feldname == QLatin1String("Sprachenfolge") ? modell.SprFolgeGesperrt : modell.BeginnJgGesperrt;
        if (!modell.IstFS)
            d.hintergrund = clGray;
        else if (gesperrt)
            d.hintergrund = clSilver;
    } else if (feldname == QLatin1String("AbiturFach")) {
        bool belegt = true;
        // At a WB school the loop starts at semester 3, so an empty EF.1 or EF.2 does not grey the
        // Abitur cell.
        for (int s = schulformWB ? 3 : 1; s <= kSemesterAnzahl; ++s)
            belegt = belegt && !zeile.kursartIn(s).trimmed().isEmpty();
        if (modell.zelle(kAFSlot).Gesperrt || !belegt)
            d.hintergrund = clGray;
    }
    return d;
}

} // namespace mivo
