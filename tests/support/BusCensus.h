#pragma once
// Every call a client of the accessibility bus can make, sent raw over the bus (as a screen reader,
// a voice-control tool or an inspector sends it) to objects of every role below a window: every
// method of the table, selection, text, editable text, value, action and component interfaces,
// offered by the object or not, with the arguments -1, 0, the count, the count + 1 and a large
// number, and with arguments the method does not take. The program must answer each, and nothing a
// hand could not change may change. A call that ended the program ends the test program with it; one
// that hung it (support/BusTimeLimits.h tells a hang from a machine busy with other work) fails named.
#include "support/AccessibilityBus.h"
#include "support/BusTimeLimits.h"
#include "support/WindowState.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// Watches, from a thread of its own, the main thread of this program while a client waits there for
// an answer: a call that keeps the main thread busy (kBusyCpuMs of its processor time) or blocked (twice
// kWallMs, long after the client's own wait would have ended) ends the test program with the call named,
// as the client waiting on that thread can tell nothing while the thread does not come back to it.
class MainThreadWatch {
public:
    MainThreadWatch() {
        if (pthread_getcpuclockid(pthread_self(), &m_clock) != 0)
            m_clock = CLOCK_THREAD_CPUTIME_ID;   // read on the watch's own thread: it never fires
        m_thread = std::thread([this] { watch(); });
    }
    ~MainThreadWatch() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // The call waited for, from now until the returned guard goes.
    auto watching(std::string what) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_what = std::move(what);
            m_since = std::chrono::steady_clock::now();
            m_cpuSince = cpuMs();
            m_waiting = true;
        }
        const auto done = [this](void*) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_waiting = false;
        };
        return std::unique_ptr<void, decltype(done)>(this, done);
    }

private:
    double cpuMs() const {
        timespec t{};
        clock_gettime(m_clock, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    void watch() {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            if (!m_waiting)
                continue;
            const double busy = cpuMs() - m_cpuSince;
            const auto waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_since).count();
            if (busy < buslimits::kBusyCpuMs && waited < 2 * buslimits::kWallMs)
                continue;
            std::fprintf(stderr, "\nHung: no answer to %s: the program's main thread %s (%.1f s of its processor time in %.1f s)\n",
                         m_what.c_str(), busy >= buslimits::kBusyCpuMs ? "kept busy by it" : "blocked in it", busy / 1e3,
                         double(waited) / 1e3);
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    clockid_t m_clock{};
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_waiting = false;
    std::string m_what;
    std::chrono::steady_clock::time_point m_since;
    double m_cpuSince = 0;
};

// A client of the accessibility bus, talking to this program's own bridge, over a connection of its
// own named `name`.
class BusClient {
public:
    // Empty when the client could not be made: the reason is in `problem`.
    explicit BusClient(QString name = QStringLiteral("bus-census")) : connectionName(std::move(name)) {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            problem = QStringLiteral("no accessibility bridge on the offscreen platform");
            return;
        }
        bus = ConnectToAccessibilityBus(connectionName, problem);
        if (!bus)
            return;
        // The bridge connects in its own time once it is on.
        (void)QTest::qWaitFor([] { return QDBusConnection(QStringLiteral("a11y")).isConnected(); }, buslimits::kBridgeOnMs);
        program = QDBusConnection(QStringLiteral("a11y")).baseService();
        if (program.isEmpty())
            problem = QStringLiteral("the program's bridge is not on the accessibility bus");
    }
    ~BusClient() {
        if (bus)
            QDBusConnection::disconnectFromBus(connectionName);
    }

    bool ready() const { return problem.isEmpty(); }
    QDBusConnection& connection() { return *bus; }
    // The program's name on the bus.
    const QString& service() const { return program; }

    // The call as a failure names it: its interface, member and arguments, and the object's path.
    static QString Named(const QDBusMessage& m) {
        QStringList args;
        for (const QVariant& a : m.arguments())
            args << (a.canConvert<QString>() ? a.toString() : QString::fromLatin1(a.typeName()));
        return m.interface() + u'.' + m.member() + u'(' + args.join(QStringLiteral(", ")) + QStringLiteral(") at ") + m.path();
    }

    static QString PathOf(QAccessibleInterface* a) {
        return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(a));
    }

    // Sends the call and waits for the program's answer while the program (this process) answers it.
    // No answer comes (the error NoReply) when the call is lost or hung as support/BusTimeLimits.h
    // judges it, however late the answer may be on a machine busy with other work.
    QDBusMessage call(const QString& path, const QString& interface, const QString& member, const QVariantList& args) {
        QDBusMessage m = QDBusMessage::createMethodCall(program, path, interface, member);
        m.setArguments(args);
        return call(m);
    }
    QDBusMessage call(const QDBusMessage& m) {
        const auto watched = watch.watching(Named(m).toStdString());
        QDBusPendingCallWatcher watcher(bus->asyncCall(m, buslimits::kWallMs));
        if (watcher.isFinished())
            return watcher.reply();
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        // Once the call is late, probes: each one answered while the call is not proves the program took
        // the call up before it (the bus and the program keep the calls' order).
        int answered = 0;
        std::vector<std::unique_ptr<QDBusPendingCallWatcher>> probes;
        std::function<void()> probe = [&] {
            QDBusMessage role = QDBusMessage::createMethodCall(program, QStringLiteral("/org/a11y/atspi/accessible/root"),
                                                               QStringLiteral("org.a11y.atspi.Accessible"),
                                                               QStringLiteral("GetRoleName"));
            probes.push_back(std::make_unique<QDBusPendingCallWatcher>(bus->asyncCall(role, buslimits::kWallMs)));
            QDBusPendingCallWatcher* sent = probes.back().get();
            QObject::connect(sent, &QDBusPendingCallWatcher::finished, &loop, [&, sent] {
                // An error (the program gone) proves nothing: the call's own answer or time ends the wait.
                if (watcher.isFinished() || sent->reply().type() != QDBusMessage::ReplyMessage)
                    return;
                if (++answered >= buslimits::kProbes)
                    loop.quit();
                else
                    probe();
            });
        };
        QTimer::singleShot(buslimits::kLateMs, &loop, probe);
        loop.exec();
        if (!watcher.isFinished())
            return QDBusMessage::createError(
                QDBusError::NoReply, QStringLiteral("lost: the program answered %1 calls sent after it first").arg(answered));
        return watcher.reply();
    }

    QString problem;

