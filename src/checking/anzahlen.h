// The course and hour counts of a plan as the footer shows them: per
// semester the number of courses and the weekly hours, the countable
// qualification-phase courses and the average yearly hours, each as a text
// with a colour that tells the student where the plan is short.
#pragma once

#include <QString>

#include <array>

namespace mivo {

enum class TAnzeigeFarbe { Rot, Gelb, Lime, Gruen, Mittelgruen, Neutral };

// "red", "yellow", "lime", "green", "midgreen", "neutral".
QString FarbName(TAnzeigeFarbe farbe);
// "#RRGGBB" of the colour; the neutral button face as light gray.
QString FarbCode(TAnzeigeFarbe farbe);

struct TAnzeigeFeld {
    QString Text = QStringLiteral("0");
    TAnzeigeFarbe Farbe = TAnzeigeFarbe::Rot;
};

struct TAnzahlen {
    std::array<TAnzeigeFeld, 6> Kurse;
    std::array<TAnzeigeFeld, 6> Stunden;
    TAnzeigeFeld Anrechenbar{QStringLiteral("0"), TAnzeigeFarbe::Neutral};
    TAnzeigeFeld Jahresstunden{QStringLiteral("0"), TAnzeigeFarbe::Neutral};
};

// What a check run hands to the display.
struct TAnzahlWerte {
    std::array<int, 6> Kurse{};
    std::array<double, 6> Stunden{};
    int Anrechenbar = 0;
    double Jahresstunden = 0;
};

// "G8", "G9", "KL", "AG" or "?"; empty for a school form that knows none.
QString PruefOrdnungsTyp(const QString& schulformKrz, const QString& pruefOrdnung);

// Whole weekly hours as the boxes show them ("%1.0f" / "%2.0f").
QString StundenText(double stunden);
// The average yearly hours: without decimals when whole, else with one,
// and the decimal separator given.
QString JahresstundenText(double jahresstunden, QChar dezimaltrenner);
// The decimal separator of the user's locale; a program-wide German
// default where the system names no language.
QChar Dezimaltrenner();

// Fills the boxes from the values of a run. Colours that the rules leave
// unchanged keep those of `vorher`.
TAnzahlen AnzahlenGOSt(const TAnzahlWerte& werte, const QString& typ, const TAnzahlen& vorher, QChar dezimaltrenner);
TAnzahlen AnzahlenWBK(const TAnzahlWerte& werte, const QString& pruefOrdnung, const TAnzahlen& vorher,
                      QChar dezimaltrenner);

} // namespace mivo
