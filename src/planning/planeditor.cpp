#include "planning/planeditor.h"
#include "planning/kursarten.h"

#include "planning/hochschreiben.h"
#include "planning/kurszyklus.h"
#include "planning/planpruefung.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/sqlhelpers.h"
#include "store/userdialogs.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace mivo {

namespace {

// A gesture that fails (a database error) leaves no row in edit state
// behind: the unstored values are dropped, the error propagates.
class AbbrechenBeiFehler {
public:
    explicit AbbrechenBeiFehler(TPlanZeilenEditor& zeilen) : zeilen_(zeilen) {}
    ~AbbrechenBeiFehler()
    {
        if (std::uncaught_exceptions() > ausnahmen_)
            zeilen_.Abbrechen();
    }
    AbbrechenBeiFehler(const AbbrechenBeiFehler&) = delete;
    AbbrechenBeiFehler& operator=(const AbbrechenBeiFehler&) = delete;

private:
    TPlanZeilenEditor& zeilen_;
    int ausnahmen_ = std::uncaught_exceptions();
};

// A gesture that stores every row in turn: the rows follow in the model one
// by one, and the plan is read again once at the end.
class ZeilenweiseNachfuehren {
public:
    explicit ZeilenweiseNachfuehren(TPlanZeilenEditor& zeilen) : zeilen_(zeilen)
    {
        zeilen_.ZeilenweiseNachfuehren = true;
    }
    // The normal end: the plan as stored, and the grid model from it.
    void beenden()
    {
        zeilen_.ZeilenweiseNachfuehren = false;
        zeilen_.model().ZeilenNeuLaden();
        zeilen_.model().GridAufbauen();
        beendet_ = true;
    }
    ~ZeilenweiseNachfuehren()
    {
        if (beendet_)
            return;
        zeilen_.ZeilenweiseNachfuehren = false;
        try {
            zeilen_.model().ZeilenNeuLaden();
            zeilen_.model().GridAufbauen();
        } catch (const std::exception&) {
            // The gesture's own error is on its way and is the one reported.
        }
    }
    ZeilenweiseNachfuehren(const ZeilenweiseNachfuehren&) = delete;
    ZeilenweiseNachfuehren& operator=(const ZeilenweiseNachfuehren&) = delete;

private:
    TPlanZeilenEditor& zeilen_;
    bool beendet_ = false;
};

bool istNavigationstaste(int t)
{
    return t == taste::BildAuf || t == taste::BildAb || (t >= taste::Links && t <= taste::Runter);
}

bool inListe(const std::vector<PickListEntry>& liste, const QString& krz)
{
    for (const PickListEntry& e : liste)
        if (e.krz == krz)
            return true;
    return false;
}

} // namespace

TPlanEditor::TPlanEditor(PlanModel& model, PlanPruefung& pruefung, UserDialogs& dialogs)
    : model_(model), pruefung_(pruefung), dialogs_(dialogs), zeilen_(model, pruefung)
{}

bool TPlanEditor::auswaehlen(int zeile)
{
    return zeilen_.ZeileWaehlen(zeile);
}

// ---- Steps that follow a change ------------------------------------------------

void TPlanEditor::ZeitstempelSetzen()
{
    // The file's Date/Time columns hold ISO text.
    model_.dm().conABP().execute(QStringLiteral("update ABP_Schueler set Zeitstempel=? where ID=?"),
                                 {DateTimeText(Jetzt()), model_.schuelerId()});
}

