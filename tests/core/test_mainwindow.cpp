// The main window and the series launchers: buttons, paging, enabling by sales area, the hint line,
// the launcher lifecycle, exit, help and start-up without a catalogue.
#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/StartUp.h"
#include "core/XMLLan.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/mainwindow/SeriesForm.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/mainwindow/UpdateModule.h"
#include "core/units/UnitManag.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include "core/DataModule.h"

#include <sqlite3.h>

namespace {

// A small series form: remembers the identifier it was created with and how often it was shown.
class TestSeriesForm : public TSeriesForm {
public:
    // Each factory call records the global CurrentSeriesID at the moment the form is built, so
    // tests can check which identifier the launcher set before creating the form. The combo box
    // and the unit button get fixed places so the pointer tests can hit the unit button at (5, 5).
    explicit TestSeriesForm(QWidget* parent) : TSeriesForm(QStringLiteral("FrmTest"), parent) {
        createdWithId = CurrentSeriesID;
        input = own(new QLineEdit(this), QStringLiteral("EdtInput"), vkEdit);
        lengths = own(new TComboBox(this), QStringLiteral("CBLx"), vkComboBox);
        unitButton = own(new TSpeedButtonEx(this), QStringLiteral("SBLx"), vkSpeedButtonEx);
        lengths->setGeometry(10, 60, 80, 22);
        unitButton->setGeometry(100, 60, 40, 22);
        resize(300, 200);
    }
    // The unit binding happens only when a unit manager exists and has at least one parameter, so
    // a start without a catalogue still shows the form. The show count and the variant are taken
    // on each show, which lets tests tell a reused form from a new one and see the variant set
    // before the show.
    void FormShow() override {
        if (TUnitManag* units = BaseClass->UnitManager; units && units->ParameterCount() > 0)
            units->BindComboUnitButton(0, units->Parameter(0)->ParaId, lengths, unitButton);
        ++shows;
        variantAtShow = VariantCode;
    }
    // The member initialiser runs before the constructor body, which always overwrites it with
    // CurrentSeriesID.
    int createdWithId = -1;
    int shows = 0;
    QString variantAtShow;
    QLineEdit* input = nullptr;
    TComboBox* lengths = nullptr;
    TSpeedButtonEx* unitButton = nullptr;
};

// The series codes whose buttons get a test form; a button whose code is not here has no form, as
// VEK shows. RV4KW is absent and is reached through the RV4K form in the shared-form test.
const char* const kTestCodes[] = {"KTN", "KTD", "RV4K", "KTE2", "LW4T", "KTB", "NQI", "RV6U", "LW4N", "RV4EZ1", "NQE"};

// Installed as the handler of "file" URLs, so the help tests record each page the program asks to
// open instead of starting a viewer.
class HelpRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Each test gets a fresh temporary folder laid out like the program's own: language file,
// catalogue copy, settings file and help folder. The test forms are registered before the test and
// unregistered after it.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the folder nothing else can be set up, so the test stops here.
        ASSERT_TRUE(dir.isValid());
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Language"));
        root.mkpath(QStringLiteral("data"));
        root.mkpath(QStringLiteral("Help/English"));
        // The copy results are not checked here; tests that need these files check what they read
        // from them.
        QFile::copy(QStringLiteral(KVS_TEST_DATA_DIR "/../Language/English.xml"),
                    dir.filePath(QStringLiteral("Language/English.xml")));
        QFile::copy(QStringLiteral(KVS_APP_DIR "/data/VorskData.db"), dir.filePath(QStringLiteral("data/VorskData.db")));
        // Sales area 0 is the default; tests that need another area call writeIni again before
        // open().
        writeIni(0);
        // The lambda holds no state, so one factory serves every listed code.
        for (const char* code : kTestCodes)
            RegisterSeriesForm(QLatin1String(code), [](QWidget* parent) { return new TestSeriesForm(parent); });
    }
    void TearDown() override {
        // The window is released before the core objects it was built on are destroyed.
        window.reset();
        DestroyCoreObjects();
        // An empty factory is passed for each code, undoing the registrations made in SetUp.
        for (const char* code : kTestCodes)
            RegisterSeriesForm(QLatin1String(code), {});
    }
    // Truncating replaces the whole file, so a later call, e.g. writeIni(2) writing
    // "AreaProduct=2", leaves one [System] section with the new area and no trace of the old one.
    void writeIni(int area) {
        QFile f(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[System]\nDefaultLanguage=English\nDisplayAgree=0\nAreaProduct=" + QByteArray::number(area) + "\n");
    }
    // Files in the folder take effect only here, so every change to the settings, language file or
    // catalogue has to happen before this call. The fixture owns the window; the returned
    // reference is valid until window is reset.
    TFrmMainShell& open() {
        InitCommonUnit(dir.path());
        window = std::make_unique<TFrmMainShell>();
        window->show();
        return *window;
    }
    TSkinButton* button(const char* code) const { return window->SeriesButton(QLatin1String(code)); }
    // Yields nullptr both when no form is current and when the current form is not a test form.
    TestSeriesForm* current() const { return dynamic_cast<TestSeriesForm*>(window->CurrentSeriesForm.data()); }
    // Returns the form that became current after the click, or the form from before when the
    // launch stopped without changing it, which is nullptr right after open().
    TestSeriesForm* launch(const char* code) {
        TSkinButton* b = button(code);
        EXPECT_NE(b, nullptr) << code;
        QTest::mouseClick(b, Qt::LeftButton);
        return current();
    }
    // The real pointer: a move over the window, as the window system reports it.
    static void pointAt(QWidget* w, QPoint at) {
        // The move goes to the top-level window's handle in that window's coordinates, so it
        // passes through the window system's path: enter, leave and hover handling all run.
        QTest::mouseMove(w->window()->windowHandle(), w->mapTo(w->window(), at));
    }
    // Calls the form's return handler directly rather than clicking its button.
    void returnToMain() { window->CurrentSeriesForm->SkbReturnClick(); }
    // The part of a series button the paging panel shows.
    QRect shownPart(const char* code) const {
        // The button's rectangle is mapped into the scroll box and clipped to the box, so a fully
        // shown button has height 34, a cut one less and a scrolled-away one an empty rectangle.
        // Example: the last button sits at y 1500; with the panel at -1080 it shows at 420.
        TSkinButton* b = button(code);
        const QRect inBox(b->mapTo(window->ScrollBox1, QPoint(0, 0)), b->size());
        return inBox.intersected(window->ScrollBox1->rect());
    }

    QTemporaryDir dir;
    // Tests clear it before the step they check and then read the recorded messages and set the
    // next answer.
    platform::ScriptedDialogService boxes;   // installs itself; answers Yes/OK unless told otherwise
    std::unique_ptr<TFrmMainShell> window;
};

