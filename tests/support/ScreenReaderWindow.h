#pragma once
// The window a screen reader finds a focused control in, and whether it reads the focus change there.
// A reader walks up the accessible parents from the focused object to the nearest one with a window's
// role (AT-SPI's frame, dialog, alert; Qt's Window, Dialog, AlertMessage, and Border, which the
// bridge also calls a frame) and reads the change only when that is the active window.
#include "support/WindowKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace testsupport {

inline bool HasWindowRole(QAccessible::Role role) {
    return role == QAccessible::Window || role == QAccessible::Dialog || role == QAccessible::AlertMessage ||
           role == QAccessible::Border;
}

// Empty when a screen reader reads the focus on `focus`; else why it drops it.
inline QString ScreenReaderDropsFocus(QWidget* focus) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(focus);
    if (!a)
        return Describe(focus) + QStringLiteral(": no accessible interface");
    for (; a; a = a->parent()) {
        if (a->role() == QAccessible::Application)
            break;
        if (!HasWindowRole(a->role()))
            continue;
        auto* found = qobject_cast<QWidget*>(a->object());
        const QString in = QStringLiteral("the focus on ") + Describe(focus) + QStringLiteral(" lies in ");
        if (found != focus->window() || a->role() == QAccessible::Border)
            return in + Describe(found) + QStringLiteral(" (role 0x%1), not in its window").arg(int(a->role()), 0, 16);
        if (!a->state().active)
            return in + QStringLiteral("its window, not active to a screen reader");
        if (found != QApplication::activeWindow())
            return in + QStringLiteral("its window, which is not the active window");
        return QString();
    }
    return Describe(focus) + QStringLiteral(": no ancestor has a window's role (its window's role 0x%1)")
                                 .arg(int(QAccessible::queryAccessibleInterface(focus->window())->role()), 0, 16);
}

// Checks every focus change while it lives; each distinct drop is kept once.
class FocusReadByScreenReader : public QObject {
public:
    FocusReadByScreenReader() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!now)
                return;
            const QString drop = ScreenReaderDropsFocus(now);
            if (!drop.isEmpty() && !m_drops.contains(drop))
                m_drops << drop;
        });
    }
    QStringList drops() const { return m_drops; }

private:
    QStringList m_drops;
};

} // namespace testsupport
