/*
 * Takes students' returned counseling files back into an open class database.
 * RuecklaufDateienSammeln turns paths into a file list and KlassendateiSichern copies the class
 * file aside. RuecklaufUebernehmen first reads every returned file on worker threads through
 * alleLesen and rueckgabeLesen, each opening its own Database on a private temporary copy. It then
 * applies the results one by one on the calling thread through uebernehmen, which does all writes
 * to the class database. For each accepted file the student's row columns, plan, messages and
 * language rows are replaced inside one transaction.
 */
#include "store/ruecklauf.h"

#include "store/archive.h"
#include "store/database.h"
#include "store/klassendatei.h"
#include "store/schema.h"
#include "store/sqlhelpers.h"
#include "store/studentfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace mivo {

namespace {

// Columns of the student row that the student's program writes.
const char* const kSchuelerSpalten[] = {
    "SPP",     "Bilingual", "Sportattest", "Kommentar", "PruefOrdnung", "DatumBeratung", "Zeitstempel", "PruefPhase",
    "AnzK_E1", "AnzK_E2",   "AnzK_Q1",     "AnzK_Q2",   "AnzK_Q3",      "AnzK_Q4",       "AnzS_E1",     "AnzS_E2",
    "AnzS_Q1", "AnzS_Q2",   "AnzS_Q3",     "AnzS_Q4",   "AnzK_Summe",   "AnzS_Summe"};

// Plan columns taken over as they are (ID and Fach_ID are the class file's).
const char* const kPlanSpalten[] = {
    "FachKrz",     "Kursart_E1",    "Kursart_E2",  "Kursart_Q1",   "Kursart_Q2",  "Kursart_Q3",  "Kursart_Q4",
    "AbiturFach",  "Sprachenfolge", "FS_BeginnJg", "Konflikt_E1",  "Konflikt_E2", "Konflikt_Q1", "Konflikt_Q2",
    "Konflikt_Q3", "Konflikt_Q4",   "Konflikt_AF", "Aufgabenfeld", "Fachgruppe",  "Sortierung",  "Bemerkungen"};

// Gives "Name, Vorname (Klasse)" for a row; it is used both for the returned student and for the
// class file's student under the same ID.
QString schuelerText(const ResultSet& rs, int row)
{
    return QStringLiteral("%1, %2 (%3)")
        .arg(rs.text(row, QStringLiteral("Name")), rs.text(row, QStringLiteral("Vorname")),
             rs.text(row, QStringLiteral("Klasse")));
}

// Copies the rows of a table from the returned file into the class file,
// for the columns both files have; `zusatz` gives the values of the
// columns named in `zusatzNamen` for each row.
void zeilenKopieren(Database& ziel, const ResultSet& quelle, const QString& tabelle, const QStringList& spalten,
                    const QStringList& zusatzNamen, const std::function<QVariantList(int)>& zusatz)
{
    // An empty source writes nothing, and the target's columns are then not even read.
    if (quelle.empty())
        return;
    // Only columns present both in the source result and in the target table (compared
    // case-insensitively) are copied, so a file from a schema with fewer or more columns neither
    // fails nor writes an unknown column; the extra columns in `zusatzNamen` are not checked and
    // must exist in the target.
    const QStringList vorhanden = ziel.tableColumns(tabelle);
    QStringList namen;
    for (const QString& s : spalten)
        if (quelle.hasColumn(s) && vorhanden.contains(s, Qt::CaseInsensitive))
            namen << s;
    const QStringList alle = namen + zusatzNamen;
    // One parameterised statement serves every row: source columns {FachKrz, AbiturFach} plus
    // extras {ID, Schueler_ID, Fach_ID} give "insert into T (FachKrz, AbiturFach, ID, Schueler_ID,
    // Fach_ID) values (?, ?, ?, ?, ?)".
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(tabelle, alle.join(QStringLiteral(", ")),
                                 QStringList(alle.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (int r = 0; r < quelle.size(); ++r) {
        QVariantList werte;
        for (const QString& s : namen)
            werte << quelle.value(r, s);
        // `zusatz` is called once per row in row order, so a callback that counts, like the plan's
        // key counter, hands out consecutive values; its list must match `zusatzNamen` in length
        // and order.
        werte << zusatz(r);
        ziel.execute(sql, werte);
    }
}

// What a returned file holds, read from a copy in a folder of its own
// (unpacked there when it is an archive); `fehler` is the German reason
// when it cannot be read.
struct Rueckgabe {
    // A non-empty text means the file is refused; the result sets may then be partly filled and
    // are ignored.
    QString fehler;
    ResultSet schule, schueler, plan, meldungen, sprachen;
};

// The name under which a packed counseling file holds the database: the
// archive's one entry. Mail programs save an attachment under another name
// ("… (1).mvd", ".zip"), and only an archive unpacked under its entry's
// name gives the file back. Empty = no such archive.
QString eintragsname(const QString& datei)
{
    // zip_open fails on a file that is not an archive, such as a plain database file, and the
    // empty result lets the caller fall back to its own name.
    int fehler = 0;
    zip_t* roh = zip_open(QFile::encodeName(datei).constData(), ZIP_RDONLY, &fehler);
    if (!roh)
        return {};
    // zip_discard closes the archive without writing anything back.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(roh, zip_discard);
    // An archive with no entry or several entries counts as not packed.
    if (zip_get_num_entries(zip.get(), 0) != 1)
        return {};
    const char* name = zip_get_name(zip.get(), 0, ZIP_FL_ENC_GUESS);
    const QString eintrag = name ? QString::fromUtf8(name) : QString();
    // Only a plain file name: the archive must not reach outside the folder.
    if (!IsPlainFileName(eintrag) || eintrag.startsWith(QLatin1Char('.')))
        return {};
    // For example, "Muster (1).zip" holding the single entry "Muster.mvd" gives "Muster.mvd".
    return eintrag;
}

Rueckgabe rueckgabeLesen(const QString& datei)
{
    Rueckgabe r;
    // The folder and the copy inside it are removed when this function returns, on every path; the
    // Database lives inside the try block, so it is closed before that happens.
    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        r.fehler = QStringLiteral("Es kann kein Arbeitsordner angelegt werden.");
        return r;
    }
    const QString eintrag = eintragsname(datei);
    // With no usable archive entry the copy is named after the file's base name plus ".mvd", so
    // "Plan.zip" becomes "Plan.mvd".
    const QString kopie =
        QDir(ordner.path())
            .filePath(eintrag.isEmpty() ? QFileInfo(datei).completeBaseName() + QStringLiteral(".mvd") : eintrag);
    // The target folder is new and empty, so this copy fails only when the source cannot be read
    // or the copy cannot be written.
    if (!QFile::copy(datei, kopie)) {
        r.fehler = QStringLiteral("Die Datei kann nicht gelesen werden.");
        return r;
    }
    // Works on the copy only, so the returned file stays exactly as it was given.
    TryUnzipCounselingFile(kopie);
    try {
        Database db;
        db.open(kopie, DatabasePassword());
        r.schule = db.query(QStringLiteral("select * from ABP_Schuldaten"));
        r.schueler = db.query(QStringLiteral("select * from ABP_Schueler"));
        // Only the first school row is checked; a file with no school row is refused as well.
        if (r.schule.empty() || !StudentFileMarkerModus(r.schule.text(0, QStringLiteral("Schulnr"))))
            r.fehler = QStringLiteral("Die Datei ist keine Schülerdatei.");
        else if (r.schueler.size() != 1)
            r.fehler = QStringLiteral("Die Datei enthält %1 Schüler statt eines einzigen.").arg(r.schueler.size());
        if (!r.fehler.isEmpty())
            return r;
        // All further reads are keyed by this one student's ID, so rows belonging to other IDs in
        // the file are not read.
        const QVariantList id{r.schueler.value(0, QStringLiteral("ID"))};
        r.plan = db.query(QStringLiteral("select * from ABP_SchuelerFaecher where Schueler_ID=? order by ID"), id);
        r.meldungen = db.query(QStringLiteral("select * from ABP_SchuelerFehlermeldungen where Schueler_ID=?"), id);
        r.sprachen = db.query(QStringLiteral("select * from ABP_SchuelerSprachenfolge where Schueler_ID=?"), id);
    } catch (const DbError&) {
        r.fehler = QStringLiteral("Die Datei ist keine Beratungsdatei oder beschädigt.");
    }
    return r;
}

// Reads the returned files side by side: opening an encrypted file costs
// most of the time (the key derivation), and the files are independent.
std::vector<Rueckgabe> alleLesen(const QStringList& dateien)
{
    // There is one slot per file, indexed like `dateien`, so the results keep the input order
    // whichever thread read each file.
    std::vector<Rueckgabe> gelesen(static_cast<size_t>(dateien.size()));
    // Each worker claims the next unread index with an atomic post-increment, so every file is
    // read exactly once; a worker stops at the first index past the end.
    std::atomic<qsizetype> naechste{0};
    const auto arbeiter = [&] {
        for (qsizetype i = naechste++; i < dateien.size(); i = naechste++)
            gelesen[static_cast<size_t>(i)] = rueckgabeLesen(dateien[i]);
    };
    // hardware_concurrency may report 0; the clamp raises that to 1 and caps the count at 8.
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    // The calling thread is one of the workers, so at most n−1 threads are started and never more
    // threads than files: 3 files on 8 cores start 2 threads plus the caller.
    for (unsigned t = 1; t < n && t < static_cast<unsigned>(dateien.size()); ++t)
        threads.emplace_back(arbeiter);
    arbeiter();
    // All threads are joined before returning, because the workers hold references to `gelesen`,
    // `naechste` and `dateien`.
    for (std::thread& t : threads)
        t.join();
    return gelesen;
}

QString datumText(const QVariant& v)
{
    // A null stamp becomes the empty text, which sorts before every non-empty stamp.
    return v.isNull() ? QString() : v.toString();
}

// One returned file; the entry says what became of it.
RuecklaufEintrag uebernehmen(Database& klasse, const ResultSet& klassenSchule, const QString& datei, const Rueckgabe& r,
                             bool erzwingen)
{
    // The entry starts as refused, so every early return below is a refusal carrying its `grund`.
    RuecklaufEintrag e;
    e.datei = datei;
    if (!r.fehler.isEmpty()) {
        e.grund = r.fehler;
        return e;
    }
    e.schueler = schuelerText(r.schueler, 0);
    // A missing or non-integer ID gives 0.
    e.schuelerId = r.schueler.integer(0, QStringLiteral("ID")).value_or(0);
    const ResultSet& meldungen = r.meldungen;
    // Only groups "B" and "S" are counted; other groups such as "I" are not. The counts are set
    // even when the file is refused further down.
    for (int i = 0; i < meldungen.size(); ++i) {
        const QString gruppe = meldungen.text(i, QStringLiteral("Fehlergruppe"));
        e.anzahlB += gruppe == QLatin1String("B");
        e.anzahlS += gruppe == QLatin1String("S");
    }

    // School identity is compared on the first row of both files' school data, one column at a
    // time; the first mismatching column is named in the reason.
    for (const char* spalte : {"SchulformKrz", "Bezeichnung1"}) {
        const QString name = QString::fromLatin1(spalte);
        if (r.schule.text(0, name) != klassenSchule.text(0, name)) {
            e.grund = QStringLiteral("Die Datei gehört zu einer anderen Schule (\"%1\" statt \"%2\").")
                          .arg(r.schule.text(0, name), klassenSchule.text(0, name));
            return e;
        }
    }
    // The student is looked up by the ID the returned file carries, not by name.
    const ResultSet bisher = klasse.query(QStringLiteral("select * from ABP_Schueler where ID=?"), {e.schuelerId});
    if (bisher.empty()) {
        e.grund = QStringLiteral("Die Klassendatei hat keinen Schüler mit der ID %1.").arg(e.schuelerId);
        return e;
    }
    const auto gleich = [&](const char* spalte) {
        return r.schueler.text(0, QString::fromLatin1(spalte)) == bisher.text(0, QString::fromLatin1(spalte));
    };
    // Name and first name must match exactly, case included. The class is checked separately so
    // that a moved student gets a message of its own.
    if (!gleich("Name") || !gleich("Vorname")) {
        e.grund = QStringLiteral("In der Klassendatei trägt die ID %1 einen anderen Schüler: %2.")
                      .arg(e.schuelerId)
                      .arg(schuelerText(bisher, 0));
        return e;
    }
    if (!gleich("Klasse")) {
        e.grund = QStringLiteral("Die Datei gehört zur Klasse \"%1\", die Klassendatei führt den Schüler in der "
                                 "Klasse \"%2\".")
                      .arg(r.schueler.text(0, QStringLiteral("Klasse")), bisher.text(0, QStringLiteral("Klasse")));
        return e;
    }
    // Time stamps are ISO texts: their order is the order of time.
    const QString neu = r.schueler.hasColumn(QStringLiteral("Zeitstempel"))
        ? datumText(r.schueler.value(0, QStringLiteral("Zeitstempel")))
        : QString();
    const QString alt = datumText(bisher.value(0, QStringLiteral("Zeitstempel")));
    // A class file without a stamp takes any file, and equal stamps are taken. A file without a
    // stamp is older than any stamped class state. Only `erzwingen` overrides an older file.
    if (!alt.isEmpty() && neu < alt && !erzwingen) {
        e.status = RuecklaufStatus::Aelter;
        e.grund = QStringLiteral("Die Klassendatei hat einen neueren Stand (%1) als die Datei (%2); mit --force "
                                 "wird die Datei trotzdem übernommen.")
                      .arg(alt, neu.isEmpty() ? QStringLiteral("ohne Änderung") : neu);
        return e;
    }

    const int id = e.schuelerId;
    // All writes for this student are grouped here and committed together at the end.
    Transaction tx(klasse);
    // The student row.
    QStringList setzen;
    QVariantList werte;
    // Only columns present in both the returned row and the class table are set; every other
    // column of the class row keeps its value.
    const QStringList klassenSpalten = klasse.tableColumns(QStringLiteral("ABP_Schueler"));
    for (const char* spalte : kSchuelerSpalten) {
        const QString name = QString::fromLatin1(spalte);
        if (r.schueler.hasColumn(name) && klassenSpalten.contains(name, Qt::CaseInsensitive)) {
            setzen << name + QStringLiteral("=?");
            werte << r.schueler.value(0, name);
        }
    }
    // DatumRuecklauf is always set to today's ISO date. The ID is appended last to match the final
    // "?" of the where clause.
    setzen << QStringLiteral("DatumRuecklauf=?");
    werte << QDate::currentDate().toString(Qt::ISODate) << id;
    klasse.execute(QStringLiteral("update ABP_Schueler set %1 where ID=?").arg(setzen.join(QStringLiteral(", "))),
                   werte);

    // The plan: the class file's keys, its catalog's subject IDs.
    klasse.execute(QStringLiteral("delete from ABP_SchuelerFaecher where Schueler_ID=?"), {id});
    // Maps a subject code to the class catalog's ID. If a code occurs twice in the catalog, the
    // later row read wins.
    std::map<QString, int> fachId;
    const ResultSet faecher = klasse.query(QStringLiteral("select ID, FachKrz from ABP_Faecher"));
    for (int i = 0; i < faecher.size(); ++i)
        fachId[faecher.text(i, QStringLiteral("FachKrz"))] = faecher.integer(i, QStringLiteral("ID")).value_or(0);
    const ResultSet& plan = r.plan;
    // New keys start at NextID and rise by one per row, so the returned file's own row IDs are
    // never written.
    int naechste = NextID(klasse, QStringLiteral("ABP_SchuelerFaecher"), QStringLiteral("ID"));
    QStringList planSpalten;
    for (const char* s : kPlanSpalten)
        planSpalten << QString::fromLatin1(s);
    zeilenKopieren(klasse, plan, QStringLiteral("ABP_SchuelerFaecher"), planSpalten,
                   {QStringLiteral("ID"), QStringLiteral("Schueler_ID"), QStringLiteral("Fach_ID")}, [&](int i) {
                       // A subject code known to the class catalog takes the catalog's ID. An
                       // unknown code keeps the Fach_ID from the returned file.
                       const auto it = fachId.find(plan.text(i, QStringLiteral("FachKrz")));
                       return QVariantList{naechste++, id,
                                           it != fachId.end() ? QVariant(it->second)
                                                              : plan.value(i, QStringLiteral("Fach_ID"))};
                   });

    // The messages of the student's last check and what is left of the
    // delivered language history.
    klasse.execute(QStringLiteral("delete from ABP_SchuelerFehlermeldungen where Schueler_ID=?"), {id});
    // Only those of these columns that the class table has are written, so Fehlergruppe and
    // Sortierung are dropped where the table lacks them.
    zeilenKopieren(klasse, meldungen, QStringLiteral("ABP_SchuelerFehlermeldungen"),
                   {QStringLiteral("Fehlercode"), QStringLiteral("Fehlertext"), QStringLiteral("Fehlergruppe"),
                    QStringLiteral("Sortierung")},
                   {QStringLiteral("Schueler_ID")}, [id](int) { return QVariantList{id}; });
    klasse.execute(QStringLiteral("delete from ABP_SchuelerSprachenfolge where Schueler_ID=?"), {id});
    zeilenKopieren(klasse, r.sprachen, QStringLiteral("ABP_SchuelerSprachenfolge"),
                   {QStringLiteral("FachKrz"), QStringLiteral("StatistikKrz"), QStringLiteral("Reihenfolge"),
                    QStringLiteral("JahrgangVon"), QStringLiteral("AbschnittVon")},
                   {QStringLiteral("Schueler_ID")}, [id](int) { return QVariantList{id}; });
    tx.commit();
    e.status = RuecklaufStatus::Uebernommen;
    // A forced older file is accepted but still notes why it was questioned.
    if (!alt.isEmpty() && neu < alt)
        e.grund = QStringLiteral("älter als der Stand der Klassendatei, mit --force übernommen");
    return e;
}

} // namespace

QString RuecklaufStatusText(RuecklaufStatus status)
{
    // Every status other than the two named here, Abgelehnt included, gives "abgelehnt".
    switch (status) {
    case RuecklaufStatus::Uebernommen:
        return QStringLiteral("übernommen");
    case RuecklaufStatus::Aelter:
        return QStringLiteral("älter");
    case RuecklaufStatus::Abgelehnt:
        break;
    }
    return QStringLiteral("abgelehnt");
}

// Paths are handled in the order given and a folder's files by name. Nothing is removed twice, so
// a file named directly and also found through its folder is listed twice.
QStringList RuecklaufDateienSammeln(const QStringList& pfade)
{
    QStringList dateien;
    for (const QString& pfad : pfade) {
        const QFileInfo fi(pfad);
        // The first missing path aborts the whole collection.
        if (!fi.exists())
            throw KlassenFehler(QStringLiteral("\"%1\" ist nicht vorhanden.").arg(pfad));
        if (fi.isDir()) {
            const QFileInfoList inhalt =
                QDir(pfad).entryInfoList({QStringLiteral("*.mvd"), QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
            for (const QFileInfo& d : inhalt)
                dateien << d.filePath();
        } else {
            dateien << pfad;
        }
    }
    // Existing paths that yield no file, such as an empty folder, also end in an error.
    if (dateien.isEmpty())
        throw KlassenFehler(QStringLiteral("Unter %1 ist keine zurückgegebene Datei (*.mvd, *.zip).")
                                .arg(pfade.join(QStringLiteral(", "))));
    return dateien;
}

QString KlassendateiSichern(const QString& pfad)
{
    // The name is the path plus "." plus yyyyMMdd-HHmmss plus ".bak". If that name exists,
    // "-2.bak", "-3.bak" and so on are tried until one is free.
    const QString basis =
        pfad + QLatin1Char('.') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString ziel = basis + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(ziel); ++n)
        ziel = basis + QStringLiteral("-%1.bak").arg(n);
    // QFile::copy never overwrites, which the free name above ensures.
    if (!QFile::copy(pfad, ziel))
        throw KlassenFehler(
            QStringLiteral("Die Sicherung \"%1\" der Klassendatei kann nicht angelegt werden.").arg(ziel));
    return ziel;
}

// The class file's school row is read once for all files. Entries come back in input order, one
// per file. A database error while applying a file is not caught here and ends the run, while
// students committed before it keep their changes.
std::vector<RuecklaufEintrag> RuecklaufUebernehmen(Database& klasse, const QStringList& dateien, bool erzwingen)
{
    const ResultSet schule = klasse.query(QStringLiteral("select * from ABP_Schuldaten"));
    const std::vector<Rueckgabe> gelesen = alleLesen(dateien);
    std::vector<RuecklaufEintrag> ergebnis;
    for (qsizetype i = 0; i < dateien.size(); ++i)
        ergebnis.push_back(uebernehmen(klasse, schule, dateien[i], gelesen[static_cast<size_t>(i)], erzwingen));
    return ergebnis;
}

} // namespace mivo
