// The check engine: one student's course plan against the exam regulation.
// The caller loads the student's subject rows (FachAufnehmen), hands over
// the student's attributes and starts a run (Pruefen); the run first
// computes the facts that several rules read (the subject lists, the
// semester values with the Grundkurs counts and the yearly hours, the Multi
// marks, whether philosophy stands in for religion), then executes the rule
// set of the school form and phase (checking/rulesets.h). Rules only read
// these facts; every violated rule records a coded message. The engine
// touches no file: the messages stay in memory (Meldungen) for the caller
// (checking/pruefung.h runs it as one pure function).
//
// Semesters are numbered 1 to 6: 1 = EF.1, 2 = EF.2, 3 = Q1.1, 4 = Q1.2,
// 5 = Q2.1, 6 = Q2.2. Every (von, bis) is an inclusive semester range.
// Subjects are named by their FachInternKrz; sets of subjects are
// semicolon lists (checking/semikolonliste.h).
#pragma once

#include "checking/kurszaehler.h"
#include "checking/messenger.h"
#include "checking/pruefordnungen.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace mivo {

// The languages the school offers, by the semesters they are offered in
// (semicolon lists of FachKrz).
struct TSprachangebot {
    QString EPhase; // EF.1 and EF.2
    QString BisQ1; // EF.1 to Q1.1
    QString Durchgehend; // EF.1 to Q2.2
};

// One row of the subject table. Text fields keep at most their declared
// widths (in brackets); longer values are cut.
struct TFachZeile {
    int LfdNr = 0;
    int Fach_ID = 0;
    QString FachStatKrz; // [2] statistics code
    QString FachInternKrz; // [20] the school's code; the key of every rule
    QString Fachname; // [80]
    QString Fachgruppe; // [2] subject group of the student's row
    QString Basisfach; // [2] a language: first character of FachStatKrz
    QString Unterrichtssprache; // [1] "D" when the catalog gives none
    QString BeginnJahrgang; // [2] begin grade of a language, else empty
    QString SprachenFolge; // [2] position in the language sequence
    QString Fremdsprache; // [1] "+" language, "-" otherwise
    QString Leitfach1Krz; // [2] leading subjects of a project course
    QString Leitfach2Krz; // [2]
    std::array<QString, 6> KA; // [5] normalised course types of semesters 1 … 6
    std::array<int, 6> WS{}; // weekly hours of semesters 1 … 6
    int Abiturfach = 0; // 1 … 4, otherwise 0
    QString Multi; // [1] "+" merged with rows of the same subject

    // The course type of semester s (1 … 6); empty outside that range.
    QString Kursart(int s) const;
    int Wochenstunden(int s) const;
    bool IstFremdsprache() const { return Fremdsprache == QLatin1String("+"); }
};

// What one plan row brings to FachAufnehmen: the row's values with the
// subject catalog's lookups. Texts as stored; FachAufnehmen trims them.
struct TFachEingabe {
    int Fach_ID = 0;
    QString StatistikKrz;
    QString FachKrz;
    QString FachBez;
    QString Fachgruppe;
    QString USprache;
    QString IstFS; // "J" or "+" for a foreign language
    QString Sprachenfolge;
    QString LeitfachKrz;
    QString Leitfach2Krz;
    QString FS_BeginnJg;
    std::array<QString, 6> Kursarten; // E1, E2, Q1, Q2, Q3, Q4 as in the plan
    int E1_WStd = 0;
    int E2_WStd = 0;
    int Q_WStd = 0;
    int Abiturfach = 0;
};

struct TSemesterwerte {
    int Kurse = 0; // rows taken in the semester, deepening courses not counted
    double Stunden = 0; // weekly hours of the rows taken, deepening courses included
    int GKSchriftlich = 0;
    int GKGesamt = 0;
};

