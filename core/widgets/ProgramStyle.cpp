/*
 * Paints scroll bars through a series of clip bands by drawing the whole control once per band,
 * and leaves every other control to the base style. Polishing also puts a wheel guard on any
 * widget the wheel would change.
 */
#include "core/widgets/ProgramStyle.h"

#include "core/widgets/WheelGuard.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionComplex>

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const QRect r = option->rect;
    // Along the bar's length: rows of a vertical bar, columns of a horizontal one (styles draw
    // those turned, so their fills run across the bar's length too).
    const bool rows = r.height() > kBandRows;
    // A 20×50 bar is drawn once, whole. A 300×16 bar has rows false and width above the band, so
    // it is banded by columns.
    if (control != CC_ScrollBar || (!rows && r.width() <= kBandRows)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    PaintInBands(painter, r, rows, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

void ProgramStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (widgets::WheelChangesValue(widget))
        widgets::GuardWheel(widget);
}

void PaintInBands(QPainter* painter, const QRect& area, bool alongRows, const std::function<void()>& draw) {
    constexpr int band = ProgramStyle::kBandRows;
    const int start = alongRows ? area.top() : area.left();
    const int end = alongRows ? area.bottom() : area.right();
    // For top 0 and bottom 149, bands start at 0, 64 and 128, so draw runs three times.
    for (int at = start; at <= end; at += band) {
        painter->save();
        // IntersectClip keeps any clip the caller set, and save/restore drops each band's clip
        // before the next.
        painter->setClipRect(alongRows ? QRect(area.left(), at, area.width(), band) : QRect(at, area.top(), band, area.height()),
                             Qt::IntersectClip);
        draw();
        painter->restore();
    }
}

void InstallProgramStyle() {
    // Skipped when a ProgramStyle is already installed, so repeat calls keep the same style
    // object.
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}
