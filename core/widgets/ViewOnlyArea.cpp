#include "core/widgets/ViewOnlyArea.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <vector>

namespace {

bool holds(const QScrollArea* area, const QWidget* control) {
    return area->widget() && area->widget()->isAncestorOf(control);
}

// Qt brings a text box's cursor into view, not the box: a notes box whose cursor shows could still be
// cut by the edge. The whole control comes into view where it fits; a larger one keeps Qt's rule.
void bringIntoView(QScrollArea* area, QWidget* control) {
    area->ensureWidgetVisible(control);
    const QRect r(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
    if (r.width() <= area->viewport()->width() && r.height() <= area->viewport()->height())
        area->ensureVisible(r.center().x(), r.center().y(), (r.width() + 1) / 2, (r.height() + 1) / 2);
}

// Scrolls the focused control into view when it lies in the area.
void showFocus(QScrollArea* area) {
    QWidget* now = QApplication::focusWidget();
    // A control the pointer pressed is where the user points; scrolling it now would move it from
    // under the pointer before the button comes up, and the click would be lost.
    if (!now || !holds(area, now) || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // Areas nested in this one first, innermost first: each outer area then sees where the control
    // sits once the inner ones have scrolled.
    std::vector<QScrollArea*> inner;
    for (QWidget* w = now->parentWidget(); w && w != area; w = w->parentWidget())
        if (auto* nested = qobject_cast<QScrollArea*>(w); nested && holds(nested, now))
            inner.push_back(nested);
    for (QScrollArea* nested : inner)
        bringIntoView(nested, now);
    bringIntoView(area, now);
}

// An area shown again (a form opened anew) or resized keeps its focused control in view, once its
// layout has placed the control.
class ShownOrResized : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [area = QPointer<QScrollArea>(static_cast<QScrollArea*>(watched))] {
                if (area && area->isVisible())
                    showFocus(area);
            });
        return false;
    }
};

} // namespace

void MakeViewOnly(QScrollArea* area) {
    area->setFocusPolicy(Qt::NoFocus);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget*) { showFocus(area); });
    area->installEventFilter(new ShownOrResized(area));
}
