// The range dialog of copying forward, "Wahlen hochschreiben von...bis":
// the first semester (EF.1 .. Q2.1) and the last one (EF.2 .. Q2.2). OK
// closes it only for a range whose last semester follows the first; any
// other range gets the error "Falsche Angaben" and the dialog stays open.
#pragma once

#include <QDialog>
#include <QString>

#include <optional>
#include <utility>

class QComboBox;
class QPushButton;

namespace mivo {

class UserDialogs;

class TFrm_HochschreibenAbschnitt : public QDialog {
    Q_OBJECT
public:
    // Opens on the entries of these codes (von "E1" .. "Q3", bis "E2" .. "Q4").
    TFrm_HochschreibenAbschnitt(UserDialogs& dialogs, const QString& von, const QString& bis,
                                QWidget* parent = nullptr);

    QString von() const;
    QString bis() const;
    QComboBox* cbxVon() const { return cbxVon_; }
    QComboBox* cbxBis() const { return cbxBis_; }
    QPushButton* btnOK() const { return btnOK_; }
    QPushButton* btnAbbrechen() const { return btnAbbrechen_; }
    // The width the whole title needs in a title bar.
    int MindestBreite() const;

    // Shows the dialog modally, centred on its parent: the confirmed range,
    // or nothing after "Abbrechen".
    static std::optional<std::pair<QString, QString>> Fragen(UserDialogs& dialogs, const QString& von,
                                                             const QString& bis, QWidget* parent);

public slots:
    void accept() override;

private:
    UserDialogs& dialogs_;
    QComboBox* cbxVon_;
    QComboBox* cbxBis_;
    QPushButton* btnOK_;
    QPushButton* btnAbbrechen_;
};

} // namespace mivo
