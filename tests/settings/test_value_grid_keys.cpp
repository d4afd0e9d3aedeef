// The value grid of the settings dialog from the keyboard: Tab and Shift+Tab from cell to cell and
// out at its ends, however often the grid is entered; a typed value ended by Return or Tab, or by a
// click on Add or Delete, while the keys stay in the grid.
#include "SettingsFixture.h"

#include "support/WindowKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

using settingstest::CatalogueCount;
using testsupport::Describe;
using testsupport::PressKey;

namespace {

struct Cell {
    int row = 0;
    int column = 0;
};

std::string Where(const QModelIndex& index) {
    return index.isValid() ? "cell " + std::to_string(index.row()) + "," + std::to_string(index.column())
                           : std::string("no cell");
}

class ValueGridKeys : public settingstest::SettingsDialog {
protected:
    // Runs the dialog with the keyboard in it, as the user has it, and leaves it by No.
    void RunWithKeys(const std::function<void(TFrmAllSetting&)>& hands) {
        boxes.answerMessage(platform::mrNo);
        Run([&](TFrmAllSetting& d) {
            if (settingstest::TakeKeyboard(d.window()))
                hands(d);
            QTest::mouseClick(d.BitBtnClose, Qt::LeftButton);
        });
    }

    static bool back(Qt::Key key) { return key == Qt::Key_Backtab; }
    static bool press(Qt::Key key) { return PressKey(key, back(key) ? Qt::ShiftModifier : Qt::NoModifier); }

    // Tab (or Shift+Tab) from the focus on until the grid has it.
    static void tabInto(TFrmAllSetting& d, Qt::Key key) {
        for (int i = 0; i < 60 && QApplication::focusWidget() != d.dbgUnitItem; ++i)
            if (!press(key))
                return;
        ASSERT_EQ(QApplication::focusWidget(), d.dbgUnitItem) << "Tab never reached the value grid";
    }

    // What a screen reader reads in a cell.
    static QString spoken(QAbstractItemView* grid, int row, int column) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QAccessibleInterface* cell = table && table->tableInterface() ? table->tableInterface()->cellAt(row, column)
                                                                      : nullptr;
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
    }
};

// Each cell in turn, one key each, then out to the control on that side. The grid is entered at its
// first cell by Tab and at its last by Shift+Tab, whatever cell it was left on.
TEST_F(ValueGridKeys, TabAndShiftTabPassEveryCellAndLeaveAtTheEnds) {
    RunWithKeys([&](TFrmAllSetting& d) {
        QAbstractItemView* grid = d.dbgUnitItem;
        const int rows = d.valueList()->rowCount();
        ASSERT_GE(rows, 3);
        std::vector<Cell> cells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 2; ++c)
                cells.push_back({r, c});
        int pass = 0;
        const auto walk = [&](Qt::Key key) {
            SCOPED_TRACE("pass " + std::to_string(++pass) + (back(key) ? ", Shift+Tab" : ", Tab"));
            tabInto(d, key);
            for (size_t i = 0; i < cells.size(); ++i) {
                const Cell at = back(key) ? cells[cells.size() - 1 - i] : cells[i];
                ASSERT_EQ(QApplication::focusWidget(), grid) << "at step " << i << ": " << Describe(QApplication::focusWidget()).toStdString();
                ASSERT_EQ(Where(grid->currentIndex()), Where(d.valueList()->index(at.row, at.column))) << "at step " << i;
                press(key);
            }
            QWidget* beside = back(key) ? static_cast<QWidget*>(d.cboUnitList) : static_cast<QWidget*>(d.sbAdd);
            EXPECT_EQ(QApplication::focusWidget(), beside) << Describe(QApplication::focusWidget()).toStdString();
        };
        walk(Qt::Key_Tab);       // from where the dialog opens
        walk(Qt::Key_Backtab);   // straight back in at the last cell
        walk(Qt::Key_Tab);
        walk(Qt::Key_Backtab);
        walk(Qt::Key_Backtab);   // round the dialog and in again on the side it was left at
        walk(Qt::Key_Tab);
        walk(Qt::Key_Tab);
    });
}

// A value typed in a cell (straight away, or after F2) and ended by a key.
struct Ending {
    const char* what;
    Cell cell;
    bool f2;
    const char* typed;
    Qt::Key key;
    Cell after;             // where the focus is then (the record's own cell when its row moved)
    Cell stored;            // where the value shows
    bool leavesGrid = false;
};

