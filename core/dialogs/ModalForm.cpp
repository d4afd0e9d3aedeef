#include "core/dialogs/ModalForm.h"

#include "core/FormBase.h"
#include "platform/DialogService.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {
const char* const kHostMarker = "kvsModalHost";

// The dialog a form runs in. Return presses a button only where the user or the form chose it: the
// focused button when it takes Return (auto-default), else the form's own default button, else
// nothing. QDialog on its own would make the first auto-default button the default of a form that
// declares none, and keep the last one the user tabbed past as the default, so Return in a field
// would press a button nobody chose. The buttons therefore run without Qt's auto-default here and
// the host decides.
class ModalHost : public QDialog {
public:
    ModalHost(TForm* form, QWidget* parent) : QDialog(parent), m_form(form) {
        setProperty(kHostMarker, true);
        setObjectName(form->objectName());
        setWindowTitle(form->windowTitle());
        // The control the form made active before it was shown; the move into the host drops it.
        QWidget* active = form->focusWidget();
        if (active && !form->isAncestorOf(active))
            active = nullptr;
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->isDefault())
                m_default = b;

        const Qt::WindowFlags flags = form->windowFlags();
        setWindowFlags((flags & ~Qt::WindowType_Mask) | Qt::Dialog);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        form->setParent(this, Qt::Widget);
        layout->addWidget(form);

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
    ~ModalHost() override {
        for (const QPointer<QPushButton>& b : m_takesReturn)
            if (b)
                b->setAutoDefault(true);
    }

    // Gives the form back its own parent and flags once the run is over.
    void release(QWidget* oldParent, Qt::WindowFlags oldFlags, const QSize& size) {
        if (!m_form)
            return;
        layout()->removeWidget(m_form);
        m_form->hide();
        m_form->setParent(oldParent, oldFlags);
        m_form->resize(size);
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

    ModalHost host(form, parent ? parent : (oldParent ? oldParent->window() : nullptr));
    host.resize(size);

    const int result = platform::dialogs().exec(&host);

    host.release(oldParent, oldFlags, size);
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
