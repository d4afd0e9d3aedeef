#pragma once
// A one-page report built of a few kinds of element placed in design pixels of an A4 page at 96 dpi
// (794 x 1123, the 10 mm margins included), and its painter. The painter scales the page onto any
// paged device, so preview, printer and PDF show the same page.
//
// Elements are painted in list order. Shapes are filled white, as the report designer's shapes
// were: a later shape covers what an earlier one drew, which is how neighbouring boxes share an
// edge and why the column dividers are brought to the front after the row lines are made.
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

enum class TReportItemKind {
    Band,      // a strip with a line along its bottom edge
    Label,     // one text
    Shape,     // a white rectangle with a frame
    TopLine,   // a line along the top edge of its rectangle
    Image,     // a picture
    Memo,      // lines of text, wrapped in its rectangle and clipped to it
};

struct TReportItem {
    TReportItemKind kind = TReportItemKind::Label;
    QString name;
    QRectF rect;   // design pixels
    bool runTime = false;   // made by a fill, removed by the next one

    // Label, Memo
    QString text;
    double pointSize = 10;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    // An auto-sized label keeps its anchor (left edge, right edge or centre, by alignment) and lets
    // the text run out of the rectangle; otherwise the text stays in the rectangle's width.
    bool autoSize = false;
    bool wordWrap = false;

    // Shape, Band, TopLine: pen width in design pixels.
    double penWidth = 1;

    // Image: Stretch fills the rectangle; otherwise the picture is centred at its own size and
    // shrunk (keeping its proportions) only when it does not fit.
    QImage picture;
    bool stretch = false;
};

class TReport {
public:
    static constexpr int PageWidth = 794;
    static constexpr int PageHeight = 1123;

    TReport() = default;
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    // Appends an element; the answer stays valid until the element is removed.
    TReportItem& add(TReportItemKind kind, const QString& name, const QRectF& rect, bool runTime = false);
    TReportItem* item(const QString& name);
    const TReportItem* item(const QString& name) const;
    TReportItem& at(int index) { return *m_items.at(size_t(index)); }
    const TReportItem& at(int index) const { return *m_items.at(size_t(index)); }
    int count() const { return int(m_items.size()); }

    // Moves an element to the end of the list: painted last, over everything else.
    void bringToFront(const QString& name);
    void removeRunTimeItems();
    void clear() { m_items.clear(); }

    // The texts of every label and memo, in list order (for tests and quick checks).
    QStringList texts() const;

    // The font families of every text, first match wins. Liberation Sans keeps the metrics the
    // layouts were designed with; the language file's font leads where the list lacks it.
    static QStringList FontFamilies();

private:
    std::vector<std::unique_ptr<TReportItem>> m_items;
};

// Paints the page into target (device coordinates of the painter), keeping the page's proportions.
void PaintReport(const TReport& report, QPainter& painter, const QRectF& target);

// Paints the page onto a device whose page is A4 with no margins (full-page printer, PDF writer);
// another page size gets the report scaled to fit. False when painting cannot start.
bool PrintReport(const TReport& report, QPagedPaintDevice& device);

// Writes the page as a one-page PDF file on a page of the given layout (A4, no margins, unless
// told), atomically: the file is made in memory and replaces the old one only when whole. False
// with the reason in *error on failure; the old file is then as it was.
bool WriteReportPdf(const TReport& report, const QString& fileName, QString* error = nullptr,
                    const QPageLayout& page = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
