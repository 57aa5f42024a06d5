/*
 * Write and read rules for the records the screens edit: students with their dependent rows, the
 * subject catalog, teacher users, the subject-pair tables and the school data row. Each rule is a
 * free function over a Database. Those that write several rows together open a Transaction, so
 * their writes land together or not at all, and inside a running transaction that guard becomes a
 * savepoint. Null texts and empty optionals reach the engine as NULL through textValue and
 * intValue, while an empty but non-null text is stored as an empty string. New students and
 * catalog subjects get their ids from NextID; teacher and pair rows are addressed by the engine's
 * rowid.
 */
#include "store/datasetrules.h"

#include "store/database.h"
#include "store/datamodule.h"
#include "store/sqlhelpers.h"
#include "store/userdialogs.h"

namespace mivo {

namespace {

// A null text is written as NULL, every other text as it is.
QVariant textValue(const QString& text)
{
    // Keeps the difference between a null QString, written as NULL, and an empty one, written as
    // ''.
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant intValue(std::optional<int> value)
{
    return value ? QVariant(*value) : QVariant();
}

qint64 lastRowId(Database& db)
{
    // The rowid of the most recent successful insert on this connection, so it has to run right
    // after the insert it reports.
    return db.scalar(QStringLiteral("select last_insert_rowid()")).toLongLong();
}

} // namespace

// ---------------------------------------------------------------- students

QString NameVorname(const QString& name, const QString& vorname)
{
    return name + QStringLiteral(", ") + vorname;
}

QString GeschlechtText(std::optional<int> geschlecht)
{
    // 3 gives m and 4 gives w; any other number, and nullopt, give a null text.
    if (geschlecht == 3)
        return QStringLiteral("m");
    if (geschlecht == 4)
        return QStringLiteral("w");
    return {};
}

void DeleteStudentDependents(Database& db, int schuelerId)
{
    // Used both to clear the rows under a new id and before a student is deleted.
    db.execute(QStringLiteral("delete from ABP_SchuelerFaecher where Schueler_ID=?"), {schuelerId});
    db.execute(QStringLiteral("delete from ABP_SchuelerFehlermeldungen where Schueler_ID=?"), {schuelerId});
    db.execute(QStringLiteral("delete from ABP_SchuelerSprachenfolge where Schueler_ID=?"), {schuelerId});
}

int PostNewStudent(Database& db, const SchuelerRow& row)
{
    // The clearing and the insert commit together; a failing insert rolls the clearing back too.
    Transaction sp(db);
    const int id = NextID(db, QStringLiteral("ABP_Schueler"), QStringLiteral("ID"));
    // Clears any plan, message or language rows left under the new id, so the new student starts
    // with none.
    DeleteStudentDependents(db, id);
    db.execute(QStringLiteral("insert into ABP_Schueler (ID, Name, Vorname, Klasse, Geschlecht, PruefOrdnung, "
                              "Beratungslehrer) values (?, ?, ?, ?, ?, ?, ?)"),
               {id, textValue(row.name), textValue(row.vorname), textValue(row.klasse), intValue(row.geschlecht),
                textValue(row.pruefOrdnung), textValue(row.beratungslehrer)});
    sp.commit();
    return id;
}

void DeleteStudent(Database& db, int schuelerId)
{
    // Dependents and student go in one transaction: on a failure all of them stay.
    Transaction sp(db);
    DeleteStudentDependents(db, schuelerId);
    db.execute(QStringLiteral("delete from ABP_Schueler where ID=?"), {schuelerId});
    sp.commit();
}

// ---------------------------------------------------------- subject catalog

FachRow NewFachRow()
{
    const QString j = QStringLiteral("J");
    FachRow row;
    row.istSprache = QStringLiteral("N");
    row.unterichtssprache = QStringLiteral("D");
    row.alsNeueFSInSII = QStringLiteral("N");
    // A new catalog subject is offered in all six semesters and has abiMoegl and lkMoegl set to J;
    // it is no language and not a new language in the upper level.
    row.e1 = row.e2 = row.q1 = row.q2 = row.q3 = row.q4 = j;
    row.abiMoegl = j;
    row.lkMoegl = j;
    return row;
}

std::optional<FachRow> ReadFach(Database& db, int id)
{
    // All columns are read by name; only the first row is used, and no row gives nullopt.
    const ResultSet rs = db.query(QStringLiteral("select * from ABP_Faecher where ID=?"), {id});
    if (rs.empty())
        return std::nullopt;
    auto t = [&rs](const char* column) { return rs.text(0, QString::fromLatin1(column)); };
    FachRow row;
    row.id = id;
    row.fachKrz = t("FachKrz");
    row.bezeichnung = t("Bezeichnung");
    row.statistikKrz = t("StatistikKrz");
    row.sortierung = rs.integer(0, QStringLiteral("Sortierung"));
    row.istSprache = t("IstSprache");
    row.unterichtssprache = t("Unterichtssprache");
    row.lkMoegl = t("LK_Moegl");
    row.e1 = t("E1");
    row.e2 = t("E2");
    row.q1 = t("Q1");
    row.q2 = t("Q2");
    row.q3 = t("Q3");
    row.q4 = t("Q4");
    row.abiMoegl = t("Abi_Moegl");
    row.alsNeueFSInSII = t("AlsNeueFSInSII");
    row.leitfach = t("Leitfach");
    row.leitfach2 = t("Leitfach2");
    return row;
}

namespace {

QVariantList fachValues(const FachRow& row, int id)
{
    // The order matches the insert's column list and the update's set list, with ID last for the
    // update's where clause; both statements depend on it.
    return {textValue(row.fachKrz),   textValue(row.bezeichnung), textValue(row.statistikKrz),
            intValue(row.sortierung), textValue(row.istSprache),  textValue(row.unterichtssprache),
            textValue(row.lkMoegl),   textValue(row.e1),          textValue(row.e2),
            textValue(row.q1),        textValue(row.q2),          textValue(row.q3),
            textValue(row.q4),        textValue(row.abiMoegl),    textValue(row.alsNeueFSInSII),
            textValue(row.leitfach),  textValue(row.leitfach2),   id};
}

// The copies of a catalog row's code, order, task field and group that the
// plan rows and the subject pairs hold.
void carryCatalogKeys(Database& db, const FachRow& row, int id)
{
    // Plan rows hold copies of the catalog code and order, rewritten for every row of this
    // subject.
    db.execute(QStringLiteral("update ABP_SchuelerFaecher set FachKrz=?,Sortierung=? where Fach_ID=?"),
               {textValue(row.fachKrz), intValue(row.sortierung), id});
    // Task field and group of the subject's statistics code; rows whose code
    // has no group keep their values, as an inner join would.
    db.execute(
        QStringLiteral("update ABP_SchuelerFaecher set "
                       "Aufgabenfeld=(select FG.Aufgabenfeld from ABP_Fachgruppen FG, ABP_Faecher F "
                       "where FG.Fach=F.StatistikKrz and F.ID=ABP_SchuelerFaecher.Fach_ID order by FG.rowid limit 1), "
                       "Fachgruppe=(select FG.FachgruppeKrz from ABP_Fachgruppen FG, ABP_Faecher F "
                       "where FG.Fach=F.StatistikKrz and F.ID=ABP_SchuelerFaecher.Fach_ID order by FG.rowid limit 1) "
                       "where Fach_ID=? and exists(select 1 from ABP_Fachgruppen FG, ABP_Faecher F "
                       "where FG.Fach=F.StatistikKrz and F.ID=ABP_SchuelerFaecher.Fach_ID)"),
        {id});
    // Pair rows hold the code on either side, so both sides are rewritten.
    db.execute(QStringLiteral("update ABP_NichtMoeglAbiFachKombi set Fach1_Krz=? where Fach1_ID=?"),
               {textValue(row.fachKrz), id});
    db.execute(QStringLiteral("update ABP_NichtMoeglAbiFachKombi set Fach2_Krz=? where Fach2_ID=?"),
               {textValue(row.fachKrz), id});
}

} // namespace

int PostFach(Database& db, const FachRow& row, bool& faecherKeyChanged)
{
    // Reset first: a new row keeps it false, so nothing is carried for it.
    faecherKeyChanged = false;
    Transaction sp(db);
    int id;
    if (!row.id) {
        id = NextID(db, QStringLiteral("ABP_Faecher"), QStringLiteral("ID"));
        db.execute(QStringLiteral("insert into ABP_Faecher (FachKrz, Bezeichnung, StatistikKrz, Sortierung, "
                                  "IstSprache, Unterichtssprache, LK_Moegl, E1, E2, Q1, Q2, Q3, Q4, Abi_Moegl, "
                                  "AlsNeueFSInSII, Leitfach, Leitfach2, ID) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   fachValues(row, id));
    } else {
        id = *row.id;
        // The stored row is read inside the transaction; a missing one throws, and the guard rolls
        // back.
        const std::optional<FachRow> old = ReadFach(db, id);
        if (!old)
            throw std::runtime_error(QStringLiteral("Das Fach mit der ID %1 ist nicht mehr im Fächerkatalog vorhanden.")
                                         .arg(id)
                                         .toStdString());
        // Only the code, the statistics code or the order count as a key change; a new Bezeichnung
        // alone rewrites the catalog row but touches no plan or pair row.
        faecherKeyChanged =
            row.fachKrz != old->fachKrz || row.statistikKrz != old->statistikKrz || row.sortierung != old->sortierung;
        db.execute(QStringLiteral("update ABP_Faecher set FachKrz=?, Bezeichnung=?, StatistikKrz=?, Sortierung=?, "
                                  "IstSprache=?, Unterichtssprache=?, LK_Moegl=?, E1=?, E2=?, Q1=?, Q2=?, Q3=?, "
                                  "Q4=?, Abi_Moegl=?, AlsNeueFSInSII=?, Leitfach=?, Leitfach2=? where ID=?"),
                   fachValues(row, id));
    }
    if (faecherKeyChanged)
        carryCatalogKeys(db, row, id);
    sp.commit();
    // Cleared once the copies are committed, so a normal return always leaves the flag false; when
    // a step after the comparison throws, it keeps the value set there.
    faecherKeyChanged = false;
    return id;
}

int PostFach(TDM& dm, const FachRow& row)
{
    // The module's FaecherKeyChanged serves as the flag.
    return PostFach(dm.conABP(), row, dm.FaecherKeyChanged);
}

// ----------------------------------------------------------- teacher users

LehrerRow NewLehrerRow(Database& db)
{
    LehrerRow row;
    // A new user starts with the Kennwort of a school data row.
    row.kennwort = db.scalar(QStringLiteral("select Kennwort from ABP_Schuldaten limit 1")).toString();
    return row;
}

LehrerRow PostNewLehrer(Database& db, UserDialogs& dialogs, const PasswordPrompt& prompt, const LehrerRow& row,
                        bool suppressPasswordPrompt)
{
    LehrerRow posted = row;
    // The insert and the later password update are separate writes without a guard: a declined or
    // cancelled prompt leaves the user with the copied Kennwort.
    db.execute(QStringLiteral("insert into ABP_Lehrer (Name, Kennwort) values (?, ?)"),
               {textValue(row.name), textValue(row.kennwort)});
    posted.rowId = lastRowId(db);
    // No prompt when it is suppressed or no prompt function is set; the row returns with its new
    // rowid.
    if (suppressPasswordPrompt || !prompt)
        return posted;
    if (!dialogs.confirm(QStringLiteral("Wollen Sie nun ein Kennwort für den neu angelegten Benutzer eingeben?")))
        return posted;
    PasswordRequest request;
    request.caption = QStringLiteral("Benutzer-Kennwort eingeben");
    const std::optional<QString> password = prompt(request);
    // A cancelled prompt keeps the Kennwort stored by the insert.
    if (!password)
        return posted;
    // The entered password is stored only as ScramblePassword returns it.
    posted.kennwort = ScramblePassword(*password);
    db.execute(QStringLiteral("update ABP_Lehrer set Kennwort=? where rowid=?"),
               {textValue(posted.kennwort), *posted.rowId});
    dialogs.information(QStringLiteral("Benutzer-Kennwort geändert"));
    return posted;
}

// ------------------------------------------------------ subject-pair tables

UnknownSubjectError::UnknownSubjectError(const QString& fachKrz)
    : std::runtime_error(QStringLiteral("Das Fach \"%1\" steht nicht im Fächerkatalog. Die Fachkombination kann "
                                        "nicht gespeichert werden.")
                             .arg(fachKrz)
                             .toStdString()),
      fachKrz_(fachKrz)
{}

QChar FachKombiTyp(FachKombiTabelle table)
{
    return table == FachKombiTabelle::Profil ? QLatin1Char('+') : QLatin1Char('-');
}

FachKombiRow NewFachKombiRow(FachKombiTabelle table)
{
    FachKombiRow row;
    row.typ = FachKombiTyp(table);
    row.phase = QString::fromLatin1(kPhaseGanzerKurs);
    return row;
}

QString FachKombiPK(FachKombiTabelle table, int id1, const QString& kursart1, int id2, const QString& kursart2)
{
    // The lower id goes first, so both argument orders give one key: Profil with id 12 and course
    // type B against id 7 with A gives "7-A-12-B+". Equal ids keep the argument order.
    const bool firstIsLower = id1 <= id2;
    const int lowId = firstIsLower ? id1 : id2;
    const int highId = firstIsLower ? id2 : id1;
    const QString& lowKursart = firstIsLower ? kursart1 : kursart2;
    const QString& highKursart = firstIsLower ? kursart2 : kursart1;
    return QStringLiteral("%1-%2-%3-%4%5")
        .arg(QString::number(lowId), lowKursart, QString::number(highId), highKursart, QString(FachKombiTyp(table)));
}

namespace {

// The catalog row of a code, the first in catalog order when the code is
// held twice.
int catalogId(Database& db, const QString& fachKrz)
{
    // Sorted by Sortierung, then ID, so a code held twice resolves to the same row each time.
    const QVariant id = db.scalar(
        QStringLiteral("select ID from ABP_Faecher where FachKrz=? order by Sortierung, ID limit 1"), {fachKrz});
    if (id.isNull())
        throw UnknownSubjectError(fachKrz);
    return id.toInt();
}

} // namespace

void PrepareFachKombi(Database& db, FachKombiTabelle table, FachKombiRow& row)
{
    // Both ids resolve before the row is touched, so an unknown code on either side throws with
    // the row unchanged.
    const int id1 = catalogId(db, row.fach1Krz);
    const int id2 = catalogId(db, row.fach2Krz);
    row.fach1Id = id1;
    row.fach2Id = id2;
    // A whole-course pair stores no course types: they become null texts, so NULL in the table,
    // and the key gets empty parts, as "7--12-+".
    if (row.phase == QLatin1String(kPhaseGanzerKurs)) {
        row.kursart1 = QString();
        row.kursart2 = QString();
    }
    row.pk = FachKombiPK(table, id1, row.kursart1, id2, row.kursart2);
}

void PostFachKombi(Database& db, FachKombiTabelle table, FachKombiRow& row)
{
    // Works on a copy and assigns it back only at the end, so a throw leaves the caller's row as
    // it was.
    FachKombiRow prepared = row;
    PrepareFachKombi(db, table, prepared);
    const QVariantList values{textValue(prepared.fach1Krz), textValue(prepared.fach2Krz), intValue(prepared.fach1Id),
                              intValue(prepared.fach2Id),   textValue(prepared.kursart1), textValue(prepared.kursart2),
                              textValue(prepared.phase),    textValue(prepared.pk),       textValue(prepared.typ)};
    // A row with a rowid is rewritten in place; one without is inserted and keeps the engine's
    // rowid for later saves.
    if (prepared.rowId) {
        QVariantList params = values;
        params << *prepared.rowId;
        db.execute(QStringLiteral("update ABP_NichtMoeglAbiFachKombi set Fach1_Krz=?, Fach2_Krz=?, Fach1_ID=?, "
                                  "Fach2_ID=?, Kursart1=?, Kursart2=?, Phase=?, PK=?, Typ=? where rowid=?"),
                   params);
    } else {
        db.execute(QStringLiteral("insert into ABP_NichtMoeglAbiFachKombi (Fach1_Krz, Fach2_Krz, Fach1_ID, Fach2_ID, "
                                  "Kursart1, Kursart2, Phase, PK, Typ) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   values);
        prepared.rowId = lastRowId(db);
    }
    row = prepared;
}

std::vector<FachKombiRow> ReadFachKombis(Database& db, FachKombiTabelle table)
{
    // "select *" does not include the rowid, so it is selected under its own name.
    const ResultSet rs = db.query(QStringLiteral("select rowid as KombiRowId, * from ABP_NichtMoeglAbiFachKombi "
                                                 "where Typ=? order by Fach1_Krz"),
                                  {QString(FachKombiTyp(table))});
    std::vector<FachKombiRow> rows;
    rows.reserve(rs.size());
    for (int i = 0; i < rs.size(); ++i) {
        FachKombiRow row;
        row.rowId = rs.value(i, QStringLiteral("KombiRowId")).toLongLong();
        row.fach1Krz = rs.text(i, QStringLiteral("Fach1_Krz"));
        row.fach2Krz = rs.text(i, QStringLiteral("Fach2_Krz"));
        row.fach1Id = rs.integer(i, QStringLiteral("Fach1_ID"));
        row.fach2Id = rs.integer(i, QStringLiteral("Fach2_ID"));
        row.kursart1 = rs.text(i, QStringLiteral("Kursart1"));
        row.kursart2 = rs.text(i, QStringLiteral("Kursart2"));
        row.phase = rs.text(i, QStringLiteral("Phase"));
        row.pk = rs.text(i, QStringLiteral("PK"));
        row.typ = rs.text(i, QStringLiteral("Typ"));
        rows.push_back(std::move(row));
    }
    return rows;
}

// ------------------------------------------------------------- school data

bool EnsureSchuldatenRow(Database& db)
{
    // A default row goes only into an empty table, and true reports that it was inserted; a table
    // with rows is left as it is.
    if (db.scalar(QStringLiteral("select count(*) from ABP_Schuldaten")).toInt() > 0)
        return false;
    db.execute(QStringLiteral("insert into ABP_Schuldaten (SchulformKrz, Beratungshalbjahr) values (?, ?)"),
               {QStringLiteral("GY"), QStringLiteral("EF.1")});
    return true;
}

} // namespace mivo
