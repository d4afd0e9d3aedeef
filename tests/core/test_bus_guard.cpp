// What the guard in front of Qt's accessibility bridge answers a client of the bus, sent raw over the
// bus to this program's own bridge: every method it hands on, with the smallest and largest arguments
// of each kind, is answered (a span far past a text is the text's at most; a hang fails named, as
// support/BusTimeLimits.h judges it); a span at any edge names the part of the text it holds; a write
// of the application's id is answered; a refused call is a method the object does not offer, a call
// to an object gone a path without one; a caller that asked for no answer gets none; and the guard
// takes the bridge's place each time the bridge is switched on.
// Runs on a real X server with the accessibility bus (core_bus_guard_on_x); skips where there is no
// bridge (offscreen), fails where the bus was started for it.
#include "core/accessibility/AccessibleBusGuard.h"
#include "core/accessibility/InputAccessible.h"
#include "core/accessibility/QtAccessibilityBridge.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/StdControls.h"
#include "support/BusCensus.h"
#include "support/FileDialogOverAFile.h"
#include "support/QueuedActions.h"
#include "support/WindowKeys.h"

#include <QClipboard>
#include <QComboBox>
#include <QDBusVirtualObject>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::BusClient;

const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kApplication = QStringLiteral("org.a11y.atspi.Application");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");

// Texts of every kind a form shows (a line, a list's, a memo of remarks, rich text) and the views.
struct Texts {
    QWidget window;
    QPlainTextEdit* remarks = new QPlainTextEdit(QStringLiteral("Remarks\nof three\nlines"), &window);
    QLineEdit* line = new QLineEdit(QStringLiteral("0.5"), &window);
    TComboBox* model = new TComboBox(&window);
    TRichEdit* input = new TRichEdit(&window);
    TRichEdit* result = new TRichEdit(&window);

    Texts() {
        accessibility::InstallInputAccessibility();
        auto* layout = new QVBoxLayout(&window);
        model->addItems({QStringLiteral("KTE-Z 40"), QStringLiteral("KTE-Z 63")});
        input->setText(QStringLiteral("0.63"));
        result->setText(QStringLiteral("<5 mm"));
        result->setReadOnly(true);
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("0.2"), QStringLiteral("0.3")});
        auto* grid = new TStringGrid(&window);
        grid->setRowCount(3);
        grid->setColumnCount(2);
        auto* tree = new QTreeWidget(&window);
        new QTreeWidgetItem(tree, {QStringLiteral("home")});
        auto* list = new QListWidget(&window);
        list->addItems({QStringLiteral("Megapascal"), QStringLiteral("Bar")});
        auto* spin = new QSpinBox(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("Model"), &window), model, line, combo,
                                                          remarks, new QTextEdit(QStringLiteral("rich"), &window),
                                                          input, result, spin, grid, tree, list})
            layout->addWidget(w);
        window.resize(500, 800);
        window.show();
    }
};

// Every method the guard hands on, with the smallest and largest arguments of each kind: each number
// the same edge (INT_MIN, INT_MAX, -1, 0, the object's count of what the method counts and one past
// it), and the spans from the one edge to the other. An action is done only outside the actions there
// are.
QList<testsupport::CensusCall> ExtremeCalls(QAccessibleInterface* a) {
    const int chars = a->textInterface() ? a->textInterface()->characterCount() : 0;
    const int rows = a->tableInterface() ? a->tableInterface()->rowCount() : 0;
    const int actions = a->actionInterface() ? int(a->actionInterface()->actionNames().size()) : 0;
    QList<testsupport::CensusCall> calls;
    for (const accessibility::GuardedMethod& m : accessibility::MethodsHandedOn()) {
        const int count = m.interface.endsWith(QLatin1String("Text"))     ? chars
                          : m.interface.endsWith(QLatin1String("Table"))  ? rows
                          : m.interface.endsWith(QLatin1String("Action")) ? actions
                                                                            : a->childCount();
        QList<QList<int>> numbers;
        for (int v : {INT_MIN, INT_MAX, -1, 0, count, count + 1})
            numbers.append({v, v, v, v});
        for (const auto& [from, to] : {std::pair{INT_MIN, INT_MAX}, {0, INT_MAX}, {INT_MIN, 0}, {INT_MAX, INT_MIN}})
            numbers.append({from, to, to, to});
        for (const QList<int>& n : numbers)
            for (uint kind : {0u, UINT_MAX}) {
                if (m.member == QLatin1String("DoAction") && n[0] >= 0 && n[0] < actions)
                    continue;
                QVariantList args;
                int next = 0;
                for (QChar c : m.signature) {
                    if (c == u'i')
                        args << n[next++];
                    else if (c == u'u')
                        args << kind;
                    else if (c == u's')
                        args << QStringLiteral("Z");
                    else
                        args << true;
                }
                calls.append({m.interface, m.member, args});
                if (!m.signature.contains(u'u') && !m.signature.contains(u'i'))
                    break;
            }
    }
    return calls;
}

