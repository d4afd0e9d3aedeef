// Every series form the program registers opens from its button in the main window, calculates with
// the real catalogue and library without any box, and goes back to the main page on Return.
#include "series/AllFormsFixture.h"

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
    // The program's forms so far, in launcher order: KT family (KTN, KTB), the whole RV family (RV4K
    // and RV4D on both buttons each), NQE and NUR.
    EXPECT_EQ(opened, (QStringList{"NQE", "RZ4K", "NUR", "KTB", "KTN", "RV4E", "RV4EZ1", "RV4K", "RV4KW", "RV4T",
                                   "RV4TT", "RV4D", "RV4DW", "RV5K", "RV5T", "RV5TT", "RV6D"}));
}

} // namespace
