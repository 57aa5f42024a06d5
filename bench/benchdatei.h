// The files the benchmarks work on: the SQL the build generated
// (bench/make-class-file.py) or a demo's SQL, made into a counseling file
// in a temporary folder as the teacher's edition delivers it.
#pragma once

#include "store/newfile.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>

namespace mivo::bench {

// The text of an SQL script; throws when it cannot be read.
inline QString SqlLesen(const char* pfad)
{
    QFile script(QString::fromUtf8(pfad));
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("the SQL script is missing: ") + pfad);
    return QString::fromUtf8(script.readAll());
}

// Makes the file NAME in DIR from the script at SQLPFAD; its path.
inline QString DateiAnlegen(const QTemporaryDir& dir, const char* sqlPfad, const QString& name)
{
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder");
    const QString path = dir.filePath(name);
    CreateDeliveredFile(path, SqlLesen(sqlPfad));
    return path;
}

} // namespace mivo::bench
