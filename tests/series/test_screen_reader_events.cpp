// What a screen reader hears while a series form opens, is typed into and calculates, heard where a
// screen reader hears it: on the session's accessibility bus (AT-SPI over D-Bus), from the program's
// own accessibility bridge. Few events at a form's opening, none from a control not on screen, none of
// a value an object cannot tell, no text change of a field left as it was, and the caret and the focus
// of the field with the focus told by that field.
#include "series/AllFormsFixture.h"

#include "core/accessibility/AccessibleEvents.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/StdControls.h"
#include "series/kte_variants/FrmKTE2.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "support/AccessibilityBus.h"
#include "support/WindowKeys.h"

#include <QAccessible>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QDialog>
#include <QPushButton>
#include <QSet>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The tests' run on an X server starts the session's accessibility bus and says so: there, no bus or
// no bridge is a fault, not a reason to skip.
bool BusRequired() { return qEnvironmentVariableIsSet("KVS_ACCESSIBILITY_BUS_REQUIRED"); }

// One event as a screen reader hears it, with the widget it is told of.
struct Heard {
    QString kind;          // AT-SPI's name: "object:state-changed:focused", "object:text-caret-moved", ...
    int detail1 = 0;
    QPointer<QObject> object;
    QString what;          // class and name, for the failure message
    QString partName;      // the name of a part without an object of its own (a view's cell), as told
    QString partDescription;   // and its description, as a reader reads it with the event
    int markersBefore = 0; // the markers heard before it: where it stands among the program's events
    bool standIn = false;  // a widget whose focus goes to another one

    bool is(const char* name) const { return kind == QLatin1String(name); }
    bool isFocus() const { return is("object:state-changed:focused") && detail1 == 1; }
    bool isTextChange() const { return kind.startsWith(QLatin1String("object:text-changed:")); }
};

// "TextCaretMoved" -> "text-caret-moved"
QString AtspiName(const QString& member) {
    QString out;
    for (const QChar c : member) {
        if (c.isUpper() && !out.isEmpty())
            out += u'-';
        out += c.toLower();
    }
    return out;
}

// A client of the accessibility bus, as a screen reader is one: it registers for the events a screen
// reader registers for (the bridge tells only kinds some client asked for) and hears them from the
// bridge. One for the whole run; the bridge goes on with the application.
class Ear : public QObject {
    Q_OBJECT
public:
    static Ear& instance() {
        static Ear* ear = new Ear;
        return *ear;
    }

    QString problem;   // why nothing can be heard; empty while listening
    std::vector<Heard> heard;

    // Returns once everything the program told so far is heard: a marker sent through the program's
    // own accessibility path comes back after it, the bus keeping a sender's order.
    // A marker lost once is a bridge gone mute: later flushes fail at once rather than each wait.
    bool flush() {
        if (mute)
            return false;
        // Controls shown or hidden are told once the work the event loop has queued is done; what that
        // work showed is told by a run queued behind ours, so ours waits for it in turn.
        bool settled = false;
        accessibility::WhenSettled([&] { accessibility::WhenSettled([&] { settled = true; }); });
        if (!QTest::qWaitFor([&] { return settled; }, 5000))
            return false;
        const int want = mark();
        mute = !QTest::qWaitFor([&] { return markersHeard >= want; }, 5000);
        return !mute;
    }

    // Sends a marker now and returns its number: an event heard before it was told before this moment.
    int mark() {
        sendMarker();
        return ++markersSent;
    }

public slots:
    void hear(const QDBusMessage& m) {
        const QList<QVariant> args = m.arguments();
        const QString detail = args.value(0).toString();
        const QString path = m.path();
        if (path == QLatin1String(kRoot) && m.member() == QLatin1String("PropertyChange") &&
            detail == QLatin1String("accessible-name")) {
            ++markersHeard;
            return;
        }
        Heard h;
        h.kind = (m.interface().endsWith(QLatin1String(".Window")) ? QStringLiteral("window:") : QStringLiteral("object:")) +
                 AtspiName(m.member()) + (detail.isEmpty() ? QString() : u':' + detail);
        h.detail1 = args.value(1).toInt();
        h.markersBefore = markersHeard;
        // A child added is told on its parent's path and names the child: the child is what shows.
        QString about = path;
        if (m.member() == QLatin1String("ChildrenChanged") && detail == QLatin1String("add"))
            about = ReferencedPath(args.value(3));
        describe(h, about);
        heard.push_back(h);
    }

private:
    static constexpr const char* kRoot = "/org/a11y/atspi/accessible/root";

