#include "planning/planzeileneditor.h"
#include "planning/kursarten.h"

#include "planning/planpruefung.h"
#include "store/database.h"
#include "store/datamodule.h"

namespace mivo {

namespace {

const QString kLK = QStringLiteral("LK");

// Sets a guard for the time a rule runs and gives it its previous value
// back afterwards, also when the rule fails, so that later changes are not
// blocked. A change rule starts only while the guard is empty; the
// before-store rule also runs during a copy-forward run, whose guard "HS"
// must hold for the whole run.
class MarkeSetzen {
public:
    MarkeSetzen(QString& marke, const QString& wert) : marke_(marke), vorher_(marke) { marke_ = wert; }
    ~MarkeSetzen() { marke_ = vorher_; }
    MarkeSetzen(const MarkeSetzen&) = delete;
    MarkeSetzen& operator=(const MarkeSetzen&) = delete;

private:
    QString& marke_;
    QString vorher_;
};

struct FeldInfo {
    const char* name;
    int breite; // characters of the column in the file; 0 = a number
};

const FeldInfo kFelder[kPlanFelder] = {
    {"Kursart_E1", 1}, {"Kursart_E2", 1}, {"Kursart_Q1", 2},  {"Kursart_Q2", 2},    {"Kursart_Q3", 2},
    {"Kursart_Q4", 2}, {"AbiturFach", 0}, {"FS_BeginnJg", 2}, {"Sprachenfolge", 1},
};

// A value cut to a column's width; a null text stays null.
QString zuschneiden(const QString& wert, int breite)
{
    if (wert.isNull())
        return {};
    return wert.size() > breite ? wert.left(breite) : wert;
}

} // namespace

std::optional<PlanFeld> PlanFeldAusName(const QString& feldname)
{
    if (feldname == QLatin1String("FS_BeginnJgLookup"))
        return PlanFeld::FSBeginnJg;
    for (int i = 0; i < kPlanFelder; ++i)
        if (feldname == QLatin1String(kFelder[i].name))
            return static_cast<PlanFeld>(i);
    return std::nullopt;
}

QString PlanFeldName(PlanFeld feld)
{
    return QString::fromLatin1(kFelder[static_cast<int>(feld)].name);
}

PlanFeld KursartFeld(int slot)
{
    return static_cast<PlanFeld>(static_cast<int>(PlanFeld::KursartE1) + slot - 1);
}

int PlanFeldSlot(PlanFeld feld)
{
    const int i = static_cast<int>(feld);
    if (i <= static_cast<int>(PlanFeld::KursartQ4))
        return i + 1;
    return feld == PlanFeld::AbiturFach ? kAFSlot : 0;
}

TPlanZeilenEditor::TPlanZeilenEditor(PlanModel& model, PlanPruefung& pruefung) : model_(model), pruefung_(pruefung)
{}

// ---- The current row --------------------------------------------------------

bool TPlanZeilenEditor::ZeileWaehlen(int index)
{
    const std::vector<PlanRow>& zeilen = model_.zeilen();
    if (index < 0 || index >= static_cast<int>(zeilen.size()))
        return false;
    if (bearbeiten_ && aktuelleId_ != zeilen[index].id)
        Speichern();
    aktuelleId_ = model_.zeilen()[index].id;
    if (ZeilenweiseNachfuehren)
        model_.GridZeileAufbauen(model_.zeilen()[index], true);
    // Row-change rule: the model's read-only flags of the row's fields.
    if (const auto sperren = model_.FeldSperren(model_.zeilen()[index].fachKrz)) {
        for (int s = 1; s <= kSemesterAnzahl; ++s)
            NurLesenSetzen(KursartFeld(s), sperren->kursart[s - 1]);
        NurLesenSetzen(PlanFeld::AbiturFach, sperren->abiturFach);
        NurLesenSetzen(PlanFeld::FSBeginnJg, sperren->fsBeginnJg);
        NurLesenSetzen(PlanFeld::Sprachenfolge, sperren->sprachenfolge);
    }
    return true;
}

int TPlanZeilenEditor::aktuellerIndex() const
{
    if (!aktuelleId_)
        return -1;
    const std::vector<PlanRow>& zeilen = model_.zeilen();
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i)
        if (zeilen[i].id == *aktuelleId_)
            return i;
    return -1;
}

const PlanRow* TPlanZeilenEditor::gespeicherteZeile() const
{
    const int i = aktuellerIndex();
    return i < 0 ? nullptr : &model_.zeilen()[i];
}