// Buttons are 34 pixels tall but placed 30 apart, so neighbours overlap by four pixels; index i
// sits at y = i * 30, the last (index 50) at 1500.
TEST_F(MainWindow, HasTheFiftyOneSeriesButtonsInOrderWithTheirCaptions) {
    TFrmMainShell& w = open();
    const auto& names = SeriesTypeNames();
    ASSERT_EQ(int(names.size()), 51);
    for (int i = 0; i < 51; ++i) {
        TSkinButton* b = w.SeriesButton(QLatin1String(names[i]));
        ASSERT_NE(b, nullptr) << names[i];
        EXPECT_EQ(b->parentWidget(), w.PnlButton);
        EXPECT_EQ(b->objectName(), QStringLiteral("Skb") + QLatin1String(names[i]));
        EXPECT_EQ(tagOf(b), 5);
        EXPECT_EQ(b->y(), i * 30) << names[i];
        EXPECT_EQ(b->size(), QSize(250, 34));
        EXPECT_GT(w.componentIndex(b), w.componentIndex(w.Image1));
    }
    struct Case { const char* code; const char* caption; };
    // Several captions differ from their codes; each case pairs a button code with the caption it
    // must show.
    for (const Case& c : {Case{"LW4T", "LW4T/HT"}, Case{"NQA", "NQA-Z"}, Case{"NQAH", "NQAH-Z"},
                          Case{"NQAK", "NQAK-Z"}, Case{"KTR", "KTR/KTRJ"}, Case{"RV4E", "RV4E/RV4E-Z"},
                          Case{"RV4T", "RV4T/RV4T-Z"}, Case{"RV4EZ1", "RV4E-Z1"}, Case{"KTB", "KTB-Z"},
                          Case{"KTE2", "KTE-Z"}, Case{"LW4N", "LW4N-Z"}, Case{"LWA", "LWA/LWO"},
                          Case{"RV4K", "RV4K"}, Case{"RV4KW", "RV4KW"}})
        EXPECT_EQ(button(c.code)->Caption(), QLatin1String(c.caption)) << c.code;
    // Translated from the language file.
    EXPECT_EQ(w.sbExit->Caption(), "Exit");
    // These texts come from the copied language file, not from the code.
    EXPECT_EQ(w.labMainTitle->text(), "Actuator Selection");
    EXPECT_EQ(w.nbMainShell->currentIndex(), 0);
    // The update button starts hidden and disabled.
    EXPECT_TRUE(w.skbUpdate->isHidden());
    EXPECT_FALSE(w.skbUpdate->isEnabled());
}

