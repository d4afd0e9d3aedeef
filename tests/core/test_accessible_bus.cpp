// What any client of the accessibility bus may ask of the program, sent raw over the bus to the
// program's own bridge: every call of every interface, offered or not, with any arguments, is
// answered and changes nothing a hand could not; a question about a cell that is not there is
// answered as the bridge answers the others, and a call the object cannot answer is refused.
// Runs on a real X server with the accessibility bus (series_screen_reader_events' set-up); skips
// where there is no bridge (offscreen), fails where the bus was started for it.
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/StdControls.h"
#include "support/BusCensus.h"
#include "support/FileDialogOverAFile.h"
#include "support/WindowKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDBusArgument>
#include <QDateEdit>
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
#include <gtest/gtest.h>

namespace {

using testsupport::BusClient;

// A window with a control of every kind the program's windows hold, the program's own and Qt's.
struct EveryKind {
    QWidget window;
    TStringGrid* grid = new TStringGrid(&window);
    QTableWidget* noColumns = new QTableWidget(3, 0, &window);   // rows with headers, no column
    QTableWidget* empty = new QTableWidget(0, 0, &window);
    QTreeWidget* tree = new QTreeWidget(&window);
    QListWidget* list = new QListWidget(&window);
    QLineEdit* line = new QLineEdit(QStringLiteral("0.5"), &window);
    QSpinBox* spin = new QSpinBox(&window);

    EveryKind() {
        accessibility::InstallInputAccessibility();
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
        auto* memo = new QPlainTextEdit(QStringLiteral("a memo\nof two lines"), &window);
        memo->setReadOnly(true);
        auto* rich = new QTextEdit(QStringLiteral("rich"), &window);
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("0.2"), QStringLiteral("0.3")});
        for (QWidget* w : std::initializer_list<QWidget*>{
                 new QLabel(QStringLiteral("Operating pressure"), &window), line, spin, new QDateEdit(&window), memo, rich,
                 new TRichEdit(&window), combo, new QCheckBox(QStringLiteral("Cushion"), &window), grid, noColumns, empty,
                 tree, list})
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
    ASSERT_TRUE(QTest::qWaitFor([files] { return files->model()->rowCount(files->rootIndex()) == 1; }));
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

// Calls whose arguments the bridge would read whether they were sent or not, and an insertion whose
// length is not its text's: refused, or the text given inserted as it stands.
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

    const QString line = BusClient::PathOf(QAccessible::queryAccessibleInterface(kinds->line));
    const QString editable = QStringLiteral("org.a11y.atspi.EditableText");
    for (int length : {-1, 1, 1 << 30})
        client.call(line, editable, QStringLiteral("InsertText"), {0, QStringLiteral("1"), length});
    EXPECT_EQ(kinds->line->text(), QStringLiteral("1110.5"));
}

// Every table, tree and list reached by Tab with no current item, asked for the item at -1, -1 as
// a screen reader asks then: answered.
TEST_F(AccessibleBus, EveryViewReachedWithNoCurrentItemIsAnswered) {
    testsupport::ExpectEveryViewReachedWithNoCurrentItemAnswered(client, &kinds->window);
}
