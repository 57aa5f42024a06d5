/*
 * Runs the operations on an open counseling file as a whole: connecting and closing, bringing an
 * older schema up to date, normalising stored values, and completing the plan rows of one student.
 * TDM holds the single connection conABP_, the path last connected, and the pick lists and year
 * lists the screens read. The language-sequence checker is wired to that same connection in the
 * constructor and is fed by CompleteSubjectRows. Connect has to run before any other call uses the
 * connection. UpgradeSchema runs its structure change under an exclusive lock and then its cleanup
 * in a shared transaction, and CloseAndCompact reuses the remembered path after closing, so it
 * compacts the file last connected.
 */
#include "store/datamodule.h"
#include "store/semester.h"

#include "store/compaction.h"
#include "store/queries.h"
#include "store/schema.h"
#include "store/sqlhelpers.h"
#include "store/userdialogs.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace mivo {

namespace {

// One column the upgrade adds when it is missing: the table, the column name and the type text
// handed to AddColumn.
struct UpgradeColumn {
    const char* table;
    const char* column;
    const char* type;
};

// The columns the upgrade adds, in the order it adds them.
constexpr UpgradeColumn kUpgradeColumns[] = {
    {"ABP_Schuldaten", "BeratungsText", "MEMO"},
    {"ABP_Schuldaten", "MailText", "MEMO"},
    {"ABP_SchuelerFehlermeldungen", "Fehlergruppe", "CHAR(2)"},
    {"ABP_SchuelerFehlermeldungen", "Sortierung", "INTEGER"},
    {"ABP_Schueler", "AnzK_E1", "INTEGER"},
    {"ABP_Schueler", "AnzK_E2", "INTEGER"},
    {"ABP_Schueler", "AnzK_Q1", "INTEGER"},
    {"ABP_Schueler", "AnzK_Q2", "INTEGER"},
    {"ABP_Schueler", "AnzK_Q3", "INTEGER"},
    {"ABP_Schueler", "AnzK_Q4", "INTEGER"},
    {"ABP_Schueler", "AnzS_E1", "INTEGER"},
    {"ABP_Schueler", "AnzS_E2", "INTEGER"},
    {"ABP_Schueler", "AnzS_Q1", "INTEGER"},
    {"ABP_Schueler", "AnzS_Q2", "INTEGER"},
    {"ABP_Schueler", "AnzS_Q3", "INTEGER"},
    {"ABP_Schueler", "AnzS_Q4", "INTEGER"},
    {"ABP_Schueler", "AnzS_Summe", "CHAR(5)"},
    {"ABP_Schueler", "AnzK_Summe", "CHAR(5)"},
    {"ABP_Schueler", "PruefPhase", "CHAR(1)"},
    {"ABP_Schuldaten", "FS_NurMitSF", "CHAR(1)"},
    {"ABP_Schueler", "Zeitstempel", "DATE"},
    {"ABP_Schueler", "Gliederung", "CHAR(3)"},
    {"ABP_Faecher", "E1_WStd", "INTEGER"},
    {"ABP_Faecher", "E2_WStd", "INTEGER"},
    {"ABP_Faecher", "E1_S_M", "CHAR(1)"},
    {"ABP_Faecher", "E2_S_M", "CHAR(1)"},
    {"ABP_Faecher", "Q_WStd", "INTEGER"},
    {"ABP_Faecher", "E_ExportKursart", "CHAR(5)"},
};

struct LanguageGroup {
    const char* fach;
    const char* bezeichnung;
};

// Language groups that EnsureNewLanguageGroups inserts when their code is not yet among the
// groups, each with group code 'FS' and task field 2; the codes are distinct, so one run never
// inserts a code twice.
constexpr LanguageGroup kNewLanguageGroups[] = {
    {"A0", "Arabisch, Beginn in der Einführungsphase"},       {"Z0", "Neugriechisch, Beginn in der Einführungsphase"},
    {"U0", "Rumänisch, Beginn in der Einführungsphase"},      {"T0", "Türkisch, Beginn in der Einführungsphase"},
    {"S0", "Spanisch, Beginn in der Einführungsphase"},       {"R0", "Russisch, Beginn in der Einführungsphase"},
    {"P0", "Polnisch, Beginn in der Einführungsphase"},       {"O0", "Portugiesisch, Beginn in der Einführungsphase"},
    {"N0", "Niederländisch, Beginn in der Einführungsphase"}, {"L0", "Lateinisch, Beginn in der Einführungsphase"},
    {"F0", "Französisch, Beginn in der Einführungsphase"},    {"K0", "Japanisch, Beginn in der Einführungsphase"},
    {"I0", "Italienisch, Beginn in der Einführungsphase"},    {"H0", "Hebräisch, Beginn in der Einführungsphase"},
    {"G0", "Griechisch, Beginn in der Einführungsphase"},     {"E0", "Englisch, Beginn in der Einführungsphase"},
    {"C0", "Chinesisch, Beginn in der Einführungsphase"},
};

} // namespace