void TPlanEditor::AutoDatumSetzen(bool nachPruefung)
{
    const bool gespeichert = std::exchange(zeilen_.DatumFaellig, false);
    if (!zeilen_.AutoBeratungsDatum && !zeilen_.AutoRuecklaufDatum)
        return;
    if (!nachPruefung && !gespeichert)
        return;
    Database& db = model_.dm().conABP();
    const ResultSet rs = db.query(QStringLiteral("select DatumBeratung, DatumRuecklauf from ABP_Schueler where ID=?"),
                                  {model_.schuelerId()});
    if (rs.empty())
        return;
    const QDate heute = zeilen_.Heute();
    // A stored row dates the change today. After a gesture that decides the
    // counseling (a click, a reset, clearing) the check's result decides:
    // without three subjects in the introductory phase there is no
    // counseling yet, and the date goes.
    const bool ohnePlan = nachPruefung && pruefung_.FaecherEPhase() < 3;
    const struct {
        bool automatisch;
        const char* spalte;
    } daten[] = {{zeilen_.AutoBeratungsDatum, "DatumBeratung"}, {zeilen_.AutoRuecklaufDatum, "DatumRuecklauf"}};
    for (const auto& d : daten) {
        if (!d.automatisch)
            continue;
        const QString spalte = QString::fromLatin1(d.spalte);
        const QVariant alt = rs.value(0, spalte);
        QVariant neu;
        if (ohnePlan) {
            if (alt.isNull())
                continue;
        } else {
            if (QDate::fromString(alt.toString().left(10), Qt::ISODate) == heute)
                continue;
            neu = heute.toString(Qt::ISODate);
        }
        db.execute(QStringLiteral("update ABP_Schueler set %1=? where ID=?").arg(spalte), {neu, model_.schuelerId()});
    }
}

void TPlanEditor::PruefungStarten()
{
    if (zeilen_.imBearbeiten())
        zeilen_.Speichern();
    pruefung_.PruefungStarten();
}

void TPlanEditor::abschliessen(Transaction& block, bool autoDatum)
{
    ZeitstempelSetzen();
    // The check run reads the plan as stored: a row still in edit state is
    // stored first.
    if (zeilen_.imBearbeiten())
        zeilen_.Speichern();
    // The check run's messages and counts, and the automatic dates that
    // follow from its result, join the gesture's commit: one flush of the
    // disk per click. Should the check fail, the gesture's own writes are
    // still kept when the block ends.
    pruefung_.PruefungStarten();
    AutoDatumSetzen(autoDatum);
    block.commit();
}

template <class Aendern>
void TPlanEditor::geste(bool autoDatum, Aendern&& aendern)
{
    const AbbrechenBeiFehler schutz(zeilen_);
    Transaction block(model_.dm().conABP(), Transaction::BeiFehler::Behalten);
    aendern();
    abschliessen(block, autoDatum);
}

template <class Aendern>
void TPlanEditor::zeilenGeste(bool speichern, bool autoDatum, Aendern&& aendern)
{
    geste(autoDatum, [&] {
        zeilen_.Bearbeiten();
        aendern();
        if (speichern)
            zeilen_.Speichern();
    });
}

// ---- Clicks ------------------------------------------------------------------------

bool TPlanEditor::ZelleKlicken(int zeile, std::optional<PlanFeld> feld)
{
    if (!feld)
        return false;
    if (*feld == PlanFeld::AbiturFach)
        return AbiturfachWeiterschalten(zeile);
    const int slot = PlanFeldSlot(*feld);
    return slot >= 1 && slot <= kSemesterAnzahl && KursartWeiterschalten(zeile, slot);
}

QString TPlanEditor::kursartZyklus(int slot)
{
    const PlanRow& r = zeilen_.zeile();
    const bool wb = model_.schuldaten().istWB();
    ZyklusUmgebung u;
    u.schulformWB = wb;
    u.spracheZulaessig = SpracheZulaessig(model_.dm(), r);
    u.istNeueFS = IstNeueFS(r, wb);
    u.schule = &model_.schuldaten();
    u.filtern = [&](const QString& basis) {
        // The school profile decides; without letters of its own the
        // impossible combinations do. A religion subject looks only at the
        // partner's clicked semester.
        const QString profil = model_.schulprofil().ErlaubteKursarten(r.fachKrz);
        const QString nm = profil.isEmpty()
            ? model_.nmFachKombi().ErlaubteKursarten(r.fachKrz, r.statistikKrz, IstReligion(r.statistikKrz) ? slot : 0)
            : QString();
        return KursartFiltern(basis, slot, profil, nm);
    };
    return KursartZyklus(r, slot, u);
}

