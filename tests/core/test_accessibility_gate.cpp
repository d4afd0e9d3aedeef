// What a screen reader gets from every text, list, table and control the program shows, its own and
// Qt's: every text read whole and every question about it answered; nothing changed in a window a
// modal window blocks, nor in a text no hand can type into, nor in a cell; a spin box takes only what
// its check lets through, a file dialog renames no file; caret and text events told by the object
// that has the focus, and none by controls not on screen.
#include "core/accessibility/AccessibleGate.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/RichEditNew.h"
#include "core/accessibility/TextBoundaries.h"
#include "core/widgets/StdControls.h"
#include "support/FileDialogOverAFile.h"
#include "support/QueuedActions.h"
#include "support/SaidFocused.h"
#include "support/WindowKeys.h"
#include "support/WindowState.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

QAccessibleInterface* AccessibleOf(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

using testsupport::Activate;

// Every kind of text a window of the program holds, each with a way to put a text into it.
struct TextKinds {
    QWidget window;
    struct Kind {
        const char* what;
        QWidget* widget;
        std::function<void(const QString&)> set;
        bool numbersOnly = false;
        bool oneLine = false;        // a field: its line breaks become spaces
        bool newlinesOnly = false;   // a memo: "\r\n" becomes "\n"
    };
    std::vector<Kind> kinds;

    TextKinds() {
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new TEdit(&window);
        auto* readOnly = new TEdit(&window);
        readOnly->setReadOnly(true);
        auto* input = new TRichEdit(&window);
        auto* result = new TRichEdit(&window);
        result->setReadOnly(true);
        auto* list = new TComboBox(&window);
        auto* editableList = new TComboBox(&window);
        editableList->setEditable(true);
        auto* memo = new TMemo(&window);
        auto* rich = new QTextEdit(&window);
        auto* spin = new QSpinBox(&window);
        spin->setRange(0, 100);
        kinds = {
            {"line edit", edit, [edit](const QString& t) { edit->setText(t); }},
            {"read-only line", readOnly, [readOnly](const QString& t) { readOnly->setText(t); }},
            {"input field", input, [input](const QString& t) { input->setText(t); }, false, true},
            {"result field", result, [result](const QString& t) { result->showText(t); }, false, true},
            {"list", list, [list](const QString& t) { list->clear(); list->addItem(t); }},
            {"editable list", editableList, [editableList](const QString& t) { editableList->setEditText(t); }},
            {"memo", memo, [memo](const QString& t) { memo->setPlainText(t); }, false, false, true},
            {"rich memo", rich, [rich](const QString& t) { rich->setPlainText(t); }, false, false, true},
            {"spin box", spin, [spin](const QString& t) { spin->setValue(t.toInt()); }, true},
        };
        for (const Kind& k : kinds)
            layout->addWidget(k.widget);
        window.show();
    }
};

QString SideName(accessibility::TextSide side) {
    return side == accessibility::TextSide::Before ? QStringLiteral("before") : side == accessibility::TextSide::At ? QStringLiteral("at") : QStringLiteral("after");
}

} // namespace

