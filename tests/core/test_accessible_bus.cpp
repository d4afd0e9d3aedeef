// What any client of the accessibility bus may ask of the program, sent raw over the bus to the
// program's own bridge: every call of every interface, offered or not, with any arguments, is
// answered and changes nothing a hand could not; a question about a cell that is not there is
// answered as the bridge answers the others, and a call the object cannot answer is refused.
// Runs on a real X server with the accessibility bus (series_screen_reader_events' set-up); skips
// where there is no bridge (offscreen), fails where the bus was started for it.
#include "core/accessibility/AccessibleBusGuard.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/StdControls.h"
#include "support/BusAnswers.h"
#include "support/BusCensus.h"
#include "support/FileDialogOverAFile.h"
#include "support/QueuedActions.h"
#include "support/WindowKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDBusArgument>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using testsupport::BusClient;

// A window with a control of every kind the program's windows hold, the program's own and Qt's.
struct EveryKind {
    // The program's interfaces first: Qt makes a widget's interface as it tells the bridge of the
    // widget, and keeps it, so one made before would stand without the gate.
    bool programsInterfaces = (accessibility::InstallInputAccessibility(), true);
    QWidget window;
    TStringGrid* grid = new TStringGrid(&window);
    QTableWidget* noColumns = new QTableWidget(3, 0, &window);   // rows with headers, no column
    QTableWidget* empty = new QTableWidget(0, 0, &window);
    QTreeWidget* tree = new QTreeWidget(&window);
    QListWidget* list = new QListWidget(&window);
    QLineEdit* line = new QLineEdit(QStringLiteral("0.5"), &window);
    QSpinBox* spin = new QSpinBox(&window);
    QPlainTextEdit* memo = new QPlainTextEdit(QStringLiteral("a memo\nof two lines"), &window);
    QCheckBox* check = new QCheckBox(QStringLiteral("Cushion"), &window);
    QPushButton* button = new QPushButton(QStringLiteral("Calculate"), &window);
    QPushButton* disabled = new QPushButton(QStringLiteral("Print"), &window);
    QComboBox* combo = new QComboBox(&window);

    EveryKind() {
        auto* layout = new QVBoxLayout(&window);
        grid->setObjectName(QStringLiteral("grid"));
        grid->setAccessibleName(QStringLiteral("Value lists"));
        grid->setRowCount(11);
        grid->setColumnCount(2);
        for (int r = 0; r < 11; ++r)
            for (int c = 0; c < 2; ++c)
                grid->setItem(r, c, new QTableWidgetItem(QString::number(r * 10 + c)));
        auto* top = new QTreeWidgetItem(tree, {QStringLiteral("home")});
        new QTreeWidgetItem(top, {QStringLiteral("user")});
        tree->expandAll();
        list->addItems({QStringLiteral("Megapascal"), QStringLiteral("Bar")});
        spin->setRange(1, 10);
        disabled->setEnabled(false);
        memo->setReadOnly(true);
        auto* rich = new QTextEdit(QStringLiteral("rich"), &window);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("0.2"), QStringLiteral("0.3")});
        for (QWidget* w : std::initializer_list<QWidget*>{
                 new QLabel(QStringLiteral("Operating pressure"), &window), line, spin, new QDateEdit(&window), memo, rich,
                 new TRichEdit(&window), combo, check, button, disabled, grid, noColumns, empty, tree, list})
            layout->addWidget(w);
        auto* scroll = new QScrollArea(&window);   // its interface takes any child index as one
        scroll->setWidget(new QLabel(QStringLiteral("inside"), scroll));
        layout->addWidget(scroll);
        window.resize(600, 900);
        window.show();
    }
};

QString Table() { return QStringLiteral("org.a11y.atspi.Table"); }

} // namespace

