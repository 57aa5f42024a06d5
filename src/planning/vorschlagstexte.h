// The German words of the suggestions: one step as a student reads it
// ("Sozialwissenschaften in Q1.1 schriftlich (S) belegen — wird bis Q2.1
// übernommen") and the counts that a suggestion changes.
#pragma once

#include "checking/anzahlen.h"
#include "planning/vorschlaege.h"

#include <QString>
#include <QStringList>

namespace mivo {

struct PlanRow;

// "schriftlich (S)", "mündlich (M)", "als Leistungskurs (LK)", "als
// Zusatzkurs (ZK)"; another course type as "als <type>".
QString KursartWort(const QString& kursart);

// One step, from the row before and after it (with every consequence the
// change rules applied).
QString SchrittText(const VorschlagSchritt& schritt, const PlanRow& vorher, const PlanRow& nachher);

// The counts that differ, e.g. "Kurse in Q1.1: 11 → 12".
QStringList AnzahlAenderungen(const TAnzahlWerte& vorher, const TAnzahlWerte& nachher);

} // namespace mivo
