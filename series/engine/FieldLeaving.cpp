#include "series/engine/FieldLeaving.h"

#include "core/BaseClass.h"
#include "core/units/UnitManag.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace series {

bool Within(const QWidget* outer, const QObject* inner) {
    for (const QObject* p = inner; p; p = p->parent())
        if (p == outer)
            return true;
    return false;
}

namespace {

// The list whose popup is up, other than `field` itself; a list's popup is a window of the list's own.
QComboBox* OtherListOpen(const QWidget* field) {
    const QWidget* popup = QApplication::activePopupWidget();
    auto* list = popup ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
    return list && !Within(field, list) ? list : nullptr;
}

} // namespace

bool LeavesField(const QWidget* field, Qt::FocusReason reason, QWidget*& taking) {
    taking = nullptr;
    if (reason == Qt::ActiveWindowFocusReason)
        return false;
    if (reason == Qt::PopupFocusReason) {
        QComboBox* list = OtherListOpen(field);
        if (!list)
            return false;
        taking = list->view();
        return true;
    }
    taking = QApplication::focusWidget();
    return !Within(field, taking);
}

namespace {

// The field whose check runs now, if any.
QPointer<const QWidget> g_checked;

} // namespace

bool EntersField(const QWidget* field) {
    if (OtherListOpen(field))
        return false;
    // While one field's check runs, no other field is entered: a window activated meanwhile (its box
    // answered) gives the focus back to the control Tab had reached, only on the way back to the field
    // the check puts it into.
    return !g_checked || Within(g_checked, field) || Within(field, g_checked);
}

bool FieldCheckPasses(const QWidget* field, const std::function<void()>& check) {
    TUnitManag* um = BaseClass ? BaseClass->UnitManager : nullptr;
    if (um)
        um->InputValid = true;
    const QPointer<const QWidget> outer = g_checked;
    g_checked = field;
    check();
    g_checked = outer;
    return !um || um->InputValid;
}

namespace {

// Swallows the press under way on one control when it is made and that press's release, if it
// follows at once; it ends with that release, a second press or once the events posted before it are
// handled (a release that went to a box never comes).
class PressSwallow : public QObject {
public:
    explicit PressSwallow(QWidget* control) : m_control(control) {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, &PressSwallow::end);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
            return false;
        if (!m_control || !Within(m_control, watched))
            return false;
        if (type == QEvent::MouseButtonRelease) {
            end();
            return true;
        }
        if (m_pressSeen) {   // a new press
            end();
            return false;
        }
        m_pressSeen = true;
        return true;
    }

private:
    void end() {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_control;
    bool m_pressSeen = false;
};

} // namespace

void RefuseWhatTookTheFocus(QWidget* field, QWidget* taking, Qt::FocusReason reason) {
    if (!taking)
        return;
    // A list opening takes the focus into its popup before it is done: it closes once it is, and
    // the focus goes back to the field its closing takes it from.
    for (QObject* p = taking; p; p = p->parent()) {
        if (auto* list = qobject_cast<QComboBox*>(p)) {
            if (taking->window() != list->window())
                QTimer::singleShot(0, list, [list, back = QPointer<QWidget>(field)] {
                    list->hidePopup();
                    if (back)
                        back->setFocus(Qt::OtherFocusReason);
                });
            break;
        }
    }
    if (reason == Qt::MouseFocusReason)
        new PressSwallow(taking);
}

} // namespace series