    Ear() {
        bus = testsupport::ConnectToAccessibilityBus(QStringLiteral("screen-reader-events"), problem);
        if (!bus)
            return;
        // What a screen reader (Orca) registers for, as far as Qt's bridge tells it.
        if (!testsupport::RegisterForEvents(*bus,
                                            {"object:state-changed:focused", "object:state-changed:showing", "object:text-caret-moved",
                                             "object:text-changed:insert", "object:text-changed:delete",
                                             "object:text-selection-changed", "object:property-change:accessible-value",
                                             "object:property-change:accessible-name", "object:children-changed",
                                             "object:selection-changed", "object:value-changed", "window:activate"},
                                            problem))
            return;
        for (const char* from : {"org.a11y.atspi.Event.Object", "org.a11y.atspi.Event.Window"})
            bus->connect(QString(), QString(), QLatin1String(from), QString(), this, SLOT(hear(QDBusMessage)));
        // The bridge hears of the registrations in its own time: markers until one comes back.
        for (int tries = 0; tries < 20 && markersHeard == 0; ++tries) {
            sendMarker();
            (void)QTest::qWaitFor([&] { return markersHeard > 0; }, 500);
        }
        if (markersHeard == 0) {
            problem = QStringLiteral("the program's accessibility bridge tells nothing on the accessibility bus");
            return;
        }
        QTest::qWait(200);   // a marker still on its way
        markersSent = markersHeard;
    }

    static void sendMarker() {
        QAccessibleEvent marker(qApp, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&marker);
    }

    // The path of an AT-SPI object reference (bus name, path) in an event's data.
    static QString ReferencedPath(const QVariant& data) {
        const QVariant inner = data.value<QDBusVariant>().variant();
        if (!inner.canConvert<QDBusArgument>())
            return {};
        const QDBusArgument arg = inner.value<QDBusArgument>();
        QString name;
        QDBusObjectPath path;
        arg.beginStructure();
        arg >> name >> path;
        arg.endStructure();
        return path.path();
    }

    // The widget an AT-SPI path names: the path ends in the id Qt gave the object's interface.
    static void describe(Heard& h, const QString& path) {
        static const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
        bool numbered = false;
        const QAccessible::Id id = path.startsWith(prefix) ? path.mid(prefix.size()).toUInt(&numbered) : 0;
        QAccessibleInterface* iface = numbered ? QAccessible::accessibleInterface(id) : nullptr;
        if (iface && !iface->object()) {
            h.partName = iface->text(QAccessible::Name);
            h.partDescription = iface->text(QAccessible::Description);
        }
        while (iface && !iface->object())
            iface = iface->parent();   // a part without an object of its own: its widget
        if (!iface) {
            h.what = path;
            return;
        }
        h.object = iface->object();
        h.what = QString::fromLatin1(h.object->metaObject()->className()) + u' ' + h.object->objectName();
        if (auto* w = qobject_cast<QWidget*>(h.object.data()))
            h.standIn = w->focusProxy() != nullptr;
    }

    std::unique_ptr<QDBusConnection> bus;
    int markersSent = 0;
    int markersHeard = 0;
    bool mute = false;
};

// Skips the test where no bridge can be (offscreen), fails it where the bus was started for it.
void ListenOnTheBus() {
    if (!BusRequired() && QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "the offscreen platform has no accessibility bridge: run on an X server";
    if (const QString why = Ear::instance().problem; !why.isEmpty()) {
        if (BusRequired())
            FAIL() << why.toStdString();
        GTEST_SKIP() << why.toStdString();
    }
}

constexpr const char* kMute =
    "nothing the program tells reaches the bus: a marker sent through its accessibility path never came back";

// What a screen reader hears from here on. Meanwhile Qt's bridge is told nothing it cannot tell: it
// drops such an event (a value change of an object with no value) with a warning, so a reader hears
// nothing of it and the program's log fills; any warning of the bridge fails the test.
// Every widget shown or hidden meanwhile sends a marker as it goes: an event is judged by whether its
// control was on screen when the program told it, not when the event arrived (a button clicked to open
// a form is gone from screen by then).
class Listening : public QObject {
public:
    Listening() {
        EXPECT_TRUE(Ear::instance().flush()) << kMute;
        Ear::instance().heard.clear();
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible())
                shownAtStart.insert(w);
        complaints.clear();
        previous = qInstallMessageHandler(&Listening::takeComplaint);
        qApp->installEventFilter(this);
    }
    ~Listening() override {
        qApp->removeEventFilter(this);
        qInstallMessageHandler(previous);
        EXPECT_TRUE(complaints.isEmpty()) << "the bridge could not tell: " << complaints.join(u'\n').toStdString();
    }

    // Everything heard so far.
    const std::vector<Heard>& heard() {
        EXPECT_TRUE(Ear::instance().flush()) << kMute;
        return Ear::instance().heard;
    }
    // Whether the widget an event is told of was on screen as the program told it (no widget: yes).
    bool onScreenWhenTold(const Heard& h) const {
        auto* widget = qobject_cast<const QWidget*>(h.object.data());
        if (!widget)
            return true;
        bool shown = shownAtStart.contains(widget);
        for (const Shown& s : changes.value(widget))
            if (s.marker <= h.markersBefore)
                shown = s.visible;
        return shown;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && object->isWidgetType())
            changes[object].append({Ear::instance().mark(), static_cast<QWidget*>(object)->isVisible()});
        return false;
    }

