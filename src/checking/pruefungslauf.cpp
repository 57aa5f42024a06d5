/*
 * Connects the in-memory check to the file. It reads the school form, the language offer and the
 * subject catalog once, and the student's header values on every run. Plan rows are turned into
 * check inputs and run through a TPruefProbe. It then derives the displayed counts, writes
 * messages and counts inside one transaction, and sorts the message texts into three lists. The
 * flags rahmenGelesen_ and katalogGeladen_ control the lazy loading. anzahlen_ carries the
 * previous run's counts into the next counts call.
 */
#include "checking/pruefungslauf.h"

#include "checking/semikolonliste.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "planning/planrow.h"
#include "store/sqlhelpers.h"

#include <algorithm>

namespace mivo {

int PhaseNrVon(const QString& phase)
{
    if (phase == QLatin1String("E1"))
        return 1;
    if (phase == QLatin1String("E2"))
        return 2;
    return 6;
}

// Builds three nested lists from the language subjects: EPhase needs both E1 and E2, BisQ1 also
// needs Q1, and Durchgehend needs Q1 through Q4 as well. As a result, Durchgehend is always
// contained in BisQ1, and BisQ1 in EPhase. Any column text other than "J" counts as not offered.
TSprachangebot SprachangebotLaden(Database& db)
{
    TSprachangebot angebot;
    const ResultSet sprachen =
        db.query(QStringLiteral("select * from ABP_Faecher where IstSprache=%1").arg(QuotedStr(QStringLiteral("J"))));
    for (int r = 0; r < sprachen.size(); ++r) {
        auto ja = [&](const char* spalte) {
            return sprachen.text(r, QString::fromLatin1(spalte)) == QLatin1String("J");
        };
        const QString fachKrz = sprachen.text(r, QStringLiteral("FachKrz"));
        const bool ephase = ja("E1") && ja("E2");
        if (ephase)
            angebot.EPhase = ListeHinzu(angebot.EPhase, fachKrz);
        if (ephase && ja("Q1"))
            angebot.BisQ1 = ListeHinzu(angebot.BisQ1, fachKrz);
        if (ephase && ja("Q1") && ja("Q2") && ja("Q3") && ja("Q4"))
            angebot.Durchgehend = ListeHinzu(angebot.Durchgehend, fachKrz);
    }
    return angebot;
}

void MeldungenErsetzen(Database& db, int schuelerId, const TMivoMessages& meldungen)
{
    // Stored rows that already are these messages, in this order, stay as
    // they are: a click that changes no message writes none.
    const ResultSet alt = db.query(QStringLiteral("select rowid, Fehlercode, Fehlertext, Fehlergruppe, Sortierung from "
                                                  "ABP_SchuelerFehlermeldungen where Schueler_ID=? order by rowid"),
                                   {schuelerId});
    // Compares columns 1 to 4 of a stored row; column 0 is the rowid. A NULL column never matches,
    // so such a row is always rewritten.
    const auto gleich = [&](int r, const TMivoMessage& m) {
        const QVariantList& row = alt.rows[static_cast<size_t>(r)];
        return !row[1].isNull() && row[1].toString() == m.Fehlercode && !row[2].isNull()
            && row[2].toString() == m.Fehlertext && !row[3].isNull() && row[3].toString() == m.Fehlergruppe
            && !row[4].isNull() && row[4].toInt() == m.Sortierung;
    };
    // The stored rows take the new messages in their order, in place: the
    // rows keep their place in the file and in its index on the student,
    // so a click that changes a few messages writes few pages. Rows left
    // over go; further messages follow them, in order.
    const int anzahl = static_cast<int>(meldungen.size());
    // With 5 stored rows and 3 messages, rows 0 to 2 are updated where they differ and the two
    // rows after them are deleted. With 2 stored rows and 4 messages, both rows are updated and
    // messages 3 and 4 are saved after them.
    const int gemeinsam = std::min(alt.size(), anzahl);
    for (int r = 0; r < gemeinsam; ++r) {
        const TMivoMessage& m = meldungen[static_cast<size_t>(r)];
        if (!gleich(r, m))
            db.execute(QStringLiteral("update ABP_SchuelerFehlermeldungen set Fehlercode=?, Fehlertext=?, "
                                      "Fehlergruppe=?, Sortierung=? where rowid=?"),
                       {m.Fehlercode, m.Fehlertext, m.Fehlergruppe, m.Sortierung, alt.rows[static_cast<size_t>(r)][0]});
    }
    // Leftover rows are the ones whose rowid is above the last kept row. This holds because the
    // rows were read in rowid order. If no message is kept, every stored message of the student is
    // removed.
    if (alt.size() > gemeinsam) {
        if (gemeinsam == 0)
            TMivoMessenger::MeldungenLoeschen(db, schuelerId);
        else
            db.execute(QStringLiteral("delete from ABP_SchuelerFehlermeldungen where Schueler_ID=? and rowid>?"),
                       {schuelerId, alt.rows[static_cast<size_t>(gemeinsam - 1)][0]});
    }
    for (int r = gemeinsam; r < anzahl; ++r)
        TMivoMessenger::MeldungSpeichern(db, schuelerId, meldungen[static_cast<size_t>(r)]);
}

// Nothing is read here; school form, catalog and header values are loaded on first use. dm and
// messenger must outlive the run.
TPruefungslauf::TPruefungslauf(TDM& dm, TMivoMessenger& messenger) : dm_(dm), messenger_(messenger)
{}

TPruefungslauf::~TPruefungslauf() = default;

void TPruefungslauf::KatalogNeuLaden()
{
    katalog_.Laden(dm_.conABP());
    katalogGeladen_ = true;
}

// If the student has no row, the defaults are returned: no regulation, Bilingual "-" and both
// flags false. An empty Bilingual is read as "-". Only "J" sets SPP or the sport exemption.
TKopfdaten TPruefungslauf::kopfdatenLesen(int schuelerId)
{
    const ResultSet rs = dm_.conABP().query(
        QStringLiteral("select PruefOrdnung, Bilingual, SPP, Sportattest from ABP_Schueler where ID=?"), {schuelerId});
    TKopfdaten k;
    if (rs.empty())
        return k;
    k.PruefOrdnung = rs.text(0, QStringLiteral("PruefOrdnung"));
    const QString bili = rs.text(0, QStringLiteral("Bilingual"));
    k.Bilingual = bili.isEmpty() ? QStringLiteral("-") : bili;
    k.SPP = rs.text(0, QStringLiteral("SPP")) == QLatin1String("J");
    k.Sportbefreit = rs.text(0, QStringLiteral("Sportattest")) == QLatin1String("J");
    return k;
}

namespace {

// Every text is trimmed because list and code comparisons are exact, so padded values from the
// file would otherwise fail to match. An unknown FachKrz leaves the catalog texts empty. The
// weekly hours come from the lookup by Fach_ID; a missing ID looks up 0, and missing hours become
// 0.
TFachEingabe EingabeVon(const PlanRow& zeile, const TFaecherKatalog& katalog)
{
    TFachEingabe f;
    f.FachKrz = zeile.fachKrz.trimmed();
    if (const TKatalogFach* nachKrz = katalog.NachKrz(f.FachKrz)) {
        f.StatistikKrz = nachKrz->StatistikKrz.trimmed();
        f.FachBez = nachKrz->Bezeichnung.trimmed();
        f.USprache = nachKrz->Unterichtssprache.trimmed();
        f.IstFS = nachKrz->IstSprache.trimmed();
        f.LeitfachKrz = nachKrz->Leitfach.trimmed();
        f.Leitfach2Krz = nachKrz->Leitfach2.trimmed();
    }
    if (const TKatalogFach* nachId = katalog.NachID(zeile.fachId.value_or(0))) {
        f.E1_WStd = nachId->E1_WStd.value_or(0);
        f.E2_WStd = nachId->E2_WStd.value_or(0);
        f.Q_WStd = nachId->Q_WStd.value_or(0);
    }
    f.Fachgruppe = zeile.fachgruppe.trimmed();
    f.Sprachenfolge = zeile.sprachenfolge.trimmed();
    f.FS_BeginnJg = zeile.fsBeginnJg.trimmed();
    // The six semester course types, E1 to Q4, keep their positions.
    for (int s = 0; s < 6; ++s)
        f.Kursarten[static_cast<size_t>(s)] = zeile.kursart[static_cast<size_t>(s)].trimmed();
    f.Abiturfach = zeile.abiturFach.value_or(0);
    return f;
}

} // namespace

// One input per row, in plan order; no row is left out here.
std::vector<TFachEingabe> PruefEingaben(const std::vector<PlanRow>& plan, const TFaecherKatalog& katalog)
{
    std::vector<TFachEingabe> eingaben;
    eingaben.reserve(plan.size());
    for (const PlanRow& zeile : plan)
        eingaben.push_back(EingabeVon(zeile, katalog));
    return eingaben;
}

// The catalog must be loaded before LoadPlanRows reads the rows with it. rahmenLesen loads the
// catalog too, but only later, inside the other overload.
TPruefErgebnis TPruefungslauf::PruefungDurchfuehren(int schuelerId, const QString& phase)
{
    if (!katalogGeladen_)
        KatalogNeuLaden();
    return PruefungDurchfuehren(schuelerId, phase, LoadPlanRows(dm_.conABP(), schuelerId, katalog_, {}));
}

// The header values and the frame are copied. The catalog and the messenger are only referenced,
// which is why the probe must not outlive its run.
TPruefProbe::TPruefProbe(TKopfdaten kopf, TPruefRahmen rahmen, const TFaecherKatalog& katalog,
                         const TMivoMessenger& messenger)
    : kopf_(std::move(kopf)), rahmen_(std::move(rahmen)), katalog_(katalog), messenger_(messenger)
{}

std::vector<TFachEingabe> TPruefProbe::Eingaben(const std::vector<PlanRow>& plan) const
{
    return PruefEingaben(plan, katalog_);
}

TFachEingabe TPruefProbe::Eingabe(const PlanRow& zeile) const
{
    return EingabeVon(zeile, katalog_);
}

TPruefBefund TPruefProbe::Pruefen(const std::vector<TFachEingabe>& eingaben) const
{
    return PlanPruefen(eingaben, kopf_, rahmen_, messenger_);
}

// The school form is the first value of ABP_Schuldaten. Once it has been read, changes to that
// table are not seen again during this run's lifetime.
void TPruefungslauf::rahmenLesen()
{
    if (!rahmenGelesen_) {
        // The school form and its language offer are read once, at the first run.
        Database& db = dm_.conABP();
        schulform_ = db.scalar(QStringLiteral("select SchulformKrz from ABP_Schuldaten")).toString();
        sprachangebot_ = SprachangebotLaden(db);
        rahmenGelesen_ = true;
    }
    if (!katalogGeladen_)
        KatalogNeuLaden();
}

// The header values are read fresh on every call. The school form and the language offer come from
// the copies kept in the run.
TPruefProbe TPruefungslauf::Probe(int schuelerId, const QString& phase)
{
    rahmenLesen();
    return TPruefProbe(kopfdatenLesen(schuelerId), {schulform_, PhaseNrVon(phase), sprachangebot_}, katalog_,
                       messenger_);
}

TPruefErgebnis TPruefungslauf::PruefungDurchfuehren(int schuelerId, const QString& phase,
                                                    const std::vector<PlanRow>& plan)
{
    Database& db = dm_.conABP();
    const TPruefProbe probe = Probe(schuelerId, phase);
    const TKopfdaten& kopf = probe.kopf();

    TPruefErgebnis e;
    e.PhaseNr = PhaseNrVon(phase);
    // A whole-career check gets phase letter "G". Both EF phases get "E", and only at "WB" does
    // the heading name the semester.
    if (e.PhaseNr == 6) {
        e.PhasenBuchstabe = QStringLiteral("G");
        e.Ueberschrift = QStringLiteral("Ergebnisse der Prüfung für die Gesamtlaufbahn");
    } else {
        e.PhasenBuchstabe = QStringLiteral("E");
        e.Ueberschrift = schulform_ == QLatin1String("WB")
            ? QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase, %1. Sem.").arg(e.PhaseNr)
            : QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase");
    }

    const TPruefBefund befund = probe.Pruefen(probe.Eingaben(plan));
    e.Meldungen = befund.Meldungen;
    e.AbiturfachNummern = befund.AbiturfachNummern;
    e.FaecherEPhase = befund.FaecherEPhase;
    // Kept for AbiturfachNummern() and FaecherEPhase() after the run.
    abiturfachNummern_ = befund.AbiturfachNummern;
    faecherEPhase_ = befund.FaecherEPhase;

    const QChar trenner = Dezimaltrenner();
    // At "WB" the counts depend on the regulation name; elsewhere they depend on its type. The
    // previous counts are passed in as well.
    anzahlen_ = schulform_ == QLatin1String("WB")
        ? AnzahlenWBK(befund.Werte, kopf.PruefOrdnung, anzahlen_, trenner)
        : AnzahlenGOSt(befund.Werte, PruefOrdnungsTyp(schulform_, kopf.PruefOrdnung), anzahlen_, trenner);
    e.Anzahlen = anzahlen_;

    // The messages and counts of one run land together; inside a gesture
    // they join its commit.
    Transaction tx(db);
    MeldungenErsetzen(db, schuelerId, befund.Meldungen);
    QStringList zuweisungen;
    for (int i = 0; i < 6; ++i) {
        // i = 0 and 1 give E1 and E2, and i = 2 to 5 give Q1 to Q4; for example, i = 3 gives
        // AnzK_Q2 and AnzS_Q2. The count texts are placed into the statement text itself, not
        // bound as parameters.
        const QString spalte = i < 2 ? QStringLiteral("E%1").arg(i + 1) : QStringLiteral("Q%1").arg(i - 1);
        zuweisungen
            << QStringLiteral("AnzK_%1=%2,AnzS_%1=%3").arg(spalte, anzahlen_.Kurse[i].Text, anzahlen_.Stunden[i].Text);
    }
    // The counts of the semesters, the phase and the two totals in one
    // statement.
    db.execute(QStringLiteral("update ABP_Schueler set %1, PruefPhase=?, AnzK_Summe=?, AnzS_Summe=? where ID=?")
                   .arg(zuweisungen.join(QLatin1Char(','))),
               {e.PhasenBuchstabe, anzahlen_.Anrechenbar.Text, anzahlen_.Jahresstunden.Text, schuelerId});
    tx.commit();

    // The three result lists as the file lists them: by group, each in the
    // order of its sort numbers (messages with the same number in the order
    // recorded).
    TMivoMessages sortiert = befund.Meldungen;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const TMivoMessage& a, const TMivoMessage& b) { return a.Sortierung < b.Sortierung; });
    for (const TMivoMessage& m : sortiert) {
        if (m.Fehlergruppe == QLatin1String("B"))
            e.B << m.Fehlertext;
        else if (m.Fehlergruppe == QLatin1String("S"))
            e.S << m.Fehlertext;
        else if (m.Fehlergruppe == QLatin1String("I"))
            e.I << m.Fehlertext;
    }
    return e;
}

} // namespace mivo
