/*
 * Loads the subject catalog table into a vector in the order the query returns it. It then builds
 * two hash indexes, from subject code and from ID, that map to the row's position in that vector,
 * so NachKrz and NachID answer without asking the file. The indexes hold positions rather than
 * pointers, and the vector changes only in Laden.
 */
#include "store/faecherkatalog.h"
#include "store/semester.h"

#include "store/database.h"
#include "store/queries.h"

#include <QHash>

namespace mivo {

void TFaecherKatalog::Laden(Database& db)
{
    // All three containers are emptied together, so a second Laden never mixes old positions with
    // new rows.
    faecher_.clear();
    nachKrz_.clear();
    nachId_.clear();
    const ResultSet rs = db.query(QString::fromLatin1(qry::Faecher));
    faecher_.reserve(rs.size());
    // Each column is looked up once, not per subject.
    QHash<const char*, int> spalten;
    auto spalte = [&](const char* c) {
        auto it = spalten.constFind(c);
        if (it == spalten.constEnd())
            it = spalten.insert(c, rs.column(QString::fromLatin1(c)));
        return *it;
    };
    for (int r = 0; r < rs.size(); ++r) {
        auto text = [&](const char* c) { return rs.text(r, spalte(c)); };
        TKatalogFach f;
        // A NULL ID becomes 0 instead of dropping the row; the same holds for a NULL order below.
        f.ID = rs.integer(r, spalte("ID")).value_or(0);
        f.FachKrz = text("FachKrz");
        f.Bezeichnung = text("Bezeichnung");
        f.StatistikKrz = text("StatistikKrz");
        f.Sortierung = rs.integer(r, spalte("Sortierung")).value_or(0);
        f.IstSprache = text("IstSprache");
        f.Unterichtssprache = text("Unterichtssprache");
        f.LK_Moegl = text("LK_Moegl");
        f.Abi_Moegl = text("Abi_Moegl");
        f.AlsNeueFSInSII = text("AlsNeueFSInSII");
        f.Leitfach = text("Leitfach");
        f.Leitfach2 = text("Leitfach2");
        // The six offer columns are read by the names in kSemesterCodes, so Angebot[s] follows
        // that list's order.
        for (int s = 0; s < 6; ++s)
            f.Angebot[s] = text(kSemesterCodes[static_cast<size_t>(s)]);
        f.E1_WStd = rs.integer(r, spalte("E1_WStd"));
        f.E2_WStd = rs.integer(r, spalte("E2_WStd"));
        f.Q_WStd = rs.integer(r, spalte("Q_WStd"));
        f.E1_S_M = text("E1_S_M");
        f.E2_S_M = text("E2_S_M");
        const int index = static_cast<int>(faecher_.size());
        // A later row with a code or ID already indexed stays out of the index, so a repeated key
        // resolves to the row read first.
        if (!nachKrz_.contains(f.FachKrz))
            nachKrz_.insert(f.FachKrz, index);
        if (!nachId_.contains(f.ID))
            nachId_.insert(f.ID, index);
        faecher_.push_back(std::move(f));
    }
}

const TKatalogFach* TFaecherKatalog::NachKrz(const QString& fachKrz) const
{
    const auto it = nachKrz_.constFind(fachKrz);
    // The pointer goes into faecher_ and stays valid until the next Laden.
    return it == nachKrz_.constEnd() ? nullptr : &faecher_[*it];
}

const TKatalogFach* TFaecherKatalog::NachID(int id) const
{
    const auto it = nachId_.constFind(id);
    return it == nachId_.constEnd() ? nullptr : &faecher_[*it];
}

} // namespace mivo