private:
    QString connectionName;
    QString program;
    std::unique_ptr<QDBusConnection> bus;
    MainThreadWatch watch;
};

// The client, or the test skipped where no bridge can be and failed where the bus was started.
#define REQUIRE_BUS(client)                                                                         \
    if (!(client).ready()) {                                                                       \
        if (qEnvironmentVariableIsSet("KVS_ACCESSIBILITY_BUS_REQUIRED"))                           \
            FAIL() << (client).problem.toStdString();                                              \
        GTEST_SKIP() << (client).problem.toStdString();                                            \
    }

// What a hand could not change below a window: every object's role and name, the texts and values
// of what takes no typing, and the cells' texts; the window still shown.
inline QStringList UnchangeableState(QWidget* window) {
    QStringList out{window->isVisible() ? QStringLiteral("shown") : QStringLiteral("gone")};
    QList<QAccessibleInterface*> objects;
    CollectAccessible(QAccessible::queryAccessibleInterface(window), objects);
    for (QAccessibleInterface* a : objects) {
        const QAccessible::State s = a->state();
        QString line = QString::number(a->role()) + u' ' + a->text(QAccessible::Name);
        if (!s.editable || s.readOnly) {
            line += QStringLiteral(" = ") + a->text(QAccessible::Value);
            if (QAccessibleTextInterface* t = a->textInterface())
                line += QStringLiteral(" / ") + t->text(0, t->characterCount());
        }
        if (s.checkable)
            line += s.checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        out << line;
    }
    return out;
}

// One call of the census: a method of an interface with its arguments, and whether it could change
// something a hand can change too (then it is sent only with arguments no hand could give).
struct CensusCall {
    QString interface;
    QString member;
    QVariantList args;
};

