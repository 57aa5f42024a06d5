// The data module: owns the one connection to the open counseling file,
// the state that belongs to the file, and the operations on the file as a
// whole (upgrade, normalisations, completion of the plan rows).
#pragma once

#include "store/database.h"
#include "store/sprachenfolge.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace mivo {

class UserDialogs;

struct PickListEntry {
    QString krz;
    QString text;
};

class TDM {
public:
    explicit TDM(UserDialogs& dialogs);
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    Database& conABP() { return conABP_; }
    UserDialogs& dialogs() { return dialogs_; }

    // The connection string stands for "a file is open": empty = none yet.
    const QString& connectionPath() const { return connectionPath_; }
    // Connects to the file with the database password (share deny none).
    // Throws DbError.
    void Connect(const QString& path);
    // Closes the connection (the path stays remembered).
    void Disconnect();

    // Brings the schema to the current version. False = the file cannot be
    // used (a message has been shown).
    bool UpgradeSchema();
    void EnsureNewLanguageGroups();
    void NullBlankCourseTypes();
    void NullZeroAbitur();
    // The indexes a file needs to be fast: the plan rows, the messages and
    // the language history by student. Files as they are delivered have
    // none; a missing one is added (an existing one costs nothing).
    void EnsureIndexes();
    void SetLanguageStartYears(const QString& schulformKrz);
    // Adds the missing plan rows of a student and moves the delivered
    // language history into the plan. Returns the number of rows added;
    // throws DbError (nothing added) when a row cannot be stored.
    int CompleteSubjectRows(int schuelerId);

    // Closes the connection and compacts the file. Never throws: compaction
    // shows its failure in a dialog, anything beyond that goes to stderr.
    void CloseAndCompact();

    // State of the file.
    int SprachenfolgeModus = 0;
    QString DefaultPruefPhase;
    bool FaecherKeyChanged = false;
    QStringList JgListeSekI;
    QStringList JgListeSekII;
    QStringList ZiffernNeueFS;
    std::vector<PickListEntry> mdSprFolge;
    std::vector<PickListEntry> mdSprJg;

    // The year list "11" entry at schools other than "WB" (removed at "WB").
    void AdjustYearPickList(const QString& schulformKrz);

private:
    UserDialogs& dialogs_;
    Database conABP_;
    QString connectionPath_;
    TSprachenfolgenPruefer sprachenfolgenPruefer_;
};

} // namespace mivo
