/*
 * Builds new counseling files. CreateDeliveredFile writes the base tables and a script's rows in
 * one transaction. CreateCounselingFile adds the marker row that way and then has the data module
 * upgrade the file to the current schema.
 */
#include "store/newfile.h"

#include "store/database.h"
#include "store/datamodule.h"
#include "store/schema.h"
#include "store/userdialogs.h"

#include <QFileInfo>

#include <stdexcept>

namespace mivo {

void CreateDeliveredFile(const QString& path, const QString& sqlScript)
{
    if (QFileInfo::exists(path))
        throw std::runtime_error(QStringLiteral("Die Datei \"%1\" ist bereits vorhanden.").arg(path).toStdString());
    Database db;
    db.open(path, DatabasePassword(), Database::Share::DenyNone, true);
    // tx.commit is reached only when every base statement and the script ran without throwing.
    Transaction tx(db);
    for (const QString& statement : BaseSchemaStatements())
        db.exec(statement);
    if (!sqlScript.trimmed().isEmpty())
        db.exec(sqlScript);
    tx.commit();
}

void CreateCounselingFile(const QString& path)
{
    CreateDeliveredFile(path,
                        QStringLiteral("insert into ABP_Schuldaten (Schulnr, SchulformKrz, Beratungshalbjahr) "
                                       "values ('Mivo', 'GY', 'EF.1');"));
    SilentDialogs silent;
    TDM dm(silent);
    dm.Connect(path);
    // A false result from the upgrade becomes an exception, like every other failure here.
    if (!dm.UpgradeSchema())
        throw std::runtime_error("Die Datenbankstruktur konnte nicht angelegt werden.");
}

} // namespace mivo
