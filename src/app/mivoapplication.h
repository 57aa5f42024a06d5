// The application object of the window program: it catches every error
// that escapes an event handler, shows it in a German message box and lets
// the program go on with its file intact.
#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <exception>
#include <functional>
#include <memory>

namespace mivo {

class TMivoApplication : public QApplication {
    Q_OBJECT
public:
    TMivoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The program's look: Qt's own dialogs in German, the window font and
    // the program's icon.
    void Einrichten();

    // How an unhandled error is shown: a German error box unless replaced
    // (the tests record the text instead).
    using Fehleranzeige = std::function<void(const QString& text)>;
    void setFehleranzeige(Fehleranzeige anzeige) { anzeige_ = std::move(anzeige); }

    // The German text shown for an error that no handler caught.
    static QString FehlerText(const std::exception_ptr& fehler);

    // Shows the error now (also for callers that catch it themselves).
    void UnbehandelterFehler(const std::exception_ptr& fehler);

private:
    std::unique_ptr<QTranslator> qtTexte_;
    Fehleranzeige anzeige_;
    bool zeigtFehler_ = false;
};

} // namespace mivo
