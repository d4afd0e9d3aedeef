// The mouse wheel on the program's own windows: resting the pointer on a list of a series form and
// turning the wheel changes neither the list nor the results nor the focus, and scrolls the form where
// it is taller than the window; a form scrolled by the wheel from top to bottom keeps every value it
// passed; in a modal window the count of loads and the print date stay as they were. The control the
// user clicked takes the wheel as before. In English and in German, whose longer texts lay the forms
// out otherwise.
#include "series/AllFormsFixture.h"

#include "core/print/FrmPrint.h"
#include "series/engine/SeriesServices.h"
#include "support/Wheel.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <map>

namespace {

using testsupport::TurnWheel;

class WheelOnForms : public seriestest::AllFormsFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        language = {QString::fromLatin1(GetParam())};
        InstallSeriesServices();
        AllFormsFixture::SetUp();
        showWindow();
        platform::setDialogService(nullptr);   // the program's own windows
        page = window->findChild<QScrollArea*>(QStringLiteral("scbMain"));
        ASSERT_TRUE(page);
    }
    void TearDown() override {
        seriestest::RemoveSeriesHooks();
        delete FrmPrint;
        AllFormsFixture::TearDown();
    }

    static void click(QWidget* w) {
        QWidget* top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
        QCoreApplication::processEvents();
    }
    // A list's own line, clicked: the user chooses the list without opening it.
    static void chooseList(QComboBox* list) {
        click(list->lineEdit() ? static_cast<QWidget*>(list->lineEdit()) : list);
        ASSERT_TRUE(list->hasFocus());
    }
    // Runs `inside` in the modal window `open` brings up, then closes it by Escape.
    static void inModalWindow(const std::function<void()>& open, const std::function<void(QWidget*)>& inside) {
        bool ran = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* top = QApplication::activeModalWidget();
            if (ran || !top || !top->isVisible())
                return;
            ran = true;
            poll.stop();
            inside(top);
            QTest::keyClick(top, Qt::Key_Escape);
            if (top->isVisible()) {
                ADD_FAILURE() << "Escape left the window up";
                if (auto* dialog = qobject_cast<QDialog*>(top->window()))
                    dialog->reject();
            }
        });
        poll.start(20);
        open();
        EXPECT_TRUE(ran) << "no modal window came up";
    }
    void calculate(series::TSeriesFormEngine* form) {
        click(form->CalculateButton());
        ASSERT_TRUE(form->PrintButton()->isEnabled()) << "no results";
    }

    QScrollArea* page = nullptr;
};

// KTD after Calculate: a notch over the pressure and over the model list, each without a click.
TEST_P(WheelOnForms, ALowFormKeepsItsListsAndResultsUnderTheWheel) {
    series::TSeriesFormEngine* form = open("KTD");
    ASSERT_TRUE(form);
    calculate(form);
    auto* pressure = form->find<QComboBox>(QStringLiteral("CBPress"));
    auto* model = form->find<QComboBox>(QStringLiteral("CBType"));
    ASSERT_TRUE(pressure && model);
    QWidget* focus = QApplication::focusWidget();
    const QString pressureBefore = pressure->currentText(), modelBefore = model->currentText();
    for (QComboBox* list : {pressure, model}) {
        SCOPED_TRACE(list->objectName().toStdString());
        for (int notch : {-1, -1, 1})
            TurnWheel(list, notch);
        EXPECT_EQ(pressure->currentText(), pressureBefore);
        EXPECT_EQ(model->currentText(), modelBefore);
        EXPECT_TRUE(form->PrintButton()->isEnabled()) << "the results were cleared";
        EXPECT_EQ(QApplication::focusWidget(), focus) << "the wheel moved the focus";
    }
    // Clicked, the pressure list takes the wheel: the next entry, and the results go.
    chooseList(pressure);
    TurnWheel(pressure, -1);
    EXPECT_NE(pressure->currentText(), pressureBefore);
    EXPECT_FALSE(form->PrintButton()->isEnabled()) << "a changed pressure left the old results";
}

