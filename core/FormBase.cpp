#include "core/FormBase.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVariant>

namespace {
const char* const kKinds = "vclKinds";
const char* const kTag = "Tag";
const char* const kHint = "Hint";

class MouseMoveFilter;
MouseMoveFilter* filterOf(const QWidget* w);

// One filter per control: the original controls reported mouse moves to a handler of the
// form; Qt delivers Enter always and MouseMove only with tracking on.
class MouseMoveFilter : public QObject {
public:
    MouseMoveFilter(QWidget* w, MouseMoveHandler h) : QObject(w), handler(std::move(h)) {
        setObjectName(QStringLiteral("__mouseMoveFilter"));
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!handler)
            return false;
        if (event->type() == QEvent::Enter)
            handler(watched);
        else if (event->type() == QEvent::MouseMove && !fromReportingChild(static_cast<QWidget*>(watched), event))
            handler(watched);
        return false;
    }
    // A move that a button does not take goes on to its parent; the control under the pointer has
    // reported it already, and the parent's (mostly empty) hint must not replace its own.
    static bool fromReportingChild(QWidget* w, QEvent* event) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (QWidget* c = w->childAt(at); c && c != w; c = c->parentWidget())
            if (filterOf(c))
                return true;
        return false;
    }
    MouseMoveHandler handler;
};

MouseMoveFilter* filterOf(const QWidget* w) {
    return w ? w->findChild<MouseMoveFilter*>(QStringLiteral("__mouseMoveFilter"), Qt::FindDirectChildrenOnly)
             : nullptr;
}
} // namespace

unsigned vclKinds(const QObject* obj) { return obj ? obj->property(kKinds).toUInt() : 0u; }
void setVclKinds(QObject* obj, unsigned kinds) { if (obj) obj->setProperty(kKinds, kinds); }
int tagOf(const QObject* obj) { return obj ? obj->property(kTag).toInt() : 0; }
void setTag(QObject* obj, int tag) { if (obj) obj->setProperty(kTag, tag); }

QString hintOf(const QObject* obj) { return obj ? obj->property(kHint).toString() : QString(); }
void setHint(QObject* obj, const QString& hint) {
    if (!obj)
        return;
    obj->setProperty(kHint, hint);
    if (auto* w = qobject_cast<QWidget*>(obj))
        w->setAccessibleDescription(hint);
}

void setMouseMoveHandler(QWidget* w, MouseMoveHandler handler) {
    if (!w)
        return;
    MouseMoveFilter* f = filterOf(w);
    if (!handler) {
        if (f) {
            w->removeEventFilter(f);
            delete f;
        }
        return;
    }
    if (f) {
        f->handler = std::move(handler);
        return;
    }
    f = new MouseMoveFilter(w, std::move(handler));
    w->setMouseTracking(true);
    w->installEventFilter(f);
}

bool hasMouseMoveHandler(const QWidget* w) {
    const MouseMoveFilter* f = filterOf(w);
    return f && f->handler;
}

void fireMouseMove(QWidget* w) {
    if (MouseMoveFilter* f = filterOf(w); f && f->handler)
        f->handler(w);
}

TForm::TForm(const QString& name, QWidget* parent) : QWidget(parent) { setObjectName(name); }

TForm::~TForm() = default;

void TForm::registerComponent(QObject* component, const QString& name, unsigned kinds, int tag) {
    if (!component)
        return;
    component->setObjectName(name);
    setVclKinds(component, kinds | vclKinds(component));
    setTag(component, tag);
    m_components.append(QPointer<QObject>(component));
}

QObject* TForm::component(int index) const {
    if (index < 0 || index >= m_components.size())
        return nullptr;
    return m_components.at(index).data();
}

int TForm::componentIndex(const QObject* component) const {
    for (int i = 0; i < m_components.size(); ++i)
        if (m_components.at(i).data() == component)
            return i;
    return -1;
}

QObject* TForm::findComponent(const QString& name) const {
    for (const auto& c : m_components)
        if (c && c->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return c.data();
    return nullptr;
}
