// The exam regulations in one table: each regulation's name, school form,
// type, grade numbers, the minimums its rules check and the thresholds of
// the count colours. The check rules, the counts footer, the choice lists
// and the repair of a student's regulation all read it here.
//
// How each place reads the school form (SchulformKrz):
// - the check: "WB" is an evening school or college, "GE" a Gesamtschule,
//   every other value (empty and unknown ones too) a Gymnasium;
// - the choice lists and the repair: empty behaves like "GY"; an unknown
//   form offers no regulation and repairs nothing;
// - the regulation type of the counts: only "GY", "GE" and "WB" give one;
//   empty and unknown forms give none (the counts then use the colours of
//   a regulation that is not G8).
#pragma once

#include "checking/anzahlen.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mivo {

// The colour thresholds of the course and hour boxes of one kind of
// semester (introductory or qualification phase).
struct TSemesterFarbgrenzen {
    double StundenMin = 0; // fewer hours: red
    double StundenGelb[2] = {}; // exactly one of these: yellow
    bool MitGelbenStunden = false;
    double StundenMax = 0; // up to this: lime; more: StundenDarueber
    TAnzeigeFarbe StundenDarueber = TAnzeigeFarbe::Lime;
    bool StundenOhneObergrenze = false;
    int KurseMin = 0; // fewer courses: red, else lime
    bool KurseGelbAmMin = false; // exactly KurseMin: yellow
    bool KurseNeutral = false; // the course box stays neutral
};

// The colour thresholds of the two totals.
struct TSummenFarbgrenzen {
    bool Gefaerbt = false; // false: both totals keep their colours
    int AnrechenbarMin = 0; // fewer countable courses: red
    int AnrechenbarMax = 0; // up to this: lime; more: AnrechenbarDarueber
    TAnzeigeFarbe AnrechenbarDarueber = TAnzeigeFarbe::Mittelgruen;
    // The average yearly hours: coloured only where the regulation sets a
    // minimum (below red, below JahresstundenGelbBis yellow, up to
    // JahresstundenMax lime, above mid green); otherwise neutral.
    std::optional<double> JahresstundenMin;
    double JahresstundenGelbBis = 0;
    double JahresstundenMax = 0;
};

struct TPruefOrdnung {
    const char* Name; // "APO-GOSt(B)10/G8"; empty for the stand-in of an unknown one
    const char* Schulform; // "GY", "GE" or "WB"
    const char* Typ; // "G8", "G9", "KL", "AG"; "?" for the stand-in
    bool Auswaehlbar; // offered in the regulation choice list
    int JgEF, JgQ1, JgQ2; // grade numbers of EF, Q1 and Q2

    // Minimums of the rules.
    int KurseEMin; // courses in each checked EF semester
    std::optional<double> StundenJeSemesterMin; // weekly hours in every semester (GOSt G8: 32)
    std::optional<double> JahresstundenMin; // average yearly hours (GOSt G8: 100)
    int GrundkurseQMin; // Grundkurse in each qualification semester
    int AnrechenbarMin; // countable qualification-phase courses
    std::optional<int> AnrechenbarMax; // at most (evening schools and colleges)
    // Evening schools and colleges: weekly hours in the checked EF
    // semester and in each qualification semester, and the codes their
    // shortfalls record.
    double StundenEMin;
    double StundenQMin;
    const char* KurseECode;
    const char* StundenECode;
    const char* GrundkurseQCode;
    const char* StundenQCode;

    // Count colours.
    TSemesterFarbgrenzen FarbenE;
    TSemesterFarbgrenzen FarbenQ;
    TSummenFarbgrenzen FarbenSummen;

    bool IstG8() const { return QLatin1String(Typ) == QLatin1String("G8"); }
};

// The school form as the check reads it: "WB", "GE" or "GY".
QString SchulformDerPruefung(const QString& schulformKrz);
// The school form as the choice lists and the repair read it: "GY" (also
// for an empty form), "GE", "WB", or nothing for an unknown form.
std::optional<QString> SchulformDerListen(const QString& schulformKrz);

// The regulation of this name at this school form (exact, case-sensitive
// comparison); nullptr when there is none.
const TPruefOrdnung* PruefOrdnungSuchen(const QString& schulform, const QString& name);
// The regulation, or the stand-in of its school kind when the name is not
// one of the school form's: at a Gymnasium or Gesamtschule the values of a
// regulation that is not G8, at an evening school or college no minimums
// and no colours of the totals.
const TPruefOrdnung& PruefOrdnungOderErsatz(const QString& schulform, const QString& name);
// The stand-in of the GOSt school kinds for a type other than "G8"; the
// G8 regulations share their values.
const TPruefOrdnung& GOStOrdnungVomTyp(const QString& typ);

// The names of the school form's regulations: all, or only those of the
// choice list (SchulformKrz as stored; see SchulformDerListen).
QStringList PruefOrdnungsNamen(const QString& schulformKrz, bool nurAuswaehlbar);

} // namespace mivo
