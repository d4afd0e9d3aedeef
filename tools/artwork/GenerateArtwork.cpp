// Writes the program's window artwork into a folder (the program folder's img/): title-bar button
// glyphs, the wide command button, the frame pictures of the main window and of the skinned
// dialogs, the paging arrows, the series-panel background, the front-page picture and the splash
// picture, and the pictures of the series forms (SeriesPictures.cpp). Everything is drawn here, so
// the build needs no third-party images.
//
//   kvs_artwork_gen <folder>
//
// PNG files keep their alpha channel, so the title glyphs and button corners blend with whatever
// lies below. The front page is a JPEG (Main.JPG) when Qt can write JPEG, else Main.png.
#include "Palette.h"
#include "SeriesPictures.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <utility>

namespace {

// One accent colour and a few neutrals.
using artwork::kAccent;
using artwork::kAccentDark;
using artwork::kInk;
using artwork::kPaper;
const QColor kAccentMid(0x2a, 0x5f, 0x91);
const QColor kAccentLight(0x3b, 0x72, 0xa6);
const QColor kLine(0xc3, 0xcc, 0xd6);
const QColor kSteelLight(0xe6, 0xeb, 0xf1);
const QColor kSteel(0xc9, 0xd3, 0xde);
const QColor kSteelDark(0x9d, 0xad, 0xbf);
const QColor kCloseRed(0xc4, 0x2b, 0x1c);

QString g_folder;
int g_failures = 0;
int g_written = 0;

QImage canvas(int w, int h, const QColor& fill = Qt::transparent) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void save(const QImage& image, const QString& fileName, const char* format = "PNG", int quality = -1) {
    const QString path = QDir(g_folder).filePath(fileName);
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (writer.write(image)) {
        ++g_written;
    } else {
        ++g_failures;
        std::fprintf(stderr, "kvs_artwork_gen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
    }
}

void savePng(const QImage& image, const QString& name) { save(image, name + QStringLiteral(".png")); }

// The large pictures of the splash and the main window are read while the program starts: when
// opaque they go out as binary PPM, whose rows the program reads as they are (a PNG must be
// inflated and its alpha converted first). The other form of the same name is removed, so the
// program never reads a stale one.
void saveStartupPicture(const QImage& image, const QString& name) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    for (int y = 0; y < argb.height() && opaque; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            opaque = opaque && qAlpha(row[x]) == 255;
    }
    const QString png = name + QStringLiteral(".png"), ppm = name + QStringLiteral(".ppm");
    QFile::remove(QDir(g_folder).filePath(opaque ? png : ppm));
    if (opaque)
        save(image.convertToFormat(QImage::Format_RGB32), ppm, "PPM");
    else
        save(image, png);
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor& a, const QColor& b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// --- title-bar glyphs (13 x 13) ----------------------------------------------------------------

enum class Glyph { Min, Max, Normal, Close, Help };

void drawGlyph(QPainter& p, Glyph glyph, const QColor& color) {
    QPen pen(color, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Min:
        p.drawLine(QPointF(3.5, 9.25), QPointF(9.5, 9.25));
        break;
    case Glyph::Max:
        p.drawRect(QRectF(3.25, 3.25, 6.5, 6.5));
        p.drawLine(QPointF(3.25, 3.75), QPointF(9.75, 3.75));   // heavier top edge, like a title bar
        break;
    case Glyph::Normal: {
        pen.setWidthF(1.2);
        p.setPen(pen);
        const QRectF back(5.0, 2.5, 5.5, 5.5);
        const QRectF front(2.5, 5.0, 5.5, 5.5);
        QPainterPath clip;
        clip.addRect(0, 0, 13, 13);
        QPainterPath hole;
        hole.addRect(front.adjusted(-0.8, -0.8, 0.8, 0.8));
        p.save();
        p.setClipPath(clip.subtracted(hole));
        p.drawRect(back);
        p.restore();
        p.drawRect(front);
        break;
    }
    case Glyph::Close:
        pen.setCapStyle(Qt::RoundCap);
        pen.setWidthF(1.6);
        p.setPen(pen);
        p.drawLine(QPointF(3.5, 3.5), QPointF(9.5, 9.5));
        p.drawLine(QPointF(9.5, 3.5), QPointF(3.5, 9.5));
        break;
    case Glyph::Help: {
        QPainterPath q;
        q.moveTo(4.2, 4.9);
        q.cubicTo(4.2, 2.6, 8.8, 2.4, 8.8, 4.9);
        q.cubicTo(8.8, 6.4, 6.5, 6.5, 6.5, 8.2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setWidthF(1.5);
        p.setPen(pen);
        p.drawPath(q);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(6.5, 10.4), 0.95, 0.95);
        break;
    }
    }
}

void writeGlyphSet(Glyph glyph, const QString& base) {
    const bool close = glyph == Glyph::Close;
    const QColor glyphColor(255, 255, 255, 235);
    for (int state = 0; state < 3; ++state) {
        QImage image = canvas(13, 13);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (state == 1) {   // hot
            p.setPen(Qt::NoPen);
            p.setBrush(close ? kCloseRed : QColor(255, 255, 255, 64));
            p.drawRoundedRect(QRectF(0, 0, 13, 13), 2.5, 2.5);
        } else if (state == 2) {   // down, drawn over the hot picture
            p.setPen(Qt::NoPen);
            p.setBrush(close ? kCloseRed.darker(135) : QColor(0, 0, 0, 90));
            p.drawRoundedRect(QRectF(0, 0, 13, 13), 2.5, 2.5);
        }
        drawGlyph(p, glyph, state == 0 ? glyphColor : QColor(Qt::white));
        p.end();
        static const char* const suffix[] = {"", "Move", "Down"};
        savePng(image, base + QLatin1String(suffix[state]));
    }
}

// --- wide command button (265 x 34) --------------------------------------------------------------

void writeCommandButtons() {
    struct Look {
        const char* name;
        QColor top, bottom, border;
        bool accentBar;
    };
    const Look looks[] = {
        {"btnUp", QColor(0xff, 0xff, 0xff), QColor(0xe8, 0xed, 0xf3), QColor(0xb3, 0xbf, 0xcc), false},
        {"btnMove", QColor(0xf3, 0xf8, 0xfd), QColor(0xd9, 0xe6, 0xf3), QColor(0x5b, 0x88, 0xb5), true},
        {"btnDown", QColor(0xcf, 0xdd, 0xec), QColor(0xc2, 0xd4, 0xe8), kAccent, true},
    };
    for (const Look& look : looks) {
        QImage image = canvas(265, 34);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF body(0.5, 0.5, 264, 33);
        p.setPen(QPen(look.border, 1));
        p.setBrush(vertical(0, 34, look.top, look.bottom));
        p.drawRoundedRect(body, 4, 4);
        // A soft highlight just inside the top edge.
        p.setPen(QPen(QColor(255, 255, 255, look.accentBar ? 150 : 210), 1));
        p.drawLine(QPointF(4, 1.5), QPointF(261, 1.5));
        if (look.accentBar) {
            // The hot and pressed looks mark the button with the accent on its left end, which the
            // button copies unstretched.
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            QPainterPath bar;
            bar.addRoundedRect(QRectF(1, 1, 8, 32), 3.5, 3.5);
            QPainterPath keep;
            keep.addRect(QRectF(1, 1, 3.5, 32));
            p.drawPath(bar.intersected(keep));
        }
        p.end();
        savePng(image, QLatin1String(look.name));
    }
}

// --- window frames ---------------------------------------------------------------------------------

// The title bar: accent gradient, a light line at the top and a dark one at the bottom.
void paintTitle(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, vertical(0, h, kAccentMid, kAccent.darker(112)));
    p.fillRect(0, 0, w, 1, kAccentLight);
    p.fillRect(0, h - 1, w, 1, kAccentDark);
}

enum class Edge { None, Left, Right };

QImage titlePiece(int w, int h, Edge edge) {
    QImage image = canvas(w, h);
    QPainter p(&image);
    paintTitle(p, w, h);
    if (edge == Edge::Left)
        p.fillRect(0, 0, 1, h, kAccentDark);
    else if (edge == Edge::Right)
        p.fillRect(w - 1, 0, 1, h, kAccentDark);
    return image;
}

// A side border: dark outer line, accent, light inner line next to the window body.
QImage sidePiece(int w, int h, Edge edge) {
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.fillRect(0, 0, w, h, kAccent);
    const int outer = edge == Edge::Left ? 0 : w - 1;
    const int inner = edge == Edge::Left ? w - 1 : 0;
    p.fillRect(outer, 0, 1, h, kAccentDark);
    p.fillRect(inner, 0, 1, h, QColor(0xd5, 0xde, 0xe8));
    return image;
}

// The bottom strip: a light status area between the side borders and a dark bottom edge.
QImage bottomPiece(int w, int h, Edge edge, bool grip) {
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.fillRect(0, 0, w, h, vertical(0, h, QColor(0xee, 0xf1, 0xf5), QColor(0xe1, 0xe7, 0xee)));
    p.fillRect(0, 0, w, 1, kLine);
    p.fillRect(0, h - 2, w, 2, kAccent);
    p.fillRect(0, h - 1, w, 1, kAccentDark);
    if (edge != Edge::None) {
        const int x = edge == Edge::Left ? 0 : w - 6;
        p.fillRect(x, 0, 6, h, kAccent);
        p.fillRect(edge == Edge::Left ? 0 : w - 1, 0, 1, h, kAccentDark);
        p.fillRect(edge == Edge::Left ? 5 : w - 6, 0, 1, h - 2, QColor(0xd5, 0xde, 0xe8));
    }
    if (grip) {
        // Size grip dots in the corner the window is sized from.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const int right = w - 9, bottom = h - 5;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col <= row; ++col) {
                const QPointF dot(right - col * 4, bottom - (row - col) * 4);
                p.setBrush(QColor(255, 255, 255));
                p.drawEllipse(dot + QPointF(0.6, 0.6), 1.1, 1.1);
                p.setBrush(QColor(0x8e, 0x9d, 0xae));
                p.drawEllipse(dot, 1.1, 1.1);
            }
    }
    return image;
}

