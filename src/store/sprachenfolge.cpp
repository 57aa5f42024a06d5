/*
 * Matches a student's delivered language history rows to the school's language subjects and copies
 * each matched row's start year and sequence into that subject's plan row. Subjects are registered
 * with AddLanguageSubject; per student, Init and AddSequenceEntry fill the entries, then Transfer
 * builds the sorted subject table when it is empty, tries five match rules per entry and calls
 * WriteMatches. Without a connection nothing is written.
 */
#include "store/sprachenfolge.h"

#include "store/database.h"
#include "store/sqlhelpers.h"

#include <algorithm>

namespace mivo {

namespace {
QChar firstChar(const QString& s)
{
    return s.isEmpty() ? QChar() : s.front();
}
} // namespace

void TSprachenfolgenPruefer::Init(int schuelerId)
{
    schuelerId_ = schuelerId;
    entries_.clear();
    // The subject table is cleared too, so the next Transfer rebuilds it from the registered
    // candidates.
    subjects_.clear();
}

void TSprachenfolgenPruefer::AddLanguageSubject(const QString& fachKrz, const QString& statistikKrz)
{
    // The statistics code comes first, so sorting the joined text orders by it; BuildSubjectTable
    // splits at the first bar.
    candidates_ << statistikKrz + QLatin1Char('|') + fachKrz;
}

void TSprachenfolgenPruefer::AddSequenceEntry(const QString& fachKrz, const QString& statistikKrz, int jahrgangVon,
                                              const QString& reihenfolge)
{
    TSprachenFolge e;
    e.code = fachKrz;
    e.statistikKrz = statistikKrz;
    e.letter = firstChar(statistikKrz);
    e.year = jahrgangVon;
    e.sequence = reihenfolge;
    entries_.push_back(e);
}

int TSprachenfolgenPruefer::StartYearOf(const QString& statistikKrz)
{
    if (statistikKrz.size() != 2)
        return 0;
    // "F6" gives 6, "L0" gives 10, "S1" gives 11, and "F" or "F12" gives 0.
    const QChar c = statistikKrz[1];
    if (c >= QLatin1Char('5') && c <= QLatin1Char('9'))
        return c.digitValue();
    if (c == QLatin1Char('0'))
        return 10;
    if (c == QLatin1Char('1'))
        return 11;
    return 0;
}

void TSprachenfolgenPruefer::BuildSubjectTable()
{
    QStringList sorted = candidates_;
    // The sort is stable and case-insensitive; FindSubject returns the first hit in this order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    subjects_.clear();
    for (const QString& c : sorted) {
        const int bar = c.indexOf(QLatin1Char('|'));
        TSprachFach f;
        f.statistikKrz = c.left(bar);
        f.code = c.mid(bar + 1);
        f.letter = firstChar(f.statistikKrz);
        f.startYear = StartYearOf(f.statistikKrz);
        subjects_.push_back(f);
    }
}

int TSprachenfolgenPruefer::FindSubject(int rule, const TSprachenFolge& entry) const
{
    for (int i = 0; i < static_cast<int>(subjects_.size()); ++i) {
        const TSprachFach& s = subjects_[i];
        bool hit = false;
        switch (rule) {
        case 1:
            hit = s.code == entry.code;
            break;
        case 2:
            // Subject "F" plus entry year 6 spells the entry code "F6".
            hit = s.statistikKrz.size() == 1 && s.statistikKrz + QString::number(entry.year) == entry.statistikKrz;
            break;
        case 3:
            // The reverse: entry "F" with year 6 matches subject "F6".
            hit = entry.statistikKrz.size() == 1 && entry.statistikKrz + QString::number(entry.year) == s.statistikKrz;
            break;
        case 4:
            // These rules need the same first letter; a subject starting later (rule 4) is
            // preferred to one starting earlier (rule 5), and an equal start year matches neither.
            hit = s.letter == entry.letter && s.startYear > entry.year;
            break;
        case 5:
            hit = s.letter == entry.letter && s.startYear < entry.year;
            break;
        default:
            break;
        }
        if (hit)
            return i;
    }
    return -1;
}

int TSprachenfolgenPruefer::Transfer()
{
    if (entries_.empty())
        return 0;
    if (subjects_.empty())
        BuildSubjectTable();
    for (TSprachenFolge& e : entries_) {
        e.match.clear();
        // The first rule with any hit decides, so an exact FachKrz match beats any letter match.
        for (int rule = 1; rule <= 5; ++rule) {
            const int i = FindSubject(rule, e);
            if (i >= 0) {
                e.match = subjects_[i].code;
                break;
            }
        }
    }
    return WriteMatches();
}

int TSprachenfolgenPruefer::WriteMatches()
{
    int count = 0;
    for (const TSprachenFolge& e : entries_) {
        if (e.match.isEmpty() || !db_)
            continue;
        // A year of 0 becomes NULL.
        const QString year = e.year == 0 ? QStringLiteral("NULL") : QuotedStr(QString::number(e.year));
        const int changed = db_->execute(
            QStringLiteral("update ABP_SchuelerFaecher set FS_BeginnJg=%1, Sprachenfolge=%2 where Schueler_ID=%3 and "
                           "FachKrz=%4")
                .arg(year, QuotedStr(e.sequence), QString::number(schuelerId_), QuotedStr(e.match)));
        // The history row is deleted under its own FachKrz, not the matched one, and is counted
        // only when a plan row was actually updated.
        if (changed > 0) {
            db_->execute(QStringLiteral("delete from ABP_SchuelerSprachenfolge where Schueler_ID=%1 and FachKrz=%2")
                             .arg(QString::number(schuelerId_), QuotedStr(e.code)));
            ++count;
        }
    }
    return count;
}

} // namespace mivo
