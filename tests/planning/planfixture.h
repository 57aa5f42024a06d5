// A student file of the small test school with one student (ID 1) whose
// plan rows exist and start empty; plans, catalog flags and pair rules are
// set by SQL, then the model is loaded.
#pragma once

#include "planning/planmodel.h"
#include "store/datamodule.h"
#include "support/qstringprinter.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace mivo::test {

class PlanDatei {
public:
    explicit PlanDatei(const QString& extraSql = {}, const QString& schulform = QStringLiteral("GY"))
    {
        const QString path = MakeDeliveredFile(folder, QStringLiteral("plan.mvd"),
                                               MiniSchoolSql(QStringLiteral("Mivo"), schulform)
                                                   + StudentsSql({QStringLiteral("Muster,Max,EF")}) + extraSql);
        dm.Connect(path);
        dm.UpgradeSchema();
        dm.SetLanguageStartYears(schulform);
        dm.CompleteSubjectRows(1);
        sql(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=null"));
        // The small school's catalog names no group for "F6" and "L6".
        sql(QStringLiteral("update ABP_SchuelerFaecher set Aufgabenfeld=1, Fachgruppe='FS', Sortierung=Fach_ID*10 "
                           "where FachKrz in ('F6', 'L6')"));
    }

    void sql(const QString& statement, const QVariantList& params = {}) { dm.conABP().execute(statement, params); }

    // The six course types from EF.1 to Q2.2 as "S,S,LK,LK,LK,LK"; an empty
    // item is stored as NULL.
    void kursarten(const QString& fachKrz, const QString& sechs)
    {
        const QStringList k = sechs.split(QLatin1Char(','));
        QVariantList params;
        for (int i = 0; i < 6; ++i)
            params << (k.value(i).isEmpty() ? QVariant() : QVariant(k.value(i)));
        params << fachKrz;
        sql(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=?, Kursart_E2=?, Kursart_Q1=?, Kursart_Q2=?, "
                           "Kursart_Q3=?, Kursart_Q4=? where FachKrz=?"),
            params);
    }

    void feld(const QString& fachKrz, const QString& spalte, const QVariant& wert)
    {
        sql(QStringLiteral("update ABP_SchuelerFaecher set %1=? where FachKrz=?").arg(spalte), {wert, fachKrz});
    }

    void katalog(const QString& fachKrz, const QString& spalte, const QVariant& wert)
    {
        sql(QStringLiteral("update ABP_Faecher set %1=? where FachKrz=?").arg(spalte), {wert, fachKrz});
    }

    // A pair rule: typ "-" impossible, "+" required by the profile.
    void regel(const QString& typ, const QString& fach1, const QString& fach2, const QString& kursart1 = {},
               const QString& kursart2 = {}, const QString& phase = QStringLiteral("E1Q4"))
    {
        sql(QStringLiteral("insert into ABP_NichtMoeglAbiFachKombi (Fach1_Krz, Fach2_Krz, Kursart1, Kursart2, Phase, "
                           "Typ) values (?, ?, ?, ?, ?, ?)"),
            {fach1, fach2, kursart1, kursart2, phase, typ});
    }

    void laden() { model.PlanLaden(1); }

    const TAbiGridData& zeile(const QString& fachKrz)
    {
        const TAbiGridData* z = model.grid().Zeile(fachKrz);
        EXPECT_NE(z, nullptr) << fachKrz.toStdString();
        static const TAbiGridData leer;
        return z ? *z : leer;
    }

    // One character per slot E1 .. Q4, AF: "#" where the flag is set.
    QString gesperrt(const QString& fachKrz) { return flags(fachKrz, &TZellenFlags::Gesperrt); }
    QString konflikt(const QString& fachKrz) { return flags(fachKrz, &TZellenFlags::Konflikt); }
    QString pflicht(const QString& fachKrz) { return flags(fachKrz, &TZellenFlags::Pflicht); }

    TempFolder folder;
    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    PlanModel model{dm};

private:
    QString flags(const QString& fachKrz, bool TZellenFlags::*flag)
    {
        const TAbiGridData& z = zeile(fachKrz);
        QString s;
        for (int slot = 1; slot <= 7; ++slot)
            s += z.zelle(slot).*flag ? QLatin1Char('#') : QLatin1Char('.');
        return s;
    }
};

} // namespace mivo::test