// Sends the extreme calls to every object the census chooses below the window: each answered, and a
// plain question (the application's role) answered after each object's.
void ExpectEveryExtremeCallAnswered(BusClient& client, QWidget* window) {
    int sent = 0;
    for (QAccessibleInterface* a : testsupport::CensusObjects(window)) {
        const QString path = BusClient::PathOf(a);
        const std::string what = (QString::number(a->role()) + u' ' + a->text(QAccessible::Name)).toStdString();
        for (const testsupport::CensusCall& c : ExtremeCalls(a)) {
            const QDBusMessage reply = client.call(path, c.interface, c.member, c.args);
            ++sent;
            ASSERT_NE(reply.errorName(), QLatin1String("org.freedesktop.DBus.Error.NoReply"))
                << "no answer to " << c.interface.toStdString() << '.' << c.member.toStdString() << " of " << what << ": "
                << reply.errorMessage().toStdString();
        }
        const QDBusMessage plain =
            client.call(kRoot, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"), {});
        ASSERT_EQ(plain.arguments(), QVariantList{QStringLiteral("application")})
            << "after the calls to " << what << ": " << plain.errorMessage().toStdString();
    }
    EXPECT_GT(sent, 0);
}

// The extents of a range of the text, as the bus answers them.
QVariantList RangeExtents(BusClient& client, const QString& path, int from, int to) {
    const QDBusMessage reply = client.call(path, kText, QStringLiteral("GetRangeExtents"), {from, to, 0u});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << from << ".." << to << ": " << reply.errorMessage().toStdString();
    return reply.arguments();
}

} // namespace

class BusGuard : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_BUS(client);
        texts = std::make_unique<Texts>();
        ASSERT_TRUE(testsupport::Activate(texts->window));
    }
    QString pathOf(QWidget* w) { return BusClient::PathOf(QAccessible::queryAccessibleInterface(w)); }

    BusClient client;
    std::unique_ptr<Texts> texts;
};

// Every method handed on, at the edges of every argument, to every object of a window of texts and
// views and of Qt's file dialog: each answered, none lost or hung.
TEST_F(BusGuard, EveryCallAtTheEdgesOfItsArgumentsIsAnswered) {
    ExpectEveryExtremeCallAnswered(client, &texts->window);
    texts.reset();
    testsupport::FileDialogOverAFile over;
    ASSERT_TRUE(over.made());
    over.dialog.show();
    ASSERT_TRUE(testsupport::Activate(over.dialog));
    ExpectEveryExtremeCallAnswered(client, &over.dialog);
    EXPECT_EQ(over.files(), QStringList{testsupport::FileDialogOverAFile::fileName()});
}

// A range far past the text, from either edge, is answered as the text's own range.
TEST_F(BusGuard, ARangeFarPastTheTextIsTheTextsRange) {
    for (QWidget* w : std::initializer_list<QWidget*>{texts->remarks, texts->line}) {
        const QString path = pathOf(w);
        const int count = QAccessible::queryAccessibleInterface(w)->textInterface()->characterCount();
        const QVariantList whole = RangeExtents(client, path, 0, count);
        ASSERT_EQ(whole.size(), 4);
        EXPECT_GT(whole[2].toInt(), 0) << "a width";
        EXPECT_EQ(RangeExtents(client, path, 0, INT_MAX), whole);
        EXPECT_EQ(RangeExtents(client, path, INT_MIN, count), whole);
        EXPECT_EQ(RangeExtents(client, path, INT_MIN, INT_MAX), whole);
        EXPECT_EQ(RangeExtents(client, path, 0, -1), whole) << "-1: the end of the text";
        EXPECT_EQ(RangeExtents(client, path, INT_MAX - 1, INT_MAX), (QVariantList{-1, -1, 0, 0})) << "no range";
    }
}