QString TPlanEditor::KursartZyklusVon(int zeile, int slot)
{
    if (slot < 1 || slot > kSemesterAnzahl || !auswaehlen(zeile) || zeilen_.NurLesen(KursartFeld(slot)))
        return {};
    model_.schulprofil().Spalte = slot;
    model_.nmFachKombi().Spalte = slot;
    return kursartZyklus(slot);
}

void TPlanEditor::NaechsteKursart(PlanFeld feld, const QString& zyklus)
{
    if (zyklus.isEmpty()) {
        zeilen_.FeldLeeren(feld);
    } else {
        const int p = NaechstePosition(zeilen_.Wert(feld), zyklus);
        const QChar y = zyklus.at(p - 1);
        const PlanRow& r = zeilen_.zeile();
        if (y == QLatin1Char(' ')) {
            zeilen_.FeldLeeren(feld);
        } else if (y == QLatin1Char('L')) {
            if (r.af12Moegl != QLatin1String("N")) {
                zeilen_.FeldSetzen(feld, QStringLiteral("LK"));
            } else if (p < zyklus.size()) {
                // No advanced course possible: the "L" is skipped.
                zeilen_.FeldSetzen(feld, KursartLK(zyklus.mid(p, 1)));
            } else {
                zeilen_.FeldLeeren(feld);
            }
        } else if (y == QLatin1Char('Z')) {
            // The additional course always runs through Q2.1 and Q2.2 and
            // follows no course in Q1.2.
            if (r.statistikKrz == QLatin1String("GE") || r.statistikKrz == QLatin1String("SW")) {
                const bool deutsch = r.uSprache == QLatin1String("D");
                zeilen_.FeldLeeren(PlanFeld::KursartQ2);
                if (deutsch) {
                    zeilen_.FeldSetzen(PlanFeld::KursartQ3, QStringLiteral("ZK"));
                    zeilen_.FeldSetzen(PlanFeld::KursartQ4, QStringLiteral("ZK"));
                }
            }
        } else if (feld == PlanFeld::AbiturFach) {
            zeilen_.FeldSetzen(feld, QString(y));
        } else {
            zeilen_.FeldSetzen(feld, KursartLK(QString(y)));
        }
    }
    if (IstLeer(zeilen_.Wert(feld)))
        zeilen_.FeldLeeren(feld);
}

bool TPlanEditor::KursartWeiterschalten(int zeile, int slot)
{
    if (slot < 1 || slot > kSemesterAnzahl || !auswaehlen(zeile))
        return false;
    model_.schulprofil().Spalte = slot;
    model_.nmFachKombi().Spalte = slot;
    const PlanFeld feld = KursartFeld(slot);
    if (zeilen_.NurLesen(feld))
        return false;
    zeilenGeste(true, true, [&] { NaechsteKursart(feld, zyklusVon(slot)); });
    return true;
}

QString TPlanEditor::zyklusVon(int slot)
{
    if (slot == kAFSlot)
        return AbiturZyklus(zeilen_.zeile(), model_.schuldaten().istWB(), pruefung_.AbiturfachNummern());
    model_.schulprofil().Spalte = slot;
    model_.nmFachKombi().Spalte = slot;
    return kursartZyklus(slot);
}

bool TPlanEditor::AbiturfachWeiterschalten(int zeile)
{
    if (!auswaehlen(zeile))
        return false;
    // Not stored here: the row is stored with the check run.
    zeilenGeste(false, false, [&] { NaechsteKursart(PlanFeld::AbiturFach, zyklusVon(kAFSlot)); });
    return true;
}

// ---- Reset -----------------------------------------------------------------------------

bool TPlanEditor::ZeileZuruecksetzenFragen(int zeile)
{
    if (!auswaehlen(zeile))
        return false;
    if (!dialogs_.confirm(QStringLiteral("Kursbelegungen für \"%1\" entfernen?").arg(zeilen_.zeile().fachBez)))
        return false;
    return ZeileZuruecksetzen(zeile);
}

