// Every series form the program registers opens from its button in the main window, calculates with
// the real catalogue and library without any box, and goes back to the main page on Return.
#include "series/AllFormsFixture.h"

#include <QScreen>
#include <QStackedWidget>

namespace {

using AllForms = seriestest::AllFormsFixture;

TEST_F(AllForms, EveryRegisteredSeriesOpensCalculatesAndReturns) {
    window = std::make_unique<TFrmMainShell>();
    window->show();
    QStringList opened;
    for (const SeriesLauncher& l : SeriesLaunchers()) {
        const QString code = QLatin1String(l.code);
        TSkinButton* skb = window->SeriesButton(code);
        ASSERT_TRUE(skb) << l.code;
        EXPECT_EQ(skb->isEnabled(), SeriesFormAvailable(l)) << l.code;
        if (!SeriesFormAvailable(l))
            continue;
        boxes.clear();
        QTest::mouseClick(skb, Qt::LeftButton);
        auto* form = dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
        ASSERT_TRUE(form) << l.code;
        EXPECT_EQ(window->nbMainShell->currentIndex(), 1) << l.code;
        EXPECT_TRUE(form->isVisible()) << l.code;

        form->CalculateButton()->click();
        EXPECT_TRUE(form->ResultsValid()) << l.code;
        EXPECT_TRUE(boxes.messages().empty()) << l.code << ": " << (boxes.messages().empty() ? "" :
                                                   boxes.messages().front().text.toStdString());
        for (int n = 0; n < form->RowCount(); ++n)
            EXPECT_FALSE(form->Row(n).verdict.isEmpty() && !form->Row(n).value.isEmpty()) << l.code << " row " << n;

        form->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
        EXPECT_EQ(window->nbMainShell->currentIndex(), 0) << l.code;
        opened << code;
    }
    // At least the forms of the first families; every one the launcher table has a form for was opened.
    for (const char* code : {"KTN", "KTB", "RV4K", "RV4KW", "NQE", "NUR"})
        EXPECT_TRUE(opened.contains(QLatin1String(code))) << code;
}

// What the window's backing store holds: what the screen shows.
QImage OnScreen(QWidget* window) {
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A form kept after Return holds no decoded picture while hidden; its button brings it back with the
// pictures it showed, and the window shows it as it did before.
TEST_F(AllForms, AFormShownAgainShowsItsPictures) {
    showWindow();
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        std::vector<QImage> shown;
        for (const auto& m : form->Mountings()) {
            shown.push_back(m.picture->Picture().toImage());
            EXPECT_FALSE(shown.back().isNull()) << l.code;
        }
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
        ASSERT_TRUE(form->isHidden()) << l.code;
        for (const auto& m : form->Mountings())
            EXPECT_TRUE(m.picture->Picture().isNull()) << l.code;

        ASSERT_EQ(open(l), form) << l.code;
        ASSERT_TRUE(form->isVisible()) << l.code;
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(form->Mountings()[i].picture->Picture().toImage(), shown[i]) << l.code << " picture " << i;
        // The window comes to show the form as the form paints itself now, not what stood there before.
        const auto onScreen = [&] {
            return OnScreen(window.get()) == window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_TRUE(QTest::qWaitFor(onScreen, 3000)) << l.code << ": the window does not show the form";
    });
}

} // namespace
