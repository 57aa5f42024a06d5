/*
 * Searches for plan changes that would remove the check's messages of groups B and S. Suche takes
 * the plan model's rows as the base and checks them once. It then gathers candidates: first every
 * single step the editor can preview on any cell, then, for messages no single step removes, a
 * first step done in memory followed by each second step, within a budget. Candidates are
 * deduplicated by their changed plan fields and checked through the probe. A candidate removes a
 * message when that message is gone and no new B or S message appears. The suggestions per message
 * are ranked and capped, and the row that was current before is selected again.
 */
#include "planning/vorschlaege.h"

#include "checking/pruefungslauf.h"
#include "planning/planeditor.h"
#include "planning/planmodel.h"
#include "planning/schuelersitzung.h"
#include "planning/vorschlagstexte.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>
#include <tuple>
#include <utility>

namespace mivo {

namespace {

bool istBS(const TMivoMessage& m)
{
    return m.Fehlergruppe == QLatin1String("B") || m.Fehlergruppe == QLatin1String("S");
}

// A message is the same in two results when group, code and text agree.
QString meldungsSchluessel(const TMivoMessage& m)
{
    // The separator 0x1f keeps field boundaries distinct. For example, code "1" with text "2x"
    // gets a different key from code "12" with text "x".
    return m.Fehlergruppe + QChar(0x1f) + m.Fehlercode + QChar(0x1f) + m.Fehlertext;
}

// What the check reads of a row's plan fields.
QString planSchluessel(const PlanRow& r)
{
    // Course types are trimmed so that padding does not make equal plans differ. A missing Abitur
    // number adds nothing between its separators.
    QString k;
    for (const QString& kursart : r.kursart)
        k += kursart.trimmed() + QLatin1Char('|');
    k += r.abiturFach ? QString::number(*r.abiturFach) : QString();
    k += QLatin1Char('|') + r.sprachenfolge.trimmed() + QLatin1Char('|') + r.fsBeginnJg.trimmed();
    return k;
}

// A changed row of a candidate plan: its index and its stored state.
using Aenderung = std::pair<int, PlanRow>;

struct Kandidat {
    std::vector<VorschlagSchritt> schritte;
    // Per step the row before and after it.
    std::vector<std::pair<PlanRow, PlanRow>> schrittZeilen;
    std::vector<Aenderung> aenderungen; // the rows that differ from the plan, by index
    std::vector<std::pair<int, TFachEingabe>> eingaben; // what the check reads of them
    TPruefBefund befund;
    QSet<QString> meldungen; // keys of the candidate's messages
    bool neueBS = false;
};

class Suche {
public:
    // Copies the model's rows as the base, builds the check input and runs the base check once.
    // Every later comparison is against basisSchluessel_ and basisPlan_.
    Suche(TPlanEditor& editor, const TPruefProbe& probe, const TVorschlagsGrenzen& grenzen)
        : editor_(editor), model_(editor.model()), probe_(probe), grenzen_(grenzen), basis_(model_.zeilen()),
          eingaben_(probe.Eingaben(basis_)), befund_(probe.Pruefen(eingaben_))
    {
        for (const TMivoMessage& m : befund_.Meldungen)
            basisSchluessel_.insert(meldungsSchluessel(m));
        for (int i = 0; i < static_cast<int>(basis_.size()); ++i) {
            // A subject code names its first row, as the steps find it.
            if (!zeileNach_.contains(basis_[static_cast<size_t>(i)].fachKrz))
                zeileNach_.insert(basis_[static_cast<size_t>(i)].fachKrz, i);
            basisPlan_.push_back(planSchluessel(basis_[static_cast<size_t>(i)]));
        }
    }

