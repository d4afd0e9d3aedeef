// Skin buttons, unit buttons, rich edits and the small standard controls.
#include "core/CommonUnit.h"
#include "core/FormBase.h"
#include "support/QueuedActions.h"
#include "support/WindowKeys.h"
#include "support/Ink.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/ProgramStyle.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SkinImages.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QBuffer>
#include <QBoxLayout>
#include <QClipboard>
#include <QDialog>
#include <QTimer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QIntValidator>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The picture names of each style, and their sizes.
struct StyleCase {
    TSkinButtonStyle style;
    const char* up;
    const char* hot;
    const char* down;
    QSize size;
};
const StyleCase kStyles[] = {
    {sbsMin, "fbMin", "fbMinMove", "fbMinDown", {13, 13}},
    {sbsMax, "fbMax", "fbMaxMove", "fbMaxDown", {13, 13}},
    {sbsNormal, "fbNormal", "fbNormalMove", "fbNormalDown", {13, 13}},
    {sbsClose, "fbClose", "fbCloseMove", "fbCloseDown", {13, 13}},
    {sbsHelp, "fbHelp", "fbHelpMove", "fbHelpDown", {13, 13}},
    {sbsBtn, "btnUp", "btnMove", "btnDown", {265, 34}},
};

// Every fixture picture has a colour of its own, so a test can tell which file a button loaded.
QColor colourOf(const QString& name) {
    int i = 0;
    for (const StyleCase& c : kStyles) {
        for (const char* n : {c.up, c.hot, c.down}) {
            if (name == QLatin1String(n))
                return QColor(20 + 12 * i, 200 - 9 * i, (40 + 37 * i) % 256);
            ++i;
        }
    }
    return QColor(Qt::black);
}

QColor colourAt(const QPixmap& pixmap) { return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(1, 1); }

class SkinButtonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_dir->isValid());
        QDir(s_dir->path()).mkpath(QStringLiteral("img"));
        for (const StyleCase& c : kStyles)
            for (const char* n : {c.up, c.hot, c.down}) {
                QImage image(c.size, QImage::Format_RGB32);
                image.fill(colourOf(QLatin1String(n)));
                ASSERT_TRUE(image.save(s_dir->filePath(QStringLiteral("img/%1.png").arg(QLatin1String(n)))));
            }
        s_savedAppPath = AppPath;
        AppPath = s_dir->path() + QLatin1Char('/');
    }
    static void TearDownTestSuite() {
        AppPath = s_savedAppPath;
        s_dir.reset();
    }

    // A shown window around the button, so mouse and key events reach it as they would on screen.
    TSkinButton* shownButton(TSkinButtonStyle style, int width = 200) {
        m_host = std::make_unique<QWidget>();
        m_host->resize(400, 100);
        auto* b = new TSkinButton(m_host.get());
        b->setSkinButtonStyle(style);
        b->setGeometry(10, 10, width, 34);
        b->setCaption(QStringLiteral("Calculate"));
        m_host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
        return b;
    }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static QString s_savedAppPath;
    std::unique_ptr<QWidget> m_host;
};
std::unique_ptr<QTemporaryDir> SkinButtonTest::s_dir;
QString SkinButtonTest::s_savedAppPath;

void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint pos) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void sendLeave(QWidget* w) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

} // namespace

// Opaque artwork may ship as PPM in place of PNG; the loader reads it pixel for pixel, and the
// program folder's splash and button panel, written that way, load at their sizes.
TEST_F(SkinButtonTest, OpaqueArtworkLoadsFromPpmAsFromPng) {
    QImage picture(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(7 * x, 11 * y, (x * y) % 256));
    ASSERT_TRUE(picture.save(s_dir->filePath(QStringLiteral("img/Opaque.ppm")), "PPM"));
    const QPixmap loaded = LoadSkinImage(QStringLiteral("Opaque"));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.toImage().convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_TRUE(LoadSkinImage(QStringLiteral("NoSuchPicture")).isNull());

    const QString saved = AppPath;
    AppPath = QStringLiteral(KVS_APP_DIR "/");
    EXPECT_EQ(LoadSkinImage(QStringLiteral("Splash")).size(), QSize(496, 320));
    EXPECT_EQ(LoadSkinImage(QStringLiteral("ButtonPanel")).size(), QSize(250, 1530));
    AppPath = saved;
}

// Pictures read ahead are what the files hold when asked for: changed, removed, replaced by a PNG
// or never read ahead, each reads as the file is then; a second read-ahead starts afresh.
TEST_F(SkinButtonTest, PicturesReadAheadAnswerAsTheFilesWhenAskedFor) {
    const auto picture = [](int seed, QSize size = {17, 9}) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor((seed * 40 + x * 9) % 256, (y * 21) % 256, seed * 30 % 256));
        return image;
    };
    const auto file = [](const char* name, const char* ext) {
        return s_dir->filePath(QStringLiteral("img/ahead-%1.%2").arg(QLatin1String(name), QLatin1String(ext)));
    };
    const struct {
        const char* name;
        const char* ext;   // as written before the read-ahead
        std::function<void(const QString& file)> meanwhile;
        std::optional<QImage> expected;   // nullopt: no picture
    } cases[] = {
        {"unchanged", "png", [](const QString&) {}, picture(0)},
        {"rewritten", "png", [&](const QString& f) { ASSERT_TRUE(picture(2, {5, 30}).save(f, "PNG")); }, picture(2, {5, 30})},
        {"rewritten at the same size", "ppm",
         [&](const QString& f) {
             ASSERT_TRUE(picture(3).save(f, "PPM"));
             QFile touched(f);
             ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
             ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
         },
         picture(3)},
        {"removed", "png", [](const QString& f) { ASSERT_TRUE(QFile::remove(f)); }, std::nullopt},
        {"a PNG put beside its PPM", "ppm",
         [&](const QString& f) { ASSERT_TRUE(picture(5).save(f.chopped(3) + QStringLiteral("png"), "PNG")); }, picture(5)},
    };
    QStringList names;
    for (const auto& c : cases) {
        ASSERT_TRUE(picture(0).save(file(c.name, c.ext), c.ext == QByteArray("png") ? "PNG" : "PPM"));
        names << QStringLiteral("ahead-") + QLatin1String(c.name);
    }
    PrefetchSkinImages(names);
    WaitForSkinImagePrefetch();   // the worker has read them all: the changes come after
    for (const auto& c : cases)
        c.meanwhile(file(c.name, c.ext));
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (round ? ", read again" : ""));
            const QPixmap read = ReadSkinImage(QStringLiteral("ahead-") + QLatin1String(c.name));
            ASSERT_EQ(read.isNull(), !c.expected.has_value());
            if (c.expected) {
                EXPECT_EQ(read.toImage().convertToFormat(QImage::Format_RGB32), *c.expected);
            }
        }
        // A second read-ahead of the same names, the files as they are now.
        PrefetchSkinImages(names);
    }
}

TEST_F(SkinButtonTest, NewButtonIsACloseButtonWithCentredCaptionAndNoPicture) {
    TSkinButton b;
    EXPECT_EQ(b.SkinButtonStyle(), sbsClose);
    EXPECT_EQ(b.size(), QSize(13, 13));
    EXPECT_FALSE(b.HavePicture());
    EXPECT_FALSE(b.DownIn());
    EXPECT_EQ(b.Alignment(), Qt::AlignHCenter);
    EXPECT_TRUE(vclKinds(&b) & vkSkinButton);
}

TEST_F(SkinButtonTest, EachStyleLoadsItsThreePicturesAndTakesTheirSize) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(c.up);
        TSkinButton b;
        b.setSkinButtonStyle(sbsBtn);   // switching away from the wide style must fix the size again
        b.setSkinButtonStyle(c.style);
        EXPECT_EQ(colourAt(b.upBitmap()), colourOf(QLatin1String(c.up)));
        EXPECT_EQ(colourAt(b.hotBitmap()), colourOf(QLatin1String(c.hot)));
        EXPECT_EQ(colourAt(b.downBitmap()), colourOf(QLatin1String(c.down)));

        // What a form layout asks for: title buttons keep the picture size; a wide button keeps
        // the layout width and the picture height.
        if (c.style == sbsBtn) {
            b.setGeometry(0, 0, 200, 30);
            EXPECT_EQ(b.size(), QSize(200, 34));
        } else {
            b.setGeometry(0, 0, 20, 20);
            EXPECT_EQ(b.size(), QSize(13, 13));
        }
    }
}