// Builds the pick lists and year lists from literals; they belong to the module and live as long
// as it does.
TDM::TDM(UserDialogs& dialogs) : dialogs_(dialogs)
{
    // Each entry is a code and a text separated by ';': token 1 becomes krz and token 2 the shown
    // text, so "P;Sprachprüfung" gives krz P.
    const char* const sprFolge[] = {"-;kein Eintrag",    "1;1. Fremdsprache", "2;2. Fremdsprache", "3;3. Fremdsprache",
                                    "4;4. Fremdsprache", "P;Sprachprüfung",   "N;Nachweis"};
    for (const char* row : sprFolge) {
        const QString text = QString::fromUtf8(row);
        mdSprFolge.push_back({GetToken(text, QStringLiteral(";"), 1), GetToken(text, QStringLiteral(";"), 2)});
    }
    for (const char* jg : {"-", "5", "6", "7", "8", "9", "10", "11"}) {
        const QString j = QString::fromLatin1(jg);
        // The years keep their number as code and only 10 is shown as EF, so the list holds {"10",
        // "EF"} next to {"5", "5"}; AdjustYearPickList later removes or re-adds the 11 entry.
        mdSprJg.push_back({j, j == QLatin1String("10") ? QStringLiteral("EF") : j});
    }
    // The default year lists; SetLanguageStartYears rebuilds the upper-level list per school form.
    JgListeSekI = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                   QStringLiteral("9")};
    JgListeSekII = {QStringLiteral("10"), QStringLiteral("11")};
    ZiffernNeueFS = {QStringLiteral("0"), QStringLiteral("1")};
    // The checker reads through the module's own connection; the pointer stays valid as long as
    // the module, which owns both.
    sprachenfolgenPruefer_.setConnection(&conABP_);
}

TDM::~TDM() = default;

void TDM::Connect(const QString& path)
{
    // Any open connection is closed first, so the module never holds two files; the path is stored
    // before the checks, so it names the requested file even when opening throws.
    conABP_.close();
    connectionPath_ = path;
    // The engine would take an empty file for an empty database and write
    // into it: an empty file is no counseling file.
    if (QFileInfo(path).exists() && QFileInfo(path).size() == 0)
        throw std::runtime_error("Die Datei ist leer.");
    // Opens with the defaults of Database::open, shared and without creating, so a path with no
    // file throws DbError instead of making a new database.
    conABP_.open(path, DatabasePassword());
}

void TDM::Disconnect()
{
    conABP_.close();
}

