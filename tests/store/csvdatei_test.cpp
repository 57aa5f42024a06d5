// Reading the schools' CSV files: encodings, separators, quoting, and the
// line of a broken row.
#include "store/csvdatei.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

namespace mivo::test {
namespace {

TEST(CsvDatei, ReadsWhatSpreadsheetsWrite)
{
    // Each case gives the raw file bytes, the separator the reader must detect, and the fields of
    // the single data row. The header line is not part of zeilen.
    const struct {
        const char* fall;
        QByteArray bytes;
        QChar trenner;
        QStringList ersteZeile;
    } faelle[] = {
        {"UTF-8 with byte-order mark",
         QByteArray("\xEF\xBB\xBFName;Vorname\r\nM\xC3\xBCller;J\xC3\xBCrgen\r\n"),
         QLatin1Char(';'),
         {QStringLiteral("Müller"), QStringLiteral("Jürgen")}},
        {"UTF-8 without mark",
         QByteArray("Name;Vorname\nD'Angelo;Giulia\n"),
         QLatin1Char(';'),
         {QStringLiteral("D'Angelo"), QStringLiteral("Giulia")}},
        {"Windows-1252",
         QByteArray("Name;Vorname\r\nM\xFCller;Fran\xE7ois \x80\r\n"),
         QLatin1Char(';'),
         {QStringLiteral("Müller"), QStringLiteral("François €")}},
        {"comma and quoted fields",
         QByteArray("Name,Vorname\n\"Meyer, Dr.\",\"Anna \"\"Anni\"\"\"\n"),
         QLatin1Char(','),
         {QStringLiteral("Meyer, Dr."), QStringLiteral("Anna \"Anni\"")}},
        {"semicolon inside quotes of the header",
         QByteArray("\"A;B\",C,D\nx,y,z\n"),
         QLatin1Char(','),
         {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}},
        {"line break inside quotes",
         QByteArray("Name;Bemerkung\nAbel;\"zwei\nZeilen\"\n"),
         QLatin1Char(';'),
         {QStringLiteral("Abel"), QStringLiteral("zwei\nZeilen")}},
        {"blank and empty rows skipped",
         QByteArray("Name;Vorname\n\n;;\nAbel;Anna\n;\n"),
         QLatin1Char(';'),
         {QStringLiteral("Abel"), QStringLiteral("Anna")}},
    };
    // Case by case: a UTF-8 byte-order mark is dropped and CRLF endings are accepted. Bytes that
    // are not valid UTF-8 are read as Windows-1252. Doubled quotes inside a quoted field become
    // one quote. A separator or a line break inside quotes belongs to the field, and a quoted
    // semicolon in the header does not make ';' the separator. Lines that are blank or hold only
    // separators produce no row.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const CsvTabelle t = CsvLesen(f.bytes);
        EXPECT_EQ(t.trenner, f.trenner);
        // ASSERT ends this case before front() is called on an empty list.
        ASSERT_EQ(t.zeilen.size(), 1u);
        EXPECT_EQ(t.zeilen.front().felder, f.ersteZeile);
    }
}

TEST(CsvDatei, HeaderNamesInAnyCaseAndTheLineOfEachRow)
{
    // Physical lines here: the header is 1, Abel is 2, the blank line is 3, Brandt starts on 4 and
    // its quoted break runs into 5, and Cramer is 6.
    const CsvTabelle t = CsvLesen("NAME; vorname \nAbel;Anna\n\nBrandt;\"Ben\njamin\"\nCramer;Clara\n");
    // Header names are matched without regard to case or surrounding spaces, so " vorname " is
    // found as "Vorname".
    EXPECT_EQ(t.spalte(QStringLiteral("Name")), 0);
    EXPECT_EQ(t.spalte(QStringLiteral("Vorname")), 1);
    // spalte gives an empty optional for a header that does not exist, not -1.
    EXPECT_FALSE(t.spalte(QStringLiteral("Klasse")));
    ASSERT_EQ(t.zeilen.size(), 3u);
    // A row's zeile is the line on which the row starts, so Brandt reports 4 even though it ends
    // on 5. The skipped blank line still counts.
    EXPECT_EQ(t.zeilen[0].zeile, 2);
    EXPECT_EQ(t.zeilen[1].zeile, 4);
    EXPECT_EQ(t.zeilen[2].zeile, 6);
    EXPECT_EQ(t.feld(t.zeilen[2], QStringLiteral("vorName")), QStringLiteral("Clara"));
    // Asking for a column the file lacks gives an empty string rather than an error.
    EXPECT_EQ(t.feld(t.zeilen[2], QStringLiteral("Klasse")), QString());
}

TEST(CsvDatei, BrokenQuotingAndEmptyFilesAreErrorsWithTheirLine)
{
    const struct {
        const char* fall;
        QByteArray bytes;
        const char* meldung;
    } faelle[] = {
        {"text after a closing quote", "Name;Vorname\nAbel;Anna\n\"Brandt\"x;Ben\n", "Zeile 3"},
        {"quote never closed", "Name;Vorname\nAbel;Anna\nBrandt;\"Ben\n", "Zeile 3"},
        {"empty file", "", "leer"},
        {"only blank lines", "\n\r\n\n", "leer"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        try {
            CsvLesen(f.bytes);
            // This line is reached only when CsvLesen returns normally, which counts as a failure
            // in every case.
            ADD_FAILURE() << "no error";
        } catch (const CsvFehler& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(f.meldung))) << e.text().toStdString();
        }
    }
}

} // namespace
} // namespace mivo::test
