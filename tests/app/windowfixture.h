// A main window over a scripted dialog stand-in, and the files it opens.
#pragma once

#include "app/mainwindow.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "support/fixtures.h"
#include "support/qstringprinter.h"

#include <QObject>

#include <memory>

namespace mivo::test {

struct Window {
    ScriptedDialogs dialogs;
    TDM dm{dialogs};
    std::unique_ptr<TFrm_AbiBeratung> w = std::make_unique<TFrm_AbiBeratung>(dm, dialogs);
    int programmEnde = 0;
    int pruefungen = 0;

    Window()
    {
        QObject::connect(w.get(), &TFrm_AbiBeratung::programmBeenden, [this] { ++programmEnde; });
        QObject::connect(w.get(), &TFrm_AbiBeratung::pruefungDurchgefuehrt, [this] { ++pruefungen; });
    }

    bool start(const QString& path)
    {
        w->setStartDatei(path);
        return w->Starten();
    }

    template <class T>
    T* child(const char* name) const
    {
        return w->findChild<T*>(QLatin1String(name));
    }

    // Closes the window as the program's end does (connection closed, file
    // compacted).
    void close() { w.reset(); }
};

// The stored message texts of a group, in their order.
inline QStringList StoredMessages(Database& db, int schuelerId, const char* gruppe)
{
    QStringList texts;
    const ResultSet rs = db.query(QStringLiteral("select Fehlertext from ABP_SchuelerFehlermeldungen "
                                                 "where Schueler_ID=? and Fehlergruppe=? order by Sortierung"),
                                  {schuelerId, QString::fromLatin1(gruppe)});
    for (const QVariantList& row : rs.rows)
        texts << row[0].toString();
    return texts;
}

} // namespace mivo::test
