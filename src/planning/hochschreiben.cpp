#include "planning/hochschreiben.h"
#include "planning/kursarten.h"

#include "planning/planpruefung.h"
#include "planning/planzeileneditor.h"
#include "store/database.h"
#include "store/datamodule.h"

namespace mivo {

namespace {

template <size_t N>
int listenPlatz(const std::array<const char*, N>& liste, const QString& code)
{
    for (size_t i = 0; i < N; ++i)
        if (code == QLatin1String(liste[i]))
            return static_cast<int>(i);
    return -1;
}

int slotVon(const QString& semester)
{
    for (int s = 1; s <= kSemesterAnzahl; ++s)
        if (semester == QLatin1String(kSemesterCodes[s - 1]))
            return s;
    return 0;
}

// The additional courses of history and social sciences, with the school's
// setting of the semester they begin in.
struct Zusatzkursfach {
    const char* statistikKrz;
    QString PlanSchuldaten::*beginn;
};
const Zusatzkursfach kZusatzkursfaecher[] = {
    {"GE", &PlanSchuldaten::zkBeginnGE},
    {"SW", &PlanSchuldaten::zkBeginnSW},
};

// One copy-forward run over the student's rows.
class Lauf {
public:
    Lauf(TPlanZeilenEditor& editor, const QString& von, const QString& bis)
        : editor_(editor), model_(editor.model()), a_(slotVon(von)), b_(slotVon(bis))
    {}

    void ausfuehren()
    {
        // The student's bilingual branch: "E", "F" or "-".
        bilingual_ = model_.dm()
                         .conABP()
                         .scalar(QStringLiteral("select Bilingual from ABP_Schueler where ID=?"), {model_.schuelerId()})
                         .toString();
        const int n = static_cast<int>(model_.zeilen().size());
        for (int i = 0; i < n; ++i) {
            editor_.ZeileWaehlen(i);
            editor_.Bearbeiten();
            if (!editor_.imBearbeiten())
                continue;
            if (a_ == 1)
                editor_.FeldLeeren(PlanFeld::KursartE2);
            // Every later semester of the qualification phase starts empty,
            // locked or not, and so does the Abitur number.
            for (int s = 3; s <= kSemesterAnzahl; ++s)
                if (s > a_)
                    editor_.FeldLeeren(KursartFeld(s));
            editor_.FeldLeeren(PlanFeld::AbiturFach);
            const PlanRow& r = editor_.zeile();
            if (r.statistikKrz != QLatin1String("VX") && a_ == 1 && !IstLeer(r.kursartIn(1)) && IstJ(r.angebotenIn(2)))
                editor_.FeldSetzen(PlanFeld::KursartE2, r.kursartIn(1));
            zeileHochschreiben();
            editor_.Speichern();
        }
    }

private:
    // Whether a slot lies in the requested range (after the source, up to
    // and including the requested last semester).
    bool imBereich(int slot) const { return slot > a_ && slot <= b_; }

    // Whether a subject with this statistics code is taken in the semester
    // in the plan as last stored (the current row counts too).
    bool anderesFachBelegt(const QString& statistikKrz, int slot) const
    {
        for (const PlanRow& r : model_.zeilen())
            if (r.statistikKrz == statistikKrz && !IstLeer(r.kursartIn(slot)))
                return true;
        return false;
    }

    bool gridGesperrt(const QString& fachKrz, int slot)
    {
        const TAbiGridData* g = model_.grid().Zeile(fachKrz);
        return g && g->zelle(slot).Gesperrt;
    }

