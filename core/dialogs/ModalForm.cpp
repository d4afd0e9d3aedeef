#include "core/dialogs/ModalForm.h"

#include "core/FormBase.h"
#include "platform/DialogService.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {
const char* const kHostMarker = "kvsModalHost";

// The dialog a form runs in. Return presses a button only where the user or the form chose it: the
// focused button when it takes Return (auto-default), else the form's own default button, else
// nothing. QDialog on its own would make the first auto-default button the default of a form that
// declares none, and keep the last one the user tabbed past as the default, so Return in a field
// would press a button nobody chose. The buttons therefore run without Qt's auto-default here and
// the host decides.
//
// A form has one host, made at its first run and kept between runs as a hidden child of the form
// (so it goes with the form): a screen reader keeps the parent it has learned of each object, and Qt
// tells it of no widget's new parent, so a form put into a new dialog at each run would be read
// under the first run's dialog, gone by then: a second dialog, without a name.
class ModalHost : public QDialog {
public:
    explicit ModalHost(TForm* form) : m_form(form) {
        setProperty(kHostMarker, true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

    // The host the form ran in before, else a new one.
    static ModalHost* of(TForm* form) {
        for (QDialog* kept : form->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            if (kept->property(kHostMarker).toBool())
                return static_cast<ModalHost*>(kept);
        return new ModalHost(form);
    }

    // Takes the form in for a run over `parent`, as a dialog of its own made for the run would.
    void takeIn(QWidget* parent) {
        TForm* form = m_form;
        setObjectName(form->objectName());
        setWindowTitle(form->windowTitle());
        setResult(0);
        // The control the form made active before it was shown; the move into the host drops it.
        QWidget* active = form->focusWidget();
        if (active && !form->isAncestorOf(active))
            active = nullptr;
        m_default = nullptr;
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->isDefault())
                m_default = b;

        const Qt::WindowFlags flags = form->windowFlags();
        setParent(parent, (flags & ~Qt::WindowType_Mask) | Qt::Dialog);
        setAttribute(Qt::WA_Moved, false);   // centred over its parent again, as at the first run
        form->setParent(this, Qt::Widget);
        layout()->addWidget(form);

        // Inside a dialog a push button's auto-default resolves: on unless the form turned it off.
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->autoDefault()) {
                m_takesReturn.emplace_back(b);
                b->setAutoDefault(false);
            }
        if (m_default) {
            // Declared while the form was no dialog's child: tell the host now.
            m_default->setDefault(false);
            m_default->setDefault(true);
        }
        form->show();
        if (!active)
            active = FirstTabStop(form);
        if (active)
            active->setFocus(Qt::OtherFocusReason);
    }

    // Gives the form back its own parent and flags once the run is over, and stays with it for the
    // next run.
    void release(QWidget* oldParent, Qt::WindowFlags oldFlags, const QSize& size) {
        for (const QPointer<QPushButton>& b : std::exchange(m_takesReturn, {}))
            if (b)
                b->setAutoDefault(true);
        hide();
        layout()->removeWidget(m_form);
        m_form->hide();
        m_form->setParent(oldParent, oldFlags);
        m_form->resize(size);
        setParent(m_form, Qt::Widget);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        if (!enter || mods != Qt::NoModifier) {
            QDialog::keyPressEvent(event);
            return;
        }
        // Reaching the host, Return was not used by the focused control.
        event->accept();
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->isEnabled() && takesReturn(focused)) {
            focused->click();
            return;
        }
        if (m_default && m_default->isVisible() && m_default->isEnabled())
            m_default->click();
    }

private:
    bool takesReturn(const QPushButton* b) const {
        for (const QPointer<QPushButton>& p : m_takesReturn)
            if (p == b)
                return true;
        return false;
    }

    QPointer<TForm> m_form;
    QPointer<QPushButton> m_default;
    std::vector<QPointer<QPushButton>> m_takesReturn;
};
} // namespace

QWidget* ModalHostOf(const TForm* form) {
    if (!form)
        return nullptr;
    auto* host = qobject_cast<QDialog*>(form->parentWidget());
    return host && host->property(kHostMarker).toBool() ? host : nullptr;
}

int ShowModalForm(TForm* form, QWidget* parent) {
    if (!form)
        return platform::mrCancel;
    QWidget* const oldParent = form->parentWidget();
    const Qt::WindowFlags oldFlags = form->windowFlags();
    const QSize size = form->size();

    const QPointer<TForm> alive = form;
    const QPointer<ModalHost> host = ModalHost::of(form);
    host->takeIn(parent ? parent : (oldParent ? oldParent->window() : nullptr));
    host->resize(size);

    const int result = platform::dialogs().exec(host);

    if (host && alive)   // neither gone meanwhile (the host with the window it ran over)
        host->release(oldParent, oldFlags, size);
    else
        delete host;   // a host without its form
    return result == QDialog::Rejected ? int(platform::mrCancel) : result;
}

void EndModalForm(TForm* form, int modalResult) {
    if (!form)
        return;
    if (auto* host = qobject_cast<QDialog*>(ModalHostOf(form)))
        host->done(modalResult);
    else
        form->close();
}