// Every text answers every piece a reader may ask for, before, at and after every offset, with the
// span a reader expects; the end of a text belongs to its last word, sentence and line.
TEST(AccessibleText, EveryTextAnswersEveryPieceAtEveryOffset) {
    using B = QAccessible::TextBoundaryType;
    using S = accessibility::TextSide;
    const struct Expected {
        const char* text;
        B boundary;
        S side;
        int offset;
        const char* piece;
        int start, end;
    } expected[] = {
        {"", B::WordBoundary, S::At, 0, "", 0, 0},
        {"", B::CharBoundary, S::At, 0, "", 0, 0},
        {"", B::LineBoundary, S::At, 0, "", 0, 0},
        {"1", B::CharBoundary, S::At, 0, "1", 0, 1},
        {"1", B::CharBoundary, S::At, 1, "", 1, 1},
        {"1", B::CharBoundary, S::Before, 1, "1", 0, 1},
        {"1", B::WordBoundary, S::At, 1, "1", 0, 1},
        {"0.5", B::WordBoundary, S::At, 3, "0.5", 0, 3},
        {"0.5", B::SentenceBoundary, S::At, 3, "0.5", 0, 3},
        {"0.5", B::WordBoundary, S::At, 2, "0.5", 0, 3},
        {"0.5", B::CharBoundary, S::At, 2, "5", 2, 3},
        {"0.5", B::CharBoundary, S::After, 1, "5", 2, 3},
        {"0.5", B::LineBoundary, S::At, 3, "0.5", 0, 3},
        {"0.5", B::ParagraphBoundary, S::At, 0, "0.5", 0, 3},
        {"0.5", B::NoBoundary, S::At, 1, "0.5", 0, 3},
        {"0.5", B::WordBoundary, S::At, 4, "", -1, -1},
        {"0.5", B::WordBoundary, S::After, 3, "", 3, 3},
        {"12.25", B::WordBoundary, S::At, 5, "12.25", 0, 5},
        {"10", B::WordBoundary, S::At, 2, "10", 0, 2},
        {"1..", B::WordBoundary, S::At, 0, "1", 0, 1},
        {"1..", B::WordBoundary, S::At, 3, ".", 2, 3},
        {"1..", B::WordBoundary, S::Before, 3, ".", 1, 2},
        {"Horizontal", B::WordBoundary, S::At, 10, "Horizontal", 0, 10},
        {"Horizontal", B::CharBoundary, S::Before, 10, "l", 9, 10},
        {"On the table top", B::WordBoundary, S::At, 0, "On", 0, 2},
        {"On the table top", B::WordBoundary, S::At, 2, "On", 0, 2},
        {"On the table top", B::WordBoundary, S::At, 3, "the", 3, 6},
        {"On the table top", B::WordBoundary, S::After, 3, "table", 7, 12},
        {"On the table top", B::WordBoundary, S::Before, 3, "On", 0, 2},
        {"On the table top", B::WordBoundary, S::At, 16, "top", 13, 16},
        {"On the table top", B::WordBoundary, S::Before, 16, "table", 7, 12},
        {"On the table top", B::SentenceBoundary, S::At, 16, "On the table top", 0, 16},
        {"On the table top", B::LineBoundary, S::At, 16, "On the table top", 0, 16},
        {"On the table top", B::LineBoundary, S::After, 0, "", 0, 0},
        // A space is a character like any other; blanks before the first word belong to it.
        {"On the table top", B::CharBoundary, S::At, 2, " ", 2, 3},
        {"On the table top", B::CharBoundary, S::After, 1, " ", 2, 3},
        {"On the table top", B::CharBoundary, S::Before, 3, " ", 2, 3},
        {" 0.5", B::CharBoundary, S::At, 0, " ", 0, 1},
        {" 0.5", B::WordBoundary, S::At, 0, "0.5", 1, 4},
        {" 0.5", B::WordBoundary, S::Before, 1, "", 1, 1},
        // Lines of a memo: "\r\n" is one break, and each of its two characters is read as itself.
        {"a\r\nb", B::CharBoundary, S::At, 1, "\r", 1, 2},
        {"a\r\nb", B::CharBoundary, S::At, 2, "\n", 2, 3},
        {"a\r\nb", B::LineBoundary, S::At, 0, "a\r\n", 0, 3},
        {"a\r\nb", B::LineBoundary, S::After, 0, "b", 3, 4},
        {"a\r\nb", B::LineBoundary, S::At, 4, "b", 3, 4},
        {"Load 1\nLoad 2", B::LineBoundary, S::At, 3, "Load 1\n", 0, 7},
        {"Load 1\nLoad 2", B::LineBoundary, S::At, 7, "Load 2", 7, 13},
        {"Load 1\nLoad 2", B::WordBoundary, S::After, 5, "Load", 7, 11},
        {"Load 1\nLoad 2", B::CharBoundary, S::At, 6, "\n", 6, 7},
    };

    TextKinds kinds;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kinds.window));
    for (const char* text : {"", "1", "0.5", "10", "1..", "12.25", "Horizontal", "On the table top", " 0.5", "a\r\nb",
                             "Load 1\nLoad 2"}) {
        const QString t = QString::fromUtf8(text);
        for (const auto& kind : kinds.kinds) {
            bool number = false;
            t.toInt(&number);
            if ((kind.numbersOnly && !number) || (kind.oneLine && t.contains(QLatin1Char('\n'))) ||
                (kind.newlinesOnly && t.contains(QLatin1Char('\r'))))
                continue;
            SCOPED_TRACE(std::string(kind.what) + " holding \"" + text + "\"");
            kind.set(t);
            QAccessibleInterface* a = AccessibleOf(kind.widget);
            ASSERT_TRUE(a);
            QAccessibleTextInterface* read = a->textInterface();
            ASSERT_TRUE(read);
            ASSERT_EQ(read->text(0, read->characterCount()), t);
            const int n = read->characterCount();

            for (const Expected& e : expected) {
                if (t != QString::fromUtf8(e.text))
                    continue;
                int start = -2, end = -2;
                QString piece;
                if (e.side == S::Before)
                    piece = read->textBeforeOffset(e.offset, e.boundary, &start, &end);
                else if (e.side == S::At)
                    piece = read->textAtOffset(e.offset, e.boundary, &start, &end);
                else
                    piece = read->textAfterOffset(e.offset, e.boundary, &start, &end);
                EXPECT_EQ(piece, QString::fromUtf8(e.piece))
                    << "boundary " << int(e.boundary) << ' ' << SideName(e.side).toStdString() << ' ' << e.offset;
                EXPECT_EQ(start, e.start) << "boundary " << int(e.boundary) << ' ' << SideName(e.side).toStdString() << ' ' << e.offset;
                EXPECT_EQ(end, e.end) << "boundary " << int(e.boundary) << ' ' << SideName(e.side).toStdString() << ' ' << e.offset;
            }

            // Every other question is answered too, with a piece that is what its span holds.
            for (B b : {B::CharBoundary, B::WordBoundary, B::SentenceBoundary, B::LineBoundary, B::ParagraphBoundary, B::NoBoundary})
                for (int offset = -1; offset <= n + 1; ++offset) {
                    int start = -2, end = -2;
                    for (S side : {S::Before, S::At, S::After}) {
                        const QString p = side == S::Before ? read->textBeforeOffset(offset, b, &start, &end)
                                          : side == S::At   ? read->textAtOffset(offset, b, &start, &end)
                                                            : read->textAfterOffset(offset, b, &start, &end);
                        if (start == -1) {
                            EXPECT_TRUE(p.isEmpty());
                            EXPECT_EQ(end, -1);
                            EXPECT_GT(offset, n) << "an offset in the text always has an answer";
                            continue;
                        }
                        ASSERT_TRUE(0 <= start && start <= end && end <= n)
                            << int(b) << ' ' << SideName(side).toStdString() << ' ' << offset << ": " << start << ',' << end;
                        EXPECT_EQ(p, t.mid(start, end - start));
                    }
                }

            // One run of attributes holds the whole value of a line, at every offset, the end included
            // (a memo's lines may each be a run of their own: a reader reads it by lines).
            for (int offset = 0; offset <= n; ++offset) {
                int start = -2, end = -2;
                read->attributes(offset, &start, &end);
                if (t.contains(QLatin1Char('\n'))) {
                    EXPECT_TRUE(start <= offset && offset <= end && end <= n) << offset << ": " << start << ',' << end;
                    continue;
                }
                EXPECT_EQ(start, 0) << offset;
                EXPECT_EQ(end, n) << offset;
            }
        }
    }
}

