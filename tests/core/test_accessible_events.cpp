// What the screen-reader event filter hands on to Qt's bridge of controls shown and hidden: told once
// the work their showing set off has settled, only a change that still holds then, once per control,
// and of controls shown together only the outermost. Read where the filter hands its events on,
// through a handler installed before it; the work is queued calls, so nothing here waits on a clock.
// Qt tells a handler anything only while its bridge is on, which the offscreen platform has not:
// there the tests skip, on an X server with the accessibility bus (the _on_x run) they run.
#include "core/accessibility/AccessibleEvents.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

struct Passed {
    QPointer<QObject> object;
    QAccessible::Event type;
};
std::vector<Passed> passed;

// Records what the filter hands on, then hands it on to the bridge as the filter would with no
// handler before it.
void Record(QAccessibleEvent* event) {
    passed.push_back({event->object(), event->type()});
    const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filter);
}

// Installed before anything installs the filter, which then hands every event it passes on to it.
[[maybe_unused]] const bool recordsWhatTheFilterPasses = (QAccessible::installUpdateHandler(Record), true);

// Each piece of work as a queued call from the event loop, all queued now and run in order: what a
// showing sets off (a layout finding its size, a scroll area checking its bars).
void Queue(QObject* context, std::initializer_list<std::function<void()>> work) {
    for (const std::function<void()>& piece : work)
        QMetaObject::invokeMethod(context, piece, Qt::QueuedConnection);
}

class ShownAndHidden : public ::testing::Test {
protected:
    void SetUp() override {
        const bool required = qEnvironmentVariableIsSet("KVS_ACCESSIBILITY_BUS_REQUIRED");
        if (!required && QGuiApplication::platformName() == QLatin1String("offscreen"))
            GTEST_SKIP() << "the offscreen platform has no accessibility bridge: run on an X server";
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, required ? 10000 : 0)) {
            if (required)
                FAIL() << "Qt's accessibility bridge is off";
            GTEST_SKIP() << "Qt's accessibility bridge is off";
        }
        accessibility::InstallAccessibleEventFilter();
    }

    // Runs the queued work, then the event loop until what it showed or hid is told: a run queued
    // behind the filter's own, and queued in turn behind whatever that run set off.
    static void Settle(const bool& workDone) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return workDone; }, 10000)) << "the queued work never ran";
        bool settled = false;
        accessibility::WhenSettled([&] { accessibility::WhenSettled([&] { settled = true; }); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled; }, 10000)) << "the event loop never settled";
    }

    // What the filter told of these widgets' showing and hiding, in order: "shown window".
    static QStringList ToldOf(std::initializer_list<const QWidget*> widgets) {
        QStringList told;
        for (const Passed& p : passed) {
            if (p.type != QAccessible::ObjectShow && p.type != QAccessible::ObjectHide)
                continue;
            for (const QWidget* w : widgets)
                if (p.object == w)
                    told << (p.type == QAccessible::ObjectShow ? QStringLiteral("shown ") : QStringLiteral("hidden ")) +
                                w->objectName();
        }
        return told;
    }
};

} // namespace

// A control (a scroll bar while the layout finds its size) shown and hidden again by the work its
// showing queued tells a reader nothing, whether it showed with its window, after it, or in a window
// long open; the window opening is told, once, and tells of the controls that showed with it and
// stay.
TEST_F(ShownAndHidden, AControlShownAndHiddenAgainBeforeTheWorkSettlesTellsNothing) {
    const struct {
        const char* what;
        bool barShowsWithTheWindow;
        bool windowOpenBefore;
        QStringList told;
    } cases[] = {
        {"shown with its window", true, false, {QStringLiteral("shown window")}},
        {"shown after its window", false, false, {QStringLiteral("shown window")}},
        {"shown in a window open before", false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        auto* bar = new QWidget(&window);
        bar->setObjectName(QStringLiteral("bar"));
        auto* kept = new QWidget(&window);
        kept->setObjectName(QStringLiteral("kept"));
        bar->setVisible(c.barShowsWithTheWindow);
        bool done = c.windowOpenBefore;
        if (c.windowOpenBefore) {
            window.show();
            ASSERT_NO_FATAL_FAILURE(Settle(done));
        }
        passed.clear();
        done = false;
        if (c.barShowsWithTheWindow) {
            window.show();
        } else if (c.windowOpenBefore) {
            bar->show();
        } else {
            window.show();
            Queue(&window, {[&] { bar->show(); }});
        }
        Queue(&window, {[&] {
                  bar->hide();
                  done = true;
              }});
        ASSERT_NO_FATAL_FAILURE(Settle(done));
        ASSERT_TRUE(window.isVisible() && kept->isVisible() && !bar->isVisible());
        EXPECT_EQ(ToldOf({&window, bar, kept}), c.told);
    }
}

// A control shown, hidden and shown again (in a window already open) by one piece of work and what it
// queued is told once, as shown: a reader hears of one control, not of every turn it took.
TEST_F(ShownAndHidden, AControlShownTwiceIsToldOnce) {
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto* panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("panel"));
    panel->hide();
    window.show();
    bool done = true;
    ASSERT_NO_FATAL_FAILURE(Settle(done));
    passed.clear();

    done = false;
    panel->show();
    Queue(&window, {[&] { panel->hide(); },
                    [&] {
                        panel->show();
                        done = true;
                    }});
    ASSERT_NO_FATAL_FAILURE(Settle(done));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(ToldOf({&window, panel}), QStringList{QStringLiteral("shown panel")});
}

// Work that queued work queues (two hops after the showing) counts too: a control it hides again
// tells nothing.
TEST_F(ShownAndHidden, AControlHiddenByWorkQueuedByQueuedWorkTellsNothing) {
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto* bar = new QWidget(&window);
    bar->setObjectName(QStringLiteral("bar"));
    bar->hide();
    bool done = true;
    window.show();
    ASSERT_NO_FATAL_FAILURE(Settle(done));
    passed.clear();
    done = false;
    bar->show();
    Queue(&window, {[&] { Queue(&window, {[&] { bar->hide(); done = true; }}); }});
    ASSERT_NO_FATAL_FAILURE(Settle(done));
    EXPECT_EQ(ToldOf({&window, bar}), QStringList{});
}
