// The plan editor over the small test school's student file: a check run
// stand-in that counts its runs and answers the Abitur numbers of "the last
// check run" from the test, and short helpers to set and read plans.
#pragma once

#include "planfixture.h"
#include "planning/planeditor.h"
#include "planning/planpruefung.h"

#include <memory>

namespace mivo::test {

class FakePruefung : public PlanPruefung {
public:
    QString PruefPhase() const override { return phase; }
    void PruefPhaseSetzen(const QString& p) override { phase = p; }
    void PruefungStarten() override { ++laeufe; }
    QString AbiturfachNummern() const override { return nummern; }
    int FaecherEPhase() const override { return faecherEPhase; }

    QString phase = QStringLiteral("E1");
    int laeufe = 0;
    QString nummern; // Abitur numbers of the last check run, e.g. "13"
    int faecherEPhase = 0;
};

// A deepening course and a project course beside the small school's catalog.
inline const QString kVertiefungUndProjekt = QStringLiteral(
    "insert into ABP_Fachgruppen (Fach, Bezeichnung, FachgruppeKrz, Aufgabenfeld, Sortierung) values "
    "('VX', 'Vertiefungskurs', 'VX', 5, 1), ('PX', 'Projektkurs', 'PX', 5, 2);"
    "insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, Sortierung, IstSprache, Unterichtssprache, "
    "LK_Moegl, E1, E2, Q1, Q2, Q3, Q4, Abi_Moegl, AlsNeueFSInSII) values "
    "(13, 'VM', 'Vertiefung Mathematik', 'VX', 130, 'N', 'D', 'N', 'J','J','J','J','J','J', 'N', 'N'),"
    "(14, 'PXN', 'Projektkurs', 'PX', 140, 'N', 'D', 'N', 'J','J','J','J','J','J', 'N', 'N');");

class EditorDatei : public PlanDatei {
public:
    explicit EditorDatei(const QString& extraSql = {}, const QString& schulform = QStringLiteral("GY"))
        : PlanDatei(extraSql, schulform)
    {}

    // Loads the plan and makes the editor.
    void start()
    {
        laden();
        editor = std::make_unique<TPlanEditor>(model, pruefung, dialogs);
        editor->Jetzt = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); };
    }

    int index(const QString& fachKrz) const
    {
        const auto& zeilen = model.zeilen();
        for (int i = 0; i < static_cast<int>(zeilen.size()); ++i)
            if (zeilen[i].fachKrz == fachKrz)
                return i;
        ADD_FAILURE() << "no plan row " << fachKrz.toStdString();
        return -1;
    }

    // One click on the cell of a slot ("E1" .. "Q4", "AF").
    bool klick(const QString& fachKrz, const QString& slot)
    {
        const int s = SlotAusCode(slot);
        const PlanFeld feld = s == kAFSlot ? PlanFeld::AbiturFach : KursartFeld(s);
        return editor->ZelleKlicken(index(fachKrz), feld);
    }

    // The Delete key on a cell; nothing for a column that is no plan field.
    bool entf(const QString& fachKrz, std::optional<PlanFeld> feld)
    {
        return editor->TasteUnten(index(fachKrz), feld, taste::Entf).gespeichert;
    }

    // The stored plan of a subject as "E1,E2,Q1,Q2,Q3,Q4", followed by
    // "|n" when it has an Abitur number; NULL gives an empty item.
    QString plan(const QString& fachKrz)
    {
        const ResultSet rs = dm.conABP().query(
            QStringLiteral("select Kursart_E1, Kursart_E2, Kursart_Q1, Kursart_Q2, Kursart_Q3, Kursart_Q4, AbiturFach "
                           "from ABP_SchuelerFaecher where FachKrz=?"),
            {fachKrz});
        QStringList k;
        for (int c = 0; c < 6; ++c)
            k << rs.rows.at(0).at(c).toString();
        QString p = k.join(QLatin1Char(','));
        if (!rs.rows.at(0).at(6).isNull())
            p += QLatin1Char('|') + rs.rows.at(0).at(6).toString();
        return p;
    }

    // Sets the stored plan in the same notation.
    void planSetzen(const QString& fachKrz, const QString& p)
    {
        const QStringList teile = p.split(QLatin1Char('|'));
        kursarten(fachKrz, teile.at(0));
        feld(fachKrz, QStringLiteral("AbiturFach"), teile.size() > 1 ? QVariant(teile.at(1).toInt()) : QVariant());
    }

    QVariant wert(const QString& fachKrz, const QString& spalte)
    {
        return dm.conABP().scalar(QStringLiteral("select %1 from ABP_SchuelerFaecher where FachKrz=?").arg(spalte),
                                  {fachKrz});
    }

    FakePruefung pruefung;
    std::unique_ptr<TPlanEditor> editor;
};

} // namespace mivo::test