namespace {

// A window with one of every control a screen reader can work, the program's and Qt's.
struct Controls {
    QWidget window;
    TEdit* edit = new TEdit(&window);
    TRichEdit* input = new TRichEdit(&window);
    TComboBox* list = new TComboBox(&window);
    TComboBox* editableList = new TComboBox(&window);
    TCheckBox* box = new TCheckBox(&window);
    QTableWidget* table = new QTableWidget(3, 2, &window);
    QTreeWidget* tree = new QTreeWidget(&window);
    TMemo* memo = new TMemo(&window);
    QTextEdit* rich = new QTextEdit(&window);
    QDateEdit* date = new QDateEdit(QDate(2026, 12, 16), &window);
    QSpinBox* spin = new QSpinBox(&window);

    Controls() {
        auto* layout = new QVBoxLayout(&window);
        list->addItems({QStringLiteral("KTD8"), QStringLiteral("KTD12")});
        editableList->setEditable(true);
        editableList->addItems({QStringLiteral("0.2"), QStringLiteral("0.5")});
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r).arg(c)));
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setCurrentCell(0, 0);
        for (const char* name : {"English", "German (Deutsch)"})
            new QTreeWidgetItem(tree, {QString::fromUtf8(name)});
        tree->setCurrentItem(tree->topLevelItem(0));
        memo->setPlainText(QStringLiteral("Remarks"));
        rich->setPlainText(QStringLiteral("Notes"));
        spin->setRange(1, 9);
        edit->setText(QStringLiteral("0.5"));
        input->setText(QStringLiteral("10"));
        for (QWidget* w : std::initializer_list<QWidget*>{edit, input, list, editableList, box, table, tree, memo, rich, date, spin})
            layout->addWidget(w);
        window.show();
    }
};

} // namespace