// Objects of every kind below the window: one of each role as each class of object gives it, and
// every table, tree and list with its first parts (a corner, a heading) and its first cell.
inline QList<QAccessibleInterface*> CensusObjects(QWidget* window) {
    QList<QAccessibleInterface*> all, chosen;
    CollectAccessible(QAccessible::queryAccessibleInterface(window), all);
    // One of each kind: a role as a class of object gives it (a scroll area and a plain widget are both
    // clients, with interfaces of their own), a part as its view's class gives it.
    QSet<QString> kinds;
    for (QAccessibleInterface* a : all) {
        const bool view = a->tableInterface() != nullptr;
        QAccessibleInterface* owner = a;
        while (owner && !owner->object())
            owner = owner->parent();
        const QString kind = QString::number(a->role()) + u' ' +
                             (owner ? QLatin1String(owner->object()->metaObject()->className()) : QLatin1String("?"));
        if (view || !kinds.contains(kind))
            chosen << a;
        kinds.insert(kind);
        if (!view)
            continue;
        // Of each view, its first children (a corner, a header) and its first cell.
        QList<QAccessibleInterface*> parts;
        for (int i = 0; i < std::min(a->childCount(), 2); ++i)
            parts << a->child(i);
        QAccessibleTableInterface* t = a->tableInterface();
        if (t->rowCount() > 0 && t->columnCount() > 0)
            parts << t->cellAt(0, 0);
        for (QAccessibleInterface* c : parts)
            if (c && !chosen.contains(c))
                chosen << c;
    }
    return chosen;
}