// The caption drawn follows every change of room, text and font, whichever comes alone.
TEST_F(SkinButtonTest, ShownCaptionFollowsWidthTextAndFont) {
    TSkinButton* b = shownButton(sbsBtn, 300);
    const QString longCaption = QStringLiteral("Calculate every result of this series again");
    QFont big = b->font();
    big.setPointSize(big.pointSize() * 3);
    const struct {
        const char* step;
        std::function<void()> change;
        bool cut;
    } steps[] = {
        {"long caption, wide button", [&] { b->setCaption(longCaption); }, false},
        {"narrower", [&] { b->resize(120, b->height()); }, true},
        {"wide again", [&] { b->resize(300, b->height()); }, false},
        {"larger font", [&] { b->setFont(big); }, true},
        {"short caption", [&] { b->setCaption(QStringLiteral("OK")); }, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.change();
        QCoreApplication::processEvents();
        const QString shown = b->shownCaption();
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), s.cut) << shown.toStdString();
        EXPECT_TRUE(s.cut ? b->Caption().startsWith(shown.chopped(1)) : shown == b->Caption());
        EXPECT_EQ(b->toolTip(), s.cut ? b->Caption() : QString());
    }
}

TEST_F(SkinButtonTest, HotFollowsTheMouseAndPressedLastsUntilTheButtonComesUp) {
    TSkinButton* b = shownButton(sbsBtn);
    const QPoint inside(20, 15);

    sendMouse(b, QEvent::MouseMove, Qt::NoButton, inside);
    EXPECT_TRUE(b->isHot());
    EXPECT_FALSE(b->showsDownLook());

    sendMouse(b, QEvent::MouseButtonPress, Qt::LeftButton, inside);
    EXPECT_TRUE(b->isPressed());
    EXPECT_TRUE(b->showsDownLook());

    // Pointer leaves while held: the down look goes, pressed stays.
    sendMouse(b, QEvent::MouseMove, Qt::NoButton, QPoint(-30, 15));
    EXPECT_FALSE(b->isHot());
    EXPECT_TRUE(b->isPressed());
    EXPECT_FALSE(b->showsDownLook());

    sendMouse(b, QEvent::MouseMove, Qt::NoButton, inside);
    sendMouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, inside);
    EXPECT_FALSE(b->isPressed());

    sendLeave(b);
    EXPECT_FALSE(b->isHot());

    // Only the left button presses.
    sendMouse(b, QEvent::MouseButtonPress, Qt::RightButton, inside);
    EXPECT_FALSE(b->isPressed());
}

TEST_F(SkinButtonTest, DownInHoldsThePressedLookOnWideButtonsOnly) {
    TSkinButton wide;
    wide.setSkinButtonStyle(sbsBtn);
    wide.setDownIn(true);
    EXPECT_TRUE(wide.showsDownLook());

    TSkinButton title;
    title.setDownIn(true);
    EXPECT_FALSE(title.showsDownLook());
}

TEST_F(SkinButtonTest, MaximiseButtonSwitchesToRestoreAfterEachClickAndBack) {
    TSkinButton* b = shownButton(sbsMax);
    std::vector<TSkinButtonStyle> seen;
    QObject::connect(b, &QAbstractButton::clicked, [&] { seen.push_back(b->SkinButtonStyle()); });

    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(b->SkinButtonStyle(), sbsNormal);
    EXPECT_EQ(colourAt(b->upBitmap()), colourOf(QStringLiteral("fbNormal")));
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(b->SkinButtonStyle(), sbsMax);
    // From the keyboard the same.
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(b->SkinButtonStyle(), sbsNormal);

    // The click handler sees the style the button had when it was clicked.
    EXPECT_EQ(seen, (std::vector<TSkinButtonStyle>{sbsMax, sbsNormal, sbsMax}));
}

TEST_F(SkinButtonTest, OtherStylesKeepTheirStyleWhenClicked) {
    for (TSkinButtonStyle style : {sbsMin, sbsClose, sbsHelp, sbsBtn}) {
        TSkinButton* b = shownButton(style);
        int clicks = 0;
        QObject::connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(b->SkinButtonStyle(), style);
    }
}

TEST_F(SkinButtonTest, DisabledButtonNeitherClicksNorToggles) {
    TSkinButton* b = shownButton(sbsMax);
    int clicks = 0;
    QObject::connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
    b->setEnabled(false);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::keyClick(b, Qt::Key_Space);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b->SkinButtonStyle(), sbsMax);
    EXPECT_FALSE(b->isPressed());
}

TEST_F(SkinButtonTest, SpaceAndEnterClickAFocusedButton) {
    TSkinButton* b = shownButton(sbsBtn);
    EXPECT_NE(b->focusPolicy() & Qt::TabFocus, 0);
    int clicks = 0;
    QObject::connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(b, key);
    EXPECT_EQ(clicks, 3);
}

TEST_F(SkinButtonTest, ScreenReadersSeeAButtonNamedByItsCaptionOrHint) {
    TSkinButton wide;
    wide.setSkinButtonStyle(sbsBtn);
    wide.setCaption(QStringLiteral("Calculate"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&wide);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Calculate"));

    // Title-bar buttons draw no caption: their hint names them.
    TSkinButton close;
    setHint(&close, QStringLiteral("Close"));
    QAccessibleInterface* closeIface = QAccessible::queryAccessibleInterface(&close);
    ASSERT_NE(closeIface, nullptr);
    EXPECT_EQ(closeIface->role(), QAccessible::Button);
    EXPECT_EQ(closeIface->text(QAccessible::Name), QStringLiteral("Close"));
}

TEST_F(SkinButtonTest, CaptionPlacementOfWideButtons) {
    TSkinButton b;
    b.setSkinButtonStyle(sbsBtn);
    b.resize(200, 34);
    b.setCaption(QStringLiteral("Print"));
    const int w = QFontMetrics(b.font()).horizontalAdvance(b.Caption());

    const TSkinButton::CaptionLayout centred = b.captionLayout();
    EXPECT_LE(std::abs(2 * centred.caption.x() + w - 200), 1);

    b.setAlignment(Qt::AlignLeft);
    EXPECT_EQ(b.captionLayout().caption.x(), 25);

    // With an icon, icon and caption are centred as a group whatever the alignment.
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    b.setPicture(icon);
    b.setHavePicture(true);
    const TSkinButton::CaptionLayout left = b.captionLayout();
    b.setAlignment(Qt::AlignHCenter);
    const TSkinButton::CaptionLayout middle = b.captionLayout();
    EXPECT_TRUE(left.hasPicture);
    EXPECT_EQ(left.picture, middle.picture);
    EXPECT_EQ(left.caption, middle.caption);
    EXPECT_EQ(left.picture.y(), 4);
    EXPECT_EQ(left.caption.x(), left.picture.x() + 16 + 10);
    EXPECT_LE(std::abs(2 * left.picture.x() + 16 + 10 + w - 200), 1);
}

TEST(SpeedButtonEx, NewUnitButtonIsUnboundAndIsBothSpeedButtonKinds) {
    TSpeedButtonEx b;
    EXPECT_EQ(b.ItemIndex, 0);
    EXPECT_EQ(b.DefaultItemIndex, 0);
    EXPECT_EQ(b.CurNum, 0.0);
    EXPECT_TRUE(b.ItemNums.isEmpty());
    EXPECT_TRUE(b.Items.isEmpty());
    EXPECT_EQ(b.Para, nullptr);
    EXPECT_TRUE(b.InputControl.isNull());
    EXPECT_TRUE(b.ResultControl.isNull());
    EXPECT_EQ(vclKinds(&b), unsigned(vkSpeedButton | vkSpeedButtonEx));
}

TEST(SpeedButtonEx, UnitCaptionIsTheAccessibleNameAndClicksDoNotStealFocus) {
    QWidget host;
    auto* edit = new TEdit(&host);
    auto* unit = new TSpeedButtonEx(&host);
    unit->setCaption(QStringLiteral("mm"));
    unit->setGeometry(100, 0, 30, 23);
    int clicks = 0;
    QObject::connect(unit, &QAbstractButton::clicked, [&] { ++clicks; });
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    edit->setFocus();

    QTest::mouseClick(unit, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(unit->hasFocus());   // leaving the field would run its range check

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(unit);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("mm"));
}

TEST(RichEditNew, DecIsStoredWithoutReformattingTheText) {
    TrichEditNew e;
    EXPECT_EQ(e.Dec(), 0);
    e.setText(QStringLiteral("12.3456"));
    e.setDec(3);
    EXPECT_EQ(e.Dec(), 3);
    EXPECT_EQ(e.Text(), QStringLiteral("12.3456"));
    // The history files read and write it by property name.
    EXPECT_TRUE(e.setProperty("Dec", 2));
    EXPECT_EQ(e.Dec(), 2);
    EXPECT_EQ(vclKinds(&e), unsigned(vkRichEdit | vkrichEditNew));
}

TEST(RichEditNew, StaysOneLinePlainText) {
    TRichEdit e;
    e.setText(QStringLiteral("<b>5</b>"));
    EXPECT_EQ(e.Text(), QStringLiteral("<b>5</b>"));   // never taken for markup

    e.setText(QStringLiteral("12"));
    e.end(false);
    QTest::keyClick(&e, Qt::Key_Return);
    EXPECT_EQ(e.Text(), QStringLiteral("12"));

    // Line breaks become spaces however they arrive: pasted by key, or put in by the program.
    QApplication::clipboard()->setText(QStringLiteral("3\r\n4\n5"));
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.Text(), QStringLiteral("123 4 5"));
    QTest::keyClick(&e, Qt::Key_6);
    EXPECT_EQ(e.Text(), QStringLiteral("123 4 56"));   // typing goes on where the paste ended
    e.setPlainText(QStringLiteral("7\r8"));
    EXPECT_EQ(e.Text(), QStringLiteral("7 8"));
}

