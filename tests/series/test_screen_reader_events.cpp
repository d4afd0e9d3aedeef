// What a screen reader hears while a series form opens and is typed into: few events, none from a
// control not on screen, none of a value an object cannot tell, and the caret of the field with the
// focus told by that field.
#include "series/AllFormsFixture.h"

#include "core/widgets/AccessibleEvents.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/StdControls.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "support/WindowKeys.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include <vector>

namespace {

struct Heard {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString what;          // class and name, for the failure message
    bool onScreen = true;  // a widget that is visible
    bool standIn = false;  // a widget whose focus goes to another one
    bool valueless = false;
    int caret = -1;
};

std::vector<Heard> heard;

void Hear(QAccessibleEvent* e) {
    Heard h{e->type(), e->object(), {}};
    if (auto* w = qobject_cast<QWidget*>(e->object())) {
        h.what = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        h.onScreen = w->isVisible();
        h.standIn = w->focusProxy() != nullptr;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        h.valueless = a && !a->valueInterface() && a->role() != QAccessible::ComboBox;
    }
    if (e->type() == QAccessible::TextCaretMoved)
        h.caret = static_cast<QAccessibleTextCursorEvent*>(e)->cursorPosition();
    heard.push_back(h);
}

// What a screen reader hears while it runs: the events as they leave the program's filter.
class Listening {
public:
    Listening() {
        heard.clear();
        widgets::InstallAccessibleEventFilter();
        widgets::SendFilteredAccessibleEventsTo(Hear);
    }
    ~Listening() { widgets::SendFilteredAccessibleEventsTo(nullptr); }
};

class ScreenReaderEvents : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        // Qt tells events only to a platform's accessibility bridge that is on: the X server's run
        // (with QT_LINUX_ACCESSIBILITY_ALWAYS_ON), not the offscreen platform, which has none.
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
            GTEST_SKIP() << "no accessibility bridge on this platform: run on an X server";
        AllFormsFixture::SetUp();
        RegisterKTEVariantForms();
        showWindow();
    }
};

} // namespace

// A form of each family opens with few events, all of controls on screen: the controls filled and
// captioned while the form is built say nothing, nor do those shown with the form's window.
TEST_F(ScreenReaderEvents, AFormOpensWithFewEventsAndNoneFromControlsNotShown) {
    for (const char* code : {"KTD", "KTE2", "RV4K", "NQAX", "LW4R"}) {
        SCOPED_TRACE(code);
        window->FreeSeriesForms();
        std::vector<Heard> opening;
        {
            Listening listening;
            QTest::mouseClick(window->SeriesButton(QLatin1String(code)), Qt::LeftButton);
            ASSERT_TRUE(window->CurrentSeriesForm);
            QTest::qWait(50);
            opening = heard;
        }
        QStringList told;
        for (const Heard& h : opening) {
            told << QStringLiteral("%1 %2").arg(int(h.type), 0, 16).arg(h.what);
            EXPECT_TRUE(h.onScreen || h.type == QAccessible::ObjectHide || h.type == QAccessible::ObjectDestroyed)
                << "event 0x" << std::hex << int(h.type) << " of " << h.what.toStdString() << ", not on screen";
            EXPECT_FALSE(h.standIn) << h.what.toStdString();
            EXPECT_FALSE(h.type == QAccessible::ValueChanged && h.valueless) << h.what.toStdString();
        }
        EXPECT_LE(opening.size(), 40u) << told.join(u'\n').toStdString();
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
        QTest::keyClick(field, Qt::Key_Home);   // nothing selected, the caret at the start
        Listening listening;
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Right);
        std::vector<int> carets;
        for (const Heard& h : heard) {
            EXPECT_EQ(h.object, field) << "told by " << h.what.toStdString();
            if (h.type == QAccessible::TextCaretMoved && h.object == field)
                carets.push_back(h.caret);
        }
        const int end = QAccessible::queryAccessibleInterface(field)->textInterface()->characterCount();
        EXPECT_EQ(carets, (std::vector<int>{end, 0, 1}));
    }
}

// A line reached by Tab selects its text as it takes the focus, and Qt tells that before the focus:
// the reader is told the focus first, and once, so it reads the field on the first lap.
TEST(ScreenReaderFocus, ALineReachedByTabTellsItsFocusFirstAndOnce) {
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
        GTEST_SKIP() << "no accessibility bridge on this platform: run on an X server";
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
    QTest::keyClick(folder, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), file);
    ASSERT_FALSE(heard.empty());
    std::vector<QAccessible::Event> fromFile;
    for (const Heard& h : heard)
        if (h.object == file)
            fromFile.push_back(h.type);
    ASSERT_FALSE(fromFile.empty());
    EXPECT_EQ(fromFile.front(), QAccessible::Focus);
    EXPECT_EQ(std::count(fromFile.begin(), fromFile.end(), QAccessible::Focus), 1);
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
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.."));
        boxes.clear();
        Listening listening;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::qWait(50);
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("1.. is not a valid number.")});
        ASSERT_EQ(QApplication::focusWidget(), control);
        QStringList told;
        QObject* last = nullptr;
        for (const Heard& h : heard)
            if (h.type == QAccessible::Focus) {
                told << h.what;
                last = h.object;
            }
        EXPECT_EQ(last, control) << "told: " << told.join(QStringLiteral(", ")).toStdString();
    }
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
    QTest::keyClick(pressure, Qt::Key_Tab);
    QTest::qWait(50);   // the focus is told once the event loop turns
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, pressure);
    ASSERT_NE(pressure->currentText(), before) << "the value is shown in the unit's decimals once left";
    int focusAt = -1, changeAt = -1;
    for (int i = 0; i < int(heard.size()); ++i) {
        if (heard[i].type == QAccessible::Focus && heard[i].object == next && focusAt < 0)
            focusAt = i;
        if ((heard[i].type == QAccessible::TextUpdated || heard[i].type == QAccessible::TextRemoved ||
             heard[i].type == QAccessible::TextInserted) && heard[i].object == pressure && changeAt < 0)
            changeAt = i;
    }
    ASSERT_GE(focusAt, 0);
    ASSERT_GE(changeAt, 0);
    EXPECT_LT(focusAt, changeAt);
}
