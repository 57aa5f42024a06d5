// Project courses (statistics code "PX"): only in the qualification phase,
// at most one, in two consecutive semesters, and only alongside or after
// their leading subject.
#include "checking/gemeinsam/projektkurse.h"

#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"

namespace mivo {

namespace {

bool ZweiFolgendeQSemester(const TAbiturBelegPruefer& p, const QString& fach)
{
    return p.Belegt(fach, 3, 4) || p.Belegt(fach, 4, 5) || p.Belegt(fach, 5, 6);
}

// A row is a leading subject of the project course: a language by the first
// letter of the leading-subject code, any other subject by the whole code.
bool IstLeitfach(const TFachZeile& zeile, const QString& leitfach1, const QString& leitfach2)
{
    const auto passt = [&zeile](const QString& leitfach) {
        if (leitfach.isEmpty())
            return false;
        return zeile.IstFremdsprache() ? leitfach.left(1) == zeile.Basisfach : leitfach == zeile.Basisfach;
    };
    return passt(leitfach1) || passt(leitfach2);
}

} // namespace

void ProjektkursePruefen(TAbiturBelegPruefer& p)
{
    if (p.FaecherPX.isEmpty())
        return;
    const QStringList projektkurse = ListeElemente(p.FaecherPX);

    int inEF = 0;
    for (const QString& fach : projektkurse)
        inEF += p.AnzahlBelegt(fach, 1, 2);
    if (inEF > 0)
        p.MeldungErfassen(QStringLiteral("PF_10"));

    for (const QString& fach : projektkurse) {
        const TFachZeile* zeile = p.FachSuchen(fach);
        if (zeile && zeile->Leitfach1Krz.isEmpty())
            p.MeldungFormatiertErfassen(QStringLiteral("PF_LEITFACH"),
                                        QStringLiteral("Der Projetkurs \"%1\" hat kein 1. Leitfach").arg(fach));
    }

    const int inQ = p.Anzahl(p.FaecherPX, [&p](const QString& fach) { return ZweiFolgendeQSemester(p, fach); });
    if (inQ >= 2)
        p.MeldungErfassen(QStringLiteral("PF_11"));

    for (const QString& fach : projektkurse)
        if (!ProjektkursOK(p, fach))
            break;
}

bool ProjektkursOK(TAbiturBelegPruefer& p, const QString& fach)
{
    const TFachZeile* projektkurs = p.FachSuchen(fach);
    if (!projektkurs || p.AnzahlBelegt(fach, 3, 6) == 0)
        return true;
    const QString leitfach1 = projektkurs->Leitfach1Krz;
    const QString leitfach2 = projektkurs->Leitfach2Krz;

    // The qualification-phase semesters of the leading subjects as digits,
    // in the order found.
    QString semester;
    bool gefunden = false;
    for (const TFachZeile& zeile : p.Faecher()) {
        if (zeile.FachInternKrz == fach || !IstLeitfach(zeile, leitfach1, leitfach2))
            continue;
        for (int s = 3; s <= 6; ++s) {
            const QString ziffer = QString::number(s);
            if (p.BelegtZeile(zeile, s, s) && !semester.contains(ziffer))
                semester += ziffer;
        }
        if (semester.contains(QLatin1String("34")) || semester.contains(QLatin1String("45"))
            || semester.contains(QLatin1String("56")))
            gefunden = true;
    }

    bool ok = true;
    if (!gefunden) {
        p.MeldungErfassen(QStringLiteral("PF_12"));
        ok = false;
    }
    if (!ZweiFolgendeQSemester(p, fach)) {
        p.MeldungErfassen(QStringLiteral("PF_14"));
        return false;
    }
    // The leading subject in Q1.1 and Q1.2, or in Q2.1 and Q2.2 when the
    // project course ends there.
    if (!(semester.contains(QLatin1String("34")) || (semester.contains(QLatin1String("56")) && p.Belegt(fach, 5, 6)))) {
        p.MeldungErfassen(QStringLiteral("PF_13"));
        ok = false;
    }
    return ok;
}

} // namespace mivo
