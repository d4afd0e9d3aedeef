// The operations the series forms share: key filters, pictures, combo boxes, range verdicts, stale
// results, highlights and enabling of inputs.
#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/FormBase.h"
#include "core/FormServices.h"
#include "core/dialogs/FrmMsg.h"
#include "core/units/UnitManag.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"
#include "platform/Formats.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "core/widgets/RichEditNew.h"
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <turbojpeg.h>

namespace {

// A minimal language file. The CBap list claims four items, but item 1 is empty and item 2 is
// absent. CBbad has a count that is not a number, and the messages hold the texts the service
// methods are expected to show.
constexpr char kLanguage[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Language>
  <FormTexts FontName="" CharSet="0">
    <FrmKTN>
      <Item ItemName="CBap.Items.count" value="4"/>
      <Item ItemName="CBap.Items.Strings[0]" value="Horizontal"/>
      <Item ItemName="CBap.Items.Strings[1]" value=""/>
      <Item ItemName="CBap.Items.Strings[3]" value="Vertical"/>
      <Item ItemName="CBbad.Items.count" value="three"/>
    </FrmKTN>
  </FormTexts>
  <Messages>
    <MSGINFO>Explanation</MSGINFO>
    <MSGNew01>Information</MSGNew01>
    <MSGNew02>Stroke gone</MSGNew02>
    <MSGNew03>Stroke gone (ex)</MSGNew03>
    <MSGINRange>In range</MSGINRange>
    <MSGOutRange>Out of range</MSGOutRange>
  </Messages>
  <Lookup/>
</Language>
)";

// Creates the parent folders first. The ASSERT inside a void helper only ends the helper, so the
// calling test carries on and fails later on the missing file. The QFile flushes and closes when
// it leaves scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A JPEG written by libjpeg-turbo itself, so the test needs no Qt image plugin.
void writeJpeg(const QString& path, const QImage& picture, int flags = 0) {
    // Converting to three bytes per pixel matches TJPF_RGB. The row pitch passed is bytesPerLine
    // because QImage pads each row to four bytes: 33 pixels take 99 bytes, but a row holds 100.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Uses 4:2:0 chroma subsampling at quality 95, and flags lets a caller ask for a progressive
    // file. tjCompress2 allocates the output buffer itself, and tjFree releases it after the bytes
    // are copied into the file.
    ASSERT_EQ(tjCompress2(tj, rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()), rgb.height(), TJPF_RGB,
                          &out, &size, TJSAMP_420, 95, flags),
              0);
    writeFile(path, QByteArray(reinterpret_cast<const char*>(out), int(size)));
    tjFree(out);
    tjDestroy(tj);
}

// Four quadrants: red, green / blue, white. Odd sizes test the row padding of the decoder.
QImage quadrants(int w, int h) {
    // Integer halves decide the quadrants. For 33 x 21 the split falls at x = 16 and y = 10, so
    // (3, 3) is red, (29, 3) green, (3, 17) blue and (29, 17) white.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(
                x, y, y < h / 2 ? (x < w / 2 ? Qt::red : Qt::green) : (x < w / 2 ? Qt::blue : Qt::white));
    return img;
}

// JPEG is lossy and subsampled, so colours are compared per channel within a margin of 47 instead
// of for equality.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 48 && std::abs(a.green() - b.green()) < 48 &&
           std::abs(a.blue() - b.blue()) < 48;
}

// A program folder with a tiny language file and the application object on it.
class FormServices : public ::testing::Test {
protected:
    // Each test gets a fresh program folder. The language file is written under Language, the
    // common unit is pointed at the folder, and the base object caches the message texts; the
    // expected strings such as "Out of range" come from there. ResultsShown lives outside the
    // fixture, so it is reset for every test.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeFile(dir.filePath(QStringLiteral("Language/English.xml")), kLanguage);
        InitCommonUnit(dir.path());
        base = std::make_unique<TBaseClass>();
        base->CacheMessageTexts();
        ResultsShown = false;
    }
    QString path(const QString& rel) const { return dir.filePath(rel); }

    QTemporaryDir dir;
    std::unique_ptr<TBaseClass> base;
    // Records message requests and exec calls and answers them from a script, so the tests can
    // inspect what would have been shown.
    platform::ScriptedDialogService dialogs;
};

// Turns a single byte into a QChar through Latin-1, for the key tables.
QChar ch(char c) { return QChar(QLatin1Char(c)); }

// ---- key filters

