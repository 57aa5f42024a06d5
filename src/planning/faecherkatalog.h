// The school's subject catalog (ABP_Faecher) as the plan's lookups read it:
// by subject code, the first subject in catalog order wins; by ID.
#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace mivo {

class Database;

struct KatalogFach {
    int id = 0;
    QString fachKrz;
    QString bezeichnung;
    QString statistikKrz;
    QString istSprache;
    QString unterichtssprache;
    QString lkMoegl;
    QString abiMoegl;
    QString alsNeueFSInSII;
    QString e1, e2, q1, q2, q3, q4;
    QString e1SM, e2SM; // missing before the upgrade: empty
};

class FaecherKatalog {
public:
    // Reads the catalog in the order of its fixed query. Throws DbError.
    void laden(Database& db);
    // For tests and for callers that have the rows already.
    void setzen(std::vector<KatalogFach> faecher);

    const std::vector<KatalogFach>& faecher() const { return faecher_; }
    // The first subject with this code in catalog order; nullptr when none.
    const KatalogFach* nachKrz(const QString& fachKrz) const;
    const KatalogFach* nachId(int id) const;

private:
    void indizieren();

    std::vector<KatalogFach> faecher_;
    QHash<QString, int> nachKrz_;
    QHash<int, int> nachId_;
};

} // namespace mivo