private:
    static inline QStringList complaints;
    static void takeComplaint(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (context.category && QLatin1String(context.category) == QLatin1String("qt.accessibility.atspi"))
            complaints << message;
        previous(type, context, message);
    }
    static inline QtMessageHandler previous = nullptr;
    struct Shown {
        int marker;     // sent as the widget was shown or hidden
        bool visible;   // what it was then
    };
    QSet<const QObject*> shownAtStart;
    QHash<const QObject*, QList<Shown>> changes;
};

// Everything heard told by a control on screen (or telling it went), none by a stand-in; returns what
// was heard, for a failure message.
QStringList ExpectToldByControlsOnScreen(const Listening& listening, const std::vector<Heard>& heard) {
    QStringList told;
    for (const Heard& h : heard) {
        told << QStringLiteral("%1 %2 of %3").arg(h.kind).arg(h.detail1).arg(h.what);
        // That a control went from screen, or lost the focus as it went (told as the focus is told of
        // the control that took it over).
        const bool itWent = ((h.is("object:state-changed:showing") || h.is("object:state-changed:focused")) &&
                             h.detail1 == 0) ||
                            h.is("object:children-changed:remove");
        EXPECT_TRUE(itWent || listening.onScreenWhenTold(h)) << told.last().toStdString() << ", told while not on screen";
        EXPECT_FALSE(h.standIn) << told.last().toStdString() << ", by a stand-in";
    }
    return told;
}

// Keys as a screen reader's user types them. While a client listens on the bus, Qt's bridge first
// offers every key to the bus's device event controller (a reader may take it for itself) and hands it
// on to the control once that answers: a key has done its work only when its release reached the
// control it was sent to.
class KeysDelivered : public QObject {
public:
    explicit KeysDelivered(QWidget* to) : to(to) { to->installEventFilter(this); }
    ~KeysDelivered() override {
        if (to)
            to->removeEventFilter(this);
    }
    bool waitFor(int keys) {
        return QTest::qWaitFor([&] { return released >= keys; }, 5000);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease)
            ++released;
        return false;
    }

private:
    QPointer<QWidget> to;
    int released = 0;
};

void Press(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    KeysDelivered delivered(to);
    QTest::keyClick(to, key, modifiers);
    EXPECT_TRUE(delivered.waitFor(1)) << "key " << key << " never reached " << testsupport::Describe(to).toStdString();
}

void Type(QWidget* to, const QString& text) {
    KeysDelivered delivered(to);
    QTest::keyClicks(to, text);
    EXPECT_TRUE(delivered.waitFor(int(text.size()))) << text.toStdString() << " never reached "
                                                      << testsupport::Describe(to).toStdString();
}

class ScreenReaderEvents : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        ListenOnTheBus();
        if (IsSkipped() || HasFatalFailure())
            return;
        AllFormsFixture::SetUp();
        RegisterKTEVariantForms();
        showWindow();
    }
};

class ScreenReaderFocus : public ::testing::Test {
protected:
    void SetUp() override { ListenOnTheBus(); }
};

// A window with a field holding an out-of-range value and its unit button, active, the field focused.
struct FieldAndUnit {
    QWidget window;
    TEdit* line = new TEdit(&window);
    QPushButton* unit = new QPushButton(QStringLiteral("MPa"), &window);
    FieldAndUnit() {
        auto* layout = new QVBoxLayout(&window);
        line->setText(QStringLiteral("99999"));
        layout->addWidget(line);
        layout->addWidget(unit);
        window.show();
    }
};