// Every control of the window shows the language file's font face; the title keeps its own
// emphasis (bold, a quarter larger) in that face.
TEST_F(MainWindow, ControlsShowTheLanguageFontFaceAndTheTitleItsEmphasis) {
    // The language file is rewritten before open() so the window reads the changed face.
    QFile file(dir.filePath(QStringLiteral("Language/English.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // Checked first, so the replacement below cannot silently change nothing and let the test pass
    // on the default font.
    ASSERT_TRUE(text.contains("FontName=\"DejaVu Sans\""));
    text.replace("FontName=\"DejaVu Sans\"", "FontName=\"DejaVu Serif\"");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    TFrmMainShell& w = open();
    EXPECT_EQ(w.font().family(), QStringLiteral("DejaVu Serif"));
    for (QWidget* child : w.findChildren<QWidget*>())
        EXPECT_EQ(child->font().family(), QStringLiteral("DejaVu Serif")) << child->objectName().toStdString();
    EXPECT_TRUE(w.labMainTitle->font().bold());
    // The title is a quarter larger than the window's own size: with a 10-point window font it
    // must be 12.5.
    EXPECT_DOUBLE_EQ(w.labMainTitle->font().pointSizeF(), w.font().pointSizeF() * 1.25);
    EXPECT_FALSE(w.labHint->font().bold());
    EXPECT_EQ(w.labHint->font().pointSizeF(), w.font().pointSizeF());
}

// Series buttons are found by code, letter case ignored, as the panel's children are now: after a
// button is renamed, removed or added, and never a child that is no button.
TEST_F(MainWindow, SeriesButtonsAreFoundAsThePanelHoldsThemNow) {
    // The steps run in order and each builds on the state left by the earlier ones: the rename
    // stays in place for the "renamed" lookups, and the removal and additions follow it.
    TFrmMainShell& w = open();
    TSkinButton* ktn = w.SeriesButton(QStringLiteral("KTN"));
    ASSERT_NE(ktn, nullptr);
    TSkinButton* added = nullptr;
    // The expected result is a function so it is read after the change runs; the "added" step
    // needs the pointer that its change only then creates.
    const struct {
        const char* step;
        std::function<void()> change;
        const char* code;
        std::function<QObject*()> expected;
    } steps[] = {
        {"letter case ignored", [] {}, "ktn", [&] { return ktn; }},
        {"renamed: the old code finds nothing", [&] { ktn->setObjectName(QStringLiteral("SkbRenamed")); }, "KTN",
         [] { return nullptr; }},
        {"renamed: the new name finds it", [] {}, "renamed", [&] { return ktn; }},
        {"removed", [&] { delete w.SeriesButton(QStringLiteral("KTD")); }, "KTD", [] { return nullptr; }},
        {"added", [&] {
             // A new button on the panel with the name the lookup is built on.
             added = new TSkinButton(sbsBtn, w.PnlButton);
             added->setObjectName(QStringLiteral("SkbNEW"));
         }, "NEW", [&] { return added; }},
        {"a child that is no button", [&] { (new TLabel(w.PnlButton))->setObjectName(QStringLiteral("SkbLBL")); },
         "LBL", [] { return nullptr; }},
    };
    // SCOPED_TRACE names the step in any failure message of this iteration.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.change();
        EXPECT_EQ(w.SeriesButton(QLatin1String(s.code)), s.expected());
    }
}

TEST_F(MainWindow, PagingMovesThePanelByPagesAndStopsAtBothEnds) {
    // Pages hold 12 buttons, i.e. 360 pixels; 51 buttons give pages starting at indices 0, 12, 24
    // and 36, so the panel's y on page n is -360 * (n - 1).
    TFrmMainShell& w = open();
    // Four pictures per arrow that can be told apart.
    for (QList<QPixmap>* list : {&w.UpImageList, &w.DownImageList}) {
        list->clear();
        for (int i = 0; i < 4; ++i) {
            QPixmap p(250, 20);
            p.fill(QColor(i * 60, 10, 10));
            *list << p;
        }
    }
    // Copies of a QPixmap share its cache key, so equal keys show that the arrow displays that
    // entry of the list; the distinct fills keep the four entries apart.
    auto upShows = [&](int i) { return w.ImaUpButton->Picture().cacheKey() == w.UpImageList[i].cacheKey(); };
    auto downShows = [&](int i) { return w.ImaDownButton->Picture().cacheKey() == w.DownImageList[i].cacheKey(); };

    // Page 1: the first twelve buttons in full, the up arrow disabled and inert.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(shownPart(SeriesTypeNames()[i]).height(), 34) << i;
    // Up on page 1 changes nothing: page, position and the disabled picture (index 3) stay.
    QTest::mouseClick(w.LabUpButton, Qt::LeftButton);
    EXPECT_EQ(w.PageNo, 1);
    EXPECT_EQ(w.PnlButton->y(), 0);
    EXPECT_EQ(w.UpDisabled, 1);
    EXPECT_TRUE(upShows(3));

    for (int page = 2; page <= 4; ++page) {
        QTest::mouseClick(w.LblDownButton, Qt::LeftButton);
        EXPECT_EQ(w.PageNo, page);
        EXPECT_EQ(w.PnlButton->y(), -360 * (page - 1));
        EXPECT_EQ(w.UpDisabled, 0);
    }
    // On page 4 the down arrow turns disabled and shows its picture 3, while the up arrow no
    // longer does.
    EXPECT_EQ(w.DownDisabled, 1);
    EXPECT_TRUE(downShows(3));
    EXPECT_FALSE(upShows(3));
    // The last page ends with the last button, 420 pixels below the top of the shown area.
    EXPECT_EQ(shownPart("RV6D"), QRect(0, 420, 250, 34));
    EXPECT_EQ(shownPart("KTU").height(), 34);    // first button of page 4 (index 36)
    // Down on the last page is inert: the panel stays at -1080.
    QTest::mouseClick(w.LblDownButton, Qt::LeftButton);
    EXPECT_EQ(w.PageNo, 4);
    EXPECT_EQ(w.PnlButton->y(), -1080);

    // Three clicks up from page 4 lead back to page 1.
    for (int page = 3; page >= 1; --page)
        QTest::mouseClick(w.LabUpButton, Qt::LeftButton);
    EXPECT_EQ(w.PageNo, 1);
    EXPECT_EQ(w.PnlButton->y(), 0);
    EXPECT_EQ(w.UpDisabled, 1);
    EXPECT_EQ(w.DownDisabled, 0);

    // Hover and press pick the pictures 1 and 2 of an enabled arrow.
    w.DownHover = 1;
    w.UpdateArrowImages(w.UpDisabled, w.DownDisabled);
    EXPECT_TRUE(downShows(1));
    EXPECT_TRUE(upShows(3));
    // With hover and press both set the pressed picture (2) is chosen.
    w.DownPressed = 1;
    w.UpdateArrowImages(w.UpDisabled, w.DownDisabled);
    EXPECT_TRUE(downShows(2));
}

TEST_F(MainWindow, KeyboardFocusTurnsToThePageOfTheFocusedButton) {
    TFrmMainShell& w = open();
    // A focus-in event is sent straight to the button, with the tab reason, without moving the
    // real focus.
    auto focus = [](QWidget* b) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(b, &in);
    };
    // RV6D is the last button (index 50), so its focus moves to page 4 and shows it in full; VEK's
    // focus leads back to page 1.
    focus(button("RV6D"));
    EXPECT_EQ(w.PageNo, 4);
    EXPECT_EQ(shownPart("RV6D").height(), 34);
    focus(button("VEK"));
    EXPECT_EQ(w.PageNo, 1);
}

// Each case writes its own area and builds a new window, since the enabling is done when the
// window opens.
TEST_F(MainWindow, ButtonsAreEnabledBySalesAreaAndByWhetherTheirFormExists) {
    struct Case { int area; const char* code; bool enabled; };
    const Case cases[] = {
        {0, "KTN", true},  {0, "RV6U", true},  {0, "VEK", false},   // VEK: no form registered
        {2, "RV6U", false}, {2, "KTN", true},                       // EUROPE column of RV6U is 0
        {3, "LW4N", false}, {0, "LW4N", true},                      // the row "LW4N-Z" drives SkbLW4N
    };
    // The old window is released before open() builds the next.
    for (const Case& c : cases) {
        writeIni(c.area);
        window.reset();
        open();
        EXPECT_EQ(button(c.code)->isEnabled(), c.enabled) << "area " << c.area << " " << c.code;
    }
}

TEST_F(MainWindow, HintLineShowsTheHintOfTheControlUnderThePointer) {
    // A do-nothing handler is installed only while the window is built and cleared straight after,
    // so whatever the window does with it at start-up has no effect here.
    TFrmMainShell::HistoryOpenHandler = [](TFrmMainShell&) {};
    TFrmMainShell& w = open();
    TFrmMainShell::HistoryOpenHandler = nullptr;
    // Lets events queued during start-up run before the pointer moves.
    QApplication::processEvents();
    struct Case { QWidget* control; const char* hint; };
    for (const Case& c : {Case{w.SkbHistory, "Open a saved calculation"}, Case{w.sbkHelp, "Show the help pages"},
                          Case{w.sbExit, "Exit the program"}, Case{button(SeriesTypeNames()[0]), "Open the calculation of this series"},
                          Case{w.CloseButton, "Close"}}) {
        // A stale text makes sure the expected hint was written by the moves below and not left
        // over.
        w.labHint->setText(QStringLiteral("stale"));
        // The page is taller than the test screen, so the control is scrolled into view before the
        // pointer goes there.
        w.scbMain->ensureWidgetVisible(c.control);   // the small screen shows the page in part
        // Two moves: the first brings the pointer onto the control, the second moves it within it,
        // so the hint is checked after a move that starts and ends over the control.
        pointAt(c.control, QPoint(c.control->width() / 2, c.control->height() / 2));
        pointAt(c.control, QPoint(c.control->width() / 2 + 2, c.control->height() / 2));
        EXPECT_EQ(w.labHint->text(), QLatin1String(c.hint)) << c.control->objectName().toStdString();
    }
    // The maximise button describes what it does next.
    EXPECT_EQ(hintOf(w.MaxButton), "Maximise");

    // A unit button of a series form says what its click does.
    TestSeriesForm* form = launch("KTN");
    ASSERT_NE(form, nullptr);
    w.labHint->setText(QStringLiteral("stale"));
    pointAt(form->unitButton, QPoint(5, 5));
    pointAt(form->unitButton, QPoint(7, 5));
    EXPECT_EQ(w.labHint->text(), "Click to show the value in the next unit");
}

// KTN's identifier is 1; the form is created with it, fills the work page and is shown once.
TEST_F(MainWindow, LaunchingTheSameSeriesAgainShowsTheSameFormWithItsInputs) {
    TFrmMainShell& w = open();
    TestSeriesForm* ktn = launch("KTN");
    ASSERT_NE(ktn, nullptr);
    EXPECT_EQ(w.nbMainShell->currentIndex(), 1);
    EXPECT_EQ(ktn->parentWidget(), w.panWorkPage);
    EXPECT_EQ(ktn->createdWithId, 1);
    EXPECT_EQ(CurrentSeriesID, 1);
    EXPECT_EQ(ktn->shows, 1);
    EXPECT_EQ(ktn->size(), w.panWorkPage->size());
    // The text typed here must survive the return to the main page and the second launch.
    ktn->input->setText(QStringLiteral("42"));

    // Returning shows page 0 and hides the form without destroying it, so the next KTN launch
    // reuses it and shows it a second time.
    returnToMain();
    EXPECT_EQ(w.nbMainShell->currentIndex(), 0);
    EXPECT_TRUE(ktn->isHidden());
    EXPECT_EQ(launch("KTN"), ktn);
    EXPECT_EQ(ktn->input->text(), "42");
    EXPECT_EQ(ktn->shows, 2);
}

// Launching another series in between makes the kept KTN form stale; the QPointer turns null once
// it is deleted, and the new KTN form starts with an empty input.
TEST_F(MainWindow, AStaleFormOfAnotherSeriesIsDiscarded) {
    open();
    QPointer<TestSeriesForm> first = launch("KTN");
    first->input->setText(QStringLiteral("42"));
    returnToMain();
    launch("KTD");
    EXPECT_EQ(CurrentSeriesID, 2);
    returnToMain();
    TestSeriesForm* second = launch("KTN");
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->input->text().isEmpty());
}

