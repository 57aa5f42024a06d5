// The window with its plan editing over a small school's file, and the
// gestures of the plan grid as mouse and keyboard give them.
#pragma once

#include "app/planbearbeitung.h"
#include "app/plangridmodel.h"
#include "app/plangridview.h"
#include "windowfixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace mivo::test {

// The window with its plan editing, as the program builds it.
struct GridWindow : Window {
    std::unique_ptr<TPlanBearbeitung> plan = std::make_unique<TPlanBearbeitung>(*w);

    // The plan editing goes before the window, as in the program.
    void close()
    {
        plan.reset();
        Window::close();
    }

    TPlanGrid* grid() const { return &plan->grid(); }
    TPlanGridModel& model() const { return plan->gridModel(); }

    // The grid row of a subject.
    int row(const char* fach) const
    {
        for (int r = 0; r < model().rowCount(); ++r)
            if (model().data(model().index(r, TPlanGridModel::spalte(QStringLiteral("FachKrz")))).toString()
                == QLatin1String(fach))
                return r;
        ADD_FAILURE() << "no row " << fach;
        return -1;
    }
    QModelIndex cell(const char* fach, const char* feld) const
    {
        return model().index(row(fach), TPlanGridModel::spalte(QLatin1String(feld)));
    }
    QString text(const char* fach, const char* feld) const { return cell(fach, feld).data().toString(); }
    // The six course types as the grid shows them, "E1,E2,Q1,Q2,Q3,Q4".
    QString kursarten(const char* fach) const
    {
        QStringList k;
        for (const char* s : {"Kursart_E1", "Kursart_E2", "Kursart_Q1", "Kursart_Q2", "Kursart_Q3", "Kursart_Q4"})
            k << text(fach, s);
        return k.join(QLatin1Char(','));
    }
    // The same as stored in the file.
    QString gespeichert(const char* fach)
    {
        return dm.conABP()
            .scalar(QStringLiteral("select ifnull(Kursart_E1,'')||','||ifnull(Kursart_E2,'')||','||"
                                   "ifnull(Kursart_Q1,'')||','||ifnull(Kursart_Q2,'')||','||"
                                   "ifnull(Kursart_Q3,'')||','||ifnull(Kursart_Q4,'') from "
                                   "ABP_SchuelerFaecher where FachKrz=?"),
                    {QString::fromLatin1(fach)})
            .toString();
    }
    QPoint mitte(const QModelIndex& index) const { return grid()->visualRect(index).center(); }
    // A double click as the mouse gives it: press and release, then the
    // second press as a double click.
    void doppelklick(const char* fach, const char* feld, Qt::MouseButton taste = Qt::LeftButton)
    {
        const QPoint p = mitte(cell(fach, feld));
        QTest::mouseClick(grid()->viewport(), taste, {}, p);
        QTest::mouseDClick(grid()->viewport(), taste, {}, p);
    }
    void rechtsklick(const char* fach, const char* feld)
    {
        QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, mitte(cell(fach, feld)));
    }
    void linksklick(const char* fach, const char* feld)
    {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, mitte(cell(fach, feld)));
    }
    QString phase() const { return w->PruefPhase(); }

    // Starts on the file and shows the window, with the plan emptied
    // (the loading fills EF.1 of German and mathematics).
    void oeffnen(const QString& path, bool leeren = true)
    {
        ASSERT_TRUE(start(path));
        w->resize(1300, 900);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        if (leeren) {
            dm.conABP().exec(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=null, Kursart_E2=null, "
                                            "Kursart_Q1=null, Kursart_Q2=null, Kursart_Q3=null, Kursart_Q4=null, "
                                            "AbiturFach=null"));
            neuLesen();
        }
        pruefungen = 0;
    }
    // The plan changed behind the window's back: read again and show.
    void neuLesen()
    {
        plan->plan().ZeilenNeuLaden();
        plan->plan().GridAufbauen();
        model().Aktualisieren();
    }
};

inline QString SchoolFile(const TempFolder& folder, const QString& extraSql = {},
                          const QString& schulnr = QStringLiteral("Mivo"))
{
    return MakeDeliveredFile(folder, QStringLiteral("becker.mvd"),
                             MiniSchoolSql(schulnr) + StudentsSql({QStringLiteral("Becker,Lukas,EF")}) + extraSql);
}

} // namespace mivo::test
