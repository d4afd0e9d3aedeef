#include "core/widgets/FocusInView.h"

#include <QApplication>
#include <QScrollArea>

#include <vector>

namespace {

bool holds(const QScrollArea* area, const QWidget* control) {
    return area->widget() && area->widget()->isAncestorOf(control);
}

} // namespace

void KeepFocusInView(QScrollArea* area) {
    area->setFocusPolicy(Qt::NoFocus);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        // A control the pointer pressed is where the user points; scrolling it now would move it from
        // under the pointer before the button comes up, and the click would be lost.
        if (!now || !holds(area, now) || QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        // Areas nested in this one first, innermost first: each outer area then sees where the
        // control sits once the inner ones have scrolled.
        std::vector<QScrollArea*> inner;
        for (QWidget* w = now->parentWidget(); w && w != area; w = w->parentWidget())
            if (auto* nested = qobject_cast<QScrollArea*>(w); nested && holds(nested, now))
                inner.push_back(nested);
        for (QScrollArea* nested : inner)
            nested->ensureWidgetVisible(now);
        area->ensureWidgetVisible(now);
    });
}