// RV4K and RV4KW share one form: the second launch gives the same object with its variant switched
// before the show, and the series identifier stays 11.
TEST_F(MainWindow, SharedFormsSwitchTheirVariant) {
    open();
    TestSeriesForm* rv4k = launch("RV4K");
    EXPECT_EQ(rv4k->variantAtShow, "RV4K");
    EXPECT_EQ(CurrentSeriesID, 11);
    returnToMain();
    EXPECT_EQ(launch("RV4KW"), rv4k);
    EXPECT_EQ(rv4k->VariantCode, "RV4KW");
    EXPECT_EQ(rv4k->variantAtShow, "RV4KW");
    EXPECT_EQ(CurrentSeriesID, 11);   // RV4KW reads the RV4K series

    // Not the current form any more: the other member starts a new one.
    returnToMain();
    // The form is watched by QPointer because launching KTN replaces it; the later RV4KW launch
    // must then make a fresh form rather than revive it.
    QPointer<TestSeriesForm> old = rv4k;
    launch("KTN");
    returnToMain();
    TestSeriesForm* fresh = launch("RV4KW");
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(fresh->VariantCode, "RV4KW");
}

// Each pair is a code and the identifier its form must be created with; the form is returned to
// the main page before the next launch.
TEST_F(MainWindow, SeriesIdentifierByCaptionByNameOrFixed) {
    open();
    struct Case { const char* code; int id; };
    for (const Case& c : {Case{"LW4T", 37}, Case{"KTB", 22}, Case{"KTE2", 25}, Case{"NQI", 44}}) {
        TestSeriesForm* f = launch(c.code);
        ASSERT_NE(f, nullptr) << c.code;
        EXPECT_EQ(f->createdWithId, c.id) << c.code;
        returnToMain();
    }
}

