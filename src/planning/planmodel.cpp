#include "planning/planmodel.h"
#include "planning/kursarten.h"

#include "store/queries.h"

#include "store/database.h"
#include "store/datamodule.h"

namespace mivo {

namespace {

// The pattern of an implicit pair: first letters, "-" for an empty cell.
QString paarMuster(const std::array<QString, kSemesterAnzahl>& kursarten)
{
    QString m;
    for (const QString& k : kursarten)
        m += IstLeer(k) ? QLatin1Char('-') : k.at(0);
    return m;
}

// Whether the qualification-phase course types allow an Abitur number.
bool abiturMoeglich(const PlanRow& r)
{
    const QString q1 = r.kursart[2].trimmed(), q2 = r.kursart[3].trimmed(), q3 = r.kursart[4].trimmed(),
                  q4 = r.kursart[5].trimmed();
    const bool af12 = IstJ(r.af12Moegl);
    const bool af14 = IstJ(r.af14Moegl);
    auto lkOderS = [](const QString& k) { return k == QLatin1String("LK") || k == QLatin1String("S"); };
    const QString lk = QStringLiteral("LK"), s = QStringLiteral("S"), m = QStringLiteral("M");
    if (af12 && af14)
        return lkOderS(q1) && lkOderS(q2) && lkOderS(q3) && !q4.isEmpty();
    if (af12)
        return q1 == lk && q2 == lk && q3 == lk && q4 == lk;
    if (af14)
        return q1 == s && q2 == s && q3 == s && (q4 == s || q4 == m);
    return false;
}

} // namespace

bool PlanFeldSperren::gesperrt(const QString& feldname) const
{
    const int slot = SlotAusSpalte(feldname);
    if (slot > 0)
        return kursart[slot - 1];
    if (feldname == QLatin1String("AbiturFach"))
        return abiturFach;
    if (feldname == QLatin1String("Sprachenfolge"))
        return sprachenfolge;
    if (feldname == QLatin1String("FS_BeginnJg") || feldname == QLatin1String("FS_BeginnJgLookup"))
        return fsBeginnJg;
    return false;
}

PlanModel::PlanModel(TDM& dm) : dm_(dm)
{}

void PlanModel::PlanLaden(int schuelerId)
{
    DateiDatenLaden();
    SchuelerPlanLaden(schuelerId);
}

void PlanModel::DateiDatenLaden()
{
    Database& db = dm_.conABP();
    schuldaten_ = LadePlanSchuldaten(db);
    katalog_.Laden(db);
    nmRegeln_ = LadeFachPaarRegeln(db, FachPaarTyp::NichtMoeglich, katalog_);
    profilRegeln_ = LadeFachPaarRegeln(db, FachPaarTyp::Profil, katalog_);
    sprachenNachKrz_.clear();
    for (const TKatalogFach& f : katalog_.Faecher())
        if (IstJ(f.IstSprache) && !f.StatistikKrz.isEmpty())
            sprachenNachKrz_[f.FachKrz].push_back(f.StatistikKrz);
}

void PlanModel::SchuelerPlanLaden(int schuelerId)
{
    schuelerId_ = schuelerId;
    zeilen_ = LoadPlanRows(dm_.conABP(), schuelerId_, katalog_, dm_.mdSprJg);

    nmFachKombi_.Laden(nmRegeln_);
    AutoKombisErgaenzen();
    schulprofil_.Laden(profilRegeln_);

    // The last row with an entry in the deciding semesters sets the phase.
    QString phase = QStringLiteral("E1");
    for (const PlanRow& r : zeilen_) {
        ZeilePlanEintragen(r);
        if (schuldaten_.istWB()) {
            if (!IstLeer(r.kursart[2]))
                phase = QStringLiteral("G");
            else if (!IstLeer(r.kursart[1]))
                phase = QStringLiteral("E2");
        } else if (!IstLeer(r.kursart[1])) {
            phase = QStringLiteral("G");
        }
    }
    dm_.DefaultPruefPhase = phase;
    // The grid model is built when it is first asked for: a check of a
    // whole class never needs it.
    gridVeraltet_ = true;
}

void PlanModel::ZeilenNeuLaden()
{
    zeilen_ = LoadPlanRows(dm_.conABP(), schuelerId_, katalog_, dm_.mdSprJg);
}

void PlanModel::ZeileUebernehmen(const PlanRow& gespeichert)
{
    for (PlanRow& zeile : zeilen_) {
        if (zeile.id != gespeichert.id)
            continue;
        zeile = gespeichert;
        ApplyLookups(zeile, katalog_, dm_.mdSprJg);
        return;
    }
    ZeilenNeuLaden();
}

void PlanModel::ZeilePlanEintragen(const PlanRow& zeile)
{
    const QString plan = Planmuster(zeile);
    nmFachKombi_.PlanEintragen(zeile.fachKrz, plan, IstJ(zeile.af12Moegl), zeile.fsBeginnJg);
    schulprofil_.PlanEintragen(zeile.fachKrz, plan);
}

void PlanModel::AutoKombisErgaenzen()
{
    // Each plan row joined with every catalog subject of its code: a
    // language x gets a pair with every other row y whose catalog subject
    // is a language with a statistics code of x's first letter.
    for (const PlanRow& x : zeilen_) {
        if (!IstJ(x.istFS))
            continue;
        for (const PlanRow& y : zeilen_) {
            if (y.fachKrz == x.fachKrz)
                continue;
            const auto it = sprachenNachKrz_.constFind(y.fachKrz);
            if (it == sprachenNachKrz_.constEnd())
                continue;
            for (const QString& yStat : *it)
                if (x.statistikKrz.left(1) == yStat.left(1))
                    nmFachKombi_.PaarHinzufuegen(x.fachKrz, paarMuster(x.kursart), paarMuster(y.kursart), y.fachKrz);
        }
    }
}

void PlanModel::GridAufbauen()
{
    gridVeraltet_ = false;
    grid_.Leeren();
    for (const PlanRow& r : zeilen_)
        GridZeileAufbauen(r);
}

void PlanModel::GridZeileAufbauen(const PlanRow& r, bool ersetzen)
{
    if (gridVeraltet_) {
        GridAufbauen(); // builds this row with all others
        return;
    }
    const bool istFS = IstJ(r.istFS);
    // Language cells: locked for a language only while the language order
    // comes from the school administration.
    const bool sprachzellenGesperrt = istFS ? dm_.SprachenfolgeModus == 1 : true;
    bool alleGesperrt = !SpracheZulaessig(dm_, r);

    QString konflikt = nmFachKombi_.KonfliktMuster(r.fachKrz, r.statistikKrz);
    // History and social sciences keep Q2.1 and Q2.2 for their additional course.
    if (r.statistikKrz == QLatin1String("GE") || r.statistikKrz == QLatin1String("SW")) {
        konflikt[4] = QLatin1Char('-');
        konflikt[5] = QLatin1Char('-');
    }
    const QString pflicht = schulprofil_.PflichtMuster(r.fachKrz);

    // A lower-secondary language without its language-order entry.
    if (!alleGesperrt && istFS && IstSekIFremdsprache(dm_, r.statistikKrz) && schuldaten_.nurMitSprachenfolge())
        alleGesperrt = r.sprachenfolge.trimmed().isEmpty();

    if (ersetzen)
        grid_.ZeileErneuern(r.fachKrz, istFS, sprachzellenGesperrt, sprachzellenGesperrt, r.aufgabenfeld.value_or(0));
    else
        grid_.ZeileHinzufuegen(r.fachKrz, istFS, sprachzellenGesperrt, sprachzellenGesperrt,
                               r.aufgabenfeld.value_or(0));
    const bool konfliktAF = r.konfliktAF != QLatin1String("N");
    for (int s = 1; s <= kSemesterAnzahl; ++s) {
        const bool gesperrt =
            alleGesperrt || r.angebotenIn(s) == QLatin1String("N") || konflikt.at(s - 1) == QLatin1Char('+');
        const bool eigenerKonflikt = r.konfliktIn(s) != QLatin1String("N");
        const bool markiert = s <= 2 ? eigenerKonflikt : (konfliktAF || eigenerKonflikt);
        grid_.ZelleSetzen(r.fachKrz, SemesterCode(s), gesperrt, markiert, pflicht.at(s - 1) == QLatin1Char('+'));
    }
    grid_.ZelleSetzen(r.fachKrz, SemesterCode(kAFSlot), alleGesperrt || !abiturMoeglich(r),
                      r.konfliktAF == QLatin1String("K"), false);
}

std::optional<PlanFeldSperren> PlanModel::FeldSperren(const QString& fachKrz)
{
    const TAbiGridData* g = grid().Zeile(fachKrz);
    if (!g)
        return std::nullopt;
    PlanFeldSperren f;
    f.sprachenfolge = g->SprFolgeGesperrt;
    f.fsBeginnJg = g->BeginnJgGesperrt;
    for (int s = 1; s <= kSemesterAnzahl; ++s)
        f.kursart[s - 1] = !SchreibschutzDeaktivieren && g->zelle(s).Gesperrt;
    f.abiturFach = !SchreibschutzDeaktivieren && g->zelle(kAFSlot).Gesperrt;
    return f;
}

bool PlanModel::ZeileBelegt(const PlanRow& zeile)
{
    return zeile.hatKursart();
}

std::vector<int> PlanModel::SichtbareZeilen() const
{
    std::vector<int> sichtbar;
    for (int i = 0; i < static_cast<int>(zeilen_.size()); ++i)
        if (!NurBelegteFaecherZeigen || ZeileBelegt(zeilen_[i]))
            sichtbar.push_back(i);
    return sichtbar;
}

const PlanRow* PlanModel::zeile(const QString& fachKrz) const
{
    for (const PlanRow& r : zeilen_)
        if (r.fachKrz == fachKrz)
            return &r;
    return nullptr;
}

void PlanModel::KonflikteEntfernen()
{
    if (schuelerId_ == 0)
        return;
    Database& db = dm_.conABP();
    const QString n = QStringLiteral("N");
    // Only the marked column's own course type (or Abitur number) goes.
    for (int s = 1; s <= kAFSlot; ++s) {
        const QString wert = s == kAFSlot ? QStringLiteral("Abiturfach") : KursartSpalte(s);
        const QString marke = QStringLiteral("Konflikt_") + SemesterCode(s);
        db.execute(QStringLiteral("update ABP_SchuelerFaecher set %1=null, %2=? where Schueler_ID=? and %1 is not "
                                  "null and %2<>?")
                       .arg(wert, marke),
                   {n, schuelerId_, n});
    }
    db.execute(QStringLiteral("update ABP_SchuelerFaecher set Konflikt_E1=?, Konflikt_E2=?, Konflikt_Q1=?, "
                              "Konflikt_Q2=?, Konflikt_Q3=?, Konflikt_Q4=?, Konflikt_AF=? where Schueler_ID=?"),
               {n, n, n, n, n, n, n, schuelerId_});
    // The patterns and the model follow at once, so that the grid does not
    // keep showing the removed marks and their locks.
    ZeilenNeuLaden();
    for (const PlanRow& r : zeilen_)
        ZeilePlanEintragen(r);
    GridAufbauen();
}

} // namespace mivo
