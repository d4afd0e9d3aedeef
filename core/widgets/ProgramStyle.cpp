#include "core/widgets/ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionComplex>

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const QRect r = option->rect;
    if (control != CC_ScrollBar || r.height() <= kBandRows) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    for (int top = r.top(); top <= r.bottom(); top += kBandRows) {
        painter->save();
        painter->setClipRect(QRect(r.left(), top, r.width(), kBandRows), Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }
}

void InstallProgramStyle() {
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}