bool TPlanEditor::ZeileZuruecksetzen(int zeile)
{
    if (!auswaehlen(zeile))
        return false;
    zeilenGeste(true, true, [&] {
        const QString& K = zeilen_.zeile().statistikKrz;
        const bool deutschOderMathe = K == QLatin1String("D") || K == QLatin1String("M");
        for (PlanFeld f : {PlanFeld::KursartE1, PlanFeld::KursartE2, PlanFeld::KursartQ1, PlanFeld::KursartQ2,
                           PlanFeld::KursartQ3, PlanFeld::KursartQ4, PlanFeld::AbiturFach}) {
            if (f == PlanFeld::KursartE1 && deutschOderMathe)
                continue;
            if (!zeilen_.NurLesen(f))
                zeilen_.FeldLeeren(f);
        }
    });
    return true;
}

// ---- Keys --------------------------------------------------------------------------------

TPlanEditor::TastenErgebnis TPlanEditor::TasteUnten(int zeile, std::optional<PlanFeld> gewaehlt, int t)
{
    if (istNavigationstaste(t)) {
        TasteAbgewiesen = false;
        return {};
    }
    const bool beginnJg = gewaehlt == PlanFeld::FSBeginnJg;
    const int slot = gewaehlt ? PlanFeldSlot(*gewaehlt) : 0;
    const bool erlaubt = (slot >= 1 && slot <= kSemesterAnzahl) || gewaehlt == PlanFeld::Sprachenfolge || beginnJg;
    if (model_.dm().SprachenfolgeModus != 0 || !erlaubt || !auswaehlen(zeile)) {
        TasteAbgewiesen = true;
        return {};
    }
    const PlanFeld feld = *gewaehlt;
    if (!beginnJg && zeilen_.NurLesen(feld)) {
        zeilen_.Abbrechen();
        TasteAbgewiesen = true;
        return {true, false};
    }
    if (t == taste::Ruecktaste)
        t = taste::Entf;
    if (t != taste::Entf)
        return {};
    // The begin year can be cleared also while it is locked.
    const bool nurLesen = zeilen_.NurLesen(feld);
    zeilenGeste(false, false, [&] {
        zeilen_.NurLesenSetzen(feld, false);
        zeilen_.FeldLeeren(feld);
        zeilen_.Speichern();
        zeilen_.NurLesenSetzen(feld, nurLesen);
    });
    return {true, true};
}

bool TPlanEditor::TasteGedrueckt(int t)
{
    if (TasteAbgewiesen)
        return false;
    return t == taste::Eingabe;
}

bool TPlanEditor::ZelleVerlassen()
{
    if (!zeilen_.imBearbeiten())
        return false;
    geste(false, [&] { zeilen_.Speichern(); });
    return true;
}

// ---- Language drop-downs -----------------------------------------------------------------

const std::vector<PickListEntry>& TPlanEditor::SprachenfolgeListe() const
{
    return model_.dm().mdSprFolge;
}

const std::vector<PickListEntry>& TPlanEditor::BeginnJgListe() const
{
    return model_.dm().mdSprJg;
}

bool TPlanEditor::SprachenfolgeWaehlen(int zeile, const QString& krz)
{
    if (!auswaehlen(zeile) || zeilen_.NurLesen(PlanFeld::Sprachenfolge) || !inListe(SprachenfolgeListe(), krz)
        || zeilen_.Wert(PlanFeld::Sprachenfolge) == krz)
        return false;
    zeilenGeste(true, false, [&] { zeilen_.FeldSetzen(PlanFeld::Sprachenfolge, krz); });
    return true;
}

bool TPlanEditor::BeginnJgWaehlen(int zeile, const QString& krz)
{
    if (!auswaehlen(zeile) || zeilen_.NurLesen(PlanFeld::FSBeginnJg) || !inListe(BeginnJgListe(), krz)
        || zeilen_.Wert(PlanFeld::FSBeginnJg) == krz)
        return false;
    zeilenGeste(true, false, [&] { zeilen_.FeldSetzen(PlanFeld::FSBeginnJg, krz); });
    return true;
}

