/*
 * Keeps the pair rules between subjects in Eintraege. Each rule is stored twice, once as read and
 * once mirrored, so every lookup matches only Fach1. Laden and PaarHinzufuegen fill the list.
 * PlanEintragen then writes a subject's current plan pattern, begin year and advanced-course flag
 * into every entry naming it. KonfliktMuster and ErlaubteKursarten read those patterns, so they
 * reflect the plan only after PlanEintragen has run for the partner subjects.
 */
#include "planning/nmfachkombi.h"

#include "planning/kursarten.h"

namespace mivo {

namespace {

// Widths passed to Kurz for subject codes, course types and phase texts.
constexpr int kFachBreite = 20;
constexpr int kKursartBreite = 3;
constexpr int kPhasenBreite = 12;

// Pattern characters compared in the checks below. Plus marks a conflicting semester in
// KonfliktMuster's result; X positions are never marked, and N positions are skipped for the
// restricted subjects.
constexpr QChar G = QLatin1Char('G');
constexpr QChar L = QLatin1Char('L');
constexpr QChar N = QLatin1Char('-');
constexpr QChar X = QLatin1Char('/');
constexpr QChar Plus = QLatin1Char('+');

// A pattern still equal to one of the initial templates has had no plan written into it.
bool nichtBelegt(const QString& muster)
{
    return muster == QLatin1String(kMusterGesamt) || muster == QLatin1String(kMusterQ);
}

// The partner's pattern holds the letter somewhere from start to Q2.2.
bool hatAb(const QString& s2, QChar c, int start)
{
    for (int i = start; i <= 6; ++i)
        if (MusterZeichen(s2, i) == c)
            return true;
    return false;
}

// The previous pattern serves as the template for the new one. The begin year is replaced only
// when the trimmed text parses as an integer; otherwise the old value stays.
void eintragen(QString& muster, int& beginnJg, bool& lkMoegl, const QString& plan, bool lkMoeglich,
               const QString& beginn)
{
    muster = TNMFachKombi::MusterAusPlanNM(plan, muster);
    lkMoegl = lkMoeglich;
    if (!beginn.isEmpty()) {
        bool ok = false;
        const int jahr = beginn.trimmed().toInt(&ok);
        if (ok)
            beginnJg = jahr;
    }
}

} // namespace

QString TNMFachKombi::MusterAusPlanNM(const QString& plan, const QString& vorlage)
{
    return RegelmusterAusPlan(plan, vorlage, false);
}

void TNMFachKombi::Laden(const std::vector<FachPaarRegel>& qryNMFachKombi)
{
    Eintraege.clear();
    // Two entries per rule: the rule as read and its mirror.
    Eintraege.reserve(2 * qryNMFachKombi.size());
    for (const FachPaarRegel& r : qryNMFachKombi) {
        const bool gesamt = r.phase == QLatin1String(kPhaseGesamt);
        TNMData e;
        e.Fach1 = Kurz(r.fach1Krz, kFachBreite);
        e.Fach2 = Kurz(r.fach2Krz, kFachBreite);
        e.IstFS1 = r.istFS1;
        e.IstFS2 = r.istFS2;
        // Whole-phase rules carry no course types, which both queries treat as a rule on the
        // subjects alone.
        e.Kursart1 = gesamt ? QString() : Kurz(r.kursart1, kKursartBreite);
        e.Kursart2 = gesamt ? QString() : Kurz(r.kursart2, kKursartBreite);
        e.Muster1 = e.Muster2 = QString::fromLatin1(gesamt ? kMusterGesamt : kMusterQ);
        e.Phasen = Kurz(QString::fromLatin1(gesamt ? kPhasenGesamt : kPhasenQ), kPhasenBreite);
        // The mirror swaps subjects, language flags and course types; both patterns are the same
        // template, so they need no swap.
        TNMData spiegel = e;
        std::swap(spiegel.Fach1, spiegel.Fach2);
        std::swap(spiegel.IstFS1, spiegel.IstFS2);
        std::swap(spiegel.Kursart1, spiegel.Kursart2);
        Eintraege.push_back(std::move(e));
        Eintraege.push_back(std::move(spiegel));
    }
}

// Only entries without course types count, so a typed rule for the same subjects does not block an
// added pair.
bool TNMFachKombi::PaarVorhanden(const QString& fach1, const QString& fach2) const
{
    for (const TNMData& e : Eintraege)
        if (e.Fach1 == fach1 && e.Fach2 == fach2 && e.Kursart1.isEmpty() && e.Kursart2.isEmpty())
            return true;
    return false;
}

void TNMFachKombi::PaarHinzufuegen(const QString& fach1, const QString& muster1, const QString& muster2,
                                   const QString& fach2)
{
    if (PaarVorhanden(fach1, fach2))
        return;
    // Added pairs are two languages over the whole phase, without course types, with each pattern
    // cut to six characters.
    TNMData e;
    e.Fach1 = Kurz(fach1, kFachBreite);
    e.Muster1 = muster1.left(6);
    e.Fach2 = Kurz(fach2, kFachBreite);
    e.Muster2 = muster2.left(6);
    e.IstFS1 = e.IstFS2 = true;
    e.Phasen = QString::fromLatin1(kPhasenGesamt);
    TNMData spiegel = e;
    std::swap(spiegel.Fach1, spiegel.Fach2);
    std::swap(spiegel.Muster1, spiegel.Muster2);
    Eintraege.push_back(std::move(e));
    Eintraege.push_back(std::move(spiegel));
}

void TNMFachKombi::PlanEintragen(const QString& fachKrz, const QString& planmuster, bool lkMoeglich,
                                 const QString& beginnJg)
{
    // A subject appears as Fach1 in one copy and as Fach2 in its mirror, so both copies are
    // updated.
    for (TNMData& e : Eintraege) {
        if (e.Fach1 == fachKrz)
            eintragen(e.Muster1, e.BeginnJg1, e.LKMoegl1, planmuster, lkMoeglich, beginnJg);
        else if (e.Fach2 == fachKrz)
            eintragen(e.Muster2, e.BeginnJg2, e.LKMoegl2, planmuster, lkMoeglich, beginnJg);
    }
}

QString TNMFachKombi::KonfliktMuster(const QString& fachKrz, const QString& statistikKrz) const
{
    QString ergebnis = QStringLiteral("------");
    // For religion, PL and VX, only semesters whose partner character is not N are marked.
    const bool nurBelegteSemester =
        IstReligion(statistikKrz) || statistikKrz == QLatin1String("PL") || statistikKrz == QLatin1String("VX");
    for (const TNMData& e : Eintraege) {
        if (e.Fach1 != fachKrz)
            continue;
        const int start = RegelStart(e.Phasen);
        // A language without a known begin year conflicts everywhere with a
        // partner language whose begin year is known.
        if (e.IstFS1 && e.IstFS2 && e.BeginnJg1 < 0 && e.BeginnJg2 > 0)
            return QStringLiteral("++++++");
        const QString& s2 = e.Muster2;
        const QString& k1 = e.Kursart1;
        const QString& k2 = e.Kursart2;
        bool flag = false;
        if (k1.isEmpty() && k2.isEmpty()) {
            // A rule without course types conflicts as soon as the partner is taken anywhere from
            // the rule's start.
            flag = HatBelegung(s2, start);
        } else if (k1 == QLatin1String("GK") && k2 == QLatin1String("GK")) {
            for (int i = start; i <= 6; ++i) {
                // In the introductory phase every basic course of the partner
                // conflicts; in the qualification phase only when the subject
                // cannot escape into an advanced course.
                if (MusterZeichen(s2, i) == G && (i <= 2 || !e.LKMoegl1)) {
                    ergebnis[i - 1] = Plus;
                    flag = true;
                }
            }
        } else if (k1.isEmpty() && k2 == QLatin1String("LK")) {
            flag = hatAb(s2, L, start);
        } else if (k1.isEmpty() && k2 == QLatin1String("GK")) {
            flag = hatAb(s2, G, start);
        } else if (k1 == QLatin1String("GK") && k2 == QLatin1String("LK")) {
            // A subject that can only be a basic course conflicts with the
            // partner's advanced course.
            flag = !e.LKMoegl1 && hatAb(s2, L, start);
        }
        if (!flag)
            continue;
        // Once an entry conflicts, every semester is marked except those where the partner shows
        // X, including semesters before the rule's start.
        for (int i = 1; i <= 6; ++i) {
            const QChar c = MusterZeichen(s2, i);
            if (c != X && (!nurBelegteSemester || c != N))
                ergebnis[i - 1] = Plus;
        }
    }
    return ergebnis;
}

// relSpalte 0 tests the partner's letter in any semester; any other value tests that one slot.
QString TNMFachKombi::ErlaubteKursarten(const QString& fachKrz, const QString& statistikKrz, int relSpalte) const
{
    QString ergebnis;
    for (const TNMData& e : Eintraege) {
        if (e.Fach1 != fachKrz)
            continue;
        // Entries where neither side has a written plan are skipped.
        if (nichtBelegt(e.Muster1) && nichtBelegt(e.Muster2))
            continue;
        if (e.Kursart1.isEmpty() && e.Kursart2.isEmpty()) {
            // History and social sciences keep their additional course.
            if ((statistikKrz == QLatin1String("GE") || statistikKrz == QLatin1String("SW"))
                && (Spalte == 5 || Spalte == 6))
                ergebnis = QStringLiteral("Z ");
            // The first rule without course types ends the loop. For GE or SW, when the member
            // Spalte is 5 or 6, the letters collected so far are replaced by "Z "; otherwise they
            // stay.
            break;
        }
        const QChar k1 = KursartBuchstabe(e.Kursart1);
        const QChar k2 = KursartBuchstabe(e.Kursart2);
        const QString& s2 = e.Muster2;
        const bool partnerHatK2 = relSpalte == 0 ? s2.contains(k2) : MusterZeichen(s2, relSpalte) == k2;
        QString buchstaben;
        // When the subject's own course type gives a blank letter, all three letters are offered.
        if (k1 == QLatin1Char(' ') && (k2 == L || k2 == G)) {
            buchstaben = QStringLiteral("MSL");
        } else if (k1 == L && (k2 == L || k2 == G)) {
            if (partnerHatK2)
                buchstaben = QStringLiteral("MS");
        } else if (k1 == G && (k2 == L || k2 == G)) {
            if (partnerHatK2)
                buchstaben =
                    relSpalte == 0 && MusterZeichen(s2, Spalte) == X ? QStringLiteral("MS") : QStringLiteral("L");
        }
        BuchstabenAnhaengen(ergebnis, buchstaben);
    }
    return ergebnis;
}

} // namespace mivo
