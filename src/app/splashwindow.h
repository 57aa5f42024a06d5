// The start window: a picture with the product caption, the edition and
// the version number, shown while the program starts.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace mivo {

// The program's four-part version ("1.0.2.41"); empty when the build
// carries none.
QString FileVersionText();

class TFrm_Intro : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Intro(QWidget* parent = nullptr);

    QLabel* lblVersInfo() const { return lblVersInfo_; }
    QLabel* lblVersion() const { return lblVersion_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap bild_;
    QLabel* lblVersInfo_;
    QLabel* lblVersion_;
};

} // namespace mivo