TEST(KeyFilters, KeepOnlyNumericKeys) {
    // The filters return a null QChar for a swallowed key and the key itself otherwise. The four
    // columns are the edit and combo filters, first without and then with minus allowed.
    struct Case {
        char key;
        bool edit, editMinus, combo, comboMinus;
    };
    // Minus passes only where it is allowed. Escape passes both edit filters but neither combo
    // filter, and Enter is swallowed by all four.
    const Case cases[] = {
        {'7', true, true, true, true},      {'0', true, true, true, true},
        {'.', true, true, true, true},      {',', true, true, true, true},
        {'\b', true, true, true, true},     {'-', false, true, false, true},
        {'e', false, false, false, false},  {'+', false, false, false, false},
        {' ', false, false, false, false},  {'\x1b', true, true, false, false},
        {'\r', false, false, false, false}, // Enter: edit moves on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        EXPECT_EQ(!TBaseClass::EditKeyFilter(ch(c.key), false).isNull(), c.edit);
        EXPECT_EQ(!TBaseClass::EditKeyFilter(ch(c.key), true).isNull(), c.editMinus);
        EXPECT_EQ(!TBaseClass::ComboKeyFilter(ch(c.key), false).isNull(), c.combo);
        EXPECT_EQ(!TBaseClass::ComboKeyFilter(ch(c.key), true).isNull(), c.comboMinus);
    }
    EXPECT_EQ(TBaseClass::EditKeyFilter(ch('5'), false), ch('5')); // kept keys pass unchanged
}

TEST(KeyFilters, SeparatorFilterFollowsTheDecimalSeparator) {
    // The decimal separator is process-wide, so it is saved here and restored after the loop.
    const QChar saved = platform::decimalSeparator();
    struct Case {
        char key;
        bool withComma, withPoint;
    };
    // The comma passes only while the separator is a comma, and the point only while it is a
    // point. Minus, Enter, Escape, Backspace and digits pass with either, and letters pass with
    // neither.
    const Case cases[] = {{',', true, false},   {'.', false, true}, {'-', true, true}, {'\r', true, true},
                          {'\x1b', true, true}, {'\b', true, true}, {'9', true, true}, {'a', false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        platform::setDecimalSeparator(QLatin1Char(','));
        EXPECT_EQ(!TBaseClass::SeparatorKeyFilter(ch(c.key)).isNull(), c.withComma);
        platform::setDecimalSeparator(QLatin1Char('.'));
        EXPECT_EQ(!TBaseClass::SeparatorKeyFilter(ch(c.key)).isNull(), c.withPoint);
    }
    platform::setDecimalSeparator(saved);
}

TEST(KeyFilters, InstalledFilterSwallowsTypedKeysButNotEditingKeys) {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    NumericKeyFilter::install(first, NumericKeyFilter::Edit);
    window.show();
    first->setFocus();

    // Minus, e and x are swallowed, leaving "12.5". Then Backspace removes the 5, Home and Delete
    // remove the 1, End and Left put the cursor before the point, and typing 3 gives "23.". So
    // editing keys are not filtered.
    QTest::keyClicks(first, QStringLiteral("1-2e.5x"));
    EXPECT_EQ(first->text(), "12.5");
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, Qt::Key_Home);
    QTest::keyClick(first, Qt::Key_Delete);
    QTest::keyClick(first, Qt::Key_End);
    QTest::keyClick(first, Qt::Key_Left);
    QTest::keyClicks(first, QStringLiteral("3"));
    EXPECT_EQ(first->text(), "23.");
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier); // select all still works
    EXPECT_EQ(first->selectedText(), "23.");

    // Enter leaves the text alone, and focus moves on to the second edit.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), "23.");
    EXPECT_TRUE(second->hasFocus() || window.focusWidget() == second);
}

TEST(KeyFilters, ComboFilterSwallowsEnterAndHonoursMinus) {
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    NumericKeyFilter::install(combo, NumericKeyFilter::Combo, true);
    window.show();
    combo->setFocus();
    // The third install argument allows minus, so only x is swallowed from "-1x5".
    QTest::keyClicks(combo, QStringLiteral("-1x5"));
    EXPECT_EQ(combo->currentText(), "-15");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->count(), 0); // Enter did not reach the combo (it would add the text)
}

// ---- range verdicts