    void zeileHochschreiben()
    {
        const PlanRow& r = editor_.zeile();
        const QString v = r.kursartIn(a_);
        const QString K = r.statistikKrz;
        const QString G = r.fachgruppe;
        const QString fachKrz = r.fachKrz;
        bool istLK = v == QLatin1String("LK");
        // The language of the bilingual branch becomes an advanced course.
        const bool bilingualeSprache =
            IstJ(r.istFS) && !bilingual_.isEmpty() && !K.isEmpty() && K.left(1) == bilingual_.left(1);

        int grenze = 5;
        if (((G == QLatin1String("RE") || G == QLatin1String("MS") || G == QLatin1String("ME"))
             && v == QLatin1String("M"))
            || ((K == QLatin1String("GE") || K == QLatin1String("SW")) && v == QLatin1String("ZK"))
            || K == QLatin1String("VX"))
            grenze = 4;
        int b = b_;
        if (grenze > b)
            grenze = b;
        if (grenze + 1 < b)
            b = grenze; // the Q2.2 step is skipped

        for (int i = a_ + 1; i <= grenze; ++i) {
            if (gridGesperrt(fachKrz, i))
                continue;
            const PlanFeld T = KursartFeld(i);
            if (IstLeer(v) || !IstJ(editor_.zeile().angebotenIn(i))) {
                editor_.FeldLeeren(T);
            } else if (K == QLatin1String("VX") && i > 2) {
                editor_.FeldLeeren(T);
            } else if (K == QLatin1String("PX")) {
                // A project course covers the source semester's successor pair.
                if (i == 3 && imBereich(4)) {
                    editor_.FeldSetzen(PlanFeld::KursartQ2, v);
                    editor_.FeldLeeren(PlanFeld::KursartQ3);
                    editor_.FeldLeeren(PlanFeld::KursartQ4);
                } else if (i == 4 && imBereich(5)) {
                    editor_.FeldLeeren(PlanFeld::KursartQ1);
                    editor_.FeldSetzen(PlanFeld::KursartQ3, v);
                    editor_.FeldLeeren(PlanFeld::KursartQ4);
                } else if (i == 5 && imBereich(6)) {
                    editor_.FeldLeeren(PlanFeld::KursartQ1);
                    editor_.FeldLeeren(PlanFeld::KursartQ2);
                    editor_.FeldSetzen(PlanFeld::KursartQ4, v);
                }
            } else if (i > 2 && bilingualeSprache) {
                editor_.FeldSetzen(T, QStringLiteral("LK"));
                istLK = true;
            } else {
                editor_.FeldSetzen(T, v);
            }
        }

        if (b == 6) {
            if (IstJ(editor_.zeile().angebotenIn(6))) {
                if (IstLeer(v)) {
                    editor_.FeldLeeren(PlanFeld::KursartQ4);
                } else if (bilingualeSprache || v == QLatin1String("LK")) {
                    editor_.FeldSetzen(PlanFeld::KursartQ4, QStringLiteral("LK"));
                    istLK = true;
                } else if (v == QLatin1String("S")) {
                    editor_.FeldSetzen(PlanFeld::KursartQ4,
                                       IstNeueFSKuerzel(model_.dm(), fachKrz) ? QStringLiteral("S")
                                                                              : QStringLiteral("M"));
                } else if (v == QLatin1String("M")) {
                    editor_.FeldSetzen(PlanFeld::KursartQ4, QStringLiteral("M"));
                }
            } else {
                editor_.FeldLeeren(PlanFeld::KursartQ4);
            }
        }

        // History or social sciences not taken in the source semester, when
        // no subject of that code is, gets the additional course in Q2.1 and
        // Q2.2.
        if (IstLeer(v) && editor_.zeile().uSprache == QLatin1String("D")) {
            for (const Zusatzkursfach& z : kZusatzkursfaecher) {
                if (K != QLatin1String(z.statistikKrz) || model_.schuldaten().*z.beginn != QLatin1String("Q3")
                    || anderesFachBelegt(K, a_))
                    continue;
                if (imBereich(5))
                    editor_.FeldSetzen(PlanFeld::KursartQ3, QStringLiteral("ZK"));
                if (imBereich(6))
                    editor_.FeldSetzen(PlanFeld::KursartQ4, QStringLiteral("ZK"));
            }
        }

        if (istLK && !IstLeer(editor_.zeile().kursartIn(1)) && !IstLeer(editor_.zeile().kursartIn(2)))
            editor_.FeldSetzen(PlanFeld::AbiturFach, editor_.LKAbiturfach());
    }

    TPlanZeilenEditor& editor_;
    PlanModel& model_;
    int a_;
    int b_;
    QString bilingual_;
};

// The guards of a run, reset at its end also on failure; the model then
// follows the stored plan.
class MassenaenderungsScope {
public:
    explicit MassenaenderungsScope(TPlanZeilenEditor& editor) : editor_(editor)
    {
        editor_.Massenaenderung = true;
        editor_.AenderungsMarke = QStringLiteral("HS");
    }
    ~MassenaenderungsScope()
    {
        editor_.Abbrechen();
        editor_.Massenaenderung = false;
        editor_.AenderungsMarke.clear();
        try {
            editor_.model().ZeilenNeuLaden();
            editor_.model().GridAufbauen();
        } catch (...) {
            // The run's own error is the one to report.
        }
    }
    MassenaenderungsScope(const MassenaenderungsScope&) = delete;
    MassenaenderungsScope& operator=(const MassenaenderungsScope&) = delete;

private:
    TPlanZeilenEditor& editor_;
};

} // namespace

bool HochschreibenBereichGueltig(const QString& von, const QString& bis)
{
    const int v = listenPlatz(kHochschreibenVon, von);
    const int b = listenPlatz(kHochschreibenBis, bis);
    return v >= 0 && b >= 0 && b >= v;
}

bool Hochschreiben(TPlanZeilenEditor& editor, const QString& von, const QString& bis)
{
    if (!HochschreibenBereichGueltig(von, bis))
        return false;
    const MassenaenderungsScope scope(editor);
    Lauf(editor, von, bis).ausfuehren();
    return true;
}

} // namespace mivo