// A span a client may send at any edge (INT_MIN, -1, 0, the count n, n + 1, INT_MAX), and the part
// of the text [from, to) it names. Read (GetText, CopyText, GetRangeExtents), -1 as the end is the
// text's end, as the bus defines it, and a span running backwards names nothing; selected, -1 is an
// offset like any other, cut to the start, and a span selects from its one end to the other.
namespace {
struct EdgeSpan {
    int from, to;
    std::pair<int, int> read, selected;
};
std::vector<EdgeSpan> EdgeSpans(int n) {
    return {{INT_MIN, 0, {0, 0}, {0, 0}},          {0, INT_MAX, {0, n}, {0, n}},
            {INT_MIN, INT_MAX, {0, n}, {0, n}},    {INT_MAX, INT_MIN, {0, 0}, {0, n}},
            {INT_MIN, -1, {0, n}, {0, 0}},         {-1, -1, {0, n}, {0, 0}},
            {-1, 1, {0, 1}, {0, 1}},               {1, -1, {1, n}, {0, 1}},
            {0, n, {0, n}, {0, n}},                {n, n + 1, {n, n}, {n, n}},
            {n + 1, INT_MAX, {n, n}, {n, n}},      {INT_MAX - 1, INT_MAX, {n, n}, {n, n}},
            {n, 0, {0, 0}, {0, n}},                {-1, n + 1, {0, n}, {0, n}}};
}
} // namespace

// Every edge span asked of a line, a list, a result field and an input field: the text read, copied and
// measured is the part the span names, and the part selected the one it selects.
TEST_F(BusGuard, ASpanAtAnyEdgeNamesThePartOfTheTextItHolds) {
    const struct {
        const char* what;
        QWidget* widget;
        bool copies, selects;   // offers editable text (CopyText); takes a selection
    } objects[] = {{"a line", texts->line, true, true},
                   {"a list", texts->model, false, false},
                   {"a result field", texts->result, false, false},
                   {"an input field", texts->input, true, true}};
    const QString editable = QStringLiteral("org.a11y.atspi.EditableText");
    for (const auto& o : objects) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o.widget);
        const QString path = BusClient::PathOf(a);
        const QString text = a->textInterface()->text(0, a->textInterface()->characterCount());
        const int n = int(text.size());
        ASSERT_GT(n, 1) << o.what;
        ASSERT_EQ(a->editableTextInterface() != nullptr, o.copies) << o.what;
        for (const EdgeSpan& span : EdgeSpans(n)) {
            const std::string at = std::string(o.what) + ", span " + std::to_string(span.from) + ".." + std::to_string(span.to);
            const auto [from, to] = span.read;
            const QString part = text.mid(from, to - from);
            const QDBusMessage read = client.call(path, kText, QStringLiteral("GetText"), {span.from, span.to});
            EXPECT_EQ(read.arguments(), QVariantList{part}) << at << ": " << read.errorMessage().toStdString();
            const QVariantList measured = RangeExtents(client, path, span.from, span.to);
            EXPECT_EQ(measured, from < to ? RangeExtents(client, path, from, to) : (QVariantList{-1, -1, 0, 0})) << at;
            if (o.copies) {
                QGuiApplication::clipboard()->setText(QStringLiteral("before"));
                const QDBusMessage copied = client.call(path, editable, QStringLiteral("CopyText"), {span.from, span.to});
                EXPECT_EQ(copied.type(), QDBusMessage::ReplyMessage) << at << ": " << copied.errorMessage().toStdString();
                EXPECT_EQ(QGuiApplication::clipboard()->text(), part) << at << ": copied";
            }
            if (!o.selects)
                continue;
            const auto [start, end] = span.selected;
            for (const auto& [member, args] : {std::pair{QStringLiteral("SetSelection"), QVariantList{0, span.from, span.to}},
                                               std::pair{QStringLiteral("AddSelection"), QVariantList{span.from, span.to}}}) {
                (void)client.call(path, kText, QStringLiteral("RemoveSelection"), {0});
                const QDBusMessage set = client.call(path, kText, member, args);
                EXPECT_EQ(set.type(), QDBusMessage::ReplyMessage) << at << ": " << set.errorMessage().toStdString();
                testsupport::RunQueuedActions();
                const QDBusMessage count = client.call(path, kText, QStringLiteral("GetNSelections"), {});
                EXPECT_EQ(count.arguments(), QVariantList{start < end ? 1 : 0}) << at << ", " << member.toStdString();
                if (start < end)
                    EXPECT_EQ(client.call(path, kText, QStringLiteral("GetSelection"), {0}).arguments(), (QVariantList{start, end}))
                        << at << ", " << member.toStdString();
            }
        }
    }
}