// Behind a modal window no object of the window, the program's or Qt's (a table's or a tree's cells,
// a memo, a date or spin box), offers or takes an action, text, caret, selection or value: each such
// call leaves the window as it was, as a click or a key there would. Once the modal window is gone,
// the same calls act again.
TEST(AccessibleGate, NoObjectOfABlockedWindowTakesAnything) {
    Controls controls;
    ASSERT_TRUE(Activate(controls.window));
    controls.edit->setFocus();
    testsupport::Offered offered = testsupport::OfferedBy(&controls.window);
    // The cells are there, and offer their Toggle while the window is free.
    QAccessibleInterface* cell = AccessibleOf(controls.table)->tableInterface()->cellAt(2, 0);
    ASSERT_TRUE(cell && cell->actionInterface());
    EXPECT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    offered.objects << cell;
    offered.actions[cell] = cell->actionInterface()->actionNames();

    for (const Qt::WindowModality modality : {Qt::ApplicationModal, Qt::WindowModal}) {
        SCOPED_TRACE(modality == Qt::ApplicationModal ? "application-modal" : "window-modal");
        QDialog modal(&controls.window);
        modal.setWindowModality(modality);
        modal.show();
        ASSERT_TRUE(Activate(modal));
        testsupport::ExpectNothingTakenBehindAModalWindow(&controls.window, offered);
        EXPECT_EQ(QApplication::activeModalWidget(), &modal);
        modal.close();
    }

    // Free again: a cell's Toggle chooses its row, a memo takes text, a spin box steps, as before.
    ASSERT_TRUE(Activate(controls.window));
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(controls.table->selectionModel()->isRowSelected(2, QModelIndex()));
    AccessibleOf(controls.memo)->editableTextInterface()->replaceText(0, 7, QStringLiteral("Kept"));
    EXPECT_EQ(controls.memo->toPlainText(), QStringLiteral("Kept"));
    AccessibleOf(controls.spin)->valueInterface()->setCurrentValue(5);
    EXPECT_EQ(controls.spin->value(), 5);
}

// A text no hand can type into takes none through the interface either, with or without a window
// over it, and offers no editing.
TEST(AccessibleGate, AReadOnlyTextTakesNoText) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new TEdit(&window);
    auto* result = new TRichEdit(&window);
    auto* memo = new TMemo(&window);
    auto* rich = new QTextEdit(&window);
    line->setText(QStringLiteral("10"));
    line->setReadOnly(true);
    result->setReadOnly(true);
    result->showText(QStringLiteral("Horizontal"));
    memo->setPlainText(QStringLiteral("The description"));
    memo->setReadOnly(true);
    rich->setPlainText(QStringLiteral("The description"));
    rich->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{line, result, memo, rich})
        layout->addWidget(w);
    window.show();
    ASSERT_TRUE(Activate(window));
    auto texts = [&] {
        return QStringList{line->text(), result->text(), memo->toPlainText(), rich->toPlainText()};
    };
    const QStringList before = texts();
    for (QWidget* w : std::initializer_list<QWidget*>{line, result, memo, rich}) {
        SCOPED_TRACE(w->metaObject()->className());
        QAccessibleInterface* a = AccessibleOf(w);
        ASSERT_TRUE(a && a->textInterface());
        EXPECT_TRUE(a->state().readOnly);
        // Offered no editing, a client asked to change it is refused and knows it.
        EXPECT_EQ(a->editableTextInterface(), nullptr);
        a->setText(QAccessible::Value, QStringLiteral("m12"));
        if (QAccessibleEditableTextInterface* e = a->editableTextInterface()) {
            e->replaceText(0, 2, QStringLiteral("m12"));
            e->insertText(0, QStringLiteral("m"));
            e->deleteText(0, 1);
        }
    }
    testsupport::RunQueuedActions();
    EXPECT_EQ(texts(), before);
}

namespace {

// The text of every item of a view, as shown and as an edit would find it.
QStringList ItemsOf(const QAbstractItemView* view) {
    QStringList out;
    testsupport::AddItems(view->model(), view->rootIndex(), out);
    return out;
}

} // namespace

