#include "core/FormBase.h"

#include "core/accessibility/AccessibleRoles.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>

#include <memory>

namespace {
const char* const kKinds = "vclKinds";
const char* const kTag = "Tag";
const char* const kHint = "Hint";

const char* const kMouseMove = "mouseMoveHandler";

using SharedHandler = std::shared_ptr<const MouseMoveHandler>;

// The handler a control reports its mouse moves to, kept with the control.
const MouseMoveHandler* handlerOf(const QObject* w) {
    const QVariant v = w ? w->property(kMouseMove) : QVariant();
    const auto* shared = v.metaType() == QMetaType::fromType<SharedHandler>()
                             ? static_cast<const SharedHandler*>(v.constData())
                             : nullptr;
    return shared && *shared && **shared ? shared->get() : nullptr;
}

// One filter for every control: the original controls reported mouse moves to a handler of the
// form; Qt delivers Enter always and MouseMove only with tracking on. Each control keeps only its
// handler, so a form's hundreds of controls cost no object each.
class MouseMoveFilter : public QObject {
public:
    static MouseMoveFilter* instance() {
        static QPointer<MouseMoveFilter> shared;
        if (!shared)
            shared = new MouseMoveFilter;
        return shared;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const MouseMoveHandler* handler = nullptr;
        if (event->type() == QEvent::Enter)
            handler = handlerOf(watched);
        else if (event->type() == QEvent::MouseMove && !fromReportingChild(static_cast<QWidget*>(watched), event))
            handler = handlerOf(watched);
        if (handler) {
            const MouseMoveHandler call = *handler;   // the handler may replace itself
            call(watched);
        }
        return false;
    }
    // A move that a button does not take goes on to its parent; the control under the pointer has
    // reported it already, and the parent's (mostly empty) hint must not replace its own.
    static bool fromReportingChild(QWidget* w, QEvent* event) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (QWidget* c = w->childAt(at); c && c != w; c = c->parentWidget())
            if (handlerOf(c))
                return true;
        return false;
    }
};
} // namespace

unsigned vclKinds(const QObject* obj) { return obj ? obj->property(kKinds).toUInt() : 0u; }
void setVclKinds(QObject* obj, unsigned kinds) {
    if (obj && vclKinds(obj) != kinds)
        obj->setProperty(kKinds, kinds);
}
int tagOf(const QObject* obj) { return obj ? obj->property(kTag).toInt() : 0; }
void setTag(QObject* obj, int tag) {
    // Most components keep the Tag 0 they start with: no property is stored for it (reading a
    // missing one gives 0), which saves a few hundred bytes on each of a form's controls.
    if (!obj || (tag == 0 && !obj->property(kTag).isValid()))
        return;
    obj->setProperty(kTag, tag);
}

QWidget* FirstTabStop(QWidget* form) {
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
        if (form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && w->isEnabled() &&
            !w->focusProxy())
            return w;
    return nullptr;
}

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
    const bool had = w->property(kMouseMove).isValid();
    if (!handler) {
        if (had) {
            w->removeEventFilter(MouseMoveFilter::instance());
            w->setProperty(kMouseMove, QVariant());
        }
        return;
    }
    w->setProperty(kMouseMove, QVariant::fromValue(SharedHandler(std::make_shared<const MouseMoveHandler>(std::move(handler)))));
    if (had)
        return;
    w->setMouseTracking(true);
    w->installEventFilter(MouseMoveFilter::instance());
}

bool hasMouseMoveHandler(const QWidget* w) { return handlerOf(w) != nullptr; }

void fireMouseMove(QWidget* w) {
    if (const MouseMoveHandler* handler = handlerOf(w)) {
        const MouseMoveHandler call = *handler;
        call(w);
    }
}

TForm::TForm(const QString& name, QWidget* parent) : QWidget(parent) {
    accessibility::InstallAccessibleRoles();   // a window to screen readers while it is one, else a part
    setObjectName(name);
}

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