// Decides by the stored version: a file at or above kSchemaVersion is used as it is; an older one
// gets the missing columns and the new version in one exclusive transaction, then the cleanup
// below.
bool TDM::UpgradeSchema()
{
    // A file without the version table is older than the table: it needs
    // the upgrade, and the upgrade creates the table.
    const bool hasVersionTable = conABP_.tableExists(QStringLiteral("ABP_Version"));
    // Versions are compared as text, by QString ordering, not as numbers.
    const QString version = hasVersionTable ? conABP_.scalar(QString::fromLatin1(qry::Version)).toString() : QString();
    if (hasVersionTable && version >= QLatin1String(kSchemaVersion)) {
        if (version > QLatin1String(kSchemaVersion))
            dialogs_.warning(QStringLiteral(
                "Die ausgewählte Datei wurde mit einer neueren Programmversion erstellt als die derzeit verwendete. "
                "\n\rEs dringend empfohlen, ein Update auf die aktuelle Programmversion durchzuführen."));
        // A current or newer file returns here, so the language groups, indexes and orphan deletes
        // below run only after an upgrade attempt.
        return true;
    }

    // The exclusive lock is taken by a transaction of its own: none may run.
    Q_ASSERT(!conABP_.inTransaction());
    // Exclusive while the structure changes (the same connection takes the
    // lock: reopening would derive the key twice more). Another program
    // holding the file is a refusal: shown here, answered with false.
    try {
        // Per Database::setShare, a refusal leaves the connection open and shared.
        conABP_.setShare(Database::Share::Exclusive);
    } catch (const DbError&) {
        dialogs_.error(QStringLiteral("Datenbank konnte nicht im Exklusivmodus geöffnet werden"));
        return false;
    }

    // result tells the caller whether the structure change landed; versionWritten decides whether
    // the exclusive lock is released afterwards.
    bool result = true;
    bool versionWritten = false;
    {
        // The whole structure change lands at once or not at all: any
        // failure of a step is shown, and the transaction rolls back.
        Transaction tx(conABP_);
        // Only DbError is caught here; any other exception leaves the function, and the
        // Transaction destructor rolls the change back.
        try {
            // A file without the table gets it inside the same transaction, and its version is
            // then written by an insert rather than an update.
            if (!hasVersionTable)
                conABP_.exec(QStringLiteral("create table ABP_Version (Version varchar(8))"));
            for (const UpgradeColumn& c : kUpgradeColumns) {
                // False = the column is there already (an older upgrade).
                const bool added = AddColumn(conABP_, QStringLiteral("MSACCESS"), QString::fromLatin1(c.table),
                                             QString::fromLatin1(c.column), QString::fromLatin1(c.type));
                // The new flag gets 'N' in every existing school data row only in the run that
                // adds the column; a later run finds the column present and keeps the stored
                // values.
                if (added && qstrcmp(c.column, "FS_NurMitSF") == 0)
                    conABP_.exec(
                        QStringLiteral("update ABP_Schuldaten set FS_NurMitSF=%1").arg(QuotedStr(QStringLiteral("N"))));
            }
            const QString v = QuotedStr(QString::fromLatin1(kSchemaVersion));
            conABP_.exec(!hasVersionTable ? QStringLiteral("insert into ABP_Version (Version) values (%1)").arg(v)
                                          : QStringLiteral("update ABP_Version set Version=%1").arg(v));
            // Only a commit marks the version written; a step that throws skips it, and the guard
            // discards every added column and the version together.
            tx.commit();
            versionWritten = true;
        } catch (const DbError& e) {
            dialogs_.error(QStringLiteral("Fehler beim Aktualisieren der Datenbankstruktur: ") + e.text());
            result = false;
        }
    }
    // The exclusive lock is released only after the upgrade committed.
    if (versionWritten)
        conABP_.setShare(Database::Share::DenyNone);

    // The cleanup runs in its own transaction even when the upgrade failed; an error here is not
    // caught and leaves the function with that transaction rolled back.
    Transaction tx(conABP_);
    EnsureNewLanguageGroups();
    EnsureIndexes();
    // Deletes plan rows whose Schueler_ID matches no student; the next statement does the same for
    // the language history.
    conABP_.exec(QStringLiteral("delete from ABP_SchuelerFaecher where not exists (select S.ID from ABP_Schueler S "
                                "where S.ID=ABP_SchuelerFaecher.Schueler_ID)"));
    conABP_.exec(QStringLiteral("delete from ABP_SchuelerSprachenfolge where not exists (select S.ID from "
                                "ABP_Schueler S where S.ID=ABP_SchuelerSprachenfolge.Schueler_ID)"));
    tx.commit();
    return result;
}

void TDM::EnsureNewLanguageGroups()
{
    // The groups are read once and each new code is checked by a linear scan; when the result has
    // no Fach column, fachCol is -1, no row matches and every code is inserted.
    const ResultSet groups = conABP_.query(QString::fromLatin1(qry::Fachgr));
    const int fachCol = groups.column(QStringLiteral("Fach"));
    for (const LanguageGroup& g : kNewLanguageGroups) {
        const QString fach = QString::fromLatin1(g.fach);
        bool exists = false;
        for (const QVariantList& row : groups.rows)
            exists = exists || (fachCol >= 0 && row[fachCol].toString() == fach);
        if (!exists)
            conABP_.execute(QStringLiteral("insert into ABP_Fachgruppen (Fach, Bezeichnung, FachgruppeKrz, "
                                           "Aufgabenfeld) values (?, ?, 'FS', 2)"),
                            {fach, QString::fromUtf8(g.bezeichnung)});
    }
}

