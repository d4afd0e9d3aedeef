/*
 * Draws the settings dialog's pictures in code. FlagPicture paints one of the flags, indexed in
 * the language list's flag order, into a transparent kFlagWidth by kFlagHeight pixmap, using the
 * stripes helper for the banded ones. AboutPicture paints a gradient backdrop, a cylinder emblem
 * and two lines of title text at whatever size is asked for.
 */
#include "settings/SettingsPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace settings {

namespace {

// A flag of three stripes (horizontal or vertical), drawn into the 80 x 18 cell's left part.
void stripes(QPainter& p, const QRect& r, bool vertical, std::initializer_list<QColor> colours) {
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        // Each band starts at width*i/n, rounded down, and is width/n+1 wide, so rounding leaves
        // no gap between bands. With r 26 wide and three bands, they start at 0, 8 and 17 and are
        // 9 wide; a later band paints over the shared pixel, and intersected(r) clips any
        // overhang.
        QRect band = vertical ? QRect(r.x() + r.width() * i / n, r.y(), r.width() / n + 1, r.height())
                              : QRect(r.x(), r.y() + r.height() * i / n, r.width(), r.height() / n + 1);
        p.fillRect(band.intersected(r), c);
        ++i;
    }
}

} // namespace

QPixmap FlagPicture(int index) {
    QPixmap pix(kFlagWidth, kFlagHeight);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The flag fills a 26 by 16 area near the pixmap's top-left corner and the rest stays
    // transparent; r's centre places the round emblems.
    const QRect r(2, 1, 26, 16);
    const QPointF centre = QRectF(r).center();
    switch (index) {
    case 0:   // Korean
        p.fillRect(r, Qt::white);
        p.setBrush(QColor(0xcd, 0x2e, 0x3a));
        p.setPen(Qt::NoPen);
        p.drawPie(QRectF(centre.x() - 5, centre.y() - 5, 10, 10), 0, 180 * 16);
        p.setBrush(QColor(0x00, 0x47, 0xa0));
        p.drawPie(QRectF(centre.x() - 5, centre.y() - 5, 10, 10), 180 * 16, 180 * 16);
        break;
    case 1: stripes(p, r, false, {Qt::black, QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)}); break;  // German
    case 2:   // Japanese
        p.fillRect(r, Qt::white);
        p.setBrush(QColor(0xbc, 0x00, 0x2d));
        p.setPen(Qt::NoPen);
        p.drawEllipse(centre, 5, 5);
        break;
    case 3:   // Chinese
        p.fillRect(r, QColor(0xde, 0x29, 0x10));
        p.setBrush(QColor(0xff, 0xde, 0x00));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(r.x() + 6, r.y() + 5), 2.5, 2.5);
        break;
    case 4:   // English
        p.fillRect(r, QColor(0x01, 0x21, 0x69));
        p.setPen(QPen(Qt::white, 4));
        p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
        p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
        p.setPen(QPen(QColor(0xc8, 0x10, 0x2e), 2));
        p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
        p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
        break;
    case 5: stripes(p, r, false, {QColor(0xaa, 0x15, 0x1b), QColor(0xf1, 0xbf, 0x00), QColor(0xaa, 0x15, 0x1b)}); break;
    case 6: stripes(p, r, true, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xed, 0x29, 0x39)}); break;   // French
    case 7: stripes(p, r, true, {QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xce, 0x2b, 0x37)}); break;   // Italian
    case 8: stripes(p, r, true, {QColor(0x04, 0x6a, 0x38), QColor(0xda, 0x29, 0x1c), QColor(0xda, 0x29, 0x1c)}); break;
    case 9: stripes(p, r, false, {Qt::white, QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)}); break;  // Russian
    default: break;
    }
    // Every index, including one that draws nothing, gets the same grey one-pixel frame; the
    // half-pixel inset keeps the antialiased line on whole pixels.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    return pix;
}

QPixmap AboutPicture(const QSize& size) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient spans the whole height, so the backdrop scales with the size asked for, while
    // the emblem and text keep fixed pixel sizes and offsets.
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    g.setColorAt(1, QColor(0x0f, 0x2a, 0x44));
    p.fillRect(pix.rect(), g);
    // A cylinder with its rod, the program's emblem.
    const QRectF body(60, size.height() / 2.0 - 30, 200, 60);
    p.setPen(QPen(QColor(0xe6, 0xeb, 0xf1), 2));
    p.setBrush(QColor(0x9d, 0xad, 0xbf));
    p.drawRoundedRect(body, 8, 8);
    p.setBrush(QColor(0xc9, 0xd3, 0xde));
    // The rod leaves the body's right edge at its vertical middle and ends in a 14-wide plate, 36
    // high, centred the same way.
    p.drawRect(QRectF(body.right(), body.center().y() - 7, 120, 14));
    p.drawRect(QRectF(body.right() + 120, body.center().y() - 18, 14, 36));
    QFont f = p.font();
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 20, size.width(), 50), Qt::AlignCenter, QStringLiteral("KVS"));
    f.setPixelSize(16);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(0, 62, size.width(), 30), Qt::AlignCenter, QStringLiteral("Pneumatic actuator selection"));
    return pix;
}

} // namespace settings
