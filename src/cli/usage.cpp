// The usage text of mivo-cli: one line per command and per option. A new
// command adds its line to the table here.
#include "cli/cli.h"

#include <iterator>

namespace mivo::cli {

namespace {

// One row of the help table: the call as typed and its explanation. Both are UTF-8 literals
// because the texts hold ellipses and umlauts.
struct Zeile {
    const char* aufruf;
    const char* text;
};

// Every command, as it is called.
const Zeile kBefehle[] = {
    {"new DATEI", "legt eine leere Beratungsdatei an"},
    {"sql DATEI [ANWEISUNG…]", "führt SQL auf der Datei aus (ohne Anweisung von der Standardeingabe)"},
    {"pack DATEI", "packt die Datei in das Archiv mit Kennwort unter ihrem eigenen Namen"},
    {"unpack DATEI", "packt ein solches Archiv an seinem Ort aus"},
    {"choose DATEI --student ID", "beschränkt eine Klassendatei auf einen Schüler, gibt den neuen Pfad aus"},
    {"check DATEI [--phase E1|E2|G]", "prüft die Belegung: Meldungen nach Gruppen, Kurse und Stunden"},
    {"check DATEI --all-students", "… für jeden Schüler einer Klassendatei in einem Lauf"},
    {"show DATEI", "zeigt das Belegungsraster mit seinen Markierungen"},
    {"click DATEI FACH SPALTE", "ein Klick auf eine Zelle (SPALTE: E1 E2 Q1 Q2 Q3 Q4 AF)"},
    {"clear-cell DATEI FACH SPALTE", "die Entf-Taste auf einer Zelle"},
    {"copy-forward DATEI VON BIS", "schreibt die Wahlen eines Halbjahres hoch (VON/BIS: E1 … Q4)"},
    {"suggest DATEI [--phase E1|E2|G]",
     "schlägt je Meldung der Gruppen B und S Änderungen der Belegung vor, die sie beheben (beste zuerst)"},
    {"clear DATEI --from E1|Q1", "löscht die Belegung ab EF.1 oder ab Q1.1"},
    {"sheet DATEI --pdf AUSGABE [--faecher alle|belegt]",
     "schreibt den Beratungsbogen als PDF (ohne --student: die Bögen aller Schüler einer Klassendatei)"},
    {"class new DATEI --schulform GY|GE|WB --schule NAME [--strasse …] [--ort …] [--pruefordnung …] "
     "[--lehrer NAME] [--email ADRESSE] [--beratungshalbjahr EF.1|…] [--sprachenfolge 0|1|2] "
     "[--katalog KATALOG.csv]",
     "legt eine Klassendatei mit dem Fächerkatalog der Schulform (oder der Schule) an"},
    {"class import DATEI SCHUELER.csv",
     "übernimmt Schülerinnen und Schüler mit ihrer Sprachenfolge aus einer CSV-Datei"},
    {"class collect DATEI RUECKLAUF… [--force]",
     "übernimmt die zurückgeschickten Dateien (.mvd oder .zip, auch Ordner) in die Klassendatei"},
    {"class report DATEI [--pdf AUSGABE] [--csv AUSGABE] [--json]",
     "prüft alle Schüler neu: Übersicht der Klasse und Kursbedarf je Fach und Halbjahr"},
};

// Every option.
const Zeile kOptionen[] = {
    {"--student ID", "der Schüler einer Datei mit mehreren Schülern (die Datei wird nicht verkleinert)"},
    {"--json", "Ausgabe als JSON"},
    {"--force", "class collect: übernimmt auch Dateien, die älter sind als der Stand der Klassendatei"},
    {"--help, -h", "zeigt diese Hilfe"},
};

// Beyond this width a call stands on its own line, its text under it.
constexpr int kSpalte = 34;

// Appends anzahl rows, each indented by two spaces. A call of at most kSpalte (34) characters is
// left-aligned and padded to 34 by the negative field width, followed by two spaces and the text.
// A longer call gets its own line, and its text goes on the next line behind 34 spaces, so it
// lines up with the text column of the short rows.
void anhaengen(QString& text, const Zeile* zeilen, std::size_t anzahl)
{
    for (std::size_t i = 0; i < anzahl; ++i) {
        const QString aufruf = QString::fromUtf8(zeilen[i].aufruf);
        const QString erklaerung = QString::fromUtf8(zeilen[i].text);
        // Example: "check DATEI [--phase E1|E2|G]" has 29 characters and stays on one line with 5
        // spaces of padding; "sheet DATEI --pdf AUSGABE [--faecher alle|belegt]" is longer than 34
        // and takes the two-line form.
        if (aufruf.size() > kSpalte)
            text += QStringLiteral("  %1\n  %2  %3\n").arg(aufruf, QString(kSpalte, QLatin1Char(' ')), erklaerung);
        else
            text += QStringLiteral("  %1  %2\n").arg(aufruf, -kSpalte).arg(erklaerung);
    }
}

} // namespace

// Heading, command table, option table, then the closing note on exit codes. std::size counts each
// array, so a new table row needs no other change.
QString usageText()
{
    QString text = QStringLiteral("Aufruf: mivo-cli BEFEHL DATEI [Argumente] [--student ID] [--json]\n\nBefehle:\n");
    anhaengen(text, kBefehle, std::size(kBefehle));
    text += QStringLiteral("\nOptionen:\n");
    anhaengen(text, kOptionen, std::size(kOptionen));
    // The 2 promised here is the code openFile returns when FILE is missing.
    text += QStringLiteral("\nFehler werden auf der Standardfehlerausgabe gemeldet; der Rückgabewert ist dann nicht 0 "
                           "(2 bei einem falschen Aufruf).");
    return text;
}

} // namespace mivo::cli
