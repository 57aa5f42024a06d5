// The counseling teacher's class file: the shipped catalogs, a file that
// the students' opening accepts, and the students of a CSV export.
#include "store/database.h"
#include "store/datamodule.h"
#include "store/klassendatei.h"
#include "store/schema.h"
#include "store/schuelerimport.h"
#include "store/studentfile.h"
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

std::vector<KatalogFach> Standardkatalog(const QString& form)
{
    // For example, the form "GY" reads data/katalog-gy.csv in the source folder.
    return KatalogAusCsv(CsvDateiLesen(QStringLiteral(MIVO_SOURCE_DIR "/data/katalog-%1.csv").arg(form.toLower())));
}

// The defaults are valid school data for form GY. Each test changes single fields.
KlassenAngaben Angaben(const QString& form = QStringLiteral("GY"))
{
    KlassenAngaben a;
    a.SchulformKrz = form;
    a.Schule = QStringLiteral("Städtisches Gymnasium Süd");
    a.Beratungslehrer = QStringLiteral("Frau Özdemir");
    a.EMail = QStringLiteral("oezdemir@schule.example.org");
    return a;
}

TEST(Klassendatei, EveryShippedCatalogMakesAFileTheStudentsOpeningAccepts)
{
    for (const QString& form : Schulformen()) {
        SCOPED_TRACE(form.toStdString());
        TempFolder folder;
        const QString path = folder.path(QStringLiteral("klasse.mvd"));
        const std::vector<KatalogFach> katalog = Standardkatalog(form);
        KlassenAngaben a = Angaben(form);
        a.SprachenfolgeModus = 2;
        KlassendateiAnlegen(path, a, katalog);

        ScriptedDialogs dialogs;
        TDM dm(dialogs);
        OpenedFile opened;
        // The file is opened the same way the students' program opens it, and no dialog may be
        // shown.
        ASSERT_TRUE(OpenCounselingFile(dm, path, opened));
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(opened.schulformKrz, form);
        Database& db = dm.conABP();
        EXPECT_EQ(db.scalar(QStringLiteral("select Version from ABP_Version")).toString(),
                  QString::fromLatin1(kSchemaVersion));
        // Every form gets the school number "Mivo2".
        EXPECT_EQ(db.scalar(QStringLiteral("select Schulnr from ABP_Schuldaten")).toString(), QStringLiteral("Mivo2"));
        EXPECT_EQ(db.scalar(QStringLiteral("select PruefOrdnung from ABP_Schuldaten")).toString(),
                  StandardPruefOrdnung(form));
        // There is one subject row per catalog row.
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_Faecher")).toInt(),
                  static_cast<int>(katalog.size()));
        // Every subject finds its group, so its plan row gets a task field.
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_Faecher F where not exists "
                                           "(select 1 from ABP_Fachgruppen G where G.Fach=F.StatistikKrz)"))
                      .toInt(),
                  0);
        // The ZK course type exists for every form except WB.
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_Kursarten where Kursart='ZK'")).toInt(),
                  form == QLatin1String("WB") ? 0 : 1);
        // The PK of the KR non-combination is the ID of KR and the ID of ER, each followed by
        // "--". For example, IDs 12 and 13 give "12--13--".
        EXPECT_EQ(
            db.scalar(QStringLiteral("select PK from ABP_NichtMoeglAbiFachKombi where Fach1_Krz='KR'")).toString(),
            db.scalar(QStringLiteral("select ID from ABP_Faecher where FachKrz='KR'")).toString() + QStringLiteral("--")
                + db.scalar(QStringLiteral("select ID from ABP_Faecher where FachKrz='ER'")).toString()
                + QStringLiteral("--"));
    }
}

TEST(Klassendatei, WrongSchoolDataOrAnExistingFileMakeNoFile)
{
    // Each case changes one field of valid data and names a text the error must contain.
    const struct {
        const char* fall;
        void (*aendern)(KlassenAngaben&);
        const char* meldung;
    } faelle[] = {
        {"unknown school form", [](KlassenAngaben& a) { a.SchulformKrz = QStringLiteral("RS"); }, "Schulform"},
        {"no school name", [](KlassenAngaben& a) { a.Schule.clear(); }, "Namen der Schule"},
        {"regulation of another form", [](KlassenAngaben& a) { a.PruefOrdnung = QStringLiteral("APO-WBK10-KL"); },
         "passt nicht"},
        {"unknown semester", [](KlassenAngaben& a) { a.Beratungshalbjahr = QStringLiteral("Q3.1"); },
         "Beratungshalbjahr"},
        {"no e-mail address", [](KlassenAngaben& a) { a.EMail = QStringLiteral("lindner"); }, "E-Mail"},
    };
    const std::vector<KatalogFach> katalog = Standardkatalog(QStringLiteral("GY"));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TempFolder folder;
        const QString path = folder.path(QStringLiteral("klasse.mvd"));
        KlassenAngaben a = Angaben();
        f.aendern(a);
        try {
            KlassendateiAnlegen(path, a, katalog);
            ADD_FAILURE() << "no error";
        } catch (const KlassenFehler& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(f.meldung))) << e.text().toStdString();
        }
        // After the error no file exists at the path and the folder is empty.
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(QDir(folder.root()).entryList(QDir::Files).isEmpty());
    }

    TempFolder folder;
    const QString path = folder.path(QStringLiteral("klasse.mvd"));
    KlassendateiAnlegen(path, Angaben(), katalog);
    const QByteArray vorher = FileHash(path);
    // Creating the file a second time over an existing one must throw and leave the existing
    // file's hash unchanged.
    EXPECT_THROW(KlassendateiAnlegen(path, Angaben(), katalog), KlassenFehler);
    EXPECT_EQ(FileHash(path), vorher);
}

