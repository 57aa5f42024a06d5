/*
 * Opens the counseling file named by the first positional argument, picks a student and loads that
 * student through the session's TSchuelerSitzung, returning shell exit codes: 0 when opened, 1
 * when the file or student fails, 2 when the file argument is missing. openStudent builds on
 * openFile and hasStudents and then calls loadStudent, while loadEveryStudent repeats loadStudent
 * for each student inside one transaction. check and loadStudent both store the latest check run
 * and its phase in the session, and Bearbeitung starts from those two fields.
 */
#include "cli/session.h"

#include "store/database.h"

#include <algorithm>

namespace mivo::cli {

int openFile(const Args& args, Session& session)
{
    // Code 2 marks a wrong call, as the usage text promises; a file that DateiOeffnen rejects
    // gives 1 instead.
    if (args.positional.isEmpty()) {
        printErr(QStringLiteral("Es wurde keine Datei angegeben."));
        return 2;
    }
    return session.sitzung.DateiOeffnen(args.positional.front()) ? 0 : 1;
}

// The student is stored before loading. The load's check result becomes lastCheck, and phase and
// lastPhase both take the default phase, so a Bearbeitung built next starts on that phase.
void loadStudent(Session& session, const StudentChoice& student)
{
    session.student = student;
    session.lastCheck = session.sitzung.SchuelerLaden(student.id);
    session.lastPhase = session.phase = session.sitzung.standardPhase();
}

bool hasStudents(const Session& session)
{
    if (!session.file.students.empty())
        return true;
    printErr(QStringLiteral("Die Datei \"%1\" enthält keine Schülerdaten.").arg(session.file.path));
    return false;
}

int loadEveryStudent(Session& session, const std::function<int(const StudentChoice&)>& each)
{
    // The transaction spans the whole loop. A non-zero code from each returns before commit is
    // reached; an empty each only loads the students.
    Transaction tx(session.dm->conABP());
    for (const StudentChoice& student : session.file.students) {
        loadStudent(session, student);
        if (each) {
            if (const int rc = each(student))
                return rc;
        }
    }
    tx.commit();
    return 0;
}

int openStudent(const Args& args, Session& session, bool prepare)
{
    if (const int rc = openFile(args, session))
        return rc;
    if (!hasStudents(session))
        return 1;
    const auto& students = session.file.students;
    // The value must parse as an integer: if toInt fails, ok stays false and the lambda matches
    // nobody, so "abc" gets the same message as an unknown ID.
    if (const auto wanted = args.option(QStringLiteral("--student"))) {
        bool ok = false;
        const int id = wanted->toInt(&ok);
        const auto it =
            std::find_if(students.begin(), students.end(), [&](const StudentChoice& s) { return ok && s.id == id; });
        if (it == students.end()) {
            printErr(QStringLiteral("In der Datei gibt es keinen Schüler mit der ID %1.").arg(*wanted));
            return 1;
        }
        session.student = *it;
    } else if (students.size() == 1) {
        session.student = students.front();
    } else {
        printErr(QStringLiteral("Die Datei enthält %1 Schüler: bitte mit --student ID einen auswählen.")
                     .arg(students.size()));
        return 1;
    }
    // With prepare false only session.student is set; the caller loads it later.
    if (prepare)
        loadStudent(session, session.student);
    return 0;
}

TPruefErgebnis Session::check(const QString& phase)
{
    // lastCheck keeps the run; the caller gets its own copy through the by-value return.
    lastCheck = sitzung.Pruefen(phase);
    lastPhase = phase;
    return *lastCheck;
}

QJsonObject studentJson(Session& session)
{
    // Only row 0 is read; the id field comes from the session, not from the query.
    const ResultSet rs = session.dm->conABP().query(
        QStringLiteral("select ID, Name, Vorname, Klasse, PruefOrdnung from ABP_Schueler where ID=?"),
        {session.student.id});
    QJsonObject o;
    o[QStringLiteral("id")] = session.student.id;
    o[QStringLiteral("name")] = rs.text(0, QStringLiteral("Name"));
    o[QStringLiteral("vorname")] = rs.text(0, QStringLiteral("Vorname"));
    o[QStringLiteral("klasse")] = rs.text(0, QStringLiteral("Klasse"));
    o[QStringLiteral("pruefOrdnung")] = rs.text(0, QStringLiteral("PruefOrdnung"));
    return o;
}

} // namespace mivo::cli
