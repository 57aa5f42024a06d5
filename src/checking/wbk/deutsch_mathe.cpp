// German and mathematics at evening schools and colleges: written in the
// introductory phase, taken throughout the qualification phase and written
// there as long as their Abitur number asks.
#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

// A subject with no row counts as number 0 and so falls under the obligation for subjects outside
// the Abitur. As first or second Abitur subject it returns at once, with nothing asked here.
void SchriftlichNachAbiturfachPruefen(TAbiturBelegPruefer& p, const QString& fach, const char* als3, const char* als4,
                                      const char* ohneAbitur)
{
    const TFachZeile* zeile = p.FachSuchen(fach);
    const int nummer = zeile ? zeile->Abiturfach : 0;
    const char* code = nullptr;
    if (nummer == 1 || nummer == 2)
        return;
    // The range shrinks with the number: number 3 must be written over semesters 3 to 6, number 4
    // over 3 to 5, and any other subject over 3 to 4.
    if (nummer == 3)
        code = p.Schriftlich(fach, 3, 6) ? nullptr : als3;
    else if (nummer == 4)
        code = p.Schriftlich(fach, 3, 5) ? nullptr : als4;
    else if (ohneAbitur)
        code = p.Schriftlich(fach, 3, 4) ? nullptr : ohneAbitur;
    // code stays null when the range is written, or when ohneAbitur is null for a subject outside
    // the Abitur.
    if (code)
        p.MeldungErfassen(QString::fromLatin1(code));
}

void DeutschEPruefen(TAbiturBelegPruefer& p, int s)
{
    // Only the one semester s counts, so written German in EF.1 does not satisfy a check of EF.2.
    if (!p.EinesSchriftlich(p.FaecherD, s, s))
        p.MeldungErfassen(QStringLiteral("D_1"));
}

void MathematikEPruefen(TAbiturBelegPruefer& p, int s)
{
    if (!p.EinesSchriftlich(p.FaecherM, s, s))
        p.MeldungErfassen(QStringLiteral("M_1"));
}

void DeutschPruefen(TAbiturBelegPruefer& p)
{
    // Checked over the whole list of German subjects, while the loop below records a code for each
    // German subject on its own.
    if (!p.EinesBelegt(p.FaecherD, 3, 6))
        p.MeldungErfassen(QStringLiteral("D_10"));
    for (const QString& fach : ListeElemente(p.FaecherD))
        SchriftlichNachAbiturfachPruefen(p, fach, "D_11", "D_12", "D_13");
}

void MathematikPruefen(TAbiturBelegPruefer& p)
{
    if (!p.EinesBelegt(p.FaecherM, 3, 6))
        p.MeldungErfassen(QStringLiteral("M_10"));
    for (const QString& fach : ListeElemente(p.FaecherM))
        SchriftlichNachAbiturfachPruefen(p, fach, "M_11", "M_12", "M_13");
}

} // namespace mivo::wbk