// A client of the bus and a window of every kind, shown with the keys; the tests skip where no bridge
// can be and fail where the bus was started for them.
class AccessibleBus : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_BUS(client);
        kinds = std::make_unique<EveryKind>();
        ASSERT_TRUE(testsupport::Activate(kinds->window));
    }
    BusClient client;
    std::unique_ptr<EveryKind> kinds;
};

// Every call, offered or not, at every edge and with arguments it does not take: answered, and
// nothing changed that a hand could not change. Then the same of Qt's file dialog over a folder whose
// file keeps its name.
TEST_F(AccessibleBus, EveryCallToEveryObjectIsAnsweredAndChangesNothing) {
    testsupport::ExpectEveryBusCallAnsweredAndNothingChanged(client, &kinds->window);
    kinds.reset();
    testsupport::FileDialogOverAFile over;
    ASSERT_TRUE(over.made());
    QFileDialog& dialog = over.dialog;
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    ASSERT_TRUE(testsupport::Activate(dialog));
    auto* files = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(files);
    // The census reads the view's rows, which the view lays out after its model has the file: wait
    // for the row as a reader finds it, the file's name in it.
    QAccessibleTableInterface* rows = QAccessible::queryAccessibleInterface(files)->tableInterface();
    ASSERT_TRUE(rows);
    ASSERT_TRUE(QTest::qWaitFor([rows] {
        QAccessibleInterface* name = rows->rowCount() == 1 ? rows->cellAt(0, 0) : nullptr;
        return name && name->text(QAccessible::Name) == testsupport::FileDialogOverAFile::fileName();
    }));
    testsupport::ExpectEveryBusCallAnsweredAndNothingChanged(client, &dialog);
    EXPECT_EQ(over.files(), QStringList{testsupport::FileDialogOverAFile::fileName()});
}

// The questions that used the cell at a row and column whether there was one or not, and the table
// calls sent to a cell, which has no table to answer for: answered as the bridge answers the others
// (no, -1, no object) and refused.
TEST_F(AccessibleBus, AQuestionOutsideTheTableIsAnsweredAndACellRefusesTableCalls) {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(kinds->grid);
    const QString path = BusClient::PathOf(grid);

    EXPECT_EQ(client.call(path, Table(), QStringLiteral("IsSelected"), {14, 0}).arguments(), QVariantList{false});
    EXPECT_EQ(client.call(path, Table(), QStringLiteral("GetRowExtentAt"), {-1, 0}).arguments(), QVariantList{-1});
    EXPECT_EQ(client.call(path, Table(), QStringLiteral("GetColumnExtentAt"), {0, 6}).arguments(), QVariantList{-1});
    EXPECT_EQ(client.call(path, Table(), QStringLiteral("GetRowColumnExtentsAtIndex"), {-1}).arguments(),
              (QVariantList{false, -1, -1, -1, -1, false}));
    const QDBusMessage header = client.call(path, Table(), QStringLiteral("GetRowHeader"), {11});
    ASSERT_EQ(header.type(), QDBusMessage::ReplyMessage) << header.errorMessage().toStdString();
    QString service;
    QDBusObjectPath object;
    const QDBusArgument reference = header.arguments().value(0).value<QDBusArgument>();
    reference.beginStructure();
    reference >> service >> object;
    reference.endStructure();
    EXPECT_EQ(object.path(), QStringLiteral("/org/a11y/atspi/null"));
    // A cell inside is still answered by the bridge.
    kinds->grid->setCurrentCell(3, 1);
    EXPECT_EQ(client.call(path, Table(), QStringLiteral("IsSelected"), {3, 1}).arguments(), QVariantList{true});
    EXPECT_EQ(client.call(path, Table(), QStringLiteral("GetRowExtentAt"), {3, 1}).arguments(), QVariantList{1});
    // Rows with no column: no row to tell of an index.
    EXPECT_EQ(client.call(BusClient::PathOf(QAccessible::queryAccessibleInterface(kinds->noColumns)), Table(),
                          QStringLiteral("GetRowAtIndex"), {1})
                  .arguments(),
              QVariantList{-1});

    const QString cell = BusClient::PathOf(grid->tableInterface()->cellAt(9, 0));
    for (const auto& [member, args] : std::initializer_list<std::pair<const char*, QVariantList>>{
             {"GetNRows", {}}, {"AddRowSelection", {0}}, {"GetSelectedRows", {}}, {"GetCaption", {}}, {"IsSelected", {0, 0}}}) {
        const QDBusMessage reply = client.call(cell, Table(), QString::fromLatin1(member), args);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << member;
        EXPECT_NE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NoReply")) << member;
    }
    EXPECT_TRUE(kinds->grid->selectionModel()->isSelected(kinds->grid->model()->index(3, 1)));
    EXPECT_FALSE(kinds->grid->selectionModel()->isRowSelected(0, {}));
}