// The application's id written, as an int or a double: answered, and read back.
TEST_F(BusGuard, TheApplicationsIdWrittenIsAnswered) {
    for (const QVariant& id : {QVariant(7), QVariant(8.0)}) {
        const QDBusMessage set = client.call(kRoot, kProperties, QStringLiteral("Set"),
                                             {kApplication, QStringLiteral("Id"), QVariant::fromValue(QDBusVariant(id))});
        EXPECT_EQ(set.type(), QDBusMessage::ReplyMessage) << set.errorMessage().toStdString();
        const QDBusMessage get = client.call(kRoot, kProperties, QStringLiteral("Get"), {kApplication, QStringLiteral("Id")});
        ASSERT_EQ(get.type(), QDBusMessage::ReplyMessage) << get.errorMessage().toStdString();
        EXPECT_EQ(get.arguments().value(0).value<QDBusVariant>().variant().toInt(), id.toInt());
    }
}

// A call refused (an interface the object lacks, arguments the method does not take, a method no
// one has) or declined by the bridge is answered as a method the object does not offer, in QtDBus's
// words; a call to an object that is gone, as a path without one.
TEST_F(BusGuard, ARefusedCallIsAnUnknownMethodAndAGoneObjectAnUnknownObject) {
    const QString line = pathOf(texts->line);
    struct Refused {
        QString path, interface;
        const char* member;
        QVariantList args;
        const char* signature;
    };
    for (const Refused& c : {Refused{line, QStringLiteral("org.a11y.atspi.Table"), "GetNRows", {}, ""},
                             Refused{line, kText, "GetText", {QStringLiteral("0")}, "s"},
                             Refused{line, kProperties, "GetAll", {kText}, "s"},
                             Refused{line, QStringLiteral("org.a11y.atspi.Nothing"), "Nothing", {1}, "i"},
                             // The application's own, asked of another object: the bridge declines it.
                             Refused{line, kApplication, "GetLocale", {0u}, "u"},
                             Refused{kRoot, QStringLiteral("org.a11y.atspi.Accessible"), "GetChildAtIndex", {}, ""}}) {
        const QDBusMessage reply = client.call(c.path, c.interface, QString::fromLatin1(c.member), c.args);
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")) << c.member;
        EXPECT_EQ(reply.errorMessage(),
                  QStringLiteral("No such method '%1' in interface '%2' at object path '%3' (signature '%4')")
                      .arg(QString::fromLatin1(c.member), c.interface, c.path, QString::fromLatin1(c.signature)));
    }
    delete texts->line;
    QApplication::processEvents();
    const QDBusMessage gone = client.call(line, kText, QStringLiteral("GetCharacterCount"), {});
    EXPECT_EQ(gone.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
    EXPECT_EQ(gone.errorMessage(), QStringLiteral("No such object path '%1'").arg(line));
}

// A caller that asks for no answer gets none: not to a write of the application's id, a call handed
// on or a call refused. A monitor of the bus sees one answer go to the caller: the one to its plain
// question after them.
TEST_F(BusGuard, ACallerThatAsksForNoAnswerGetsNone) {
    QString problem;
    const QString address = testsupport::AccessibilityBusAddress(problem);
    ASSERT_FALSE(address.isEmpty()) << problem.toStdString();
    BusClient quiet(QStringLiteral("no-answer"));
    ASSERT_TRUE(quiet.ready()) << quiet.problem.toStdString();
    QProcess monitor;
    monitor.start(QStringLiteral("dbus-monitor"), {QStringLiteral("--address"), address,
                                                   QStringLiteral("destination='%1'").arg(quiet.connection().baseService())});
    ASSERT_TRUE(monitor.waitForStarted());
    // It says it watches once it lost its own name to become a monitor.
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.peek(1 << 20).contains("NameLost"); }, testsupport::buslimits::kWallMs));

    const auto call = [&](const QString& path, const QString& interface, const char* member, const QVariantList& args) {
        QDBusMessage m = QDBusMessage::createMethodCall(quiet.service(), path, interface, QString::fromLatin1(member));
        m.setArguments(args);
        return m;
    };
    for (const QDBusMessage& m :
         {call(kRoot, kProperties, "Set", {kApplication, QStringLiteral("Id"), QVariant::fromValue(QDBusVariant(9))}),
          call(pathOf(texts->line), kText, "GetCharacterCount", {}),
          call(pathOf(texts->line), QStringLiteral("org.a11y.atspi.Table"), "GetNRows", {})})
        ASSERT_TRUE(quiet.connection().send(m));   // sent asking for no answer
    const QDBusMessage plain = quiet.call(kRoot, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"), {});
    ASSERT_EQ(plain.type(), QDBusMessage::ReplyMessage) << plain.errorMessage().toStdString();
    // The monitor prints what the bus routes in the order it routes it: an answer to a call sent before
    // the plain question would come before its answer.
    QByteArray seen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            seen += monitor.readAll();
            return seen.contains("method return");
        },
        testsupport::buslimits::kWallMs));
    QTest::qWait(200);
    seen += monitor.readAll();
    monitor.kill();
    monitor.waitForFinished();
    EXPECT_EQ(seen.count("\nmethod return"), 1) << seen.toStdString();
    EXPECT_EQ(seen.count("\nerror"), 0) << seen.toStdString();
    const QDBusMessage id = quiet.call(kRoot, kProperties, QStringLiteral("Get"), {kApplication, QStringLiteral("Id")});
    EXPECT_EQ(id.arguments().value(0).value<QDBusVariant>().variant().toInt(), 9) << "the id was written";
}