class TAbiturBelegPruefer {
public:
    // The messenger's loaded catalog gives the messages' texts; the language
    // offer is the school's (none by default).
    TAbiturBelegPruefer(const QString& schulform, const TMivoMessenger& messenger,
                        const TSprachangebot& sprachangebot = {});
    TAbiturBelegPruefer(const TAbiturBelegPruefer&) = delete;
    TAbiturBelegPruefer& operator=(const TAbiturBelegPruefer&) = delete;

    // ---- Loading a student ------------------------------------------------
    void Zuruecksetzen();
    void SetzePruefOrdnung(const QString& pruefOrdnung);
    // False, and nothing added, when all six course types are empty.
    bool FachAufnehmen(const TFachEingabe& fach);
    bool FachAufnehmen(int Fach_ID, const QString& StatistikKrz, const QString& FachKrz, const QString& FachBez,
                       const QString& Fachgruppe, const QString& USprache, const QString& IstFS,
                       const QString& Sprachenfolge, const QString& LeitfachKrz, const QString& Leitfach2Krz,
                       const QString& FS_BeginnJg, const QString& Kursart_E1, const QString& Kursart_E2,
                       const QString& Kursart_Q1, const QString& Kursart_Q2, const QString& Kursart_Q3,
                       const QString& Kursart_Q4, int E1_WStd, int E2_WStd, int Q_WStd, int Abiturfach);
    void SetzeSchuelerDaten(int schuelerId, const QString& siFsBuchstaben, const QString& fsBeginn5bis7,
                            const QString& fsBeginn8bis9, const QString& biliSprache, bool muttersprachenpruefung,
                            bool sportbefreit, const QString& lateinBeginn, const QString& fs2Beginn);

    // ---- The run ----------------------------------------------------------
    // Computes the facts of the run (LaufVorbereiten) and runs the rule set
    // of the school form and phase. The messages of an earlier run are
    // dropped.
    void Pruefen();
    // Everything a run computes before its rules, in this order: the
    // subject lists, the semester values with the yearly hours, the Multi
    // marks (GOSt), the Grundkurs counts and whether philosophy stands in
    // for religion. The rules read these values and change none of them.
    void LaufVorbereiten();
    void FaecherEinordnen();
    // Kurse and Stunden of every semester, then the yearly hours.
    void SemesterStatistik();
    void MultiMarkieren();
    // Fills GKSchriftlich and GKGesamt of semesters 3 … 6 from FaecherQGK.
    // At an evening school or college deepening courses are no Grundkurse
    // and are not counted.
    void GrundkurseZaehlen();
    // Jahresstunden := half the sum of the six semesters' hours.
    void JahresstundenBerechnen();

    // Records a message with the catalog text.
    void MeldungErfassen(const QString& fehlercode);
    // Records a message with a text the rule formatted; group and sort come
    // from the catalog entry of the code.
    void MeldungFormatiertErfassen(const QString& fehlercode, const QString& fehlertext);
    // The messages of the last run in the order recorded.
    const TMivoMessages& Meldungen() const { return meldungen_; }

    // ---- Results read after a run -----------------------------------------
    int AnrechenbareKurse() const { return kursZaehler_.AnrechenbarQ(); }
    int FaecherEPhase() const { return kursZaehler_.FaecherEPhase(); }
    const TKursZaehler& KursZaehler() const { return kursZaehler_; }
    double Jahresstunden() const { return jahresstunden_; }
    // The sorted Abitur numbers joined without separator ("1234").
    QString AbiturfachNummern() const;

    // ---- The subject table ------------------------------------------------
    const std::vector<TFachZeile>& Faecher() const { return faecher_; }
    // The row of the subject; nullptr when it is not in the table.
    const TFachZeile* FachSuchen(const QString& fach) const;