// Calls whose arguments the bridge would read whether they were sent or not: refused.
TEST_F(AccessibleBus, ACallWithArgumentsItDoesNotTakeIsRefused) {
    const QString spin = BusClient::PathOf(QAccessible::queryAccessibleInterface(kinds->spin));
    const QString value = QStringLiteral("org.a11y.atspi.Value"), properties = QStringLiteral("org.freedesktop.DBus.Properties");
    for (const auto& [interface, member, args] : std::initializer_list<std::tuple<QString, const char*, QVariantList>>{
             {value, "SetCurrentValue", {7.0}},
             {properties, "GetAll", {value}},
             {properties, "Get", {value}},
             {properties, "Set", {value, QStringLiteral("CurrentValue"), QVariant::fromValue(QDBusVariant(QStringLiteral("7")))}},
             {Table(), "IsSelected", {}},
             {QStringLiteral("org.a11y.atspi.Text"), "GetText", {QStringLiteral("0")}}}) {
        const QDBusMessage reply = client.call(spin, interface, QString::fromLatin1(member), args);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << member;
        EXPECT_NE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NoReply")) << member;
    }
    EXPECT_EQ(kinds->spin->value(), 1);
    // The value written as the bus defines it still is.
    const QDBusMessage set = client.call(spin, properties, QStringLiteral("Set"),
                                         {value, QStringLiteral("CurrentValue"), QVariant::fromValue(QDBusVariant(7.0))});
    EXPECT_EQ(set.type(), QDBusMessage::ReplyMessage) << set.errorMessage().toStdString();
    EXPECT_EQ(kinds->spin->value(), 7);
}

// An insertion sent with a length that is not its text's (-1 for all of it, one past its end, a length
// in bytes): the field ends with the text given inserted whole; a length inside the text cuts it there,
// as the bridge does.
TEST_F(AccessibleBus, AnInsertionOfAnyLengthInsertsTheTextGivenOrItsStart) {
    const QString line = BusClient::PathOf(QAccessible::queryAccessibleInterface(kinds->line));
    const struct {
        int length;
        const char* ends;
    } cases[] = {{-1, "120.5"}, {0, "0.5"}, {1, "10.5"}, {2, "120.5"}, {3, "120.5"}, {1 << 30, "120.5"}};
    for (const auto& c : cases) {
        kinds->line->setText(QStringLiteral("0.5"));
        const QDBusMessage reply = client.call(line, QStringLiteral("org.a11y.atspi.EditableText"), QStringLiteral("InsertText"),
                                               {0, QStringLiteral("12"), c.length});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << c.length << ": " << reply.errorMessage().toStdString();
        testsupport::RunQueuedActions();
        EXPECT_EQ(kinds->line->text(), QLatin1String(c.ends)) << "length " << c.length;
    }
}

// Every table, tree and list reached by Tab with no current item, asked for the item at -1, -1 as
// a screen reader asks then: answered.
TEST_F(AccessibleBus, EveryViewReachedWithNoCurrentItemIsAnswered) {
    testsupport::ExpectEveryViewReachedWithNoCurrentItemAnswered(client, &kinds->window);
}

