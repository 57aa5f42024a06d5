/*
 * Finds pairs of subject rows that the regulation forbids a student to take together.
 * MehrfachListe builds the semicolon list of subjects to compare, and MehrfachPruefen looks up
 * each listed subject's row. It then compares the rows pair by pair, by statistics code and, when
 * asked, by a shared semester. Each pair that matches records one formatted "MEHRFACH" message
 * naming both subjects.
 */
#include "checking/gost/mehrfach.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"

namespace mivo {

namespace {

bool GleicheStatKrz(const QString& a, const QString& b, bool nurErsterBuchstabe)
{
    // A subject without statistics code (missing from the school's catalog)
    // is the same as no other.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // With nurErsterBuchstabe, "GE" and "GW" match because both start with "G"; without it, only
    // identical codes match.
    return nurErsterBuchstabe ? a.at(0) == b.at(0) : a == b;
}

bool Ueberschneiden(const TFachZeile& a, const TFachZeile& b)
{
    // Two rows overlap as soon as both have a course type in the same semester, EF.1 through Q2.2.
    for (int s = 1; s <= 6; ++s)
        if (!a.Kursart(s).isEmpty() && !b.Kursart(s).isEmpty())
            return true;
    return false;
}

} // namespace

void MehrfachPruefen(TAbiturBelegPruefer& p, const QString& liste, bool nurErsterBuchstabe, bool ohneUeberschneidung)
{
    const int n = ListeAnzahl(liste);
    // List positions run from 1 to n, and each unordered pair is seen once. For three subjects the
    // pairs are (1,2), (1,3) and (2,3), so the last element only ever appears as b.
    for (int i = 1; i < n; ++i) {
        const TFachZeile* a = p.FachSuchen(ListeElement(liste, i));
        // A listed subject without a row of the student is skipped, as is every pair it would be
        // part of.
        if (!a)
            continue;
        for (int j = i + 1; j <= n; ++j) {
            const TFachZeile* b = p.FachSuchen(ListeElement(liste, j));
            if (!b || !GleicheStatKrz(a->FachStatKrz, b->FachStatKrz, nurErsterBuchstabe))
                continue;
            if (!ohneUeberschneidung && !Ueberschneiden(*a, *b))
                continue;
            p.MeldungFormatiertErfassen(
                QStringLiteral("MEHRFACH"),
                QStringLiteral("Die Fächer \"%1\" und \"%2\" können nicht gemeinsam belegt werden")
                    .arg(a->Fachname, b->Fachname));
        }
    }
}

QString MehrfachListe(const TAbiturBelegPruefer& p)
{
    // The order of the union fixes the order of the pairs, and therefore the order of the
    // messages.
    QString liste = p.FaecherAF3;
    for (const QString* weitere : {&p.FaecherPL, &p.FaecherGWWeitere, &p.FaecherSW, &p.FaecherGE, &p.FaecherBili})
        liste = ListeVereinigung(liste, *weitere);
    return liste;
}

} // namespace mivo