// No cell of a table or a tree takes a client's text, whatever the call (a text set under any name,
// the editable-text calls, a value): neither a cell no hand edits (a result in a view that opens no
// editor, or an item that may not be edited), which says it is read-only, nor one a hand edits in the
// editor its view opens. That editor's line takes the client's text as typing does, and the cell
// gets it when the editor closes, as a hand's edit.
TEST(AccessibleGate, NoCellTakesAClientsText) {
    accessibility::InstallInputAccessibility();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* results = new QTableWidget(2, 2, &window);   // items editable, as Qt makes them
    results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* grid = new QTableWidget(2, 2, &window);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    for (QTableWidget* t : {results, grid})
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                t->setItem(r, c, new QTableWidgetItem(c == 0 ? QStringLiteral("OK") : QStringLiteral("0.%1").arg(r)));
    QTableWidgetItem* id = grid->item(0, 0);
    id->setFlags(id->flags() & ~Qt::ItemIsEditable);
    // A tree's rows as it shows them: the second one is the first item's child.
    auto* tree = new QTreeWidget(&window);
    tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    auto* english = new QTreeWidgetItem(tree, {QStringLiteral("English")});
    auto* british = new QTreeWidgetItem(english, {QStringLiteral("British")});
    british->setFlags(british->flags() | Qt::ItemIsEditable);
    new QTreeWidgetItem(tree, {QStringLiteral("German")});
    tree->expandAll();
    for (QWidget* w : std::initializer_list<QWidget*>{results, grid, tree})
        layout->addWidget(w);
    window.show();
    ASSERT_TRUE(Activate(window));

    const struct {
        QAbstractItemView* view;
        int rows, columns;
        std::function<bool(int, int)> handEdits;
    } views[] = {
        {results, 2, 2, [](int, int) { return false; }},
        {grid, 2, 2, [](int r, int c) { return r != 0 || c != 0; }},
        {tree, 3, 1, [](int r, int) { return r == 1; }},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.view->metaObject()->className());
        const QStringList before = ItemsOf(v.view);
        QAccessibleTableInterface* table = AccessibleOf(v.view)->tableInterface();
        ASSERT_TRUE(table);
        ASSERT_EQ(table->rowCount(), v.rows);
        for (int r = 0; r < v.rows; ++r)
            for (int c = 0; c < v.columns; ++c) {
                SCOPED_TRACE(testing::Message() << "cell " << r << '/' << c);
                QAccessibleInterface* cell = table->cellAt(r, c);
                ASSERT_TRUE(cell);
                EXPECT_EQ(cell->state().readOnly, !v.handEdits(r, c));
                EXPECT_EQ(cell->state().editable, v.handEdits(r, c));
                testsupport::SendEveryEdit(cell, QStringLiteral("Z"));
            }
        testsupport::RunQueuedActions();
        EXPECT_EQ(ItemsOf(v.view), before);
    }

    // A hand's way in: F2 opens the cell's editor, whose line takes the client's text as typed; Enter
    // stores it.
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    AccessibleOf(editor)->editableTextInterface()->replaceText(0, int(editor->text().size()), QStringLiteral("Z"));
    testsupport::RunQueuedActions();
    EXPECT_EQ(editor->text(), u"Z");
    QTest::keyClick(editor, Qt::Key_Return);
    testsupport::RunQueuedActions();   // the delegate stores the edit once the key has reached the line
    EXPECT_EQ(grid->item(1, 1)->text(), u"Z");
}

// A spin box takes a client's text only as typing would: what its check refuses (letters in a date,
// a number above the maximum) is neither shown nor stored, whichever call brings it; a value only
// within its range; a read-only box nothing, and it offers no editing. What the check lets through
// goes in, judged as the whole text it leaves (a digit that makes 10 of 1), a text still being typed
// too (a box emptied), and the range's ends are in it: each leaves the box as the same keys would.
TEST(AccessibleGate, ASpinBoxTakesOnlyWhatItsCheckLetsThrough) {
    accessibility::InstallInputAccessibility();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* loads = new QSpinBox(&window);
    loads->setRange(1, 10);
    loads->setValue(2);
    auto* date = new QDateEdit(QDate(2026, 12, 16), &window);
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto* fixed = new QSpinBox(&window);
    fixed->setRange(1, 10);
    fixed->setValue(3);
    fixed->setReadOnly(true);
    auto* typed = new QSpinBox(&window);   // typed into by keys, beside what a client sets
    typed->setRange(loads->minimum(), loads->maximum());
    for (QWidget* w : std::initializer_list<QWidget*>{loads, date, fixed, typed})
        layout->addWidget(w);
    window.show();
    ASSERT_TRUE(Activate(window));
    const auto held = [&] {
        return QStringList{loads->text(), QString::number(loads->value()), date->text(),
                           date->date().toString(Qt::ISODate), fixed->text(), QString::number(fixed->value())};
    };
    const QStringList before = held();

    // Each call as Qt's bridge makes it: through the editable-text interface, or where none is offered
    // as the whole text it made, set as the value.
    using Call = std::function<void(QAccessibleInterface*)>;
    const auto edit = [](int from, int to, const char* text) {
        return Call([from, to, text](QAccessibleInterface* a) {
            QAccessibleTextInterface* t = a->textInterface();
            const int end = to < 0 ? t->characterCount() : to;
            if (QAccessibleEditableTextInterface* e = a->editableTextInterface())
                e->replaceText(from, end, QString::fromUtf8(text));
            else
                a->setText(QAccessible::Value, t->text(0, t->characterCount()).replace(from, end - from, QString::fromUtf8(text)));
        });
    };
    const auto value = [](double v) { return Call([v](QAccessibleInterface* a) { a->valueInterface()->setCurrentValue(v); }); };
    const auto insert = [](int at, const char* text) {
        return Call([at, text](QAccessibleInterface* a) { a->editableTextInterface()->insertText(at, QString::fromUtf8(text)); });
    };
    const auto remove = [](int from, int to) {
        return Call([from, to](QAccessibleInterface* a) {
            a->editableTextInterface()->deleteText(from, to < 0 ? a->textInterface()->characterCount() : to);
        });
    };
    const struct {
        const char* what;
        QWidget* box;
        Call call;
    } refused[] = {
        {"letters set", date, edit(0, -1, "abc")},
        {"letters inserted", date, edit(0, 0, "abc")},
        {"a separator deleted", date, edit(2, 3, "")},
        {"letters as its value", date, [](QAccessibleInterface* a) { a->setText(QAccessible::Value, QStringLiteral("abc")); }},
        {"a number as a date's value", date, value(5)},
        {"a number above the maximum set", loads, edit(0, -1, "79")},
        {"a digit inserted above the maximum", loads, edit(1, 1, "9")},
        {"a digit put in by the insertion call, leaving a number above the maximum", loads, insert(1, "9")},
        {"a value above the maximum", loads, value(79)},
        {"a value below the minimum", loads, value(0)},
        {"a number into a read-only box", fixed, edit(0, -1, "5")},
        {"a value into a read-only box", fixed, value(5)},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        r.call(AccessibleOf(r.box));
        testsupport::RunQueuedActions();
        EXPECT_EQ(held(), before);
    }
    EXPECT_TRUE(AccessibleOf(fixed)->state().readOnly);
    EXPECT_EQ(AccessibleOf(fixed)->editableTextInterface(), nullptr);

    QAccessibleInterface* a = AccessibleOf(loads);
    edit(0, -1, "7")(a);
    EXPECT_EQ(loads->value(), 7);
    value(10)(a);
    EXPECT_EQ(loads->value(), 10);

    // Each accepted call beside the keys a hand presses for the same change, in a box like it.
    using Keys = std::function<void(QWidget*)>;
    const struct {
        const char* what;
        int from;   // the value both boxes hold first
        Call call;
        Keys keys;
    } accepted[] = {
        {"a digit inserted that leaves a number in range", 1, insert(1, "0"),
         [](QWidget* box) {
             QTest::keyClick(box, Qt::Key_End);
             QTest::keyClick(box, Qt::Key_0);
         }},
        {"the box emptied, which a hand does before typing anew", 2, remove(0, -1),
         [](QWidget* box) {
             QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_Delete);
         }},
        {"the minimum as its value", 2, value(1), [](QWidget* box) { QTest::keyClick(box, Qt::Key_Down); }},
    };
    for (const auto& r : accepted) {
        SCOPED_TRACE(r.what);
        loads->setValue(r.from);
        typed->setValue(r.from);
        const QString start = loads->text();
        r.keys(typed);
        ASSERT_NE(typed->text(), start) << "the keys changed nothing";
        r.call(a);
        testsupport::RunQueuedActions();
        EXPECT_EQ(loads->text(), typed->text());
        EXPECT_EQ(loads->value(), typed->value());
    }
}

