#include "app/mivoapplication.h"

#include "app/artwork.h"
#include "store/database.h"

#include <QLibraryInfo>
#include <QLocale>

#include <QMessageBox>

#include <cstdio>

namespace mivo {

TMivoApplication::TMivoApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Mivoplaner"));
    setApplicationVersion(QStringLiteral(MIVO_VERSION_TEXT));
}

void TMivoApplication::Einrichten()
{
    // Qt's own dialogs (Ja/Nein, Abbrechen, the file dialog) in German.
    qtTexte_ = std::make_unique<QTranslator>();
    if (qtTexte_->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexte_.get());
    QFont schrift({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    schrift.setPixelSize(12);
    setFont(schrift);
    setWindowIcon(ProgrammSymbol());
}

bool TMivoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The handler of this event ends here. A transaction it had begun
        // rolled back while the error unwound; a plan gesture keeps the rows
        // it had written before the failure and shows the file's rows again,
        // so the window and the file agree.
        UnbehandelterFehler(std::current_exception());
    }
    return false;
}

QString TMivoApplication::FehlerText(const std::exception_ptr& fehler)
{
    QString detail;
    try {
        std::rethrow_exception(fehler);
    } catch (const DbError& e) {
        detail = QStringLiteral("%1 (Fehlercode %2)").arg(e.text(), QString::number(e.code()));
    } catch (const std::exception& e) {
        detail = QString::fromUtf8(e.what());
    } catch (...) {
        detail = QStringLiteral("unbekannter Fehler");
    }
    return QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten:\n\n%1\n\n"
                          "Die Beratungsdatei bleibt erhalten; eine Änderung, die bei diesem Fehler "
                          "noch nicht abgeschlossen war, wurde nicht gespeichert. Bitte prüfen Sie "
                          "Ihre letzte Eingabe.")
        .arg(detail);
}

void TMivoApplication::UnbehandelterFehler(const std::exception_ptr& fehler)
{
    const QString text = FehlerText(fehler);
    // An error while the box of an earlier one is open goes to the log only:
    // boxes must not pile up.
    if (zeigtFehler_) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    zeigtFehler_ = true;
    try {
        if (anzeige_)
            anzeige_(text);
        else
            QMessageBox::critical(activeWindow(), QStringLiteral("Fehler"), text);
    } catch (...) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    zeigtFehler_ = false;
}

} // namespace mivo
