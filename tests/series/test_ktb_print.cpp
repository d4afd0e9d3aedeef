// The Print button of a calculated KTB form: the record prints the eccentricity only in the
// horizontal mounting, each mounting with its picture (the rows, the PDF and the HTML page: the
// conformance suite).
#include "series/KtbFixture.h"

using namespace ktbtest;

namespace {

using KtbPrint = seriestest::WiredFixture<KtbForm>;

TEST_F(KtbPrint, EccentricityIsPrintedOnlyInTheHorizontalMounting) {
    enter(2, 0, "0.5", "200", "80", "1.5");
    calculate();
    QString pdfText;
    const TPrintPara vertical = print(&pdfText);
    EXPECT_EQ(vertical.SeriesTitle, "KTB-Z Series");
    EXPECT_EQ(vertical.PictureKey, "KTB/KTB_1");
    ASSERT_EQ(vertical.Inputs.size(), 6) << "no eccentricity in the vertical mounting";
    EXPECT_EQ(vertical.Inputs[0].Value, form->find<QAbstractButton>(QStringLiteral("RBMS1"))->text());
    EXPECT_EQ(vertical.Inputs[1].Value, "KTB16-Z");
    EXPECT_EQ(vertical.Inputs[2].Value, QStringLiteral("0.5") + button("SBP")->Caption());
    EXPECT_EQ(vertical.Inputs[5].Value, QStringLiteral("1.5") + button("SBM")->Caption());
    ASSERT_EQ(vertical.Results.size(), 3);
    EXPECT_EQ(vertical.Results[0].Name, form->find<QLabel>(QStringLiteral("LBlPR"))->text());

    mounting(1);
    type("CBL", QStringLiteral("15"));
    calculate();
    const TPrintPara horizontal = print(&pdfText);
    EXPECT_EQ(horizontal.PictureKey, "KTB/KTB_2");
    ASSERT_EQ(horizontal.Inputs.size(), 7);
    EXPECT_EQ(horizontal.Inputs[6].Value, QStringLiteral("15") + button("SBL")->Caption());
}

} // namespace
