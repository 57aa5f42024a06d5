/*
 * Builds the school profile from pair-rule rows and answers two questions about a subject: which
 * semesters its partner forces it to take, and which course types remain for a cell. Laden turns
 * every rule row into two mirrored entries. PlanEintragen then writes each subject's plan pattern
 * into the entries that name it. PflichtMuster and ErlaubteKursarten read only entries whose Fach1
 * is the subject, so the mirror is what lets a rule act on both sides. The patterns should be
 * recorded before either query is asked.
 */
#include "planning/schulprofil.h"

#include <optional>

namespace mivo {

namespace {

// Widths Kurz cuts the codes to: 20 characters for a subject, 3 for a course type, 12 for the
// phase string.
constexpr int kFachBreite = 20;
constexpr int kKursartBreite = 3;
constexpr int kPhasenBreite = 12;

// When a pair of positions (own pattern a, partner's pattern b) violates a
// rule with the course types (k1, k2).
struct Pflichtregel {
    const char* k1;
    const char* k2;
    bool (*verletzt)(QChar a, QChar b);
};

constexpr QChar G = QLatin1Char('G');
constexpr QChar L = QLatin1Char('L');
constexpr QChar N = QLatin1Char('-');

// Each rule judges one semester position, with a taken from the own pattern and b from the
// partner's. For {"LK","GK"}, own 'G' with partner 'G' violates the rule (own not L while the
// partner is G), and own 'L' with partner 'G' keeps it.
const Pflichtregel kPflichtregeln[] = {
    // Both must be taken throughout.
    {"", "", [](QChar a, QChar b) { return a == N || b == N; }},
    // Exactly one of them is a basic / advanced course.
    {"GK", "GK", [](QChar a, QChar b) { return (a == G) != (b == G); }},
    {"LK", "LK", [](QChar a, QChar b) { return (a == L) != (b == L); }},
    {"LK", "GK", [](QChar a, QChar b) { return a != L && b == G; }},
    {"GK", "LK", [](QChar a, QChar b) { return a != G && b == L; }},
    {"LK", "", [](QChar a, QChar b) { return (a == L && b == N) || (a != L && b != N); }},
    {"", "LK", [](QChar a, QChar b) { return (a == N && b == L) || (a != N && b != L); }},
    {"GK", "", [](QChar a, QChar b) { return (a == G && b == N) || (a != G && b != N); }},
    {"", "GK", [](QChar a, QChar b) { return (a == N && b == G) || (a != N && b != G); }},
};

// Linear lookup by the exact course-type pair. A pair that is not in the table yields null, and
// PflichtMuster then skips that entry.
const Pflichtregel* pflichtregel(const QString& k1, const QString& k2)
{
    for (const Pflichtregel& r : kPflichtregeln)
        if (k1 == QLatin1String(r.k1) && k2 == QLatin1String(r.k2))
            return &r;
    return nullptr;
}

// Both of slots 5 and 6 marked 'Z' means additional courses in the last two semesters.
bool zusatzkursPaar(const QString& muster)
{
    return MusterZeichen(muster, 5) == QLatin1Char('Z') && MusterZeichen(muster, 6) == QLatin1Char('Z');
}

} // namespace

QString TSchulprofil::MusterAusPlan(const QString& plan, const QString& vorlage)
{
    return RegelmusterAusPlan(plan, vorlage, true);
}

void TSchulprofil::Laden(const std::vector<FachPaarRegel>& qryProfil)
{
    Eintraege.clear();
    Eintraege.reserve(2 * qryProfil.size());
    for (const FachPaarRegel& r : qryProfil) {
        // A whole-course rule gets the whole-course pattern template and phase string. Every other
        // phase value gets the qualification-phase templates.
        const bool gesamt = r.phase == QLatin1String(kPhaseGesamt);
        TProfilData e;
        e.Fach1 = Kurz(r.fach1Krz, kFachBreite);
        e.Fach2 = Kurz(r.fach2Krz, kFachBreite);
        // A whole-course rule carries no course-type requirement.
        e.Kursart1 = gesamt ? QString() : Kurz(r.kursart1, kKursartBreite);
        e.Kursart2 = gesamt ? QString() : Kurz(r.kursart2, kKursartBreite);
        e.Muster1 = e.Muster2 = QString::fromLatin1(gesamt ? kMusterGesamt : kMusterQ);
        e.Phasen = Kurz(QString::fromLatin1(gesamt ? kPhasenGesamt : kPhasenQ), kPhasenBreite);
        // Only subjects and course types need swapping, because both patterns are still the same
        // template. PlanEintragen fills each side later.
        TProfilData spiegel = e;
        std::swap(spiegel.Fach1, spiegel.Fach2);
        std::swap(spiegel.Kursart1, spiegel.Kursart2);
        Eintraege.push_back(std::move(e));
        Eintraege.push_back(std::move(spiegel));
    }
}

void TSchulprofil::PlanEintragen(const QString& fachKrz, const QString& planmuster)
{
    for (TProfilData& e : Eintraege) {
        // Only the first matching side of an entry is written, so an entry with the same subject
        // on both sides gets only Muster1.
        if (e.Fach1 == fachKrz)
            e.Muster1 = MusterAusPlan(planmuster, e.Muster1);
        else if (e.Fach2 == fachKrz)
            e.Muster2 = MusterAusPlan(planmuster, e.Muster2);
    }
}

namespace {

// The first slot of an entry's rule when the entry is about this subject
// and either of its patterns holds a course from there on; else nothing.
std::optional<int> RegelGreift(const TProfilData& e, const QString& fachKrz)
{
    if (e.Fach1 != fachKrz)
        return std::nullopt;
    const int start = RegelStart(e.Phasen);
    // An entry with no course on either side from the rule's start has nothing to compare and does
    // not apply.
    if (!HatBelegung(e.Muster1, start) && !HatBelegung(e.Muster2, start))
        return std::nullopt;
    return start;
}

} // namespace

QString TSchulprofil::PflichtMuster(const QString& fachKrz) const
{
    for (const TProfilData& e : Eintraege) {
        const std::optional<int> start = RegelGreift(e, fachKrz);
        if (!start)
            continue;
        const Pflichtregel* regel = pflichtregel(e.Kursart1, e.Kursart2);
        if (!regel)
            continue;
        bool verletzt = false;
        // Slots from the rule's start through 6 are tested, and the first violated slot ends the
        // loop.
        for (int i = *start; i <= 6 && !verletzt; ++i)
            verletzt = regel->verletzt(MusterZeichen(e.Muster1, i), MusterZeichen(e.Muster2, i));
        // A pair of additional courses in Q2.1 and Q2.2 satisfies the profile.
        if (verletzt && (zusatzkursPaar(e.Muster1) || zusatzkursPaar(e.Muster2)))
            verletzt = false;
        // The first violated entry decides. A start at slot 1 asks for all six semesters, and any
        // later start gives "--++++". For example, an LK/GK rule starting at slot 3 with 'G' on
        // both sides returns "--++++".
        if (verletzt)
            return *start == 1 ? QStringLiteral("++++++") : QStringLiteral("--++++");
    }
    return QStringLiteral("------");
}

QString TSchulprofil::ErlaubteKursarten(const QString& fachKrz) const
{
    QString ergebnis;
    for (const TProfilData& e : Eintraege) {
        const std::optional<int> start = RegelGreift(e, fachKrz);
        if (!start)
            continue;
        // An entry with no course type on either side restricts nothing and ends the search. Later
        // entries of the subject are then not consulted.
        if (e.Kursart1.isEmpty() && e.Kursart2.isEmpty())
            break;
        const QChar k1 = KursartBuchstabe(e.Kursart1);
        const QChar k2 = KursartBuchstabe(e.Kursart2);
        const QString& s2 = e.Muster2;
        // The partner pattern is scanned over all its positions, not only from the rule's start.
        const bool partnerG = s2.contains(G);
        const bool partnerL = s2.contains(L);
        // Spalte 1 and 2 are the E1 and E2 cells. There, an advanced-course requirement still
        // leaves only M and S.
        const bool ephase = Spalte == 1 || Spalte == 2;
        QString buchstaben;
        // Example: own LK paired with a required partner LK that the partner plans with an L gives
        // "L" in Q cells and "MS" in E1/E2. If the partner has no L, buchstaben stays empty.
        if (k1 == QLatin1Char(' ')) {
            buchstaben = QStringLiteral("MSL");
        } else if (k1 == L) {
            if ((k2 == L && partnerL) || (k2 == G && partnerG))
                buchstaben = ephase ? QStringLiteral("MS") : QStringLiteral("L");
            else if (k2 == QLatin1Char(' ') && (partnerG || partnerL))
                buchstaben = QStringLiteral("L");
        } else if (k1 == G) {
            if ((k2 == L && partnerL) || (k2 == G && partnerG) || (k2 == QLatin1Char(' ') && (partnerG || partnerL)))
                buchstaben = QStringLiteral("MS");
        }
        // Each applying entry's letters go to BuchstabenAnhaengen. This includes an empty string
        // when no branch matched.
        BuchstabenAnhaengen(ergebnis, buchstaben);
    }
    return ergebnis;
}

} // namespace mivo
