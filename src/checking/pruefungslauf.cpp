#include "checking/pruefungslauf.h"

#include "checking/semikolonliste.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/queries.h"

namespace mivo {

namespace {

const char* const kSemester[] = {"E1", "E2", "Q1", "Q2", "Q3", "Q4"};

bool istZiffer(QChar c, char von, char bis)
{
    return c >= QLatin1Char(von) && c <= QLatin1Char(bis);
}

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
        if (k.size() == 2) {
            if (!istZiffer(k[1], '5', '9') || (z.Kursart_E1.isEmpty() && z.Sprachenfolge.isEmpty()))
                continue;
            beginn = k[1];
        } else {
            if (z.FS_BeginnJg.isEmpty() || !istZiffer(z.FS_BeginnJg[0], '5', '9'))
                continue;
            beginn = z.FS_BeginnJg[0];
        }
        d.SIFsBuchstaben = ListeHinzu(d.SIFsBuchstaben, k.left(1));
        if (istZiffer(beginn, '5', '7'))
            d.FsBeginn5bis7 = ListeHinzu(d.FsBeginn5bis7, z.FachKrz);
        else
            d.FsBeginn8bis9 = ListeHinzu(d.FsBeginn8bis9, z.FachKrz);
    }
    static const QStringList kSekI = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                      QStringLiteral("8"), QStringLiteral("9")};
    for (const TSprachzeile& z : zeilen) {
        if (z.IstFS == QLatin1String("J") && z.StatistikKrz.startsWith(QLatin1Char('L'))
            && kSekI.contains(z.FS_BeginnJg)) {
            d.LateinBeginn = mitNull(z.FS_BeginnJg);
            break;
        }
    }
    for (const TSprachzeile& z : zeilen) {
        if (z.IstFS == QLatin1String("J")
            && (z.FS_BeginnJg == QLatin1String("6") || z.FS_BeginnJg == QLatin1String("7"))) {
            d.FS2Beginn = mitNull(z.FS_BeginnJg);
            break;
        }
    }
    return d;
}

int PhaseNrVon(const QString& phase)
{
    if (phase == QLatin1String("E1"))
        return 1;
    if (phase == QLatin1String("E2"))
        return 2;
    return 6;
}

TPruefungslauf::TPruefungslauf(TDM& dm, TMivoMessenger& messenger) : dm_(dm), messenger_(messenger) {}

TPruefungslauf::~TPruefungslauf() = default;

void TPruefungslauf::KatalogNeuLaden()
{
    katalog_.Laden(dm_.conABP());
    katalogGeladen_ = true;
}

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

