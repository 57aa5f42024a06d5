// The students' window opens a file that the counseling teacher made with
// `class new` and `class import`, as it opens any delivered file.
#include "windowfixture.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

// The file is built only through the teacher's command-line commands: `class new` for a GY school,
// then `class import` of a CSV with one student. The CSV bytes are UTF-8 for "Müller" and
// "Jürgen". The window opens the result without any question, and the caption still names a
// regulation even though the CSV column for it is empty.
TEST(WindowClassFile, OpensAFileMadeByTheTeachersCommands)
{
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("klasse.mvd"));
    const QString csv = folder.path(QStringLiteral("schueler.csv"));
    ASSERT_TRUE(WriteFile(csv,
                          "Name;Vorname;Klasse;Geschlecht;Pruefungsordnung;Sprache1;Reihenfolge1;Jahrgang1\n"
                          "M\xC3\xBCller;J\xC3\xBCrgen;EF;m;;E;1;5\n"));
    CliResult r = RunCli({QStringLiteral("class"), QStringLiteral("new"), path, QStringLiteral("--schulform"),
                          QStringLiteral("GY"), QStringLiteral("--schule"), QStringLiteral("Gymnasium Süd"),
                          QStringLiteral("--lehrer"), QStringLiteral("Frau Lindner"), QStringLiteral("--email"),
                          QStringLiteral("lindner@example.org")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = RunCli({QStringLiteral("class"), QStringLiteral("import"), path, csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The subject count is read before the window opens, so the check below can require one plan
    // row per school subject for student 1.
    const int faecher = ReadScalar(path, QStringLiteral("select count(*) from ABP_Faecher")).toInt();

    Window f;
    ASSERT_TRUE(f.start(path));
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(f.w->windowTitle(), QStringLiteral("Jürgen Müller, Klasse: EF, Prüfungsordnung: APO-GOSt(C)10/G9"));
    EXPECT_FALSE(f.child<QWidget>("pnlGrid")->isHidden());
    Database& db = f.dm.conABP();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ABP_SchuelerFaecher where Schueler_ID=1")).toInt(),
              faecher);
    // The CSV's Sprache1 E, Reihenfolge1 1 and Jahrgang1 5 give Sprachenfolge 1 and FS_BeginnJg 5,
    // which concatenate to "15".
    EXPECT_EQ(db.scalar(QStringLiteral("select Sprachenfolge||FS_BeginnJg from ABP_SchuelerFaecher where FachKrz='E'"))
                  .toString(),
              QStringLiteral("15"));
    EXPECT_GT(f.pruefungen, 0);
}

} // namespace
} // namespace mivo::test