// Each time the bridge is switched on (as its connection does when a screen reader starts), the guard
// takes the bridge's place at once, before the event loop turns and a call can come: in front of
// whatever stands there. Qt 6.4's bridge puts its answerer there once, at its first switching on, and
// leaves the place alone after: switched off and on alone it would find the guard there however the
// guard answered the switch. So the bridge's answerer is first put in the place, as the guard would
// find it had the bridge come first; then the bridge is switched off and on again as it is.
TEST_F(BusGuard, SwitchedOnTheBridgeFindsTheGuardInItsPlace) {
    QObject* bridge = accessibility::QtAccessibilityBridge();
    QDBusVirtualObject* answerer = accessibility::QtAccessibilityBridgeAnswerer();
    ASSERT_TRUE(bridge && answerer);
    QDBusConnection connection = accessibility::QtAccessibilityBridgeConnection();
    const QString place = QStringLiteral("/org/a11y/atspi/accessible");
    QObject* guard = connection.objectRegisteredAt(place);
    ASSERT_TRUE(guard);
    ASSERT_NE(guard, answerer);
    // Whatever this test leaves, the guard stands in front for the tests after it.
    const auto restore = qScopeGuard([] { accessibility::InstallAccessibleBusGuard(); });
    for (const bool bridgeInFront : {true, false}) {
        if (bridgeInFront) {
            connection.unregisterObject(place, QDBusConnection::UnregisterTree);
            ASSERT_TRUE(connection.registerVirtualObject(place, answerer, QDBusConnection::SubPath));
        }
        for (const bool on : {false, true})
            ASSERT_TRUE(QMetaObject::invokeMethod(bridge, "enabledChanged", Q_ARG(bool, on)));
        ASSERT_TRUE(QAccessible::isActive());
        ASSERT_EQ(connection.objectRegisteredAt(place), guard)
            << (bridgeInFront ? "the bridge's answerer in the place" : "the guard in the place") << " when the bridge came on";
    }
    const QDBusMessage refused =
        client.call(kRoot, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildAtIndex"), {});
    EXPECT_EQ(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
    const QDBusMessage plain = client.call(pathOf(texts->line), kText, QStringLiteral("GetText"), {0, -1});
    EXPECT_EQ(plain.arguments(), QVariantList{QStringLiteral("0.5")});
}
