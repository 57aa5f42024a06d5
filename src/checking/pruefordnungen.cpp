#include "checking/pruefordnungen.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace mivo {

namespace {

using F = TAnzeigeFarbe;

// The count colours of a G8 regulation and of every other GOSt one.
constexpr TSemesterFarbgrenzen kG8FarbenE{32, {32, 32}, true, 36, F::Gruen, false, 10, true, false};
constexpr TSemesterFarbgrenzen kG8FarbenQ{31, {31, 32}, true, 36, F::Gruen, false, 9, true, false};
constexpr TSummenFarbgrenzen kG8Summen{true, 38, 40, F::Mittelgruen, 100.0, 102, 104};
constexpr TSemesterFarbgrenzen kG9FarbenE{30, {}, false, 34, F::Mittelgruen, false, 10, false, false};
constexpr TSemesterFarbgrenzen kG9FarbenQ{28, {}, false, 32, F::Mittelgruen, false, 8, false, false};
constexpr TSummenFarbgrenzen kG9Summen{true, 32, 34, F::Mittelgruen, std::nullopt, 0, 0};

// An evening school or college: hours below the threshold red, at it
// yellow, above lime; the courses of EF red below their threshold, those
// of the qualification phase neutral.
constexpr TSemesterFarbgrenzen WbkFarbenE(double stunden, int kurse)
{
    return {stunden, {stunden, stunden}, true, 0, F::Lime, true, kurse, false, false};
}
constexpr TSemesterFarbgrenzen WbkFarbenQ(double stunden)
{
    return {stunden, {stunden, stunden}, true, 0, F::Lime, true, 0, false, true};
}

// The table keeps its rows as laid out: one regulation per row.
// clang-format off
constexpr TPruefOrdnung G8(const char* name, const char* schulform)
{
    return {name, schulform, "G8", true, 10, 11, 12,
            10, 32.0, 100.0, 7, 38, std::nullopt, 0, 0, nullptr, nullptr, nullptr, nullptr,
            kG8FarbenE, kG8FarbenQ, kG8Summen};
}

constexpr TPruefOrdnung G9(const char* name, const char* schulform, const char* typ, bool auswaehlbar)
{
    return {name, schulform, typ, auswaehlbar, 11, 12, 13,
            10, std::nullopt, std::nullopt, 6, 32, std::nullopt, 0, 0, nullptr, nullptr, nullptr, nullptr,
            kG9FarbenE, kG9FarbenQ, kG9Summen};
}

constexpr std::array<TPruefOrdnung, 6> kPruefOrdnungen = {
    G8("APO-GOSt(B)10/G8", "GY"),
    G9("APO-GOSt(C)10/G9", "GY", "G9", true),
    G8("APO-GOSt(B)10", "GE"),
    // A Gesamtschule offers only the first in its choice list.
    G9("APO-GOSt(C)10", "GE", "G9", false),
    TPruefOrdnung{"APO-WBK10-KL", "WB", "KL", true, 11, 12, 13,
                  7, std::nullopt, std::nullopt, 5, 28, 34, 30.0, 30.0, "ANZ_1_KL", "ANZ_2_KL", "GKS_10_KL", "GKS_11_KL",
                  WbkFarbenE(30, 7), WbkFarbenQ(30), {true, 28, 34, F::Gruen, std::nullopt, 0, 0}},
    TPruefOrdnung{"APO-WBK10-AG", "WB", "AG", true, 11, 12, 13,
                  5, std::nullopt, std::nullopt, 3, 16, 24, 20.0, 20.0, "ANZ_1_AG", "ANZ_2_AG", "GKS_10_AG", "GKS_11_AG",
                  WbkFarbenE(20, 5), WbkFarbenQ(20), {true, 16, 24, F::Gruen, std::nullopt, 0, 0}},
};
// clang-format on

// What the code relies on in the table: the first regulation is the G8 one
// of the Gymnasium (GOStOrdnungVomTyp hands it out for "G8"), and every
// regulation counts EF, Q1 and Q2 as three grades in a row (the phases of
// the check and the begin grades of the languages compare with them).
constexpr bool Gleich(const char* a, const char* b)
{
    return std::string_view(a) == std::string_view(b);
}
static_assert(Gleich(kPruefOrdnungen[0].Typ, "G8") && Gleich(kPruefOrdnungen[0].Schulform, "GY"));
static_assert(std::all_of(kPruefOrdnungen.begin(), kPruefOrdnungen.end(),
                          [](const TPruefOrdnung& o) { return o.JgQ1 == o.JgEF + 1 && o.JgQ2 == o.JgQ1 + 1; }));

// The stand-ins for a regulation that is not one of the school form's.
constexpr TPruefOrdnung kGOStErsatz = G9("", "GY", "?", false);
constexpr TPruefOrdnung kWbkErsatz{
    "", "WB",         "?", false, 11,      12,      13,      0,       std::nullopt,     std::nullopt,  0,
    0,  std::nullopt, 0,   0,     nullptr, nullptr, nullptr, nullptr, WbkFarbenE(0, 0), WbkFarbenQ(0), {}};

} // namespace

QString SchulformDerPruefung(const QString& schulformKrz)
{
    const QString form = schulformKrz.trimmed();
    if (form == QLatin1String("WB") || form == QLatin1String("GE"))
        return form;
    return QStringLiteral("GY");
}

std::optional<QString> SchulformDerListen(const QString& schulformKrz)
{
    if (schulformKrz.isEmpty())
        return QStringLiteral("GY");
    for (const char* form : {"GY", "GE", "WB"})
        if (schulformKrz == QLatin1String(form))
            return schulformKrz;
    return std::nullopt;
}

const TPruefOrdnung* PruefOrdnungSuchen(const QString& schulform, const QString& name)
{
    for (const TPruefOrdnung& o : kPruefOrdnungen)
        if (schulform == QLatin1String(o.Schulform) && name == QLatin1String(o.Name))
            return &o;
    return nullptr;
}

const TPruefOrdnung& PruefOrdnungOderErsatz(const QString& schulform, const QString& name)
{
    if (const TPruefOrdnung* o = PruefOrdnungSuchen(schulform, name))
        return *o;
    return schulform == QLatin1String("WB") ? kWbkErsatz : kGOStErsatz;
}

const TPruefOrdnung& GOStOrdnungVomTyp(const QString& typ)
{
    return typ == QLatin1String("G8") ? kPruefOrdnungen[0] : kGOStErsatz;
}

QStringList PruefOrdnungsNamen(const QString& schulformKrz, bool nurAuswaehlbar)
{
    QStringList namen;
    const std::optional<QString> form = SchulformDerListen(schulformKrz);
    if (!form)
        return namen;
    for (const TPruefOrdnung& o : kPruefOrdnungen)
        if (*form == QLatin1String(o.Schulform) && (o.Auswaehlbar || !nurAuswaehlbar))
            namen << QString::fromLatin1(o.Name);
    return namen;
}

} // namespace mivo