TEST_F(ValueGridKeys, AValueEndedByReturnOrTabIsStoredAndTheKeysStayInTheGrid) {
    const int last = CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM CommonValue WHERE SeriesID=1 AND ParaID=10 "
                                                   "AND UnitCategoryID=1 AND SubUnitCategoryID=1")) - 1;
    const Ending endings[] = {
        {"Return", {2, 1}, false, "0.45", Qt::Key_Return, {2, 1}, {2, 1}},
        {"F2, Return", {2, 1}, true, "0.45", Qt::Key_Return, {2, 1}, {2, 1}},
        {"Tab", {2, 1}, false, "0.45", Qt::Key_Tab, {3, 0}, {2, 1}},
        {"F2, Tab", {2, 0}, true, "3", Qt::Key_Tab, {2, 1}, {2, 0}},
        {"Shift+Tab", {2, 1}, false, "0.45", Qt::Key_Backtab, {2, 0}, {2, 1}},
        {"Return on a position that moves the row last", {0, 0}, false, "99", Qt::Key_Return, {last, 0}, {last, 0}},
        {"Tab in the last cell", {last, 1}, false, "0.45", Qt::Key_Tab, {}, {last, 1}, true},
        {"Shift+Tab in the first cell", {0, 0}, true, "1", Qt::Key_Backtab, {}, {0, 0}, true},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.what);
        RunWithKeys([&](TFrmAllSetting& d) {
            QAbstractItemView* grid = d.dbgUnitItem;
            ASSERT_EQ(d.valueList()->rowCount(), last + 1);
            const qint64 record = d.valueList()->rows().at(e.cell.row).recNumber;
            tabInto(d, Qt::Key_Tab);
            for (int i = 0; i < e.cell.row * 2 + e.cell.column; ++i)
                press(Qt::Key_Tab);
            ASSERT_EQ(Where(grid->currentIndex()), Where(d.valueList()->index(e.cell.row, e.cell.column)));
            if (e.f2)
                press(Qt::Key_F2);
            for (const QChar ch : QString::fromLatin1(e.typed))
                QTest::keyClick(testsupport::KeyboardWindow(), ch.toLatin1());
            ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "no cell editor took the keys";
            press(e.key);
            QCoreApplication::processEvents();

            const char* column = e.cell.column == 0 ? "SortNo" : "NumPopData";
            EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM CommonValue WHERE RecNumber=? AND %1=?")
                                         .arg(QLatin1String(column)),
                                     {record, QString::fromLatin1(e.typed).toDouble()}),
                      1)
                << "not stored";
            EXPECT_FALSE(d.valueList()->hasPending());
            EXPECT_EQ(spoken(grid, e.stored.row, e.stored.column), QString::fromLatin1(e.typed));

            if (e.leavesGrid) {
                QWidget* beside = back(e.key) ? static_cast<QWidget*>(d.cboUnitList) : static_cast<QWidget*>(d.sbAdd);
                EXPECT_EQ(QApplication::focusWidget(), beside) << Describe(QApplication::focusWidget()).toStdString();
                return;
            }
            ASSERT_EQ(QApplication::focusWidget(), grid) << Describe(QApplication::focusWidget()).toStdString();
            ASSERT_EQ(Where(grid->currentIndex()), Where(d.valueList()->index(e.after.row, e.after.column)));
            // Typing opens the cell it is on again, and an arrow moves from it.
            press(Qt::Key_7);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr) << "typing reached " << Describe(QApplication::focusWidget()).toStdString();
            EXPECT_EQ(editor->text(), "7");
            press(Qt::Key_Escape);
            ASSERT_EQ(QApplication::focusWidget(), grid) << Describe(QApplication::focusWidget()).toStdString();
            const Qt::Key arrow = e.after.row > 0 ? Qt::Key_Up : Qt::Key_Down;
            press(arrow);
            EXPECT_EQ(Where(grid->currentIndex()),
                      Where(d.valueList()->index(e.after.row + (arrow == Qt::Key_Up ? -1 : 1), e.after.column)));
        });
    }
}

// Add and Delete clicked while a value is being typed: Add stores it before its new row, Delete drops
// it with its row; either way the keys stay in the grid.
TEST_F(ValueGridKeys, AddOrDeleteWhileAValueIsTypedKeepTheKeysInTheGrid) {
    struct Click {
        const char* what;
        bool add;
    };
    for (const Click click : {Click{"Add", true}, Click{"Delete", false}}) {
        SCOPED_TRACE(click.what);
        RunWithKeys([&](TFrmAllSetting& d) {
            QAbstractItemView* grid = d.dbgUnitItem;
            const int rows = d.valueList()->rowCount();
            const qint64 record = d.valueList()->rows().at(2).recNumber;
            tabInto(d, Qt::Key_Tab);
            for (int i = 0; i < 5; ++i)
                press(Qt::Key_Tab);
            for (const char ch : std::string("0.45"))
                QTest::keyClick(testsupport::KeyboardWindow(), ch);
            ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "no cell editor took the keys";
            QTest::mouseClick(click.add ? d.sbAdd : d.sbDelete, Qt::LeftButton);
            QCoreApplication::processEvents();

            EXPECT_EQ(d.valueList()->rowCount(), rows + (click.add ? 1 : -1));
            const QString kept = click.add ? QStringLiteral(" AND NumPopData=0.45") : QString();
            EXPECT_EQ(CatalogueCount(QStringLiteral("SELECT COUNT(*) FROM CommonValue WHERE RecNumber=?") + kept, {record}),
                      click.add ? 1 : 0);
            EXPECT_EQ(spoken(grid, 2, 1) == "0.45", click.add);
            ASSERT_EQ(QApplication::focusWidget(), grid) << Describe(QApplication::focusWidget()).toStdString();
            // Add goes on to the new row; Delete leaves the row that took the deleted one's place.
            const Cell at = click.add ? Cell{rows, 0} : Cell{2, 1};
            ASSERT_EQ(Where(grid->currentIndex()), Where(d.valueList()->index(at.row, at.column)));
            press(Qt::Key_Up);
            EXPECT_EQ(Where(grid->currentIndex()), Where(d.valueList()->index(at.row - 1, at.column)));
        });
    }
}

} // namespace