TEST_F(MainWindow, ASeriesMissingFromTheListStopsWithAMessageWhileFixedNumbersStillOpen) {
    TFrmMainShell& w = open();
    // With the identifier list emptied, KTN's lookup fails: one warning naming the series, no form
    // and the main page stays shown.
    SeriesIDList.clear();
    boxes.clear();
    EXPECT_EQ(launch("KTN"), nullptr);
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text, "This series is not in the catalogue: KTN");
    EXPECT_EQ(boxes.messages()[0].kind, platform::MsgKind::Warning);
    EXPECT_EQ(w.nbMainShell->currentIndex(), 0);

    // KTE2 still opens with identifier 25 with the list empty.
    TestSeriesForm* kte2 = launch("KTE2");
    ASSERT_NE(kte2, nullptr);
    EXPECT_EQ(kte2->createdWithId, 25);
}

// KTN's form follows the work page through a resize to 1300 wide, so it grows past 1200.
TEST_F(MainWindow, FittedFormsFollowTheWorkPageOthersKeepTheirSize) {
    TFrmMainShell& w = open();
    TestSeriesForm* ktn = launch("KTN");
    w.resize(1300, 900);
    EXPECT_EQ(ktn->size(), w.panWorkPage->size());
    EXPECT_GT(ktn->width(), 1200);
    returnToMain();

    // NQI's form keeps its size when the window is resized.
    TestSeriesForm* nqi = launch("NQI");
    const QSize before = nqi->size();
    w.resize(1100, 800);
    EXPECT_EQ(nqi->size(), before);
}

// The freed form's QPointer turns null, the current form is cleared, and a later launch builds a
// new form.
TEST_F(MainWindow, FreeSeriesFormsDropsEveryFormAndTheCurrentOne) {
    TFrmMainShell& w = open();
    QPointer<TestSeriesForm> ktn = launch("KTN");
    w.FreeSeriesForms();
    EXPECT_TRUE(ktn.isNull());
    EXPECT_TRUE(w.CurrentSeriesForm.isNull());
    EXPECT_NE(launch("KTN"), nullptr);
}

// Here the start-up forms are made after the window exists but before it is shown, bypassing
// open().
TEST_F(MainWindow, TheStartUpRV4EZ1FormIsDiscardedAtItsFirstLaunch) {
    InitCommonUnit(dir.path());
    window = std::make_unique<TFrmMainShell>();
    CreateStartupSeriesForms();
    // The early RV4EZ1 form has no parent and was built while CurrentSeriesID was still 0.
    QPointer<TSeriesForm> early = SeriesFormGlobal(QStringLiteral("TFrmRV4EZ1"));
    ASSERT_FALSE(early.isNull());
    EXPECT_EQ(early->parentWidget(), nullptr);
    EXPECT_EQ(dynamic_cast<TestSeriesForm*>(early.data())->createdWithId, 0);
    window->show();

    // The first launch deletes the early form and builds a new one in the work page with
    // identifier 26.
    TestSeriesForm* f = launch("RV4EZ1");
    EXPECT_TRUE(early.isNull());
    EXPECT_EQ(f->parentWidget(), window->panWorkPage);
    EXPECT_EQ(f->createdWithId, 26);
}

// Answering No keeps the window; the question offers Yes and No with a translated Yes caption.
TEST_F(MainWindow, ExitAsksAndOnlyYesCloses) {
    TFrmMainShell& w = open();
    launch("KTN");
    boxes.clear();
    boxes.answerMessage(platform::mrNo);
    QTest::mouseClick(w.sbExit, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text, "Do you really want to exit the program?");
    EXPECT_EQ(boxes.messages()[0].buttons, unsigned(platform::mbYes | platform::mbNo));
    EXPECT_EQ(boxes.messages()[0].yesText, "Yes");

    // Answering Yes hides the window, marks the exit confirmed and empties the series identifier
    // list.
    boxes.answerMessage(platform::mrYes);
    QTest::mouseClick(w.sbExit, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.ExitConfirmed);
    EXPECT_TRUE(SeriesIDList.isEmpty());
}