// Result fields: refilled at every calculation, also set by history restores and unit changes
// through the plain text edit calls; the alignment must hold for every one of those paths.
TEST(RichEditNew, ResultTextKeepsItsAlignmentHoweverItIsSet) {
    struct Case {
        const char* how;
        std::function<void(TRichEdit&)> set;
    };
    const Case cases[] = {
        {"showText", [](TRichEdit& e) { e.showText(QStringLiteral("12.5")); }},
        {"setPlainText", [](TRichEdit& e) { e.setPlainText(QStringLiteral("-7")); }},
        {"clearText then showText", [](TRichEdit& e) { e.clearText(); e.showText(QStringLiteral("3")); }},
        {"clear then setText", [](TRichEdit& e) { e.clear(); e.setText(QStringLiteral("<5")); }},
    };
    for (const Qt::Alignment a : {Qt::AlignRight, Qt::AlignHCenter}) {
        TRichEdit e;   // aligned when built, as the forms do
        e.setReadOnly(true);
        e.setTextAlignment(a);
        e.resize(200, 26);
        e.show();
        QApplication::processEvents();
        for (const Case& c : cases) {
            c.set(e);
            // Short texts: drawn against the right edge, or in the middle.
            const auto [first, last] = ink::Columns(&e);
            ASSERT_GE(first, 0) << c.how;
            if (a == Qt::AlignRight) {
                EXPECT_LT(e.width() - 1 - last, 9) << c.how;
            } else {
                EXPECT_NEAR(first, e.width() - 1 - last, 4) << c.how;
            }
        }
        EXPECT_EQ(e.Text(), QStringLiteral("<5"));   // plain text, never markup
    }
}

TEST(RichEditNew, ShowTextChangesOnlyWhatDiffersAndKeepsNoUndo) {
    TRichEdit e;
    e.setReadOnly(true);
    int changes = 0;
    QObject::connect(&e, &TRichEdit::textChanged, [&changes] { ++changes; });
    e.showText(QStringLiteral("1.25"));
    EXPECT_EQ(changes, 1);
    e.showText(QStringLiteral("1.25"));
    EXPECT_EQ(changes, 1);   // the same text: nothing laid out again, no width refitted
    e.showText(QStringLiteral("In range"));
    e.clearText();
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(e.Text().isEmpty());
    e.clearText();
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(e.isUndoAvailable());
}

// Two fields, one above the other, in a window that is shown and active.
struct TwoFields {
    explicit TwoFields(bool firstReadOnly) {
        first->setReadOnly(firstReadOnly);
        first->setGeometry(10, 10, 120, 26);
        second->setGeometry(10, 40, 120, 26);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    QWidget window;
    TRichEdit* first = new TrichEditNew(&window);
    TRichEdit* second = new TRichEdit(&window);
};

// A form keeps its result fields alive: they paint their text themselves and make no line edit for
// whatever is set, shown, painted or typed at them; a pointer on one makes it, read-only, so the text
// can be selected and copied.
TEST(RichEditNew, ReadOnlyFieldMakesAnEditorOnlyForThePointer) {
    TwoFields fields(true);
    TRichEdit* result = fields.first;
    TRichEdit* input = fields.second;

    result->showText(QStringLiteral("12.5"));
    result->setPlainText(QStringLiteral("In\nrange"));
    (void)result->grab();
    result->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(result, QStringLiteral("7"));
    result->end(false);
    result->selectAll();
    result->paste();
    EXPECT_EQ(result->Text(), QStringLiteral("In range"));
    EXPECT_FALSE(result->hasEditor());
    EXPECT_TRUE(result->findChildren<QLineEdit*>().isEmpty());
    EXPECT_FALSE(result->isUndoAvailable());
    // An input shown on the form is ready to edit.
    EXPECT_TRUE(input->hasEditor());

    // Screen readers read both: a read-only text and an editable one, each with its line.
    input->setText(QStringLiteral("3"));
    for (TRichEdit* field : {result, input}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::EditableText);
        EXPECT_EQ(iface->text(QAccessible::Value), field->Text());
        EXPECT_EQ(iface->state().readOnly, field->isReadOnly());
    }
    EXPECT_FALSE(result->hasEditor());

    // A double click selects a word of the result; the text stays as it is and cannot be typed over.
    QTest::mouseDClick(result, Qt::LeftButton, {}, QPoint(result->width() / 3, result->height() / 2));
    ASSERT_TRUE(result->hasEditor());
    EXPECT_TRUE(result->editor()->isReadOnly());
    EXPECT_TRUE(QStringLiteral("In range").contains(result->editor()->selectedText()));
    EXPECT_FALSE(result->editor()->selectedText().isEmpty());
    QTest::keyClicks(result->editor(), QStringLiteral("x"));
    EXPECT_EQ(result->Text(), QStringLiteral("In range"));
}

QAccessibleTextInterface* textOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->textInterface() : nullptr;
}

// A screen reader reads a result field, named by its row and column, through the text interface:
// the text it paints, where each character lies, without making an editor; an input the same while
// it is typed at. Every change of either reads at once. (Qt drops the change events themselves
// while no desktop bridge is running, as in these tests.)
TEST(RichEditNew, ScreenReadersReadTheTextAsShownAndHearItChange) {
    TwoFields fields(true);
    TRichEdit* result = fields.first;
    TRichEdit* input = fields.second;
    QLabel row(QStringLiteral(" Load mass "), &fields.window), column(QStringLiteral("Judgement"), &fields.window);
    NameResultField(result, &row, &column);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(result);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* typed = textOf(input);
    ASSERT_NE(typed, nullptr);
    result->showText(QStringLiteral("In range"));

    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Load mass, Judgement"));
    row.setText(QStringLiteral("Energy at the left end"));   // a caption that follows the mounting
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Energy at the left end, Judgement"));
    EXPECT_EQ(iface->childCount(), 0);
    QAccessibleTextInterface* text = textOf(result);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 8);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("In range"));
    EXPECT_EQ(text->text(3, 8), QStringLiteral("range"));
    EXPECT_EQ(text->cursorPosition(), 8);
    EXPECT_EQ(text->selectionCount(), 0);
    // Each character lies where it is painted: inside the field, left to right, found again by its place.
    const QRect field(result->mapToGlobal(QPoint(0, 0)), result->size());
    int lastRight = field.left();
    for (int i = 0; i < 8; ++i) {
        const QRect c = text->characterRect(i);
        EXPECT_TRUE(field.contains(c)) << i;
        EXPECT_GE(c.left(), lastRight - 1) << i;
        lastRight = c.right();
        if (c.width() > 2) {
            EXPECT_EQ(text->offsetAtPoint(c.center() - QPoint(c.width() / 4, 0)), i);
        }
    }
    EXPECT_FALSE(text->characterRect(8).isValid());
    // What is read is what is painted: the characters' ink lies in their boxes.
    const auto [first, last] = ink::Columns(result);
    EXPECT_LE(std::abs(result->mapToGlobal(QPoint(first, 0)).x() - text->characterRect(0).left()), 3);
    EXPECT_LE(std::abs(result->mapToGlobal(QPoint(last, 0)).x() - text->characterRect(7).right()), 3);
    EXPECT_FALSE(result->hasEditor());

    result->showText(QStringLiteral("Out of range"));
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Out of range"));
    result->clearText();
    EXPECT_EQ(text->characterCount(), 0);

    // An input typed at: its editor answers for it, the field is the one object read.
    QTest::mouseClick(input, Qt::LeftButton);
    QTest::keyClicks(input, QStringLiteral("12"));
    QTest::keyClick(input, Qt::Key_Left);
    EXPECT_EQ(typed->text(0, typed->characterCount()), QStringLiteral("12"));
    EXPECT_EQ(typed->cursorPosition(), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(input)->childCount(), 0);

    // A screen reader selecting part of a result: the result's editor selects it, read-only.
    text->setSelection(0, 0, 3);
    EXPECT_TRUE(result->hasEditor());
    result->showText(QStringLiteral("In range"));
    text->setSelection(0, 3, 8);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 8);
    EXPECT_EQ(result->editor()->selectedText(), QStringLiteral("range"));
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("In range"));
}