TEST(CheckRange, LimitsAreInRange) {
    // 1 means in range and -1 out of range. Bounds are inclusive, and NaN as the value or a bound
    // is out of range. Since 0.7000000000000001 must pass while -1e-300 below zero must fail, any
    // tolerance cannot be a fixed absolute margin.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value, min, max;
        int expected;
    };
    const Case cases[] = {
        {5, 5, 10, 1},         {10, 5, 10, 1},         {7.5, 5, 10, 1},     {4.99999, 5, 10, -1},
        {10.00001, 5, 10, -1}, {7 * 0.1, 0.1, 0.7, 1}, // 7 bar in MPa: 0.7000000000000001
        {-3, -3, 0, 1},        {0, 0, 0, 1},           {-1e-300, 0, 1, -1}, {nan, 0, 10, -1},
        {5, nan, 10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBaseClass::CheckRange(c.value, c.min, c.max), c.expected)
            << c.value << " in " << c.min << ".." << c.max;
}

TEST_F(FormServices, SetVerdictColoursFieldAndButton) {
    TRichEdit field;
    QPushButton button;
    QString text = QStringLiteral("before");

    // Verdict -1 writes the cached out-of-range text into the string, enables the button and
    // paints the field red. Verdict 0 changes nothing. Verdict 1 writes the in-range text,
    // disables the button and paints the field black.
    base->SetVerdict(&field, &button, -1, text);
    EXPECT_EQ(text, "Out of range");
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(Qt::red));

    text = QStringLiteral("kept");
    base->SetVerdict(&field, &button, 0, text); // no verdict: nothing changes
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(Qt::red));

    base->SetVerdict(&field, &button, 1, text);
    EXPECT_EQ(text, "In range");
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(Qt::black));
}

// ---- combo boxes

TEST_F(FormServices, SelectComboItemByValueComparesNumbers) {
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("1"), QStringLiteral("2.0"), QStringLiteral("3")});
    combo.setEditText(QStringLiteral("2"));
    // Values are compared as numbers, so the edit text "2" selects "2.0" at index 1.
    base->SelectComboItemByValue(&combo);
    EXPECT_EQ(combo.currentIndex(), 1);

    combo.addItem(QStringLiteral("2.00")); // the last equal item wins
    combo.setEditText(QStringLiteral(" 2 "));
    base->SelectComboItemByValue(&combo);
    // " 2 " is trimmed before matching. With "2.0" and "2.00" both equal, the later index 3 is
    // chosen, so the whole list is scanned.
    EXPECT_EQ(combo.currentIndex(), 3);

    combo.setCurrentIndex(0);
    combo.setEditText(QStringLiteral("  ")); // blank: nothing happens
    base->SelectComboItemByValue(&combo);
    EXPECT_EQ(combo.currentText(), "  ");

    combo.addItem(QStringLiteral("n/a"));
    combo.setEditText(QStringLiteral("3"));
    // Because every item is scanned, the "n/a" after the matching "3" is still parsed and raises
    // ConvertError.
    EXPECT_THROW(base->SelectComboItemByValue(&combo), ConvertError);
}

TEST_F(FormServices, FillComboFromLanguageSkipsEmptyItemsAndKeepsKeys) {
    QComboBox combo;
    combo.setObjectName(QStringLiteral("CBap"));
    combo.addItem(QStringLiteral("old"));
    // Existing items are replaced. The empty item 1 and the missing item 2 are skipped, so four
    // claimed items yield two. Each item keeps its language key as item data, and item 0 is
    // selected.
    base->FillComboFromLanguage(QStringLiteral("FrmKTN"), &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "Horizontal");
    EXPECT_EQ(combo.itemData(1).toString(), "CBap.Items.Strings[3]");
    EXPECT_EQ(combo.currentIndex(), 0);

    // A count that is not a number and a list with no entries at all both raise ConvertError.
    for (const char* name : {"CBbad", "CBmissing"}) {
        QComboBox other;
        other.setObjectName(QLatin1String(name));
        EXPECT_THROW(base->FillComboFromLanguage(QStringLiteral("FrmKTN"), &other), ConvertError) << name;
    }
}