TPruefErgebnis TPruefungslauf::PruefungDurchfuehren(int schuelerId, const QString& phase)
{
    Database& db = dm_.conABP();
    if (!pruefer_) {
        // The checker lives for the program's run, with the school form read now.
        schulform_ = db.scalar(QStringLiteral("select SchulformKrz from ABP_Schuldaten")).toString();
        pruefer_ = std::make_unique<TAbiturBelegPruefer>(schulform_, &db, messenger_);
    }
    if (!katalogGeladen_)
        KatalogNeuLaden();

    TPruefErgebnis e;
    e.PhaseNr = PhaseNrVon(phase);
    if (e.PhaseNr == 6) {
        e.PhasenBuchstabe = QStringLiteral("G");
        e.Ueberschrift = QStringLiteral("Ergebnisse der Prüfung für die Gesamtlaufbahn");
    } else {
        e.PhasenBuchstabe = QStringLiteral("E");
        e.Ueberschrift = schulform_ == QLatin1String("WB")
            ? QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase, %1. Sem.").arg(e.PhaseNr)
            : QStringLiteral("Ergebnisse der Prüfung für die Einführungsphase");
    }

    const TKopfdaten kopf = kopfdatenLesen(schuelerId);
    TAbiturBelegPruefer& p = *pruefer_;
    p.Zuruecksetzen();
    p.SetzePruefOrdnung(kopf.PruefOrdnung);
    p.PruefPhaseNr = e.PhaseNr;

    const ResultSet plan = db.query(QString::fromLatin1(qry::SF_Pruefen), {schuelerId});
    std::vector<TSprachzeile> sprachzeilen;
    sprachzeilen.reserve(plan.size());
    const int cFachKrz = plan.column(QStringLiteral("FachKrz"));
    const int cFachID = plan.column(QStringLiteral("Fach_ID"));
    const int cFachgruppe = plan.column(QStringLiteral("Fachgruppe"));
    const int cSprachenfolge = plan.column(QStringLiteral("Sprachenfolge"));
    const int cBeginn = plan.column(QStringLiteral("FS_BeginnJg"));
    const int cAbitur = plan.column(QStringLiteral("AbiturFach"));
    int cKursart[6];
    for (int s = 0; s < 6; ++s)
        cKursart[s] = plan.column(QStringLiteral("Kursart_") + QLatin1String(kSemester[s]));

    for (const QVariantList& row : plan.rows) {
        auto text = [&](int c) { return c < 0 ? QString() : row[c].toString().trimmed(); };
        TFachEingabe f;
        f.FachKrz = text(cFachKrz);
        const TKatalogFach* nachKrz = katalog_.NachKrz(f.FachKrz);
        const TKatalogFach* nachId = cFachID < 0 ? nullptr : katalog_.NachID(row[cFachID].toInt());
        if (nachKrz) {
            f.StatistikKrz = nachKrz->StatistikKrz.trimmed();
            f.FachBez = nachKrz->Bezeichnung.trimmed();
            f.USprache = nachKrz->Unterichtssprache.trimmed();
            f.IstFS = nachKrz->IstSprache.trimmed();
            f.LeitfachKrz = nachKrz->Leitfach.trimmed();
            f.Leitfach2Krz = nachKrz->Leitfach2.trimmed();
        }
        if (nachId) {
            f.E1_WStd = nachId->E1_WStd.value_or(0);
            f.E2_WStd = nachId->E2_WStd.value_or(0);
            f.Q_WStd = nachId->Q_WStd.value_or(0);
        }
        f.Fachgruppe = text(cFachgruppe);
        f.Sprachenfolge = text(cSprachenfolge);
        f.FS_BeginnJg = text(cBeginn);
        for (int s = 0; s < 6; ++s)
            f.Kursarten[s] = text(cKursart[s]);
        f.Abiturfach = cAbitur < 0 ? 0 : row[cAbitur].toInt();
        sprachzeilen.push_back({f.IstFS, f.StatistikKrz, f.FachKrz, f.FS_BeginnJg, f.Kursarten[0], f.Sprachenfolge});
        p.FachAufnehmen(f);
    }

    const TSprachdaten sprachen = SprachdatenErmitteln(sprachzeilen);
    p.SetzeSchuelerDaten(schuelerId, sprachen.SIFsBuchstaben, sprachen.FsBeginn5bis7, sprachen.FsBeginn8bis9,
                         kopf.Bilingual, kopf.SPP, kopf.Sportbefreit, sprachen.LateinBeginn, sprachen.FS2Beginn);

    // The messages and counts of one run land together.
    Transaction tx(db);
    p.Pruefen();
    e.Meldungen = p.Meldungen();

    TAnzahlWerte werte;
    for (int i = 0; i < 6; ++i) {
        werte.Kurse[i] = p.Semesterwerte[i + 1].Kurse;
        werte.Stunden[i] = p.Semesterwerte[i + 1].Stunden;
    }
    werte.Anrechenbar = p.AnrechenbareKurse();
    werte.Jahresstunden = p.Jahresstunden();
    const QChar trenner = Dezimaltrenner();
    anzahlen_ = schulform_ == QLatin1String("WB")
        ? AnzahlenWBK(werte, kopf.PruefOrdnung, anzahlen_, trenner)
        : AnzahlenGOSt(werte, PruefOrdnungsTyp(schulform_, kopf.PruefOrdnung), anzahlen_, trenner);
    e.Anzahlen = anzahlen_;

    QStringList zuweisungen;
    for (int i = 0; i < 6; ++i) {
        const QString spalte = i < 2 ? QStringLiteral("E%1").arg(i + 1) : QStringLiteral("Q%1").arg(i - 1);
        zuweisungen << QStringLiteral("AnzK_%1=%2,AnzS_%1=%3").arg(spalte, anzahlen_.Kurse[i].Text, anzahlen_.Stunden[i].Text);
    }
    db.execute(QStringLiteral("update ABP_Schueler set %1, PruefPhase=? where ID=?").arg(zuweisungen.join(QLatin1Char(','))),
               {e.PhasenBuchstabe, schuelerId});
    db.execute(QStringLiteral("update ABP_Schueler set AnzK_Summe=?, AnzS_Summe=? where ID=?"),
               {anzahlen_.Anrechenbar.Text, anzahlen_.Jahresstunden.Text, schuelerId});
    tx.commit();

    auto texte = [&](const char* sql) {
        QStringList list;
        const ResultSet rs = db.query(QString::fromLatin1(sql), {schuelerId});
        for (const QVariantList& row : rs.rows)
            list << row[0].toString();
        return list;
    };
    e.S = texte(qry::S_Fehler);
    e.B = texte(qry::B_Fehler);
    e.I = texte(qry::I_Fehler);
    return e;
}

} // namespace mivo
