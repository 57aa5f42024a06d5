// Project courses (statistics code "PX"): when they may be taken and how
// they depend on their leading subjects. Shared by the whole-course rule
// sets of both school kinds; the codes are looked up in the loaded catalog.
#pragma once

#include <QString>

namespace mivo {

class TAbiturBelegPruefer;

// All project-course rules of a whole-course run, when the plan holds
// project courses: none in the introductory phase ("PF_10"), each with a
// first leading subject ("PF_LEITFACH", with the course's code in the text),
// at most one in the qualification phase ("PF_11"), then ProjektkursOK for
// each in list order up to the first that fails.
void ProjektkursePruefen(TAbiturBelegPruefer& p);

// Checks one project course against its leading subjects: a leading
// subject taken in two consecutive semesters of Q1.1 … Q2.2 ("PF_12"), the
// project course itself in two consecutive semesters ("PF_14"), and the
// leading subject at the latest alongside it ("PF_13"). True when nothing
// was recorded; a course without any qualification-phase course is fine.
bool ProjektkursOK(TAbiturBelegPruefer& p, const QString& fach);

} // namespace mivo