// The box a field's check shows over `window`, answered a moment later.
void ShowOutOfRangeBox(QWidget* window) {
    QDialog box(window);
    box.setWindowTitle(QStringLiteral("Out of range"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    QTimer::singleShot(300, &box, &QDialog::accept);
    box.exec();
}

} // namespace

// A form of each family opens with few events, all of controls on screen: the controls filled and
// captioned while the form is built say nothing, nor do those shown with the form's window.
TEST_F(ScreenReaderEvents, AFormOpensWithFewEventsAndNoneFromControlsNotShown) {
    for (const char* code : {"KTD", "KTE2", "RV4K", "NQAX", "LW4R"}) {
        SCOPED_TRACE(code);
        window->FreeSeriesForms();
        Listening listening;
        QTest::mouseClick(window->SeriesButton(QLatin1String(code)), Qt::LeftButton);
        ASSERT_TRUE(window->CurrentSeriesForm);
        const QStringList told = ExpectToldByControlsOnScreen(listening, listening.heard());
        EXPECT_GT(told.size(), 0) << "the form's showing is told";
        EXPECT_LE(told.size(), 40) << told.join(u'\n').toStdString();
    }
}

// Moving the caret in a field or an editable list is told by the control that has the focus (what a
// reader holds as the focus), with where the caret is; nothing is told by the line that edits it.
TEST_F(ScreenReaderEvents, TheCaretIsToldByTheControlWithTheFocus) {
    auto* form = open("KTD");
    ASSERT_TRUE(form);
    QWidget* load = form->Input(QStringLiteral("CBLoad"))->control();
    QWidget* pressure = form->Input(QStringLiteral("CBPress"))->control();
    ASSERT_TRUE(qobject_cast<TRichEdit*>(load));
    ASSERT_TRUE(qobject_cast<QComboBox*>(pressure) && static_cast<QComboBox*>(pressure)->isEditable());
    for (QWidget* field : {load, pressure}) {
        SCOPED_TRACE(field->objectName().toStdString());
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field);
        Press(field, Qt::Key_Home);   // nothing selected, the caret at the start
        Listening listening;
        Press(field, Qt::Key_End);
        Press(field, Qt::Key_Home);
        Press(field, Qt::Key_Right);
        std::vector<int> carets;
        for (const Heard& h : listening.heard()) {
            // What the keys tell (a scroll bar the form shows or hides as a late picture changes its
            // size is no concern of theirs).
            EXPECT_FALSE(h.standIn) << h.kind.toStdString() << " told by " << h.what.toStdString();
            if (h.kind.startsWith(QLatin1String("object:text")) || h.is("object:state-changed:focused")) {
                EXPECT_EQ(h.object, field) << h.kind.toStdString() << " told by " << h.what.toStdString();
            }
            if (h.is("object:text-caret-moved") && h.object == field)
                carets.push_back(h.detail1);
        }
        const int end = QAccessible::queryAccessibleInterface(field)->textInterface()->characterCount();
        EXPECT_EQ(carets, (std::vector<int>{end, 0, 1}));
    }
}

// A line reached by Tab selects its text as it takes the focus, and Qt tells that before the focus:
// the reader is told the focus first, and once, so it reads the field on the first lap.
TEST_F(ScreenReaderFocus, ALineReachedByTabTellsItsFocusFirstAndOnce) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* folder = new TEdit(&window);
    auto* file = new TEdit(&window);
    folder->setText(QStringLiteral("/home/user"));
    file->setText(QStringLiteral("KTD.html"));
    layout->addWidget(folder);
    layout->addWidget(file);
    window.show();
    ASSERT_TRUE(testsupport::Activate(window));
    folder->setFocus();
    Listening listening;
    Press(folder, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), file);
    std::vector<Heard> fromFile;
    for (const Heard& h : listening.heard())
        if (h.object == file)
            fromFile.push_back(h);
    ASSERT_FALSE(fromFile.empty());
    EXPECT_TRUE(fromFile.front().isFocus()) << "first told: " << fromFile.front().kind.toStdString();
    EXPECT_EQ(std::count_if(fromFile.begin(), fromFile.end(), [](const Heard& h) { return h.isFocus(); }), 1);
}

// A line's check, run once the focus has left it, refuses the text in a box and puts the focus back: as
// the box closes, its window gives the focus back to the button Tab reached, and the check then to the
// line. The button held the focus only on the way and is not told: a reader told of it would take the
// line's focus that follows for a repeat, and say the line's value with no name.
TEST_F(ScreenReaderFocus, AControlThatHeldTheFocusOnlyOnTheWayIsNotTold) {
    FieldAndUnit form;
    QWidget& window = form.window;
    TEdit* line = form.line;
    ASSERT_TRUE(testsupport::Activate(window));
    line->setFocus();
    bool refused = false;
    QObject::connect(qApp, &QApplication::focusChanged, &window, [&](QWidget* old, QWidget*) {
        if (old != line || refused)
            return;
        refused = true;
        QMetaObject::invokeMethod(
            &window,
            [&] {
                ShowOutOfRangeBox(&window);
                window.activateWindow();   // as the program hands the activation back after a box
                line->setFocus();
            },
            Qt::QueuedConnection);
    });
    Listening listening;
    Press(line, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused && line->hasFocus() && !QApplication::activeModalWidget(); }, 5000));
    QTest::qWait(50);
    QStringList told;
    for (const Heard& h : listening.heard())
        if (h.isFocus())
            told << h.what;
    EXPECT_FALSE(told.isEmpty());
    for (const Heard& h : listening.heard())
        EXPECT_FALSE(h.isFocus() && h.object == form.unit) << "told: " << told.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(!told.isEmpty() && told.last().contains(QStringLiteral("TEdit"))) << told.join(QStringLiteral(", ")).toStdString();
}