TEST_F(FormServices, RestoreComboTextSelectsTheSavedTextOrWarns) {
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")});
    combo.setCurrentIndex(1);
    // SaveComboText keeps the current text in SavedComboText. The second call, with an empty text,
    // leaves "150" in place.
    base->SaveComboText(&combo);
    combo.setEditText(QString());
    base->SaveComboText(&combo); // an empty text is not remembered
    EXPECT_EQ(base->SavedComboText, "150");

    combo.clear();
    combo.addItems({QStringLiteral("50"), QStringLiteral("150.0"), QStringLiteral("150")});
    // The saved text is matched as text, so "150" at index 2 wins over "150.0" at index 1, and no
    // message is shown.
    base->RestoreComboText(&combo);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_TRUE(dialogs.messages().empty());

    struct Case {
        void (TBaseClass::*restore)(QComboBox*);
        const char* text;
    };
    // When the saved text is absent, both restore variants show one OK-only message with the
    // "Information" caption and their own text, then select item 0.
    for (const Case& c : {Case{&TBaseClass::RestoreComboText, "Stroke gone"},
                          Case{&TBaseClass::RestoreComboTextEx, "Stroke gone (ex)"}}) {
        dialogs.clear();
        combo.clear();
        combo.addItems({QStringLiteral("25"), QStringLiteral("150.0")});
        combo.setCurrentIndex(1);
        (base.get()->*c.restore)(&combo);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, c.text);
        EXPECT_EQ(dialogs.messages()[0].caption, "Information");
        EXPECT_EQ(dialogs.messages()[0].buttons, unsigned(platform::mbOK));
        EXPECT_EQ(combo.currentIndex(), 0);
    }
}

// ---- stale results

class StaleResults : public FormServices {
protected:
    // Builds a result panel holding an inner panel with a rich edit, plus a range edit and a
    // label. An input sits on the form outside the panel, and one registered edit lives in a
    // separate window. own registers each control on the form under a name with its kind flags.
    void SetUp() override {
        FormServices::SetUp();
        form = std::make_unique<TForm>(QStringLiteral("FrmTest"));
        panel = form->own(new TPanel(form.get()), QStringLiteral("PnlResult"), vkPanel);
        inner = form->own(new TPanel(panel), QStringLiteral("PnlInner"), vkPanel);
        inner->setCaption(QStringLiteral("inner caption"));
        rich = form->own(new TRichEdit(inner), QStringLiteral("EdtResult1"), vkRichEdit | vkrichEditNew);
        rich->setPlainText(QStringLiteral("12.5"));
        edit = form->own(new QLineEdit(panel), QStringLiteral("EdtMax1"), vkEdit);
        edit->setText(QStringLiteral("0 ~ 20"));
        label = form->own(new QLabel(QStringLiteral("label"), panel), QStringLiteral("LblTitle"), vkLabel);
        input = form->own(new QLineEdit(form.get()), QStringLiteral("EdtInput"), vkEdit);
        input->setText(QStringLiteral("7"));
        // Registered but in a window of its own: its chain never reaches the form.
        stray = std::make_unique<QWidget>();
        strayEdit = form->own(new QLineEdit(stray.get()), QStringLiteral("EdtStray"), vkEdit);
        strayEdit->setText(QStringLiteral("stray"));
    }
    std::unique_ptr<TForm> form;
    std::unique_ptr<QWidget> stray;
    TPanel *panel = nullptr, *inner = nullptr;
    TRichEdit* rich = nullptr;
    QLineEdit *edit = nullptr, *input = nullptr, *strayEdit = nullptr;
    QLabel* label = nullptr;
};

// With results shown, the call clears the rich edit, the edit and the inner panel's caption inside
// the panel, and resets the flag. The label, the input outside the panel and the edit in the other
// window keep their texts.
TEST_F(StaleResults, ClearsResultControlsInsideThePanelOnly) {
    ResultsShown = true;
    base->ClearStaleResults(form.get(), panel);
    EXPECT_FALSE(ResultsShown);
    EXPECT_TRUE(rich->toPlainText().isEmpty());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(inner->Caption().isEmpty());
    EXPECT_EQ(label->text(), "label");
    EXPECT_EQ(input->text(), "7");
    EXPECT_EQ(strayEdit->text(), "stray");
}

// With the flag already false, the call must leave every result as it is.
TEST_F(StaleResults, WithoutShownResultsNothingIsCleared) {
    base->ClearStaleResults(form.get(), panel);
    EXPECT_FALSE(ResultsShown);
    EXPECT_EQ(rich->toPlainText(), "12.5");
    EXPECT_EQ(edit->text(), "0 ~ 20");
    EXPECT_EQ(inner->Caption(), "inner caption");
}

// ---- pictures and paths