// ---- Copying forward ---------------------------------------------------------------------

bool TPlanEditor::HochschreibenKnopf(const QString& von)
{
    if (von != QLatin1String("E1") && von != QLatin1String("E2"))
        return false;
    const int zeile = zeilen_.aktuellerIndex();
    geste(false, [&] {
        Hochschreiben(zeilen_, von, QStringLiteral("Q4"));
        if (zeile >= 0)
            zeilen_.ZeileWaehlen(zeile);
        pruefung_.PruefPhaseSetzen(QStringLiteral("G"));
    });
    return true;
}

std::pair<QString, QString> TPlanEditor::HochschreibenVorbelegung() const
{
    return {VonSemester.isEmpty() ? QStringLiteral("E1") : VonSemester,
            BisSemester.isEmpty() ? QStringLiteral("Q4") : BisSemester};
}

std::optional<QString> TPlanEditor::HochschreibenBereichFehler(const QString& von, const QString& bis)
{
    if (HochschreibenBereichGueltig(von, bis))
        return std::nullopt;
    return QString::fromUtf8(kFalscheAngaben);
}

bool TPlanEditor::HochschreibenVonBis(const QString& von, const QString& bis)
{
    if (const auto fehler = HochschreibenBereichFehler(von, bis)) {
        dialogs_.error(*fehler);
        return false;
    }
    VonSemester = von;
    BisSemester = bis;
    const int zeile = zeilen_.aktuellerIndex();
    geste(false, [&] {
        Hochschreiben(zeilen_, von, bis);
        if (zeile >= 0)
            zeilen_.ZeileWaehlen(zeile);
        // Semester codes sort as texts: everything after EF.2 is the qualification phase.
        pruefung_.PruefPhaseSetzen(bis > QLatin1String("E2") ? QStringLiteral("G") : QStringLiteral("E1"));
    });
    return true;
}

// ---- Clearing ------------------------------------------------------------------------------

bool TPlanEditor::BelegungLoeschenFragen(bool abEF)
{
    const QString frage = abEF ? QStringLiteral("Wirklich alle Belegungen von EF.1 bis Q2.2 zurücksetzen?")
                               : QStringLiteral("Wirklich alle Belegungen von Q1.1 bis Q2.2 zurücksetzen?");
    if (!dialogs_.confirm(frage))
        return false;
    return BelegungLoeschen(abEF);
}

bool TPlanEditor::BelegungLoeschen(bool abEF)
{
    const int zeile = zeilen_.aktuellerIndex();
    const QString n = QStringLiteral("N");
    geste(true, [&] {
        {
            // Every row is stored with all its rules; the plan is read again
            // once, when the last row is stored (also after a failure).
            ZeilenweiseNachfuehren nachfuehren(zeilen_);
            const int anzahl = static_cast<int>(model_.zeilen().size());
            for (int i = 0; i < anzahl; ++i) {
                zeilen_.ZeileWaehlen(i);
                zeilen_.Bearbeiten();
                if (abEF) {
                    zeilen_.FeldLeeren(PlanFeld::KursartE1);
                    zeilen_.FeldLeeren(PlanFeld::KursartE2);
                    zeilen_.KonfliktSetzen(1, n);
                    zeilen_.KonfliktSetzen(2, n);
                    const QString& K = zeilen_.zeile().statistikKrz;
                    if (K == QLatin1String("D") || K == QLatin1String("M"))
                        zeilen_.FeldSetzen(PlanFeld::KursartE1, QStringLiteral("S"));
                }
                for (int s = 3; s <= kSemesterAnzahl; ++s) {
                    zeilen_.FeldLeeren(KursartFeld(s));
                    zeilen_.KonfliktSetzen(s, n);
                }
                zeilen_.FeldLeeren(PlanFeld::AbiturFach);
                zeilen_.KonfliktSetzen(kAFSlot, n);
                zeilen_.Speichern();
            }
            nachfuehren.beenden();
        }
        if (zeile >= 0)
            zeilen_.ZeileWaehlen(zeile);
        pruefung_.PruefPhaseSetzen(QStringLiteral("E1"));
    });
    return true;
}