// A box closed, its window gives the keys back to the field under it, whose value was written anew
// meanwhile (99999 shown as 99999.000). The field's focus is told once, after the window's activation
// (a focus told before it reaches a reader while another window is active, which drops it, and takes
// the one told again for a repeat), and the value is read with that focus: told as a change before
// it, a reader says the window and the value with no name.
// So also when another window had the keys meanwhile, and its focus was told while the field's window
// awaited them back: what the field told then still waits for its own focus.
TEST_F(ScreenReaderFocus, AfterABoxTheFieldsFocusIsToldOnceItsWindowIsActive) {
    for (const bool otherWindowMeanwhile : {false, true}) {
        SCOPED_TRACE(otherWindowMeanwhile ? "another window had the keys meanwhile" : "the box alone");
        FieldAndUnit form;
        QWidget& window = form.window;
        TEdit* line = form.line;
        ASSERT_TRUE(testsupport::Activate(window));
        line->setFocus();
        QTest::qWait(50);
        Listening listening;
        ShowOutOfRangeBox(&window);
        line->setText(QStringLiteral("99999.000"));   // written anew as the field's check goes on
        if (otherWindowMeanwhile) {
            QWidget other;
            auto* elsewhere = new TEdit(&other);
            other.show();
            ASSERT_TRUE(testsupport::Activate(other));
            elsewhere->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return std::any_of(listening.heard().begin(), listening.heard().end(),
                                   [&](const Heard& h) { return h.isFocus() && h.object == elsewhere; });
            }, 5000));
        }
        window.activateWindow();   // as the program hands the activation back after a box
        line->setFocus();          // and the field's check puts the focus back
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window && line->hasFocus(); }, 5000));
        QStringList told;
        std::ptrdiff_t activated = -1, focused = -1;
        int focusCount = 0;
        const std::vector<Heard>& heard = listening.heard();
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const Heard& h = heard[i];
            told << QStringLiteral("%1 %2 of %3").arg(h.kind).arg(h.detail1).arg(h.what);
            if (h.is("window:activate") && h.object == &window)
                activated = std::ptrdiff_t(i);
            if (h.isFocus() && h.object == line) {
                ++focusCount;
                focused = std::ptrdiff_t(i);
            }
            EXPECT_FALSE(h.isTextChange() && h.object == line) << told.last().toStdString();
        }
        EXPECT_EQ(focusCount, 1) << told.join(u'\n').toStdString();
        EXPECT_GT(activated, -1) << told.join(u'\n').toStdString();
        EXPECT_GT(focused, activated) << told.join(u'\n').toStdString();
    }
}

// A table or tree reached by Tab is told with the item it stands on as the focus: a reader hears the
// entry chosen ("Language tree, English"), not the view's name alone; in a tree the row it stands on
// among the rows shown, nested or not. That item also says what the view is for (a reader says the
// description of the focus, not of the view around it); an arrow key tells the next one, alone.
TEST_F(ScreenReaderFocus, AViewReachedByTabTellsTheItemItStandsOn) {
    struct Case {
        const char* name;
        QStringList rows;   // a "-" for each level down
        const char* current;
        const char* below;
    };
    const Case cases[] = {
        {"Language", {"English", "German (Deutsch)", "Japanese"}, "German (Deutsch)", "Japanese"},
        // A folder tree as the export form shows it: no header, one column shown of four.
        {"Folders", {"/", "-bin", "-home", "--user", "---Documents", "-usr"}, "user", "Documents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new TEdit(&window);
        auto* tree = new QTreeWidget(&window);
        tree->setAccessibleName(QLatin1String(c.name));
        const QString purpose = QStringLiteral("Choose the %1").arg(QLatin1String(c.name));
        tree->setAccessibleDescription(purpose);
        tree->setColumnCount(4);
        tree->header()->hide();
        for (int column = 1; column < 4; ++column)
            tree->hideColumn(column);
        QList<QTreeWidgetItem*> levels;
        for (const QString& row : c.rows) {
            const qsizetype depth = row.size() - QString(row).remove(u'-').size();
            levels.resize(depth);
            auto* item = depth ? new QTreeWidgetItem(levels.last()) : new QTreeWidgetItem(tree);
            item->setText(0, row.mid(depth));
            levels.append(item);
            if (item->text(0) == QLatin1String(c.current))
                tree->setCurrentItem(item);
        }
        tree->expandAll();
        layout->addWidget(before);
        layout->addWidget(tree);
        window.show();
        ASSERT_TRUE(testsupport::Activate(window));
        before->setFocus();
        const auto itemsTold = [](const std::vector<Heard>& heard, QObject* view) {
            QStringList told;
            for (const Heard& h : heard)
                if (h.isFocus() && h.object == view)
                    told << (h.partDescription.isEmpty() ? h.partName : h.partName + u'|' + h.partDescription);
            return told;
        };
        {
            Listening listening;
            Press(before, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), tree);
            EXPECT_EQ(itemsTold(listening.heard(), tree), QStringList{QLatin1String(c.current) + u'|' + purpose});
        }
        Listening listening;
        Press(tree, Qt::Key_Down);
        EXPECT_EQ(itemsTold(listening.heard(), tree), QStringList{QLatin1String(c.below)});
    }
}