const PlanRow& TPlanZeilenEditor::zeile() const
{
    if (bearbeiten_)
        return puffer_;
    if (const PlanRow* r = gespeicherteZeile())
        return *r;
    static const PlanRow keine;
    return keine;
}

QString TPlanZeilenEditor::Wert(PlanFeld feld) const
{
    const PlanRow& r = zeile();
    const int slot = PlanFeldSlot(feld);
    if (slot >= 1 && slot <= kSemesterAnzahl)
        return r.kursart[slot - 1];
    switch (feld) {
    case PlanFeld::AbiturFach:
        return r.abiturFach ? QString::number(*r.abiturFach) : QString();
    case PlanFeld::FSBeginnJg:
        return r.fsBeginnJg;
    case PlanFeld::Sprachenfolge:
        return r.sprachenfolge;
    default:
        return {};
    }
}

// ---- Dataset steps ----------------------------------------------------------

void TPlanZeilenEditor::Bearbeiten()
{
    if (bearbeiten_)
        return;
    const PlanRow* r = gespeicherteZeile();
    if (!r)
        return;
    puffer_ = *r;
    bearbeiten_ = true;
    FelderEntsperren();
}

void TPlanZeilenEditor::roh(PlanFeld feld, const QString& wert)
{
    const int breite = kFelder[static_cast<int>(feld)].breite;
    const int slot = PlanFeldSlot(feld);
    if (slot >= 1 && slot <= kSemesterAnzahl) {
        puffer_.kursart[slot - 1] = zuschneiden(wert, breite);
        return;
    }
    switch (feld) {
    case PlanFeld::AbiturFach: {
        bool ok = false;
        const int n = wert.trimmed().toInt(&ok);
        puffer_.abiturFach = ok ? std::optional<int>(n) : std::nullopt;
        break;
    }
    case PlanFeld::FSBeginnJg: {
        puffer_.fsBeginnJg = zuschneiden(wert, breite);
        puffer_.fsBeginnJgLookup.clear();
        if (!puffer_.fsBeginnJg.isNull())
            for (const PickListEntry& e : model_.dm().mdSprJg)
                if (e.krz == puffer_.fsBeginnJg) {
                    puffer_.fsBeginnJgLookup = e.text;
                    break;
                }
        break;
    }
    case PlanFeld::Sprachenfolge:
        puffer_.sprachenfolge = zuschneiden(wert, breite);
        break;
    default:
        break;
    }
}

bool TPlanZeilenEditor::FeldSetzen(PlanFeld feld, const QString& wert)
{
    if (!bearbeiten_ || NurLesen(feld))
        return false;
    roh(feld, wert);
    FeldGeaendert(feld);
    return true;
}

void TPlanZeilenEditor::KonfliktSetzen(int slot, const QString& wert)
{
    if (!bearbeiten_)
        return;
    if (slot == kAFSlot)
        puffer_.konfliktAF = wert;
    else if (slot >= 1 && slot <= kSemesterAnzahl)
        puffer_.konflikt[slot - 1] = wert;
}

void TPlanZeilenEditor::Speichern()
{
    if (!bearbeiten_)
        return;
    VorDemSpeichern();
    if (!OhneDatei)
        SavePlanFields(model_.dm().conABP(), puffer_);
    bearbeiten_ = false;
    NachDemSpeichern();
}

PlanRow TPlanZeilenEditor::Vorschau()
{
    const PlanRow vorher = puffer_;
    VorDemSpeichern();
    PlanRow vorschau = puffer_;
    puffer_ = vorher;
    return vorschau;
}

void TPlanZeilenEditor::Abbrechen()
{
    if (!bearbeiten_)
        return;
    bearbeiten_ = false;
    FelderWiederSperren();
}

// ---- Change rules -------------------------------------------------------------

void TPlanZeilenEditor::FeldGeaendert(PlanFeld feld)
{
    const int slot = PlanFeldSlot(feld);
    if (slot < 3 || slot > kSemesterAnzahl)
        return; // EF.1, EF.2, the Abitur number and the language fields have no rule
    if (NurLesen(feld) || !AenderungsMarke.isEmpty())
        return;
    if (feld == PlanFeld::KursartQ1 && Massenaenderung)
        return;
    const MarkeSetzen marke(AenderungsMarke, SemesterCode(slot));
    switch (feld) {
    case PlanFeld::KursartQ1:
        RegelQ1();
        break;
    case PlanFeld::KursartQ2:
        RegelQ2();
        break;
    case PlanFeld::KursartQ3:
        RegelQ3();
        break;
    default:
        RegelQ4();
        break;
    }
}