TEST(Klassendatei, BadCatalogRowsNameTheirLine)
{
    // The header has one offering column, E1.
    const QByteArray kopf = "FachKrz;Bezeichnung;StatistikKrz;Fachgruppe;Aufgabenfeld;E1\n";
    const struct {
        const char* fall;
        QByteArray csv;
        const char* meldung;
    } faelle[] = {
        {"missing column", "FachKrz;Bezeichnung;StatistikKrz;Aufgabenfeld\nD;Deutsch;D;1\n", "Spalte Fachgruppe"},
        {"same code twice", kopf + "D;Deutsch;D;D;1;J\nD;Deutsch 2;D;D;1;J\n", "Zeile 3"},
        {"flag other than J/N", kopf + "D;Deutsch;D;D;1;ja\n", "Zeile 2"},
        {"task field not a number", kopf + "D;Deutsch;D;D;eins;J\n", "Zeile 2"},
        {"statistics code too long", kopf + "D;Deutsch;DEU;D;1;J\n", "Zeile 2"},
        {"one code, two groups", kopf + "VD;Vertiefung D;VX;VX;5;J\nVM;Vertiefung M;VX;NW;5;J\n", "Zeile 3"},
        {"no subject", kopf, "kein Fach"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        try {
            KatalogAusCsv(CsvLesen(f.csv));
            ADD_FAILURE() << "no error";
        } catch (const KlassenFehler& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(f.meldung))) << e.text().toStdString();
        }
    }
    // Optional columns take the defaults of a new catalog row.
    const std::vector<KatalogFach> k = KatalogAusCsv(CsvLesen(kopf + "ku;Kunst;ku;ms;1;n\n"));
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].StatistikKrz, QStringLiteral("KU"));
    EXPECT_EQ(k[0].Angebot[0], QStringLiteral("N"));
    EXPECT_EQ(k[0].Angebot[5], QStringLiteral("J"));
    EXPECT_EQ(k[0].Sortierung, 10);
    EXPECT_EQ(k[0].IstSprache, QStringLiteral("N"));
}

// ---- Students from a CSV export

struct Klasse {
    TempFolder folder;
    // Members are initialised in declaration order, so folder exists before path is taken from it.
    QString path = folder.path(QStringLiteral("klasse.mvd"));
    Database db;
    Klasse()
    {
        KlassendateiAnlegen(path, Angaben(), Standardkatalog(QStringLiteral("GY")));
        // The connection is opened only after KlassendateiAnlegen has created the file.
        db.open(path, DatabasePassword());
    }
};

const QByteArray kKopf = "Name;Vorname;Klasse;Geschlecht;Pruefungsordnung;EMail;Sprache1;Reihenfolge1;Jahrgang1;"
                         "Sprache2;Reihenfolge2;Jahrgang2\n";