// Where a line edit would draw the text: aligned when it fits, its end in view when it does not, in
// the palette's text colour over its base colour, disabled or not.
TEST(RichEditNew, ResultFieldLooksAsALineEditWithThePlainFrame) {
    class Reference : public QLineEdit {
    public:
        Reference() {
            setFrame(false);
            const int margin = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 2;
            setTextMargins(margin, 0, margin, 0);
            setReadOnly(true);
        }

    protected:
        void paintEvent(QPaintEvent* event) override {
            QLineEdit::paintEvent(event);
            QPainter painter(this);
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    };
    struct Look {
        const char* what;
        std::function<void(QWidget&)> apply;
    };
    const Look looks[] = {
        {"plain", [](QWidget&) {}},
        {"out of range", [](QWidget& w) { QPalette p = w.palette(); p.setColor(QPalette::Text, Qt::red); w.setPalette(p); }},
        {"disabled", [](QWidget& w) {
             QPalette p = w.palette();
             p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
             w.setPalette(p);
             w.setEnabled(false);
         }},
    };
    const QString texts[] = {QStringLiteral("12.5"), QStringLiteral("<5"), QString(),
                             QStringLiteral("A verdict far too long for the width of its field")};
    for (const Qt::Alignment a : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter})
        for (const QString& text : texts)
            for (const Look& look : looks) {
                Reference reference;
                TRichEdit field;
                field.setReadOnly(true);
                reference.setAlignment(a | Qt::AlignVCenter);
                field.setTextAlignment(a);
                for (QWidget* w : {static_cast<QWidget*>(&reference), static_cast<QWidget*>(&field)}) {
                    look.apply(*w);
                    w->resize(110, 26);
                }
                reference.setText(text);
                field.showText(text);
                EXPECT_EQ(field.grab().toImage(), reference.grab().toImage())
                    << look.what << " '" << text.toStdString() << "' aligned " << int(a);
            }
}

// An input typed at by key events: the line edit it always was, with the focus on the field, where
// the form's key and focus filters watch it.
TEST(RichEditNew, InputEditsByKeysAndTabMovesOn) {
    TwoFields fields(false);
    TRichEdit* first = fields.first;
    TRichEdit* second = fields.second;
    QStringList changes;
    QObject::connect(first, &TRichEdit::textChanged, [&changes](const QString& t) { changes << t; });

    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClicks(first, QStringLiteral("12.x"));
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, Qt::Key_Left);
    QTest::keyClicks(first, QStringLiteral("5"));
    EXPECT_EQ(first->Text(), QStringLiteral("125."));
    EXPECT_EQ(changes, (QStringList{"1", "12", "12.", "12.x", "12.", "125."}));
    EXPECT_TRUE(first->isUndoAvailable());
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(first->Text(), QStringLiteral("12."));

    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
    QTest::keyClicks(second, QStringLiteral("3"));
    EXPECT_EQ(second->Text(), QStringLiteral("3"));
    QTest::keyClick(second, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // Tab selected the whole text, as in a line edit: typing replaces it.
    QTest::keyClicks(first, QStringLiteral("8"));
    EXPECT_EQ(first->Text(), QStringLiteral("8"));

    // A field made editable on the form is ready at once.
    auto* later = new TRichEdit(&fields.window);
    later->setReadOnly(true);
    later->setGeometry(10, 70, 120, 26);
    later->show();
    EXPECT_FALSE(later->hasEditor());
    later->setReadOnly(false);
    EXPECT_TRUE(later->hasEditor());
    QTest::keyClicks(later, QStringLiteral("4"));
    EXPECT_EQ(later->Text(), QStringLiteral("4"));
}

TEST(StdControls, EachControlCarriesTheKindsTheLanguageEngineLooksFor) {
    struct Case {
        const char* name;
        std::function<QObject*()> make;
        unsigned kinds;
    };
    const Case cases[] = {
        {"TPanel", [] { return new TPanel; }, vkPanel},
        {"TImage", [] { return new TImage; }, vkImage},
        {"TLabel", [] { return new TLabel; }, vkLabel},
        {"TShape", [] { return new TShape; }, vkShape},
        {"TComboBox", [] { return new TComboBox; }, vkComboBox},
        {"TEdit", [] { return new TEdit; }, vkEdit},
        {"TCheckBox", [] { return new TCheckBox; }, vkCheckBox},
        {"TRadioButton", [] { return new TRadioButton; }, vkRadioButton},
        {"TGroupBox", [] { return new TGroupBox; }, vkGroupBox},
        {"TButton", [] { return new TButton; }, vkButton},
        {"TBitBtn", [] { return new TBitBtn; }, vkBitBtn | vkButton},
        {"TMemo", [] { return new TMemo; }, vkMemo},
        {"TStringGrid", [] { return new TStringGrid; }, vkStringGrid},
        {"TPageControl", [] { return new TPageControl; }, vkPageControl},
        {"TTabSheet", [] { return new TTabSheet; }, vkTabSheet},
        {"TSpeedButton", [] { return new TSpeedButton; }, vkSpeedButton},
        {"TRichEdit", [] { return new TRichEdit; }, vkRichEdit},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QObject> obj(c.make());
        EXPECT_EQ(vclKinds(obj.get()), c.kinds) << c.name;
    }
}

TEST(StdControls, CaptionsSetByPropertyNameReachPanelsAndTabs) {
    // The language engine writes "Caption" by name on panels and tab sheets.
    TPanel panel;
    panel.setProperty("Caption", QStringLiteral("Inputs"));
    EXPECT_EQ(panel.Caption(), QStringLiteral("Inputs"));

    TPageControl pages;
    auto* sheet = new TTabSheet;
    pages.addTab(sheet, QStringLiteral("design"));
    sheet->setProperty("Caption", QStringLiteral("Results"));
    EXPECT_EQ(pages.tabText(0), QStringLiteral("Results"));
}

TEST(StdControls, StringGridCellsAreColumnFirstAndGrowTheGrid) {
    TStringGrid grid;
    grid.setCell(2, 4, QStringLiteral("x"));
    EXPECT_EQ(grid.Cell(2, 4), QStringLiteral("x"));
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.Cell(4, 2), QString());
}

TEST(StdControls, HighlightShapeLeavesThePictureUnderItClickable) {
    QWidget form;
    form.resize(200, 200);
    auto* picture = new TImage(&form);
    picture->setGeometry(20, 20, 100, 100);
    auto* shape = new TShape(&form);
    shape->setGeometry(19, 19, 102, 102);
    shape->setBrush(Qt::NoBrush);
    shape->raise();
    EXPECT_EQ(form.childAt(60, 60), picture);
}

TEST(StdControls, ImageAndLabelReportClicksOnlyWhenReleasedInside) {
    QWidget form;
    form.resize(200, 100);
    auto* image = new TImage(&form);
    image->setGeometry(0, 0, 50, 50);
    auto* label = new TLabel(QStringLiteral("Up"), &form);
    label->setGeometry(60, 0, 50, 20);
    int imageClicks = 0, labelClicks = 0;
    QObject::connect(image, &TImage::clicked, [&] { ++imageClicks; });
    QObject::connect(label, &TLabel::clicked, [&] { ++labelClicks; });

    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(imageClicks, 1);
    EXPECT_EQ(labelClicks, 1);

    sendMouse(image, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10));
    sendMouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(80, 10));
    EXPECT_EQ(imageClicks, 1);
}

namespace {

// An uncompressed 24-bit BMP written byte by byte: rows padded to four bytes, bottom-up unless the
// height is negative.
QByteArray bitmap24(int width, int height, qint32 dpmX, qint32 dpmY, qint64 cutAt = -1) {
    const int rows = qAbs(height), stride = (width * 3 + 3) / 4 * 4;
    QByteArray b;
    const auto put32 = [&b](quint32 v) { for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i))); };
    const auto put16 = [&b](quint16 v) { b.append(char(v)); b.append(char(v >> 8)); };
    b.append("BM");
    put32(quint32(54 + stride * rows));
    put32(0);
    put32(54);
    put32(40);
    put32(quint32(width));
    put32(quint32(height));
    put16(1);
    put16(24);
    put32(0);
    put32(quint32(stride * rows));
    put32(quint32(dpmX));
    put32(quint32(dpmY));
    put32(0);
    put32(0);
    for (int r = 0; r < rows; ++r) {
        for (int x = 0; x < width; ++x)
            b.append(char(x * 7 + r)).append(char(r * 13)).append(char((x * r) % 251));
        b.append(QByteArray(stride - width * 3, '\0'));
    }
    return cutAt >= 0 ? b.left(cutAt) : b;
}

} // namespace

