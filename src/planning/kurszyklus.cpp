/*
 * Works out the click cycles of plan cells. KursartZyklus collects the row's facts and takes the
 * first matching row of the phase table: kEPhase for slots 1-2, kQPhase for slots 3-6. It returns
 * that row's base for the slot either as it stands, through the caller's filter, or as an
 * additional-course cycle that ZKBuchstabe completes. AbiturZyklus matches the four
 * qualification-phase letters against kAbitur; it returns either a fixed cycle or the free
 * candidate numbers from FreieAbiturNummern. NaechstePosition advances one step along any cycle.
 * Because the first matching row wins, the order of the table rows decides the outcome.
 */
#include "planning/kurszyklus.h"
#include "planning/kursarten.h"

#include "planning/planrow.h"
#include "planning/planschuldaten.h"

#include <array>

namespace mivo {

namespace {

// What the choice of a course-type cycle looks at.
struct ZyklusFakten {
    QString K; // StatistikKrz
    bool istFS; // IstFS is "J"
    bool nurSchriftlichEF; // E1_S_M / E2_S_M of the clicked introductory slot
    bool zulaessig; // SpracheZulaessig
    bool neueFS; // IstNeueFS
    bool wb; // school form "WB"
    bool af12; // AF12_Moegl is "J"
    bool af14; // AF14_Moegl is "J"