TEST(SchuelerImport, NewStudentsWithTheirLanguagesAndAReimportThatUpdates)
{
    Klasse k;
    // The gender texts "weiblich", "M" and "d" are stored as 4, 3 and null. An empty regulation
    // takes the school's own. The third row's second language has order P and an empty grade,
    // which is stored as null. The same empty grade with order 1 is refused in the next test.
    const ImportErgebnis r = SchuelerImportieren(k.db,
                                                 CsvLesen(kKopf
                                                          + "D'Angelo;Giulia;EF;weiblich;;g@example.org;E;1;5;F6;2;6\n"
                                                            "Becker;Lukas;EF;M;APO-GOSt(B)10/G8;;L;1;5;;;\n"
                                                            "Kaya;Deniz;EF;d;;;E;1;5;S;P;\n"));
    EXPECT_EQ(r.neu, 3);
    EXPECT_EQ(r.aktualisiert, 0);
    const ResultSet s = k.db.query(QStringLiteral("select Name, Geschlecht, PruefOrdnung, EMail, Beratungslehrer "
                                                  "from ABP_Schueler order by ID"));
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s.value(0, QStringLiteral("Geschlecht")).toInt(), 4);
    EXPECT_EQ(s.value(1, QStringLiteral("Geschlecht")).toInt(), 3);
    EXPECT_TRUE(s.value(2, QStringLiteral("Geschlecht")).isNull());
    EXPECT_EQ(s.text(0, QStringLiteral("PruefOrdnung")), QStringLiteral("APO-GOSt(C)10/G9")); // the school's
    EXPECT_EQ(s.text(1, QStringLiteral("PruefOrdnung")), QStringLiteral("APO-GOSt(B)10/G8"));
    EXPECT_EQ(s.text(0, QStringLiteral("EMail")), QStringLiteral("g@example.org"));
    // The counselling teacher comes from the class data.
    EXPECT_EQ(s.text(2, QStringLiteral("Beratungslehrer")), QStringLiteral("Frau Özdemir"));
    const ResultSet h =
        k.db.query(QStringLiteral("select FachKrz, StatistikKrz, Reihenfolge, JahrgangVon "
                                  "from ABP_SchuelerSprachenfolge where Schueler_ID=3 order by Reihenfolge"));
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h.text(0, QStringLiteral("StatistikKrz")), QStringLiteral("E"));
    EXPECT_EQ(h.text(1, QStringLiteral("Reihenfolge")), QStringLiteral("P"));
    EXPECT_TRUE(h.value(1, QStringLiteral("JahrgangVon")).isNull());

    // Again, with a changed regulation and history: updated, never doubled.
    const ImportErgebnis r2 =
        SchuelerImportieren(k.db, CsvLesen(kKopf + "D'Angelo;Giulia;EF;w;APO-GOSt(B)10/G8;;E;1;5;;;\n"));
    EXPECT_EQ(r2.neu, 0);
    EXPECT_EQ(r2.aktualisiert, 1);
    EXPECT_EQ(k.db.scalar(QStringLiteral("select count(*) from ABP_Schueler")).toInt(), 3);
    EXPECT_EQ(k.db.scalar(QStringLiteral("select PruefOrdnung from ABP_Schueler where ID=1")).toString(),
              QStringLiteral("APO-GOSt(B)10/G8"));
    EXPECT_EQ(k.db.scalar(QStringLiteral("select count(*) from ABP_SchuelerSprachenfolge where Schueler_ID=1")).toInt(),
              1);
}

TEST(SchuelerImport, ABadRowIsReportedWithItsLineAndChangesNothing)
{
    const struct {
        const char* fall;
        QByteArray zeile;
        const char* meldung;
    } faelle[] = {
        {"missing name", ";Anna;EF;w;;;;;;;;\n", "Name fehlt"},
        {"missing given name", "Abel;;EF;w;;;;;;;;\n", "Vorname fehlt"},
        {"regulation of another school form", "Abel;Anna;EF;w;APO-WBK10-KL;;;;;;;\n", "Prüfungsordnung"},
        {"unknown language", "Abel;Anna;EF;w;;;X;1;5;;;\n", "\"X\""},
        {"begin grade not a grade", "Abel;Anna;EF;w;;;E;1;fünf;;;\n", "Jahrgang"},
        {"begin grade out of range", "Abel;Anna;EF;w;;;E;1;14;;;\n", "Jahrgang"},
        {"order not a place", "Abel;Anna;EF;w;;;E;7;5;;;\n", "Reihenfolge"},
        {"grade missing", "Abel;Anna;EF;w;;;E;1;;;;\n", "Jahrgang"},
        {"order without language", "Abel;Anna;EF;w;;;;;;;2;6\n", "Sprache2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Klasse k;
        try {
            SchuelerImportieren(k.db, CsvLesen(kKopf + "Becker;Lukas;EF;m;;;E;1;5;;;\n" + f.zeile));
            ADD_FAILURE() << "no error";
        } catch (const KlassenFehler& e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Zeile 3:"))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(f.meldung))) << e.text().toStdString();
        }
        EXPECT_EQ(k.db.scalar(QStringLiteral("select count(*) from ABP_Schueler")).toInt(), 0);
        EXPECT_EQ(k.db.scalar(QStringLiteral("select count(*) from ABP_SchuelerSprachenfolge")).toInt(), 0);
    }
    Klasse k;
    // A header that lacks the import's columns, and a header without rows, are both refused.
    EXPECT_THROW(SchuelerImportieren(k.db, CsvLesen("Name;Vorname;Klasse\nAbel;Anna;EF\n")), KlassenFehler);
    EXPECT_THROW(SchuelerImportieren(k.db, CsvLesen(kKopf)), KlassenFehler);
}

} // namespace
} // namespace mivo::test
