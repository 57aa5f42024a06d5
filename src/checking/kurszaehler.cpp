/*
 * Counts a student's courses per subject key: how many qualification-phase semesters are taken and
 * the highest Abitur rank of the key. It also counts the rows with a course in EF. Leeren must
 * come first, then FachZaehlen once per subject row, and only then AnrechenbarQ or FaecherEPhase.
 * AnrechenbarQ caps each key and then shares the artistic field among music, literature and
 * instrumental practice.
 */
#include "checking/kurszaehler.h"

#include "checking/semikolonliste.h"

#include <algorithm>

namespace mivo {

namespace {

// The most Q-phase courses of one key that count.
int Gedeckelt(const TZaehlerposten& p)
{
    // Literature, instrumental practice and project courses are tested first, so their cap of 2
    // holds whatever their Abitur rank.
    if (IstEinerVon(p.Kuerzel, {"LI", "IV", "PX"}) && p.AnzahlQ > 2)
        return 2;
    // For example, sport or a first or second Abitur subject with 5 courses counts 4.
    if ((p.Abiturart == 2 || p.Kuerzel == QLatin1String("SP")) && p.AnzahlQ > 4)
        return 4;
    if (p.Abiturart == 1 && p.AnzahlQ > 6)
        return 6;
    // Every other key counts at most 5 courses.
    return std::min(p.AnzahlQ, 5);
}

} // namespace

void TKursZaehler::Leeren()
{
    posten_.clear();
    faecherEPhase_ = 0;
}

void TKursZaehler::FachZaehlen(const QString& kuerzel, int abiturfach, const std::array<QString, 6>& kursarten)
{
    // A course type made only of spaces counts as not taken.
    auto belegt = [&kursarten](int i) { return !kursarten[i].trimmed().isEmpty(); };
    const bool irgendeine =
        std::any_of(kursarten.begin(), kursarten.end(), [](const QString& ka) { return !ka.trimmed().isEmpty(); });
    // A row without any course, or a deepening course, adds nothing, not even to the EF count.
    if (!irgendeine || kuerzel == QLatin1String("VX"))
        return;

    // A key longer than two characters never equals a stored (cut) key, so
    // such a row gets a record of its own.
    auto it = std::find_if(posten_.begin(), posten_.end(),
                           [&kuerzel](const TZaehlerposten& p) { return p.Kuerzel == kuerzel; });
    if (it == posten_.end()) {
        posten_.push_back({kuerzel.left(2), 0, 0});
        it = std::prev(posten_.end());
    }

    // Abitur number 1 or 2 gives rank 2, 3 or 4 gives rank 1, and anything else gives rank 0. The
    // max keeps the highest rank over all rows of the key.
    const int rang = (abiturfach == 1 || abiturfach == 2) ? 2 : (abiturfach == 3 || abiturfach == 4) ? 1 : 0;
    it->Abiturart = std::max(it->Abiturart, rang);
    // Rows are counted, not keys: two rows of one key, each with an EF course, add 2.
    if (belegt(0) || belegt(1))
        ++faecherEPhase_;
    // Indices 2 to 5 are Q1.1 to Q2.2. Each taken semester adds one, summed over every row of the
    // key.
    for (int i = 2; i < 6; ++i)
        if (belegt(i))
            ++it->AnzahlQ;
}

int TKursZaehler::AnrechenbarQ() const
{
    int basis = 0;
    int mu = 0;
    int iv = 0;
    int li = 0;
    int musikRang = 0;
    for (const TZaehlerposten& p : posten_) {
        const int anzahl = Gedeckelt(p);
        if (p.Kuerzel == QLatin1String("MU")) {
            mu += anzahl;
            // With several "MU" records, the rank of the last one is used.
            musikRang = p.Abiturart;
        } else if (p.Kuerzel == QLatin1String("IV")) {
            iv += anzahl;
        } else if (p.Kuerzel == QLatin1String("LI")) {
            li += anzahl;
        } else {
            basis += anzahl;
        }
    }

    // What the artistic field leaves for literature and instrumental practice.
    const int frei = (musikRang == 2 ? 4 : musikRang == 1 ? 6 : 5) - mu;
    // Example: music of rank 0 with 4 courses leaves frei = 1. Two instrumental courses then add
    // only 1; with frei = 2 they would add both.
    if (li == 0) {
        if (frei > 1)
            basis += iv;
        else if (frei == 1 && iv > 0)
            basis += 1;
    } else if (li == 1) {
        // One literature course counts, plus one instrumental course when the field still has
        // room.
        basis += (iv > 0 && frei > 0) ? 2 : 1;
    } else if (li == 2) {
        basis += 2;
    }
    // Music courses count in full after their own cap.
    return basis + mu;
}

} // namespace mivo