    std::vector<TMeldungsVorschlaege> suchen();

private:
    // The messages of groups B and S, as the result lists order them.
    std::vector<TMivoMessage> ziele() const;
    // A candidate to be checked; nothing when its plan was seen already or
    // equals the plan.
    std::optional<Kandidat> vormerken(std::vector<VorschlagSchritt> schritte,
                                      std::vector<std::pair<PlanRow, PlanRow>> schrittZeilen);
    // Checks the candidates (in two threads when there are many: the check
    // is a pure function, and each thread works on its own copy of the plan).
    void pruefen(std::vector<Kandidat>& kandidaten) const;
    void einSchritt();
    void zweiSchritte(const std::vector<TMivoMessage>& offen);
    bool behebt(const Kandidat& k, const TMivoMessage& ziel) const
    {
        return !k.neueBS && !k.meldungen.contains(meldungsSchluessel(ziel));
    }
    TVorschlag vorschlag(const Kandidat& k, const TMivoMessage& ziel) const;
    int zeileVon(const QString& fachKrz) const { return zeileNach_.value(fachKrz, -1); }

    TPlanEditor& editor_;
    PlanModel& model_;
    const TPruefProbe& probe_;
    TVorschlagsGrenzen grenzen_;
    const std::vector<PlanRow> basis_;
    std::vector<TFachEingabe> eingaben_; // of the plan
    const TPruefBefund befund_;
    QSet<QString> basisSchluessel_;
    QHash<QString, int> zeileNach_;
    std::vector<QString> basisPlan_; // planSchluessel of each row of the plan
    QSet<QString> gesehen_; // plans already checked
    std::vector<Kandidat> kandidaten_;
};

std::optional<Kandidat> Suche::vormerken(std::vector<VorschlagSchritt> schritte,
                                         std::vector<std::pair<PlanRow, PlanRow>> schrittZeilen)
{
    // Counts every preview, including those later dropped as unchanged or already seen.
    if (grenzen_.statistik)
        ++grenzen_.statistik->vorschauen;
    // The candidate plan: the rows after the last step that touched them.
    std::vector<Aenderung> aenderungen;
    // When two steps touch the same row, that row's state after the later step wins. Rows are
    // found by subject code.
    for (const auto& [vorher, nachher] : schrittZeilen) {
        const int i = zeileVon(nachher.fachKrz);
        auto it =
            std::find_if(aenderungen.begin(), aenderungen.end(), [i](const Aenderung& a) { return a.first == i; });
        if (it == aenderungen.end())
            aenderungen.emplace_back(i, nachher);
        else
            it->second = nachher;
    }
    // Rows that a step leaves with the base plan fields are dropped. A step that changes nothing
    // the check reads yields no candidate.
    std::erase_if(aenderungen, [this](const Aenderung& a) {
        return planSchluessel(a.second) == basisPlan_[static_cast<size_t>(a.first)];
    });
    if (aenderungen.empty())
        return std::nullopt;
    // Sorting by index makes the plan key independent of step order. Steps on row 3 then row 1,
    // and on row 1 then row 3, with the same results both give "1:...;3:...;", so the second is
    // rejected as seen.
    std::sort(aenderungen.begin(), aenderungen.end(),
              [](const Aenderung& a, const Aenderung& b) { return a.first < b.first; });
    QString plan;
    for (const auto& [i, zeile] : aenderungen)
        plan += QString::number(i) + QLatin1Char(':') + planSchluessel(zeile) + QLatin1Char(';');
    if (gesehen_.contains(plan))
        return std::nullopt;
    gesehen_.insert(plan);
    if (grenzen_.statistik) {
        ++grenzen_.statistik->kandidaten;
        if (schritte.size() > 1)
            ++grenzen_.statistik->zweiSchritte;
    }

    // Only the inputs of the changed rows are built here. pruefen fills befund, meldungen and
    // neueBS later.
    Kandidat k{std::move(schritte), std::move(schrittZeilen), std::move(aenderungen), {}, {}, {}, false};
    for (const auto& [i, zeile] : k.aenderungen)
        k.eingaben.emplace_back(i, probe_.Eingabe(zeile));
    return k;
}

void Suche::pruefen(std::vector<Kandidat>& kandidaten) const
{
    // Each worker copies the base inputs once, swaps a candidate's rows in, checks, and swaps them
    // back. After that the copy is the base again for the next candidate, and the candidate holds
    // its own inputs again.
    const auto teil = [this, &kandidaten](size_t von, size_t bis) {
        std::vector<TFachEingabe> eingaben = eingaben_;
        for (size_t n = von; n < bis; ++n) {
            Kandidat& k = kandidaten[n];
            for (auto& [i, e] : k.eingaben)
                std::swap(eingaben[static_cast<size_t>(i)], e);
            k.befund = probe_.Pruefen(eingaben);
            for (auto& [i, e] : k.eingaben)
                std::swap(eingaben[static_cast<size_t>(i)], e);
        }
    };
    const size_t n = kandidaten.size();
    // Below 32 candidates, or on a single hardware thread, everything runs here. For example, 40
    // candidates split as 0..19 in this thread and 20..39 in the second.
    if (n < 32 || std::thread::hardware_concurrency() < 2) {
        teil(0, n);
    } else {
        // The other half in a second thread; get() hands on its error.
        auto zweiteHaelfte = std::async(std::launch::async, teil, n / 2, n);
        teil(0, n / 2);
        zweiteHaelfte.get();
    }
    // Keys are collected after both halves finish, so this part runs in one thread. neueBS marks
    // any B or S message that is not in the base.
    for (Kandidat& k : kandidaten)
        for (const TMivoMessage& m : k.befund.Meldungen) {
            const QString schluessel = meldungsSchluessel(m);
            k.meldungen.insert(schluessel);
            if (istBS(m) && !basisSchluessel_.contains(schluessel))
                k.neueBS = true;
        }
}

std::vector<TMivoMessage> Suche::ziele() const
{
    std::vector<TMivoMessage> ziele;
    QSet<QString> schon;
    // Group B comes before group S. Within a group, equal Sortierung keeps the check's order, and
    // a message repeated with the same key is taken only once.
    for (const char* gruppe : {"B", "S"}) {
        std::vector<TMivoMessage> teil;
        for (const TMivoMessage& m : befund_.Meldungen)
            if (m.Fehlergruppe == QLatin1String(gruppe) && !schon.contains(meldungsSchluessel(m))) {
                schon.insert(meldungsSchluessel(m));
                teil.push_back(m);
            }
        std::stable_sort(teil.begin(), teil.end(),
                         [](const TMivoMessage& a, const TMivoMessage& b) { return a.Sortierung < b.Sortierung; });
        ziele.insert(ziele.end(), teil.begin(), teil.end());
    }
    return ziele;
}

void Suche::einSchritt()
{
    // Every cell of every row, slots 1 to kAFSlot, is previewed. Each preview becomes a one-step
    // candidate going from the base row to the previewed row.
    for (int i = 0; i < static_cast<int>(basis_.size()); ++i)
        for (int slot = 1; slot <= kAFSlot; ++slot)
            for (TPlanEditor::SchrittVorschau& v : editor_.SchritteVorschauen(i, slot))
                if (auto k = vormerken({v.schritt}, {{basis_[static_cast<size_t>(i)], std::move(v.zeile)}}))
                    kandidaten_.push_back(std::move(*k));
    pruefen(kandidaten_);
}

// Two steps for the messages that no single step removes: every checked
// candidate counts against the budget. Each first step is done on the plan
// model in memory, every second step is tried on top of it, and the model
// is put back.
void Suche::zweiSchritte(const std::vector<TMivoMessage>& offen)
{
    // How near a cell lies to the messages: their texts name its subject,
    // its semester, both or neither.
    const auto naehe = [&](const PlanRow& r, int slot) {
        const QString bez = r.fachBez.trimmed();
        const QString semester = slot == kAFSlot ? QStringLiteral("Abitur")
                                                 : QString::fromLatin1(kSemesterTexte[static_cast<size_t>(slot - 1)]);
        bool fach = false, halbjahr = false;
        for (const TMivoMessage& m : offen) {
            fach = fach || (bez.size() >= 3 && m.Fehlertext.contains(bez, Qt::CaseInsensitive));
            halbjahr = halbjahr || m.Fehlertext.contains(semester);
        }
        // The rank runs from 0 to 3: 0 when subject and semester are both named, 1 for subject
        // only, 2 for semester only, 3 for neither. Subject names shorter than three characters
        // never count as named.
        return (fach ? 0 : 2) + (halbjahr ? 0 : 1);
    };
    auto anzahlBS = [](const Kandidat& k) {
        return std::count_if(k.befund.Meldungen.begin(), k.befund.Meldungen.end(), istBS);
    };
    // First steps: the nearest cells first, then those that leave the
    // fewest messages of groups B and S.
    std::vector<std::pair<std::pair<int, long>, const Kandidat*>> ersteSortiert;
    for (const Kandidat& k : kandidaten_)
        ersteSortiert.push_back({{naehe(k.schrittZeilen[0].second, k.schritte[0].slot), anzahlBS(k)}, &k});
    std::stable_sort(ersteSortiert.begin(), ersteSortiert.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Second steps: the cells of the plan, the nearest first.
    std::vector<std::pair<int, std::pair<int, int>>> zellen;
    for (int i = 0; i < static_cast<int>(basis_.size()); ++i)
        for (int slot = 1; slot <= kAFSlot; ++slot)
            zellen.push_back({naehe(basis_[static_cast<size_t>(i)], slot), {i, slot}});
    std::stable_sort(zellen.begin(), zellen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Pointers into kandidaten_ stay valid: two-step candidates are kept apart.
    std::vector<Kandidat> zwei;
    int budget = grenzen_.zweiSchritteBudget;
    // gefunden counts the two-step candidates that remove a message. fertig holds once each open
    // message has jeMeldung of them.
    auto gefunden = [&](const TMivoMessage& m) {
        return std::count_if(zwei.begin(), zwei.end(), [&](const Kandidat& k) { return behebt(k, m); });
    };
    auto fertig = [&] {
        return std::all_of(offen.begin(), offen.end(),
                           [&](const TMivoMessage& m) { return gefunden(m) >= grenzen_.jeMeldung; });
    };
    // Puts the model back to the base rows after each first step. Its destructor also restores the
    // model when a step, preview or check throws midway.
    struct Zuruecksetzen {
        TPlanEditor& editor;
        const std::vector<PlanRow>& zeilen;
        bool noetig = false;
        void jetzt()
        {
            if (noetig)
                editor.ModellZuruecksetzen(zeilen);
            noetig = false;
        }
        ~Zuruecksetzen()
        {
            if (noetig)
                editor.ModellZuruecksetzen(zeilen);
        }
    } zuruecksetzen{editor_, basis_};
    for (const auto& [rang, erster] : ersteSortiert) {
        Q_UNUSED(rang);
        // The budget counts second-step candidates accepted by vormerken, not previews.
        if (budget <= 0 || fertig())
            break;
        // Set before the step is applied, so that a step that fails or throws still leads to the
        // rollback.
        zuruecksetzen.noetig = true;
        if (!editor_.SchrittImSpeicher(erster->schritte[0])) {
            zuruecksetzen.jetzt();
            continue;
        }
        // Second-step previews start from the rows after the first step. The candidate records
        // that row, not the base row, as the state before the second step.
        const std::vector<PlanRow> nachErstem = model_.zeilen();
        std::vector<Kandidat> neue;
        for (const auto& zelle : zellen) {
            if (budget <= 0)
                break;
            const auto [i, slot] = zelle.second;
            for (TPlanEditor::SchrittVorschau& v : editor_.SchritteVorschauen(i, slot)) {
                auto k =
                    vormerken({erster->schritte[0], v.schritt},
                              {erster->schrittZeilen[0], {nachErstem[static_cast<size_t>(i)], std::move(v.zeile)}});
                if (!k)
                    continue;
                neue.push_back(std::move(*k));
                if (--budget <= 0)
                    break;
            }
        }
        pruefen(neue);
        // Only candidates that remove at least one open message are kept. The rest have still used
        // up budget.
        for (Kandidat& k : neue)
            if (std::any_of(offen.begin(), offen.end(), [&](const TMivoMessage& m) { return behebt(k, m); }))
                zwei.push_back(std::move(k));
        zuruecksetzen.jetzt();
    }
    for (Kandidat& k : zwei)
        kandidaten_.push_back(std::move(k));
}

TVorschlag Suche::vorschlag(const Kandidat& k, const TMivoMessage& ziel) const
{
    TVorschlag v;
    v.schritte = k.schritte;
    QStringList texte;
    for (size_t n = 0; n < k.schritte.size(); ++n)
        texte << SchrittText(k.schritte[n], k.schrittZeilen[n].first, k.schrittZeilen[n].second);
    v.text = texte.join(QStringLiteral(", dann "));
    // The target's code is listed first. Base messages that are missing from the candidate are
    // added as side effects, each key and each code only once.
    v.behebt << ziel.Fehlercode;
    QSet<QString> zielSchluessel{meldungsSchluessel(ziel)};
    for (const TMivoMessage& m : befund_.Meldungen) {
        const QString schluessel = meldungsSchluessel(m);
        if (k.meldungen.contains(schluessel) || zielSchluessel.contains(schluessel))
            continue;
        zielSchluessel.insert(schluessel);
        if (!v.behebt.contains(m.Fehlercode))
            v.behebt << m.Fehlercode;
        v.folgen << QStringLiteral("Behebt auch: %1").arg(m.Fehlertext);
    }
    // Every candidate message not in the base is reported as new, whatever its group.
    for (const TMivoMessage& m : k.befund.Meldungen)
        if (!basisSchluessel_.contains(meldungsSchluessel(m))) {
            if (!v.neu.contains(m.Fehlercode))
                v.neu << m.Fehlercode;
            v.folgen << QStringLiteral("Neuer Hinweis: %1").arg(m.Fehlertext);
        }
    v.folgen << AnzahlAenderungen(befund_.Werte, k.befund.Werte);
    for (const auto& [i, zeile] : k.aenderungen) {
        const PlanRow& alt = basis_[static_cast<size_t>(i)];
        // A cell counts as changed when its emptiness or its trimmed text differs. The Abitur
        // number is compared separately, as slot kAFSlot.
        for (int s = 1; s <= kSemesterAnzahl; ++s)
            if (IstLeer(alt.kursart[static_cast<size_t>(s - 1)]) != IstLeer(zeile.kursart[static_cast<size_t>(s - 1)])
                || alt.kursart[static_cast<size_t>(s - 1)].trimmed()
                    != zeile.kursart[static_cast<size_t>(s - 1)].trimmed())
                v.zellen.push_back({zeile.fachKrz, s});
        if (alt.abiturFach != zeile.abiturFach)
            v.zellen.push_back({zeile.fachKrz, kAFSlot});
    }
    // Differences are summed over all semesters, and the hours are rounded only at the end. For
    // example, +1.5 and +1.5 give 3, where rounding each semester would give 4.
    double stunden = 0;
    for (int s = 0; s < kSemesterAnzahl; ++s) {
        v.zusatzKurse += k.befund.Werte.Kurse[static_cast<size_t>(s)] - befund_.Werte.Kurse[static_cast<size_t>(s)];
        stunden += k.befund.Werte.Stunden[static_cast<size_t>(s)] - befund_.Werte.Stunden[static_cast<size_t>(s)];
    }
    v.zusatzStunden = static_cast<int>(std::lround(stunden));
    return v;
}

std::vector<TMeldungsVorschlaege> Suche::suchen()
{
    const std::vector<TMivoMessage> meldungen = ziele();
    if (meldungen.empty())
        return {};
    // Single steps come first. A message is open when none of the single steps removes it.
    einSchritt();
    std::vector<TMivoMessage> offen;
    for (const TMivoMessage& m : meldungen)
        if (std::none_of(kandidaten_.begin(), kandidaten_.end(), [&](const Kandidat& k) { return behebt(k, m); }))
            offen.push_back(m);
    std::vector<TMivoMessage> zweiSchritteFuer = offen;
    // zweiSchritteNurFuer narrows the two-step search to the open messages that match its group
    // and text.
    if (grenzen_.zweiSchritteNurFuer)
        std::erase_if(zweiSchritteFuer, [&](const TMivoMessage& m) {
            const TMivoMessage& nur = *grenzen_.zweiSchritteNurFuer;
            return m.Fehlergruppe != nur.Fehlergruppe || m.Fehlertext != nur.Fehlertext;
        });
    if (!zweiSchritteFuer.empty() && grenzen_.zweiSchritteBudget > 0)
        zweiSchritte(zweiSchritteFuer);

    // The stable order of the steps: by subject (plan order), semester, clicks.
    auto ordnung = [&](const TVorschlag& v) {
        std::vector<std::tuple<int, int, int>> o;
        for (const VorschlagSchritt& s : v.schritte)
            o.emplace_back(zeileVon(s.fachKrz), s.slot, s.klicks);
        return o;
    };
    std::vector<TMeldungsVorschlaege> ergebnis;
    for (const TMivoMessage& m : meldungen) {
        TMeldungsVorschlaege mv{m, {}, true};
        auto unter = [&](const std::vector<TMivoMessage>& liste) {
            return std::any_of(liste.begin(), liste.end(),
                               [&](const TMivoMessage& o) { return meldungsSchluessel(o) == meldungsSchluessel(m); });
        };
        // Two steps only where no single step helps.
        const size_t schritteHoechstens = unter(offen) ? 2 : 1;
        // durchsucht is false only for an open message left out of the two-step search. It marks
        // that its list was not searched with two steps.
        mv.durchsucht = !unter(offen) || unter(zweiSchritteFuer);
        for (const Kandidat& k : kandidaten_)
            if (k.schritte.size() <= schritteHoechstens && behebt(k, m))
                mv.vorschlaege.push_back(vorschlag(k, m));
        // Ranking order: fewer steps, then no new messages, then fewer extra courses, then fewer
        // extra hours, then the steps' plan row, slot and clicks. stable_sort keeps ties in
        // candidate order.
        std::stable_sort(mv.vorschlaege.begin(), mv.vorschlaege.end(), [&](const TVorschlag& a, const TVorschlag& b) {
            return std::make_tuple(a.schritte.size(), !a.neu.isEmpty(), a.zusatzKurse, a.zusatzStunden, ordnung(a))
                < std::make_tuple(b.schritte.size(), !b.neu.isEmpty(), b.zusatzKurse, b.zusatzStunden, ordnung(b));
        });
        // At most jeMeldung suggestions are kept per message, and a negative limit empties the
        // list.
        if (static_cast<int>(mv.vorschlaege.size()) > grenzen_.jeMeldung)
            mv.vorschlaege.resize(static_cast<size_t>(std::max(0, grenzen_.jeMeldung)));
        ergebnis.push_back(std::move(mv));
    }
    return ergebnis;
}

} // namespace

std::vector<TMeldungsVorschlaege> VorschlaegeSuchen(TPlanEditor& editor, TSchuelerSitzung& sitzung,
                                                    const QString& phase, const TVorschlagsGrenzen& grenzen)
{
    // The probe comes from the session's check service, for the model's student and the given
    // phase.
    const TPruefProbe probe = sitzung.lauf().Probe(editor.model().schuelerId(), phase);
    // Remembered before the search so it can be selected again afterwards. -1 means no row was
    // current, and then nothing is selected.
    const int aktuell = editor.zeilen().aktuellerIndex();
    std::vector<TMeldungsVorschlaege> ergebnis = Suche(editor, probe, grenzen).suchen();
    // The row the grid had current is current again, with its locks.
    if (aktuell >= 0)
        editor.zeilen().ZeileWaehlen(aktuell);
    return ergebnis;
}

} // namespace mivo