TEST_F(FormServices, ResolveProgramFileMatchesLetterCasePerComponent) {
    writeFile(path(QStringLiteral("Data/VorskData.db")), "db");
    writeFile(path(QStringLiteral("img/KTN/ktn_1.jpg")), "x");
    writeFile(path(QStringLiteral("img/KTN/KTN_1.JPG")), "y"); // exact spelling wins over a case-blind one
    struct Case {
        const char* asked;
        const char* found; // relative to the program folder; nullptr: refused
    };
    // Each path component is matched against the folder case-insensitively, and backslashes count
    // as separators. "." components are dropped, while ".." and absolute paths are refused.
    const Case cases[] = {
        {"data/VorskData.db", "Data/VorskData.db"},
        {"DATA\\vorskdata.DB", "Data/VorskData.db"},
        {"img/KTN/KTN_1.JPG", "img/KTN/KTN_1.JPG"},
        {"img/ktn/ktn_1.jpg", "img/KTN/ktn_1.jpg"},
        {"img/./KTN/missing/x.bmp", "img/KTN/missing/x.bmp"}, // kept as given from the first miss
        {"img/../AppSet.ini", nullptr},
        {"/etc/passwd", nullptr},
    };
    for (const Case& c : cases) {
        const QString got = ResolveProgramFile(QLatin1String(c.asked));
        // A refused path must come back as a null QString.
        EXPECT_EQ(got, c.found ? path(QLatin1String(c.found)) : QString()) << c.asked;
    }
    // Two case-blind candidates: one of them, whichever.
    EXPECT_TRUE(QFileInfo(ResolveProgramFile(QStringLiteral("IMG/ktn/Ktn_1.Jpg"))).isFile());
}

// The name has no img prefix or extension, and its case differs from the file on disk: "KTN/KTN_1"
// is expected to find img/KTN/ktn_1.jpg.
TEST_F(FormServices, LoadPictureDecodesJpegWithLibjpegTurbo) {
    writeJpeg(path(QStringLiteral("img/KTN/ktn_1.jpg")), quadrants(33, 21));
    TImage image;
    base->LoadPicture(&image, QStringLiteral("KTN/KTN_1"), true);
    EXPECT_TRUE(dialogs.messages().empty());
    const QImage shown = image.Picture().toImage();
    ASSERT_EQ(shown.size(), QSize(33, 21));
    EXPECT_TRUE(near(shown.pixelColor(3, 3), Qt::red));
    EXPECT_TRUE(near(shown.pixelColor(29, 3), Qt::green));
    EXPECT_TRUE(near(shown.pixelColor(3, 17), Qt::blue));
    EXPECT_TRUE(near(shown.pixelColor(29, 17), Qt::white));

    QString error;
    const QImage decoded = LoadJpegWithTurbo(path(QStringLiteral("img/KTN/ktn_1.jpg")), &error);
    EXPECT_FALSE(decoded.isNull());
    EXPECT_TRUE(error.isEmpty());
    // Opaque and already in the pixmap's own format: showing it converts nothing.
    EXPECT_FALSE(decoded.hasAlphaChannel());
    EXPECT_EQ(QPixmap::fromImage(decoded).toImage().format(), decoded.format());
    // The top byte of the pixel is its alpha, expected to be fully opaque at 0xFF.
    EXPECT_EQ(decoded.pixel(29, 17) >> 24, 0xFFu);
}

TEST_F(FormServices, LoadPicturePrefersTheBitmap) {
    // With a JPEG and a bitmap of the same name, the 5 x 4 bitmap is shown rather than the 8 x 8
    // JPEG.
    writeJpeg(path(QStringLiteral("img/KTD_1.JPG")), quadrants(8, 8));
    QImage green(5, 4, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(path(QStringLiteral("img/KTD_1.bmp")), "BMP"));
    TImage image;
    base->LoadPicture(&image, QStringLiteral("KTD_1"), true);
    EXPECT_EQ(image.Picture().size(), QSize(5, 4));
}

