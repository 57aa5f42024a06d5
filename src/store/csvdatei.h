// Reading the CSV files a school's spreadsheet or administration software
// writes: UTF-8 with or without byte-order mark or Windows-1252, ";" or ","
// between the fields, quoted fields. The quoting is parsed by libcsv in its
// strict mode, so a broken quote is an error and never a silently shifted
// row.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace mivo {

// A CSV file that cannot be read; the text is a German sentence (with the
// line number where there is one).
class CsvFehler : public std::runtime_error {
public:
    explicit CsvFehler(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// One data row: its fields and the line of the file where it begins.
struct CsvZeile {
    int zeile = 0;
    QStringList felder;
};

// The header and the data rows. Blank lines are skipped.
struct CsvTabelle {
    QStringList kopf;
    std::vector<CsvZeile> zeilen;
    QChar trenner;

    // Column index of a header name, compared without regard to letter
    // case and surrounding blanks; nothing when the header lacks it.
    std::optional<int> spalte(const QString& name) const;
    // The field of the row in the named column; empty when the column or
    // the field is missing. Surrounding blanks are removed.
    QString feld(const CsvZeile& z, const QString& name) const;
};

// The separator: ";" or ",", whichever occurs more often outside quotes in
// the first line (";" on a tie).
char CsvTrenner(const QByteArray& ersteZeile);

// Parses the bytes of a CSV file: UTF-8 (a byte-order mark is dropped)
// when the bytes are valid UTF-8, otherwise Windows-1252. Throws CsvFehler when the quoting is
// broken or the file holds no header.
CsvTabelle CsvLesen(const QByteArray& bytes);
// Reads and parses a file; a file that cannot be read throws CsvFehler.
CsvTabelle CsvDateiLesen(const QString& pfad);

} // namespace mivo
