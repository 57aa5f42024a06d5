/*
 * Turns a suggestion step and its effect on the counts into German sentences. SchrittText compares
 * the plan row before and after a step cell by cell, using the helper zelle so that equal-looking
 * cells compare equal. It names the step itself and then appends the consequences the change rules
 * drew in the other semesters and in the Abitur number. AnzahlAenderungen lists each count that
 * differs between two TAnzahlWerte. Both only read the rows and counts they are given.
 */
#include "planning/vorschlagstexte.h"

#include "planning/kursarten.h"
#include "planning/planrow.h"

#include <cmath>

namespace mivo {

namespace {

// Slot is 1-based. Every caller in this file passes only semester slots 1..kSemesterAnzahl, never
// the Abitur slot.
QString semesterText(int slot)
{
    return QString::fromLatin1(kSemesterTexte[static_cast<size_t>(slot - 1)]);
}

// Normalizes a cell for comparison. The Abitur slot becomes its number or an empty string. A
// course type that IstLeer counts as empty becomes an empty string, and any other type is trimmed,
// so stray blanks never show up as a change.
QString zelle(const PlanRow& r, int slot)
{
    if (slot == kAFSlot)
        return r.abiturFach ? QString::number(*r.abiturFach) : QString();
    const QString& k = r.kursart[static_cast<size_t>(slot - 1)];
    return IstLeer(k) ? QString() : k.trimmed();
}

// Joins German semester names with "und" before the last one. For example, [3, 4, 5] gives "Q1.1,
// Q1.2 und Q2.1", and [3, 4] gives "Q1.1 und Q1.2". A single semester stands alone, and an empty
// list gives an empty string.
QString semesterListe(const QList<int>& halbjahre)
{
    QStringList texte;
    for (int s : halbjahre)
        texte << semesterText(s);
    if (texte.size() > 2) {
        const QString letzter = texte.takeLast();
        return texte.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzter;
    }
    return texte.join(QStringLiteral(" und "));
}

} // namespace

// Trims first, so " S" still reads as "schriftlich (S)".
QString KursartWort(const QString& kursart)
{
    const QString k = kursart.trimmed();
    if (k == QLatin1String("S"))
        return QStringLiteral("schriftlich (S)");
    if (k == QLatin1String("M"))
        return QStringLiteral("mündlich (M)");
    if (k == QLatin1String("LK"))
        return QStringLiteral("als Leistungskurs (LK)");
    if (k == QLatin1String("ZK"))
        return QStringLiteral("als Zusatzkurs (ZK)");
    return QStringLiteral("als %1").arg(k);
}

QString SchrittText(const VorschlagSchritt& schritt, const PlanRow& vorher, const PlanRow& nachher)
{
    // Prefers the subject's name and falls back to its code when the name is blank.
    const QString fach = nachher.fachBez.trimmed().isEmpty() ? nachher.fachKrz : nachher.fachBez.trimmed();
    // A step on the Abitur slot returns here, so its own consequences are never listed.
    if (schritt.slot == kAFSlot)
        return schritt.wert.isEmpty() ? QStringLiteral("%1 als Abiturfach abwählen").arg(fach)
                                      : QStringLiteral("%1 als %2. Abiturfach wählen").arg(fach, schritt.wert);
    const QString haupt = schritt.wert.isEmpty()
        ? QStringLiteral("%1 in %2 abwählen").arg(fach, semesterText(schritt.slot))
        : QStringLiteral("%1 in %2 %3 belegen").arg(fach, semesterText(schritt.slot), KursartWort(schritt.wert));
    // The consequences the change rules drew in the other cells of the row.
    QList<int> belegt, geleert;
    // Collects the other semester cells the step changed. Cells that are filled afterwards go to
    // belegt, cells that are empty afterwards go to geleert. The Abitur slot lies outside this
    // range and is handled below.
    for (int s = 1; s <= kSemesterAnzahl; ++s) {
        if (s == schritt.slot || zelle(vorher, s) == zelle(nachher, s))
            continue;
        (zelle(nachher, s).isEmpty() ? geleert : belegt) << s;
    }
    QStringList folgen;
    if (!belegt.isEmpty()) {
        // If the first changed semester lies after the step's own slot, the change reads as
        // carried forward up to the last one. For example, a step in slot 3 with belegt [4, 5]
        // gives "wird bis Q2.1 übernommen".
        if (belegt.first() > schritt.slot)
            folgen << QStringLiteral("wird bis %1 übernommen").arg(semesterText(belegt.last()));
        else
            folgen << QStringLiteral("ändert auch %1").arg(semesterListe(belegt));
    }
    if (!geleert.isEmpty())
        folgen << QStringLiteral("entfällt auch in %1").arg(semesterListe(geleert));
    // Only reached for semester steps, so a change of the Abitur number here is a consequence, not
    // the step.
    const QString afVorher = zelle(vorher, kAFSlot);
    const QString afNachher = zelle(nachher, kAFSlot);
    if (afVorher != afNachher)
        folgen << (afNachher.isEmpty() ? QStringLiteral("ist dann kein Abiturfach mehr")
                                       : QStringLiteral("wird %1. Abiturfach").arg(afNachher));
    return folgen.isEmpty() ? haupt : haupt + QStringLiteral(" — ") + folgen.join(QStringLiteral(", "));
}

QStringList AnzahlAenderungen(const TAnzahlWerte& vorher, const TAnzahlWerte& nachher)
{
    QStringList aenderungen;
    for (int s = 0; s < kSemesterAnzahl; ++s) {
        const auto i = static_cast<size_t>(s);
        if (vorher.Kurse[i] != nachher.Kurse[i])
            aenderungen << QStringLiteral("Kurse in %1: %2 → %3")
                               .arg(semesterText(s + 1))
                               .arg(vorher.Kurse[i])
                               .arg(nachher.Kurse[i]);
        // Hours are doubles, so a difference of 1e-9 or less counts as equal and rounding noise is
        // not reported.
        if (std::abs(vorher.Stunden[i] - nachher.Stunden[i]) > 1e-9)
            aenderungen << QStringLiteral("Wochenstunden in %1: %2 → %3")
                               .arg(semesterText(s + 1), StundenText(vorher.Stunden[i]),
                                    StundenText(nachher.Stunden[i]));
    }
    if (vorher.Anrechenbar != nachher.Anrechenbar)
        aenderungen << QStringLiteral("Anrechenbare Kurse: %1 → %2").arg(vorher.Anrechenbar).arg(nachher.Anrechenbar);
    if (std::abs(vorher.Jahresstunden - nachher.Jahresstunden) > 1e-9)
        aenderungen << QStringLiteral("Durchschnittliche Jahresstunden: %1 → %2")
                           .arg(JahresstundenText(vorher.Jahresstunden, Dezimaltrenner()),
                                JahresstundenText(nachher.Jahresstunden, Dezimaltrenner()));
    return aenderungen;
}

} // namespace mivo