void TDM::NullBlankCourseTypes()
{
    // One pass over the plan rows for all six semesters: a blank cell
    // becomes NULL, every other value stays.
    const QString blank = QuotedStr(QStringLiteral(" "));
    QStringList setzen, wo;
    // For each semester code c the set part reads Kursart_c=nullif(Kursart_c, ' '), which keeps
    // any value other than a single blank, and the where parts are joined with or, so rows without
    // a blank cell are not touched.
    for (const char* sem : kSemesterCodes) {
        const QString spalte = QStringLiteral("Kursart_%1").arg(QString::fromLatin1(sem));
        setzen << QStringLiteral("%1=nullif(%1, %2)").arg(spalte, blank);
        wo << QStringLiteral("%1=%2").arg(spalte, blank);
    }
    conABP_.exec(QStringLiteral("update ABP_SchuelerFaecher set %1 where %2")
                     .arg(setzen.join(QStringLiteral(", ")), wo.join(QStringLiteral(" or "))));
}

void TDM::NullZeroAbitur()
{
    // A 0 in AbiturFach becomes NULL; every other value stays.
    conABP_.exec(QStringLiteral("update ABP_SchuelerFaecher set AbiturFach=Null where AbiturFach=0"));
}

void TDM::EnsureIndexes()
{
    // Each index is named after its table, as ABP_SchuelerFaecher_Schueler; a table the file lacks
    // is skipped, and "if not exists" makes a repeated run cost nothing.
    for (const char* table : {"ABP_SchuelerFaecher", "ABP_SchuelerSprachenfolge", "ABP_SchuelerFehlermeldungen"}) {
        const QString t = QString::fromLatin1(table);
        if (conABP_.tableExists(t))
            conABP_.exec(QStringLiteral("create index if not exists %1_Schueler on %1 (Schueler_ID)").arg(t));
    }
}

// Schools other than WB get the start years 10 and 11; WB also gets 1 and 2, and its plan rows
// with start year '1' are rewritten to '10'.
void TDM::SetLanguageStartYears(const QString& schulformKrz)
{
    JgListeSekII.clear();
    if (schulformKrz != QLatin1String("WB")) {
        JgListeSekII << QStringLiteral("10") << QStringLiteral("11");
        return;
    }
    JgListeSekII << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("10") << QStringLiteral("11");
    conABP_.exec(QStringLiteral("update ABP_SchuelerFaecher set FS_BeginnJg=%1 where FS_BeginnJg=%2")
                     .arg(QuotedStr(QStringLiteral("10")), QuotedStr(QStringLiteral("1"))));
}

void TDM::AdjustYearPickList(const QString& schulformKrz)
{
    // The entry with code 11 is removed at WB; elsewhere a missing one is appended at the end, its
    // place in the list the constructor builds, so a second call changes nothing.
    const auto it = std::find_if(mdSprJg.begin(), mdSprJg.end(),
                                 [](const PickListEntry& e) { return e.krz == QLatin1String("11"); });
    if (schulformKrz == QLatin1String("WB")) {
        if (it != mdSprJg.end())
            mdSprJg.erase(it);
    } else if (it == mdSprJg.end()) {
        mdSprJg.push_back({QStringLiteral("11"), QStringLiteral("11")});
    }
}

