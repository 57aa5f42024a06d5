// The settings of the school (ABP_Schuldaten) that the plan editing reads.
#pragma once

#include <QString>

namespace mivo {

class Database;

struct PlanSchuldaten {
    QString schulformKrz; // "GY", "GE", "WB"; empty behaves like "GY"
    QString zkBeginnGE;
    QString zkBeginnSW;
    QString fsNurMitSF;
    QString bilingualSprachen;

    bool istWB() const { return schulformKrz == QLatin1String("WB"); }
    // A lower-secondary language needs its language-order entry first.
    bool nurMitSprachenfolge() const { return fsNurMitSF == QLatin1String("J"); }
};

// The first row of the school data; all empty when there is none or a
// column is missing. Throws DbError.
PlanSchuldaten LadePlanSchuldaten(Database& db);

} // namespace mivo