// ---- Suggestions ---------------------------------------------------------------------------

namespace {

// The row leaves edit state unstored when the preview ends, however it ends.
class VorschauBeenden {
public:
    explicit VorschauBeenden(TPlanZeilenEditor& zeilen) : zeilen_(zeilen) {}
    ~VorschauBeenden() { zeilen_.Abbrechen(); }
    VorschauBeenden(const VorschauBeenden&) = delete;
    VorschauBeenden& operator=(const VorschauBeenden&) = delete;

private:
    TPlanZeilenEditor& zeilen_;
};

// Stores rows in memory only while it lives.
class NurImSpeicher {
public:
    explicit NurImSpeicher(TPlanZeilenEditor& zeilen) : zeilen_(zeilen), vorher_(zeilen.OhneDatei)
    {
        zeilen_.OhneDatei = true;
    }
    ~NurImSpeicher() { zeilen_.OhneDatei = vorher_; }
    NurImSpeicher(const NurImSpeicher&) = delete;
    NurImSpeicher& operator=(const NurImSpeicher&) = delete;

private:
    TPlanZeilenEditor& zeilen_;
    bool vorher_;
};

PlanFeld feldVon(int slot)
{
    return slot == kAFSlot ? PlanFeld::AbiturFach : KursartFeld(slot);
}

// A cell's value as a step names it: trimmed, empty for an emptied cell.
QString zellwert(const QString& wert)
{
    return IstLeer(wert) ? QString() : wert.trimmed();
}

} // namespace

std::vector<TPlanEditor::SchrittVorschau> TPlanEditor::SchritteVorschauen(int zeile, int slot)
{
    std::vector<SchrittVorschau> ergebnis;
    if (slot < 1 || slot > kAFSlot || zeilen_.imBearbeiten() || !auswaehlen(zeile))
        return ergebnis;
    const PlanFeld feld = feldVon(slot);
    // A click on the Abitur cell does not consult its lock.
    if (slot != kAFSlot && zeilen_.NurLesen(feld))
        return ergebnis;
    const QString fachKrz = zeilen_.zeile().fachKrz;
    const VorschauBeenden beenden(zeilen_);
    if (slot != kAFSlot && model_.dm().SprachenfolgeModus == 0 && !IstLeer(zeilen_.Wert(feld))) {
        zeilen_.Bearbeiten();
        zeilen_.FeldLeeren(feld);
        ergebnis.push_back({{fachKrz, slot, QString(), 0}, zeilen_.Vorschau()});
        zeilen_.Abbrechen();
    }
    zeilen_.Bearbeiten();
    // Every value of the cycle the first click steps along: as many clicks
    // as the cycle has places, since a value outside the cycle (an empty
    // cell the cycle does not hold) counts as standing at its first place,
    // which the first click leaves. An empty cycle empties the cell with
    // one click.
    const int klicks = std::max<int>(1, static_cast<int>(zyklusVon(slot).size()));
    for (int k = 1; k <= klicks; ++k) {
        NaechsteKursart(feld, zyklusVon(slot));
        ergebnis.push_back({{fachKrz, slot, zellwert(zeilen_.Wert(feld)), k}, zeilen_.Vorschau()});
    }
    return ergebnis;
}

