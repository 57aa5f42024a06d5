/*
 * Derives the lower-secondary language facts from a plan's rows and runs the checker once on one
 * plan, copying its messages and counts into a TPruefBefund. PlanPruefen builds a new
 * TAbiturBelegPruefer on each call and sets it up in a fixed order: reset, regulation, phase,
 * every row, then the student data. The student data includes the language facts that
 * SprachdatenErmitteln derives from the same rows. Only after that does it call Pruefen and read
 * the results.
 */
#include "checking/pruefung.h"

#include "checking/semikolonliste.h"

namespace mivo {

namespace {

// Inclusive range test on one character: with '5' and '9', the character '7' passes and '4' does
// not.
bool istZiffer(QChar c, char von, char bis)
{
    return c >= QLatin1Char(von) && c <= QLatin1Char(bis);
}

// Pads a one-character grade with a leading zero, so "6" becomes "06". Longer texts stay as they
// are, and so does an empty one, because its size is 0 and not 1.
QString mitNull(const QString& jahrgang)
{
    return jahrgang.size() == 1 ? QLatin1Char('0') + jahrgang : jahrgang;
}

} // namespace

TSprachdaten SprachdatenErmitteln(const std::vector<TSprachzeile>& zeilen)
{
    TSprachdaten d;
    for (const TSprachzeile& z : zeilen) {
        if (z.IstFS != QLatin1String("J"))
            continue;
        const QString& k = z.StatistikKrz;
        QChar beginn;
        // With a two-character statistics code, the second character is taken as the starting
        // grade. Such a row only counts if it has a course in E1 or a Sprachenfolge. With any
        // other code length, the first character of FS_BeginnJg is the starting grade instead.
        if (k.size() == 2) {
            if (!istZiffer(k[1], '5', '9') || (z.Kursart_E1.isEmpty() && z.Sprachenfolge.isEmpty()))
                continue;
            beginn = k[1];
        } else {
            if (z.FS_BeginnJg.isEmpty() || !istZiffer(z.FS_BeginnJg[0], '5', '9'))
                continue;
            beginn = z.FS_BeginnJg[0];
        }
        // The first letter of the statistics code; ListeHinzu skips a letter that is already
        // listed.
        d.SIFsBuchstaben = ListeHinzu(d.SIFsBuchstaben, k.left(1));
        // A start in grades 5 to 7 goes to the first list; a start in 8 or 9 goes to the second.
        if (istZiffer(beginn, '5', '7'))
            d.FsBeginn5bis7 = ListeHinzu(d.FsBeginn5bis7, z.FachKrz);
        else
            d.FsBeginn8bis9 = ListeHinzu(d.FsBeginn8bis9, z.FachKrz);
    }
    // FS_BeginnJg must equal one of these texts exactly, so "06" or "6 " finds no start grade. The
    // first matching row in plan order wins.
    static const QStringList kSekI = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                      QStringLiteral("8"), QStringLiteral("9")};
    for (const TSprachzeile& z : zeilen) {
        if (z.IstFS == QLatin1String("J") && z.StatistikKrz.startsWith(QLatin1Char('L'))
            && kSekI.contains(z.FS_BeginnJg)) {
            d.LateinBeginn = mitNull(z.FS_BeginnJg);
            break;
        }
    }
    // Takes the first foreign-language row in plan order that starts in grade 6 or 7, whatever the
    // language is.
    for (const TSprachzeile& z : zeilen) {
        if (z.IstFS == QLatin1String("J")
            && (z.FS_BeginnJg == QLatin1String("6") || z.FS_BeginnJg == QLatin1String("7"))) {
            d.FS2Beginn = mitNull(z.FS_BeginnJg);
            break;
        }
    }
    return d;
}

TPruefBefund PlanPruefen(const std::vector<TFachEingabe>& plan, const TSchuelerOptionen& optionen,
                         const TPruefRahmen& rahmen, const TMivoMessenger& meldungstexte)
{
    TAbiturBelegPruefer p(rahmen.Schulform, meldungstexte, rahmen.Sprachangebot);
    p.Zuruecksetzen();
    p.SetzePruefOrdnung(optionen.PruefOrdnung);
    p.PruefPhaseNr = rahmen.PhaseNr;

    std::vector<TSprachzeile> sprachzeilen;
    sprachzeilen.reserve(plan.size());
    for (const TFachEingabe& f : plan) {
        // Kursarten[0] is the row's E1 course type, which the two-character rule above needs.
        sprachzeilen.push_back({f.IstFS, f.StatistikKrz, f.FachKrz, f.FS_BeginnJg, f.Kursarten[0], f.Sprachenfolge});
        p.FachAufnehmen(f);
    }
    const TSprachdaten sprachen = SprachdatenErmitteln(sprachzeilen);
    p.SetzeSchuelerDaten(0, sprachen.SIFsBuchstaben, sprachen.FsBeginn5bis7, sprachen.FsBeginn8bis9, optionen.Bilingual,
                         optionen.SPP, optionen.Sportbefreit, sprachen.LateinBeginn, sprachen.FS2Beginn);
    p.Pruefen();

    TPruefBefund befund;
    befund.Meldungen = p.Meldungen();
    // The checker's semester values 1 to 6 become entries 0 to 5; index 0 is not copied.
    for (int i = 0; i < 6; ++i) {
        befund.Werte.Kurse[i] = p.Semesterwerte[i + 1].Kurse;
        befund.Werte.Stunden[i] = p.Semesterwerte[i + 1].Stunden;
    }
    befund.Werte.Anrechenbar = p.AnrechenbareKurse();
    befund.Werte.Jahresstunden = p.Jahresstunden();
    befund.AbiturfachNummern = p.AbiturfachNummern();
    befund.FaecherEPhase = p.FaecherEPhase();
    return befund;
}

} // namespace mivo
