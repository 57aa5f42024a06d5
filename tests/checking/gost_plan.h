// A compact notation for GOSt course plans in tests: rows such as
// {"D", "S S LK LK LK LK", 1} (subject code, the six course types of EF.1 …
// Q2.2 with "-" for an empty cell, Abitur number) over a small fixed
// subject catalog, and a run of the not-connected checker over such a plan.
#pragma once

#include "checking/abiturbelegpruefer.h"
#include "checking/catalogs.h"
#include "checking/gost/gesamtlaufbahn.h"
#include "checking/messenger.h"
#include "checking/pruefungslauf.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace mivo::test {

// One subject of the test school's catalog.
struct TKatalogFach {
    const char* Krz;
    const char* Stat;
    const char* Name;
    const char* Gruppe;
    const char* USprache = ""; // language of instruction; empty = German
    const char* IstFS = "N";
    const char* Beginn = ""; // begin grade of a language
    const char* Leitfach = ""; // first leading subject of a project course
};

inline const std::vector<TKatalogFach>& TestKatalog()
{
    static const std::vector<TKatalogFach> katalog = {
        {"D", "D", "Deutsch", "D"},
        {"E", "E", "Englisch", "FS", "", "J", "5"},
        {"F", "F", "Französisch", "FS", "", "J", "6"},
        {"F8", "F", "Französisch ab 8", "FS", "", "J", "8"},
        {"F0", "F", "Französisch (neu)", "FS", "", "J"},
        {"L", "L", "Latein", "FS", "", "J", "6"},
        {"S", "S", "Spanisch (neu)", "FS", "", "J"},
        {"KU", "KU", "Kunst", "MS"},
        {"MU", "MU", "Musik", "MS"},
        {"LI", "LI", "Literatur", "ME"},
        {"GE", "GE", "Geschichte", "GS"},
        {"GEE", "GE", "Geschichte bilingual", "GS", "E"},
        {"SW", "SW", "Sozialwissenschaften", "GS"},
        {"SWZ", "SW", "Sozialwissenschaften Zusatzkurs", "GS"},
        {"EK", "EK", "Erdkunde", "GS"},
        {"EKE", "EK", "Erdkunde bilingual", "GS", "E"},
        {"EKS", "EK", "Erdkunde spanisch", "GS", "S"},
        {"PL", "PL", "Philosophie", "GS"},
        {"M", "M", "Mathematik", "M"},
        {"BI", "BI", "Biologie", "NW"},
        {"BIE", "BI", "Biologie bilingual", "NW", "E"},
        {"CH", "CH", "Chemie", "NW"},
        {"PH", "PH", "Physik", "NW"},
        {"IF", "IF", "Informatik", "WN"},
        {"KR", "KR", "Katholische Religionslehre", "RE"},
        {"ER", "ER", "Evangelische Religionslehre", "RE"},
        {"SP", "SP", "Sport", "SP"},
        {"VXM", "VX", "Vertiefung Mathematik", "VX"},
        {"VXD", "VX", "Vertiefung Deutsch", "VX"},
        {"VXE", "VX", "Vertiefung Englisch", "VX"},
        {"PXBI", "PX", "Projektkurs Biologie", "PX", "", "N", "", "BI"},
        {"PXE", "PX", "Projektkurs Englisch", "PX", "", "N", "", "E"},
        {"PXLI", "PX", "Projektkurs Literatur", "PX", "", "N", "", "LI"},
        {"PXPH", "PX", "Projektkurs Physik", "PX", "", "N", "", "PH"},
        {"PXO", "PX", "Projektkurs ohne Leitfach", "PX"},
    };
    return katalog;
}

// One plan row: subject code, the six course types ("-" = empty), Abitur
// number, and optionally a begin grade other than the catalog's.
struct TPlanZeile {
    QString Krz;
    QString Kursarten;
    int Abi = 0;
    QString Beginn;
};

struct TPlan {
    QString Schulform;
    QString PruefOrdnung;
    std::vector<TPlanZeile> Zeilen;
    QString Bili = QStringLiteral("-");
    bool Sportbefreit = false;

    // Replaces the row of the subject in place, or appends it.
    TPlan& Setze(const QString& krz, const QString& kursarten, int abi = 0, const QString& beginn = {})
    {
        for (TPlanZeile& z : Zeilen) {
            if (z.Krz == krz) {
                z = {krz, kursarten, abi, beginn};
                return *this;
            }
        }
        Zeilen.push_back({krz, kursarten, abi, beginn});
        return *this;
    }
    TPlan& Ohne(const QString& krz)
    {
        std::erase_if(Zeilen, [&krz](const TPlanZeile& z) { return z.Krz == krz; });
        return *this;
    }
};

// Gymnasium, G9: German and biology as Leistungskurse, English written as
// third, history as fourth Abitur subject; French and chemistry throughout
// (both focuses), art and social sciences up to Q1.2.
inline TPlan GymnasiumG9()
{
    TPlan p{QStringLiteral("GY"), QStringLiteral("APO-GOSt(C)10/G9"), {}};
    p.Setze("D", "S S LK LK LK LK", 1)
        .Setze("E", "S S S S S S", 3)
        .Setze("F", "S S M M M M")
        .Setze("KU", "M M M M - -")
        .Setze("GE", "S S S S S M", 4)
        .Setze("SW", "M M M M - -")
        .Setze("M", "S S S S S M")
        .Setze("BI", "S S LK LK LK LK", 2)
        .Setze("CH", "S S M M M M")
        .Setze("KR", "M M M M M M")
        .Setze("SP", "M M M M M M");
    return p;
}

