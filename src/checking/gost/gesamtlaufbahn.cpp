// The GOSt whole-course rules in the order in which the student sees their
// messages.
#include "checking/gost/gesamtlaufbahn.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/gemeinsam/abiturfaecher.h"
#include "checking/gemeinsam/leistungskurse.h"
#include "checking/gemeinsam/projektkurse.h"
#include "checking/gost/gesamtlaufbahn_themen.h"
#include "checking/gost/mehrfach.h"
#include "checking/semikolonliste.h"

namespace mivo {

void PruefeGOStGesamtlaufbahn(TAbiturBelegPruefer& p)
{
    // Duplicate subjects: languages by their first letter whatever their
    // semesters, other subjects with the same code that overlap.
    MehrfachPruefen(p, p.FaecherFS, true, true);
    MehrfachPruefen(p, MehrfachListe(p), false, false);

    // Obligations per subject and subject field.
    gost::DeutschPruefen(p);
    gost::KunstMusikPruefen(p);
    gost::FremdsprachenPruefen(p);
    gost::LateinPruefen(p);
    gost::ZweiteFremdspracheG(p);
    gost::GesellschaftPruefen(p);
    gost::GeschichteSowiPruefen(p);
    gost::ReligionPruefen(p);
    gost::MathematikPruefen(p);
    gost::NaturwissenschaftenPruefen(p);
    gost::SportPruefen(p);
    gost::SchwerpunktPruefen(p);
    gost::HinzuwahlPruefen(p);
    gost::BilingualPruefen(p);

    // Course counts, deepening and project courses, Abitur subjects.
    gost::KurseEPhasePruefen(p);
    gost::StundenbandbreitePruefen(p);
    LeistungskursePruefen(p);
    gost::GrundkursePruefen(p);
    gost::VertiefungskursePruefen(p);
    ProjektkursePruefen(p);
    gost::AnrechenbareKursePruefen(p);
    gost::JahresstundenPruefen(p);
    ErstesLeistungskursfachPruefen(p);
    gost::AbiturfaecherPruefen(p);
}

} // namespace mivo