// A file dialog's cells (Qt's own dialog, over the files on disk) take no client text either: no
// edit call renames a file, where Qt's cell would write its text as the file's new name.
TEST(AccessibleGate, AFileDialogsCellRenamesNoFile) {
    accessibility::InstallInputAccessibility();
    testsupport::FileDialogOverAFile over;
    ASSERT_TRUE(over.made());
    QFileDialog& dialog = over.dialog;
    dialog.show();
    ASSERT_TRUE(Activate(dialog));
    // The files as a list and in detail (last: the dialog keeps the view it closes with for the next
    // one); once the dialog has read the file, a hand could rename it (F2).
    for (const char* name : {"listView", "treeView"}) {
        SCOPED_TRACE(name);
        auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name));
        ASSERT_TRUE(view);
        dialog.setViewMode(qobject_cast<QTreeView*>(view) ? QFileDialog::Detail : QFileDialog::List);
        ASSERT_TRUE(QTest::qWaitFor([view] {
            return view->isVisible() && view->model()->index(0, 0, view->rootIndex()).flags().testFlag(Qt::ItemIsEditable);
        }));
        QAccessibleTableInterface* table = AccessibleOf(view)->tableInterface();
        ASSERT_TRUE(table);
        for (int c = 0; c < table->columnCount(); ++c)
            testsupport::SendEveryEdit(table->cellAt(0, c), QStringLiteral("Z"));
        QTest::qWait(20);
    }
    EXPECT_EQ(over.files(), QStringList{testsupport::FileDialogOverAFile::fileName()});
}

