#pragma once
// A click where tools that aim at a control land: voice control ("click Wall"), dwell and eye-gaze
// clicks go to the middle of the extents the accessibility interface reports for it; a hand may land
// anywhere on them.
#include <QAccessible>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

// Scrolls every scroll area `w` lies in so that it is on screen, as the user does before aiming at it
// when the window is smaller than its page.
inline void ScrollIntoView(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(w);
}

// A place on a control's extents: its middle, or just inside one of its corners (a QRect's corners are
// its outermost pixels).
struct Spot {
    const char* name;
    QPoint (*in)(const QRect& extents);
};
inline constexpr Spot kMiddle{"middle", [](const QRect& r) { return r.center(); }};
// The middle and the four corners: a control that takes a click anywhere on it takes it at each.
inline constexpr Spot kMiddleAndCorners[] = {
    kMiddle,
    {"top left corner", [](const QRect& r) { return r.topLeft(); }},
    {"top right corner", [](const QRect& r) { return r.topRight(); }},
    {"bottom left corner", [](const QRect& r) { return r.bottomLeft(); }},
    {"bottom right corner", [](const QRect& r) { return r.bottomRight(); }},
};

// A left click at `spot` of what assistive technology is told of `w`, through its window as the
// pointer's own: it reaches whatever lies there, `w` or something over it.
inline void ClickAtAccessible(QWidget* w, const Spot& spot = kMiddle) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    const QPoint at = spot.in(a ? a->rect() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, top->mapFromGlobal(at));
}

} // namespace testsupport
