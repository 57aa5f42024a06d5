// GOSt rules of the introductory phase. They check the choices of EF.1;
// EF.2 enters only into the deepening-course rule under G9, so both check
// phases of the introductory phase give the same result. The rules run
// and record their messages in the order below.
#include "checking/abiturbelegpruefer.h"
#include "checking/gost/mehrfach.h"
#include "checking/rulesets.h"
#include "checking/semikolonliste.h"

namespace mivo {

using namespace Qt::StringLiterals;

namespace {

constexpr int EF1 = 1;
constexpr int EF2 = 2;

void Pflichtfaecher(TAbiturBelegPruefer& p)
{
    if (!p.EinesSchriftlich(p.FaecherD, EF1, EF1))
        p.MeldungErfassen(u"D_1"_s);
    if (!p.EinesBelegt(p.FaecherKuMu, EF1, EF1))
        p.MeldungErfassen(u"KU_MU_1"_s);
}

// A language written in EF.1 that the school offers up to the Abitur; with
// the native-language examination only a hint follows.
void ErsteFremdsprache(TAbiturBelegPruefer& p)
{
    auto schriftlichUndAngeboten = [&p](const QString& angebot) {
        return [&p, angebot](const QString& f) { return p.Schriftlich(f, EF1, EF1) && ListeEnthaelt(f, angebot); };
    };

    if (p.Muttersprachenpruefung) {
        if (!p.Eines(p.FaecherFS, schriftlichUndAngeboten(p.FsAngebotDurchgehend)))
            p.MeldungErfassen(u"FS_4"_s);
        p.MeldungErfassen(u"FS_3"_s);
        return;
    }

    if (p.Eines(p.FaecherFsSI, schriftlichUndAngeboten(p.FsAngebotDurchgehend)))
        return;
    const bool siSpracheInEPhase = p.Eines(
        p.FaecherFsSI, [&p](const QString& f) { return p.Belegt(f, EF1, EF1) && ListeEnthaelt(f, p.FsAngebotEPhase); });
    if (!siSpracheInEPhase)
        p.MeldungErfassen(u"FS_2"_s);
    else if (!p.Eines(p.FaecherFsNeu, schriftlichUndAngeboten(p.FsAngebotEPhase)))
        p.MeldungErfassen(u"FS_1"_s);
}

// A second language begun late (grade 8 or 9) or missing must be
// continued, or a new language taken, in writing.
void ZweiteFremdsprache(TAbiturBelegPruefer& p)
{
    if (ListeAnzahl(p.FsBeginn5bis7) > 1)
        return;
    const bool neueSchriftlich = p.EinesSchriftlich(p.FaecherFsNeu, EF1, EF1);
    if (!p.FsBeginn8bis9.isEmpty()) {
        if (!p.EinesSchriftlich(p.FsBeginn8bis9, EF1, EF1) && !(!p.FaecherFsNeu.isEmpty() && neueSchriftlich))
            p.MeldungErfassen(u"FS_5"_s);
    } else if (!neueSchriftlich) {
        p.MeldungErfassen(u"FS_6"_s);
    }
}

void Latein(TAbiturBelegPruefer& p)
{
    if (p.LateinBeginn.isEmpty())
        return;
    const bool g8 = p.G8G9 == QLatin1String("G8");
    const bool g9SpaetBegonnen =
        p.G8G9 == QLatin1String("G9") && p.LateinBeginn != QLatin1String("05") && p.LateinBeginn != QLatin1String("06");
    if ((g8 || g9SpaetBegonnen) && !p.LateinBelegt(EF1, EF1))
        p.MeldungErfassen(u"L_1"_s);
}

void FremdsprachenSchriftlich(TAbiturBelegPruefer& p)
{
    const QString belegte = p.Auswahl(p.FaecherFS, [&p](const QString& f) { return p.Belegt(f, EF1, EF1); });
    if (!belegte.isEmpty() && !p.AlleSchriftlich(belegte, EF1, EF1))
        p.MeldungErfassen(u"FS_7"_s);
}

void Gesellschaftswissenschaften(TAbiturBelegPruefer& p)
{
    const QString gesellschaft = ListeVereinigung(ListeVereinigung(p.FaecherGE, p.FaecherSW), p.FaecherGWWeitere);
    if (!p.EinesSchriftlich(ListeVereinigung(gesellschaft, p.FaecherPL), EF1, EF1))
        p.MeldungErfassen(u"GW_1"_s);
    if (!p.EinesBelegt(p.FaecherGE, EF1, EF1))
        p.MeldungErfassen(u"GE_1"_s);
    if (!p.EinesBelegt(p.FaecherSW, EF1, EF1))
        p.MeldungErfassen(u"SW_1"_s);

    // Philosophy stands in for religion when another social science is taken.
    const bool religion = p.EinesBelegt(p.FaecherRE, EF1, EF1)
        || (p.EinesBelegt(gesellschaft, EF1, EF1) && p.EinesBelegt(p.FaecherPL, EF1, EF1));
    if (!religion)
        p.MeldungErfassen(u"RE_1"_s);
}

void MathematikNaturwissenschaftSport(TAbiturBelegPruefer& p)
{
    if (!p.EinesSchriftlich(p.FaecherM, EF1, EF1))
        p.MeldungErfassen(u"M_1"_s);
    if (!p.EinesSchriftlich(p.FaecherNW, EF1, EF1))
        p.MeldungErfassen(u"NW_1"_s);
    if (!p.EinesBelegt(p.FaecherSP, EF1, EF1) && !p.Sportbefreit)
        p.MeldungErfassen(u"SP_1"_s);
}

// Two languages (continued ones offered up to the Abitur, or one bilingual
// subject per language) or two sciences.
void SprachenOderNaturwissenschaften(TAbiturBelegPruefer& p)
{
    const QString sprachen =
        ListeVereinigung(ListeSchnitt(p.FaecherFS, p.FsAngebotDurchgehend), p.BiliFaecherJeSprache(true, EF1, EF1));
    const QString naturwissenschaften = ListeVereinigung(p.FaecherNW, p.FaecherWN);
    const int s = p.AnzahlFaecherBelegt(sprachen, EF1, EF1);
    const int n = p.AnzahlFaecherBelegt(naturwissenschaften, EF1, EF1);
    if (s >= 2 && n >= 2)
        return;
    if (s >= 2)
        p.MeldungErfassen(u"FS_NW_1"_s);
    else if (n >= 2)
        p.MeldungErfassen(u"FS_NW_2"_s);
    else
        p.MeldungErfassen(u"FS_NW_3"_s);
}

void BilingualerBildungsgang(TAbiturBelegPruefer& p)
{
    if (p.BiliSprache == QLatin1String("-"))
        return;
    const bool biliSpracheSchriftlich = p.Eines(p.FaecherFsSI, [&p](const QString& f) {
        return p.StatKrzVon(f).startsWith(p.BiliSprache) && p.Schriftlich(f, EF1, EF1);
    });
    if (!biliSpracheSchriftlich)
        p.MeldungErfassen(u"BIL_1"_s);
    const int sachfaecher = p.Anzahl(
        p.FaecherBili, [&p](const QString& f) { return p.SpracheVon(f) == p.BiliSprache && p.Belegt(f, EF1, EF1); });
    if (sachfaecher != 2)
        p.MeldungErfassen(u"BIL_2"_s);
}

// Bilingual subjects of every student: their language must have been
// learnt in lower secondary school.
void BilingualeSachfaecher(TAbiturBelegPruefer& p)
{
    if (!p.EinesBelegt(p.FaecherBili, EF1, EF1))
        return;
    const QString biliSprachen = p.BiliSprachen(false, EF1, EF1);
    if (p.Eines(biliSprachen, [&p](const QString& s) { return !ListeEnthaelt(s, p.SIFsBuchstaben); }))
        p.MeldungErfassen(u"BIL_3"_s);

    const QString sprachen = p.FaecherFS;
    for (int i = 1; i <= ListeAnzahl(p.FaecherBili); ++i) {
        const QString fach = ListeElement(p.FaecherBili, i);
        if (p.Schriftlich(fach, EF1, EF1))
            continue;
        const QString sprache = p.SpracheVon(fach);
        if (!p.Eines(sprachen, [&p, &sprache](const QString& f) { return p.StatKrzVon(f).startsWith(sprache); })) {
            p.MeldungErfassen(u"BIL_4"_s);
            break;
        }
    }
}

void ProjektUndVertiefungskurse(TAbiturBelegPruefer& p)
{
    if (p.EinesBelegt(p.FaecherPX, EF1, EF1))
        p.MeldungErfassen(u"PF_1"_s);
    if (p.G8G9 == QLatin1String("G9") && !p.FaecherVX.isEmpty()
        && (p.EinesBelegt(p.FaecherVX, EF1, EF1) || p.EinesBelegt(p.FaecherVX, EF2, EF2)))
        p.MeldungErfassen(u"VF_1"_s);

    const QString nurMuendlich = ListeVereinigung(ListeVereinigung(p.FaecherKuMuErsatz, p.FaecherPX), p.FaecherVX);
    for (int i = 1; i <= ListeAnzahl(nurMuendlich); ++i) {
        const QString fach = ListeElement(nurMuendlich, i);
        if (p.Schriftlich(fach, EF1, EF1))
            p.MeldungFormatiertErfassen(
                u"NICHTSCHR"_s,
                QStringLiteral("Das Fach \"%1\" darf nicht schriftlich belegt werden").arg(p.FachnameVon(fach)));
    }
}

void KurseUndStunden(TAbiturBelegPruefer& p)
{
    if (p.Semesterwerte[EF1].Kurse < p.Ordnung().KurseEMin)
        p.MeldungErfassen(u"ANZ_1"_s);
    const std::optional<double> stunden = p.Ordnung().StundenJeSemesterMin;
    if (stunden && p.Semesterwerte[EF1].Stunden < *stunden)
        p.MeldungErfassen(u"ANZ_2"_s);
}

} // namespace

void GostEinfuehrungsphasePruefen(TAbiturBelegPruefer& p)
{
    // The same language continued and begun anew, whatever the semesters.
    MehrfachPruefen(p, p.FaecherFS, true, true);
    // The same subject twice in one semester.
    MehrfachPruefen(p, MehrfachListe(p), false, false);
    Pflichtfaecher(p);
    ErsteFremdsprache(p);
    ZweiteFremdsprache(p);
    Latein(p);
    FremdsprachenSchriftlich(p);
    Gesellschaftswissenschaften(p);
    MathematikNaturwissenschaftSport(p);
    SprachenOderNaturwissenschaften(p);
    BilingualerBildungsgang(p);
    BilingualeSachfaecher(p);
    ProjektUndVertiefungskurse(p);
    KurseUndStunden(p);
}

} // namespace mivo
