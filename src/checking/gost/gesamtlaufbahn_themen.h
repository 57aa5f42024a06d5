// The topics of the GOSt whole-course rules, each recording its own
// messages. The entry function (gost/gesamtlaufbahn.cpp) calls them; the
// order of its calls is the order in which the student sees the messages.
#pragma once

#include "checking/semikolonliste.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace mivo {

class TAbiturBelegPruefer;

namespace gost {

// ---- First half: obligations per subject and subject field -----------------
void DeutschPruefen(TAbiturBelegPruefer& p); // "D_10", "D_11"
void KunstMusikPruefen(TAbiturBelegPruefer& p); // "KU_MU_10"
void FremdsprachenPruefen(TAbiturBelegPruefer& p); // "FS_10", "FS_11", "FS_12"
void LateinPruefen(TAbiturBelegPruefer& p); // "L_10", "L_11", "L_12"
void ZweiteFremdspracheG(TAbiturBelegPruefer& p); // "FS_13", "FS_14"
void GesellschaftPruefen(TAbiturBelegPruefer& p); // "GW_10", "GW_11", "GW_12"
void GeschichteSowiPruefen(TAbiturBelegPruefer& p); // "GE_10", "SW_10"
// Religion, or philosophy in its place, in every semester of the range;
// plErsetztRE (when given) is set where philosophy stands in.
bool ReligionOK(const TAbiturBelegPruefer& p, int von, int bis, bool* plErsetztRE = nullptr);
// Philosophy stands in for religion in one of the semesters the religion
// rule examines: computed once before the rules (the later-start rule
// reads it).
bool PhilosophieErsetztReligion(const TAbiturBelegPruefer& p);
void ReligionPruefen(TAbiturBelegPruefer& p); // "RE_10"
void MathematikPruefen(TAbiturBelegPruefer& p); // "M_10", "M_11"
void NaturwissenschaftenPruefen(TAbiturBelegPruefer& p); // "NW_10", "NW_11"
void SportPruefen(TAbiturBelegPruefer& p); // "SP_10"
void SchwerpunktPruefen(TAbiturBelegPruefer& p); // "NW_FS_10" … "NW_FS_13"
void HinzuwahlPruefen(TAbiturBelegPruefer& p); // "E1BEL_10"
void BilingualPruefen(TAbiturBelegPruefer& p); // "BIL_10" … "BIL_14"

// ---- Second half: course counts and Abitur subjects ------------------------
void KurseEPhasePruefen(TAbiturBelegPruefer& p); // "ANZ_10"
void StundenbandbreitePruefen(TAbiturBelegPruefer& p); // "ANZ_11"
void GrundkursePruefen(TAbiturBelegPruefer& p); // "GKS_10", "GKS_11"
void VertiefungskursePruefen(TAbiturBelegPruefer& p); // "VF_10", "VF_11", "VF_12"
void AnrechenbareKursePruefen(TAbiturBelegPruefer& p); // "ANZ_12", "ANZ_13"
void JahresstundenPruefen(TAbiturBelegPruefer& p); // computes Jahresstunden; "WST_10"
// "ABI_15", "ABI_12", "ABI_13", "LK1_13", "ABI_10", "ABI_11", "ABI_16"
void AbiturfaecherPruefen(TAbiturBelegPruefer& p);

} // namespace gost
} // namespace mivo