// The agreement picture's reader gives what Qt's reader gives: pixels, format and resolution, for the
// files it reads itself and for those it hands over (another depth, a cut file, another format).
TEST(BitmapPicture, ReadsEveryFileAsQtsReaderDoes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage indexed(9, 5, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    indexed.fill(1);
    QBuffer indexedBmp, pngNamedBmp;
    indexedBmp.open(QIODevice::WriteOnly);
    pngNamedBmp.open(QIODevice::WriteOnly);
    ASSERT_TRUE(indexed.save(&indexedBmp, "BMP"));
    ASSERT_TRUE(indexed.save(&pngNamedBmp, "PNG"));
    const struct {
        const char* name;
        QByteArray bytes;
        bool whole = true;   // Qt leaves the rows a cut file lacks unset: only the size can agree
    } cases[] = {
        {"bottom-up, rows padded", bitmap24(5, 3, 3780, 2835)},
        {"top-down", bitmap24(6, -4, 0, 0)},
        {"one pixel", bitmap24(1, 1, 1, 1)},
        {"cut in its pixels", bitmap24(7, 6, 3780, 3780, 54 + 24 * 3), false},
        {"cut in its header", bitmap24(7, 6, 3780, 3780, 30)},
        {"eight-bit palette", indexedBmp.data()},
        {"a PNG under a BMP name", pngNamedBmp.data()},
        {"not a picture", QByteArray("BM but nothing else")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".bmp"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const QImage expected(path);
        const QImage read = ReadBitmapPicture(path);
        EXPECT_EQ(read.isNull(), expected.isNull());
        EXPECT_EQ(read.format(), expected.format());
        EXPECT_EQ(read.size(), expected.size());
        if (c.whole) {
            EXPECT_EQ(read, expected);
        }
        EXPECT_EQ(read.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(read.dotsPerMeterY(), expected.dotsPerMeterY());
    }
    EXPECT_TRUE(ReadBitmapPicture(dir.filePath(QStringLiteral("missing.bmp"))).isNull());

    // The agreement pictures the program ships.
    const QStringList shipped = QDir(QStringLiteral(KVS_APP_DIR "/Language")).entryList({QStringLiteral("*.bmp")});
    ASSERT_FALSE(shipped.isEmpty());
    for (const QString& name : shipped) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QStringLiteral(KVS_APP_DIR "/Language/") + name;
        const QImage expected(path);
        const QImage read = ReadBitmapPicture(path);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.format(), expected.format());
        EXPECT_EQ(read, expected);
        EXPECT_EQ(read.dotsPerMeterX(), expected.dotsPerMeterX());
    }
}

// A label's cut caption follows every change of room, text and font: each state below differs from
// the one before in one of them. The tool tip it had of its own comes back once the caption fits.
TEST(StdControls, LabelCaptionCutFollowsWidthTextAndFontAndGivesBackItsToolTip) {
    QWidget host;
    host.resize(400, 60);
    auto* label = new TLabel(&host);
    label->setGeometry(0, 0, 300, 30);
    label->setToolTip(QStringLiteral("own tip"));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QFont normal = label->font();
    QFont big = normal;
    big.setPointSize(big.pointSize() * 3);
    const QString first = QStringLiteral("Calculate every result of this series again");
    const QString second = QStringLiteral("Open every form of this series once more");
    const struct {
        QString text;
        int width;
        const QFont* font;
        bool cut;
    } states[] = {
        {first, 300, &normal, false}, {first, 120, &normal, true}, {first, 300, &normal, false},
        {first, 300, &big, true},     {second, 300, &big, true},   {QStringLiteral("OK"), 300, &big, false},
    };
    for (const auto& st : states) {
        SCOPED_TRACE(st.text.toStdString() + " in " + std::to_string(st.width) + " pixels");
        label->setText(st.text);
        label->resize(st.width, label->height());
        label->setFont(*st.font);
        label->repaint();
        const QString shown = elision::ElidedText(label);
        EXPECT_EQ(!shown.isEmpty(), st.cut) << shown.toStdString();
        if (st.cut) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && st.text.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), st.width);
        }
        EXPECT_EQ(label->toolTip(), st.cut ? st.text : QStringLiteral("own tip"));
    }
}

// A stretched picture is painted in bands of rows: every pixel as one scaled paint gives it, also
// when only a part of the picture is repainted.
TEST(StdControls, StretchedPicturePaintedInBandsLooksAsOneScaledPaint) {
    QImage source(7, 13, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 37 % 256, y * 19 % 256, (x * y * 11) % 256));
    const QPixmap picture = QPixmap::fromImage(source);
    struct Case {
        const char* what;
        QSize size;
        QRect repainted;   // empty: the whole picture
    };
    const Case cases[] = {
        {"tall", {40, 700}, {}},
        {"height not a multiple of the band", {40, 333}, {}},
        {"short: one band", {40, 50}, {}},
        {"a part repainted across bands", {40, 700}, {0, 100, 40, 250}},
    };
    for (const Case& c : cases) {
        const QRect whole(QPoint(), c.size);
        const QRect part = c.repainted.isEmpty() ? whole : c.repainted;
        QImage want(c.size, QImage::Format_RGB32);
        want.fill(Qt::magenta);
        {
            QPainter p(&want);
            p.setClipRect(part);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(whole, picture);
        }
        TImage image;
        image.setStretch(true);
        image.setPicture(picture);
        image.resize(c.size);
        QImage got(c.size, QImage::Format_RGB32);
        got.fill(Qt::magenta);   // what no band paints stays this colour
        image.render(&got, part.topLeft(), QRegion(part), QWidget::RenderFlags());
        EXPECT_EQ(got, want) << c.what;
    }
}

// The program's style paints a tall scroll bar in bands: every row painted, and the picture the
// desktop style gives, but for the antialiasing of the handle's edge where a band ends.
TEST(ProgramStyle, TallScrollBarPaintedInBandsLooksAsTheDesktopStyle) {
    const QString desktop = QApplication::style()->name();
    struct Case {
        const char* what;
        Qt::Orientation orientation;
        QSize size;
        int value;
    };
    const Case cases[] = {
        {"tall, handle at the top", Qt::Vertical, {16, 700}, 0},
        {"tall, handle in the middle", Qt::Vertical, {16, 700}, 150},
        {"height not a multiple of the band", Qt::Vertical, {16, 333}, 300},
        {"short: one band", Qt::Vertical, {16, 50}, 10},
        {"horizontal", Qt::Horizontal, {700, 16}, 150},
    };
    for (const Case& c : cases) {
        const auto paint = [&c](QStyle* style) {
            QScrollBar bar(c.orientation);
            bar.setStyle(style);
            bar.setRange(0, 300);
            bar.setPageStep(400);
            bar.setValue(c.value);
            bar.resize(c.size);
            QImage image(c.size, QImage::Format_RGB32);
            image.fill(Qt::magenta);   // what no band paints stays this colour
            bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        std::unique_ptr<QStyle> plain(QStyleFactory::create(desktop));
        ProgramStyle banded(QStyleFactory::create(desktop));
        const QImage want = paint(plain.get());
        const QImage got = paint(&banded);
        int unpainted = 0, differing = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x) {
                unpainted += got.pixel(x, y) == QColor(Qt::magenta).rgb() && want.pixel(x, y) != got.pixel(x, y);
                differing += got.pixel(x, y) != want.pixel(x, y);
            }
        EXPECT_EQ(unpainted, 0) << c.what;
        // At most the handle's edge column along its length.
        EXPECT_LE(differing, c.size.height() + c.size.width()) << c.what;
    }
}

// ---- what assistive technology does to an input

