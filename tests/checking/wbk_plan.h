// Course plans of evening schools and colleges (school form "WB") in the
// notation of gost_plan.h: rows such as {"D", "S S LK LK LK LK", 1} over a
// small college catalog with weekly hours and language sequences, and a
// run of the not-connected checker for a phase.
#pragma once

#include "gost_plan.h"

#include <functional>

namespace mivo::test {

// One subject of the test college's catalog: begin grade and language
// sequence of a language, weekly hours of EF.1, EF.2 and the
// qualification phase (0 = none given).
struct TWbkFach {
    const char* Krz;
    const char* Stat;
    const char* Name;
    const char* Gruppe;
    const char* IstFS = "N";
    const char* Beginn = "";
    const char* Sprachenfolge = "";
    int E1 = 0;
    int E2 = 0;
    int Q = 0;
    const char* Leitfach = "";
};

inline const std::vector<TWbkFach>& WbkKatalog()
{
    static const std::vector<TWbkFach> katalog = {
        {"D", "D", "Deutsch", "D"},
        {"E", "E", "Englisch", "FS", "J", "5", "1"},
        {"F", "F", "Französisch", "FS", "J", "6", "2", 0, 0, 3},
        // Begun in EF.1 (a stored "1" is "10" once the file is opened).
        {"S", "S", "Spanisch (neu einsetzend)", "FS", "J", "10", "2", 0, 0, 4},
        // A new language known only by its statistics code.
        {"S0", "S0", "Spanisch, Beginn in der Einführungsphase", "FS", "J", "", "2", 0, 0, 4},
        // A language proven by a language examination.
        {"RU", "R", "Russisch (Sprachprüfung)", "FS", "J", "", "P", 0, 0, 3},
        {"KU", "KU", "Kunst", "MS", "N", "", "", 2, 2, 3},
        {"GW", "GW", "Geschichte/Sozialwissenschaften", "GW", "N", "", "", 3, 3, 3},
        {"SW", "SW", "Sozialwissenschaften", "GS", "N", "", "", 3, 3, 3},
        {"SL", "SL", "Sozialwissenschaften, Qualifikationsphase", "GS", "N", "", "", 0, 0, 3},
        {"PA", "PA", "Erziehungswissenschaft", "GS", "N", "", "", 2, 2, 3},
        {"PS", "PS", "Psychologie", "GS", "N", "", "", 0, 0, 3},
        {"PL", "PL", "Philosophie", "GS", "N", "", "", 2, 2, 3},
        {"M", "M", "Mathematik", "M"},
        {"BI", "BI", "Biologie", "NW", "N", "", "", 3, 3, 4},
        {"CH", "CH", "Chemie", "NW", "N", "", "", 3, 3, 3},
        {"PH", "PH", "Physik", "NW", "N", "", "", 3, 3, 3},
        {"IF", "IF", "Informatik", "WN", "N", "", "", 2, 2, 3},
        {"KR", "KR", "Katholische Religionslehre", "RE", "N", "", "", 2, 2, 3},
        {"SP", "SP", "Sport", "SP", "N", "", "", 2, 2, 2},
        {"VD", "VX", "Vertiefung Deutsch", "VX"},
        {"VM", "VX", "Vertiefung Mathematik", "VX"},
        {"VE", "VX", "Vertiefung Englisch", "VX"},
        {"PXBI", "PX", "Projektkurs Biologie", "PX", "N", "", "", 0, 0, 0, "BI"},
        {"PXO", "PX", "Projektkurs ohne Leitfach", "PX"},
    };
    return katalog;
}

// A college student (KL). EF.1 and EF.2: nine courses, 32 hours. English
// (first language) and mathematics as Leistungskurse, German third and
// history/social sciences fourth Abitur subject, Spanish begun in EF to
// Q1.2 written. Each Q semester: six Grundkurse, 34 hours with the two
// deepening courses, 32 countable courses.
inline TPlan Kolleg()
{
    TPlan p{QStringLiteral("WB"), QStringLiteral("APO-WBK10-KL"), {}};
    p.Setze("D", "S S S S S S", 3)
        .Setze("E", "S S LK LK LK LK", 1)
        .Setze("S", "S S S S M M")
        .Setze("GW", "S S S S S M", 4)
        .Setze("SW", "M M M M M M")
        .Setze("M", "S S LK LK LK LK", 2)
        .Setze("BI", "S S M M M M")
        .Setze("PH", "M M - - - -")
        .Setze("KR", "M M M M M M")
        .Setze("VD", "- - M M M M")
        .Setze("VM", "- - M M M M");
    return p;
}

// An evening grammar school student (AG), the same core without the
// second social science: EF.1 and EF.2 seven courses, 26 hours; each Q
// semester four Grundkurse, 24 hours, 24 countable courses.
inline TPlan Abendgymnasium()
{
    TPlan p{QStringLiteral("WB"), QStringLiteral("APO-WBK10-AG"), {}};
    p.Setze("D", "S S S S S S", 3)
        .Setze("E", "S S LK LK LK LK", 1)
        .Setze("S", "S S S S M M")
        .Setze("GW", "S S S S S M", 4)
        .Setze("M", "S S LK LK LK LK", 2)
        .Setze("BI", "S S M M M M")
        .Setze("KR", "M M - - - -");
    return p;
}

inline TFachEingabe WbkEingabe(const TPlanZeile& zeile)
{
    TFachEingabe e;
    const TWbkFach* fach = nullptr;
    for (const TWbkFach& k : WbkKatalog())
        if (zeile.Krz == QLatin1String(k.Krz))
            fach = &k;
    if (!fach) {
        ADD_FAILURE() << "unknown subject " << zeile.Krz.toStdString();
        return e;
    }
    // The run looks the weekly hours up by the catalog id.
    e.Fach_ID = static_cast<int>(fach - WbkKatalog().data()) + 1;
    e.StatistikKrz = QString::fromUtf8(fach->Stat);
    e.FachKrz = zeile.Krz;
    e.FachBez = QString::fromUtf8(fach->Name);
    e.Fachgruppe = QString::fromUtf8(fach->Gruppe);
    e.IstFS = QString::fromUtf8(fach->IstFS);
    e.FS_BeginnJg = zeile.Beginn.isEmpty() ? QString::fromUtf8(fach->Beginn) : zeile.Beginn;
    e.Sprachenfolge = QString::fromUtf8(fach->Sprachenfolge);
    e.LeitfachKrz = QString::fromUtf8(fach->Leitfach);
    e.E1_WStd = fach->E1;
    e.E2_WStd = fach->E2;
    e.Q_WStd = fach->Q;
    const QStringList kursarten = zeile.Kursarten.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(kursarten.size(), 6) << zeile.Krz.toStdString();
    for (int i = 0; i < 6 && i < kursarten.size(); ++i)
        e.Kursarten[i] = kursarten[i] == QLatin1String("-") ? QString() : kursarten[i];
    e.Abiturfach = zeile.Abi;
    return e;
}

// Changes the checker after the student's data are set and before the
// run: the native-language examination, the school's language offer.
using TVorLauf = std::function<void(TAbiturBelegPruefer&)>;

// Loads the plan as the check run does and runs the checker for the phase
// (1 = EF.1, 2 = EF.2, 6 = whole course), not connected. The school offers
// English, French and Spanish up to the Abitur and Russian in EF only.
inline std::unique_ptr<TGostLauf> WbkPruefen(const TPlan& plan, int phaseNr, const TVorLauf& vorher = {})
{
    auto lauf = std::make_unique<TGostLauf>();
    lauf->Messenger.KatalogLaden(plan.Schulform);
    lauf->Pruefer = std::make_unique<TAbiturBelegPruefer>(plan.Schulform, lauf->Messenger);
    TAbiturBelegPruefer& p = *lauf->Pruefer;
    p.Zuruecksetzen();
    p.SetzePruefOrdnung(plan.PruefOrdnung);
    p.PruefPhaseNr = phaseNr;
    std::vector<TSprachzeile> sprachzeilen;
    for (const TPlanZeile& zeile : plan.Zeilen) {
        const TFachEingabe e = WbkEingabe(zeile);
        p.FachAufnehmen(e);
        sprachzeilen.push_back({e.IstFS, e.StatistikKrz, e.FachKrz, e.FS_BeginnJg, e.Kursarten[0], e.Sprachenfolge});
    }
    const TSprachdaten sprachen = SprachdatenErmitteln(sprachzeilen);
    p.SetzeSchuelerDaten(1, sprachen.SIFsBuchstaben, sprachen.FsBeginn5bis7, sprachen.FsBeginn8bis9, plan.Bili, false,
                         plan.Sportbefreit, sprachen.LateinBeginn, sprachen.FS2Beginn);
    p.FsAngebotEPhase = QStringLiteral("E;F;S;S0;RU");
    p.FsAngebotBisQ1 = QStringLiteral("E;F;S;S0");
    p.FsAngebotDurchgehend = QStringLiteral("E;F;S;S0");
    if (vorher)
        vorher(p);
    p.Pruefen();
    return lauf;
}

} // namespace mivo::test