    // ---- Predicates of one subject ------------------------------------------
    // Taken / written in every semester of the range; a subject marked Multi
    // counts together with the rows of the same subject.
    bool Belegt(const QString& fach, int von, int bis) const;
    bool Schriftlich(const QString& fach, int von, int bis) const;
    bool BelegtZeile(const TFachZeile& zeile, int von, int bis) const;
    bool SchriftlichZeile(const TFachZeile& zeile, int von, int bis) const;
    // Taken in every semester of the range, this row only.
    bool BelegtEinzeln(const QString& fach, int von, int bis) const;
    bool NurLK(const QString& fach, int von, int bis) const;
    bool NurGKS(const QString& fach, int von, int bis) const;
    bool NurGK(const QString& fach, int von, int bis) const; // GKS, GKM or ZK
    bool NurZK(const QString& fach, int von, int bis) const;
    bool AbiturfachIn(const QString& fach, std::initializer_list<int> menge) const;
    bool IstMulti(const QString& fach) const;
    int Wochenstunden(const QString& fach, int von, int bis) const;
    bool ZweiFolgesemester(const QString& fach, int von, int bis) const;
    int AnzahlBelegt(const QString& fach, int von, int bis) const;
    QString StatKrzVon(const QString& fach) const;
    QString FachnameVon(const QString& fach) const;
    QString FachgruppeVon(const QString& fach) const;
    QString SpracheVon(const QString& fach) const;

    // ---- Predicates of a subject list ---------------------------------------
    bool EinesSchriftlich(const QString& liste, int von, int bis) const; // false for an empty list
    bool AlleSchriftlich(const QString& liste, int von, int bis) const; // false for an empty list
    bool EinesBelegt(const QString& liste, int von, int bis) const; // false for an empty list
    bool EinesNurZK(const QString& liste, int von, int bis) const;
    int AnzahlFaecherBelegt(const QString& liste, int von, int bis) const;
    // Languages (not "D") of the bilingual subjects written (or taken) over the range.
    QString BiliSprachen(bool schriftlich, int von, int bis) const;
    // The same selection, the subjects themselves, the first per language.
    QString BiliFaecherJeSprache(bool schriftlich, int von, int bis) const;
    bool LateinBelegt(int von, int bis) const;
    bool MitStatKrz(const QString& liste, const QString& code) const;
    QString OhneStatKrz(const QString& liste, const QString& code) const;
    // Some / every / how many subjects of the list fulfil the test.
    bool Eines(const QString& liste, const std::function<bool(const QString&)>& test) const;
    int Anzahl(const QString& liste, const std::function<bool(const QString&)>& test) const;
    QString Auswahl(const QString& liste, const std::function<bool(const QString&)>& test) const;

    bool IstWBK() const { return Schulform == QLatin1String("WB"); }

    // ---- Student attributes ---------------------------------------------------
    int SchuelerID = 0;
    QString Schulform;
    QString PruefOrdnung;
    QString G8G9; // "G8", "G9", "?"; empty at "WB"
    // The student's regulation in the regulation table, or the stand-in of
    // the school kind (SetzePruefOrdnung).
    const TPruefOrdnung& Ordnung() const { return *ordnung_; }
    int JgEF = 11;
    int JgQ1 = 12;
    int JgQ2 = 13;
    int PruefPhaseNr = 1; // 1 EF.1, 2 EF.2, 6 the whole course
    bool Muttersprachenpruefung = false;
    bool Sportbefreit = false;
    QString BiliSprache = QStringLiteral("-");
    QString LateinBeginn;
    QString FS2Beginn;
    QString SIFsBuchstaben;
    QString FsBeginn5bis7;
    QString FsBeginn8bis9;
    // Philosophy stands in for religion in one of the semesters the GOSt
    // whole-course rules examine (a fact of the run, false in other runs).
    bool PLErsetztRE() const { return plErsetztRE_; }