// A field's text written anew as the focus moves on is held until the focus is told; a field gone
// before then (its form closed by the same key) tells nothing, nor takes the program with it (an event
// passed on for it would name freed memory: the sanitizers' run of this test stops there).
TEST_F(ScreenReaderFocus, WhatAFieldGoneMeanwhileHeldBehindTheFocusIsNotTold) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* left = new TEdit(&window);
    auto* next = new TEdit(&window);
    left->setText(QStringLiteral("0.2"));
    layout->addWidget(left);
    layout->addWidget(next);
    window.show();
    ASSERT_TRUE(testsupport::Activate(window));
    left->setFocus();
    QTest::qWait(50);
    Listening listening;
    next->setFocus();   // told once the event loop turns
    left->setText(QStringLiteral("0.200"));   // held behind that focus
    delete left;
    std::vector<Heard> fromNext;
    for (const Heard& h : listening.heard()) {
        EXPECT_TRUE(h.object == next || h.is("object:children-changed:remove") || h.is("object:state-changed:showing") ||
                    (h.is("object:state-changed:focused") && h.detail1 == 0))
            << h.kind.toStdString() << " of " << h.what.toStdString();
        if (h.object == next)
            fromNext.push_back(h);
    }
    ASSERT_FALSE(fromNext.empty());
    EXPECT_TRUE(fromNext.front().isFocus());
}


// A list opened by Alt+Down is told with the entry its list stands on: the list is a popup over the
// active window, which has the keys while it is open.
TEST_F(ScreenReaderFocus, AListOpenedByAltDownTellsItsEntry) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* cushion = new QComboBox(&window);
    cushion->setAccessibleName(QStringLiteral("Cushion"));
    cushion->addItems({QStringLiteral("Rubber bumper"), QStringLiteral("Air cushion")});
    layout->addWidget(new TEdit(&window));
    layout->addWidget(cushion);
    window.show();
    ASSERT_TRUE(testsupport::Activate(window));
    cushion->setFocus();
    QTest::qWait(50);
    Listening listening;
    QTest::keyClick(cushion, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cushion->view()->isVisible() && cushion->view()->hasFocus(); }, 5000));
    QTest::qWait(200);   // the focus is told once the event loop turns
    QStringList told;
    bool entryTold = false;
    for (const Heard& h : listening.heard()) {
        told << QStringLiteral("%1 %2 of %3 %4").arg(h.kind).arg(h.detail1).arg(h.what, h.partName);
        if (h.isFocus() && h.object == cushion->view())
            entryTold = entryTold || h.partName == QLatin1String("Rubber bumper");
    }
    EXPECT_TRUE(entryTold) << told.join(u'\n').toStdString();
    // Delivered before the window goes: the bridge holds a copy of each key until the bus has seen it,
    // and one whose receiver is gone by then it drops without freeing.
    Press(cushion->view(), Qt::Key_Escape);
}

// KTE-Z's candidate tables, reached by Tab, are told with the candidate they stand on: the second one,
// where none was chosen, its first candidate, not the heading above it. An arrow key tells the next.
TEST_F(ScreenReaderEvents, KteZCandidateTablesReachedByTabTellTheCandidateTheyStandOn) {
    QTest::mouseClick(window->SeriesButton(QStringLiteral("KTE2")), Qt::LeftButton);
    auto* form = dynamic_cast<kte::TfrmKTE2*>(window->CurrentSeriesForm.data());
    ASSERT_TRUE(form);
    QTest::mouseClick(form->sbcacle, Qt::LeftButton);
    ASSERT_EQ(form->ActivePage(), 1);
    QStringList typeA;
    for (const kte::TKTE2& c : form->Candidates())
        if (c.Type == QLatin1String("A"))
            typeA << c.Number;
    ASSERT_GT(typeA.size(), 4) << "the second table lists a few";
    form->sgResult1->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), form->sgResult1);
    const auto candidatesTold = [](const std::vector<Heard>& heard, QObject* table) {
        QStringList told;
        for (const Heard& h : heard)
            if (h.isFocus() && h.object == table)
                told << h.partName.trimmed();
        return told;
    };
    {
        Listening listening;
        Press(form->sgResult1, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form->sgReSult2);
        EXPECT_EQ(candidatesTold(listening.heard(), form->sgReSult2), QStringList{typeA[3]});
    }
    Listening listening;
    Press(form->sgReSult2, Qt::Key_Down);
    EXPECT_EQ(candidatesTold(listening.heard(), form->sgReSult2), QStringList{typeA[4]});
}

