// Taking the students' returned files back into the class file: each
// returned file is identified by its one student, checked against the
// class file and, when it is not older than what the class file holds,
// its plan, options, comment, dates, messages and counts are taken over.
// The returned files themselves are only ever read from a copy.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace mivo {

class Database;

enum class RuecklaufStatus { Uebernommen, Abgelehnt, Aelter };

struct RuecklaufEintrag {
    QString datei; // the returned file as given
    QString schueler; // "Name, Vorname (Klasse)"; empty when not identified
    int schuelerId = 0;
    RuecklaufStatus status = RuecklaufStatus::Abgelehnt;
    QString grund; // German reason for a refused or older file
    int anzahlB = 0; // messages of the returned file by group
    int anzahlS = 0;
};

// "übernommen", "abgelehnt", "älter".
QString RuecklaufStatusText(RuecklaufStatus status);

// The returned files among the paths: files as given, folders by their
// ".mvd" and ".zip" files (not their subfolders), in name order. Throws
// KlassenFehler for a missing path or when no returned file is found.
QStringList RuecklaufDateienSammeln(const QStringList& pfade);

// Copies the class file beside itself under a name with the date and
// time and the extension ".bak"; returns the copy's path. Throws
// KlassenFehler when the copy cannot be made.
QString KlassendateiSichern(const QString& pfad);

// Takes the returned files into the open class file, each student in one
// transaction. A file older than the class file's state of that student
// is left unless `erzwingen`.
std::vector<RuecklaufEintrag> RuecklaufUebernehmen(Database& klasse, const QStringList& dateien, bool erzwingen);

} // namespace mivo
