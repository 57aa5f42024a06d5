// Sending the file back to the counseling teacher: what reaches the mail
// client, the packed attachment, the error texts, and that the student's
// file is never lost. A stand-in xdg-email records its arguments.
#include "output/sendmapimail.h"
#include "output/versand.h"
#include "store/datamodule.h"
#include "store/schema.h"
#include "store/studentfile.h"
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

namespace mivo::test {
namespace {

// Puts a folder in front of PATH for the test's lifetime.
class PfadVorne {
public:
    // Saves the current PATH so the destructor can put it back. With nurDieser the folder becomes
    // the whole PATH, so no program outside it is found. Otherwise it goes first: folder "/tmp/b"
    // and PATH "/usr/bin" give "/tmp/b:/usr/bin", so the fake xdg-email wins over any installed
    // one.
    explicit PfadVorne(const QString& ordner, bool nurDieser = false) : alt_(qgetenv("PATH"))
    {
        qputenv("PATH", nurDieser ? QFile::encodeName(ordner) : QFile::encodeName(ordner) + ':' + alt_);
    }
    // Runs when the test object goes out of scope, including after a failed ASSERT returns early,
    // so a later test never sees the changed PATH.
    ~PfadVorne() { qputenv("PATH", alt_); }

private:
    // PATH exactly as it was at construction.
    QByteArray alt_;
};

// A stand-in for xdg-email: writes each argument on a line of
// "aufruf.txt" beside itself and ends with the chosen exit code.
struct MailAttrappe {
    // Folder that holds both the script and its record file; it lives as long as the MailAttrappe.
    TempFolder bin;
    QString aufruf() const { return bin.path(QStringLiteral("aufruf.txt")); }

    // The exit code lets a test decide whether the mail client "accepts" (0) or fails with a given
    // result.
    explicit MailAttrappe(int exitCode)
    {
        const QString skript = bin.path(QStringLiteral("xdg-email"));
        QFile f(skript);
        if (!f.open(QIODevice::WriteOnly))
            throw std::runtime_error("stand-in not written");
        // ": >" creates or empties the record, so its existence shows the script ran and each run
        // starts empty. QString::arg fills only %1 (record path) and %2 (exit code); printf's %s
        // is left for the shell.
        f.write(QStringLiteral("#!/bin/sh\n"
                               ": > '%1'\n"
                               "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n"
                               "exit %2\n")
                    .arg(aufruf(), QString::number(exitCode))
                    .toUtf8());
        f.close();
        // Owner execute permission is needed for the shell to run the script when it is found
        // through PATH.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Only the script creates aufruf.txt, so its existence means xdg-email was called.
    bool aufgerufen() const { return QFileInfo::exists(aufruf()); }
    // One list item per argument the script received; the list is empty if it was never called.
    QStringList argumente() const
    {
        QFile f(aufruf());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList args = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // Each argument ends with a newline, so split leaves one empty item at the end: "a\nb\n"
        // gives a, b, "" and then a, b.
        if (!args.isEmpty() && args.last().isEmpty())
            args.removeLast();
        return args;
    }
};

// A student's own file, opened as the window has it open.
struct Schuelerdatei {
    TempFolder folder;
    // Declared before dm, which is built from it; members are constructed in declaration order.
    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    OpenedFile file;
    QString pfad;

    explicit Schuelerdatei(const QString& name = QStringLiteral("Muster_Max_Q1a.mvd"),
                           const QString& schueler = QStringLiteral("Muster,Max,Q1a"))
    {
        // The file holds the small test school plus exactly one student row built from the
        // comma-separated name, first name and class.
        pfad = MakeDeliveredFile(folder, name, MiniSchoolSql() + StudentsSql({schueler}));
        if (!OpenCounselingFile(dm, pfad, file))
            throw std::runtime_error("the student file does not open");
    }