// KTD, "1.." typed into an input and Tab pressed: the focus goes on to the unit button, the input's
// check refuses the text with its box and puts the focus back into the input. The last focus a reader
// is told names the input, not the button Tab went to, or the reader says the button while the keys go
// to the input. A field (the load mass) and an editable list (the mean speed) alike.
TEST_F(ScreenReaderEvents, AfterAFieldsCheckKeptTheFocusTheLastFocusToldIsWhereTheFocusIs) {
    for (const char* input : {"CBLoad", "cbAVGV"}) {
        SCOPED_TRACE(input);
        window->FreeSeriesForms();
        auto* form = open("KTD");
        ASSERT_TRUE(form);
        QWidget* control = form->Input(QLatin1String(input))->control();
        QTest::mouseClick(control, Qt::LeftButton);
        Press(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        Type(QApplication::focusWidget(), QStringLiteral("1.."));
        boxes.clear();
        Listening listening;
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        const std::vector<Heard>& heard = listening.heard();
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("1.. is not a valid number.")});
        ASSERT_EQ(QApplication::focusWidget(), control);
        QStringList told;
        QObject* last = nullptr;
        for (const Heard& h : heard)
            if (h.isFocus()) {
                told << h.what;
                last = h.object;
            }
        // The field kept the focus through the change (this box is no window of its own): a reader
        // already there is told nothing new, or the field.
        EXPECT_TRUE(last == nullptr || last == control) << "told: " << told.join(QStringLiteral(", ")).toStdString();
        // The button Tab reached held the focus only until the check put it back: a reader told of it
        // would take the field's own focus for a repeat and say no name.
        for (const Heard& h : heard) {
            if (h.isFocus()) {
                EXPECT_EQ(h.object, control) << "told: " << told.join(QStringLiteral(", ")).toStdString();
            }
        }
    }
}

// The real box of a field's check, answered by Return once it has the keys; the program goes on only
// once the form's window has the activation back, as a window manager hands it back on a busy machine
// before the program has put the focus back in the field and written its value anew.
class BoxesActivationFirst : public platform::QtDialogService {
public:
    int message(QWidget* parent, const platform::MessageRequest& request) override {
        QWidget* form = QApplication::activeWindow();
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            auto* message = qobject_cast<QMessageBox*>(box);
            if (message && message->isActiveWindow() && message == QApplication::activeWindow()) {
                answer.stop();
                // Its button clicked, not Return: Qt's bridge keeps a copy of each key until the bus
                // answers and never frees one whose receiver is gone by then, as the box is at once.
                QTest::mouseClick(message->defaultButton() ? message->defaultButton() : message->buttons().value(0),
                                  Qt::LeftButton);
            }
        });
        answer.start();
        const int result = QtDialogService::message(parent, request);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }, 10000))
            << "the window manager never gave the activation back";
        return result;
    }
};

// A field's check answered by Return in its box, under a window manager: each return tells the
// field's focus once, after its window's activation, whether the window manager gave the activation
// back before or after the check put the focus back (a focus handed on and back within one change
// is no new focus). Only under a window manager (series_screen_reader_events_wm_on_x).
TEST_F(ScreenReaderEvents, AfterABoxUnderAWindowManagerTheFieldsFocusIsToldOnce) {
    if (!qEnvironmentVariableIsSet("KVS_WINDOW_MANAGER"))
        GTEST_SKIP() << "needs a window manager: run by series_screen_reader_events_wm_on_x";
    BoxesActivationFirst real;
    platform::setDialogService(&real);
    for (const char* code : {"KTD", "RV4K", "LW4R"}) {
        SCOPED_TRACE(code);
        window->FreeSeriesForms();
        auto* form = open(code);
        ASSERT_TRUE(form);
        QWidget* pressure = form->Input(QStringLiteral("CBPress"))->control();
        QTest::mouseClick(pressure, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == pressure; }, 5000))
            << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing")
            << ", the active window " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none")
            << ", the window with the keyboard " << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->objectName().toStdString() : "none");
        QTest::keyClick(pressure, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pressure, QStringLiteral("99999"));
        Listening listening;
        QTest::keyClick(pressure, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == pressure && pressure->isActiveWindow(); }, 10000));
        QTest::qWait(300);   // what the return told is all on its way
        const std::vector<Heard>& heard = listening.heard();
        QStringList told;
        std::ptrdiff_t activated = -1;
        int after = 0, before = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const Heard& h = heard[i];
            told << QStringLiteral("%1 %2 of %3").arg(h.kind).arg(h.detail1).arg(h.what);
            if (h.is("window:activate") && h.object == pressure->window())
                activated = std::ptrdiff_t(i);
            if (h.isFocus() && h.object == pressure)
                ++(activated >= 0 ? after : before);
        }
        EXPECT_GT(activated, -1) << told.join(u'\n').toStdString();
        EXPECT_EQ(after, 1) << told.join(u'\n').toStdString();
        EXPECT_EQ(before, 0) << told.join(u'\n').toStdString();
    }
    platform::setDialogService(&boxes);
}

