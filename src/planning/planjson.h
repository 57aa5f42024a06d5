// The plan grid as JSON: per row the subject, the language cells, the six
// course types, the Abitur number, the row colour and the model's flags.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace mivo {

class PlanModel;
struct PlanRow;
struct TAbiGridData;

QJsonObject PlanZeileJson(const PlanRow& zeile, const TAbiGridData& modell);
// Every plan row in the plan's order (unfiltered).
QJsonArray PlanZeilenJson(PlanModel& model);

} // namespace mivo
