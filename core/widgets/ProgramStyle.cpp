#include "core/widgets/ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionComplex>

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const QRect r = option->rect;
    // Along the bar's length: rows of a vertical bar, columns of a horizontal one (styles draw
    // those turned, so their fills run across the bar's length too).
    const bool rows = r.height() > kBandRows;
    if (control != CC_ScrollBar || (!rows && r.width() <= kBandRows)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const int start = rows ? r.top() : r.left();
    const int end = rows ? r.bottom() : r.right();
    for (int at = start; at <= end; at += kBandRows) {
        painter->save();
        painter->setClipRect(rows ? QRect(r.left(), at, r.width(), kBandRows) : QRect(at, r.top(), kBandRows, r.height()),
                             Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }
}

void InstallProgramStyle() {
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}