// A small white emblem of the program (a cylinder with its rod) for the main title bar.
void drawEmblem(QPainter& p, const QPointF& origin, qreal scale, const QColor& color) {
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0, 3, 16, 10), 2, 2);      // barrel
    p.setBrush(color);
    p.drawRect(QRectF(11, 4.5, 2, 7));                   // piston
    p.drawRect(QRectF(13, 7, 9, 2));                     // rod
    p.drawRoundedRect(QRectF(21, 4, 3, 8), 1, 1);        // rod end
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(3, 3), QPointF(3, 0.5));          // port
    p.drawLine(QPointF(2, 0.5), QPointF(4, 0.5));
    p.restore();
}

void writeFrames() {
    // Main window: title 47 high, bottom 22 high, sides 6 wide.
    {
        QImage left = titlePiece(44, 47, Edge::Left);
        QPainter p(&left);
        drawEmblem(p, QPointF(10, 15), 1.0, QColor(255, 255, 255, 230));
        p.end();
        savePng(left, QStringLiteral("TopL"));
    }
    savePng(titlePiece(16, 47, Edge::None), QStringLiteral("TopC"));
    savePng(titlePiece(120, 47, Edge::Right), QStringLiteral("TopR"));
    savePng(bottomPiece(12, 22, Edge::Left, false), QStringLiteral("DownL"));
    savePng(bottomPiece(16, 22, Edge::None, false), QStringLiteral("DownC"));
    savePng(bottomPiece(22, 22, Edge::Right, true), QStringLiteral("DownR"));
    savePng(sidePiece(6, 16, Edge::Left), QStringLiteral("Left"));
    savePng(sidePiece(6, 16, Edge::Right), QStringLiteral("Right"));

    // Skinned dialogs: title 35 high (left 9, right 52), bottom 22 high (left 6, right 15).
    savePng(titlePiece(9, 35, Edge::Left), QStringLiteral("ShellTopL"));
    savePng(titlePiece(16, 35, Edge::None), QStringLiteral("ShellTopC"));
    savePng(titlePiece(52, 35, Edge::Right), QStringLiteral("ShellTopR"));
    savePng(bottomPiece(6, 22, Edge::Left, false), QStringLiteral("ShellDownL"));
    savePng(bottomPiece(16, 22, Edge::None, false), QStringLiteral("ShellDownC"));
    savePng(bottomPiece(15, 22, Edge::Right, false), QStringLiteral("ShellDownR"));
    savePng(sidePiece(6, 16, Edge::Left), QStringLiteral("ShellLeft"));
    savePng(sidePiece(6, 16, Edge::Right), QStringLiteral("ShellRight"));
}