bool TPlanEditor::schrittAusfuehren(const VorschlagSchritt& schritt)
{
    const PlanRow* r = model_.zeile(schritt.fachKrz);
    if (!r || schritt.slot < 1 || schritt.slot > kAFSlot || schritt.klicks < 0)
        return false;
    const int zeile = static_cast<int>(r - model_.zeilen().data());
    if (zeilen_.imBearbeiten() || !auswaehlen(zeile))
        return false;
    const PlanFeld feld = feldVon(schritt.slot);
    if (schritt.slot != kAFSlot && zeilen_.NurLesen(feld))
        return false;
    if (schritt.klicks == 0 && (schritt.slot == kAFSlot || model_.dm().SprachenfolgeModus != 0))
        return false;
    zeilen_.Bearbeiten();
    if (schritt.klicks == 0)
        zeilen_.FeldLeeren(feld);
    for (int k = 0; k < schritt.klicks; ++k)
        NaechsteKursart(feld, zyklusVon(schritt.slot));
    if (zellwert(zeilen_.Wert(feld)) != zellwert(schritt.wert)) {
        zeilen_.Abbrechen();
        return false;
    }
    zeilen_.Speichern();
    return true;
}

bool TPlanEditor::SchrittImSpeicher(const VorschlagSchritt& schritt)
{
    const NurImSpeicher ohneDatei(zeilen_);
    const AbbrechenBeiFehler schutz(zeilen_);
    return schrittAusfuehren(schritt);
}

void TPlanEditor::ModellZuruecksetzen(const std::vector<PlanRow>& zeilen)
{
    for (const PlanRow& r : zeilen) {
        model_.ZeileUebernehmen(r);
        model_.ZeilePlanEintragen(r);
    }
    model_.GridAufbauen();
}

bool TPlanEditor::VorschlagAnwenden(const std::vector<VorschlagSchritt>& schritte)
{
    if (schritte.empty() || zeilen_.imBearbeiten())
        return false;
    // First the whole suggestion in memory: a step that no longer fits
    // refuses it before anything reaches the file.
    const std::vector<PlanRow> vorher = model_.zeilen();
    const int aktuell = zeilen_.aktuellerIndex();
    bool passt = true;
    try {
        for (const VorschlagSchritt& s : schritte)
            if (!(passt = SchrittImSpeicher(s)))
                break;
    } catch (...) {
        ModellZuruecksetzen(vorher);
        throw;
    }
    ModellZuruecksetzen(vorher);
    if (aktuell >= 0)
        auswaehlen(aktuell);
    if (!passt)
        return false;
    // The automatic dates follow a click on a course type, as they do in
    // the grid (not the Delete key or the Abitur cell alone).
    const bool autoDatum = std::any_of(schritte.begin(), schritte.end(), [](const VorschlagSchritt& s) {
        return s.klicks > 0 && s.slot <= kSemesterAnzahl;
    });
    geste(autoDatum, [&] {
        for (const VorschlagSchritt& s : schritte) {
            [[maybe_unused]] const bool ok = schrittAusfuehren(s);
            Q_ASSERT(ok); // it fitted in memory a moment ago
        }
    });
    return true;
}

// ---- Info button ------------------------------------------------------------------------------

void TPlanEditor::BedienungsHinweisZeigen()
{
    dialogs_.information(QString::fromUtf8(kBedienungsHinweis));
}

// ---- Undo and redo ----------------------------------------------------------------------------

bool TPlanEditor::ZeilenWiederherstellen(const std::vector<PlanRow>& zeilen)
{
    std::vector<const PlanRow*> bekannt;
    for (const PlanRow& z : zeilen)
        if (std::any_of(model_.zeilen().begin(), model_.zeilen().end(), [&](const PlanRow& m) { return m.id == z.id; }))
            bekannt.push_back(&z);
    if (bekannt.empty())
        return false;
    if (zeilen_.imBearbeiten())
        zeilen_.Abbrechen();
    const int zeile = zeilen_.aktuellerIndex();
    geste(true, [&] {
        {
            // The model follows what was written also when a write fails.
            ZeilenweiseNachfuehren nachfuehren(zeilen_);
            for (const PlanRow* z : bekannt)
                SavePlanFields(model_.dm().conABP(), *z);
            nachfuehren.beenden();
        }
        // The pair patterns as the rows now stand, and the locks that follow.
        for (const PlanRow& r : model_.zeilen())
            model_.ZeilePlanEintragen(r);
        model_.GridAufbauen();
        if (zeile >= 0)
            zeilen_.ZeileWaehlen(zeile);
    });
    return true;
}

} // namespace mivo