// The title's close button leads to exactly one question before the window closes.
TEST_F(MainWindow, TheTitleCloseButtonAsksOnce) {
    TFrmMainShell& w = open();
    boxes.clear();
    boxes.answerMessage(platform::mrYes);
    QTest::mouseClick(w.CloseButton, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(boxes.messages().size(), 1u);
}

// A window manager that takes the pointer while it moves a window: the program sees none of the
// pointer's events until the button comes up.
class FakeWindowManager : public QObject {
public:
    // The app-wide filter sees every event before its target does. The hook replaces the program's
    // system-move request: it counts the request, starts grabbing and returns true.
    FakeWindowManager() {
        qApp->installEventFilter(this);
        TFrmMainShell::StartSystemMove = [this](QWindow*) {
            ++moves;
            grabbing = true;
            return true;
        };
    }
    // Puts back the hook that was in place before this object was built.
    ~FakeWindowManager() override { TFrmMainShell::StartSystemMove = previous; }
    // While grabbing, presses, double clicks and moves are eaten; the first release ends the grab
    // and is eaten too. Without a grab every event passes.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (!grabbing)
                return false;
            grabbing = false;
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return grabbing;
        default:
            return false;
        }
    }
    int moves = 0;
    bool grabbing = false;
    // Member initialisers run before the constructor body, so this saves the hook before the
    // constructor replaces it.
    std::function<bool(QWindow*)> previous = TFrmMainShell::StartSystemMove;
};

TEST_F(MainWindow, DoubleClickOnTheTitleTogglesMaximisedWithAndWithoutAWindowManager) {
    // The same checks run with and without the fake manager; the manager is built before the
    // window so its hook is in place when the window opens.
    for (const bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "window manager" : "no window manager");
        std::unique_ptr<FakeWindowManager> manager(withManager ? new FakeWindowManager : nullptr);
        window.reset();
        TFrmMainShell& w = open();
        QWindow* handle = w.windowHandle();
        // Both points are in window coordinates: the centre of the title label and a point on the
        // title picture.
        const QPoint title = w.labMainTitle->mapTo(&w, w.labMainTitle->rect().center());
        const QPoint titlePicture = w.imaTopC->mapTo(&w, QPoint(3, 20));
        // Guards that the second double click lands on the picture itself rather than on a control
        // above it.
        ASSERT_EQ(w.childAt(titlePicture), w.imaTopC);

        // A double click on the title maximises; the maximise button then takes the normal style
        // and its hint names the restoring action.
        QTest::mouseDClick(handle, Qt::LeftButton, {}, title);
        EXPECT_TRUE(w.isMaximized());
        EXPECT_EQ(w.MaxButton->SkinButtonStyle(), sbsNormal);
        EXPECT_EQ(hintOf(w.MaxButton), "Restore");
        // The point is mapped again because maximising can move the picture.
        QTest::mouseDClick(handle, Qt::LeftButton, {}, w.imaTopC->mapTo(&w, QPoint(3, 20)));
        EXPECT_FALSE(w.isMaximized());
        EXPECT_EQ(w.MaxButton->SkinButtonStyle(), sbsMax);
        EXPECT_EQ(hintOf(w.MaxButton), "Maximise");
        if (manager) {
            EXPECT_EQ(manager->moves, 0);   // a double click never hands the pointer to the manager
        }

        // Dragging the title still moves the window: by the window manager, or by the program.
        const QPoint before = w.pos();
        // The pointer travels over the screen; the window reports it in its own, moving, coordinates.
        const auto at = [&](QPoint travel) { return title + travel - (w.pos() - before); };
        QTest::mousePress(handle, Qt::LeftButton, {}, title);
        QTest::mouseMove(handle, at(QPoint(30, 20)));
        QTest::mouseMove(handle, at(QPoint(40, 25)));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at(QPoint(40, 25)));
        // With a manager the drag goes to it once and it eats the pointer events; without one the
        // program moves the window by the whole travel.
        if (manager) {
            EXPECT_EQ(manager->moves, 1);
        } else {
            EXPECT_EQ(w.pos(), before + QPoint(40, 25));
        }
    }
}

TEST_F(MainWindow, OpensInsideTheAvailableAreaOfASmallScreen) {
    TFrmMainShell& w = open();
    const QRect area = w.screen()->availableGeometry();
    // The test platform's screen is 1024 by 700; the checks below rely on it being that small.
    ASSERT_EQ(area.size(), QSize(1024, 700));   // the screen this test runs on
    // The frame must lie inside the available area and the window fill it.
    EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().y() << " " << w.frameGeometry().height();
    EXPECT_EQ(w.size(), QSize(1024, 700));
    // Title and hint line on the screen; the page keeps its designed height and scrolls.
    EXPECT_TRUE(area.contains(w.labMainTitle->mapToGlobal(QPoint(0, 0))));
    EXPECT_TRUE(area.contains(w.labHint->mapToGlobal(w.labHint->rect().bottomLeft())));
    // A scroll range above zero shows the page kept its designed height and scrolls.
    EXPECT_GT(w.scbMain->verticalScrollBar()->maximum(), 0);
}

