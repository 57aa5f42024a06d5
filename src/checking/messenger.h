// The message catalog: turns a message code ("D_10", "FS_1") into the
// German text, the group ("B" enrollment, "S" written exams, "I" hints) and
// the sort position; and the result store, the student's rows of
// ABP_SchuelerFehlermeldungen.
#pragma once

#include <QString>

#include <span>
#include <vector>

namespace mivo {

class Database;

// One catalog entry, or one recorded message.
struct TMivoMessage {
    QString Fehlercode;
    QString Fehlertext;
    QString Fehlergruppe;
    int Sortierung = 0;
};
using TMivoMessages = std::vector<TMivoMessage>;

// What a lookup yields.
struct TMeldungstext {
    QString Fehlertext;
    QString Fehlergruppe;
    int Sortierung = 0;
};

class TMivoMessenger {
public:
    // Empties the messenger and loads the WBK catalog for "WB", the GOSt
    // catalog for every other name.
    void KatalogLaden(const QString& name);
    // Replaces the catalog by the given entry texts ("code|group|phase|text|sort").
    void EintraegeLaden(const QString& name, std::span<const char* const> eintraege);

    // The first entry with exactly this code; a code without entry gives
    // the not-found text, group "B" and sort 0.
    TMeldungstext TextSuchen(const QString& fehlercode) const;

    int Anzahl() const { return static_cast<int>(eintraege_.size()); }
    const QString& KatalogName() const { return katalogName_; }
    const TMivoMessages& Eintraege() const { return eintraege_; }

    // Parses one entry text. Field 3 (phase) is not kept.
    static TMivoMessage EintragParsen(const QString& eintrag);

    // The result store.
    // Removes every stored message of the student. Throws DbError.
    static void MeldungenLoeschen(Database& db, int schuelerId);
    // Stores one message row for the student. Throws DbError.
    static void MeldungSpeichern(Database& db, int schuelerId, const TMivoMessage& meldung);

private:
    TMivoMessages eintraege_;
    QString katalogName_;
};

} // namespace mivo
