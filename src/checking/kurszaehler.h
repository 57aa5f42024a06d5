// Counts the qualification-phase courses of a student per subject key and
// derives the countable courses ("anrechenbare Kurse"); counts the subjects
// with a course in the introductory phase.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace mivo {

struct TZaehlerposten {
    QString Kuerzel; // the subject key, at most two characters
    int AnzahlQ = 0; // Q-phase courses counted for the key
    int Abiturart = 0; // 2 = first or second Abitur subject, 1 = third or fourth, 0 = none
};

class TKursZaehler {
public:
    void Leeren();
    // Counts one subject row: its key, its Abitur number and the course
    // types of EF.1 … Q2.2. Deepening courses ("VX") are never counted.
    void FachZaehlen(const QString& kuerzel, int abiturfach, const std::array<QString, 6>& kursarten);
    // The countable Q-phase courses: every key capped by the regulation's
    // limits, music, literature and instrumental practice sharing the
    // artistic field.
    int AnrechenbarQ() const;
    int FaecherEPhase() const { return faecherEPhase_; }
    // The records as counted (before capping), in order of first appearance.
    const std::vector<TZaehlerposten>& Posten() const { return posten_; }

private:
    std::vector<TZaehlerposten> posten_;
    int faecherEPhase_ = 0;
};

} // namespace mivo
