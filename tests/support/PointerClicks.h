#pragma once
// A click where tools that aim at a control land: voice control ("click Wall"), dwell and eye-gaze
// clicks go to the middle of the extents the accessibility interface reports for it.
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

// A left click at the middle of what assistive technology is told of `w`, through its window as the
// pointer's own: it reaches whatever lies there, `w` or something over it.
inline void ClickAtAccessibleMiddle(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    const QPoint middle = a ? a->rect().center() : w->mapToGlobal(w->rect().center());
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, top->mapFromGlobal(middle));
}

} // namespace testsupport