// What a screen reader asks of each kind of object as it reads it, inside what the object has (its
// first child, a piece of its text, its first and last cell, a button's press), over the bus: each
// call gets the bridge's own answer, and the answer tells what the object's accessible interface
// tells; a press clicks as a hand does, and is refused where no hand could (a disabled button, a check
// box of a window behind a modal window).
TEST_F(AccessibleBus, EveryKindOfObjectAnswersAReadersQuestionsAsItsInterfaceDoes) {
    const auto of = [](QObject* o) { return QAccessible::queryAccessibleInterface(o); };
    // A window of its own behind a modal window, which blocks that window only.
    QWidget behind;
    auto* blocked = new QCheckBox(QStringLiteral("Cushion"), &behind);
    (new QVBoxLayout(&behind))->addWidget(blocked);
    behind.show();
    QDialog over(&behind);
    over.setWindowModality(Qt::WindowModal);
    over.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
    ASSERT_EQ(QApplication::activeModalWidget(), &over);
    QAccessibleInterface* grid = of(kinds->grid);
    ASSERT_TRUE(grid && grid->tableInterface());
    const struct {
        const char* what;
        QAccessibleInterface* object;
        QStringList offers;   // besides Accessible
        bool byHand = true;   // a hand could work it
    } objects[] = {
        {"the application", of(qApp), {"Application"}},
        {"a window", of(&kinds->window), {"Component", "Action"}},
        {"a line edit", of(kinds->line), {"Component", "Text", "EditableText", "Action"}},
        {"a spin box", of(kinds->spin), {"Component", "Text", "EditableText", "Value", "Action"}},
        {"a read-only memo", of(kinds->memo), {"Component", "Text", "Action"}},
        {"a check box", of(kinds->check), {"Component", "Action"}},
        {"a button", of(kinds->button), {"Component", "Action"}},
        {"a disabled button", of(kinds->disabled), {"Component", "Action"}, false},
        {"a check box behind a modal window", of(blocked), {"Component", "Action"}, false},
        {"a table", grid, {"Component", "Table"}},
        {"a table's cell", grid->tableInterface()->cellAt(1, 1), {"Component", "Action"}},
        {"a tree", of(kinds->tree), {"Component", "Table"}},
        {"a tree's item", of(kinds->tree)->tableInterface()->cellAt(1, 0), {"Component", "Action"}},
        {"a list box", of(kinds->list), {"Component", "Table"}},
        {"an editable list", of(kinds->combo), {"Component", "Text", "EditableText", "Action"}},
    };
    for (const auto& o : objects)
        testsupport::ExpectScreenReadersQuestionsAnswered(client, o.object, QString::fromLatin1(o.what), o.offers, o.byHand);
}

