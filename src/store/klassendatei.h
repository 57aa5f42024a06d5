// The counseling teacher's class file: a complete counseling file at the
// current schema version, made from the school's data and a subject
// catalog, which the students' program opens as any delivered file.
#pragma once

#include "store/csvdatei.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace mivo {

class Database;

// A wrong input of the counseling teacher (an option, a catalog row, a
// student row); the text is a German sentence.
class KlassenFehler : public std::runtime_error {
public:
    explicit KlassenFehler(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// The school forms a class file can be made for.
QStringList Schulformen();
// The exam regulations a student may have at a school of the form.
QStringList PruefOrdnungenDerSchulform(const QString& schulformKrz);
// The regulation a new class file of the form takes when none is given.
QString StandardPruefOrdnung(const QString& schulformKrz);
// The counseling semesters: "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2".
QStringList Beratungshalbjahre();

// One subject of a catalog, as its CSV row gives it. Flags hold "J"/"N".
struct KatalogFach {
    int zeile = 0; // line in the CSV file
    QString FachKrz;
    QString Bezeichnung;
    QString StatistikKrz;
    QString Fachgruppe;
    int Aufgabenfeld = 0;
    int Sortierung = 0;
    QString IstSprache = QStringLiteral("N");
    QString Unterichtssprache = QStringLiteral("D");
    QString LK_Moegl = QStringLiteral("J");
    QString Abi_Moegl = QStringLiteral("J");
    QString AlsNeueFSInSII = QStringLiteral("N");
    std::array<QString, 6> Angebot{QStringLiteral("J"), QStringLiteral("J"), QStringLiteral("J"),
                                   QStringLiteral("J"), QStringLiteral("J"), QStringLiteral("J")};
    std::optional<int> E1_WStd, E2_WStd, Q_WStd;
    QString Leitfach, Leitfach2;
    QString E1_S_M, E2_S_M;
};

// The subjects of a catalog CSV. Required columns: FachKrz, Bezeichnung,
// StatistikKrz, Fachgruppe, Aufgabenfeld; optional: Sortierung, IstSprache,
// Unterichtssprache, LK_Moegl, Abi_Moegl, AlsNeueFSInSII, E1 … Q4, E1_WStd,
// E2_WStd, Q_WStd, Leitfach, Leitfach2, E1_S_M, E2_S_M (defaults as for a
// new catalog row). Throws KlassenFehler naming the line of a bad row.
std::vector<KatalogFach> KatalogAusCsv(const CsvTabelle& csv);

// What `class new` is told about the school.
struct KlassenAngaben {
    QString SchulformKrz;
    QString Schule; // first name line
    QString Strasse; // second line
    QString Ort; // third line
    QString PruefOrdnung;
    QString Beratungslehrer;
    QString EMail;
    QString Beratungshalbjahr = QStringLiteral("EF.1");
    int SprachenfolgeModus = 0; // 0, 1 or 2
};

// Checks the school data; throws KlassenFehler. Fills the regulation of the
// school form when none is given.
void KlassenAngabenPruefen(KlassenAngaben& angaben);

// Writes a new class file: all tables at the current version, the school
// row with the student-file marker, the subject groups and the catalog,
// the course types of the school form, and the religions as impossible
// pairs. An existing file is refused; a failure leaves no file behind.
void KlassendateiAnlegen(const QString& pfad, KlassenAngaben angaben, const std::vector<KatalogFach>& katalog);

} // namespace mivo
