/*
 * Checks a student's course choices against the rule sets for upper secondary school or for
 * evening schools and colleges. SetzePruefOrdnung fixes the grade numbers and, outside evening
 * schools, G8G9, and FachAufnehmen reads G8G9 and IstWBK when it derives begin grades and weekly
 * hours; so the regulation is set before subjects are loaded. Each FachAufnehmen adds one
 * normalised row and indexes it by its internal code. Pruefen rebuilds the run facts from the
 * rows: subject lists per group and task field, per-semester course and hour counts, rows marked
 * as one subject, and basic-course counts. It then hands the checker to one of four rule sets,
 * which query the predicates below and collect messages through MeldungErfassen.
 */
#include "checking/abiturbelegpruefer.h"

#include "checking/gost/gesamtlaufbahn_themen.h"
#include "checking/rulesets.h"
#include "checking/semikolonliste.h"

#include <algorithm>

namespace mivo {

namespace {

// The course type as the checker reads it: upper case, "S" and "M" become
// the written and the oral basic course; at most five characters.
QString KursartNormalisiert(const QString& kursart)
{
    // For example, " lk " becomes "LK", "s" becomes "GKS", and any longer text is cut to five
    // characters.
    const QString ka = kursart.trimmed().toUpper();
    if (ka == QLatin1String("S"))
        return QStringLiteral("GKS");
    if (ka == QLatin1String("M"))
        return QStringLiteral("GKM");
    return ka.left(5);
}

bool IstZiffer(QChar c, char von, char bis)
{
    return c >= QLatin1Char(von) && c <= QLatin1Char(bis);
}

// The begin grade of a language row, as a two-digit text where one can be
// decided.
QString BeginnJahrgangVon(const QString& fsBeginnJg, const QString& statistikKrz, bool wbk, const QString& g8g9)
{
    // At an evening school or college a "1" is the introductory phase: the
    // file turns it into "10" when it is opened, but a language history
    // transferred after that still brings a "1" until the next opening.
    if (wbk && fsBeginnJg == QLatin1String("1"))
        return QStringLiteral("10");
    // A one-digit stored begin grade gets a leading zero, so "7" becomes "07"; the two-digit form
    // keeps the text comparisons in BegonnenInSekI correct.
    if (!fsBeginnJg.isEmpty())
        return fsBeginnJg.size() == 1 ? QLatin1Char('0') + fsBeginnJg : fsBeginnJg;
    // Without a stored grade, a statistics code whose second character is 5 to 9 names the begin
    // grade: "F6" gives "06".
    if (statistikKrz.size() == 2 && IstZiffer(statistikKrz.at(1), '5', '9'))
        return QLatin1Char('0') + statistikKrz.at(1);
    // A second character of 0 or 1 names the introductory phase: "S0" gives "10" and "S1" gives
    // "11".
    if (statistikKrz.size() == 2 && IstZiffer(statistikKrz.at(1), '0', '1'))
        return QLatin1Char('1') + statistikKrz.at(1);
    // As a last resort, evening schools and colleges and G9 assume "11" and G8 assumes "10"; with
    // none of these the begin grade stays empty.
    if (wbk || g8g9 == QLatin1String("G9"))
        return QStringLiteral("11");
    if (g8g9 == QLatin1String("G8"))
        return QStringLiteral("10");
    return {};
}

// A language begun in lower secondary school: its begin grade lies from
// "05" up to the grade before EF. The begin grades "10" and "11" stand for
// the introductory phase at every school (the pick list shows "10" as "EF",
// a stored "1" becomes "10" when the file is opened, a statistics code
// ending in "0" or "1" names a language begun there): such a language is
// new, with the obligations of a new language, also where the introductory
// phase is counted as grade 11.
bool BegonnenInSekI(const QString& beginn, const QString& jgEF)
{
    // The comparison is textual and relies on two-digit values: with jgEF "11", "07" counts, while
    // "11" and an empty begin grade do not.
    if (beginn.isEmpty() || beginn < QLatin1String("05") || beginn >= jgEF)
        return false;
    return !IstEinerVon(beginn, {"10", "11"});
}

bool IstBelegt(const QString& kursart)
{
    return !kursart.trimmed().isEmpty();
}

bool IstSchriftlich(const QString& kursart)
{
    return kursart == QLatin1String("LK") || kursart == QLatin1String("GKS");
}

bool IstLK(const QString& kursart)
{
    return kursart == QLatin1String("LK");
}

bool IstGKS(const QString& kursart)
{
    return kursart == QLatin1String("GKS");
}

bool IstGK(const QString& kursart)
{
    return IstEinerVon(kursart, {"GKS", "GKM", "ZK"});
}

bool IstZK(const QString& kursart)
{
    return kursart == QLatin1String("ZK");
}

// The key under which rows of one subject count together for continuity:
// the statistics code, for a language only its first character.
QString MultiSchluessel(const TFachZeile& zeile)
{
    // Rows "F6" and "F0" both give "F", so two rows of one language count together, as do two rows
    // with the same full code for other subjects.
    return zeile.IstFremdsprache() ? zeile.FachStatKrz.left(1) : zeile.FachStatKrz;
}

} // namespace

QString TFachZeile::Kursart(int s) const
{
    // Semesters are numbered 1 to 6 in the order E1, E2, Q1 to Q4 that FachAufnehmen stores; any
    // other number yields no course type and zero hours.
    return s >= 1 && s <= 6 ? KA[s - 1] : QString();
}

int TFachZeile::Wochenstunden(int s) const
{
    return s >= 1 && s <= 6 ? WS[s - 1] : 0;
}

TAbiturBelegPruefer::TAbiturBelegPruefer(const QString& schulform, const TMivoMessenger& messenger,
                                         const TSprachangebot& sprachangebot)
    : Schulform(schulform.trimmed()), FsAngebotEPhase(sprachangebot.EPhase), FsAngebotBisQ1(sprachangebot.BisQ1),
      FsAngebotDurchgehend(sprachangebot.Durchgehend), messenger_(messenger)
{}

// ---- Loading -----------------------------------------------------------------

void TAbiturBelegPruefer::Zuruecksetzen()
{
    // Only the loaded rows are cleared, with the running number, the exam numbers and the course
    // counter; the regulation and the student data stay.
    faecher_.clear();
    index_.clear();
    lfdNr_ = 0;
    abiturNummern_.clear();
    kursZaehler_.Leeren();
}

void TAbiturBelegPruefer::SetzePruefOrdnung(const QString& pruefOrdnung)
{
    PruefOrdnung = pruefOrdnung;
    // The GOSt rules compare the regulation without surrounding blanks, the
    // rules of evening schools and colleges as stored.
    const QString schulform = SchulformDerPruefung(Schulform);
    const QString name = IstWBK() ? pruefOrdnung : pruefOrdnung.trimmed();
    // The regulation looked up here supplies the grade numbers of EF, Q1 and Q2 that
    // FaecherEinordnen and the rule sets use.
    ordnung_ = &PruefOrdnungOderErsatz(schulform, name);
    // Outside evening schools and colleges the G8/G9 type comes from the regulation; at an evening
    // school or college G8G9 keeps its previous value.
    if (!IstWBK())
        G8G9 = QString::fromLatin1(ordnung_->Typ);
    JgEF = ordnung_->JgEF;
    JgQ1 = ordnung_->JgQ1;
    JgQ2 = ordnung_->JgQ2;
}

bool TAbiturBelegPruefer::FachAufnehmen(int Fach_ID, const QString& StatistikKrz, const QString& FachKrz,
                                        const QString& FachBez, const QString& Fachgruppe, const QString& USprache,
                                        const QString& IstFS, const QString& Sprachenfolge, const QString& LeitfachKrz,
                                        const QString& Leitfach2Krz, const QString& FS_BeginnJg,
                                        const QString& Kursart_E1, const QString& Kursart_E2, const QString& Kursart_Q1,
                                        const QString& Kursart_Q2, const QString& Kursart_Q3, const QString& Kursart_Q4,
                                        int E1_WStd, int E2_WStd, int Q_WStd, int Abiturfach)
{
    // clang-format off
    return FachAufnehmen(TFachEingabe{Fach_ID, StatistikKrz, FachKrz, FachBez, Fachgruppe, USprache, IstFS,
                                      Sprachenfolge, LeitfachKrz, Leitfach2Krz, FS_BeginnJg,
                                      {Kursart_E1, Kursart_E2, Kursart_Q1, Kursart_Q2, Kursart_Q3, Kursart_Q4},
                                      E1_WStd, E2_WStd, Q_WStd, Abiturfach});
    // clang-format on
}

bool TAbiturBelegPruefer::FachAufnehmen(const TFachEingabe& fach)
{
    // A subject without any course type in its six semesters is not loaded and does not advance
    // the running number; the false result tells the caller so.
    if (std::none_of(fach.Kursarten.begin(), fach.Kursarten.end(), IstBelegt))
        return false;

    const QString statistikKrz = fach.StatistikKrz.trimmed();
    TFachZeile z;
    // The running number starts at 1 and follows load order.
    z.LfdNr = ++lfdNr_;
    z.Fach_ID = fach.Fach_ID;
    z.FachStatKrz = statistikKrz.left(2);
    z.FachInternKrz = fach.FachKrz.trimmed().left(20);
    z.Fachname = fach.FachBez.trimmed().left(80);
    z.Fachgruppe = fach.Fachgruppe.trimmed().left(2);
    z.Leitfach1Krz = fach.LeitfachKrz.trimmed().left(2);
    z.Leitfach2Krz = fach.Leitfach2Krz.trimmed().left(2);
    const QString uSprache = fach.USprache.trimmed();
    // An empty language of instruction means German ("D"), which FaecherEinordnen and SpracheVon
    // treat as not bilingual.
    z.Unterrichtssprache = uSprache.isEmpty() ? QStringLiteral("D") : uSprache.left(1);
    const QString istFS = fach.IstFS.trimmed();
    z.Fremdsprache =
        istFS == QLatin1String("+") || istFS == QLatin1String("J") ? QStringLiteral("+") : QStringLiteral("-");
    if (!z.IstFremdsprache()) {
        z.Basisfach = statistikKrz.left(2);
    } else {
        // A language's base subject is only its letter, so "F6" gives "F".
        z.Basisfach = statistikKrz.left(1);
        z.BeginnJahrgang = BeginnJahrgangVon(fach.FS_BeginnJg.trimmed(), statistikKrz, IstWBK(), G8G9).left(2);
        if (!fach.Sprachenfolge.trimmed().isEmpty())
            z.SprachenFolge = fach.Sprachenfolge.trimmed().left(2);
    }
    for (int s = 1; s <= 6; ++s) {
        z.KA[s - 1] = KursartNormalisiert(fach.Kursarten[s - 1]);
        // Hours are computed only for semesters with a course type; the others keep what
        // TFachZeile holds.
        if (!z.KA[s - 1].isEmpty())
            z.WS[s - 1] = WochenstundenBerechnen(z, s, fach);
    }
    z.Abiturfach = fach.Abiturfach;
    if (fach.Abiturfach > 0)
        abiturNummern_.push_back(fach.Abiturfach);
    z.Multi = QStringLiteral("-");

    const QString fachgruppe = z.Fachgruppe;
    // Sport and religion rows go to the counter under their group name, so that different codes of
    // one group share a key; other rows use the whole trimmed statistics code, not the
    // two-character FachStatKrz.
    const QString schluessel = fachgruppe == QLatin1String("SP") ? QStringLiteral("SP")
        : fachgruppe == QLatin1String("RE")                      ? QStringLiteral("RE")
                                                                 : statistikKrz;
    kursZaehler_.FachZaehlen(schluessel, z.Abiturfach, z.KA);

    // When two rows share an internal code, the index keeps the first one, so FachSuchen and every
    // predicate by name see only that row.
    if (!index_.contains(z.FachInternKrz))
        index_.insert(z.FachInternKrz, static_cast<int>(faecher_.size()));
    faecher_.push_back(std::move(z));
    return true;
}

int TAbiturBelegPruefer::WochenstundenBerechnen(const TFachZeile& z, int s, const TFachEingabe& fach) const
{
    const QString ka = z.Kursart(s);
    // A language is new only with begin grade "10" or "11"; in upper secondary school it then gets
    // 4 hours where another basic course gets 3.
    const bool neueFS = z.IstFremdsprache() && IstEinerVon(z.BeginnJahrgang, {"10", "11"});
    const bool vxPx = IstEinerVon(z.FachStatKrz, {"VX", "PX"});
    const bool deutschMathe = IstEinerVon(z.FachStatKrz, {"D", "M"});

    if (!IstWBK()) {
        if (ka == QLatin1String("LK"))
            return 5;
        if (vxPx)
            return 2;
        return neueFS ? 4 : 3;
    }

    // Semesters 1 and 2 form the introductory phase at an evening school or college; the checks
    // run in order and the first match decides, so a new language gets 6 hours even as an LK.
    if (s <= 2) {
        if (neueFS)
            return 6;
        if (ka == QLatin1String("LK"))
            return 5;
        QString beginn = z.BeginnJahrgang;
        // The leading zero is dropped so that "07" matches the one-digit list.
        if (beginn.startsWith(QLatin1Char('0')))
            beginn.remove(0, 1);
        if (z.IstFremdsprache() && IstEinerVon(beginn, {"5", "6", "7", "8", "9"}))
            return 4;
        if (deutschMathe)
            return 4;
        if (vxPx)
            return 2;
        if (s == 1 && fach.E1_WStd > 0)
            return fach.E1_WStd;
        if (s == 2 && fach.E2_WStd > 0)
            return fach.E2_WStd;
        return 2;
    }

    // In the Q phase, an hour count given for the subject overrides the default of 2; for example,
    // a GKS in biology with no Q hours gets 2.
    const int qStunden = fach.Q_WStd > 0 ? fach.Q_WStd : 2;
    if (neueFS)
        return fach.Q_WStd > 0 ? fach.Q_WStd : 3;
    // "GK" as a prefix covers GKS and GKM but not ZK, which falls through to the checks below.
    if (ka.startsWith(QLatin1String("GK"))) {
        if (deutschMathe || (z.IstFremdsprache() && z.SprachenFolge == QLatin1String("1")))
            return 3;
        return qStunden;
    }
    if (ka == QLatin1String("LK"))
        return 5;
    if (vxPx)
        return 2;
    return qStunden;
}

void TAbiturBelegPruefer::SetzeSchuelerDaten(int schuelerId, const QString& siFsBuchstaben,
                                             const QString& fsBeginn5bis7, const QString& fsBeginn8bis9,
                                             const QString& biliSprache, bool muttersprachenpruefung, bool sportbefreit,
                                             const QString& lateinBeginn, const QString& fs2Beginn)
{
    SchuelerID = schuelerId;
    SIFsBuchstaben = siFsBuchstaben;
    FsBeginn5bis7 = fsBeginn5bis7;
    FsBeginn8bis9 = fsBeginn8bis9;
    // No selection means no bilingual track.
    BiliSprache = biliSprache.trimmed().isEmpty() ? QStringLiteral("-") : biliSprache.trimmed();
    Muttersprachenpruefung = muttersprachenpruefung;
    Sportbefreit = sportbefreit;
    LateinBeginn = lateinBeginn;
    FS2Beginn = fs2Beginn;
}

QString TAbiturBelegPruefer::AbiturfachNummern() const
{
    // The numbers are sorted into a string of digits: subjects loaded with 3, 1, 4 and 2 give
    // "1234"; a duplicate appears twice.
    std::vector<int> nummern = abiturNummern_;
    std::sort(nummern.begin(), nummern.end());
    QString text;
    for (int n : nummern)
        text += QString::number(n);
    return text;
}

const TFachZeile* TAbiturBelegPruefer::FachSuchen(const QString& fach) const
{
    const auto it = index_.constFind(fach);
    // The lookup is by internal code, and the stored position refers to faecher_; nothing is ever
    // removed from faecher_ except by Zuruecksetzen, which also clears the index.
    return it == index_.constEnd() ? nullptr : &faecher_[static_cast<size_t>(*it)];
}

TFachZeile* TAbiturBelegPruefer::FachSuchenZumAendern(const QString& fach)
{
    // The writable row is the same one FachSuchen finds.
    return const_cast<TFachZeile*>(FachSuchen(fach));
}

// ---- The run ---------------------------------------------------------------

void TAbiturBelegPruefer::Pruefen()
{
    LaufVorbereiten();
    if (!IstWBK()) {
        // Phase numbers below 3 check only the introductory phase, and from 3 on the whole course;
        // PruefPhaseNr must be set before the run.
        if (PruefPhaseNr < 3)
            GostEinfuehrungsphasePruefen(*this);
        else
            GostGesamtPruefen(*this);
    } else {
        if (PruefPhaseNr < 3)
            WbkEinfuehrungsphasePruefen(*this);
        else
            WbkGesamtPruefen(*this);
    }
}

void TAbiturBelegPruefer::LaufVorbereiten()
{
    // Each run starts without messages and with every row unmarked, so a second Pruefen call does
    // not keep results of the first.
    meldungen_.clear();
    plErsetztRE_ = false;
    for (TFachZeile& z : faecher_)
        z.Multi = QStringLiteral("-");
    FaecherEinordnen();
    SemesterStatistik();
    if (!IstWBK())
        MultiMarkieren();
    GrundkurseZaehlen();
    // Whether philosophy stands in for religion is decided only after the lists and counts exist,
    // and only for upper secondary school from phase 3 on.
    if (!IstWBK() && PruefPhaseNr >= 3)
        plErsetztRE_ = gost::PhilosophieErsetztReligion(*this);
}

void TAbiturBelegPruefer::FaecherEinordnen()
{
    TLauffakten& f = fakten_;
    // All lists are emptied first, because hinzu adds to whatever they still hold from an earlier
    // run.
    for (QString* liste : {&f.FaecherD,          &f.FaecherFsSI,         &f.FaecherFsNeu, &f.FaecherKuMu,
                           &f.FaecherKuMuErsatz, &f.FaecherAF1,          &f.FaecherGE,    &f.FaecherSW,
                           &f.FaecherGWWeitere,  &f.FaecherPL,           &f.FaecherAF2,   &f.FaecherM,
                           &f.FaecherNW,         &f.FaecherWN,           &f.FaecherAF3,   &f.FaecherRE,
                           &f.FaecherSP,         &f.FaecherPX,           &f.FaecherVX,    &f.FaecherFremdUnterricht,
                           &f.FaecherBili,       &f.FaecherAbitur,       &f.FaecherQLK,   &f.FaecherQGKS,
                           &f.FaecherQGK,        &f.FsAnfangsbuchstaben, &f.FaecherFS})
        liste->clear();

    // The EF grade is written with two digits, so 9 becomes "09", for the textual comparison in
    // BegonnenInSekI.
    const QString jgEF = QString::number(JgEF).rightJustified(2, QLatin1Char('0'));
    const bool wbk = IstWBK();
    auto qPhase = [](const TFachZeile& z, bool (*test)(const QString&)) {
        for (int s = 3; s <= 6; ++s)
            if (test(z.Kursart(s)))
                return true;
        return false;
    };

    for (const TFachZeile& z : faecher_) {
        const QString& fach = z.FachInternKrz;
        const QString& gruppe = z.Fachgruppe;
        const QString& stat = z.FachStatKrz;
        auto hinzu = [&fach](QString& liste) { liste = ListeHinzu(liste, fach); };

        // Each row enters at most one of these group lists, and the first matching test wins; PX
        // and VX are checked by statistics code only when no group matched.
        if (gruppe == QLatin1String("D")) {
            hinzu(f.FaecherD);
        } else if (gruppe == QLatin1String("FS")) {
            if (BegonnenInSekI(z.BeginnJahrgang, jgEF))
                hinzu(f.FaecherFsSI);
            else
                hinzu(f.FaecherFsNeu);
        } else if (gruppe == QLatin1String("MS")) {
            hinzu(f.FaecherKuMu);
        } else if (gruppe == QLatin1String("ME")) {
            hinzu(f.FaecherKuMuErsatz);
        } else if (gruppe == QLatin1String("M")) {
            hinzu(f.FaecherM);
        } else if (gruppe == QLatin1String("NW")) {
            hinzu(f.FaecherNW);
        } else if (gruppe == QLatin1String("WN")) {
            hinzu(f.FaecherWN);
        } else if (gruppe == QLatin1String("RE")) {
            hinzu(f.FaecherRE);
        } else if (gruppe == QLatin1String("SP")) {
            hinzu(f.FaecherSP);
        } else if (stat == QLatin1String("PX")) {
            hinzu(f.FaecherPX);
        } else if (stat == QLatin1String("VX")) {
            hinzu(f.FaecherVX);
        }

        // Task field II; at an evening school or college history and social
        // sciences are one subject ("GW") and the social-science group ("GS").
        if (wbk) {
            if (stat == QLatin1String("GW"))
                hinzu(f.FaecherGE);
            if (gruppe == QLatin1String("GS"))
                hinzu(f.FaecherSW);
        } else {
            if (stat == QLatin1String("GE"))
                hinzu(f.FaecherGE);
            if (stat == QLatin1String("SW"))
                hinzu(f.FaecherSW);
            if (IstEinerVon(stat, {"EK", "PA", "RK", "PS"}))
                hinzu(f.FaecherGWWeitere);
        }
        if (stat == QLatin1String("PL"))
            hinzu(f.FaecherPL);

        // A row taught in a language other than German counts as taught in another language; only
        // non-language rows of that kind count as bilingual subjects.
        if (z.Unterrichtssprache != QLatin1String("D")) {
            hinzu(f.FaecherFremdUnterricht);
            if (!z.IstFremdsprache())
                hinzu(f.FaecherBili);
        }
        if (z.Abiturfach > 0)
            hinzu(f.FaecherAbitur);
        // A row is put into a Q-phase list when at least one of semesters 3 to 6 has that course
        // type.
        if (qPhase(z, IstLK))
            hinzu(f.FaecherQLK);
        if (qPhase(z, IstGKS))
            hinzu(f.FaecherQGKS);
        if (qPhase(z, IstGK))
            hinzu(f.FaecherQGK);
        if (gruppe == QLatin1String("FS"))
            f.FsAnfangsbuchstaben = ListeHinzu(f.FsAnfangsbuchstaben, fach.left(1));
    }

    // The combined lists are built after the loop, from the group lists just filled.
    f.FaecherFS = ListeVereinigung(f.FaecherFsSI, f.FaecherFsNeu);
    f.FaecherAF1 = ListeVereinigung(
        ListeVereinigung(ListeVereinigung(ListeVereinigung(f.FaecherD, f.FaecherFsSI), f.FaecherFsNeu), f.FaecherKuMu),
        f.FaecherKuMuErsatz);
    f.FaecherAF2 =
        ListeVereinigung(ListeVereinigung(ListeVereinigung(f.FaecherGE, f.FaecherSW), f.FaecherGWWeitere), f.FaecherPL);
    f.FaecherAF3 = ListeVereinigung(ListeVereinigung(f.FaecherM, f.FaecherNW), f.FaecherWN);
}

void TAbiturBelegPruefer::SemesterStatistik()
{
    // Every semester's values start from zero; semesters are indexed 1 to 6.
    fakten_.Semesterwerte.fill(TSemesterwerte{});
    for (int s = 1; s <= 6; ++s) {
        for (const TFachZeile& z : faecher_) {
            if (!IstBelegt(z.Kursart(s)))
                continue;
            // VX rows add their hours but are not counted as courses.
            if (z.FachStatKrz != QLatin1String("VX"))
                ++fakten_.Semesterwerte[s].Kurse;
            fakten_.Semesterwerte[s].Stunden += z.Wochenstunden(s);
        }
    }
    JahresstundenBerechnen();
}

void TAbiturBelegPruefer::MultiMarkieren()
{
    // Runs only for upper secondary school; each bilingual row with a statistics code marks every
    // other still-unmarked row with the same code, and is marked itself when it marked at least
    // one.
    for (const QString& bili : ListeElemente(FaecherBili)) {
        TFachZeile* b = FachSuchenZumAendern(bili);
        // A subject without statistics code has no partner rows.
        if (!b || b->FachStatKrz.isEmpty())
            continue;
        bool markiert = false;
        for (TFachZeile& z : faecher_) {
            // The condition that a row is still "-" means a row marked by an earlier bilingual
            // subject is not counted again; the bilingual row then keeps the mark it already has.
            if (&z != b && z.FachStatKrz == b->FachStatKrz && z.Multi == QLatin1String("-")) {
                z.Multi = QStringLiteral("+");
                markiert = true;
            }
        }
        if (markiert)
            b->Multi = QStringLiteral("+");
    }
}

void TAbiturBelegPruefer::GrundkurseZaehlen()
{
    // Only the Q semesters 3 to 6 carry basic-course counts.
    for (int s = 3; s <= 6; ++s) {
        fakten_.Semesterwerte[s].GKSchriftlich = 0;
        fakten_.Semesterwerte[s].GKGesamt = 0;
    }
    for (const QString& fach : ListeElemente(FaecherQGK)) {
        if (IstWBK() && ListeEnthaelt(fach, FaecherVX))
            continue;
        for (int s = 3; s <= 6; ++s) {
            // These counts look at the single row by name, not at partner rows marked as one
            // subject.
            if (!Belegt(fach, s, s))
                continue;
            if (NurGKS(fach, s, s))
                ++fakten_.Semesterwerte[s].GKSchriftlich;
            // The total covers GKS, GKM and ZK, so a written basic course is counted in both
            // counters.
            if (NurGK(fach, s, s))
                ++fakten_.Semesterwerte[s].GKGesamt;
        }
    }
}

void TAbiturBelegPruefer::JahresstundenBerechnen()
{
    double summe = 0;
    for (int s = 1; s <= 6; ++s)
        summe += Semesterwerte[s].Stunden;
    // The year value is half the sum of the six semester hours: 34 hours in each semester give 204
    // / 2 = 102.
    jahresstunden_ = summe / 2.0;
}

void TAbiturBelegPruefer::MeldungErfassen(const QString& fehlercode)
{
    // Text, group and sort order all come from the messenger's entry for the code.
    const TMeldungstext eintrag = messenger_.TextSuchen(fehlercode);
    Erfassen({fehlercode, eintrag.Fehlertext, eintrag.Fehlergruppe, eintrag.Sortierung});
}

void TAbiturBelegPruefer::MeldungFormatiertErfassen(const QString& fehlercode, const QString& fehlertext)
{
    // The caller's own text replaces the catalogue text, while the group and sort order still come
    // from the catalogue.
    const TMeldungstext eintrag = messenger_.TextSuchen(fehlercode);
    Erfassen({fehlercode, fehlertext, eintrag.Fehlergruppe, eintrag.Sortierung});
}

void TAbiturBelegPruefer::Erfassen(TMivoMessage meldung)
{
    meldungen_.push_back(std::move(meldung));
}

// ---- Predicates of one subject --------------------------------------------

bool TAbiturBelegPruefer::MultiTest(const TFachZeile& zeile, int von, int bis, bool (*test)(const QString&)) const
{
    // An unmarked row must pass the test in every semester itself; a marked row passes when, in
    // each semester, some row with the same key passes. For example, a bilingual history row in Q1
    // and Q2 and a German one in Q3 and Q4 cover Q1 to Q4 together. When von is above bis, the
    // result is true.
    if (zeile.Multi != QLatin1String("+")) {
        for (int s = von; s <= bis; ++s)
            if (!test(zeile.Kursart(s)))
                return false;
        return true;
    }
    // The rows of the same subject together must cover every semester.
    const QString schluessel = MultiSchluessel(zeile);
    for (int s = von; s <= bis; ++s) {
        const bool abgedeckt = std::any_of(faecher_.begin(), faecher_.end(), [&](const TFachZeile& z) {
            return MultiSchluessel(z) == schluessel && test(z.Kursart(s));
        });
        if (!abgedeckt)
            return false;
    }
    return true;
}

bool TAbiturBelegPruefer::JedesSemester(const QString& fach, int von, int bis, bool (*test)(const QString&)) const
{
    // Unlike MultiTest, this looks only at the single row found by name, and an unknown subject
    // fails.
    const TFachZeile* z = FachSuchen(fach);
    if (!z)
        return false;
    for (int s = von; s <= bis; ++s)
        if (!test(z->Kursart(s)))
            return false;
    return true;
}

bool TAbiturBelegPruefer::BelegtZeile(const TFachZeile& zeile, int von, int bis) const
{
    return MultiTest(zeile, von, bis, IstBelegt);
}

bool TAbiturBelegPruefer::SchriftlichZeile(const TFachZeile& zeile, int von, int bis) const
{
    return MultiTest(zeile, von, bis, IstSchriftlich);
}

bool TAbiturBelegPruefer::Belegt(const QString& fach, int von, int bis) const
{
    const TFachZeile* z = FachSuchen(fach);
    return z && BelegtZeile(*z, von, bis);
}

bool TAbiturBelegPruefer::Schriftlich(const QString& fach, int von, int bis) const
{
    const TFachZeile* z = FachSuchen(fach);
    return z && SchriftlichZeile(*z, von, bis);
}

bool TAbiturBelegPruefer::BelegtEinzeln(const QString& fach, int von, int bis) const
{
    return JedesSemester(fach, von, bis, IstBelegt);
}

bool TAbiturBelegPruefer::NurLK(const QString& fach, int von, int bis) const
{
    return JedesSemester(fach, von, bis, IstLK);
}

bool TAbiturBelegPruefer::NurGKS(const QString& fach, int von, int bis) const
{
    return JedesSemester(fach, von, bis, IstGKS);
}

bool TAbiturBelegPruefer::NurGK(const QString& fach, int von, int bis) const
{
    return JedesSemester(fach, von, bis, IstGK);
}

bool TAbiturBelegPruefer::NurZK(const QString& fach, int von, int bis) const
{
    return JedesSemester(fach, von, bis, IstZK);
}

bool TAbiturBelegPruefer::AbiturfachIn(const QString& fach, std::initializer_list<int> menge) const
{
    const TFachZeile* z = FachSuchen(fach);
    return z && std::find(menge.begin(), menge.end(), z->Abiturfach) != menge.end();
}

bool TAbiturBelegPruefer::IstMulti(const QString& fach) const
{
    const TFachZeile* z = FachSuchen(fach);
    return z && z->Multi == QLatin1String("+");
}

int TAbiturBelegPruefer::Wochenstunden(const QString& fach, int von, int bis) const
{
    // An unknown subject counts zero hours.
    const TFachZeile* z = FachSuchen(fach);
    int summe = 0;
    if (z)
        for (int s = von; s <= bis; ++s)
            summe += z->Wochenstunden(s);
    return summe;
}

bool TAbiturBelegPruefer::ZweiFolgesemester(const QString& fach, int von, int bis) const
{
    // Any two adjacent semesters in the range suffice: with 3 to 6 the pairs 3–4, 4–5 and 5–6 are
    // tried.
    for (int s = von; s < bis; ++s)
        if (BelegtEinzeln(fach, s, s + 1))
            return true;
    return false;
}

int TAbiturBelegPruefer::AnzahlBelegt(const QString& fach, int von, int bis) const
{
    const TFachZeile* z = FachSuchen(fach);
    int anzahl = 0;
    if (z)
        for (int s = von; s <= bis; ++s)
            if (IstBelegt(z->Kursart(s)))
                ++anzahl;
    return anzahl;
}

QString TAbiturBelegPruefer::StatKrzVon(const QString& fach) const
{
    const TFachZeile* z = FachSuchen(fach);
    return z ? z->FachStatKrz : QString();
}

QString TAbiturBelegPruefer::FachnameVon(const QString& fach) const
{
    const TFachZeile* z = FachSuchen(fach);
    return z ? z->Fachname : QString();
}

QString TAbiturBelegPruefer::FachgruppeVon(const QString& fach) const
{
    const TFachZeile* z = FachSuchen(fach);
    return z ? z->Fachgruppe : QString();
}

QString TAbiturBelegPruefer::SpracheVon(const QString& fach) const
{
    const TFachZeile* z = FachSuchen(fach);
    // An unknown subject reads as German.
    if (!z)
        return QStringLiteral("D");
    QString sprache = z->Unterrichtssprache;
    // A language taught "in German" is reported by its own letter, so "F6" gives "F".
    if (sprache == QLatin1String("D") && z->IstFremdsprache())
        sprache = z->FachStatKrz.left(1);
    return sprache.isEmpty() ? QStringLiteral("D") : sprache;
}

// ---- Predicates of a subject list -----------------------------------------

bool TAbiturBelegPruefer::Eines(const QString& liste, const std::function<bool(const QString&)>& test) const
{
    const QStringList faecher = ListeElemente(liste);
    return std::any_of(faecher.begin(), faecher.end(), test);
}

int TAbiturBelegPruefer::Anzahl(const QString& liste, const std::function<bool(const QString&)>& test) const
{
    const QStringList faecher = ListeElemente(liste);
    return static_cast<int>(std::count_if(faecher.begin(), faecher.end(), test));
}

QString TAbiturBelegPruefer::Auswahl(const QString& liste, const std::function<bool(const QString&)>& test) const
{
    QString ergebnis;
    for (const QString& fach : ListeElemente(liste))
        if (test(fach))
            ergebnis = ListeHinzu(ergebnis, fach);
    return ergebnis;
}

bool TAbiturBelegPruefer::EinesSchriftlich(const QString& liste, int von, int bis) const
{
    return Eines(liste, [&](const QString& f) { return Schriftlich(f, von, bis); });
}

bool TAbiturBelegPruefer::AlleSchriftlich(const QString& liste, int von, int bis) const
{
    const QStringList faecher = ListeElemente(liste);
    // An empty list is false here, whereas std::all_of alone would give true.
    return !faecher.isEmpty()
        && std::all_of(faecher.begin(), faecher.end(), [&](const QString& f) { return Schriftlich(f, von, bis); });
}

bool TAbiturBelegPruefer::EinesBelegt(const QString& liste, int von, int bis) const
{
    return Eines(liste, [&](const QString& f) { return Belegt(f, von, bis); });
}

bool TAbiturBelegPruefer::EinesNurZK(const QString& liste, int von, int bis) const
{
    return Eines(liste, [&](const QString& f) { return NurZK(f, von, bis); });
}

int TAbiturBelegPruefer::AnzahlFaecherBelegt(const QString& liste, int von, int bis) const
{
    return Anzahl(liste, [&](const QString& f) { return Belegt(f, von, bis); });
}

QString TAbiturBelegPruefer::BiliSprachen(bool schriftlich, int von, int bis) const
{
    QString sprachen;
    for (const QString& fach : ListeElemente(FaecherBili)) {
        // Depending on schriftlich, a subject counts when it is written in the range or when it is
        // taken in the range.
        if (!(schriftlich ? Schriftlich(fach, von, bis) : Belegt(fach, von, bis)))
            continue;
        const QString sprache = SpracheVon(fach);
        if (sprache != QLatin1String("D"))
            sprachen = ListeHinzu(sprachen, sprache);
    }
    return sprachen;
}

QString TAbiturBelegPruefer::BiliFaecherJeSprache(bool schriftlich, int von, int bis) const
{
    QString sprachen;
    QString faecher;
    for (const QString& fach : ListeElemente(FaecherBili)) {
        if (!(schriftlich ? Schriftlich(fach, von, bis) : Belegt(fach, von, bis)))
            continue;
        const QString sprache = SpracheVon(fach);
        // Only the first subject in list order is kept for each language.
        if (sprache == QLatin1String("D") || ListeEnthaelt(sprache, sprachen))
            continue;
        sprachen = ListeHinzu(sprachen, sprache);
        faecher = ListeHinzu(faecher, fach);
    }
    return faecher;
}

bool TAbiturBelegPruefer::LateinBelegt(int von, int bis) const
{
    return Eines(FaecherFsSI, [&](const QString& f) {
        const QString stat = StatKrzVon(f);
        // Latin is recognised among languages begun in lower secondary school by the code "L" or
        // "L" followed by 5 to 9.
        const bool latein = stat == QLatin1String("L")
            || (stat.size() == 2 && stat.at(0) == QLatin1Char('L') && IstZiffer(stat.at(1), '5', '9'));
        return latein && Belegt(f, von, bis);
    });
}

bool TAbiturBelegPruefer::MitStatKrz(const QString& liste, const QString& code) const
{
    return Eines(liste, [&](const QString& f) { return StatKrzVon(f) == code; });
}

QString TAbiturBelegPruefer::OhneStatKrz(const QString& liste, const QString& code) const
{
    // Subjects the checker does not know have an empty code, so they stay in the result.
    return Auswahl(liste, [&](const QString& f) { return StatKrzVon(f) != code; });
}

} // namespace mivo