namespace {

// What the bridge says it answers for one object (its introspection): "interface.Method(in-signature)"
// and "interface.Property r|rw", of the bus's accessibility interfaces only.
void ReadIntrospection(const QString& xml, QSet<QString>& methods, QSet<QString>& properties) {
    QXmlStreamReader r(xml);
    QString interface, method, signature;
    while (!r.atEnd()) {
        r.readNext();
        const auto name = r.name();
        const auto attribute = [&r](const char* a) { return r.attributes().value(QLatin1String(a)).toString(); };
        if (r.isStartElement()) {
            if (name == QLatin1String("interface"))
                interface = attribute("name");
            else if (name == QLatin1String("method"))
                method = attribute("name"), signature.clear();
            else if (name == QLatin1String("arg") && !method.isEmpty() && attribute("direction") != QLatin1String("out"))
                signature += attribute("type");
            else if (name == QLatin1String("property") && interface.startsWith(QLatin1String("org.a11y.atspi.")))
                properties.insert(interface + u'.' + attribute("name") +
                                  (attribute("access") == QLatin1String("readwrite") ? QStringLiteral(" rw") : QStringLiteral(" r")));
        } else if (r.isEndElement() && name == QLatin1String("method")) {
            if (interface.startsWith(QLatin1String("org.a11y.atspi.")))
                methods.insert(interface + u'.' + method + u'(' + signature + u')');
            method.clear();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
}

} // namespace

// What the installed bridge says it answers (Introspect, on the application and on objects of every
// kind) against what the guard hands on to it: every method of the bridge is handed on with the same
// arguments, or held back for a reason given here; every property is handed on, writable as the
// bridge writes it; and nothing handed on is missing from the bridge. A Qt whose bridge adds or
// changes a call fails here instead of having it refused in silence.
TEST_F(AccessibleBus, TheGuardHandsOnWhatTheInstalledBridgeAnswers) {
    // Listed by the bridge, refused by the guard on purpose.
    const QHash<QString, const char*> heldBack{
        {QStringLiteral("org.a11y.atspi.Text.GetBoundedRanges(iiiiuuu)"),
         "the bridge cannot write its answer (a list of ranges), and the caller would wait for it in vain"},
        {QStringLiteral("org.a11y.atspi.Value.SetCurrentValue(d)"),
         "the bridge reads the value from a third argument, which only the properties' Set has: a value is "
         "written as the property"},
    };
    // Answered by the bridge for every object, but left out of its introspection.
    const QStringList unlisted{QStringLiteral("org.a11y.atspi.Accessible.GetInterfaces()")};

    QList<QAccessibleInterface*> objects{QAccessible::queryAccessibleInterface(qApp)};
    objects << testsupport::CensusObjects(&kinds->window);
    QSet<QString> methods, properties;
    for (QAccessibleInterface* a : objects) {
        const QDBusMessage reply = client.call(testsupport::BusPathOf(a), QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                               QStringLiteral("Introspect"), {});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        ReadIntrospection(reply.arguments().value(0).toString(), methods, properties);
    }
    ASSERT_FALSE(methods.isEmpty());

    QSet<QString> handedOn, handedOnProperties;
    for (const accessibility::GuardedMethod& m : accessibility::MethodsHandedOn())
        handedOn.insert(m.interface + u'.' + m.member + u'(' + m.signature + u')');
    for (const accessibility::GuardedProperty& p : accessibility::PropertiesHandedOn())
        handedOnProperties.insert(p.interface + u'.' + p.name + (p.writable ? QStringLiteral(" rw") : QStringLiteral(" r")));

    for (const QString& m : methods)
        EXPECT_TRUE(handedOn.contains(m) || heldBack.contains(m)) << "the bridge answers " << m.toStdString()
                                                                  << ", which the guard neither hands on nor holds back";
    for (const QString& m : handedOn)
        EXPECT_TRUE(methods.contains(m) || unlisted.contains(m)) << "the guard hands on " << m.toStdString()
                                                                 << ", which the bridge does not answer";
    for (auto held = heldBack.cbegin(); held != heldBack.cend(); ++held)
        EXPECT_TRUE(methods.contains(held.key())) << "held back, but no longer the bridge's: " << held.key().toStdString();
    for (const QString& p : properties)
        EXPECT_TRUE(handedOnProperties.contains(p)) << "the bridge answers the property " << p.toStdString()
                                                    << ", which the guard does not hand on so";
    for (const QString& p : handedOnProperties)
        EXPECT_TRUE(properties.contains(p)) << "the guard hands on the property " << p.toStdString()
                                            << ", which the bridge does not answer so";
    // What the bridge leaves out of its introspection is still its own answer.
    for (const QString& m : unlisted) {
        EXPECT_FALSE(methods.contains(m)) << "listed by the bridge now: " << m.toStdString();
        const QString interface = m.section(u'.', 0, -2), member = m.section(u'.', -1).section(u'(', 0, 0);
        const QDBusMessage reply = client.call(testsupport::BusPathOf(objects.first()), interface, member, {});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << m.toStdString() << ": " << reply.errorMessage().toStdString();
    }
}