    // Exact, case-sensitive comparison of the statistics code with each listed code.
    bool kIn(std::initializer_list<const char*> codes) const
    {
        for (const char* c : codes)
            if (K == QLatin1String(c))
                return true;
        return false;
    }
};

// How a table row's base cycle becomes the cell's cycle.
enum class Aufbau {
    Ungefiltert, // the base as it stands
    Gefiltert, // KursartFiltern(base)
    Zusatzkurs, // history and social sciences: filtered, trimmed, maybe "Z", then a blank
};

// One row of a cycle table: the first row whose condition holds decides.
// The base cycles are per slot: EF.1, EF.2 for the introductory phase,
// Q1.1 .. Q2.2 for the qualification phase.
template <size_t N>
struct ZyklusZeile {
    bool (*gilt)(const ZyklusFakten&);
    std::array<const char*, N> basis;
    Aufbau aufbau;
};

// Introductory phase.
const ZyklusZeile<2> kEPhase[] = {
    {[](const ZyklusFakten& f) { return f.nurSchriftlichEF; }, {"S ", "S "}, Aufbau::Gefiltert},
    {[](const ZyklusFakten& f) {
         // Comes after the written-only row, which therefore wins for German and mathematics.
         // Their base has no blank, so KursartFiltern adds none either.
         return f.kIn({"D", "M"});
     },
     {"S", "S"},
     Aufbau::Gefiltert},
    {[](const ZyklusFakten& f) { return f.K == QLatin1String("VX"); }, {"M ", "M "}, Aufbau::Ungefiltert},
    {[](const ZyklusFakten& f) { return f.K == QLatin1String("PX"); }, {"", ""}, Aufbau::Ungefiltert},
    {[](const ZyklusFakten& f) { return !f.istFS; }, {"SM ", "SM "}, Aufbau::Gefiltert},
    {[](const ZyklusFakten& f) { return f.zulaessig; }, {"S ", "S "}, Aufbau::Gefiltert},
    {[](const ZyklusFakten&) { return true; }, {"", ""}, Aufbau::Ungefiltert},
};

// Qualification phase.
const ZyklusZeile<4> kQPhase[] = {
    {[](const ZyklusFakten& f) {
         // Outside WB, German and mathematics may take an advanced course only in Q1.1 ("SL") and
         // become oral-capable only in Q2.2.
         return f.kIn({"D", "M"}) && !f.wb;
     },
     {"SL", "S", "S", "MS"},
     Aufbau::Gefiltert},
    {[](const ZyklusFakten& f) {
         // At a WB school, Q2.1 also offers the oral course.
         return f.kIn({"D", "M"}) && f.wb;
     },
     {"SL", "S", "MS", "MS"},
     Aufbau::Gefiltert},
    {[](const ZyklusFakten& f) {
         // These subjects cycle only between oral and empty, filtered by the pair rules.
         return f.kIn({"VX", "PX", "LI", "IV"});
     },
     {"M ", "M ", "M ", "M "},
     Aufbau::Gefiltert},
    {[](const ZyklusFakten& f) { return f.neueFS && !f.wb && f.zulaessig; },
     {"S ", "S ", "S ", "S "},
     Aufbau::Ungefiltert},
    {[](const ZyklusFakten& f) { return f.neueFS && !f.wb; }, {"", "", "", ""}, Aufbau::Ungefiltert},
    {[](const ZyklusFakten& f) { return f.neueFS && f.zulaessig; }, {"MS ", "MS ", "MS ", "MS "}, Aufbau::Ungefiltert},
    {[](const ZyklusFakten& f) { return f.neueFS; }, {"", "", "", ""}, Aufbau::Ungefiltert},
    {[](const ZyklusFakten& f) {
         // History and social sciences have a base without a blank; the Zusatzkurs build adds the
         // optional "Z" and the closing blank.
         return f.kIn({"GE", "SW"});
     },
     {"MSL", "MS", "MS", "MS"},
     Aufbau::Zusatzkurs},
    {[](const ZyklusFakten& f) { return f.af12; }, {"MSL ", "MS ", "MS ", "MS "}, Aufbau::Gefiltert},
    {[](const ZyklusFakten& f) { return f.af14; }, {"MS ", "MS ", "MS ", "MS "}, Aufbau::Gefiltert},
    {[](const ZyklusFakten&) { return true; }, {"M ", "M ", "M ", "M "}, Aufbau::Gefiltert},
};

// Both tables end with a row that always holds, so the loop returns before the fallback line.
template <size_t N, size_t M>
const ZyklusZeile<N>& ersteZeile(const ZyklusZeile<N> (&tabelle)[M], const ZyklusFakten& f)
{
    for (const ZyklusZeile<N>& z : tabelle)
        if (z.gilt(f))
            return z;
    return tabelle[M - 1];
}

// The Abitur cycles by the first letters of the four qualification-phase
// course types; sport has its own column.
struct AbiturZeile {
    // The first letters of the Q1.1..Q2.2 course types, as collected by AbiturZyklus.
    const char* muster;
    const char* sport; // a cycle, as it stands
    const char* kandidatenSport; // or: free numbers of these candidates, then a blank
    const char* sonst;
    const char* kandidatenSonst;
};

// A null cycle means that the candidate column is used instead: for a non-sport "SSSS" row, the
// cycle is the free numbers among "34" plus a blank.
const AbiturZeile kAbitur[] = {
    {"LLLL", "2", nullptr, "12", nullptr},
    {"SSSS", "4 ", nullptr, nullptr, "34"},
    {"SSSM", nullptr, "4", nullptr, "43"},
};

} // namespace

QString KursartLK(const QString& buchstabe)
{
    if (buchstabe == QLatin1String("L"))
        return QStringLiteral("LK");
    if (buchstabe == QLatin1String("Z"))
        return QStringLiteral("ZK");
    return buchstabe;
}

QString ZKBuchstabe(int slot, const QString& statistikKrz, const QString& uSprache, const QString& kursartQ2,
                    const PlanSchuldaten& schule)
{
    QString einstellung;
    if (statistikKrz == QLatin1String("GE"))
        einstellung = schule.zkBeginnGE;
    else if (statistikKrz == QLatin1String("SW"))
        einstellung = schule.zkBeginnSW;
    if (einstellung == QLatin1String("N") || uSprache != QLatin1String("D"))
        return {};
    if (slot != 5 && slot != 6)
        return {};
    return kursartQ2.trimmed().isEmpty() ? QStringLiteral("Z") : QString();
}

// Trace with basis "MS ", spalte 4, no profile letters and nmErlaubt "LS": r is "LS"; the base has
// no L, so r becomes "S"; the base has a blank, so the result is "S ".
QString KursartFiltern(const QString& basis, int spalte, const QString& profilErlaubt, const QString& nmErlaubt)
{
    QString r = profilErlaubt.isEmpty() ? nmErlaubt : profilErlaubt;
    if (r.isEmpty())
        return basis;
    // An advanced course is chosen in Q1.1 only, and only where the usual
    // cycle offers one.
    if (r.contains(QLatin1Char('L')) && (!basis.contains(QLatin1Char('L')) || spalte != 3))
        r.remove(r.indexOf(QLatin1Char('L')), 1);
    // If every allowed letter was removed, only emptying the cell remains.
    if (r.isEmpty())
        r = QStringLiteral(" ");
    if (basis.contains(QLatin1Char(' ')) && !r.contains(QLatin1Char(' ')))
        r += QLatin1Char(' ');
    return r;
}

QString KursartZyklus(const PlanRow& zeile, int spalte, const ZyklusUmgebung& u)
{
    if (spalte < 1 || spalte > 6)
        return {};
    ZyklusFakten f;
    f.K = zeile.statistikKrz;
    f.istFS = IstJ(zeile.istFS);
    // The written-only flag is read from the introductory slot that was clicked, and only for
    // slots 1 and 2.
    f.nurSchriftlichEF = (spalte == 1 && IstJ(zeile.e1SM)) || (spalte == 2 && IstJ(zeile.e2SM));
    f.zulaessig = u.spracheZulaessig;
    f.neueFS = u.istNeueFS;
    f.wb = u.schulformWB;
    f.af12 = IstJ(zeile.af12Moegl);
    f.af14 = IstJ(zeile.af14Moegl);

    // Without a filter callback, the "filtered" builds return the base unchanged.
    auto filtern = [&](const QString& basis) { return u.filtern ? u.filtern(basis) : basis; };

    Aufbau aufbau;
    QString basis;
    if (spalte <= 2) {
        const auto& z = ersteZeile(kEPhase, f);
        aufbau = z.aufbau;
        basis = QString::fromLatin1(z.basis[spalte - 1]);
    } else {
        const auto& z = ersteZeile(kQPhase, f);
        aufbau = z.aufbau;
        // Slots 3..6 map to the base indexes 0..3 (Q1.1..Q2.2).
        basis = QString::fromLatin1(z.basis[spalte - 3]);
    }

    switch (aufbau) {
    case Aufbau::Ungefiltert:
        return basis;
    case Aufbau::Gefiltert:
        return filtern(basis);
    case Aufbau::Zusatzkurs: {
        // Trimming removes the blank before the "Z" is appended, so the single closing blank is
        // always last.
        QString zyklus = filtern(basis).trimmed();
        if (spalte >= 5) {
            // Slot 4 is Q1.2, whose course type decides whether the additional course may start.
            zyklus += ZKBuchstabe(spalte, zeile.statistikKrz, zeile.uSprache, zeile.kursartIn(4),
                                  u.schule ? *u.schule : PlanSchuldaten{});
            zyklus += QLatin1Char(' ');
            // If the filter already returned "Z" (as ErlaubteKursarten does for GE and SW),
            // appending another gives "ZZ "; this collapses it to "Z ".
            const int zz = zyklus.indexOf(QStringLiteral("ZZ"));
            if (zz >= 0)
                zyklus.replace(zz, 2, QStringLiteral("Z"));
            return zyklus;
        }
        return zyklus + QLatin1Char(' ');
    }
    }
    return basis;
}

// Only the first occurrence of the row's own number is removed. Example: candidates "34", used
// "13", own "3": used becomes "1", and the result is "34".
QString FreieAbiturNummern(const QString& kandidaten, const QString& abiturfachNummern, const QString& eigeneNummer)
{
    QString belegt = abiturfachNummern;
    if (!eigeneNummer.isEmpty()) {
        const int i = belegt.indexOf(eigeneNummer);
        if (i >= 0)
            belegt.remove(i, eigeneNummer.size());
    }
    QString frei;
    for (const QChar c : kandidaten)
        if (!belegt.contains(c))
            frei += c;
    return frei;
}

QString AbiturZyklus(const PlanRow& zeile, bool schulformWB, const QString& abiturfachNummern)
{
    // At a WB school a row without an EF.1 course type can only be emptied.
    if (schulformWB && zeile.kursartIn(1).trimmed().isEmpty())
        return QStringLiteral(" ");
    QString p;
    // Empty qualification cells are skipped, so a row with gaps yields fewer than four letters,
    // matches no entry, and gets only the blank.
    for (int s = 3; s <= 6; ++s) {
        const QString k = zeile.kursartIn(s).trimmed();
        if (!k.isEmpty())
            p += k.at(0);
    }
    const bool sport = zeile.statistikKrz == QLatin1String("SP");
    const QString eigene = zeile.abiturFach ? QString::number(*zeile.abiturFach) : QString();
    for (const AbiturZeile& z : kAbitur) {
        if (p != QLatin1String(z.muster))
            continue;
        const char* zyklus = sport ? z.sport : z.sonst;
        if (zyklus)
            return QString::fromLatin1(zyklus);
        const char* kandidaten = sport ? z.kandidatenSport : z.kandidatenSonst;
        return FreieAbiturNummern(QString::fromLatin1(kandidaten), abiturfachNummern, eigene) + QLatin1Char(' ');
    }
    return QStringLiteral(" ");
}

int NaechstePosition(const QString& aktuell, const QString& zyklus)
{
    // Example: current "M" in "SM " is found at index 1, so p = 2 and then 3, which is the blank.
    // A current " " at index 2 gives 4, which wraps to 1. An empty or unknown text lands on
    // position 2.
    const QChar x = aktuell.isEmpty() ? QLatin1Char(' ') : aktuell.at(0);
    int p = zyklus.indexOf(x) + 1; // 0 when not found
    if (p == 0)
        p = 1;
    ++p;
    if (p > zyklus.size())
        p = 1;
    return p;
}

} // namespace mivo