TEST_F(MainWindow, HelpOpensThePageOfTheLanguageOrTheEnglishOneSayingSoOnce) {
    // An empty English index page is enough; the handler only records the URL.
    QFile page(dir.filePath(QStringLiteral("Help/English/index.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    const QString english = QDir(dir.path()).filePath(QStringLiteral("Help/English/index.html"));
    HelpRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    TFrmMainShell& w = open();
    EXPECT_EQ(w.Action1->shortcut(), QKeySequence(Qt::Key_F1));
    // Each language both clicks the help button and fires the F1 action, so two opens per
    // language; the fallback notice for German is shown once all the same.
    for (const char* language : {"English", "German"}) {   // there is no Help/German/
        SCOPED_TRACE(language);
        // The language is changed on the core object after the window is open, without a new
        // start.
        BaseClass->Language = QLatin1String(language);
        boxes.clear();
        recorder.opened.clear();
        QTest::mouseClick(w.sbkHelp, Qt::LeftButton);
        w.Action1->trigger();
        ASSERT_EQ(recorder.opened.size(), 2);
        EXPECT_EQ(recorder.opened[0].toLocalFile(), english);
        EXPECT_EQ(recorder.opened[1].toLocalFile(), english);
        const bool fallback = QLatin1String(language) != QLatin1String("English");
        ASSERT_EQ(boxes.messages().size(), fallback ? 1u : 0u);
        if (fallback) {
            // The notice equals the translated message and differs from its key, so the key was
            // found in the language file.
            EXPECT_EQ(boxes.messages()[0].text, BaseClass->Lan->GetMessageText(QStringLiteral("MSGHelpFallback")));
            EXPECT_NE(boxes.messages()[0].text, QStringLiteral("MSGHelpFallback"));
        }
    }
    // Removes the handler before the recorder goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// The shipped catalogue changed by SQL text.
void changeCatalogue(const QString& path, const char* sql) {
    // sqlite3_open creates the file when it does not exist; sqlite3_exec runs every statement of
    // the text in turn and fills error on failure.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql;
    // sqlite3_free accepts a null pointer, so this runs whether or not there was an error.
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST_F(MainWindow, StartsWithoutACatalogue) {
    // A missing file, an empty one (SQLite opens it as an empty database), a database without a
    // table, another SQLite file and a catalogue without a table or column the program reads are
    // all no catalogue, and all are reported.
    struct Case { const char* name; std::function<void(const QString&)> make; };
    // changed(sql) gives a step that replaces the catalogue with a fresh copy of the shipped one
    // and then runs sql on it.
    const QString shipped = QStringLiteral(KVS_APP_DIR "/data/VorskData.db");
    const auto changed = [shipped](const char* sql) {
        return [shipped, sql](const QString& path) {
            QFile::remove(path);
            ASSERT_TRUE(QFile::copy(shipped, path));
            // The copy takes the shipped file's permissions, so owner write is set before SQL
            // changes it.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            changeCatalogue(path, sql);
        };
    };
    const Case cases[] = {
        {"no Series table", changed("drop table Series")},
        {"a column renamed", changed("alter table CommonValue rename column NumPopData to PopData")},
        {"no CommonValue", changed("drop table CommonValue")},
        {"no unit table", changed("drop table UnitCategory")},
        {"the table of a registered form gone", [changed](const QString& path) {
             // What the KTN form registers (its table, read by model with its constants' columns).
             RequireCatalogueTable(QStringLiteral("KTN"), {QStringLiteral("SeriesName"), QStringLiteral("Mmax")});
             changed("drop table KTN")(path);
         }},
        {"another SQLite file", [](const QString& path) {
             QFile::remove(path);
             // The file is removed first, so this creates a new database that holds only an
             // unrelated table.
             changeCatalogue(path, "create table Notes (Text TEXT); insert into Notes values ('not ours')");
         }},
        {"missing", [](const QString& path) { QFile::remove(path); }},
        {"empty file", [](const QString& path) { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)); }},
        {"no tables", [](const QString& path) {
             QFile::remove(path);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
             // A new SQLite file is only written once something changes; setting the user version
             // gives a valid database file that has no tables.
             ASSERT_EQ(sqlite3_exec(db, "pragma user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    const QString db = dir.filePath(QStringLiteral("data/VorskData.db"));
    // Each case starts from a released window, destroyed core objects and no recorded messages, so
    // its one report is counted alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        DestroyCoreObjects();
        boxes.clear();
        c.make(db);
        // Recorded before open() so the check at the end can show start-up neither created nor
        // replaced the file.
        const bool existed = QFile::exists(db);
        TFrmMainShell& w = open();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(SeriesIDList.isEmpty());
        // Each kind of unusable catalogue leads to one message, the translated connection text,
        // and an empty identifier list.
        ASSERT_EQ(boxes.messages().size(), 1u);
        EXPECT_EQ(boxes.messages()[0].text, BaseClass->Lan->GetMessageText("CONNDATABASE"));
        // Buttons keep their designed state; a fixed-number series still opens.
        EXPECT_TRUE(button("KTE2")->isEnabled());
        EXPECT_NE(launch("KTE2"), nullptr);
        EXPECT_EQ(QFile::exists(db), existed);   // never made or replaced
    }
}

// Without any language file the exit question still asks in words.
TEST_F(MainWindow, ExitQuestionWithoutALanguageFileIsEnglish) {
    // With the English file gone and English the default language, the window has no language file
    // at all.
    QFile::remove(dir.filePath(QStringLiteral("Language/English.xml")));
    TFrmMainShell& w = open();
    boxes.clear();
    boxes.answerMessage(platform::mrNo);
    QTest::mouseClick(w.sbExit, Qt::LeftButton);
    ASSERT_EQ(boxes.messages().size(), 1u);
    // The caption and question still come out in English words.
    EXPECT_EQ(boxes.messages()[0].caption, "Message");
    EXPECT_EQ(boxes.messages()[0].text, "Do you really want to exit the program?");
    EXPECT_TRUE(w.isVisible());
}

// A chosen language whose file cannot be used: the window and its boxes are English, and one
// notice says so.
TEST_F(MainWindow, UnusableLanguageFileGivesEnglishAndOneNotice) {
    QFile english(dir.filePath(QStringLiteral("Language/English.xml")));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    const QByteArray englishText = english.readAll();
    english.close();
    struct Case { const char* name; QByteArray german; };
    // Each case is a German file that cannot be used, from absent to parseable but lacking texts.
    const Case cases[] = {
        {"missing", QByteArray()},
        {"cut short", englishText.left(englishText.size() / 2)},
        {"no sections", "<?xml version=\"1.0\"?>\n<Language><Note>no texts here</Note></Language>\n"},
        {"nested too deep", "<?xml version=\"1.0\"?>\n" + QByteArray("<a>").repeated(200000)},
        {"sections empty", "<?xml version=\"1.0\"?>\n<Language>\n  <FormTexts FontName=\"DejaVu Sans\" CharSet=\"0\">"
                           "\n  </FormTexts>\n  <Messages/>\n  <Lookup><!-- none --></Lookup>\n</Language>\n"},
        {"messages empty", QByteArray(englishText).replace(
                               englishText.mid(englishText.indexOf("<Messages>"),
                                               englishText.indexOf("</Messages>") + 11 - englishText.indexOf("<Messages>")),
                               "<Messages></Messages>")},
    };
    const QString german = dir.filePath(QStringLiteral("Language/German.xml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        DestroyCoreObjects();
        QFile::remove(german);
        // An empty text stands for the missing case: the file was removed above and is not written
        // again.
        if (!c.german.isEmpty()) {
            QFile f(german);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.german);
        }
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The settings choose German and leave out the sales area.
        ini.write("[System]\nDefaultLanguage=German\nDisplayAgree=0\n");
        ini.close();
        boxes.clear();

        TFrmMainShell& w = open();
        EXPECT_EQ(w.sbExit->Caption(), "Exit");
        EXPECT_EQ(w.labMainTitle->text(), "Actuator Selection");
        // Other start-up messages may be recorded as well; only the English-fallback notice is
        // counted and must appear once.
        int notices = 0;
        for (const auto& m : boxes.messages())
            notices += m.text == "The language file could not be read; English is used instead.";
        EXPECT_EQ(notices, 1);
        // A second report adds no message, so the notice is not repeated.
        ReportStartupNotices(&w);   // a second report finds nothing left to say
        EXPECT_EQ(boxes.messages().size(), size_t(notices));

        // After the fallback the exit question and its Yes button are in English.
        boxes.clear();
        boxes.answerMessage(platform::mrNo);
        QTest::mouseClick(w.sbExit, Qt::LeftButton);
        ASSERT_EQ(boxes.messages().size(), 1u);
        EXPECT_EQ(boxes.messages()[0].text, "Do you really want to exit the program?");
        EXPECT_EQ(boxes.messages()[0].yesText, "Yes");
    }
}

TEST(SeriesLauncherTable, HistoryKeysLeadToTheirButtons) {
    struct Case { const char* key; const char* code; };
    for (const Case& c : {Case{"KTN", "KTN"}, Case{"ktn", "KTN"}, Case{"KTE-Z", "KTE2"}, Case{"KTE-W7KV", "KTEW7KV"},
                          Case{"LW4N-Z", "LW4N"}, Case{"LW4N", "LW4N"}, Case{"NQA-Z", "NQA"}, Case{"KTB-Z", "KTB"},
                          Case{"LW6E-Z", "LW6EZ"}, Case{"RV4E-Z1", "RV4EZ1"}, Case{"RV4KW", "RV4KW"}}) {
        // Lookup ignores letter case and maps history keys that differ from button codes, e.g.
        // "KTE-Z" to KTE2; "LW4N" and "LW4N-Z" both lead to LW4N.
        const SeriesLauncher* l = LauncherForHistoryKey(QLatin1String(c.key));
        ASSERT_NE(l, nullptr) << c.key;
        EXPECT_STREQ(l->code, c.code) << c.key;
    }
    // An unknown key and a bare prefix of a known code both give no launcher.
    EXPECT_EQ(LauncherForHistoryKey(QStringLiteral("txt")), nullptr);
    EXPECT_EQ(LauncherForHistoryKey(QStringLiteral("LW4")), nullptr);
}

} // namespace

#include "test_mainwindow.moc"

// The update is a module loaded on first use; one that cannot be used is reported and the program
// goes on (the module itself is run by the update's tests, and checked against the program by
// tests/update/module_symbols.sh).
TEST_F(MainWindow, AnUpdateModuleThatCannotBeLoadedIsReported) {
    // A file with the module's name but text content, for the "not a library" case.
    const QString notALibrary = dir.filePath(QStringLiteral("libKVSUpdate.so"));
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library");
    }
    // Each case is a path that cannot serve as the update module and a piece of the loader's own
    // error text that the message must contain.
    const struct {
        const char* name;
        QString path;
        const char* reason;   // in the loader's words
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("missing/libKVSUpdate.so")), "No such file"},
        {"not a library", notALibrary, "file too short"},
        {"another library", QStringLiteral(KVS_APP_DIR "/libMoment.so"), "KVSRunUpdateWizard"},
    };
    // One window serves all cases, since a failed update leaves it open.
    TFrmMainShell& w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // The module path is set, then the update handler is called directly, without a button
        // click.
        InstallUpdateModule(c.path);
        TFrmMainShell::UpdateHandler(w);
        ASSERT_EQ(boxes.messages().size(), 1u);
        EXPECT_EQ(boxes.messages()[0].kind, platform::MsgKind::Error);
        // The error message starts with the fixed text and the path, followed by the loader's
        // reason.
        EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("The update could not be started: ") + c.path))
            << boxes.messages()[0].text.toStdString();
        EXPECT_TRUE(boxes.messages()[0].text.contains(QLatin1String(c.reason))) << boxes.messages()[0].text.toStdString();
        EXPECT_TRUE(w.isVisible());
    }
    // No module was loaded, so finishing it has nothing to do; the handler is then cleared.
    FinishUpdateModuleAtExit();   // nothing loaded: nothing to finish
    TFrmMainShell::UpdateHandler = nullptr;
}
