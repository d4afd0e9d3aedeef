// The mouse wheel over each kind of control it would change, in a page taller than its view: over a
// control the user did not choose it scrolls the page and changes nothing, not even the focus; over
// the control the user moved the keys to it changes the value and the page stays.
#include "core/widgets/ProgramStyle.h"
#include "core/widgets/StdControls.h"
#include "support/Wheel.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Kind {
    const char* name;
    std::function<QWidget*(QWidget* page)> make;
    std::function<QString(QWidget*)> value;   // what the user sees of it
};

QWidget* makeList(QWidget* page, bool typed) {
    auto* c = new TComboBox(page);
    c->setEditable(typed);
    c->addItems({QStringLiteral("0.2"), QStringLiteral("0.3"), QStringLiteral("0.4")});
    return c;
}
QString listValue(QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }

const Kind kKinds[] = {
    {"list", [](QWidget* page) { return makeList(page, false); }, listValue},
    {"list with a line to type in", [](QWidget* page) { return makeList(page, true); }, listValue},
    {"number step",
     [](QWidget* page) {
         auto* s = new QSpinBox(page);
         s->setRange(1, 9);
         s->setValue(3);
         return s;
     },
     [](QWidget* w) { return static_cast<QSpinBox*>(w)->text(); }},
    {"date",
     [](QWidget* page) { return new QDateEdit(QDate(2026, 12, 15), page); },
     [](QWidget* w) { return static_cast<QDateEdit*>(w)->text(); }},
    {"page tabs",
     [](QWidget* page) {
         auto* t = new QTabBar(page);
         for (const char* tab : {"Input", "Results", "Notes"})
             t->addTab(QString::fromLatin1(tab));
         t->setCurrentIndex(1);
         return t;
     },
     [](QWidget* w) { return static_cast<QTabBar*>(w)->tabText(static_cast<QTabBar*>(w)->currentIndex()); }},
    {"slider",
     [](QWidget* page) {
         auto* s = new QSlider(Qt::Horizontal, page);
         s->setRange(0, 10);
         s->setValue(5);
         return s;
     },
     [](QWidget* w) { return QString::number(static_cast<QSlider*>(w)->value()); }},
};

TEST(WheelGuard, ScrollsThePageOverAControlNotChosenAndTurnsTheChosenOne) {
    InstallProgramStyle();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        QWidget window;
        window.resize(320, 200);
        auto* area = new QScrollArea(&window);
        area->setGeometry(window.rect());
        auto* page = new QWidget;
        page->resize(300, 1200);
        auto* field = new QLineEdit(page);
        field->setGeometry(10, 10, 120, 26);
        QWidget* control = kind.make(page);
        control->setGeometry(10, 60, 200, 30);
        area->setWidget(page);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);

        const QString before = kind.value(control);
        QScrollBar* bar = area->verticalScrollBar();
        ASSERT_EQ(bar->value(), 0);
        testsupport::TurnWheel(control, -1);
        EXPECT_EQ(kind.value(control), before) << "the wheel changed a control the user never chose";
        EXPECT_EQ(QApplication::focusWidget(), field) << "the wheel moved the focus";
        EXPECT_GT(bar->value(), 0) << "the page did not scroll";
        testsupport::TurnWheel(control, 1);
        EXPECT_EQ(kind.value(control), before);
        EXPECT_EQ(bar->value(), 0) << "the page did not scroll back";

        // Chosen by the keys, the control takes the wheel; the page stays where it is.
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(control->hasFocus()) << "Tab went to " << QApplication::focusWidget()->metaObject()->className();
        testsupport::TurnWheel(control, -1);
        EXPECT_NE(kind.value(control), before) << "the wheel did not turn the control the user chose";
        EXPECT_EQ(bar->value(), 0) << "the page scrolled under the chosen control";
    }
}

// With nothing to scroll (a window of its own size), the wheel over a control not chosen does nothing.
TEST(WheelGuard, WithNothingToScrollTheWheelChangesNothing) {
    InstallProgramStyle();
    QWidget window;
    auto* field = new QLineEdit(&window);
    field->setGeometry(10, 10, 120, 26);
    auto* count = new QSpinBox(&window);
    count->setRange(1, 9);
    count->setGeometry(10, 50, 120, 26);
    window.resize(200, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    testsupport::TurnWheel(count, 1);
    testsupport::TurnWheel(count, 1);
    EXPECT_EQ(count->value(), 1);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

} // namespace
