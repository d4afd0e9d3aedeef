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
        nested->ensureWidgetVisible(now);
    area->ensureWidgetVisible(now);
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