// Q1.1 decides the qualification phase: the course type runs on to the
// later semesters, and an advanced course with both introductory semesters
// taken gets its Abitur number.
void TPlanZeilenEditor::RegelQ1()
{
    const QString v = Wert(PlanFeld::KursartQ1);
    const QString& K = puffer_.statistikKrz;
    const QString& G = puffer_.fachgruppe;
    FeldLeeren(PlanFeld::AbiturFach);
    if (IstLeer(v)) {
        FeldLeeren(PlanFeld::KursartQ2);
        FeldLeeren(PlanFeld::KursartQ3);
        FeldLeeren(PlanFeld::KursartQ4);
        return;
    }
    if (K == QLatin1String("VX"))
        return;
    if (K == QLatin1String("PX")) {
        // A project course covers two consecutive semesters.
        FeldSetzen(PlanFeld::KursartQ2, v);
        FeldLeeren(PlanFeld::KursartQ3);
        FeldLeeren(PlanFeld::KursartQ4);
        return;
    }
    const bool gesellschaftZK = (K == QLatin1String("GE") || K == QLatin1String("SW")) && v == QLatin1String("ZK");
    const bool kuenstlerischMuendlich =
        (G == QLatin1String("RE") || G == QLatin1String("MS") || G == QLatin1String("ME")) && v == QLatin1String("M");
    const int letzte = gesellschaftZK || kuenstlerischMuendlich ? 4 : 5;
    for (int slot = 4; slot <= letzte; ++slot) {
        if (GridGesperrt(slot))
            continue;
        if (IstJ(puffer_.angebotenIn(slot)))
            FeldSetzen(KursartFeld(slot), v);
        else
            FeldLeeren(KursartFeld(slot));
    }
    if (letzte == 5) {
        // Q2.2 follows whatever the grid model says of it.
        if (IstJ(puffer_.angebotenIn(6))) {
            if (v == kLK)
                FeldSetzen(PlanFeld::KursartQ4, kLK);
            else if (v == QLatin1String("S"))
                FeldSetzen(PlanFeld::KursartQ4,
                           IstNeueFSKuerzel(model_.dm(), puffer_.fachKrz) ? QStringLiteral("S") : QStringLiteral("M"));
            else if (v == QLatin1String("M"))
                FeldSetzen(PlanFeld::KursartQ4, QStringLiteral("M"));
        } else {
            FeldLeeren(PlanFeld::KursartQ4);
        }
    }
    if ((K == QLatin1String("GE") || K == QLatin1String("SW")) && Wert(PlanFeld::KursartQ1) == QLatin1String("ZK")) {
        FeldLeeren(PlanFeld::KursartQ3);
        FeldLeeren(PlanFeld::KursartQ4);
    }
    if (v == kLK && !IstLeer(Wert(PlanFeld::KursartE1)) && !IstLeer(Wert(PlanFeld::KursartE2)))
        FeldSetzen(PlanFeld::AbiturFach, LKAbiturfach());
}

// An advanced course has no gaps: emptying one semester of the
// qualification phase removes "LK" from the others.
void TPlanZeilenEditor::RegelQ2()
{
    FeldLeeren(PlanFeld::AbiturFach);
    if (puffer_.statistikKrz == QLatin1String("PX")) {
        FeldLeeren(PlanFeld::KursartQ1);
        FeldSetzen(PlanFeld::KursartQ3, Wert(PlanFeld::KursartQ2));
        FeldLeeren(PlanFeld::KursartQ4);
        return;
    }
    if (IstLeer(Wert(PlanFeld::KursartQ2)))
        for (PlanFeld f : {PlanFeld::KursartQ1, PlanFeld::KursartQ3, PlanFeld::KursartQ4})
            if (Wert(f) == kLK)
                FeldLeeren(f);
}

void TPlanZeilenEditor::RegelQ3()
{
    FeldLeeren(PlanFeld::AbiturFach);
    if (puffer_.statistikKrz == QLatin1String("PX")) {
        FeldLeeren(PlanFeld::KursartQ1);
        FeldLeeren(PlanFeld::KursartQ2);
        FeldSetzen(PlanFeld::KursartQ4, Wert(PlanFeld::KursartQ3));
        return;
    }
    if (IstLeer(Wert(PlanFeld::KursartQ3)))
        for (PlanFeld f : {PlanFeld::KursartQ1, PlanFeld::KursartQ2, PlanFeld::KursartQ4})
            if (Wert(f) == kLK)
                FeldLeeren(f);
}

