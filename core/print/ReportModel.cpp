/*
 * Keeps a report as an owned list of heap-allocated elements that can be found by name, moved to
 * the end or dropped after a fill, and paints them in list order. PaintReport maps the 794 x 1123
 * design page, at kScale logical units per design pixel, onto a target rectangle and dispatches
 * each element to its painter by kind. PrintReport opens a painter on a paged device and fills the
 * whole device. WriteReportPdf renders into a PDF writer over an in-memory buffer and only then
 * passes the bytes to the atomic file writer.
 */
#include "core/print/ReportModel.h"

#include "core/XMLLan.h"
#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// Logical units per design pixel. Fonts are sized in pixels of the painter's coordinates (a point
// size would be scaled by the device resolution a second time); ten units per pixel keep the
// sizes exact to a tenth of a pixel.
constexpr double kScale = 10.0;

// Multiplies every coordinate by kScale: the design rectangle (10, 20, 100, 15) becomes (100, 200,
// 1000, 150) in logical units.
QRectF scaled(const QRectF& r) { return QRectF(r.x() * kScale, r.y() * kScale, r.width() * kScale, r.height() * kScale); }

QFont fontOf(const TReportItem& item) {
    QFont font;
    font.setFamilies(TReport::FontFamilies());
    // Converts points to design pixels at 96 dpi, then to logical units. For example, 10 pt gives
    // 13.33 px, which rounds to 133 units; the lower bound of 1 keeps a zero or negative size a
    // valid font.
    font.setPixelSize(qMax(1, qRound(item.pointSize * 96.0 / 72.0 * kScale)));
    font.setBold(item.bold);
    // The same text width on screen, paper and PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString displayText(const QString& text) {
    QString t = text;
    // Turns CR LF breaks into LF, and both the painted text and paintLabel's width measurement use
    // this form.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

void paintLabel(QPainter& p, const TReportItem& item) {
    if (item.text.isEmpty())
        return;
    QRectF r = scaled(item.rect);
    const Qt::Alignment horizontal = item.alignment & Qt::AlignHorizontal_Mask;
    Qt::Alignment vertical = item.alignment & Qt::AlignVertical_Mask;
    if (!vertical)
        vertical = Qt::AlignTop;
    // Left and top are the defaults when the alignment gives no horizontal or vertical part.
    // TextDontClip lets glyphs pass the rectangle's edges.
    int flags = int(horizontal ? horizontal : Qt::AlignLeft) | int(vertical) | Qt::TextDontClip;
    if (item.wordWrap) {
        flags |= Qt::TextWordWrap;
    } else if (item.autoSize) {
        // Room for any text on the side away from the anchor.
        const double wide = TReport::PageWidth * kScale;
        // A right-aligned label keeps its right edge, and the rectangle reaches a page width (7940
        // units) to the left; a centred one reaches half that to each side.
        if (horizontal & Qt::AlignRight)
            r = QRectF(r.right() - wide, r.top(), wide, r.height());
        else if (horizontal & Qt::AlignHCenter)
            r = QRectF(r.center().x() - wide / 2, r.top(), wide, r.height());
        else
            r.setWidth(wide);
    }
    QFont font = fontOf(item);
    if (!item.wordWrap && !item.autoSize) {
        // A cell keeps its text inside: a long number (15 significant digits) gets a smaller font
        // rather than running into the next column.
        const QString text = displayText(item.text);
        // The font is never shrunk below half its size, for example 66 units for a 133-unit font.
        const int smallest = qMax(1, font.pixelSize() / 2);
        // Each step takes away about a twentieth, and at least 1: 133 becomes 127, then 121, then
        // 115. The loop stops at the first size that fits, or leaves the last size tried above the
        // half-size floor.
        for (int size = font.pixelSize(); size > smallest; size -= qMax(1, size / 20)) {
            font.setPixelSize(size);
            if (QFontMetricsF(font).horizontalAdvance(text) <= r.width() * 0.94)   // a little air at the rules
                break;
        }
    }
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(r, flags, displayText(item.text));
}

void paintMemo(QPainter& p, const TReportItem& item) {
    if (item.text.isEmpty())
        return;
    const QRectF r = scaled(item.rect);
    // Save and restore keep the clip rectangle from reaching the elements painted after this one.
    p.save();
    p.setClipRect(r);
    p.setFont(fontOf(item));
    p.setPen(Qt::black);
    p.drawText(r, int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap, displayText(item.text));
    p.restore();
}

QPen linePen(double width) {
    QPen pen(Qt::black, width * kScale);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paintShape(QPainter& p, const TReportItem& item) {
    const QRectF r = scaled(item.rect);
    const double pen = item.penWidth * kScale;
    // When either side is no wider than two frame widths, a single centred line is drawn. For
    // example, a 1 x 200 rectangle with pen 1 gives 10 x 2000 units, and 10 <= 20, so a vertical
    // line is drawn.
    if (r.width() <= 2 * pen || r.height() <= 2 * pen) {
        // A shape as thin as its frame is a line (the column dividers).
        p.setPen(linePen(item.penWidth));
        if (r.width() <= r.height())
            p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        else
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        return;
    }
    p.setPen(linePen(item.penWidth));
    p.setBrush(Qt::white);
    // Insetting by half the pen keeps the whole stroke inside the element's rectangle. The white
    // fill hides whatever earlier elements drew there.
    p.drawRect(r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    p.setBrush(Qt::NoBrush);
}

void paintHorizontal(QPainter& p, const TReportItem& item, bool atBottom) {
    const QRectF r = scaled(item.rect);
    const double half = item.penWidth * kScale / 2;
    // The line is moved half a pen inward, so a 1-pixel band line ends exactly at the rectangle's
    // bottom edge.
    const double y = atBottom ? r.bottom() - half : r.top() + half;
    p.setPen(linePen(item.penWidth));
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

void paintImage(QPainter& p, const TReportItem& item) {
    if (item.picture.isNull())
        return;
    const QRectF r = scaled(item.rect);
    if (item.stretch) {
        p.drawImage(r, item.picture);
        return;
    }
    // Picture pixels count as design pixels. A 200 x 100 picture becomes 2000 x 1000 units; in a
    // 1000 x 1000 target it is scaled to 1000 x 500 and centred.
    QSizeF size = QSizeF(item.picture.size()) * kScale;
    if (size.width() > r.width() || size.height() > r.height())
        size.scale(r.size(), Qt::KeepAspectRatio);
    const QRectF target(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2, size.width(),
                        size.height());
    p.drawImage(target, item.picture);
}

} // namespace

// The item is held by unique_ptr, so the returned reference stays valid while the vector grows or
// is reordered.
TReportItem& TReport::add(TReportItemKind kind, const QString& name, const QRectF& rect, bool runTime) {
    auto item = std::make_unique<TReportItem>();
    item->kind = kind;
    item->name = name;
    item->rect = rect;
    item->runTime = runTime;
    m_items.push_back(std::move(item));
    return *m_items.back();
}

// Linear search by name; with duplicate names the first in list order is returned.
TReportItem* TReport::item(const QString& name) {
    for (auto& i : m_items)
        if (i->name == name)
            return i.get();
    return nullptr;
}

const TReportItem* TReport::item(const QString& name) const {
    // The const overload reuses the non-const search and hands back a const pointer.
    return const_cast<TReport*>(this)->item(name);
}

void TReport::bringToFront(const QString& name) {
    // Only the first element with the name is moved; an unknown name leaves the list unchanged.
    const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& i) { return i->name == name; });
    if (it == m_items.end())
        return;
    auto moved = std::move(*it);
    m_items.erase(it);
    m_items.push_back(std::move(moved));
}

void TReport::removeRunTimeItems() {
    // Drops every element a fill made, so a new fill starts from the fixed layout alone.
    std::erase_if(m_items, [](const auto& i) { return i->runTime; });
}

QStringList TReport::texts() const {
    QStringList out;
    for (const auto& i : m_items)
        if (i->kind == TReportItemKind::Label || i->kind == TReportItemKind::Memo)
            out << i->text;
    return out;
}

QStringList TReport::FontFamilies() {
    QStringList families = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                            QStringLiteral("DejaVu Sans")};
    // A language whose script these lack (CJK) names its font in the language file: it comes first.
    const TXMLLan* lan = ProgramTexts ? ProgramTexts() : nullptr;
    // Without a language source, or with an empty or already listed face, the fixed list is used
    // as it stands.
    if (const QString face = lan ? lan->fontName() : QString(); !face.isEmpty() && !families.contains(face))
        families.prepend(face);
    return families;
}

