// What a screen reader gets from every text, list, table and control the program shows, its own and
// Qt's: every text read whole and every question about it answered; nothing changed in a window a
// modal window blocks, nor in a text no hand can type into; caret and text events told by the object
// that has the focus, and none by controls not on screen.
#include "core/accessibility/AccessibleGate.h"
#include "core/widgets/RichEditNew.h"
#include "core/accessibility/TextBoundaries.h"
#include "core/widgets/StdControls.h"
#include "support/QueuedActions.h"
#include "support/WindowKeys.h"
#include "support/WindowState.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

QString SideName(widgets::TextSide side) {
    return side == widgets::TextSide::Before ? QStringLiteral("before") : side == widgets::TextSide::At ? QStringLiteral("at") : QStringLiteral("after");
}

} // namespace

// Every text answers every piece a reader may ask for, before, at and after every offset, with the
// span a reader expects; the end of a text belongs to its last word, sentence and line.
TEST(AccessibleText, EveryTextAnswersEveryPieceAtEveryOffset) {
    using B = QAccessible::TextBoundaryType;
    using S = widgets::TextSide;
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
    widgets::RaiseAccessibleGate();   // as the program's first install of interfaces does
    QAccessible::installFactory(lateFactory);
    widgets::RaiseAccessibleGate();   // as the program's next install of interfaces does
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
