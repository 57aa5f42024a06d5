/*
 * Draws the program's pictures in code with QPainter: a start picture and two multi-size icons.
 * StartBild paints a wave background, a separator line, a sample plan sheet with a green check
 * mark at its lower right, and a three-station path. The helpers set their own pen, brush and font
 * instead of relying on the painter's state. ProgrammSymbol and DruckerSymbol each draw one design
 * on a fixed grid of 64 and 16 units. They scale it to every listed pixel size and add each size
 * to one QIcon.
 */
#include "app/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace mivo {

namespace {

// These colours make up the shared palette of the start picture and both icons.
const QColor kDunkelblau(0x2b, 0x4c, 0x7e);
const QColor kHellblau(0x9b, 0xbb, 0xe0);
const QColor kGelb(0xf2, 0xc1, 0x4e);
const QColor kGruen(0x2e, 0x9e, 0x4f);

// The disc has a white rim of width rand, and the tick's points are fractions of the radius, so
// the mark scales with it. For example, radius 30 starts the tick 16.5 left of the centre.
void hakenZeichnen(QPainter& p, const QPointF& mitte, qreal radius, qreal rand)
{
    p.setPen(QPen(Qt::white, rand));
    p.setBrush(kGruen);
    p.drawEllipse(mitte, radius, radius);
    QPainterPath haken;
    haken.moveTo(mitte + QPointF(-0.55 * radius, 0.02 * radius));
    haken.lineTo(mitte + QPointF(-0.15 * radius, 0.42 * radius));
    haken.lineTo(mitte + QPointF(0.58 * radius, -0.40 * radius));
    // The tick's stroke is 28% of the radius, with round caps and joins.
    p.setPen(QPen(Qt::white, radius * 0.28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(haken);
}

// A plan sheet: subjects down, the six semesters across.
void planblattZeichnen(QPainter& p, const QRectF& blatt)
{
    struct Zeile {
        const char* fach;
        const char* kursarten[6];
        QColor farbe;
    };
    // Sample rows with their course types per semester and a row colour; only "LK" cells get a
    // yellow backing below.
    const Zeile zeilen[] = {
        {"Deutsch", {"S", "S", "S", "S", "S", "S"}, QColor(0xfd, 0xe9, 0xd9)},
        {"Englisch", {"S", "S", "LK", "LK", "LK", "LK"}, QColor(0xfd, 0xe9, 0xd9)},
        {"Geschichte", {"M", "M", "M", "M", "", ""}, QColor(0xe4, 0xdf, 0xec)},
        {"Mathematik", {"S", "S", "LK", "LK", "LK", "LK"}, QColor(0xda, 0xee, 0xf3)},
        {"Biologie", {"S", "S", "S", "S", "S", "M"}, QColor(0xda, 0xee, 0xf3)},
        {"Religion", {"M", "M", "M", "M", "M", "M"}, QColor(0xeb, 0xf1, 0xde)},
        {"Sport", {"M", "M", "M", "M", "M", "M"}, QColor(0xeb, 0xf1, 0xde)},
    };
    const char* const semester[] = {"EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};

    // Shadow, sheet and title band.
    p.setPen(Qt::NoPen);
    // The shadow is offset 7 right and 8 down and drawn first, so the sheet covers all but its
    // lower right edge.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(blatt.translated(7, 8), 10, 10);
    p.setBrush(Qt::white);
    p.setPen(QPen(kDunkelblau, 2.5));
    p.drawRoundedRect(blatt, 10, 10);
    const qreal kopf = 34;
    QPainterPath band;
    // A rounded rect 10 taller than the band, minus a plain strip over those last 10, leaves round
    // top corners and a straight lower edge at kopf.
    band.addRoundedRect(QRectF(blatt.left(), blatt.top(), blatt.width(), kopf + 10), 10, 10);
    QPainterPath unten;
    unten.addRect(QRectF(blatt.left(), blatt.top() + kopf, blatt.width(), 10));
    p.setPen(Qt::NoPen);
    p.setBrush(kDunkelblau);
    p.drawPath(band.subtracted(unten));

    const qreal rand = 12;
    // The subject column takes 30% of the width. The rest, less both margins, splits into six
    // equal semester columns.
    const qreal fachBreite = blatt.width() * 0.30;
    const qreal spalte = (blatt.width() - 2 * rand - fachBreite) / 6;
    // The seven rows share the height below the band and margins. For example, a sheet height of
    // 348 gives (348 - 34 - 24) / 7 ≈ 41.4 per row.
    const qreal zeilenHoehe = (blatt.height() - kopf - 2 * rand) / std::size(zeilen);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The semester captions are white and centred in their columns inside the dark band.
    for (int s = 0; s < 6; ++s)
        p.drawText(QRectF(blatt.left() + rand + fachBreite + s * spalte, blatt.top(), spalte, kopf), Qt::AlignCenter,
                   QLatin1String(semester[s]));

    f.setBold(false);
    p.setFont(f);
    for (std::size_t z = 0; z < std::size(zeilen); ++z) {
        const qreal y = blatt.top() + kopf + rand + z * zeilenHoehe;
        // Each row strip is 3 shorter than its pitch, which leaves a white gap between rows.
        const QRectF zeile(blatt.left() + rand, y, blatt.width() - 2 * rand, zeilenHoehe - 3);
        p.setPen(Qt::NoPen);
        p.setBrush(zeilen[z].farbe);
        p.drawRect(zeile);
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.drawText(QRectF(zeile.left() + 6, y, fachBreite - 6, zeilenHoehe - 3), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(zeilen[z].fach));
        for (int s = 0; s < 6; ++s) {
            const QString art = QLatin1String(zeilen[z].kursarten[s]);
            // Each cell is inset 2 from its column on every side, so yellow LK backings do not
            // touch.
            const QRectF zelle(zeile.left() + fachBreite + s * spalte + 2, y + 2, spalte - 4, zeilenHoehe - 7);
            if (art == QLatin1String("LK")) {
                p.setPen(Qt::NoPen);
                p.setBrush(kGelb);
                p.drawRoundedRect(zelle, 3, 3);
            }
            p.setPen(kDunkelblau);
            p.drawText(zelle, Qt::AlignCenter, art);
        }
    }
}

// The way through the upper secondary school: three stations on a line.
void wegZeichnen(QPainter& p, const QPointF& start, qreal laenge)
{
    // The line breaks split the first two labels over two lines in the 120-wide box under each
    // station.
    const char* const stationen[] = {"Einführungs-\nphase", "Qualifikations-\nphase", "Abitur"};
    p.setPen(QPen(kHellblau, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(start, start + QPointF(laenge, 0));
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < 3; ++i) {
        // Stations sit at 0, half and the full length of the line; only the last one is green.
        const QPointF punkt = start + QPointF(laenge * i / 2.0, 0);
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(i == 2 ? kGruen : kDunkelblau);
        p.drawEllipse(punkt, 13, 13);
        p.setPen(kDunkelblau);
        p.drawText(QRectF(punkt.x() - 60, punkt.y() + 18, 120, 34), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8(stationen[i]));
    }
}

} // namespace

QPixmap StartBild(const QSize& groesse)
{
    // The picture has exactly the requested size. All positions below are fractions of it, except
    // the line at y 150 and its 24-pixel insets.
    QPixmap bild(groesse);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = groesse.width();
    const qreal h = groesse.height();

    // A soft wave over the lower part.
    QPainterPath welle;
    welle.moveTo(0, h * 0.62);
    // The wave's edge runs from 62% of the height on the left to 40% on the right. The area under
    // it gets a vertical gradient.
    welle.cubicTo(w * 0.30, h * 0.48, w * 0.55, h * 0.78, w, h * 0.40);
    welle.lineTo(w, h);
    welle.lineTo(0, h);
    welle.closeSubpath();
    QLinearGradient verlauf(0, h * 0.4, 0, h);
    verlauf.setColorAt(0, QColor(0xe4, 0xec, 0xf7));
    verlauf.setColorAt(1, QColor(0xc3, 0xd6, 0xee));
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawPath(welle);

    // A thin line under the heading area.
    p.setPen(QPen(kHellblau, 2));
    p.drawLine(QPointF(24, 150), QPointF(w - 24, 150));

    // The sheet spans from 47% of the width for 47% of it, and from 33% of the height for 58% of
    // it.
    const QRectF blatt(w * 0.47, h * 0.33, w * 0.47, h * 0.58);
    planblattZeichnen(p, blatt);
    // The check mark is centred just past the sheet's lower right corner and overlaps it.
    hakenZeichnen(p, blatt.bottomRight() + QPointF(4, -2), 30, 4);
    wegZeichnen(p, QPointF(w * 0.08, h * 0.80), w * 0.30);
    return bild;
}

QIcon ProgrammSymbol()
{
    QIcon symbol;
    for (const int seite : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap bild(seite, seite);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        // The same 64-unit design is drawn at every size, e.g. at scale 0.25 for 16 pixels and 4
        // for 256.
        p.scale(seite / 64.0, seite / 64.0);
        p.setPen(QPen(kDunkelblau, 2.5));
        QLinearGradient verlauf(0, 4, 0, 60);
        verlauf.setColorAt(0, Qt::white);
        verlauf.setColorAt(1, QColor(0xe4, 0xec, 0xf7));
        p.setBrush(verlauf);
        p.drawRoundedRect(QRectF(6, 4, 46, 56), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(kDunkelblau);
        // The icon's title band repeats the dark top of the start picture's sheet.
        p.drawRoundedRect(QRectF(6, 4, 46, 11), 4, 4);
        for (int z = 0; z < 3; ++z) {
            for (int s = 0; s < 5; ++s) {
                // The third row stops after three squares. The middle row turns yellow from the
                // third square on, like the LK cells of the sample sheet.
                if (z == 2 && s > 2)
                    continue;
                p.setBrush(z == 1 && s >= 2 ? kGelb : kHellblau);
                p.drawRect(QRectF(11 + 7 * s, 20 + 8 * z, 5, 5));
            }
        }
        hakenZeichnen(p, QPointF(46, 46), 14, 2.5);
        // The painter is ended before the pixmap is added to the icon.
        p.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}

QIcon DruckerSymbol()
{
    QIcon symbol;
    for (const int seite : {16, 24, 32}) {
        QPixmap bild(seite, seite);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        // The 16-unit design is scaled by 1, 1.5 and 2 for the three sizes.
        p.scale(seite / 16.0, seite / 16.0);
        // Paper going in, the body, the printed sheet coming out.
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0x6b, 0x7a, 0x8f));
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10, 7, 5));
        p.setPen(QPen(kDunkelblau, 0.8));
        p.drawLine(QPointF(6, 12), QPointF(10, 12));
        p.drawLine(QPointF(6, 13.5), QPointF(9, 13.5));
        p.setPen(Qt::NoPen);
        p.setBrush(kGruen);
        // A small green dot sits on the body, to the right of the output sheet.
        p.drawEllipse(QPointF(12.3, 8), 0.9, 0.9);
        p.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}

} // namespace mivo