// --- paging arrows (250 x 20): 0 normal, 1 hovered, 2 hovered and pressed, 3 disabled ----------

void writeArrows() {
    struct Look {
        QColor top, bottom, chevron;
    };
    const Look looks[4] = {
        {QColor(0xf7, 0xf9, 0xfb), QColor(0xe3, 0xe8, 0xee), kAccent},
        {QColor(0xe6, 0xef, 0xf8), QColor(0xd0, 0xdf, 0xef), kAccent},
        {kAccentMid, kAccent, Qt::white},
        {QColor(0xf3, 0xf4, 0xf6), QColor(0xf3, 0xf4, 0xf6), QColor(0xc3, 0xca, 0xd2)},
    };
    for (int up = 0; up < 2; ++up)
        for (int i = 0; i < 4; ++i) {
            QImage image = canvas(250, 20);
            QPainter p(&image);
            p.fillRect(image.rect(), vertical(0, 20, looks[i].top, looks[i].bottom));
            p.fillRect(0, 0, 250, 1, i == 2 ? kAccentDark : kLine);
            p.fillRect(0, 19, 250, 1, i == 2 ? kAccentDark : kLine);
            p.setRenderHint(QPainter::Antialiasing);
            QPen pen(looks[i].chevron, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            const qreal cx = 125, cy = 10, half = 7, rise = 3.5;
            QPainterPath chevron;
            if (up) {
                chevron.moveTo(cx - half, cy + rise);
                chevron.lineTo(cx, cy - rise);
                chevron.lineTo(cx + half, cy + rise);
            } else {
                chevron.moveTo(cx - half, cy - rise);
                chevron.lineTo(cx, cy + rise);
                chevron.lineTo(cx + half, cy - rise);
            }
            p.drawPath(chevron);
            p.end();
            savePng(image, QStringLiteral("%1Arrow%2").arg(up ? QStringLiteral("Up") : QStringLiteral("Down")).arg(i));
        }
}

// --- series-button panel background (250 x 1530: 51 rows of 30) -------------------------------

void writeButtonPanel() {
    QImage image = canvas(250, 1530);
    QPainter p(&image);
    p.fillRect(image.rect(), vertical(0, 1530, QColor(0xf1, 0xf4, 0xf8), QColor(0xe4, 0xe9, 0xef)));
    p.fillRect(0, 0, 1, 1530, kLine);
    p.end();
    saveStartupPicture(image, QStringLiteral("ButtonPanel"));
}

// --- the front page: a guided slide driven by a pneumatic cylinder, carrying a load -----------

void drawGrid(QPainter& p, const QRect& r, int step, const QColor& color) {
    p.setPen(QPen(color, 1));
    for (int x = r.left(); x <= r.right(); x += step)
        p.drawLine(QPointF(x + 0.5, r.top()), QPointF(x + 0.5, r.bottom()));
    for (int y = r.top(); y <= r.bottom(); y += step)
        p.drawLine(QPointF(r.left(), y + 0.5), QPointF(r.right(), y + 0.5));
}

void arrowHead(QPainter& p, const QPointF& tip, const QPointF& from, qreal size, const QColor& color) {
    const QLineF dir(tip, from);
    QLineF a = dir;
    a.setLength(size);
    a.setAngle(dir.angle() + 22);
    QLineF b = dir;
    b.setLength(size);
    b.setAngle(dir.angle() - 22);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(a.p2());
    head.lineTo(b.p2());
    head.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(head);
    p.restore();
}

void label(QPainter& p, const QPointF& at, const QString& text, int pixelSize, bool italic, const QColor& color) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(pixelSize);
    f.setItalic(italic);
    p.save();
    p.setFont(f);
    p.setPen(color);
    p.drawText(at, text);
    p.restore();
}