namespace {

QAccessibleInterface* AccessibleOf(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

void DoAccessibleAction(QWidget* w, const QString& action) {
    QAccessibleInterface* a = AccessibleOf(w);
    ASSERT_TRUE(a && a->actionInterface());
    a->actionInterface()->doAction(action);
}

// The window given the keyboard, as the window system gives it on a click (on an X server with no
// window manager the window asks for it itself).
using testsupport::Activate;

// Opens a modal window whenever `watched` loses the focus to another control of its window, as a
// field's leaving check asks about a value it refuses.
class AsksOnLeaving : public QObject {
public:
    AsksOnLeaving(QWidget* watched, std::function<void()> ask) : QObject(watched), m_ask(std::move(ask)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
            m_ask();
        return false;
    }

private:
    std::function<void()> m_ask;
};

} // namespace

// Every action the program's controls answer returns before what it sets off, as Qt's own press
// does: a click or a focus change that opens a modal window would otherwise run that window inside
// the call, and a screen reader waiting for its answer gives up while the window is up. Then it
// happens, once, after what a hand's press does first: a control that takes the focus on a click
// takes it, so the field left asks first. (Each window here closes itself, so a fault fails the test
// instead of hanging it.)
TEST(InputAccessibility, AnActionReturnsBeforeTheWindowItOpens) {
    QWidget panel;
    auto* button = new TButton(&panel);
    auto* checkable = new TButton(&panel);
    checkable->setCheckable(true);
    auto* box = new TCheckBox(&panel);
    auto* radio = new TRadioButton(&panel);
    auto* speed = new TSpeedButton(&panel);
    auto* label = new ButtonLabel(&panel);
    auto* tool = new QToolButton(&panel);   // Qt's own, as in a print preview
    tool->setText(QStringLiteral("Print"));
    auto* list = new TComboBox(&panel);
    auto* left = new TEdit(&panel);   // the field the focus leaves, whose check asks
    auto* next = new TEdit(&panel);
    auto* layout = new QVBoxLayout(&panel);
    for (QWidget* w : std::initializer_list<QWidget*>{button, checkable, box, radio, speed, label, tool, list, left, next})
        layout->addWidget(w);
    panel.show();
    ASSERT_TRUE(Activate(panel));

    QStringList opened;
    const auto opens = [&opened](const QString& what) {
        return [&opened, what] {
            QDialog window;
            QTimer::singleShot(0, &window, &QDialog::accept);
            opened << what;
            window.exec();
        };
    };
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{button, checkable, box, radio, speed, tool})
        QObject::connect(b, &QAbstractButton::clicked, &panel, opens(b->metaObject()->className()));
    QObject::connect(label, &ButtonLabel::clicked, &panel, opens(QStringLiteral("ButtonLabel")));
    new AsksOnLeaving(left, opens(QStringLiteral("leaving")));

    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    const struct {
        const char* what;
        QWidget* control;
        std::function<void(QAccessibleInterface*)> act;
        QStringList opens;
    } cases[] = {
        {"Press on a button", button, [&](QAccessibleInterface* a) { a->actionInterface()->doAction(press); },
         {"leaving", "TButton"}},
        {"Toggle on a checkable button", checkable, [&](QAccessibleInterface* a) { a->actionInterface()->doAction(toggle); },
         {"leaving", "TButton"}},
        {"Toggle on a check box", box, [&](QAccessibleInterface* a) { a->actionInterface()->doAction(toggle); },
         {"leaving", "TCheckBox"}},
        {"Toggle on a radio button", radio, [&](QAccessibleInterface* a) { a->actionInterface()->doAction(toggle); },
         {"leaving", "TRadioButton"}},
        {"Press on a speed button", speed, [&](QAccessibleInterface* a) { a->actionInterface()->doAction(press); },
         {"TSpeedButton"}},
        {"Press on a label that works as a button", label,
         [&](QAccessibleInterface* a) { a->actionInterface()->doAction(press); }, {"ButtonLabel"}},
        {"Press on Qt's tool button", tool, [&](QAccessibleInterface* a) { a->actionInterface()->doAction(press); },
         {"QToolButton"}},
        {"SetFocus on a list", list, [&](QAccessibleInterface* a) { a->actionInterface()->doAction(focus); }, {"leaving"}},
        {"SetFocus on another field", next, [&](QAccessibleInterface* a) { a->actionInterface()->doAction(focus); },
         {"leaving"}},
        {"Press's SetFocus on a button", button, [&](QAccessibleInterface* a) { a->actionInterface()->doAction(focus); },
         {"leaving"}},
        {"text typed into another field", next, [](QAccessibleInterface* a) { a->setText(QAccessible::Value, QStringLiteral("5")); },
         {"leaving"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Activate(panel));   // back from the last case's window
        left->setFocus();
        next->clear();
        testsupport::RunQueuedActions();
        opened.clear();
        QAccessibleInterface* a = AccessibleOf(c.control);
        ASSERT_TRUE(a && a->actionInterface());
        c.act(a);
        EXPECT_TRUE(opened.isEmpty()) << "opened inside the call: " << opened.join(u',').toStdString();
        EXPECT_TRUE(next->text().isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened.size() >= c.opens.size(); }, 2000));
        EXPECT_EQ(opened, c.opens);
        if (c.control == next || c.control == list)
            EXPECT_EQ(panel.focusWidget(), c.control);   // the window the leaving check opened has the keys now
    }
    EXPECT_EQ(next->text(), u"5");   // the last case's typing went in once the focus had come
}

// Toggle is a click: the state changes as a click changes it (a ticked radio button stays ticked),
// the click's signal comes, and a button that a pointer cannot reach takes nothing.
TEST(InputAccessibility, ToggleDoesWhatAClickDoes) {
    QWidget panel;
    auto* first = new TRadioButton(&panel);
    auto* second = new TRadioButton(&panel);
    auto* box = new TCheckBox(&panel);
    auto* page = new TButton(&panel);
    page->setCheckable(true);
    first->setChecked(true);
    panel.show();

    struct Case {
        const char* what;
        QAbstractButton* button;
        std::function<void()> before;
        bool checkedAfter;
        int clicks;
    };
    const Case cases[] = {
        {"radio button", second, [] {}, true, 1},
        {"ticked radio button", first, [] {}, true, 1},
        {"check box", box, [] {}, true, 1},
        {"checkable push button", page, [] {}, true, 1},
        {"disabled check box", box, [box] {
             box->setChecked(false);
             box->setEnabled(false);
         }, false, 0},
        {"hidden check box", box, [box] {
             box->setChecked(false);
             box->setEnabled(true);
             box->hide();
         }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        EXPECT_EQ(AccessibleOf(c.button)->actionInterface()->actionNames().contains(toggle), c.clicks > 0);
        QSignalSpy clicked(c.button, &QAbstractButton::clicked);
        DoAccessibleAction(c.button, toggle);
        testsupport::RunQueuedActions();
        EXPECT_EQ(clicked.count(), c.clicks);
        EXPECT_EQ(c.button->isChecked(), c.checkedAfter);
        EXPECT_EQ(bool(AccessibleOf(c.button)->state().checked), c.checkedAfter);
    }
    // The other radio button of the group was unticked by the click on the second.
    EXPECT_FALSE(first->isChecked() && second->isChecked());
    EXPECT_EQ(AccessibleOf(second)->role(), QAccessible::RadioButton);
    EXPECT_EQ(AccessibleOf(box)->role(), QAccessible::CheckBox);
}

// A press, a toggle or a list's opening through assistive technology moves the focus first where a
// hand's click moves it, so the field left runs its leaving check as for the hand. A check that keeps
// the focus in the field (as a refusing one does) keeps the control from being worked: the box is
// not ticked, the button not clicked, the list not opened. A check that lets the focus go lets the
// control be worked once the focus is on it.
TEST(InputAccessibility, AFieldThatKeepsTheFocusOnLeavingKeepsTheControlFromBeingWorked) {
    QWidget panel;
    auto* field = new TEdit(&panel);
    auto* box = new TCheckBox(&panel);
    auto* radio = new TRadioButton(&panel);
    auto* button = new TButton(&panel);
    auto* list = new TComboBox(&panel);
    list->addItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* layout = new QVBoxLayout(&panel);
    for (QWidget* w : std::initializer_list<QWidget*>{field, box, radio, button, list})
        layout->addWidget(w);
    panel.show();
    ASSERT_TRUE(Activate(panel));
    // Opened once before: from now on Qt gives the list's popup the focus as a popup.
    list->showPopup();
    list->hidePopup();

    bool refuse = true;
    int asked = 0;
    new AsksOnLeaving(field, [&] {
        ++asked;
        if (refuse)
            field->setFocus();
    });
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString showMenu = QAccessibleActionInterface::showMenuAction();
    const struct {
        const char* what;
        QWidget* control;
        QString action;
        std::function<bool()> worked;
    } cases[] = {
        {"Toggle on a check box", box, toggle, [&] { return box->isChecked(); }},
        {"Toggle on a radio button", radio, toggle, [&] { return radio->isChecked(); }},
        {"Press on a push button", button, press, [&] { return clicked.count() > 0; }},
        {"Press on a list", list, press, [&] { return list->view()->isVisible(); }},
        {"Show menu on a list", list, showMenu, [&] { return list->view()->isVisible(); }},
    };
    for (const bool refusing : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (refusing ? ", the field refusing" : ", the field letting go"));
            refuse = false;
            list->hidePopup();
            ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }, 2000));
            box->setChecked(false);
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
            clicked.clear();
            ASSERT_TRUE(Activate(panel));
            field->setFocus();
            testsupport::RunQueuedActions();
            ASSERT_EQ(QApplication::focusWidget(), field);
            refuse = refusing;
            asked = 0;
            DoAccessibleAction(c.control, c.action);
            EXPECT_EQ(asked, 0);   // nothing inside the call
            if (refusing) {
                QTest::qWait(300);   // a push button's press is shown for 100 ms before its click
                EXPECT_FALSE(c.worked());
                EXPECT_EQ(QApplication::focusWidget(), field);
            } else {
                EXPECT_TRUE(QTest::qWaitFor(c.worked, 2000));
                EXPECT_TRUE(QApplication::focusWidget() == c.control || list->view()->isVisible());
            }
            EXPECT_EQ(asked, 1);
        }
    }
    list->hidePopup();
}

