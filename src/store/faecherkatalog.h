// The school's subject catalog held in memory: the lookups of the plan
// rows resolve against it instead of asking the file for every row.
#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace mivo {

class Database;

struct TKatalogFach {
    int ID = 0;
    QString FachKrz;
    QString Bezeichnung;
    QString StatistikKrz;
    int Sortierung = 0;
    QString IstSprache;
    QString Unterichtssprache;
    QString LK_Moegl;
    QString Abi_Moegl;
    QString AlsNeueFSInSII;
    QString Leitfach;
    QString Leitfach2;
    QString Angebot[6]; // E1, E2, Q1, Q2, Q3, Q4: "J" = offered
    std::optional<int> E1_WStd;
    std::optional<int> E2_WStd;
    std::optional<int> Q_WStd;
    QString E1_S_M;
    QString E2_S_M;
};

class TFaecherKatalog {
public:
    // Reads ABP_Faecher in its display order. Throws DbError.
    void Laden(Database& db);
    const std::vector<TKatalogFach>& Faecher() const { return faecher_; }
    // The first subject (in display order) with this code; nullptr if none.
    const TKatalogFach* NachKrz(const QString& fachKrz) const;
    const TKatalogFach* NachID(int id) const;

private:
    std::vector<TKatalogFach> faecher_;
    QHash<QString, int> nachKrz_;
    QHash<int, int> nachId_;
};

} // namespace mivo
