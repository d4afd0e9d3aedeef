// The agreement at start-up: refused, it ends the program; agreed, "don't show again" is
// remembered; its captions come from AppSet.ini; its printout runs over as many pages as the
// picture needs.
#include "core/CommonUnit.h"
#include "core/StartUp.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"
#include "platform/FileTimes.h"
#include "platform/IniFile.h"
#include "settings/FrmAgreement.h"
#include "support/WindowKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QScrollArea>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

const char* const kEnglishSection = "[English]\nFontName=DejaVu Serif\nlabTitle=Agreement\nskbAgree=I agree\n"
                                    "skbUnAgree=I do not agree\nConfirme=Again?\nMessage1=Show it again\n"
                                    "Message2=next time?\nDisplay=Show\nUnDisplay=Hide\n";

// The settings file the program ships: its language sections hold the agreement's captions.
const char* const kShippedIni = KVS_TEST_DATA_DIR "/../data/AppSet.ini.template";

QString ShippedText(const char* language, const char* key) {
    return platform::IniFile(QString::fromUtf8(kShippedIni)).readString(QLatin1String(language), QLatin1String(key));
}

// The name a screen reader hears for the control.
QString Spoken(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

class Agreement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Language"));
        writePicture(900);
        writeIni("English", kEnglishSection);
    }
    void writePicture(int height, const char* language = "English") {
        QImage picture(500, height, QImage::Format_RGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("Language/%1.bmp").arg(QLatin1String(language))), "BMP"));
    }
    void writeIni(const char* language, const char* section) {
        QFile f(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[System]\nDisplayAgree=1\nDefaultLanguage=") + language + "\n" + section);
        f.close();
        ASSERT_TRUE(platform::restoreFileTime(f.fileName(), QStringLiteral("2026-01-02 03:04")));
        PrepareProgram(dir.path());   // DisplayAgree and the file's stamp, as start-up takes them
    }
    // The shipped language sections, opened in `language`.
    void writeShippedIni(const char* language) {
        QFile shipped(QString::fromUtf8(kShippedIni));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QByteArray text = shipped.readAll();
        const qsizetype sections = text.indexOf("\n[", 1);   // past [System]
        ASSERT_GT(sections, 0);
        writeIni(language, text.mid(sections + 1).constData());
    }
    // Runs the start-up step; `hands` acts on the shown dialog.
    bool run(const std::function<void(TFrmAgreement&)>& hands) {
        boxes.answerExec([hands](QDialog* host) {
            host->show();
            auto* form = host->findChild<TFrmAgreement*>();
            EXPECT_NE(form, nullptr);
            if (form)
                hands(*form);
            return host->result();
        });
        return RunAgreement();
    }
    // The print preview, answered with the number of pages it shows.
    void answerPreview(int& pages) {
        boxes.answerExec([&pages](QDialog* preview) {
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) {
                widget->updatePreview();
                pages = widget->pageCount();
            }
            return 0;
        });
    }
    int shown() const {
        int n = 0;
        for (const auto& c : boxes.calls())
            n += c.kind == platform::ScriptedDialogService::Call::Exec && c.dialogName == QLatin1String("FrmAgreement");
        return n;
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
};

TEST_F(Agreement, DisagreeingOrClosingEndsTheProgram) {
    EXPECT_FALSE(run([](TFrmAgreement& d) { QTest::mouseClick(d.skbUnAgree, Qt::LeftButton); }));
    EXPECT_FALSE(run([](TFrmAgreement& d) { QTest::mouseClick(d.CloseButton, Qt::LeftButton); }));
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_TRUE(platform::IniFile(AppSetIniPath()).readBool(QStringLiteral("System"), QStringLiteral("DisplayAgree"), false));
}

TEST_F(Agreement, DontShowAgainIsRememberedForTheNextStart) {
    for (const bool showAgain : {true, false}) {
        writeIni("English", kEnglishSection);
        boxes.clear();
        boxes.answerMessage(showAgain ? platform::mrYes : platform::mrNo);
        EXPECT_TRUE(run([](TFrmAgreement& d) { QTest::mouseClick(d.skbAgree, Qt::LeftButton); }));
        ASSERT_EQ(boxes.messages().size(), 1u);
        const platform::MessageRequest q = boxes.messages().front();
        EXPECT_EQ(q.text, "Show it again\r\nnext time?");
        EXPECT_EQ(q.caption, "Again?");
        EXPECT_EQ(q.yesText, "Show");
        EXPECT_EQ(q.noText, "Hide");
        EXPECT_FALSE(q.borderIcons);
        EXPECT_EQ(platform::fileStamp(AppSetIniPath()), "2026-01-02 03:04");

        // The next start.
        boxes.clear();
        PrepareProgram(dir.path());
        EXPECT_EQ(DisplayAgree, showAgain);
        boxes.answerExec([](QDialog* host) {
            host->findChild<TFrmAgreement*>()->skbUnAgreeClick();
            return host->result();
        });
        EXPECT_EQ(RunAgreement(), !showAgain);
        EXPECT_EQ(shown(), showAgain ? 1 : 0);
    }
}

