#include "core/widgets/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

namespace widgets {

namespace {

// The control has the keyboard: the focus is on it or inside it (an editable list's line, a number
// step's line).
bool HasKeyboard(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

class WheelGuardFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        if (HasKeyboard(control))
            return false;
        PassWheelToParents(control, *static_cast<QWheelEvent*>(event));
        return true;   // the control itself never sees it
    }
};

WheelGuardFilter* guardFilter() {
    static WheelGuardFilter* filter = new WheelGuardFilter;   // lives as long as the program
    return filter;
}

} // namespace

bool WheelChangesValue(const QWidget* w) {
    if (!w)
        return false;
    if (qobject_cast<const QAbstractSlider*>(w))
        return !qobject_cast<const QScrollBar*>(w);
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

void GuardWheel(QWidget* control) {
    if (!control)
        return;
    control->installEventFilter(guardFilter());   // installed once, however often it is polished
    // Qt moves the focus to a wheel-focus control before any filter sees the wheel.
    if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
}

bool PassWheelToParents(QWidget* from, const QWheelEvent& event) {
    QPointF at = event.position();
    for (QWidget* w = from; w && !w->isWindow() && !w->testAttribute(Qt::WA_NoMousePropagation);) {
        at += w->pos();
        w = w->parentWidget();
        if (!w)
            break;
        QWheelEvent passed(at, event.globalPosition(), event.pixelDelta(), event.angleDelta(), event.buttons(),
                           event.modifiers(), event.phase(), event.inverted(), event.source(), event.pointingDevice());
        passed.setTimestamp(event.timestamp());
        // Delivered as taken; whoever does not want it says so (QWidget::wheelEvent ignores it).
        passed.setAccepted(true);
        if (QCoreApplication::sendEvent(w, &passed) && passed.isAccepted())
            return true;
    }
    return false;
}

} // namespace widgets
