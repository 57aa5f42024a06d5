/*
 * Checks TMivoMessenger: loading the message catalog of a school form, looking up a code's text,
 * group and sort order, parsing one catalog entry, and writing and deleting a student's messages
 * in ABP_SchuelerFehlermeldungen. One messenger is reused across catalogs, so each load must
 * replace the previous catalog. The database test uses OffeneDatei, whose file has two students,
 * one with an apostrophe in the name.
 */
#include "checking/catalogs.h"
#include "checking/messenger.h"
#include "pruefer_testhelfer.h"

#include <gtest/gtest.h>

#include <QSet>

namespace mivo {
namespace {

using test::OffeneDatei;

TEST(Messenger, KatalogeHabenIhreEintraegeOhneDoppelteCodes)
{
    TMivoMessenger m;
    EXPECT_EQ(m.Anzahl(), 0);
    // WB is loaded first and again last: getting 65 both times shows a load replaces the entries
    // rather than adding to them. An empty name yields the 91-entry catalog, yet KatalogName
    // returns the empty name as given.
    for (const auto& [name, anzahl] :
         {std::pair{"WB", 65}, std::pair{"GY", 91}, std::pair{"GE", 91}, std::pair{"", 91}, std::pair{"WB", 65}}) {
        m.KatalogLaden(QString::fromLatin1(name));
        EXPECT_EQ(m.Anzahl(), anzahl) << name;
        EXPECT_EQ(m.KatalogName(), QString::fromLatin1(name));
        // The set is rebuilt per catalog, so a code may recur across catalogs but never within
        // one.
        QSet<QString> codes;
        for (const TMivoMessage& e : m.Eintraege()) {
            EXPECT_FALSE(codes.contains(e.Fehlercode)) << name << " " << e.Fehlercode.toStdString();
            codes.insert(e.Fehlercode);
            EXPECT_TRUE(e.Fehlergruppe == "B" || e.Fehlergruppe == "S" || e.Fehlergruppe == "I")
                << e.Fehlercode.toStdString();
            EXPECT_FALSE(e.Fehlertext.isEmpty()) << e.Fehlercode.toStdString();
        }
    }
    // Every entry text has exactly five fields.
    for (auto katalog : {GostKatalog(), WbkKatalog()})
        for (const char* eintrag : katalog)
            EXPECT_EQ(QString::fromUtf8(eintrag).count(QLatin1Char('|')), 4) << eintrag;
}

// The expected result of looking up one code after loading one catalog.
struct SuchFall {
    const char* katalog;
    const char* code;
    const char* text;
    const char* gruppe;
    int sortierung;
};

// A code missing from the loaded catalog gives a placeholder text naming the code, group "B" and
// sort order 0. The same code, such as ABI_10, has different texts and sort orders in the GY and
// WB catalogs.
TEST(Messenger, TextSuchen)
{
    // clang-format off
    const SuchFall faelle[] = {
        {"GY", "STD_10", "Die Summe der durchschnittlichen Jahreskursstunden von EF.1 bis Q2.2 darf 100 nicht "
                         "unterschreiten.", "B", 1510},
        {"WB", "STD_10", "Fehlertext zu \"STD_10\" nicht gefunden", "B", 0},
        {"GY", "d_10", "Fehlertext zu \"d_10\" nicht gefunden", "B", 0},
        {"GY", "ABI_10", "Unter den vier Abiturfächern müssen zwei der Fächer Deutsch, Mathematik oder "
                         "Fremdsprache sein.", "B", 12200},
        {"WB", "ABI_10", "Das Fach \"%s\" kann nicht Abiturfach sein, da es nicht in der E-Phase belegt wurde.", "B",
         400},
        {"GY", "RE_10", "Ein Religionskurs muss wenigstens von EF.1-Q1.2 durchgehend belegt werden. Als Ersatz kann "
                        "Philosophie dienen, sofern Philosophie nicht die einzige von EF.1 bis Q2.2 durchgehend "
                        "belegte Gesellschaftswissenschaft ist. In diesem Fall darf eine andere Gesell", "B", 500},
        {"GY", "MEHRFACH", "Die Fächer \"%s\" und \"%s\" dürfen nicht gleichzeitig belegt werden.", "B", 9500},
        {"GY", "ANZ_11", "Die Stundenbandbreite sollte pro Halbjahr 32 bis 36 Stunden betragen, um eine "
                         "gleichmäßige Stundenbelastung zu gewährleisten", "I", 1300},
        {"GY", "VF_1", "In G9 dürfen keine Vertiefungskurse gewählt werden.", "B", 1220},
        {"WB", "GKS_11_AG", "In der Qualifikationsphase müssen pro Halbjahr mindestens 20 Kursstunden belegt werden. "
                            "Dabei können maximal zwei Vertiefungskurse gewählt werden.", "B", 1140},
        {"WB", "ABIF_14", "In Q2.2 muss das 3.Abiturfach schriftlich belegt sein.", "S", 1450},
        {"GY", "FS_NW_1", "Hinweis: Da nur ein Fach aus dem naturwissenschaftlich-technischen Bereich gewählt wurde, "
                          "müssen zwei Fremdsprachen bis Q2.2 durchgehend belegt werden.", "I", 910},
    };
    // clang-format on
    TMivoMessenger m;
    // The catalog is reloaded for every case because the cases switch between GY and WB.
    for (const SuchFall& f : faelle) {
        m.KatalogLaden(QString::fromLatin1(f.katalog));
        const TMeldungstext t = m.TextSuchen(QString::fromLatin1(f.code));
        EXPECT_EQ(t.Fehlertext, QString::fromUtf8(f.text)) << f.katalog << " " << f.code;
        EXPECT_EQ(t.Fehlergruppe, QString::fromLatin1(f.gruppe)) << f.katalog << " " << f.code;
        EXPECT_EQ(t.Sortierung, f.sortierung) << f.katalog << " " << f.code;
    }
}

TEST(Messenger, EintragParsen)
{
    // The fields are code, group, a third field none of the checks read, text and sort order.
    const TMivoMessage e = TMivoMessenger::EintragParsen("D_10|B|G|Deutsch muss belegt werden.|100");
    EXPECT_EQ(e.Fehlercode, "D_10");
    EXPECT_EQ(e.Fehlergruppe, "B");
    EXPECT_EQ(e.Fehlertext, "Deutsch muss belegt werden.");
    EXPECT_EQ(e.Sortierung, 100);
    // A short entry yields empty fields, never a crash.
    const TMivoMessage kurz = TMivoMessenger::EintragParsen("X|I");
    EXPECT_EQ(kurz.Fehlercode, "X");
    EXPECT_EQ(kurz.Fehlergruppe, "I");
    EXPECT_TRUE(kurz.Fehlertext.isEmpty());
    EXPECT_EQ(kurz.Sortierung, 0);
}

TEST(Messenger, ErgebnisspeicherBehaeltApostropheUndLoeschtNurDenSchueler)
{
    OffeneDatei datei;
    const TMivoMessage meldung{"NICHTSCHR", "Das Fach \"Kunst 'modern'\" darf nicht schriftlich belegt werden", "B",
                               9000};
    TMivoMessenger::MeldungSpeichern(datei.db(), 1, meldung);
    TMivoMessenger::MeldungSpeichern(datei.db(), 1, {"D_1", "Deutsch", "B", 100});
    // Student 2's row carries quotes and SQL syntax in its code and text; it must be stored
    // verbatim and must survive the deletion for student 1.
    TMivoMessenger::MeldungSpeichern(datei.db(), 2, {"%1'; drop table ABP_Schueler; --", "x'y", "I", 5});

    // Sorting by Sortierung descending puts the 9000 entry at row 0.
    const ResultSet rows =
        datei.db().query("select Fehlercode, Fehlertext, Fehlergruppe, Sortierung from ABP_SchuelerFehlermeldungen "
                         "where Schueler_ID=1 order by Sortierung desc");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.text(0, "Fehlercode"), "NICHTSCHR");
    EXPECT_EQ(rows.text(0, "Fehlertext"), meldung.Fehlertext);
    EXPECT_EQ(rows.text(0, "Fehlergruppe"), "B");
    EXPECT_EQ(rows.integer(0, "Sortierung"), 9000);
    // The code comes back exactly as written, quote and comment marks included.
    EXPECT_EQ(datei.db().scalar("select Fehlercode from ABP_SchuelerFehlermeldungen where Schueler_ID=2").toString(),
              "%1'; drop table ABP_Schueler; --");

    TMivoMessenger::MeldungenLoeschen(datei.db(), 1);
    EXPECT_EQ(datei.anzahl("select count(*) from ABP_SchuelerFehlermeldungen where Schueler_ID=1"), 0);
    EXPECT_EQ(datei.anzahl("select count(*) from ABP_SchuelerFehlermeldungen where Schueler_ID=2"), 1);
    // The two students created by OffeneDatei are still there, so neither storing nor deleting
    // messages touched ABP_Schueler.
    EXPECT_EQ(datei.anzahl("select count(*) from ABP_Schueler"), 2);
}

} // namespace
} // namespace mivo