TEST_F(Agreement, CaptionsAndFontComeFromTheLanguagesSection) {
    run([](TFrmAgreement& d) {
        EXPECT_EQ(d.labTitle->text(), "Agreement");
        EXPECT_EQ(d.skbAgree->Caption(), "I agree");
        EXPECT_EQ(d.skbUnAgree->Caption(), "I do not agree");
        EXPECT_EQ(d.skbAgree->font().family(), "DejaVu Serif");
        EXPECT_EQ(d.imgAgree->height(), 900);
        QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
    });
    writeIni("English", "");
    run([](TFrmAgreement& d) {
        EXPECT_EQ(d.skbAgree->Caption(), "agree");
        EXPECT_EQ(d.labTitle->text(), "User agreement");
        QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
    });
}

TEST_F(Agreement, ThePrintoutTakesAPagePer1025RowsOfThePicture) {
    const struct {
        int height;
        int pages;
    } cases[] = {{900, 1}, {1025, 1}, {1389, 2}, {2100, 3}};
    for (const auto& c : cases) {
        writePicture(c.height);
        int pages = -1;
        run([&](TFrmAgreement& d) {
            answerPreview(pages);
            QTest::mouseClick(d.skbPrint, Qt::LeftButton);
            QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
        });
        EXPECT_EQ(pages, c.pages) << c.height;
    }
}

// The colour of the stripe of 100 rows that row y lies in.
QColor StripeColour(int y) { return QColor::fromHsv((y / 100) * 17 % 360, 255, 220); }

// A printed page: each page an image of the printable area of the preview's paper, 100 pixels an inch.
struct ImagePages {
    QList<QImage> pages;
    QSize size;
    QPainter painter;
    explicit ImagePages(const QSizeF& printableMm) : size((printableMm * (100 / 25.4)).toSize()) { next(); }
    bool next() {
        if (painter.isActive())
            painter.end();
        pages.append(QImage(size, QImage::Format_RGB32));
        pages.back().fill(Qt::white);
        return painter.begin(&pages.back());
    }
};

// Printed over pages of the real paper, a tall picture loses no row and repeats none: every stripe of
// 100 rows shows over the pages at its full height, and the page count stays one a 1025 rows.
TEST_F(Agreement, ThePrintoutShowsEveryRowOfThePictureOnce) {
    for (const int height : {900, 1389, 2100}) {
        SCOPED_TRACE(height);
        QImage picture(500, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, StripeColour(y));
        ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("Language/English.bmp")), "BMP"));
        std::unique_ptr<ImagePages> printed;
        run([&](TFrmAgreement& d) {
            boxes.answerExec([&](QDialog* dialog) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
                EXPECT_NE(preview, nullptr);
                if (!preview)
                    return 0;
                const QPrinter* paper = preview->printer();
                printed = std::make_unique<ImagePages>(paper->pageLayout().paintRect(QPageLayout::Millimeter).size());
                PaintAgreementPages(printed->painter, QRectF(QPointF(0, 0), printed->size), d.imgAgree->Picture().toImage(),
                                    [&] { return printed->next(); });
                printed->painter.end();
                return 0;
            });
            QTest::mouseClick(d.skbPrint, Qt::LeftButton);
            QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
        });
        ASSERT_TRUE(printed);
        EXPECT_EQ(printed->pages.size(), (height + 1024) / 1025);
        // Down the middle of the picture on every page: how many pixel rows each stripe takes.
        std::map<int, int> rowsOf;
        for (const QImage& page : printed->pages) {
            const int x = page.width() / 2;
            for (int y = 0; y < page.height(); ++y)
                for (int stripe = 0; stripe * 100 < height; ++stripe)
                    if (page.pixel(x, y) == StripeColour(stripe * 100).rgb())
                        ++rowsOf[stripe];
        }
        const double scale = double(rowsOf[0]) / 100;
        EXPECT_GT(scale, 0.5);
        for (int stripe = 0; stripe * 100 < height; ++stripe) {
            const int rows = qMin(100, height - stripe * 100);
            EXPECT_NEAR(rowsOf[stripe], rows * scale, 2.5) << "stripe " << stripe;
        }
    }
}

// From the German agreement, the Japanese one in a window of its own. A screen reader names each
// window and the picture of the text it opens on by the German title, as the shipped settings give it.
TEST_F(Agreement, TheJapaneseAgreementFromAnotherLanguage) {
    const QString title = ShippedText("German", "labTitle");
    ASSERT_FALSE(title.isEmpty());
    ASSERT_NE(title, ShippedText("English", "labTitle"));
    writePicture(900, "German");
    writePicture(1389, "Japanese");
    writeShippedIni("German");
    int pages = -1;
    run([&](TFrmAgreement& d) {
        ASSERT_TRUE(d.skbJapen->isVisible());
        EXPECT_EQ(d.labTitle->text(), title);
        EXPECT_EQ(Spoken(d.ScrollBox1), title);
        boxes.answerExec([&](QDialog* host) {
            host->show();
            auto* japanese = host->findChild<TFrmAgreement_Japen*>();
            EXPECT_NE(japanese, nullptr);
            if (!japanese)
                return 0;
            EXPECT_EQ(japanese->labTitle1->text(), title);
            EXPECT_EQ(testsupport::WindowName(host), title);
            EXPECT_EQ(Spoken(japanese->ScrollBox1), title);
            EXPECT_EQ(japanese->imgAgree->height(), 1389);
            answerPreview(pages);
            QTest::mouseClick(japanese->skbPrint1, Qt::LeftButton);
            QTest::mouseClick(japanese->skbClose, Qt::LeftButton);
            return host->result();
        });
        QTest::mouseClick(d.skbJapen, Qt::LeftButton);
        QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
    });
    EXPECT_EQ(pages, 2);

    writePicture(900, "Japanese");
    writeIni("Japanese", "");
    run([](TFrmAgreement& d) {
        EXPECT_FALSE(d.skbJapen->isVisible());   // the agreement is Japanese already
        EXPECT_EQ(d.imgAgree->height(), 900);
        QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
    });
}