// LW4R is taller than the window: the wheel, the pointer resting over the column of its lists, scrolls
// it to the bottom and back, and every list it passed keeps its entry. The first notch that changes a
// value or moves the focus ends the test, rather than the scrolling running on over a list that turns.
TEST_P(WheelOnForms, ATallFormScrollsUnderTheWheelAndKeepsEveryList) {
    series::TSeriesFormEngine* form = open("LW4R");
    ASSERT_TRUE(form);
    QScrollBar* bar = page->verticalScrollBar();
    window->resize(window->width(), 480);   // a small screen, the same on every platform
    QCoreApplication::processEvents();
    ASSERT_TRUE(bar->isVisible()) << "LW4R fits its window: nothing to scroll";
    auto* pressure = form->find<QComboBox>(QStringLiteral("CBPress"));
    ASSERT_TRUE(pressure);
    const auto shown = [](QWidget* control) {
        auto* list = qobject_cast<QComboBox*>(control);
        return list ? list->currentText() : static_cast<QAbstractSpinBox*>(control)->text();
    };
    std::map<QWidget*, QString> before;
    for (QComboBox* list : form->findChildren<QComboBox*>())
        before[list] = shown(list);
    for (QAbstractSpinBox* step : form->findChildren<QAbstractSpinBox*>())
        before[step] = shown(step);
    QWidget* focus = QApplication::focusWidget();
    // What the last notch changed, or nothing.
    const auto changed = [&]() -> std::string {
        for (const auto& [control, text] : before)
            if (shown(control) != text)
                return control->objectName().toStdString() + " changed from \"" + text.toStdString() + "\" to \"" +
                       shown(control).toStdString() + "\"";
        if (QApplication::focusWidget() != focus)
            return "the focus moved";
        return {};
    };
    // In the middle of the page's view, in the column of the pressure list.
    const QPoint at(pressure->mapTo(window.get(), pressure->rect().center()).x(),
                    page->viewport()->mapTo(window.get(), page->viewport()->rect().center()).y());
    int passed = 0;
    for (int notch = 0; notch < 200 && bar->value() < bar->maximum(); ++notch) {
        for (QWidget* under = window->childAt(at); under && under != form; under = under->parentWidget())
            if (qobject_cast<QComboBox*>(under)) {
                ++passed;
                break;
            }
        testsupport::TurnWheelAt(window.get(), at, -1);
        ASSERT_EQ(changed(), "") << "down, notch " << notch;
    }
    EXPECT_EQ(bar->value(), bar->maximum()) << "the wheel did not scroll the form to its end";
    EXPECT_GT(passed, 1) << "the pointer passed no list";
    for (int notch = 0; notch < 200 && bar->value() > 0; ++notch) {
        testsupport::TurnWheelAt(window.get(), at, 1);
        ASSERT_EQ(changed(), "") << "up, notch " << notch;
    }
    EXPECT_EQ(bar->value(), 0) << "the wheel did not scroll the form back";
}

// Modal windows: the load-mass window's count of loads and the print form's date.
TEST_P(WheelOnForms, AModalWindowsNumberAndDateStayUnderTheWheelUntilChosen) {
    series::TSeriesFormEngine* form = open("KTD");
    ASSERT_TRUE(form);
    const struct {
        const char* opener;
        const char* control;
        bool calculateFirst;
    } cases[] = {
        {"SBGravity", "SptLoadNum", false},
        {"skbPrint", "DTDate", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        if (c.calculateFirst)
            calculate(form);
        inModalWindow([&] { click(form->find<QWidget>(QLatin1String(c.opener))); },
                      [&](QWidget* modal) {
                          auto* step = modal->findChild<QAbstractSpinBox*>(QLatin1String(c.control));
                          ASSERT_TRUE(step && step->isVisible());
                          // A window system hands the keyboard to the window in its own time.
                          ASSERT_TRUE(QTest::qWaitFor([modal] {
                              return QApplication::focusWidget() && modal->isAncestorOf(QApplication::focusWidget());
                          })) << "the window never had the keyboard";
                          // The load-mass window opens on its count: the user moves on from it.
                          if (step->hasFocus())
                              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                          QWidget* focus = QApplication::focusWidget();
                          ASSERT_FALSE(step->hasFocus());
                          const QString before = step->text();
                          TurnWheel(step, 1);
                          TurnWheel(step, 1);
                          EXPECT_EQ(step->text(), before);
                          EXPECT_EQ(QApplication::focusWidget(), focus) << "the wheel moved the focus";
                          click(step);
                          ASSERT_TRUE(step->hasFocus());
                          TurnWheel(step, 1);
                          EXPECT_NE(step->text(), before) << "the chosen control did not take the wheel";
                      });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WheelOnForms, ::testing::Values("English", "German"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
