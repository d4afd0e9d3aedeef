#pragma once
// The keys inside one window as a keyboard user meets them: where it opens (never on its title bar),
// Tab and Shift+Tab going round the same controls, and which button tells assistive technology it is
// the default. Keys go to the window that has the keyboard (QGuiApplication::focusWindow()).
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// "<class> <name or caption> in <window>", for messages.
inline QString Describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    QString name = w->objectName();
    if (name.isEmpty())
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            name = b->text();
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + name + QStringLiteral(" in ") +
           w->window()->objectName();
}

// Shows `window` as the active one, as a click on it makes it (on an X server without a window manager
// a window does not become active by being shown).
inline bool Activate(QWidget& window) {
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// The window the keyboard types into. A window manager hands the keyboard on in its own time, and a
// user is slower than that: a second passes before no window counts as having it.
inline QWindow* KeyboardWindow() {
    if (!QGuiApplication::focusWindow())
        (void)QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, 1000);
    return QGuiApplication::focusWindow();
}

// A key as the keyboard sends it; false (and a failure) when no window takes keys.
inline bool PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWindow* to = KeyboardWindow();
    if (!to) {
        ADD_FAILURE() << "no window has the keyboard for key " << key;
        return false;
    }
    QTest::keyClick(to, key, modifiers);
    QCoreApplication::processEvents();
    return true;
}

// On the skinned title bar of its window (a dialog's close button, the main window's buttons).
inline bool OnTitleBar(const QWidget* w) {
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
        if (p->objectName() == u"panTop")
            return true;
    return false;
}

// Whether some of the control shows in its window: it is visible and not cut away by a parent (a
// control of 0 x 0, or one outside the part of a scroll area in view). Not QWidget::visibleRegion:
// that also takes away the control's own opaque children (an item view's viewport).
inline bool Shows(const QWidget* w) {
    if (!w || !w->isVisible())
        return false;
    QRect shown = w->rect();
    for (const QWidget* p = w; !p->isWindow(); p = p->parentWidget()) {
        shown.translate(p->pos());
        shown &= p->parentWidget()->rect();
    }
    return !shown.isEmpty();
}

// The controls a round of Tab (or Shift+Tab) passes, from the focus on until it is back there; a
// control that takes several presses (a grid's cells) counts once.
inline std::vector<QWidget*> TabRound(bool backwards, const std::string& where) {
    QWidget* start = QApplication::focusWidget();
    if (!start) {
        ADD_FAILURE() << where << ": nothing has the focus";
        return {};
    }
    std::vector<QWidget*> stops{start};
    for (int i = 0; i < 2000; ++i) {
        if (!PressKey(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier))
            return {};
        QWidget* now = QApplication::focusWidget();
        if (now == start)
            return stops;
        if (!now || now->window() != start->window()) {
            ADD_FAILURE() << where << ": " << (backwards ? "Shift+Tab" : "Tab") << " left the window for "
                          << Describe(now).toStdString();
            return {};
        }
        if (now != stops.back()) {
            // Where the focus stops, the user sees it (a form scrolls the focused control into view).
            EXPECT_TRUE(Shows(now))
                << where << ": " << (backwards ? "Shift+Tab" : "Tab") << " stops on " << Describe(now).toStdString()
                << ", which does not show";
            stops.push_back(now);
        }
    }
    ADD_FAILURE() << where << ": the round never came back to " << Describe(start).toStdString();
    return {};
}

inline std::string StopNames(const std::vector<QWidget*>& stops) {
    std::string text;
    for (const QWidget* w : stops)
        text += (text.empty() ? "" : ", ") + Describe(w).section(u' ', 1, 1).toStdString();
    return text;
}

// Tab and Shift+Tab pass the same controls, the one round the other reversed; the Tab round's stops.
inline std::vector<QWidget*> ExpectRoundsMirror(const std::string& where) {
    const std::vector<QWidget*> ahead = TabRound(false, where);
    const std::vector<QWidget*> back = TabRound(true, where);
    std::vector<QWidget*> reversed(ahead);
    if (!reversed.empty())
        std::reverse(reversed.begin() + 1, reversed.end());
    EXPECT_EQ(StopNames(back), StopNames(reversed)) << where << ": Shift+Tab round against the Tab round reversed";
    return ahead;
}

// The name assistive technology hears for a window (and the window manager lists it by).
inline QString WindowName(QWidget* window) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
    return a ? a->text(QAccessible::Name) : QString();
}

// Whether assistive technology hears the button as the window's default.
inline bool ReportsDefault(QWidget* button) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    return a && a->state().defaultButton;
}

// The window opened on `first`, not on its title bar; `defaultButton` (or none) alone is told as the
// default; Tab and Shift+Tab go round the same controls. Answers the Tab round's stops.
inline std::vector<QWidget*> ExpectWindowOpened(QWidget* window, QWidget* first, QWidget* defaultButton) {
    const std::string where = Describe(window).toStdString();
    QWidget* opened = QApplication::focusWidget();
    EXPECT_FALSE(OnTitleBar(opened)) << where << " opens on its title bar's " << Describe(opened).toStdString();
    EXPECT_EQ(opened, first) << where << " opens on " << Describe(opened).toStdString() << ", not on "
                             << Describe(first).toStdString();
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b != defaultButton) {
            EXPECT_FALSE(ReportsDefault(b)) << where << ": " << Describe(b).toStdString() << " is told as the default";
        }
    if (defaultButton) {
        EXPECT_TRUE(ReportsDefault(defaultButton)) << where << ": " << Describe(defaultButton).toStdString()
                                                   << " is not told as the default";
    }
    if (!opened || opened->window() != window)
        return {};
    return ExpectRoundsMirror(where);
}

} // namespace testsupport
