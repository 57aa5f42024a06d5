/*
 * Holds the grid rows of a plan in a vector, with a cursor Zeiger that remembers the row last
 * found or added, so repeated lookups of the same or the next subject skip a full scan. NeueZeile
 * builds each row, taking its colour from the task-field table and locking both language flags for
 * subjects that are no language. ZeileErneuern replaces a row in place or appends it. ZelleSetzen
 * maps a semester code to a slot and writes that cell's flags. FarbeHex turns a stored colour,
 * with red in the low byte, into "#RRGGBB".
 */
#include "planning/abiturgrid.h"

namespace mivo {

namespace {

struct FeldFarbeEintrag {
    int aufgabenfeld;
    TFarbe farbe;
};

// Row colours by task field; 9 and every other value are white.
constexpr FeldFarbeEintrag kFeldFarben[] = {
    {1, 0xD9E9FD}, {2, 0xC3DDFD}, {3, 0xA5CCFC}, {4, 0x85BAFA},  {5, 0xDEF1EA},
    {6, 0xBCE4D7}, {7, 0xF1D9C5}, {8, 0xE3B48D}, {10, 0xD8D8D8}, {11, 0xBFBFBF},
};
// The fallback colour for any task field missing from the table.
constexpr TFarbe kWeiss = 0xFFFFFF;

} // namespace

QString FarbeHex(TFarbe farbe)
{
    // The low byte is red. For example, 0x00332211 gives r=0x11, g=0x22, b=0x33, so the result is
    // "#112233".
    const unsigned r = farbe & 0xFF;
    const unsigned g = (farbe >> 8) & 0xFF;
    const unsigned b = (farbe >> 16) & 0xFF;
    return QStringLiteral("#%1%2%3")
        .arg(QString::number(r, 16).rightJustified(2, QLatin1Char('0')),
             QString::number(g, 16).rightJustified(2, QLatin1Char('0')),
             QString::number(b, 16).rightJustified(2, QLatin1Char('0')))
        .toUpper();
}

void TAbiturGrid::Leeren()
{
    Zeilen.clear();
    // With the cursor at -1, the next lookup's "row after the cursor" check tries row 0 first.
    Zeiger = -1;
}

TAbiGridData TAbiturGrid::NeueZeile(const QString& fachKrz, bool istFS, bool sprFolgeGesperrt, bool beginnJgGesperrt,
                                    int aufgabenfeld)
{
    TAbiGridData z;
    z.FachKrz = fachKrz;
    z.IstFS = istFS;
    z.SprFolgeGesperrt = istFS ? sprFolgeGesperrt : true;
    z.BeginnJgGesperrt = istFS ? beginnJgGesperrt : true;
    z.Farbe = FeldFarbe(aufgabenfeld);
    return z;
}

void TAbiturGrid::ZeileHinzufuegen(const QString& fachKrz, bool istFS, bool sprFolgeGesperrt, bool beginnJgGesperrt,
                                   int aufgabenfeld)
{
    Zeilen.push_back(NeueZeile(fachKrz, istFS, sprFolgeGesperrt, beginnJgGesperrt, aufgabenfeld));
    // The cursor points at the new last row, so a following lookup of the same code is found at
    // once.
    Zeiger = static_cast<int>(Zeilen.size()) - 1;
}

void TAbiturGrid::ZeileErneuern(const QString& fachKrz, bool istFS, bool sprFolgeGesperrt, bool beginnJgGesperrt,
                                int aufgabenfeld)
{
    const int i = ZeileSuchen(fachKrz);
    if (i < 0) {
        ZeileHinzufuegen(fachKrz, istFS, sprFolgeGesperrt, beginnJgGesperrt, aufgabenfeld);
        return;
    }
    // The whole row is rebuilt, so any cell flags it had are reset to false.
    Zeilen[i] = NeueZeile(fachKrz, istFS, sprFolgeGesperrt, beginnJgGesperrt, aufgabenfeld);
    Zeiger = i;
}

int TAbiturGrid::ZeileSuchen(const QString& fachKrz)
{
    const int n = static_cast<int>(Zeilen.size());
    if (Zeiger >= 0 && Zeiger < n && Zeilen[Zeiger].FachKrz == fachKrz)
        return Zeiger;
    // This check also runs on a miss, so the cursor moves one row on even when the code is not
    // found here. With an empty vector, n-1 is -1 and the check is skipped.
    if (Zeiger < n - 1) {
        ++Zeiger;
        if (Zeiger >= 0 && Zeilen[Zeiger].FachKrz == fachKrz)
            return Zeiger;
    }
    // The full scan keeps the last match; a miss returns -1 and leaves the cursor where the step
    // above put it.
    int gefunden = -1;
    for (int i = 0; i < n; ++i)
        if (Zeilen[i].FachKrz == fachKrz)
            gefunden = i;
    if (gefunden >= 0)
        Zeiger = gefunden;
    return gefunden;
}

const TAbiGridData* TAbiturGrid::Zeile(const QString& fachKrz)
{
    const int i = ZeileSuchen(fachKrz);
    return i < 0 ? nullptr : &Zeilen[i];
}

void TAbiturGrid::ZelleSetzen(const QString& fachKrz, const QString& semester, bool gesperrt, bool konflikt,
                              bool pflicht)
{
    const int i = ZeileSuchen(fachKrz);
    const int slot = SlotAusCode(semester);
    // An unknown subject, or a slot of 0 from SlotAusCode, leaves the grid unchanged.
    if (i < 0 || slot == 0)
        return;
    Q_ASSERT(i < static_cast<int>(Zeilen.size()) && slot <= kAFSlot);
    TZellenFlags& z = Zeilen[i].Zellen[slot - 1];
    z.Gesperrt = gesperrt;
    z.Pflicht = pflicht;
    // Konflikt accumulates over calls, so clearing it needs Leeren or a rebuilt row.
    if (konflikt)
        z.Konflikt = true;
}

TFarbe TAbiturGrid::FeldFarbe(int aufgabenfeld)
{
    for (const FeldFarbeEintrag& e : kFeldFarben)
        if (e.aufgabenfeld == aufgabenfeld)
            return e.farbe;
    return kWeiss;
}

} // namespace mivo