int TDM::CompleteSubjectRows(int schuelerId)
{
    // Id 0 returns at once, without resetting the checker.
    if (schuelerId == 0)
        return 0;
    // The checker is reset for this student before the missing rows and the history feed it;
    // Transfer at the end hands over what it collected.
    sprachenfolgenPruefer_.Init(schuelerId);

    // Each result row is a subject the insert below adds for the student; its ID becomes the plan
    // row's Fach_ID.
    const ResultSet missing = conABP_.query(QString::fromLatin1(qry::FUpd), {schuelerId});
    // A student whose rows are complete (every student after the first
    // opening) costs only the query above.
    if (!missing.empty()) {
        const ResultSet groups = conABP_.query(QString::fromLatin1(qry::Fachgr));
        // Nested in a running transaction, this guard becomes a savepoint, so the inserts reach
        // the file with the outer commit.
        Transaction tx(conABP_);
        // Prepared once and run for each row; declared after tx, so on a throw it is finalized
        // before the guard rolls back.
        Statement insert(conABP_.handle(),
                         QStringLiteral("insert into ABP_SchuelerFaecher (ID, Schueler_ID, FachKrz, Fach_ID, "
                                        "Fachgruppe, Aufgabenfeld, Sortierung, Kursart_E1, Konflikt_E1, Konflikt_E2, "
                                        "Konflikt_Q1, Konflikt_Q2, Konflikt_Q3, Konflikt_Q4, Konflikt_AF) "
                                        "values (?, ?, ?, ?, ?, ?, ?, ?, 'N', 'N', 'N', 'N', 'N', 'N', 'N')"));
        // One NextID call for the whole batch, then counted up locally: three missing rows and a
        // next id of 50 give the ids 50, 51 and 52.
        int nextId = NextID(conABP_, QStringLiteral("ABP_SchuelerFaecher"), QStringLiteral("ID"));
        for (int r = 0; r < missing.size(); ++r) {
            const QString fachKrz = missing.text(r, QStringLiteral("FachKrz"));
            const QString statistikKrz = missing.text(r, QStringLiteral("StatistikKrz"));
            QVariant fachgruppe, aufgabenfeld, sortierung;
            // The first group whose Fach equals the statistics code gives group and task field;
            // the sort order is copied only on a match, so a subject with no group is stored with
            // all three NULL.
            for (int g = 0; g < groups.size(); ++g) {
                if (groups.text(g, QStringLiteral("Fach")) == statistikKrz
                    && !groups.value(g, QStringLiteral("Fach")).isNull()) {
                    fachgruppe = groups.value(g, QStringLiteral("FachgruppeKrz"));
                    aufgabenfeld = groups.value(g, QStringLiteral("Aufgabenfeld"));
                    sortierung = missing.value(r, QStringLiteral("Sortierung"));
                    break;
                }
            }
            if (missing.text(r, QStringLiteral("IstSprache")) == QLatin1String("J"))
                sprachenfolgenPruefer_.AddLanguageSubject(fachKrz, statistikKrz);
            // Rows for the statistics codes D and M start with course type 'S' in E1; all others
            // leave it NULL.
            const bool startsWritten = statistikKrz == QLatin1String("D") || statistikKrz == QLatin1String("M");
            // A row that cannot be stored ends the whole completion: the
            // transaction rolls back and the error goes to the caller's edge.
            insert.execute({nextId, schuelerId, fachKrz, missing.value(r, QStringLiteral("ID")), fachgruppe,
                            aufgabenfeld, sortierung, startsWritten ? QVariant(QStringLiteral("S")) : QVariant()});
            ++nextId;
        }
        tx.commit();
    }

    const ResultSet history = conABP_.query(QString::fromLatin1(qry::Sprachenfolge), {schuelerId});
    const bool hasStatistik = history.hasColumn(QStringLiteral("StatistikKrz"));
    for (int r = 0; r < history.size(); ++r) {
        const QString fachKrz = history.text(r, QStringLiteral("FachKrz"));
        // Without a StatistikKrz column, the statistics code is taken from the first two
        // characters of FachKrz.
        const QString statistikKrz = hasStatistik ? history.text(r, QStringLiteral("StatistikKrz")) : fachKrz.left(2);
        const QString reihenfolge = history.text(r, QStringLiteral("Reihenfolge"));
        const QVariant jahrgang = history.value(r, QStringLiteral("JahrgangVon"));
        // An entry is taken when it has both an order and a start year, or when its order is N or
        // P, which go on with year 0 when the year is missing; an order of 2 without a year is
        // skipped.
        const bool take = (!reihenfolge.isEmpty() && !jahrgang.isNull()) || reihenfolge == QLatin1String("N")
            || reihenfolge == QLatin1String("P");
        if (take)
            sprachenfolgenPruefer_.AddSequenceEntry(fachKrz, statistikKrz, jahrgang.isNull() ? 0 : jahrgang.toInt(),
                                                    reihenfolge);
    }
    sprachenfolgenPruefer_.Transfer();
    // The count is of rows inserted, 0 when none were missing.
    return missing.size();
}

void TDM::CloseAndCompact()
{
    // Without an open connection nothing is compacted, so a second call does nothing.
    if (!conABP_.isOpen())
        return;
    // Closed before compaction, which works on the file at connectionPath_ with the same password.
    conABP_.close();
    // The window closes (also from its destructor): nothing may leave here.
    // Compaction shows its own failures; what escapes even that goes to the log.
    try {
        CompactDatabase(connectionPath_, DatabasePassword(), dialogs_);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Mivo: Komprimieren beim Schließen fehlgeschlagen: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Mivo: Komprimieren beim Schließen fehlgeschlagen.\n");
    }
}

} // namespace mivo