// The agreement is shown before the language file is read, in the language of its settings section:
// the title-bar close button, reached by Tab past its buttons, and the Japanese agreement's are heard
// in that language too, named and described by the section's word for closing, as the skinned
// dialogs name theirs by their close hint.
TEST_F(Agreement, TheTitleBarCloseButtonsAreHeardInTheAgreementsLanguage) {
    writePicture(900, "Japanese");
    for (const char* language : {"German", "Russian"}) {
        SCOPED_TRACE(language);
        const QString close = ShippedText(language, "skbClose");
        ASSERT_FALSE(close.isEmpty());
        ASSERT_NE(close, "Close");
        writePicture(900, language);
        writeShippedIni(language);
        const auto expectHeard = [&](QWidget* button) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->role(), QAccessible::Button);
            EXPECT_EQ(a->text(QAccessible::Name), close);
            EXPECT_EQ(a->text(QAccessible::Description), close);
        };
        run([&](TFrmAgreement& d) {
            ASSERT_TRUE(testsupport::Activate(*d.window()));
            for (int tabs = 0; tabs < 10 && !testsupport::OnTitleBar(QApplication::focusWidget()); ++tabs)
                ASSERT_TRUE(testsupport::PressKey(Qt::Key_Tab));
            EXPECT_EQ(QApplication::focusWidget(), d.CloseButton);
            expectHeard(QApplication::focusWidget());
            boxes.answerExec([&](QDialog* host) {
                host->show();
                if (auto* japanese = host->findChild<TFrmAgreement_Japen*>()) {
                    expectHeard(japanese->CloseButton);
                    QTest::mouseClick(japanese->CloseButton, Qt::LeftButton);
                } else {
                    ADD_FAILURE() << "no Japanese agreement";
                }
                return host->result();
            });
            QTest::mouseClick(d.skbJapen, Qt::LeftButton);
            QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
        });
    }
}

TEST_F(Agreement, AMissingPictureOrAnUnknownLanguage) {
    writeIni("Klingon", "");   // no such language: the English agreement
    EXPECT_FALSE(run([](TFrmAgreement& d) {
        EXPECT_EQ(d.imgAgree->height(), 900);
        EXPECT_FALSE(d.skbJapen->isVisible());   // no Japanese agreement ships
        QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
    }));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Language/English.bmp"))));
    writeIni("English", kEnglishSection);
    boxes.clear();
    EXPECT_FALSE(RunAgreement());
    EXPECT_EQ(shown(), 0);
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_TRUE(boxes.messages().front().text.contains("English.bmp"));
}

// The picture decoded ahead at start-up is shown only while it is the file the dialog asks for, unchanged;
// a start that shows no agreement decodes none.
TEST_F(Agreement, ThePictureReadAheadIsShownOnlyWhileItsFileIsUnchanged) {
    ReadAgreementPictureAhead();
    EXPECT_FALSE(run([](TFrmAgreement& d) {
        EXPECT_EQ(d.imgAgree->height(), 900);
        QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
    }));
    ReadAgreementPictureAhead();
    writePicture(1500);   // replaced after the read-ahead
    EXPECT_FALSE(run([](TFrmAgreement& d) {
        EXPECT_EQ(d.imgAgree->height(), 1500);
        QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
    }));
    ReadAgreementPictureAhead();
    writePicture(700, "German");
    writeIni("German", "");   // another language chosen after the read-ahead
    EXPECT_FALSE(run([](TFrmAgreement& d) {
        EXPECT_EQ(d.imgAgree->height(), 700);
        QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
    }));
    platform::IniFile(AppSetIniPath()).writeBool(QStringLiteral("System"), QStringLiteral("DisplayAgree"), false);
    PrepareProgram(dir.path());
    ASSERT_FALSE(DisplayAgree);
    ReadAgreementPictureAhead();
    writePicture(300);
    EXPECT_TRUE(RunAgreement());   // not shown
    writeIni("English", kEnglishSection);
    EXPECT_FALSE(run([](TFrmAgreement& d) {
        EXPECT_EQ(d.imgAgree->height(), 300);
        QTest::mouseClick(d.skbUnAgree, Qt::LeftButton);
    }));
}

} // namespace