namespace {

// A click in the middle of a view's item.
void ClickItem(QAbstractItemView* view, const QModelIndex& item) {
    const QRect r = view->visualRect(item);
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

// Only the control with the keys says it is focused, and of a view with the keys its current item (an
// editor open in one of its cells counts as the view's): Qt says it of every view's current item, and
// of a control whose focus proxy has the keys (a spin box's line, a rich edit around its editor). The
// keys moved from control to control as a hand moves them, by clicks, the arrow keys and Tab.
TEST(AccessibleGate, OnlyTheControlWithTheKeysSaysItIsFocused) {
    accessibility::InstallInputAccessibility();
    Controls controls;
    auto* names = new QListWidget(&controls.window);
    names->addItems({QStringLiteral("KTD8"), QStringLiteral("KTD12"), QStringLiteral("KTD16")});
    names->setCurrentRow(0);
    controls.window.layout()->addWidget(names);
    controls.window.resize(500, 1200);   // every control with room for a click
    ASSERT_TRUE(Activate(controls.window));
    QTableWidget* table = controls.table;
    QTreeWidget* tree = controls.tree;
    QLineEdit* spinLine = controls.spin->findChild<QLineEdit*>();
    const struct {
        const char* step;
        std::function<void()> hand;
        QWidget* keys;   // where the keys go
    } steps[] = {
        {"a click on a table's cell", [&] { ClickItem(table, table->model()->index(1, 1)); }, table},
        {"Down in the table", [] { testsupport::PressKey(Qt::Key_Down); }, table},
        {"a click on the tree's second row", [&] { ClickItem(tree, tree->model()->index(1, 0)); }, tree},
        {"Tab from the tree", [] { testsupport::PressKey(Qt::Key_Tab); }, controls.memo},
        {"a click on the list view", [&] { ClickItem(names, names->model()->index(2, 0)); }, names},
        {"Up in the list view", [] { testsupport::PressKey(Qt::Key_Up); }, names},
        {"a click on the spin box", [&] { QTest::mouseClick(spinLine, Qt::LeftButton); }, controls.spin},
        {"a click on the rich edit", [&] { QTest::mouseClick(controls.input, Qt::LeftButton); }, nullptr},
        {"a click on the editable list", [&] { QTest::mouseClick(controls.editableList->lineEdit(), Qt::LeftButton); },
         controls.editableList},
        {"Tab to the check box", [] { testsupport::PressKey(Qt::Key_Tab); }, controls.box},
        {"F2 on the table's current cell", [&] {
             ClickItem(table, table->model()->index(0, 1));
             testsupport::PressKey(Qt::Key_F2);
         }, table->viewport()},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.hand();
        QWidget* keys = QApplication::focusWidget();
        ASSERT_TRUE(keys);
        if (s.keys)
            ASSERT_TRUE(keys == s.keys || s.keys->isAncestorOf(keys)) << testsupport::Describe(keys).toStdString();
        else   // the rich edit's editor, its stand-in
            ASSERT_TRUE(controls.input == keys || controls.input->isAncestorOf(keys)) << testsupport::Describe(keys).toStdString();
        testsupport::ExpectOnlyTheKeysSayFocused(&controls.window, s.step);
    }
}

// Qt's file dialog (History opens it so), as list and in detail: with the keys in the files, in the
// places beside them, in the file's name and on the buttons, only they (and the files' current one)
// say they are focused.
TEST(AccessibleGate, InAFileDialogOnlyTheControlWithTheKeysSaysItIsFocused) {
    accessibility::InstallInputAccessibility();
    testsupport::FileDialogOverAFile over;
    ASSERT_TRUE(over.made());
    QFileDialog& dialog = over.dialog;
    dialog.show();
    ASSERT_TRUE(Activate(dialog));
    for (const char* name : {"listView", "treeView"}) {
        SCOPED_TRACE(name);
        auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name));
        ASSERT_TRUE(view);
        dialog.setViewMode(qobject_cast<QTreeView*>(view) ? QFileDialog::Detail : QFileDialog::List);
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible() && view->model()->rowCount(view->rootIndex()) > 0; }));
        ClickItem(view, view->model()->index(0, 0, view->rootIndex()));
        testsupport::ExpectOnlyTheKeysSayFocused(&dialog, "a click on the file");
        // Round the dialog by Tab, from the files back to them.
        for (int i = 0; i < 12; ++i) {
            testsupport::PressKey(Qt::Key_Tab);
            testsupport::ExpectOnlyTheKeysSayFocused(&dialog, "Tab " + std::to_string(i + 1));
        }
    }
}

