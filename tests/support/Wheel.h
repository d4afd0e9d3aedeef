#pragma once
// The mouse wheel as the pointer's own: a notch over a control goes to the control's window, which
// picks the widget under the pointer; Qt then gives the focus as the widget's policy asks and passes
// the wheel to its parents while it is ignored, as it does for a real mouse.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace testsupport {

// Turns the wheel `notches` notches with the pointer at `at` of the window `top`: positive away from
// the user (up), negative towards (down).
inline void TurnWheelAt(QWidget* top, QPoint at, int notches) {
    QWheelEvent wheel(at, top->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(top->windowHandle(), &wheel);
    QCoreApplication::processEvents();
}

// The same over the middle of `w`.
inline void TurnWheel(QWidget* w, int notches) {
    TurnWheelAt(w->window(), w->mapTo(w->window(), w->rect().center()), notches);
}

} // namespace testsupport