// A control in a window that a modal window blocks is out of a hand's reach, as a click there is
// refused: assistive technology is offered no action on it and its actions do nothing (no click, no
// second window, the focus stays in the modal window). The modal window's own controls, and a window
// a window-modal one does not stand over, are worked as ever; the blocked ones again once it closes.
TEST(InputAccessibility, NoActionReachesAWindowAModalWindowBlocks) {
    QWidget panel;
    auto* button = new TButton(&panel);
    auto* plain = new QPushButton(QStringLiteral("Plain"), &panel);
    auto* tool = new QToolButton(&panel);
    auto* box = new TCheckBox(&panel);
    auto* speed = new TSpeedButton(&panel);
    auto* label = new ButtonLabel(&panel);
    auto* list = new TComboBox(&panel);
    list->addItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* edit = new TEdit(&panel);
    auto* layout = new QVBoxLayout(&panel);
    for (QWidget* w : std::initializer_list<QWidget*>{button, plain, tool, box, speed, label, list, edit})
        layout->addWidget(w);
    QWidget other;   // a window of its own
    auto* otherButton = new TButton(&other);
    panel.show();
    other.show();
    ASSERT_TRUE(Activate(panel));

    QStringList ran;
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{button, plain, tool, box, speed, otherButton})
        QObject::connect(b, &QAbstractButton::clicked, &panel, [&ran, b] { ran << b->metaObject()->className(); });
    QObject::connect(label, &ButtonLabel::clicked, &panel, [&ran] { ran << QStringLiteral("ButtonLabel"); });

    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    const struct {
        const char* what;
        QWidget* control;
        QString action;
    } cases[] = {
        {"Press on a button", button, press},         {"Press on Qt's push button", plain, press},
        {"Press on Qt's tool button", tool, press},   {"Toggle on a check box", box, toggle},
        {"Press on a speed button", speed, press},    {"Press on a label that works as a button", label, press},
        {"Press on a list", list, press},             {"SetFocus on a list", list, focus},
        {"SetFocus on a field", edit, focus},         {"SetFocus on a button", button, focus},
    };
    for (const Qt::WindowModality modality : {Qt::ApplicationModal, Qt::WindowModal}) {
        SCOPED_TRACE(modality == Qt::ApplicationModal ? "application-modal" : "window-modal");
        QDialog modal(&panel);
        modal.setWindowModality(modality);
        auto* own = new TButton(&modal);
        QObject::connect(own, &QAbstractButton::clicked, &modal, [&ran] { ran << QStringLiteral("own"); });
        modal.show();
        ASSERT_TRUE(Activate(modal));
        own->setFocus();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            QAccessibleInterface* a = AccessibleOf(c.control);
            ASSERT_TRUE(a && a->actionInterface());
            EXPECT_TRUE(a->actionInterface()->actionNames().isEmpty()) << a->actionInterface()->actionNames().join(u',').toStdString();
            a->actionInterface()->doAction(c.action);
            a->actionInterface()->doAction(focus);
            if (auto* edited = AccessibleOf(edit)->editableTextInterface(); c.control == edit)
                edited->insertText(0, QStringLiteral("7"));
            testsupport::RunQueuedActions();
        }
        EXPECT_FALSE(QTest::qWaitFor([&ran] { return !ran.isEmpty(); }, 300)) << ran.join(u',').toStdString();
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), own);
        EXPECT_EQ(QApplication::activeModalWidget(), &modal);

        // The modal window's own button, and a window-modal one's other window, are worked.
        const bool otherFree = modality == Qt::WindowModal;
        EXPECT_EQ(AccessibleOf(otherButton)->actionInterface()->actionNames().contains(press), otherFree);
        DoAccessibleAction(own, press);
        DoAccessibleAction(otherButton, press);
        EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran.contains(u"own"); }, 2000));
        QTest::qWait(200);   // the other window's press, had it been taken, has ended too
        EXPECT_EQ(ran.contains(u"TButton"), otherFree);
        ran.clear();
        modal.close();
    }
    for (const auto& c : cases)
        EXPECT_TRUE(AccessibleOf(c.control)->actionInterface()->actionNames().contains(c.action)) << c.what;
}

// A press runs once the call has returned and, for a push button, once it has been seen pressed: it
// does nothing when its window was closed (gone or hidden) or blocked by a modal window in between,
// as no hand could have clicked there then.
TEST(InputAccessibility, APressDoesNothingWhenItsWindowIsGoneOrBlockedBeforeItRuns) {
    enum class Then { Gone, Hidden, Blocked };
    const struct {
        const char* what;
        Then then;
        bool afterTheQueuedStep;   // else before it runs
    } cases[] = {
        {"gone before the queued step", Then::Gone, false},
        {"hidden before the queued step", Then::Hidden, false},
        {"blocked before the queued step", Then::Blocked, false},
        {"gone while seen pressed", Then::Gone, true},
        {"hidden while seen pressed", Then::Hidden, true},
        {"blocked while seen pressed", Then::Blocked, true},
    };
    const QString press = QAccessibleActionInterface::pressAction();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool qtButton : {false, true}) {
            SCOPED_TRACE(qtButton ? "Qt's push button" : "the program's button");
            QWidget main;
            auto* form = new QWidget;   // the form the button is on, a window of its own
            QPointer<QAbstractButton> button = qtButton ? new QPushButton(form) : static_cast<QAbstractButton*>(new TButton(form));
            int clicks = 0;
            QObject::connect(button, &QAbstractButton::clicked, &main, [&clicks] { ++clicks; });
            main.show();
            form->show();
            ASSERT_TRUE(Activate(*form));
            DoAccessibleAction(button, press);
            if (c.afterTheQueuedStep) {
                // Seen pressed: the click is still to come. The event loop is turned only until the
                // press shows: a turn more after a stall of this process (a busy machine) would find
                // the press's 100 ms over and click before the window goes.
                ASSERT_TRUE(QTest::qWaitFor([&button] { return button->isDown(); }));
            }
            QDialog modal(&main);
            switch (c.then) {
            case Then::Gone:
                delete form;
                break;
            case Then::Hidden:
                form->hide();
                break;
            case Then::Blocked:
                modal.setWindowModality(Qt::ApplicationModal);
                modal.show();
                break;
            }
            EXPECT_FALSE(QTest::qWaitFor([&clicks] { return clicks > 0; }, 300));
            if (button)
                EXPECT_FALSE(button->isDown());
            if (c.then != Then::Gone)
                delete form;
        }
    }
}

// A list opens to a tool's press only where a hand could open it: on screen and enabled; and only
// once the call has returned (opening moves the focus, which may run a field's leaving check).
TEST(InputAccessibility, AListOpensOnlyWhereAHandCouldOpenIt) {
    QWidget panel;
    auto* shown = new TComboBox(&panel);
    auto* hidden = new TComboBox(&panel);
    auto* disabled = new TComboBox(&panel);
    for (TComboBox* list : {shown, hidden, disabled})
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
    hidden->hide();
    disabled->setEnabled(false);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    for (TComboBox* list : {shown, hidden, disabled}) {
        SCOPED_TRACE(list == shown ? "shown" : list == hidden ? "hidden" : "disabled");
        DoAccessibleAction(list, QAccessibleActionInterface::showMenuAction());
        EXPECT_FALSE(list->view()->isVisible());   // it opens once the call has returned
        testsupport::RunQueuedActions();
        EXPECT_EQ(list->view()->isVisible(), list == shown);
        list->hidePopup();
    }
}

