/*
 * Reads the school settings that the plan editing needs from the first row of the school-data
 * query.
 */
#include "planning/planschuldaten.h"

#include "store/database.h"
#include "store/queries.h"

namespace mivo {

PlanSchuldaten LadePlanSchuldaten(Database& db)
{
    const ResultSet rs = db.query(QString::fromLatin1(qry::Schuldaten));
    PlanSchuldaten s;
    s.schulformKrz = rs.text(0, QStringLiteral("SchulformKrz"));
    s.zkBeginnGE = rs.text(0, QStringLiteral("ZK_Beginn_GE"));
    s.zkBeginnSW = rs.text(0, QStringLiteral("ZK_Beginn_SW"));
    s.fsNurMitSF = rs.text(0, QStringLiteral("FS_NurMitSF"));
    s.bilingualSprachen = rs.text(0, QStringLiteral("BilingualSprachen"));
    return s;
}

} // namespace mivo
