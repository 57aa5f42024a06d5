// Foreign languages at evening schools and colleges: every language taken
// is written in the introductory phase, one language is offered to the
// Abitur, a new language can be kept at least to Q1.1, and a second
// foreign language is proven or taken long enough.
#include "checking/abiturbelegpruefer.h"
#include "checking/semikolonliste.h"
#include "checking/wbk/themen.h"

namespace mivo::wbk {

bool ErsteFremdsprache(const TAbiturBelegPruefer& p, const QString& fach)
{
    const TFachZeile* zeile = p.FachSuchen(fach);
    return zeile && zeile->SprachenFolge == QLatin1String("1");
}

QString NachgewieseneFS(const TAbiturBelegPruefer& p)
{
    return p.Auswahl(p.FaecherFS, [&p](const QString& fach) {
        const TFachZeile* zeile = p.FachSuchen(fach);
        return zeile && IstEinerVon(zeile->SprachenFolge, {"N", "P"});
    });
}

void FremdsprachenEPruefen(TAbiturBelegPruefer& p, int s)
{
    const QString sprachen = p.FaecherFS;
    const QString belegt = p.Auswahl(sprachen, [&p, s](const QString& f) { return p.BelegtEinzeln(f, s, s); });
    const int schriftlich = p.Anzahl(belegt, [&p, s](const QString& f) { return p.Schriftlich(f, s, s); });

    if (belegt.isEmpty() || schriftlich != ListeAnzahl(belegt))
        p.MeldungErfassen(QStringLiteral("FS_1"));
    else if (!p.Eines(sprachen, [&p](const QString& f) { return ListeEnthaelt(f, p.FsAngebotDurchgehend); }))
        p.MeldungErfassen(QStringLiteral("FS_2"));

    if (!p.FaecherFsNeu.isEmpty()
        && !p.Eines(p.FaecherFsNeu, [&p](const QString& f) { return ListeEnthaelt(f, p.FsAngebotBisQ1); }))
        p.MeldungErfassen(QStringLiteral("FS_3"));

    // Two written languages, the native-language examination or a second
    // language already proven (language-sequence entry "N" or "P") make
    // the hint needless.
    if (!p.Muttersprachenpruefung && schriftlich < 2 && NachgewieseneFS(p).isEmpty())
        p.MeldungErfassen(QStringLiteral("FS_4"));
}

void FremdsprachenPruefen(TAbiturBelegPruefer& p)
{
    const QString sprachen = p.FaecherFS;
    if (!p.EinesBelegt(sprachen, 3, 6)) {
        p.MeldungErfassen(QStringLiteral("FS_10"));
    } else {
        for (const QString& fach : ListeElemente(p.FaecherFsNeu))
            if (p.NurLK(fach, 3, 6))
                p.MeldungErfassen(QStringLiteral("FS_11"));
    }
    // The first foreign language stays written to Q1.2 even when it is no
    // Abitur subject.
    for (const QString& fach : ListeElemente(sprachen))
        SchriftlichNachAbiturfachPruefen(p, fach, "FS_12", "FS_13", ErsteFremdsprache(p, fach) ? "FS_14" : nullptr);
}

void ZweiteFremdsprachePruefen(TAbiturBelegPruefer& p)
{
    if (!NachgewieseneFS(p).isEmpty())
        return;
    // A language other than the first with at least 12 weekly hours:
    // written in EF and taken in Q1.1, or taken throughout the
    // qualification phase.
    const bool zweiteFS = p.Eines(p.FaecherFS, [&p](const QString& f) {
        if (ErsteFremdsprache(p, f))
            return false;
        const bool abEF = p.Schriftlich(f, 1, 2) && p.Belegt(f, 3, 3) && p.Wochenstunden(f, 1, 3) >= 12;
        const bool inQ = p.Belegt(f, 3, 6) && p.Wochenstunden(f, 3, 6) >= 12;
        return abEF || inQ;
    });
    if (!zweiteFS && !p.Muttersprachenpruefung)
        p.MeldungErfassen(QStringLiteral("FS_15"));
}

} // namespace mivo::wbk