// A picture decoded ahead is shown only while its file is the one decoded: rewritten or removed
// meanwhile, the window shows the file as it is when it asks.
TEST_F(FormServices, PictureDecodedAheadIsShownOnlyWhileItsFileIsUnchanged) {
    const struct {
        const char* name;
        std::function<void(const QString& file)> meanwhile;
        QSize expected;   // 0 x 0: no picture
    } cases[] = {
        {"AheadSame", [](const QString&) {}, QSize(12, 10)},
        {"AheadRewritten", [&](const QString& f) { writeJpeg(f, quadrants(20, 6)); }, QSize(20, 6)},
        {"AheadRemoved", [](const QString& f) { ASSERT_TRUE(QFile::remove(f)); }, QSize(0, 0)},
        {"AheadBitmapBeside",
         [](const QString& f) {
             QImage green(5, 4, QImage::Format_RGB32);
             green.fill(Qt::green);
             ASSERT_TRUE(green.save(f.chopped(3) + QStringLiteral("bmp"), "BMP"));
         },
         QSize(5, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("img/%1.JPG").arg(QLatin1String(c.name)));
        writeJpeg(file, quadrants(12, 10));
        // Decodes the picture early, then each case changes the file before the window asks for
        // it. Only an unchanged file may use the early result.
        ReadProgramPictureAhead(QLatin1String(c.name));
        c.meanwhile(file);
        TImage image;
        base->LoadPicture(&image, QLatin1String(c.name), false);
        EXPECT_EQ(image.Picture().size(), c.expected);
        // Taken once: the next showing reads the file.
        writeJpeg(file, quadrants(7, 7));
        base->LoadPicture(&image, QLatin1String(c.name), false);
        // The early result is used at most once. The second load reads the 7 x 7 rewrite, except
        // where the bitmap written beside the JPEG still takes precedence and 5 x 4 is shown
        // again.
        EXPECT_EQ(image.Picture().size(), c.expected == QSize(5, 4) ? QSize(5, 4) : QSize(7, 7));
    }
}

TEST_F(FormServices, MissingPictureKeepsThePreviousOneAndWarnsOnlyWhenAsked) {
    writeFile(path(QStringLiteral("img/broken.JPG")), "not a jpeg");
    writeFile(path(QStringLiteral("secret.JPG")), "");
    QPixmap previous(3, 3);
    previous.fill(Qt::yellow);
    // Covers a missing file, a file that is not a JPEG, and paths leading out of the img folder
    // with either separator. None of them replaces the yellow picture, and only the call with
    // warning asked shows exactly one "Load Image Error!".
    for (const char* name : {"KTN/none", "broken", "../secret", "..\\secret"}) {
        TImage image;
        image.setPicture(previous);
        dialogs.clear();
        base->LoadPicture(&image, QLatin1String(name), false);
        EXPECT_TRUE(dialogs.messages().empty()) << name;
        base->LoadPicture(&image, QLatin1String(name), true);
        ASSERT_EQ(dialogs.messages().size(), 1u) << name;
        EXPECT_EQ(dialogs.messages()[0].text, "Load Image Error!");
        EXPECT_EQ(image.Picture().toImage().pixelColor(1, 1), QColor(Qt::yellow)) << name;
    }
    QString error;
    // The decoder itself must return a null image and fill in the error text for the damaged file.
    EXPECT_TRUE(LoadJpegWithTurbo(path(QStringLiteral("img/broken.JPG")), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

// A header claiming 46080 x 38400 pixels (5.3 GB) is refused before a pixel buffer is made; the
// form keeps its picture and, when asked, says the picture could not be loaded.
TEST_F(FormServices, PicturesClaimingTooManyPixelsAreRefusedFromTheHeader) {
    writeJpeg(path(QStringLiteral("img/huge.JPG")), quadrants(16, 16));
    QFile jpeg(path(QStringLiteral("img/huge.JPG")));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadWrite));
    QByteArray data = jpeg.readAll();
    // In a baseline frame header the marker is followed by a two-byte length and a one-byte
    // precision. So the height starts five bytes after the marker and the width two bytes later,
    // both big-endian.
    const qsizetype sof = data.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    const uchar dims[] = {0x96, 0x00, 0xB4, 0x00};   // height 38400, width 46080
    data.replace(sof + 5, 4, reinterpret_cast<const char*>(dims), 4);
    jpeg.seek(0);
    jpeg.write(data);
    jpeg.close();
    // The same for a bitmap: 50000 x 50000 pixels of 24 bits in a 54-byte file.
    QByteArray bmp("BM", 2);
    auto le32 = [&bmp](quint32 v) { for (int i = 0; i < 4; ++i) bmp += char((v >> (8 * i)) & 0xFF); };
    auto le16 = [&bmp](quint16 v) { bmp += char(v & 0xFF); bmp += char(v >> 8); };
    le32(54); le32(0); le32(54); le32(40); le32(50000); le32(50000); le16(1); le16(24);
    for (int i = 0; i < 6; ++i)
        le32(0);
    writeFile(path(QStringLiteral("img/wide.bmp")), bmp);

    QString error;
    // The refusal must come from the header check and be reported as "too large". In LoadPicture
    // the previous 3 x 3 picture must stay while one message is shown.
    EXPECT_TRUE(LoadJpegWithTurbo(path(QStringLiteral("img/huge.JPG")), &error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();
    for (const char* name : {"huge", "wide"}) {
        QPixmap previous(3, 3);
        previous.fill(Qt::yellow);
        TImage image;
        image.setPicture(previous);
        dialogs.clear();
        base->LoadPicture(&image, QLatin1String(name), true);
        ASSERT_EQ(dialogs.messages().size(), 1u) << name;
        EXPECT_EQ(dialogs.messages()[0].text, "Load Image Error!");
        EXPECT_EQ(image.Picture().size(), QSize(3, 3)) << name;
    }
}

// A progressive JPEG is decoded in one pass over the whole picture per scan, and an empty scan takes
// some ten bytes: a small file claiming a tall picture and thousands of scans kept the decoder busy for
// seconds. A real picture has about ten scans; one with more than libjpeg-turbo's limit (500) is
// refused like a damaged file.
TEST_F(FormServices, ProgressivePicturesWithEndlessScansAreRefused) {
    const struct {
        const char* name;
        int extraScans;   // copies of the first scan's header, without data, put before the end
        bool shown;
    } cases[] = {
        {"progressive", 0, true},
        {"endless_scans", 600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("img/%1.JPG").arg(QLatin1String(c.name)));
        // The file is encoded as progressive. The copies of the first scan header are then
        // inserted just before the last two bytes, which form the end-of-image marker.
        writeJpeg(file, quadrants(40, 30), TJFLAG_PROGRESSIVE);
        QFile jpeg(file);
        ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
        QByteArray data = jpeg.readAll();
        jpeg.close();
        const qsizetype sos = data.indexOf("\xFF\xDA");
        ASSERT_GT(sos, 0);
        // The big-endian length after the scan marker covers the header but not the marker itself,
        // hence the added 2.
        const QByteArray scan = data.mid(sos, 2 + (uchar(data[sos + 2]) << 8 | uchar(data[sos + 3])));
        data.insert(data.size() - 2, scan.repeated(c.extraScans));
        writeFile(file, data);

        QPixmap previous(3, 3);
        previous.fill(Qt::yellow);
        TImage image;
        image.setPicture(previous);
        dialogs.clear();
        base->LoadPicture(&image, QLatin1String(c.name), true);
        EXPECT_EQ(image.Picture().size(), c.shown ? QSize(40, 30) : QSize(3, 3));
        EXPECT_EQ(dialogs.messages().size(), c.shown ? 0u : 1u);
        QString error;
        EXPECT_EQ(LoadJpegWithTurbo(file, &error).isNull(), !c.shown);
        // The decoder's error must mention scans only for the refused file.
        EXPECT_EQ(error.contains(QStringLiteral("scans")), !c.shown) << error.toStdString();
    }
}

TEST_F(FormServices, HighlightFramesThePictureInItsParent) {
    auto parent = std::make_unique<QWidget>();
    auto* image = new TImage(parent.get());
    // The frame is one pixel larger on every side, (19, 29, 102, 82) around (20, 30, 100, 80). It
    // is placed in the picture's parent with a blue 4-pixel pen and no fill.
    image->setGeometry(20, 30, 100, 80);
    bool flag = false;
    base->HighlightPicture(image, flag);
    EXPECT_TRUE(flag);
    QPointer<QWidget> shape = base->HighlightShape;
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->parentWidget(), parent.get());
    EXPECT_EQ(shape->geometry(), QRect(19, 29, 102, 82));
    EXPECT_TRUE(shape->testAttribute(Qt::WA_TransparentForMouseEvents)); // clicks reach the picture
    auto* tshape = qobject_cast<TShape*>(shape.data());
    ASSERT_TRUE(tshape);
    EXPECT_EQ(tshape->PenColor(), QColor(Qt::blue));
    EXPECT_EQ(tshape->PenWidth(), 4);
    EXPECT_EQ(tshape->Brush().style(), Qt::NoBrush);

    // A second call toggles the flag back and reuses the same shape instead of making another.
    base->HighlightPicture(image, flag); // the same shape, flag back
    EXPECT_FALSE(flag);
    EXPECT_EQ(base->HighlightShape, shape.data());

    TShape frame;
    // FramePicture on a caller's shape widens it by two pixels on each side instead, giving (18,
    // 28, 104, 84).
    TBaseClass::FramePicture(image, &frame);
    EXPECT_EQ(frame.geometry(), QRect(18, 28, 104, 84));

    // Destroying the parent must leave HighlightShape null rather than pointing at a freed widget.
    parent.reset(); // a freed form takes the shape with it; the next highlight makes a new one
    EXPECT_EQ(base->HighlightShape, nullptr);
}

// ---- enabling inputs

TEST_F(FormServices, SetInputEnabledGreysAndClears) {
    TForm form(QStringLiteral("FrmSet"));
    // Registered first, the label takes component index 0.
    form.own(new QLabel(&form), QStringLiteral("LblFirst"), vkLabel); // a Tag of 0 means unbound
    auto* button =
        form.own(new TSpeedButtonEx(&form), QStringLiteral("SBunit"), vkSpeedButton | vkSpeedButtonEx);
    TSinglePara para;
    para.Pops.resize(2);
    para.Pops[0].DefNum = 6;
    para.Pops[1].DefNum = 0.6; // the variant shown
    button->Para = &para;
    button->ItemIndex = 1;
    auto* combo = form.own(new QComboBox(&form), QStringLiteral("CBlist"), vkComboBox);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("10"), QStringLiteral("20")});
    combo->setCurrentIndex(1);
    // The combo's Tag holds the component index of the speed button, which binds the two. The
    // plain combo keeps Tag 0 and so stays unbound.
    setTag(combo, form.componentIndex(button));
    auto* plain = form.own(new QComboBox(&form), QStringLiteral("CBplain"), vkComboBox);
    plain->addItems({QStringLiteral("a"), QStringLiteral("b")});
    plain->setCurrentIndex(1);
    auto* edit = form.own(new QLineEdit(QStringLiteral("5"), &form), QStringLiteral("EdtX"), vkEdit);
    auto* rich = form.own(new TRichEdit(&form), QStringLiteral("reX"), vkRichEdit);
    rich->setPlainText(QStringLiteral("keep"));
    const QColor grey(0xC8, 0xD0, 0xD4);

    // The third argument asks for clearing. Disabling the bound combo also disables its button,
    // empties the selection to -1 and sets the grey base for the disabled state.
    base->SetInputEnabled(combo, false, true, &form);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(combo->currentText().isEmpty());
    EXPECT_EQ(combo->palette().color(QPalette::Disabled, QPalette::Base), grey);
    base->SetInputEnabled(combo, true, false, &form);
    EXPECT_TRUE(button->isEnabled());
    // Re-enabling fills the combo with the DefNum of the variant at the button's ItemIndex, here
    // Pops[1] = 0.6.
    EXPECT_EQ(combo->currentText(), "0.6"); // the default of the unit shown

    // Without clearing, a disabled unbound combo keeps index 1. Enabling it selects item 0 and
    // drops the grey.
    base->SetInputEnabled(plain, false, false, &form);
    EXPECT_EQ(plain->currentIndex(), 1); // not cleared
    base->SetInputEnabled(plain, true, false, &form);
    EXPECT_EQ(plain->currentIndex(), 0); // enabling an unbound combo selects item 0
    EXPECT_NE(plain->palette().color(QPalette::Base), grey);

    // Clearing empties a line edit. Without clearing, the rich edit keeps its text but still turns
    // grey while disabled.
    base->SetInputEnabled(edit, false, true, &form);
    base->SetInputEnabled(rich, false, false, &form);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(rich->toPlainText(), "keep");
    EXPECT_EQ(rich->palette().color(QPalette::Disabled, QPalette::Base), grey);
    base->SetInputEnabled(rich, true, false, &form);
    EXPECT_TRUE(rich->isEnabled());
    EXPECT_NE(rich->palette().color(QPalette::Base), grey);
}

// ---- information box

TEST_F(FormServices, InfoBoxIsMadeOnceAndFilledEveryTime) {
    // ShowInfoBox makes the global FrmMsg on the first call and reuses it afterwards, and the
    // scripted exec reads its title and lines at show time. The title is the cached MSGINFO text,
    // "Explanation".
    QPointer<TFrmMsg> first;
    QStringList seen;
    for (const char* line : {"KTN1 title", "KTN3 title"}) {
        dialogs.answerExec([&](QDialog*) {
            seen << FrmMsg->windowTitle() + QLatin1Char('|') + FrmMsg->Lblmsg->text() + QLatin1Char('|') +
                        FrmMsg->LblRant->text();
            return int(platform::mrOk);
        });
        base->ShowInfoBox(QLatin1String(line), QStringLiteral("second line"));
        if (!first)
            first = FrmMsg;
    }
    EXPECT_EQ(first.data(), FrmMsg);
    EXPECT_EQ(seen,
              QStringList({"Explanation|KTN1 title|second line", "Explanation|KTN3 title|second line"}));
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[0].dialogName, "FrmMsg");
    // FrmMsg is a global that outlives the fixture, so it is deleted here.
    delete FrmMsg;
}

} // namespace