    // The order carries the same name, first name and class as the student row; komprimieren
    // chooses between attaching a ZIP archive and the bare database.
    TVersandAuftrag auftrag(bool komprimieren = true) const
    {
        TVersandAuftrag a;
        a.Name = QStringLiteral("Muster");
        a.Vorname = QStringLiteral("Max");
        a.Klasse = QStringLiteral("Q1a");
        a.Komprimieren = komprimieren;
        return a;
    }

    QStringList ordnerInhalt() const
    {
        // Files and folders directly in the student's folder, without "." and "..". Tests use it
        // to show that no archive, temporary file or other extra entry is left behind.
        return QDir(folder.root()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Only error dialogs count here; confirm questions are read separately through
    // dialogs.texts("confirm").
    std::vector<QString> fehler() const { return dialogs.texts(QStringLiteral("error")); }
};

// The program itself opens the (packed) file again.
bool oeffnetWieder(const QString& pfad)
{
    // Fresh dialogs and data module, so the file is opened as the program would open it on its
    // own, not through the test's connection. The result is true only if opening succeeds and the
    // file holds exactly one student named Muster.
    ScriptedDialogs d;
    TDM dm(d);
    OpenedFile f;
    return OpenCounselingFile(dm, pfad, f) && f.students.size() == 1
        && f.students.front().name == QStringLiteral("Muster");
}

TEST(Versand, PackedFileGoesToTheMailClient)
{
    // Exit code 0: the mail client accepts the attachment.
    MailAttrappe mail(0);
    PfadVorne pfad(mail.bin.root());
    Schuelerdatei d;
    // A stale archive of an earlier attempt.
    const QString zip = d.folder.path(QStringLiteral("Muster_Max_Q1a.zip"));
    {
        // Content "alt" under the archive's name; the test expects it to be gone afterwards.
        QFile alt(zip);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    TVersandAuftrag a = d.auftrag();
    bool geschlossenBeimMinimieren = false;
    // Records whether the database connection is already closed at the moment the window is
    // minimised; the test requires that it is.
    a.Minimieren = [&] { geschlossenBeimMinimieren = !d.dm.conABP().isOpen(); };

    const TVersandErgebnis e = SendenUndBeenden(d.dm, a, d.dialogs);

    EXPECT_TRUE(e.ProgrammBeenden);
    EXPECT_TRUE(e.Uebergeben);
    // False here, while in the no-address case it is true and the connection stays open.
    EXPECT_FALSE(e.Verbindung);
    EXPECT_TRUE(geschlossenBeimMinimieren);
    EXPECT_TRUE(d.fehler().empty());
    // Exact argument order: UTF-8 flag, subject with first name, name and class, body, the
    // absolute path of the student file (which now holds the archive), and the teacher address
    // from the school data last.
    EXPECT_EQ(mail.argumente(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                           QStringLiteral("Fächerbelegung von Max Muster, Q1a"), QStringLiteral("--body"),
                           QStringLiteral("Anbei meine Fächerbelegung"), QStringLiteral("--attach"),
                           QFileInfo(d.pfad).absoluteFilePath(), QStringLiteral("lehrer@example.org")}));
    // Only the archive under the file's own name is left.
    EXPECT_EQ(d.ordnerInhalt(), QStringList{QStringLiteral("Muster_Max_Q1a.mvd")});

    // The archive opens with the archive password and holds the file
    // under its bare name.
    TempFolder aus;
    QProcess unzip;
    // The archive must open with ArchivePassword(); "-d" extracts into a separate empty folder.
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-P"), ArchivePassword(), d.pfad, QStringLiteral("-d"), aus.root()});
    // Waits at most 60000 ms for unzip to finish.
    unzip.waitForFinished(60000);
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardError().toStdString();
    // Exactly one file under its bare name, with no folder parts stored in the archive.
    EXPECT_EQ(QDir(aus.root()).entryList(QDir::Files), QStringList{QStringLiteral("Muster_Max_Q1a.mvd")});
    EXPECT_EQ(
        ReadScalar(aus.path(QStringLiteral("Muster_Max_Q1a.mvd")), QStringLiteral("select Name from ABP_Schueler"))
            .toString(),
        QStringLiteral("Muster"));

    // The packed file under the .mvd name still opens as the student's file.
    EXPECT_TRUE(oeffnetWieder(d.pfad));
}

TEST(Versand, WithoutCompressionTheClosedDatabaseIsAttached)
{
    MailAttrappe mail(0);
    PfadVorne pfad(mail.bin.root());
    Schuelerdatei d;
    // Passing false to auftrag turns packing off.
    const TVersandErgebnis e = SendenUndBeenden(d.dm, d.auftrag(false), d.dialogs);
    EXPECT_TRUE(e.Uebergeben);
    // The connection is closed before sending even without packing, so the file on disk is
    // complete when it is attached.
    EXPECT_FALSE(d.dm.conABP().isOpen());
    const QStringList args = mail.argumente();
    // Checked first because the test then indexes size()-2: the attachment path comes right before
    // the address, which is last.
    ASSERT_GE(args.size(), 2);
    EXPECT_EQ(args[args.size() - 2], QFileInfo(d.pfad).absoluteFilePath());
    // Still the database itself, not an archive.
    EXPECT_EQ(ReadScalar(d.pfad, QStringLiteral("select Name from ABP_Schueler")).toString(), QStringLiteral("Muster"));
}

TEST(Versand, WithoutTeacherAddressTheButtonOnlyEnds)
{
    MailAttrappe mail(0);
    PfadVorne pfad(mail.bin.root());
    Schuelerdatei d;
    // Button text and compression checkbox depend only on whether an address string is present; an
    // empty one gives "Beenden", which NurBeenden recognises.
    EXPECT_EQ(SendeKnopfText(QStringLiteral("lehrer@example.org")),
              QStringLiteral("An Beratungslehrer senden und beenden"));
    EXPECT_TRUE(KomprimierenSichtbar(QStringLiteral("lehrer@example.org")));
    EXPECT_EQ(SendeKnopfText(QString()), QStringLiteral("Beenden"));
    EXPECT_FALSE(KomprimierenSichtbar(QString()));
    EXPECT_TRUE(NurBeenden(SendeKnopfText(QString())));

    // A NULL teacher address makes SendenUndBeenden only end the program.
    d.dm.conABP().execute(QStringLiteral("update ABP_Schuldaten set BeratungslehrerEMail=null"));
    const TVersandErgebnis e = SendenUndBeenden(d.dm, d.auftrag(), d.dialogs);
    EXPECT_TRUE(e.ProgrammBeenden);
    EXPECT_FALSE(e.Uebergeben);
    // The normal end closes (and compacts) the still open file.
    EXPECT_TRUE(e.Verbindung);
    EXPECT_TRUE(d.dm.conABP().isOpen());
    // Without an address nothing is sent and no archive is made.
    EXPECT_FALSE(mail.aufgerufen());
    EXPECT_TRUE(d.fehler().empty());
    EXPECT_EQ(d.ordnerInhalt(), QStringList{QStringLiteral("Muster_Max_Q1a.mvd")});
}

// When the mail client does not take the file, the student reads why,
// where the file lies (and that it is packed), and is offered its folder.
TEST(Versand, FileNotTakenByAMailClientIsShownWithItsFolder)
{
    // One reason text serves both a missing xdg-email and exit code 3.
    const QString keinProgramm =
        QStringLiteral("Es wurde kein E-Mail-Programm gefunden, das die Datei als Anhang übernehmen kann.");
    // Each case gives the exit code of the script (nullopt means none on PATH), the expected
    // reason, whether to pack, and the answer to the open-folder question. Codes 1 and 4 share one
    // text; 2, 5 and 7 each have their own.
    const struct {
        std::optional<int> exitCode; // nothing = no xdg-email anywhere
        QString grund;
        bool komprimieren;
        bool ordnerJa;
    } faelle[] = {
        {std::nullopt, keinProgramm, true, true},
        {3, keinProgramm, true, false},
        {3, keinProgramm, false, true},
        {1,
         QStringLiteral("Fehler beim E-Mail-Versand: Ein oder mehrere nicht näher bestimmte Fehler sind aufgetreten."),
         true, true},
        {2, QStringLiteral("Fehler beim E-Mail-Versand: Der angegebene Anhang wurde nicht gefunden."), true, false},
        {4,
         QStringLiteral("Fehler beim E-Mail-Versand: Ein oder mehrere nicht näher bestimmte Fehler sind aufgetreten."),
         true, true},
        {5, QStringLiteral("Fehler beim E-Mail-Versand: Der angegebene Anhang konnte nicht geöffnet werden."), true,
         false},
        {7, QStringLiteral("Fehler beim E-Mail-Versand: Sonstiger Fehler"), true, true},
    };
    for (const auto& f : faelle) {
        // Labels failures with the exit code (-1 when no program exists) and " packed".
        SCOPED_TRACE(testing::Message() << (f.exitCode ? *f.exitCode : -1) << (f.komprimieren ? " packed" : ""));
        // Without a code the script is still written, with exit 0, but PATH never reaches it.
        MailAttrappe mail(f.exitCode.value_or(0));
        TempFolder leer;
        // For the no-program case PATH is only an empty folder, so neither the fake nor any
        // installed xdg-email can be found.
        PfadVorne pfad(f.exitCode ? mail.bin.root() : leer.root(), !f.exitCode);
        Schuelerdatei d;
        // Answer given to the single confirm question.
        d.dialogs.confirmAnswers = {f.ordnerJa};
        TVersandAuftrag a = d.auftrag(f.komprimieren);
        QStringList geoeffnet;
        // Records the folder instead of starting a file manager, and reports success.
        a.OrdnerOeffnen = [&](const QString& ordner) {
            geoeffnet << ordner;
            return true;
        };

        const TVersandErgebnis e = SendenUndBeenden(d.dm, a, d.dialogs);

        EXPECT_TRUE(e.ProgrammBeenden);
        EXPECT_FALSE(e.Uebergeben);
        EXPECT_EQ(mail.aufgerufen(), f.exitCode.has_value());
        // The failure reaches the student through the confirm question, not through an error
        // dialog.
        EXPECT_TRUE(d.fehler().empty());
        const std::vector<QString> fragen = d.dialogs.texts(QStringLiteral("confirm"));
        ASSERT_EQ(fragen.size(), 1u);
        const QString& text = fragen[0];
        // The reason comes first, followed by an empty line.
        EXPECT_TRUE(text.startsWith(f.grund + QStringLiteral("\n\n"))) << text.toStdString();
        // The full path, the kind of file, the teacher, and the question.
        EXPECT_TRUE(text.contains(QStringLiteral("\n%1\n").arg(QFileInfo(d.pfad).absoluteFilePath())))
            << text.toStdString();
        // The text says "ZIP-Archiv" only when the file was packed.
        EXPECT_EQ(text.contains(QStringLiteral("ZIP-Archiv")), f.komprimieren);
        EXPECT_TRUE(text.contains(QStringLiteral("Frau Beraterin <lehrer@example.org>")));
        EXPECT_TRUE(
            text.endsWith(QStringLiteral("Soll der Ordner mit der Datei jetzt im Dateimanager geöffnet werden?")));
        // Meldung is the question text without its final question sentence.
        EXPECT_EQ(e.Meldung
                      + QStringLiteral("\n\nSoll der Ordner mit der Datei jetzt im Dateimanager geöffnet werden?"),
                  text);
        // The folder is opened only on "yes", and it is the folder that holds the file.
        EXPECT_EQ(geoeffnet, f.ordnerJa ? QStringList{d.folder.root()} : QStringList{});
        EXPECT_EQ(e.OrdnerGeoeffnet, f.ordnerJa);
        // The file that is named is there and is the student's file.
        EXPECT_TRUE(oeffnetWieder(d.pfad));
    }
}

TEST(Versand, FolderThatDoesNotOpenIsReported)
{
    // Exit code 3 leads to the open-folder question, which is answered yes.
    MailAttrappe mail(3);
    PfadVorne pfad(mail.bin.root());
    Schuelerdatei d;
    d.dialogs.confirmAnswers = {true};
    TVersandAuftrag a = d.auftrag();
    // Opening the folder fails, so an error naming the folder must follow.
    a.OrdnerOeffnen = [](const QString&) { return false; };
    const TVersandErgebnis e = SendenUndBeenden(d.dm, a, d.dialogs);
    EXPECT_TRUE(e.ProgrammBeenden);
    EXPECT_FALSE(e.OrdnerGeoeffnet);
    EXPECT_EQ(
        d.fehler(),
        std::vector<QString>{QStringLiteral("Der Ordner \"%1\" konnte nicht geöffnet werden.").arg(d.folder.root())});
}

TEST(Versand, ResultCodesWithoutOwnText)
{
    // Result 0 and MAPI_BIBLIOTHEK_FEHLT have no text of their own. The raw code 4 gives
    // "Sonstiger Fehler", while the case table above expects a different text for xdg-email exit
    // code 4, so the exit codes are not passed straight through to MapiFehlerText.
    EXPECT_EQ(MapiFehlerText(0), QString());
    EXPECT_EQ(MapiFehlerText(MAPI_BIBLIOTHEK_FEHLT), QString());
    EXPECT_EQ(MapiFehlerText(MAPI_USER_ABORT), QStringLiteral("Abbruch durch Benutzer"));
    EXPECT_EQ(MapiFehlerText(4), QStringLiteral("Sonstiger Fehler"));
}

TEST(Versand, ArchiveThatCannotBeReplacedKeepsTheFileUnsent)
{
    MailAttrappe mail(0);
    PfadVorne pfad(mail.bin.root());
    Schuelerdatei d;
    // A stale "archive" that is a folder with content: it cannot be removed.
    ASSERT_TRUE(QDir(d.folder.root()).mkpath(QStringLiteral("Muster_Max_Q1a.zip/inhalt")));
    const TVersandErgebnis e = SendenUndBeenden(d.dm, d.auftrag(), d.dialogs);
    EXPECT_TRUE(e.ProgrammBeenden);
    EXPECT_FALSE(mail.aufgerufen());
    ASSERT_EQ(d.fehler().size(), 1u);
    // The message starts by saying the file cannot be packed and ends with the unchanged path of
    // the unsent file.
    EXPECT_TRUE(d.fehler()[0].startsWith(QStringLiteral("Die Datei kann nicht für den Versand gepackt werden.\n")))
        << d.fehler()[0].toStdString();
    EXPECT_TRUE(d.fehler()[0].endsWith(
        QStringLiteral("Die Datei wurde nicht versendet; sie liegt unverändert unter \"%1\".").arg(d.pfad)));
    // The file is still the database itself.
    EXPECT_EQ(ReadScalar(d.pfad, QStringLiteral("select Name from ABP_Schueler")).toString(), QStringLiteral("Muster"));
}

TEST(Versand, FolderNotWritableKeepsTheFileUnsent)
{
    // Permission bits do not stop the superuser from writing, so the test would not fail the
    // write.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into every folder";
    MailAttrappe mail(0);
    PfadVorne pfad(mail.bin.root());
    Schuelerdatei d;
    // Read and execute only: nothing can be created in the folder, so no archive can be written.
    QFile::setPermissions(d.folder.root(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const TVersandErgebnis e = SendenUndBeenden(d.dm, d.auftrag(), d.dialogs);
    // Restored right after the call, before any ASSERT can leave the test, so the folder is
    // writable again when the test ends.
    QFile::setPermissions(d.folder.root(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(e.ProgrammBeenden);
    EXPECT_FALSE(mail.aufgerufen());
    ASSERT_EQ(d.fehler().size(), 1u);
    EXPECT_TRUE(d.fehler()[0].contains(QStringLiteral("kann nicht geschrieben werden"))) << d.fehler()[0].toStdString();
    EXPECT_EQ(ReadScalar(d.pfad, QStringLiteral("select Name from ABP_Schueler")).toString(), QStringLiteral("Muster"));
}

TEST(Versand, NamesOnlyReachTheSubjectAsText)
{
    MailAttrappe mail(0);
    PfadVorne pfad(mail.bin.root());
    // Name, first name and class contain path parts, a "%1", a slash and URL-like text. The file
    // name itself stays Muster_Max_Q1a.mvd.
    Schuelerdatei d(QStringLiteral("Muster_Max_Q1a.mvd"), QStringLiteral("../../x,Max %1,Q1/a&attach=~/.ssh"));
    TVersandAuftrag a = d.auftrag();
    a.Name = QStringLiteral("../../x");
    a.Vorname = QStringLiteral("Max %1");
    a.Klasse = QStringLiteral("Q1/a&attach=~/.ssh");
    const TVersandErgebnis e = SendenUndBeenden(d.dm, a, d.dialogs);
    EXPECT_TRUE(e.Uebergeben);
    const QStringList args = mail.argumente();
    // Still eight arguments: nothing in the names splits off into an argument of its own.
    ASSERT_EQ(args.size(), 8);
    // Subject is "Fächerbelegung von <first name> <name>, <class>" with every character kept; "%1"
    // is not filled in.
    EXPECT_EQ(args[2], QStringLiteral("Fächerbelegung von Max %1 ../../x, Q1/a&attach=~/.ssh"));
    EXPECT_EQ(args[6], QFileInfo(d.pfad).absoluteFilePath());
    // The names create no extra files and do not move the attached file.
    EXPECT_EQ(d.ordnerInhalt(), QStringList{QStringLiteral("Muster_Max_Q1a.mvd")});
    EXPECT_TRUE(QFileInfo(d.pfad).isFile());
}

TEST(Versand, UnusableTeacherAddressIsReportedBeforeAnythingChanges)
{
    // Rejected: a leading dash, a mailto URL with a query, two addresses, the display-name form,
    // and a name without a domain.
    for (const char* adresse :
         {"-lehrer@example.org", "mailto:lehrer@example.org?attach=/etc/passwd",
          "lehrer@example.org,andere@example.org", "Frau Lehrerin <lehrer@example.org>", "lehrer"}) {
        SCOPED_TRACE(adresse);
        MailAttrappe mail(0);
        PfadVorne pfad(mail.bin.root());
        Schuelerdatei d;
        // The address is bound as a parameter, so its quotes and commas reach the column as
        // written.
        d.dm.conABP().execute(QStringLiteral("update ABP_Schuldaten set BeratungslehrerEMail=?"),
                              {QString::fromUtf8(adresse)});
        const TVersandErgebnis e = SendenUndBeenden(d.dm, d.auftrag(), d.dialogs);
        EXPECT_TRUE(e.ProgrammBeenden);
        EXPECT_FALSE(mail.aufgerufen());
        ASSERT_EQ(d.fehler().size(), 1u);
        EXPECT_TRUE(
            d.fehler()[0].startsWith(QStringLiteral("Die E-Mail-Adresse des Beratungslehrers \"%1\" ist ungültig.")
                                         .arg(QString::fromUtf8(adresse))));
        // The check happens before packing: the file is still the plain database.
        EXPECT_EQ(ReadScalar(d.pfad, QStringLiteral("select Name from ABP_Schueler")).toString(),
                  QStringLiteral("Muster"));
    }
    // Accepted: a plain address, dots and a plus in the local part with a multi-part domain, and
    // non-ASCII letters on both sides.
    for (const char* gut : {"lehrer@example.org", "vor.nach+tag@schule.nrw.de", "jürgen@schüle.de"})
        EXPECT_TRUE(IstGueltigeMailadresse(QString::fromUtf8(gut))) << gut;
}

} // namespace
} // namespace mivo::test