// A course kept in Q2.2 keeps the Abitur number.
void TPlanZeilenEditor::RegelQ4()
{
    const bool vLeer = IstLeer(Wert(PlanFeld::KursartQ4));
    if (vLeer && puffer_.abiturFach)
        FeldLeeren(PlanFeld::AbiturFach);
    if (puffer_.statistikKrz == QLatin1String("PX") && !IstLeer(Wert(PlanFeld::KursartQ2)) && !vLeer)
        FeldLeeren(PlanFeld::KursartQ2);
    if (vLeer)
        for (PlanFeld f : {PlanFeld::KursartQ1, PlanFeld::KursartQ2, PlanFeld::KursartQ3})
            if (Wert(f) == kLK)
                FeldLeeren(f);
}

// ---- Edit state -----------------------------------------------------------------

void TPlanZeilenEditor::FelderEntsperren()
{
    for (int i = 0; i < kEntsperrteFelder; ++i) {
        gesichert_[i] = nurLesen_[i];
        nurLesen_[i] = false;
    }
}

void TPlanZeilenEditor::FelderWiederSperren()
{
    for (int i = 0; i < kEntsperrteFelder; ++i)
        nurLesen_[i] = gesichert_[i];
}

// ---- Storing --------------------------------------------------------------------

void TPlanZeilenEditor::VorDemSpeichern()
{
    const MarkeSetzen marke(AenderungsMarke, QStringLiteral("POST"));
    PlanRow& r = puffer_;
    // "-" is the "kein Eintrag" row of the two pick lists.
    if (r.fsBeginnJg.trimmed() == QLatin1String("-"))
        roh(PlanFeld::FSBeginnJg, QString());
    if (r.sprachenfolge.trimmed() == QLatin1String("-")) {
        roh(PlanFeld::Sprachenfolge, QString());
        roh(PlanFeld::FSBeginnJg, QString());
    }
    // A language of the lower secondary with its place in the language
    // order takes its begin year from the statistics code.
    const QString& K = r.statistikKrz;
    if (!IstLeer(r.sprachenfolge) && IstLeer(r.fsBeginnJg) && K.size() > 1 && K.at(1) >= QLatin1Char('5')
        && K.at(1) <= QLatin1Char('9'))
        roh(PlanFeld::FSBeginnJg, K.mid(1, 1));
    // An empty cell is always stored as NULL.
    for (int s = 1; s <= kSemesterAnzahl; ++s)
        if (IstLeer(r.kursart[s - 1]))
            roh(KursartFeld(s), QString());
    // A conflict mark disappears with the cell it marks.
    for (int s = 1; s <= kSemesterAnzahl; ++s)
        if (r.kursart[s - 1].isNull() && r.konflikt[s - 1] != QLatin1String("N"))
            r.konflikt[s - 1] = QStringLiteral("N");
    if (!r.abiturFach && r.konfliktAF != QLatin1String("N"))
        r.konfliktAF = QStringLiteral("N");
    // A language that may not be planned keeps no course.
    if (!SpracheZulaessig(model_.dm(), r)) {
        for (int s = 1; s <= kSemesterAnzahl; ++s)
            roh(KursartFeld(s), QString());
        roh(PlanFeld::AbiturFach, QString());
    }
}

void TPlanZeilenEditor::NachDemSpeichern()
{
    model_.ZeilePlanEintragen(puffer_);
    FelderWiederSperren();
    if (Massenaenderung)
        return;
    // The model follows the stored row; the file need not be read again.
    model_.ZeileUebernehmen(puffer_);
    if (ZeilenweiseNachfuehren) {
        // A gesture over many rows rebuilds each row's grid entry when it
        // is selected and the whole grid once at its end.
        DatumFaellig = DatumFaellig || !OhneDatei;
        return;
    }
    model_.GridAufbauen();
    // A row kept in memory only is no change of the file to date.
    DatumFaellig = DatumFaellig || !OhneDatei;
}

// ---- Classifiers ----------------------------------------------------------------

bool TPlanZeilenEditor::GridGesperrt(int slot)
{
    const TAbiGridData* g = model_.grid().Zeile(zeile().fachKrz);
    return g && g->zelle(slot).Gesperrt;
}

bool TPlanZeilenEditor::KannErstesAbifach() const
{
    return mivo::KannErstesAbifach(zeile(), model_.schuldaten().istWB());
}

QString TPlanZeilenEditor::LKAbiturfach() const
{
    if (!KannErstesAbifach())
        return QStringLiteral("2");
    return pruefung_.AbiturfachNummern().contains(QLatin1Char('1')) ? QStringLiteral("2") : QStringLiteral("1");
}

} // namespace mivo