// No heading a sighted user does not see: a view's hidden header (the row numbers every grid of the
// program hides but the value grid) is no header of its cells, nor the row header Qt's bridge gives a
// row (its first cell's), nor among the view's children; a header shown stays all three. A tree's
// column heading likewise. The children still number every cell once, as the table places them.
TEST(AccessibleGate, AHiddenHeaderIsNoHeading) {
    accessibility::InstallInputAccessibility();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const auto grid = [&](bool rowNumbers, bool headings) {
        auto* t = new QTableWidget(3, 2, &window);
        t->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Parameter")});
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                t->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r).arg(c)));
        t->verticalHeader()->setVisible(rowNumbers);
        t->horizontalHeader()->setVisible(headings);
        layout->addWidget(t);
        return t;
    };
    const auto tree = [&](bool headings) {
        auto* t = new QTreeWidget(&window);
        t->setHeaderLabels({QStringLiteral("Language")});
        new QTreeWidgetItem(t, {QStringLiteral("English")});
        new QTreeWidgetItem(t, {QStringLiteral("German")});
        t->setHeaderHidden(!headings);
        layout->addWidget(t);
        return t;
    };
    const struct {
        const char* what;
        QAbstractItemView* view;
        bool rowHeaders, columnHeaders;
    } views[] = {
        {"a grid without row numbers", grid(false, true), false, true},
        {"a grid with row numbers", grid(true, true), true, true},
        {"a grid with row numbers only", grid(true, false), true, false},
        {"a grid without headers", grid(false, false), false, false},
        {"a tree with its heading", tree(true), false, true},
        {"a tree without it", tree(false), false, false},
    };
    window.show();
    ASSERT_TRUE(Activate(window));
    for (const auto& v : views) {
        SCOPED_TRACE(v.what);
        QAccessibleInterface* view = AccessibleOf(v.view);
        QAccessibleTableInterface* table = view->tableInterface();
        ASSERT_TRUE(table);
        const int rows = table->rowCount(), columns = table->columnCount();
        ASSERT_EQ(rows, v.view->model()->rowCount());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                SCOPED_TRACE(testing::Message() << "cell " << r << '/' << c);
                QAccessibleTableCellInterface* cell = table->cellAt(r, c)->tableCellInterface();
                ASSERT_TRUE(cell);
                const QList<QAccessibleInterface*> rowHeader = cell->rowHeaderCells();
                ASSERT_EQ(rowHeader.size(), v.rowHeaders ? 1 : 0);
                if (v.rowHeaders)
                    EXPECT_EQ(rowHeader[0]->text(QAccessible::Name), QString::number(r + 1));
                const QList<QAccessibleInterface*> columnHeader = cell->columnHeaderCells();
                ASSERT_EQ(columnHeader.size(), v.columnHeaders ? 1 : 0);
                if (v.columnHeaders)
                    EXPECT_EQ(columnHeader[0]->text(QAccessible::Name), v.view->model()->headerData(c, Qt::Horizontal).toString());
            }
        // The children: the headers shown and the cells, each once, found again by its index.
        EXPECT_EQ(view->childCount(), (rows + (v.columnHeaders ? 1 : 0)) * (columns + (v.rowHeaders ? 1 : 0)));
        int rowHeaders = 0, columnHeaders = 0;
        QSet<std::pair<int, int>> cells;
        for (int i = 0; i < view->childCount(); ++i) {
            QAccessibleInterface* child = view->child(i);
            ASSERT_TRUE(child) << i;
            EXPECT_EQ(view->indexOfChild(child), i);
            rowHeaders += child->role() == QAccessible::RowHeader;
            columnHeaders += child->role() == QAccessible::ColumnHeader;
            if (QAccessibleTableCellInterface* cell = child->tableCellInterface())
                cells.insert({cell->rowIndex(), cell->columnIndex()});
        }
        EXPECT_EQ(cells.size(), rows * columns);
        EXPECT_EQ(rowHeaders, v.rowHeaders ? rows : 0);
        EXPECT_EQ(columnHeaders, v.columnHeaders ? columns : 0);
    }
}

namespace {

// An interface that offers and does Press whatever window stands over its button: what a factory
// installed after the gate's could hand a screen reader.
int lateFactoryPresses = 0;
class AlwaysPressable : public QAccessibleWidget {
public:
    explicit AlwaysPressable(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString&) override { ++lateFactoryPresses; }
};
QAccessibleInterface* lateFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QPushButton") && object->objectName() == QLatin1String("late"))
        return new AlwaysPressable(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

// The gate stands over every factory, also one installed after it: every install of the program's
// interfaces raises it over those installed before, so its rule alone decides what a client may do.
TEST(AccessibleGate, StandsOverAFactoryInstalledAfterIt) {
    accessibility::RaiseAccessibleGate();   // as the program's first install of interfaces does
    QAccessible::installFactory(lateFactory);
    accessibility::RaiseAccessibleGate();   // as the program's next install of interfaces does
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton;   // named before anything asks for its interface
    button->setObjectName(QStringLiteral("late"));
    button->setText(QStringLiteral("Late"));
    layout->addWidget(button);
    window.show();
    ASSERT_TRUE(Activate(window));
    QAccessibleInterface* a = AccessibleOf(button);
    ASSERT_TRUE(a && a->actionInterface());
    EXPECT_EQ(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    {
        QDialog modal(&window);
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        ASSERT_TRUE(Activate(modal));
        EXPECT_EQ(a->actionInterface()->actionNames(), QStringList());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(lateFactoryPresses, 0);
    }
    ASSERT_TRUE(Activate(window));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(lateFactoryPresses, 1);
    QAccessible::removeFactory(lateFactory);
}