    // ---- Languages offered by the school -------------------------------------
    QString FsAngebotEPhase;
    QString FsAngebotBisQ1;
    QString FsAngebotDurchgehend;

private:
    // The facts of a run, computed by LaufVorbereiten before the rules.
    struct TLauffakten {
        QString FaecherD, FaecherFsSI, FaecherFsNeu, FaecherKuMu, FaecherKuMuErsatz, FaecherAF1;
        QString FaecherGE, FaecherSW, FaecherGWWeitere, FaecherPL, FaecherAF2;
        QString FaecherM, FaecherNW, FaecherWN, FaecherAF3;
        QString FaecherRE, FaecherSP, FaecherPX, FaecherVX;
        QString FaecherFremdUnterricht, FaecherBili, FaecherAbitur;
        QString FaecherQLK, FaecherQGKS, FaecherQGK;
        QString FsAnfangsbuchstaben;
        QString FaecherFS;
        std::array<TSemesterwerte, 7> Semesterwerte{};
    };
    TLauffakten fakten_;

public:
    // ---- Facts of the run, read-only for the rules ----------------------------
    // Subject lists (rebuilt by FaecherEinordnen); FaecherFS is every foreign
    // language: FaecherFsSI, then FaecherFsNeu.
    const QString& FaecherD = fakten_.FaecherD;
    const QString& FaecherFsSI = fakten_.FaecherFsSI;
    const QString& FaecherFsNeu = fakten_.FaecherFsNeu;
    const QString& FaecherKuMu = fakten_.FaecherKuMu;
    const QString& FaecherKuMuErsatz = fakten_.FaecherKuMuErsatz;
    const QString& FaecherAF1 = fakten_.FaecherAF1;
    const QString& FaecherGE = fakten_.FaecherGE;
    const QString& FaecherSW = fakten_.FaecherSW;
    const QString& FaecherGWWeitere = fakten_.FaecherGWWeitere;
    const QString& FaecherPL = fakten_.FaecherPL;
    const QString& FaecherAF2 = fakten_.FaecherAF2;
    const QString& FaecherM = fakten_.FaecherM;
    const QString& FaecherNW = fakten_.FaecherNW;
    const QString& FaecherWN = fakten_.FaecherWN;
    const QString& FaecherAF3 = fakten_.FaecherAF3;
    const QString& FaecherRE = fakten_.FaecherRE;
    const QString& FaecherSP = fakten_.FaecherSP;
    const QString& FaecherPX = fakten_.FaecherPX;
    const QString& FaecherVX = fakten_.FaecherVX;
    const QString& FaecherFremdUnterricht = fakten_.FaecherFremdUnterricht;
    const QString& FaecherBili = fakten_.FaecherBili;
    const QString& FaecherAbitur = fakten_.FaecherAbitur;
    const QString& FaecherQLK = fakten_.FaecherQLK;
    const QString& FaecherQGKS = fakten_.FaecherQGKS;
    const QString& FaecherQGK = fakten_.FaecherQGK;
    const QString& FsAnfangsbuchstaben = fakten_.FsAnfangsbuchstaben;
    const QString& FaecherFS = fakten_.FaecherFS;
    // Semester statistics: index 1 … 6 (0 unused).
    const std::array<TSemesterwerte, 7>& Semesterwerte = fakten_.Semesterwerte;

private:
    int WochenstundenBerechnen(const TFachZeile& zeile, int semester, const TFachEingabe& fach) const;
    bool MultiTest(const TFachZeile& zeile, int von, int bis, bool (*test)(const QString&)) const;
    bool JedesSemester(const QString& fach, int von, int bis, bool (*test)(const QString&)) const;
    TFachZeile* FachSuchenZumAendern(const QString& fach);
    void Erfassen(TMivoMessage meldung);

    const TMivoMessenger& messenger_;
    std::vector<TFachZeile> faecher_;
    QHash<QString, int> index_; // FachInternKrz -> position in faecher_
    int lfdNr_ = 0;
    std::vector<int> abiturNummern_;
    TKursZaehler kursZaehler_;
    double jahresstunden_ = 0;
    bool plErsetztRE_ = false;
    const TPruefOrdnung* ordnung_ = &PruefOrdnungOderErsatz(QStringLiteral("GY"), QString());
    TMivoMessages meldungen_;
};

} // namespace mivo
