// Maps the delivered language history of a student onto the school's
// language subjects and writes it into the plan rows.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace mivo {

class Database;

struct TSprachenFolge {
    QString code; // FachKrz of the history row
    QString statistikKrz; // its statistics code
    QChar letter; // first character of the statistics code
    int year = 0; // JahrgangVon; 0 when NULL
    QString sequence; // Reihenfolge
    QString match; // FachKrz of the matched school subject
};

struct TSprachFach {
    QString code;
    QString statistikKrz;
    QChar letter;
    int startYear = 0;
};

class TSprachenfolgenPruefer {
public:
    void setConnection(Database* db) { db_ = db; }
    bool hasConnection() const { return db_ != nullptr; }

    void Init(int schuelerId);
    void AddLanguageSubject(const QString& fachKrz, const QString& statistikKrz);
    void AddSequenceEntry(const QString& fachKrz, const QString& statistikKrz, int jahrgangVon,
                          const QString& reihenfolge);
    void BuildSubjectTable();
    int FindSubject(int rule, const TSprachenFolge& entry) const;
    int Transfer();
    int WriteMatches();

    const std::vector<TSprachenFolge>& entries() const { return entries_; }
    const std::vector<TSprachFach>& subjects() const { return subjects_; }

    // Year in which a language begins, from its statistics code; 0 when the
    // code does not tell.
    static int StartYearOf(const QString& statistikKrz);

private:
    Database* db_ = nullptr;
    int schuelerId_ = 0;
    std::vector<TSprachenFolge> entries_;
    std::vector<TSprachFach> subjects_;
    QStringList candidates_;
};

} // namespace mivo
