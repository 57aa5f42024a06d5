// The choice lists the window fills from the school data when a file is
// opened: the bilingual branches, the exam regulations and the check
// phases of the school form, and the phase preselected by the counseling
// half-year. Pure functions, so that the lists are tested without a window.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace mivo {

// One entry of a choice list: the text shown and the value it stands for.
struct ChoiceEntry {
    QString text;
    QString value;
    bool operator==(const ChoiceEntry&) const = default;
};

// "Nein" → "-", then each language whose letter BilingualSprachen holds.
std::vector<ChoiceEntry> BilingualEntries(const QString& bilingualSprachen);

// The exam regulations a school of this form offers.
QStringList PruefOrdnungEntries(const QString& schulformKrz);

// The check phases of the phase selectors.
std::vector<ChoiceEntry> PruefPhaseEntries(const QString& schulformKrz);

// The phase preselected by the counseling half-year; nothing = the
// selection stays as it is.
std::optional<QString> PruefPhaseAusBeratungshalbjahr(const QString& schulformKrz, const QString& beratungshalbjahr);

} // namespace mivo