// A text set, replaced, inserted or deleted through the accessible text interface is typed: the line
// edit reports an edit, is modified and can undo it; its validator holds; a read-only line takes
// nothing; and a password is never read out.
TEST(InputAccessibility, TextSetThroughTheTextInterfaceIsTyped) {
    QWidget panel;
    auto* edit = new TEdit(&panel);
    auto* list = new TComboBox(&panel);
    list->setEditable(true);
    auto* field = new TRichEdit(&panel);
    panel.show();
    ASSERT_TRUE(Activate(panel));
    const auto textOf = [&](QWidget* w) {
        if (w == field)
            return field->text();
        return static_cast<QLineEdit*>(w == list ? list->lineEdit() : w)->text();
    };
    // Each tool's call on a line holding "0.2".
    struct Way {
        const char* what;
        std::function<void(QAccessibleInterface*)> act;
        QString after;
    };
    const Way ways[] = {
        {"value set", [](QAccessibleInterface* a) { a->setText(QAccessible::Value, QStringLiteral("0.5")); }, "0.5"},
        {"replaced", [](QAccessibleInterface* a) { a->editableTextInterface()->replaceText(2, 3, QStringLiteral("75")); },
         "0.75"},
        {"inserted", [](QAccessibleInterface* a) { a->editableTextInterface()->insertText(3, QStringLiteral("5")); },
         "0.25"},
        {"inserted inside", [](QAccessibleInterface* a) { a->editableTextInterface()->insertText(2, QStringLiteral("5")); },
         "0.52"},
        {"deleted", [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(0, 2); }, "2"},
    };
    for (QWidget* line : {static_cast<QWidget*>(edit), static_cast<QWidget*>(list->lineEdit()),
                          static_cast<QWidget*>(field)}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(line->metaObject()->className()) + ", " + way.what);
            if (line == field)
                field->setText(QStringLiteral("0.2"));
            else
                static_cast<QLineEdit*>(line)->setText(QStringLiteral("0.2"));
            QLineEdit* typed = line == field ? field->editor() : static_cast<QLineEdit*>(line);
            QSignalSpy edited(typed, &QLineEdit::textEdited);
            QAccessibleInterface* a = AccessibleOf(line);
            ASSERT_TRUE(a && a->editableTextInterface());
            way.act(a);
            testsupport::RunQueuedActions();
            EXPECT_EQ(textOf(line), way.after);
            EXPECT_TRUE(line->hasFocus());   // typed where the focus is
            EXPECT_EQ(edited.count(), 1);
            EXPECT_TRUE(typed->isModified());
            EXPECT_TRUE(typed->isUndoAvailable());
        }
    }

    // What the line's validator refuses stays out, as when typed.
    edit->setText(QStringLiteral("12"));
    edit->setValidator(new QIntValidator(0, 999, edit));
    AccessibleOf(edit)->setText(QAccessible::Value, QStringLiteral("1x"));
    testsupport::RunQueuedActions();
    EXPECT_EQ(edit->text(), u"12");
    edit->setValidator(nullptr);

    // A read-only line and a result field take nothing, and offer no editing.
    auto* result = new TRichEdit(&panel);
    result->setReadOnly(true);
    result->setText(QStringLiteral("3.5"));
    edit->setReadOnly(true);
    for (QWidget* line : {static_cast<QWidget*>(edit), static_cast<QWidget*>(result)}) {
        QAccessibleInterface* a = AccessibleOf(line);
        a->setText(QAccessible::Value, QStringLiteral("9"));
        EXPECT_EQ(a->editableTextInterface(), nullptr);
        testsupport::RunQueuedActions();
        EXPECT_EQ(a->text(QAccessible::Value), line == edit ? u"12" : u"3.5");
        EXPECT_TRUE(a->state().readOnly);
    }

    // Nor does a line that is not on screen or not enabled, or the field of a panel that is hidden:
    // no hand could type there. The focus stays where it was.
    edit->setReadOnly(false);
    auto* hiddenPanel = new QWidget(&panel);
    auto* inHiddenPanel = new TRichEdit(hiddenPanel);
    hiddenPanel->hide();
    auto* hidden = new TEdit(&panel);
    hidden->hide();
    auto* disabled = new TEdit(&panel);
    disabled->setEnabled(false);
    for (QWidget* line : {static_cast<QWidget*>(hidden), static_cast<QWidget*>(disabled), static_cast<QWidget*>(inHiddenPanel)}) {
        SCOPED_TRACE(line == hidden ? "hidden line" : line == disabled ? "disabled line" : "field of a hidden panel");
        if (line == inHiddenPanel)
            inHiddenPanel->setText(QStringLiteral("0.2"));
        else
            static_cast<QLineEdit*>(line)->setText(QStringLiteral("0.2"));
        edit->setFocus();
        QAccessibleInterface* a = AccessibleOf(line);
        ASSERT_TRUE(a && a->editableTextInterface());
        a->setText(QAccessible::Value, QStringLiteral("7"));
        a->editableTextInterface()->insertText(1, QStringLiteral("7"));
        a->editableTextInterface()->deleteText(0, 1);
        testsupport::RunQueuedActions();
        EXPECT_EQ(a->text(QAccessible::Value), u"0.2");
        EXPECT_TRUE(edit->hasFocus());
    }

    // A password is not told, whole or in part.
    auto* password = new TEdit(&panel);
    password->setEchoMode(QLineEdit::Password);
    password->setText(QStringLiteral("s3cret"));
    QAccessibleInterface* p = AccessibleOf(password);
    EXPECT_FALSE(p->text(QAccessible::Value).contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(p->textInterface()->text(0, 6).isEmpty());
    int start = 0, end = 0;
    EXPECT_TRUE(p->textInterface()->textAtOffset(1, QAccessible::WordBoundary, &start, &end).isEmpty());
    EXPECT_TRUE(p->state().passwordEdit);
}

// A check box's Toggle and a label's Press have no shown press that looks again before the click:
// what the call queued does nothing when, before it runs, a modal window came up over their window
// or they were disabled or hidden, as no hand could have clicked them then.
TEST(InputAccessibility, AToggleOrALabelsPressDoesNothingWhenOutOfReachBeforeItRuns) {
    enum class Then { Nothing, Blocked, Disabled, Hidden };
    const struct {
        const char* what;
        Then then;
    } cases[] = {
        {"still in reach", Then::Nothing},
        {"a modal window over their window", Then::Blocked},
        {"disabled", Then::Disabled},
        {"hidden", Then::Hidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget form;
        auto* box = new TCheckBox(&form);
        auto* label = new ButtonLabel(&form);
        label->setText(QStringLiteral("Details"));
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(box);
        layout->addWidget(label);
        QSignalSpy pressed(label, &ButtonLabel::clicked);
        form.show();
        ASSERT_TRUE(Activate(form));
        DoAccessibleAction(box, QAccessibleActionInterface::toggleAction());
        DoAccessibleAction(label, QAccessibleActionInterface::pressAction());
        QDialog modal(&form);
        switch (c.then) {
        case Then::Nothing:
            break;
        case Then::Blocked:
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            break;
        case Then::Disabled:
            box->setEnabled(false);
            label->setEnabled(false);
            break;
        case Then::Hidden:
            box->hide();
            label->hide();
            break;
        }
        testsupport::RunQueuedActions();
        const bool taken = c.then == Then::Nothing;
        EXPECT_EQ(box->isChecked(), taken);
        EXPECT_EQ(pressed.count(), taken ? 1 : 0);
    }
}

// A skinned window is named after the title its title bar shows: the first of the bar's own labels
// that is not hidden and has text, trimmed; a form inside a dialog names the dialog too.
TEST(NameAfterTitleBar, TheFirstShownTitleOnTheBarNamesTheWindow) {
    struct Label {
        QString text;
        bool hidden = false;
        bool inChild = false;   // on a widget of the bar, not on the bar itself
    };
    const struct {
        const char* what;
        std::vector<Label> labels;
        QString name;
    } cases[] = {
        {"the first label with text", {{"Settings"}, {"Units"}}, "Settings"},
        {"empty and blank labels passed over", {{""}, {"   "}, {" Units "}}, "Units"},
        {"a hidden label passed over", {{"Settings", true}, {"Units"}}, "Units"},
        {"a label on a child of the bar is not the bar's", {{"Settings", false, true}, {"Units"}}, "Units"},
        {"no title shown: the name it had", {{"Settings", true}, {""}}, "Before"},
    };
    for (const auto& c : cases) {
        QWidget form;
        form.setWindowTitle(QStringLiteral("Before"));
        auto* bar = new QWidget(&form);
        auto* child = new QWidget(bar);
        for (const Label& l : c.labels)
            (new QLabel(l.text, l.inChild ? child : bar))->setHidden(l.hidden);
        accessibility::NameAfterTitleBar(&form, bar);
        EXPECT_EQ(form.windowTitle(), c.name) << c.what;
    }

    // A form run in a dialog: the dialog is the window the user sees, and it takes the name too.
    QDialog host;
    auto* form = new QWidget(&host);
    auto* bar = new QWidget(form);
    new QLabel(QStringLiteral("Set Proxy"), bar);
    accessibility::NameAfterTitleBar(form, bar);
    EXPECT_EQ(form->windowTitle(), u"Set Proxy");
    EXPECT_EQ(host.windowTitle(), u"Set Proxy");
}
