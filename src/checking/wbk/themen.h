// The topics of the rules at evening schools and colleges, each recording
// its own messages in the WBK catalog. The two entry functions (wbk/ephase.cpp,
// wbk/gesamt.cpp) call them; the order of their calls is the order in which
// the student sees the messages.
//
// The introductory-phase rules check one semester only: s is the semester
// of the check phase (1 = EF.1, 2 = EF.2), and every range is s..s.
#pragma once

#include <QString>

namespace mivo {

class TAbiturBelegPruefer;

namespace wbk {

// The two regulations: the college ("APO-WBK10-KL") and the evening
// grammar school ("APO-WBK10-AG"). Under any other regulation the rules
// that depend on one of them record nothing.
bool IstKolleg(const TAbiturBelegPruefer& p);
bool IstAbendgymnasium(const TAbiturBelegPruefer& p);

// The first foreign language of the student's language sequence.
bool ErsteFremdsprache(const TAbiturBelegPruefer& p, const QString& fach);
// The languages whose language-sequence entry is "N" (proven) or "P"
// (language examination): a second foreign language needs no more courses.
QString NachgewieseneFS(const TAbiturBelegPruefer& p);

// ---- Introductory phase ------------------------------------------------------
void DeutschEPruefen(TAbiturBelegPruefer& p, int s); // "D_1"
void FremdsprachenEPruefen(TAbiturBelegPruefer& p, int s); // "FS_1" … "FS_4"
void GesellschaftReligionEPruefen(TAbiturBelegPruefer& p, int s); // "GW_1", "GW_2", "RE_1"
void MathematikEPruefen(TAbiturBelegPruefer& p, int s); // "M_1"
void NaturwissenschaftenEPruefen(TAbiturBelegPruefer& p, int s); // "NW_1", "NW_2"
// "VF_1", "ANZ_1_KL"/"ANZ_1_AG", computes Jahresstunden, "ANZ_2_KL"/"ANZ_2_AG".
void KurszahlenEPruefen(TAbiturBelegPruefer& p, int s);

// ---- Whole course --------------------------------------------------------------
void DeutschPruefen(TAbiturBelegPruefer& p); // "D_10" … "D_13"
void FremdsprachenPruefen(TAbiturBelegPruefer& p); // "FS_10" … "FS_14"
void ZweiteFremdsprachePruefen(TAbiturBelegPruefer& p); // "FS_15"
void AufgabenfeldIPruefen(TAbiturBelegPruefer& p); // "ANZ_AGF1_A", "ANZ_AGF1_B", "ABI_10"
// "SW_RE_10", "SW_RE_11", "SW_RE_12", "ABI_10"
void GesellschaftReligionPruefen(TAbiturBelegPruefer& p);
void MathematikPruefen(TAbiturBelegPruefer& p); // "M_10" … "M_13"
void NaturwissenschaftenPruefen(TAbiturBelegPruefer& p); // "NW_10"
void AufgabenfeldIIIPruefen(TAbiturBelegPruefer& p); // "M_NW_10", "ABI_10"
void GrundkursePruefen(TAbiturBelegPruefer& p); // "GKS_10_KL", "GKS_11_KL", "GKS_10_AG", "GKS_11_AG"
void VertiefungskursePruefen(TAbiturBelegPruefer& p); // "VF_10"
void AnrechenbareKursePruefen(TAbiturBelegPruefer& p); // "ANZ_KL_1", "ANZ_KL_2", "ANZ_AG"
void AufgabenfeldStundenPruefen(TAbiturBelegPruefer& p); // "AGF1_SUMME", "AGF2_SUMME", "AGF3_SUMME"
void AbiturfaecherPruefen(TAbiturBelegPruefer& p); // "ABIF_10" … "ABIF_14"

// The subjects of a task field in the qualification phase: those taken in
// every semester Q1.1 … Q2.2 (this row only), and of these the ones
// written from Q1.1 to Q2.1.
struct TFeldbelegung {
    QString Durchgehend;
    QString Schriftlich;
};
TFeldbelegung FeldbelegungQ(const TAbiturBelegPruefer& p, const QString& liste);

// How long a subject must be written in the qualification phase, by its
// Abitur number: as first or second Abitur subject nothing is asked here,
// as third Q1.1 … Q2.2 (als3), as fourth Q1.1 … Q2.1 (als4), otherwise
// Q1.1 … Q1.2 (ohneAbitur; nullptr when no such obligation applies).
// Records the code of the obligation that is not met.
void SchriftlichNachAbiturfachPruefen(TAbiturBelegPruefer& p, const QString& fach, const char* als3, const char* als4,
                                      const char* ohneAbitur);

// An Abitur subject must have been taken in EF.1 or EF.2: records "ABI_10"
// with the subject's code in the text for each subject of the list that
// is an Abitur subject without a course in the introductory phase. A
// subject of task field II is spared when its predecessor was taken there
// (mitVorgaenger).
void AbiturfachOhneEPhasePruefen(TAbiturBelegPruefer& p, const QString& liste, bool mitVorgaenger);

} // namespace wbk
} // namespace mivo