inline QList<CensusCall> CensusCalls(QAccessibleInterface* a) {
    const int large = INT_MAX / 2;
    QAccessibleTableInterface* table = a->tableInterface();
    const int rows = table ? table->rowCount() : 0, columns = table ? table->columnCount() : 0;
    const int chars = a->textInterface() ? a->textInterface()->characterCount() : 0;
    const int actions = a->actionInterface() ? int(a->actionInterface()->actionNames().size()) : 0;
    const int children = a->childCount();
    const auto edges = [&](int count) { return QList<int>{-1, 0, count, count + 1, large}; };
    const auto outside = [&](int count) { return QList<int>{-1, count, count + 1, large}; };
    QList<CensusCall> calls;
    const QString T = QStringLiteral("org.a11y.atspi.Table"), X = QStringLiteral("org.a11y.atspi.Text"),
                  E = QStringLiteral("org.a11y.atspi.EditableText"), V = QStringLiteral("org.a11y.atspi.Value"),
                  A = QStringLiteral("org.a11y.atspi.Action"), C = QStringLiteral("org.a11y.atspi.Component"),
                  S = QStringLiteral("org.a11y.atspi.Selection"), P = QStringLiteral("org.freedesktop.DBus.Properties"),
                  Acc = QStringLiteral("org.a11y.atspi.Accessible");
    const auto add = [&](const QString& i, const char* m, QVariantList args) {
        calls.append({i, QString::fromLatin1(m), std::move(args)});
    };
    // Table: the questions at every edge; the changes only outside the table.
    for (const char* m : {"GetNRows", "GetNColumns", "GetCaption", "GetSummary", "GetNSelectedRows", "GetNSelectedColumns",
                          "GetSelectedRows", "GetSelectedColumns"})
        add(T, m, {});
    for (int r : edges(rows))
        for (int c : edges(columns))
            for (const char* m : {"GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt", "IsSelected"})
                add(T, m, {r, c});
    for (int r : edges(rows)) {
        for (const char* m : {"GetRowDescription", "GetRowHeader", "IsRowSelected"})
            add(T, m, {r});
    }
    for (int c : edges(columns))
        for (const char* m : {"GetColumnDescription", "GetColumnHeader", "IsColumnSelected"})
            add(T, m, {c});
    for (int i : edges(rows * columns + children))
        for (const char* m : {"GetRowAtIndex", "GetColumnAtIndex", "GetRowColumnExtentsAtIndex"})
            add(T, m, {i});
    for (int r : outside(rows))
        for (const char* m : {"AddRowSelection", "RemoveRowSelection"})
            add(T, m, {r});
    for (int c : outside(columns))
        for (const char* m : {"AddColumnSelection", "RemoveColumnSelection"})
            add(T, m, {c});
    // Selection (the bus's interface; Qt's bridge has none to offer).
    for (int i : edges(children))
        for (const char* m : {"GetSelectedChild", "IsChildSelected"})
            add(S, m, {i});
    for (const char* m : {"GetNSelectedChildren", "ClearSelection", "SelectAll"})
        add(S, m, {});
    for (int i : outside(children))
        for (const char* m : {"SelectChild", "DeselectSelectedChild", "DeselectChild"})
            add(S, m, {i});
    // Text: every question at every edge, for every kind of piece; the caret and selections set only
    // outside the text.
    for (const char* m : {"GetCharacterCount", "GetCaretOffset", "GetNSelections", "GetDefaultAttributes",
                          "GetDefaultAttributeSet"})
        add(X, m, {});
    for (int o : edges(chars)) {
        for (int end : edges(chars))
            add(X, "GetText", {o, end});
        for (uint kind : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 99u})
            for (const char* m : {"GetTextBeforeOffset", "GetTextAtOffset", "GetTextAfterOffset"})
                add(X, m, {o, kind});
        add(X, "GetCharacterAtOffset", {o});
        add(X, "GetAttributeValue", {o, QStringLiteral("font-family")});
        add(X, "GetAttributes", {o});
        add(X, "GetAttributeRun", {o, true});
        add(X, "GetCharacterExtents", {o, 0u});
        add(X, "GetRangeExtents", {o, chars + 1, 0u});
        add(X, "GetSelection", {o});
        add(X, "GetStringAtOffset", {o, 0u});
    }
    add(X, "GetOffsetAtPoint", {-1, -1, 0u});
    add(X, "GetOffsetAtPoint", {large, large, 1u});
    add(X, "GetBoundedRanges", {0, 0, large, large, 0u, 0u, 0u});
    for (int o : {-1, chars + 1, large}) {
        add(X, "SetCaretOffset", {o});
        add(X, "AddSelection", {o, o});
        add(X, "SetSelection", {o, o, o});
        add(X, "RemoveSelection", {o});
        add(X, "ScrollSubstringTo", {o, o, 0u});
    }
    // Editable text: copying at every edge; the changes only to an object no hand types into, and
    // outside its text.
    for (int o : edges(chars))
        add(E, "CopyText", {o, chars + 1});
    const QAccessible::State state = a->state();
    if (!state.editable || state.readOnly)
        for (int o : edges(chars)) {
            add(E, "SetTextContents", {QStringLiteral("Z")});
            add(E, "InsertText", {o, QStringLiteral("Z"), 1});
            add(E, "InsertText", {o, QStringLiteral("Z"), large});
            add(E, "DeleteText", {o, chars + 1});
            add(E, "CutText", {o, chars + 1});
            add(E, "PasteText", {o});
        }
    // Value: read; written only outside the range the object states, and as a method.
    for (const char* m : {"GetCurrentValue", "GetMinimumValue", "GetMaximumValue", "GetMinimumIncrement"})
        add(V, m, {});
    if (QAccessibleValueInterface* v = a->valueInterface())
        for (double x : {v->minimumValue().toDouble() - 1, v->maximumValue().toDouble() + 1, 1e300})
            add(P, "Set", {V, QStringLiteral("CurrentValue"), QVariant::fromValue(QDBusVariant(x))});
    else
        add(P, "Set", {V, QStringLiteral("CurrentValue"), QVariant::fromValue(QDBusVariant(0.0))});
    add(V, "SetCurrentValue", {0.0});
    add(P, "Set", {V, QStringLiteral("CurrentValue"), QVariant::fromValue(QDBusVariant(QStringLiteral("abc")))});
    // Action: read at every edge; done only outside the actions there are.
    add(A, "GetActions", {});
    add(A, "GetNActions", {});
    for (int i : edges(actions))
        for (const char* m : {"GetName", "GetDescription", "GetKeyBinding", "GetLocalizedName"})
            add(A, m, {i});
    for (int i : outside(actions))
        add(A, "DoAction", {i});
    // Component: every question; moving or sizing the object (which no hand does to a control).
    for (uint coords : {0u, 1u, 2u, 99u}) {
        add(C, "Contains", {-1, -1, coords});
        add(C, "Contains", {large, large, coords});
        add(C, "GetAccessibleAtPoint", {-1, -1, coords});
        add(C, "GetAccessibleAtPoint", {large, large, coords});
        add(C, "GetExtents", {coords});
        add(C, "GetPosition", {coords});
    }
    for (const char* m : {"GetSize", "GetLayer", "GetMDIZOrder", "GetAlpha"})
        add(C, m, {});
    add(C, "SetExtents", {0, 0, 1, 1, 0u});
    add(C, "SetPosition", {0, 0, 0u});
    add(C, "SetSize", {1, 1});
    add(C, "ScrollTo", {0u});
    // The object's children at every edge.
    for (int i : edges(children))
        add(Acc, "GetChildAtIndex", {i});
    // Properties of every interface, all at once, and names no interface has.
    for (const QString& i : {T, X, V, A, Acc, C, E})
        add(P, "GetAll", {i});
    add(P, "Get", {T, QStringLiteral("RowExtentAt")});
    add(P, "Get", {T, QStringLiteral("NRows")});
    add(P, "Get", {X, QStringLiteral("CaretOffset")});
    add(P, "Get", {V, QStringLiteral("CurrentValue")});
    add(P, "Get", {T});
    // Every method above once more with arguments it does not take: none, and a number with a
    // fraction (a value's, which the value interface takes only as a property).
    const qsizetype proper = calls.size();
    QSet<QString> seen;
    for (qsizetype k = 0; k < proper; ++k) {
        const QString key = calls[k].interface + u'.' + calls[k].member;
        if (seen.contains(key) || calls[k].interface == P)
            continue;
        seen.insert(key);
        calls.append({calls[k].interface, calls[k].member, {}});
        calls.append({calls[k].interface, calls[k].member, {7.0}});
    }
    return calls;
}

