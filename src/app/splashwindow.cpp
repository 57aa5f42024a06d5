/*
 * Builds the frameless splash window: a fixed 782×523 widget that paints a start picture made for
 * that size. Over the picture sit bold dark-blue labels for the program name, the edition, the
 * version number and three publisher lines. The window is centred on the primary screen when one
 * exists.
 */
#include "app/splashwindow.h"

#include "app/artwork.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace mivo {

namespace {

// Creates a bold label at a fixed position and pixel size, with a transparent background so the
// picture shows through; the parent owns it.
QLabel* beschriftung(QWidget* parent, const char* name, const QString& text, int pixel, const QRect& ort,
                     Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setPixelSize(pixel);
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(ort);
    l->setAlignment(ausrichtung);
    l->setStyleSheet(QStringLiteral("color: #1f3a63; background: transparent;"));
    return l;
}

} // namespace

// The version text comes from a build-time macro; without it the version label reads only
// "Versionsnummer ".
QString FileVersionText()
{
#ifdef MIVO_VERSION_TEXT
    return QStringLiteral(MIVO_VERSION_TEXT);
#else
    return QString();
#endif
}

TFrm_Intro::TFrm_Intro(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Frm_Intro"));
    setWindowTitle(QStringLiteral("Mivoplaner (Mivo)"));
    setFixedSize(782, 523);
    // The picture is built once for the fixed size; paintEvent only draws it at the origin.
    bild_ = StartBild(size());

    auto* caption = beschriftung(this, "lblCaption", QStringLiteral("Mivoplaner (Mivo)"), 21, QRect(24, 22, 407, 32));
    caption->setWordWrap(true);
    // The edition's text replaces the design text of the label.
    lblVersInfo_ =
        beschriftung(this, "lblVersInfo", QStringLiteral("Version für Beratungslehrer und Beratungslehrerinnen"), 15,
                     QRect(24, 66, 480, 24));
    lblVersInfo_->setText(QStringLiteral("Version für Schüler und Schülerinnen"));
    lblVersion_ = beschriftung(this, "lblVersion", QStringLiteral("Versionsnummer ") + FileVersionText(), 12,
                               QRect(24, 100, 407, 20));

    const char* const herausgeber[] = {"Laufbahnplanung", "für die gymnasiale Oberstufe",
                                       "und das Weiterbildungskolleg"};
    // The publisher lines stack in 20-pixel steps at y 22, 42 and 62, each right-aligned in a
    // 288-pixel box starting at x 470.
    for (int i = 0; i < 3; ++i)
        beschriftung(this, "lblHerausgeber", QString::fromUtf8(herausgeber[i]), 12, QRect(470, 22 + 20 * i, 288, 20),
                     Qt::AlignRight | Qt::AlignTop);

    // The compiled label is created with empty text and stays hidden.
    auto* compiled = beschriftung(this, "lblCompiled", QString(), 10, QRect(24, 126, 300, 16));
    compiled->hide();

    // Moves the widget so its centre lands on the centre of the screen's available area; without a
    // primary screen it keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrm_Intro::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, bild_);
}

} // namespace mivo