// Gymnasium, G8: as G9 with social sciences to the Abitur and a deepening
// course in mathematics in EF.
inline TPlan GymnasiumG8()
{
    TPlan p = GymnasiumG9();
    p.PruefOrdnung = QStringLiteral("APO-GOSt(B)10/G8");
    p.Setze("SW", "M M M M M M").Setze("VXM", "M M - - - -");
    return p;
}

// Gesamtschule, G9: English from grade 5 as first Leistungskurs, Spanish
// begun in EF throughout and written, mathematics as third and social
// sciences as fourth Abitur subject; music and history up to Q1.2.
inline TPlan GesamtschuleG9()
{
    TPlan p{QStringLiteral("GE"), QStringLiteral("APO-GOSt(C)10"), {}};
    p.Setze("D", "S S S S S M")
        .Setze("E", "S S LK LK LK LK", 1)
        .Setze("S", "S S S S S S")
        .Setze("MU", "M M M M - -")
        .Setze("GE", "S S M M - -")
        .Setze("SW", "S S S S S M", 4)
        .Setze("M", "S S S S S S", 3)
        .Setze("BI", "S S LK LK LK LK", 2)
        .Setze("PH", "S S M M M M")
        .Setze("ER", "M M M M M M")
        .Setze("SP", "M M M M M M");
    return p;
}

// Gesamtschule, G8: the same plan; Q2.1 and Q2.2 have exactly 32 hours and
// 7 Grundkurse.
inline TPlan GesamtschuleG8()
{
    TPlan p = GesamtschuleG9();
    p.PruefOrdnung = QStringLiteral("APO-GOSt(B)10");
    return p;
}

inline TFachEingabe Eingabe(const TPlanZeile& zeile)
{
    TFachEingabe e;
    const TKatalogFach* fach = nullptr;
    for (const TKatalogFach& k : TestKatalog())
        if (zeile.Krz == QLatin1String(k.Krz))
            fach = &k;
    if (!fach) {
        ADD_FAILURE() << "unknown subject " << zeile.Krz.toStdString();
        return e;
    }
    e.StatistikKrz = QString::fromUtf8(fach->Stat);
    e.FachKrz = zeile.Krz;
    e.FachBez = QString::fromUtf8(fach->Name);
    e.Fachgruppe = QString::fromUtf8(fach->Gruppe);
    e.USprache = QString::fromUtf8(fach->USprache);
    e.IstFS = QString::fromUtf8(fach->IstFS);
    e.FS_BeginnJg = zeile.Beginn.isEmpty() ? QString::fromUtf8(fach->Beginn) : zeile.Beginn;
    e.LeitfachKrz = QString::fromUtf8(fach->Leitfach);
    const QStringList kursarten = zeile.Kursarten.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(kursarten.size(), 6) << zeile.Krz.toStdString();
    for (int i = 0; i < 6 && i < kursarten.size(); ++i)
        e.Kursarten[i] = kursarten[i] == QLatin1String("-") ? QString() : kursarten[i];
    e.Abiturfach = zeile.Abi;
    return e;
}

// The checker over one plan, not connected: the messages stay in
// Meldungen().
struct TGostLauf {
    TMivoMessenger Messenger;
    std::unique_ptr<TAbiturBelegPruefer> Pruefer;

    QStringList Codes() const
    {
        QStringList codes;
        for (const TMivoMessage& m : Pruefer->Meldungen())
            codes << m.Fehlercode;
        return codes;
    }
};

// Loads the plan as the check run does and runs the whole-course rules:
// directly, or (ueberPruefen) through the checker's run of phase 6.
inline std::unique_ptr<TGostLauf> GesamtlaufbahnPruefen(const TPlan& plan, bool ueberPruefen = false)
{
    auto lauf = std::make_unique<TGostLauf>();
    lauf->Messenger.KatalogLaden(plan.Schulform);
    lauf->Pruefer = std::make_unique<TAbiturBelegPruefer>(plan.Schulform, lauf->Messenger);
    TAbiturBelegPruefer& p = *lauf->Pruefer;
    p.Zuruecksetzen();
    p.SetzePruefOrdnung(plan.PruefOrdnung);
    p.PruefPhaseNr = 6;
    std::vector<TSprachzeile> sprachzeilen;
    for (const TPlanZeile& zeile : plan.Zeilen) {
        const TFachEingabe e = Eingabe(zeile);
        p.FachAufnehmen(e);
        sprachzeilen.push_back({e.IstFS, e.StatistikKrz, e.FachKrz, e.FS_BeginnJg, e.Kursarten[0], e.Sprachenfolge});
    }
    const TSprachdaten sprachen = SprachdatenErmitteln(sprachzeilen);
    p.SetzeSchuelerDaten(1, sprachen.SIFsBuchstaben, sprachen.FsBeginn5bis7, sprachen.FsBeginn8bis9, plan.Bili, false,
                         plan.Sportbefreit, sprachen.LateinBeginn, sprachen.FS2Beginn);
    if (ueberPruefen) {
        p.Pruefen();
        return lauf;
    }
    // What the run does before the rule set of the school form.
    p.LaufVorbereiten();
    PruefeGOStGesamtlaufbahn(p);
    return lauf;
}

} // namespace mivo::test