// Sends the whole census to every chosen object below the window: each call answered, and nothing a
// hand could not change changed after it.
inline void ExpectEveryBusCallAnsweredAndNothingChanged(BusClient& client, QWidget* window) {
    const QStringList before = UnchangeableState(window);
    int sent = 0;
    const qsizetype count = CensusObjects(window).size();
    for (qsizetype k = 0; k < count; ++k) {
        // The objects are chosen again before each is asked: a view deletes its cells' interfaces and
        // makes new ones as its model is laid out anew (Qt's file dialog sorts its folder once it is
        // read), so one kept across the calls before it, under which the event loop runs, may be gone.
        const QList<QAccessibleInterface*> objects = CensusObjects(window);
        ASSERT_EQ(objects.size(), count) << "the window's objects changed under the census";
        QAccessibleInterface* a = objects[k];
        const QString path = BusClient::PathOf(a);
        const QString what = QString::number(a->role()) + u' ' + a->text(QAccessible::Name);
        for (const CensusCall& c : CensusCalls(a)) {
            const QDBusMessage reply = client.call(path, c.interface, c.member, c.args);
            ++sent;
            ASSERT_TRUE(reply.type() == QDBusMessage::ReplyMessage ||
                        (reply.type() == QDBusMessage::ErrorMessage &&
                         reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.NoReply")))
                << "no answer to " << c.interface.toStdString() << '.' << c.member.toStdString() << " of " << what.toStdString()
                << ": " << reply.errorMessage().toStdString();
        }
        const QStringList after = UnchangeableState(window);
        if (after != before) {
            QStringList was, now;
            for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
                if (before.value(i) != after.value(i)) {
                    was << before.value(i);
                    now << after.value(i);
                }
            FAIL() << "changed by calls to " << what.toStdString() << ": " << was.join(QStringLiteral(" | ")).toStdString()
                   << " -> " << now.join(QStringLiteral(" | ")).toStdString();
        }
    }
    EXPECT_GT(sent, 0);
}

// Every table, tree and list of the window reached by Tab with no current item, and asked what a
// screen reader asks of it then (the item at -1, -1): the program answers.
inline void ExpectEveryViewReachedWithNoCurrentItemAnswered(BusClient& client, QWidget* window) {
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->isEnabled() || !(view->focusPolicy() & Qt::TabFocus))
            continue;
        if (view->selectionModel())
            view->selectionModel()->clear();
        view->setCurrentIndex(QModelIndex());
        QWidget* before = view->previousInFocusChain();
        if (before && before != view) {
            before->setFocus(Qt::TabFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
        }
        QApplication::processEvents();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
        ASSERT_TRUE(a);
        const QString path = BusClient::PathOf(a), T = QStringLiteral("org.a11y.atspi.Table");
        for (const char* m : {"GetAccessibleAt", "GetIndexAt", "IsSelected", "GetRowExtentAt", "GetColumnExtentAt"}) {
            const QDBusMessage reply = client.call(path, T, QString::fromLatin1(m), {-1, -1});
            EXPECT_NE(reply.errorName(), QLatin1String("org.freedesktop.DBus.Error.NoReply"))
                << m << " of " << view->objectName().toStdString();
        }
        const QDBusMessage reply = client.call(path, T, QStringLiteral("GetRowColumnExtentsAtIndex"), {-1});
        EXPECT_NE(reply.errorName(), QLatin1String("org.freedesktop.DBus.Error.NoReply"));
    }
}

} // namespace testsupport