// A list's value written anew as the focus leaves it (0.2 shown as 0.200): the reader is told where the
// focus went first, so it does not hear the change as the text it is in being replaced.
TEST_F(ScreenReaderEvents, AFieldLeftTellsWhereTheFocusWentBeforeItsValueWrittenAnew) {
    auto* form = open("KTD");
    ASSERT_TRUE(form);
    auto* pressure = qobject_cast<QComboBox*>(form->Input(QStringLiteral("CBPress"))->control());
    ASSERT_TRUE(pressure && pressure->isEditable());
    QTest::mouseClick(pressure, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), pressure);
    const QString before = pressure->currentText();
    Listening listening;
    Press(pressure, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, pressure);
    ASSERT_NE(pressure->currentText(), before) << "the value is shown in the unit's decimals once left";
    const std::vector<Heard>& heard = listening.heard();
    const auto focus = std::find_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.isFocus() && h.object == next; });
    const auto change = std::find_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.isTextChange() && h.object == pressure; });
    ASSERT_NE(focus, heard.end());
    ASSERT_NE(change, heard.end());
    EXPECT_LT(focus, change);
}

// A field left holding the value it shows (the load mass at 0.500, a pressure at 0.600: already in
// their units' decimals) is written back unchanged: a reader told of a text change says the text
// went and came, of a field the user only passed through.
TEST_F(ScreenReaderEvents, AFieldLeftAsItWasTellsNoTextChange) {
    auto* form = open("KTD");
    ASSERT_TRUE(form);
    for (const char* input : {"CBLoad", "CBPress"}) {
        SCOPED_TRACE(input);
        QWidget* control = form->Input(QLatin1String(input))->control();
        QTest::mouseClick(control, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), control);
        Press(control, Qt::Key_A, Qt::ControlModifier);
        Type(control, QStringLiteral("0.500"));
        Press(control, Qt::Key_Tab);   // written in the unit's decimals once
        QTest::mouseClick(control, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), control);
        const QString held = QAccessible::queryAccessibleInterface(control)->textInterface()->text(
            0, QAccessible::queryAccessibleInterface(control)->textInterface()->characterCount());
        ASSERT_EQ(held, QStringLiteral("0.500"));
        Listening listening;
        Press(control, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), control);
        for (const Heard& h : listening.heard())
            EXPECT_FALSE(h.isTextChange() && h.object == control) << h.kind.toStdString() << " told";
    }
}

// Calculate pressed tells the results (each by its field on screen, not by the editor inside it; KTE-Z
// by its result page shown), and nothing the bridge cannot tell, such as a value change of an object
// that has no value.
TEST_F(ScreenReaderEvents, CalculateTellsItsResultsByTheFieldsOnScreen) {
    for (const char* code : {"KTD", "KTE2", "RV4K", "NQAX", "LW4R"}) {
        SCOPED_TRACE(code);
        window->FreeSeriesForms();
        QTest::mouseClick(window->SeriesButton(QLatin1String(code)), Qt::LeftButton);
        TSeriesForm* form = window->CurrentSeriesForm.data();
        ASSERT_TRUE(form);
        Listening listening;
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("sbcacle")), Qt::LeftButton);
        ASSERT_TRUE(form->find<QAbstractButton>(QStringLiteral("skbPrint"))->isEnabled()) << "calculated";
        const std::vector<Heard>& heard = listening.heard();
        const QStringList told = ExpectToldByControlsOnScreen(listening, heard);
        const auto isResult = [](const Heard& h) {
            return h.isTextChange() ||                                         // a result written
                   (h.is("object:state-changed:showing") && h.detail1 == 1);   // a result page
        };
        const auto result = std::find_if(heard.begin(), heard.end(), isResult);
        EXPECT_NE(result, heard.end()) << "no result told: " << told.join(u'\n').toStdString();
        // The click took the focus from the field to Calculate (or on to the result page): a reader told
        // the results before that focus would hear them as changes of the field it was in.
        const auto focus = std::find_if(heard.begin(), heard.end(), [](const Heard& h) { return h.isFocus(); });
        EXPECT_NE(focus, heard.end()) << "the focus is not told: " << told.join(u'\n').toStdString();
        EXPECT_LT(focus, result) << told.join(u'\n').toStdString();
    }
}

#include "test_screen_reader_events.moc"