// A hexagon nut seen from the side, for the bolted parts.
void bolt(QPainter& p, const QPointF& c) {
    p.save();
    p.setPen(QPen(kAccent, 1));
    p.setBrush(vertical(c.y() - 4, c.y() + 4, QColor(0xf4, 0xf6, 0xf9), kSteelDark));
    p.drawEllipse(c, 3.6, 3.6);
    p.restore();
}

QImage drawMainPicture() {
    const int W = 720, H = 560;
    QImage image = canvas(W, H, kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Paper with a faint drawing grid.
    p.fillRect(image.rect(), vertical(0, H, QColor(0xfb, 0xfc, 0xfe), QColor(0xec, 0xf1, 0xf6)));
    p.setRenderHint(QPainter::Antialiasing, false);
    drawGrid(p, QRect(0, 0, W, H), 20, QColor(0xe4, 0xea, 0xf1));
    drawGrid(p, QRect(0, 0, W, H), 100, QColor(0xd8, 0xe0, 0xea));
    p.setRenderHint(QPainter::Antialiasing);

    // The machine is drawn in its own coordinates and placed a little larger, centred on the page.
    p.translate(W / 2.0, H / 2.0);
    p.scale(1.08, 1.08);
    p.translate(-W / 2.0 - 2, -H / 2.0 - 50);

    const QPen outline(kAccent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen thin(kAccent, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor dimColor(0x5d, 0x6b, 0x7a);

    // Soft shadow under the machine.
    {
        QRadialGradient shadow(QPointF(370, 506), 330);
        shadow.setColorAt(0, QColor(20, 40, 60, 55));
        shadow.setColorAt(1, QColor(20, 40, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.save();
        p.translate(370, 506);
        p.scale(1.0, 0.08);
        p.drawEllipse(QPointF(0, 0), 330, 330);
        p.restore();
    }

    // Base plate with ground hatching below.
    const QRectF base(50, 462, 620, 30);
    p.setPen(outline);
    p.setBrush(vertical(base.top(), base.bottom(), kSteelLight, kSteel));
    p.drawRoundedRect(base, 3, 3);
    p.save();
    p.setClipRect(QRectF(50, 494, 620, 14));
    p.setPen(QPen(kSteelDark, 1.2));
    for (int x = 40; x < 690; x += 10)
        p.drawLine(QPointF(x, 508), QPointF(x + 14, 494));
    p.restore();
    p.setPen(QPen(kAccent, 1.5));
    p.drawLine(QPointF(50, 494.5), QPointF(670, 494.5));

    // Linear guide rail on the base, with its fixing screws.
    const QRectF rail(330, 438, 320, 24);
    p.setPen(outline);
    p.setBrush(vertical(rail.top(), rail.bottom(), QColor(0xf2, 0xf5, 0xf8), kSteel));
    p.drawRect(rail);
    p.setPen(QPen(QColor(255, 255, 255, 180), 1.5));
    p.drawLine(QPointF(332, 444.5), QPointF(648, 444.5));
    for (int x = 350; x < 650; x += 40)
        bolt(p, QPointF(x, 452));

    // Two carriages riding on the rail.
    for (qreal x : {360.0, 488.0}) {
        const QRectF block(x, 408, 92, 32);
        p.setPen(outline);
        p.setBrush(vertical(block.top(), block.bottom(), QColor(0xe9, 0xee, 0xf4), kSteelDark));
        p.drawRoundedRect(block, 3, 3);
        p.setPen(thin);
        p.drawLine(QPointF(x + 8, 432), QPointF(x + 84, 432));   // seal strip
        p.setBrush(kAccent);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(x - 4, 417, 5, 14), 1.5, 1.5);   // end seals
        p.drawRoundedRect(QRectF(x + 91, 417, 5, 14), 1.5, 1.5);
    }

    // Slide table on the carriages.
    const QRectF table(340, 384, 260, 24);
    p.setPen(outline);
    p.setBrush(vertical(table.top(), table.bottom(), QColor(0xf7, 0xf9, 0xfb), kSteel));
    p.drawRoundedRect(table, 2.5, 2.5);
    for (qreal x : {360.0, 580.0})
        bolt(p, QPointF(x, 396));

    // The load: a block seen slightly from above, its centre of gravity marked.
    const QRectF front(434, 244, 152, 140);   // overhangs the table centre
    const QPointF depth(22, -16);
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.topLeft() + depth);
    top.lineTo(front.topRight() + depth);
    top.lineTo(front.topRight());
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.topRight() + depth);
    side.lineTo(front.bottomRight() + depth);
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    p.setPen(outline);
    p.setBrush(vertical(front.top() - 16, front.top(), QColor(0xd9, 0xe4, 0xef), QColor(0xc3, 0xd3, 0xe4)));
    p.drawPath(top);
    {
        QLinearGradient g(front.right(), 0, front.right() + depth.x(), 0);
        g.setColorAt(0, QColor(0x8f, 0xa9, 0xc4));
        g.setColorAt(1, QColor(0x7a, 0x95, 0xb2));
        p.setBrush(g);
    }
    p.drawPath(side);
    {
        QLinearGradient g(front.topLeft(), front.bottomRight());
        g.setColorAt(0, QColor(0xb9, 0xcc, 0xe0));
        g.setColorAt(1, QColor(0x9c, 0xb5, 0xcf));
        p.setBrush(g);
    }
    p.drawRect(front);
    const QPointF cog = front.center();
    {
        // Centre-of-gravity symbol: a circle with two opposite quarters filled.
        const qreal r = 11;
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(Qt::white);
        p.drawEllipse(cog, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        const QRectF box(cog.x() - r, cog.y() - r, 2 * r, 2 * r);
        p.drawPie(box, 0 * 16, 90 * 16);
        p.drawPie(box, 180 * 16, 90 * 16);
    }
    label(p, QPointF(front.left() + 14, front.top() + 30), QStringLiteral("m"), 26, true, kInk);

    // The cylinder: rear cover, barrel cut open to show piston and rod, front cover, foot brackets.
    const qreal axis = 396;   // rod axis, level with the slide table
    const QRectF barrel(86, axis - 30, 196, 60);
    for (qreal x : {78.0, 262.0}) {
        QPainterPath foot;
        foot.moveTo(x, axis + 30);
        foot.lineTo(x, 456);
        foot.lineTo(x - 12, 456);
        foot.lineTo(x - 12, 462);
        foot.lineTo(x + 42, 462);
        foot.lineTo(x + 42, 456);
        foot.lineTo(x + 30, 456);
        foot.lineTo(x + 30, axis + 30);
        foot.closeSubpath();
        p.setPen(outline);
        p.setBrush(vertical(axis + 30, 462, kSteel, kSteelDark));
        p.drawPath(foot);
    }
    p.setPen(outline);
    p.setBrush(vertical(barrel.top(), barrel.bottom(), QColor(0xf4, 0xf7, 0xfa), kSteel));
    p.drawRect(barrel);
    // Cut-away window: bore, piston with seals, rod.
    const QRectF bore(108, axis - 20, 152, 40);
    p.setPen(thin);
    p.setBrush(vertical(bore.top(), bore.bottom(), QColor(0xdd, 0xe7, 0xf1), QColor(0xc9, 0xd8, 0xe8)));
    p.drawRect(bore);
    p.save();
    p.setClipRect(bore);
    p.setPen(QPen(QColor(0x9f, 0xb7, 0xd0), 1));
    for (qreal x = bore.left() - 40; x < bore.right(); x += 9)   // section hatching of the air space
        p.drawLine(QPointF(x, bore.bottom()), QPointF(x + 40, bore.top()));
    p.restore();
    const QRectF piston(196, axis - 19, 22, 38);
    p.setPen(thin);
    p.setBrush(vertical(piston.top(), piston.bottom(), kSteelLight, kSteelDark));
    p.drawRect(piston);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRect(QRectF(piston.left() + 4, piston.top(), 3, piston.height()));
    p.drawRect(QRectF(piston.right() - 7, piston.top(), 3, piston.height()));
    const QRectF rod(218, axis - 7, 116, 14);
    p.setPen(outline);
    p.setBrush(vertical(rod.top(), rod.bottom(), QColor(0xfb, 0xfc, 0xfd), QColor(0xa9, 0xb8, 0xc8)));
    p.drawRect(rod);
    // Covers at both ends, with tie-rod nuts.
    for (const QRectF& cover : {QRectF(60, axis - 36, 30, 72), QRectF(278, axis - 36, 30, 72)}) {
        p.setPen(outline);
        p.setBrush(vertical(cover.top(), cover.bottom(), QColor(0xb7, 0xc8, 0xda), kAccentMid));
        p.drawRoundedRect(cover, 3, 3);
        bolt(p, QPointF(cover.center().x(), cover.top() + 9));
        bolt(p, QPointF(cover.center().x(), cover.bottom() - 9));
    }
    p.setPen(QPen(kAccent, 1.2, Qt::DashLine));
    p.drawLine(QPointF(90, axis - 27), QPointF(278, axis - 27));   // tie rods behind the barrel
    p.drawLine(QPointF(90, axis + 27), QPointF(278, axis + 27));
    // Floating joint between rod and table.
    p.setPen(outline);
    p.setBrush(vertical(axis - 12, axis + 12, kSteelLight, kSteelDark));
    p.drawRoundedRect(QRectF(330, axis - 11, 22, 22), 4, 4);
    p.drawEllipse(QPointF(341, axis), 4, 4);

    // Air supply: ports on the covers piped to a 5/2 valve.
    const QPointF portA(75, axis - 36), portB(293, axis - 36);
    for (const QPointF& port : {portA, portB}) {
        p.setPen(outline);
        p.setBrush(kSteelLight);
        p.drawRect(QRectF(port.x() - 6, port.y() - 10, 12, 10));
    }
    // A 4/2 valve: the left square (shown working) feeds port A and exhausts B, the right square
    // crosses the lines; solenoid on the left, return spring on the right.
    const QRectF valve(118, 188, 120, 40);
    const qreal portX1 = 133, portX2 = 163;
    const QPen tube(kAccentLight, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    {
        QPainterPath a;
        a.moveTo(portX1, valve.bottom());
        a.lineTo(portX1, 290);
        a.quadTo(portX1, 300, portX1 - 10, 300);
        a.lineTo(85, 300);
        a.quadTo(75, 300, 75, 310);
        a.lineTo(portA.x(), portA.y() - 10);
        QPainterPath b;
        b.moveTo(portX2, valve.bottom());
        b.lineTo(portX2, 312);
        b.quadTo(portX2, 322, portX2 + 10, 322);
        b.lineTo(283, 322);
        b.quadTo(293, 322, 293, 332);
        b.lineTo(portB.x(), portB.y() - 10);
        p.setPen(tube);
        p.setBrush(Qt::NoBrush);
        p.drawPath(a);
        p.drawPath(b);
    }
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(valve.left(), valve.top(), 60, 40));
    p.drawRect(QRectF(valve.left() + 60, valve.top(), 60, 40));
    p.setPen(thin);
    const qreal t = valve.top() + 5, b = valve.bottom() - 5;
    const std::pair<QPointF, QPointF> flows[] = {
        {QPointF(portX1, t), QPointF(portX1, b)},            // supply to A
        {QPointF(portX2, b), QPointF(portX2, t)},            // B to exhaust
        {QPointF(portX1 + 60, t), QPointF(portX2 + 60, b)},  // crossed position
        {QPointF(portX1 + 60, b), QPointF(portX2 + 60, t)},
    };
    for (const auto& [from, to] : flows) {
        p.drawLine(from, to);
        arrowHead(p, to, from, 7, kAccent);
    }
    p.setPen(outline);
    p.setBrush(vertical(valve.top(), valve.bottom(), kSteelLight, kSteel));
    p.drawRect(QRectF(valve.left() - 22, valve.top() + 8, 22, 24));          // solenoid
    p.drawLine(QPointF(valve.left() - 17, valve.top() + 30), QPointF(valve.left() - 5, valve.top() + 10));
    {
        QPainterPath spring;
        spring.moveTo(valve.right(), valve.center().y());
        for (int i = 0; i < 5; ++i)
            spring.lineTo(valve.right() + 4 + i * 4, valve.center().y() + (i % 2 ? 7 : -7));
        spring.lineTo(valve.right() + 24, valve.center().y());
        p.setBrush(Qt::NoBrush);
        p.setPen(thin);
        p.drawPath(spring);
    }
    // Supply (circle) and exhaust (triangle) above the working square.
    p.setPen(thin);
    p.drawLine(QPointF(portX1, valve.top()), QPointF(portX1, valve.top() - 12));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(portX1, valve.top() - 16), 4, 4);
    p.drawLine(QPointF(portX2, valve.top()), QPointF(portX2, valve.top() - 8));
    QPolygonF exhaust;
    exhaust << QPointF(portX2 - 5, valve.top() - 8) << QPointF(portX2 + 5, valve.top() - 8)
            << QPointF(portX2, valve.top() - 15);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(exhaust);

    // Motion of the slide.
    {
        const qreal y = 196;
        p.setPen(QPen(kAccent, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(430, y), QPointF(548, y));
        arrowHead(p, QPointF(560, y), QPointF(430, y), 14, kAccent);
        label(p, QPointF(470, y - 12), QStringLiteral("V"), 24, true, kInk);
    }

    // Dimension of the load's centre of gravity above the table.
    {
        const qreal x = 640;
        p.setPen(QPen(dimColor, 1, Qt::DashLine));
        p.drawLine(QPointF(cog.x() + 14, cog.y()), QPointF(x + 10, cog.y()));
        p.setPen(QPen(dimColor, 1));
        p.drawLine(QPointF(table.right() + 4, table.top()), QPointF(x + 10, table.top()));
        p.drawLine(QPointF(x, cog.y() + 2), QPointF(x, table.top() - 2));
        arrowHead(p, QPointF(x, cog.y()), QPointF(x, table.top()), 9, dimColor);
        arrowHead(p, QPointF(x, table.top()), QPointF(x, cog.y()), 9, dimColor);
        label(p, QPointF(x + 8, (cog.y() + table.top()) / 2 + 8), QStringLiteral("Lz"), 20, true, kInk);
    }
    // Overhang of the centre of gravity ahead of the table centre.
    {
        const qreal y = 524, x0 = table.center().x(), x1 = cog.x();
        p.setPen(QPen(dimColor, 1, Qt::DashDotLine));
        p.drawLine(QPointF(x0, table.top() - 8), QPointF(x0, y + 6));
        p.setPen(QPen(dimColor, 1, Qt::DashLine));
        p.drawLine(QPointF(x1, cog.y() + 14), QPointF(x1, y + 6));
        p.setPen(QPen(dimColor, 1));
        p.drawLine(QPointF(x0 + 2, y), QPointF(x1 - 2, y));
        arrowHead(p, QPointF(x0, y), QPointF(x1, y), 9, dimColor);
        arrowHead(p, QPointF(x1, y), QPointF(x0, y), 9, dimColor);
        label(p, QPointF(x1 + 8, y + 7), QStringLiteral("Lx"), 20, true, kInk);
    }

    // Centre lines.
    p.setPen(QPen(QColor(0x8a, 0x99, 0xaa), 1, Qt::DashDotLine));
    p.drawLine(QPointF(40, axis), QPointF(366, axis));
    p.end();
    return image;
}

// --- splash picture (496 x 320) ------------------------------------------------------------------

QImage drawSplash() {
    const int W = 496, H = 320;
    QImage image = canvas(W, H, kAccent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    {
        QLinearGradient g(0, 0, W, H);
        g.setColorAt(0, QColor(0x27, 0x5d, 0x8f));
        g.setColorAt(0.55, kAccent);
        g.setColorAt(1, QColor(0x10, 0x2b, 0x45));
        p.fillRect(image.rect(), g);
    }
    // A faint drawing grid, as on the front page.
    p.setRenderHint(QPainter::Antialiasing, false);
    drawGrid(p, QRect(0, 0, W, H), 16, QColor(255, 255, 255, 14));
    p.setRenderHint(QPainter::Antialiasing);

    // Line drawing of the cylinder on the left.
    {
        p.save();
        p.translate(34, 150);
        const QPen line(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(line);
        p.setBrush(QColor(255, 255, 255, 18));
        p.drawRoundedRect(QRectF(0, 10, 22, 70), 3, 3);       // rear cover
        p.drawRect(QRectF(22, 18, 96, 54));                    // barrel
        p.drawRoundedRect(QRectF(118, 10, 22, 70), 3, 3);     // front cover
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRect(QRectF(70, 20, 12, 50));                    // piston
        p.setBrush(QColor(255, 255, 255, 30));
        p.drawRect(QRectF(82, 39, 90, 12));                    // rod
        p.drawRoundedRect(QRectF(170, 30, 10, 30), 2, 2);     // rod end
        p.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
        p.drawLine(QPointF(-10, 45), QPointF(190, 45));
        p.setPen(QPen(QColor(255, 255, 255, 160), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 10), QPointF(11, -14));
        p.drawLine(QPointF(129, 10), QPointF(129, -14));
        p.restore();
    }

    // Name and subject, right-aligned above the version line.
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(54);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(200, 46, 222, 64), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("KVS"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(15);
    p.setFont(sub);
    p.setPen(QColor(0xdb, 0xe7, 0xf3));
    p.drawText(QRectF(150, 112, 272, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Pneumatic Actuator Selection"));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(262, 146.5), QPointF(422, 146.5));

    // A frame around the place of the progress gauge (210, 226, 214 x 22).
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(207.5, 223.5, 219, 27), 3, 3);

    // Footer band for the legal line.
    p.fillRect(QRectF(0, 288, W, 32), QColor(0, 0, 0, 40));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(0, 288.5), QPointF(W, 288.5));
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Runs at build time on machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kvs_artwork_gen <folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(g_folder)) {
        std::fprintf(stderr, "kvs_artwork_gen: cannot create %s\n", argv[1]);
        return 1;
    }

    writeGlyphSet(Glyph::Min, QStringLiteral("fbMin"));
    writeGlyphSet(Glyph::Max, QStringLiteral("fbMax"));
    writeGlyphSet(Glyph::Normal, QStringLiteral("fbNormal"));
    writeGlyphSet(Glyph::Close, QStringLiteral("fbClose"));
    writeGlyphSet(Glyph::Help, QStringLiteral("fbHelp"));
    writeCommandButtons();
    writeFrames();
    writeArrows();
    writeButtonPanel();

    const QImage mainPicture = drawMainPicture();
    if (QImageWriter::supportedImageFormats().contains("jpeg")) {
        save(mainPicture.convertToFormat(QImage::Format_RGB32), QStringLiteral("Main.JPG"), "JPEG", 92);
    } else {
        std::fprintf(stderr, "kvs_artwork_gen: no JPEG writer in this Qt; writing Main.png instead\n");
        savePng(mainPicture, QStringLiteral("Main"));
    }
    saveStartupPicture(drawSplash(), QStringLiteral("Splash"));

    QStringList errors;
    g_written += artwork::WriteSeriesPictures(g_folder, &errors);
    g_written += artwork::WriteKteVariantPictures(g_folder, &errors);
    for (const QString& error : errors) {
        ++g_failures;
        std::fprintf(stderr, "kvs_artwork_gen: %s\n", qPrintable(error));
    }

    std::printf("kvs_artwork_gen: %d pictures written to %s\n", g_written, qPrintable(g_folder));
    return g_failures == 0 ? 0 : 1;
}
