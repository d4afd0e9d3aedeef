/*
 * Draws a caption that lacks room cut with "…" and keeps the state of each cut on the widget in
 * two dynamic properties: the text drawn, and the tool tip it had before the cut. Show sets both
 * while cut and, once the text fits, clears them and gives the old tool tip back.
 */
#include "core/widgets/Elision.h"

#include <QByteArray>
#include <QEvent>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

namespace elision {

namespace {
constexpr char kElided[] = "elidedText";
constexpr char kOwnTip[] = "toolTipBeforeElision";
constexpr int kLeastLetters = 3;
} // namespace

QString Fit(const QFontMetrics& fm, const QString& text, int room) {
    if (fm.horizontalAdvance(text) <= room)
        return text;
    // A negative room is passed on as zero.
    return fm.elidedText(text, Qt::ElideRight, std::max(room, 0));
}

int LeastWidth(const QFontMetrics& fm, const QString& text) {
    const int whole = fm.horizontalAdvance(text);
    // Texts of three letters or fewer are always given their whole width.
    if (text.size() <= kLeastLetters)
        return whole;
    // For "Pressure" this is the width of "Pre…" plus one pixel, unless the whole word is
    // narrower.
    return std::min(whole, fm.horizontalAdvance(text.left(kLeastLetters) + QChar(0x2026)) + 1);
}

void Show(QWidget* w, const QString& text, const QString& shown) {
    if (shown != text) {
        w->setProperty(kElided, shown);
        if (w->toolTip() != text) {
            // Saved only at the first cut, so a later cut keeps the tip from before any cut.
            if (!w->property(kOwnTip).isValid())
                w->setProperty(kOwnTip, w->toolTip());
            w->setToolTip(text);
        }
        return;
    }
    // Nearly every call finds a caption whole that was never cut: answered from the names of the
    // dynamic properties, which costs far less than asking for a property by name.
    bool elided = false, ownTip = false;
    for (const QByteArray& name : w->dynamicPropertyNames()) {
        elided = elided || name == kElided;
        ownTip = ownTip || name == kOwnTip;
    }
    if (!elided && !ownTip)
        return;
    if (elided)
        w->setProperty(kElided, QVariant());
    // The tool tip is restored only where one was saved.
    if (const QVariant before = w->property(kOwnTip); before.isValid()) {
        w->setToolTip(before.toString());
        w->setProperty(kOwnTip, QVariant());
    }
}

bool RoomMayChange(const QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ToolTip: return true;
    default: return false;
    }
}

QString ElidedText(const QWidget* w) { return w->property(kElided).toString(); }

} // namespace elision
