/*
 * Reads the subject catalog from its fixed query into a vector and builds two hashes from subject
 * code and from ID to positions in that vector. nachKrz and nachId return pointers into the
 * vector, so they stay valid only until the next laden or setzen replaces it. Because each index
 * keeps the first position it sees, duplicate codes or IDs resolve to the earliest row.
 */
#include "planning/faecherkatalog.h"

#include "store/database.h"
#include "store/queries.h"

namespace mivo {

void FaecherKatalog::laden(Database& db)
{
    const ResultSet rs = db.query(QString::fromLatin1(qry::Faecher));
    std::vector<KatalogFach> faecher;
    faecher.reserve(rs.size());
    for (int i = 0; i < rs.size(); ++i) {
        KatalogFach f;
        // A missing ID becomes 0, so all rows without one share ID 0, and nachId(0) finds the
        // first of them.
        f.id = rs.integer(i, QStringLiteral("ID")).value_or(0);
        f.fachKrz = rs.text(i, QStringLiteral("FachKrz"));
        f.bezeichnung = rs.text(i, QStringLiteral("Bezeichnung"));
        f.statistikKrz = rs.text(i, QStringLiteral("StatistikKrz"));
        f.istSprache = rs.text(i, QStringLiteral("IstSprache"));
        f.unterichtssprache = rs.text(i, QStringLiteral("Unterichtssprache"));
        f.lkMoegl = rs.text(i, QStringLiteral("LK_Moegl"));
        f.abiMoegl = rs.text(i, QStringLiteral("Abi_Moegl"));
        f.alsNeueFSInSII = rs.text(i, QStringLiteral("AlsNeueFSInSII"));
        f.e1 = rs.text(i, QStringLiteral("E1"));
        f.e2 = rs.text(i, QStringLiteral("E2"));
        f.q1 = rs.text(i, QStringLiteral("Q1"));
        f.q2 = rs.text(i, QStringLiteral("Q2"));
        f.q3 = rs.text(i, QStringLiteral("Q3"));
        f.q4 = rs.text(i, QStringLiteral("Q4"));
        f.e1SM = rs.text(i, QStringLiteral("E1_S_M"));
        f.e2SM = rs.text(i, QStringLiteral("E2_S_M"));
        faecher.push_back(std::move(f));
    }
    // Goes through setzen so the indexes are rebuilt for the new rows.
    setzen(std::move(faecher));
}

void FaecherKatalog::setzen(std::vector<KatalogFach> faecher)
{
    faecher_ = std::move(faecher);
    // The hashes store vector positions, so they must be rebuilt each time the vector is replaced.
    indizieren();
}

void FaecherKatalog::indizieren()
{
    // Clearing first keeps entries for subjects that the new rows no longer hold from pointing at
    // stale or out-of-range positions.
    nachKrz_.clear();
    nachId_.clear();
    for (int i = 0; i < static_cast<int>(faecher_.size()); ++i) {
        // The first subject in catalog order wins.
        if (!nachKrz_.contains(faecher_[i].fachKrz))
            nachKrz_.insert(faecher_[i].fachKrz, i);
        if (!nachId_.contains(faecher_[i].id))
            nachId_.insert(faecher_[i].id, i);
    }
}

const KatalogFach* FaecherKatalog::nachKrz(const QString& fachKrz) const
{
    const auto it = nachKrz_.constFind(fachKrz);
    // The pointer refers to the element inside faecher_, not to a copy.
    return it == nachKrz_.constEnd() ? nullptr : &faecher_[*it];
}

const KatalogFach* FaecherKatalog::nachId(int id) const
{
    const auto it = nachId_.constFind(id);
    return it == nachId_.constEnd() ? nullptr : &faecher_[*it];
}

} // namespace mivo