void PaintReport(const TReport& report, QPainter& painter, const QRectF& target) {
    const double pageW = TReport::PageWidth * kScale;
    const double pageH = TReport::PageHeight * kScale;
    // The smaller ratio keeps the proportions. For A4 at 600 dpi (4961 x 7016), both 4961/7940 and
    // 7016/11230 come to about 0.625. The page is anchored at the target's top-left corner, not
    // centred.
    const double s = std::min(target.width() / pageW, target.height() / pageH);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(s, s);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The page is cleared to white first, since the elements only paint their own strokes, texts
    // and pictures.
    painter.fillRect(QRectF(0, 0, pageW, pageH), Qt::white);
    for (int i = 0; i < report.count(); ++i) {
        const TReportItem& item = report.at(i);
        switch (item.kind) {
        case TReportItemKind::Band: paintHorizontal(painter, item, true); break;
        case TReportItemKind::TopLine: paintHorizontal(painter, item, false); break;
        case TReportItemKind::Shape: paintShape(painter, item); break;
        case TReportItemKind::Label: paintLabel(painter, item); break;
        case TReportItemKind::Memo: paintMemo(painter, item); break;
        case TReportItemKind::Image: paintImage(painter, item); break;
        }
    }
    painter.restore();
}

bool PrintReport(const TReport& report, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The target is the device's full size in device pixels, so PaintReport's scale covers the
    // device's resolution.
    PaintReport(report, painter, QRectF(0, 0, device.width(), device.height()));
    return painter.end();
}

bool WriteReportPdf(const TReport& report, const QString& fileName, QString* error, const QPageLayout& page) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // Writing into a QBuffer means that a failed paint leaves the file on disk untouched.
        QPdfWriter writer(&pdf);
        writer.setPageLayout(page);
        // Gives 600 dpi device coordinates; PaintReport scales the page to them.
        writer.setResolution(600);
        writer.setCreator(QCoreApplication::applicationName());
        painted = PrintReport(report, writer);
    }   // the writer finishes the file when it goes
    if (!painted) {
        if (error)
            *error = QStringLiteral("The report could not be painted.");
        return false;
    }
    // On failure, the error text comes from the atomic writer.
    return platform::WriteFileAtomically(fileName, pdf.data(), error);
}
