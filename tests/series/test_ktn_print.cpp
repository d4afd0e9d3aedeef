// The Print button of a calculated KTN form: the record carries the series' title and picture, every
// input with its unit and every row (the rows themselves, the PDF and the HTML page: the conformance
// suite).
#include "series/KtnFixture.h"

using namespace ktntest;

namespace {

using KtnPrint = seriestest::WiredFixture<KtnForm>;

TEST_F(KtnPrint, PrintButtonHandsTheShownCalculationToTheReport) {
    enterPrintableInputs();
    calculate();
    ASSERT_TRUE(form->PrintButton()->isEnabled());

    QString pdfText;
    const TPrintPara seen = print(&pdfText);

    EXPECT_EQ(seen.SeriesTitle, "KTN Series");
    EXPECT_EQ(seen.PictureKey, "KTN/KTN_1");
    ASSERT_EQ(seen.Inputs.size(), 12);
    EXPECT_EQ(seen.Inputs[1].Value, "KTN12");
    EXPECT_EQ(seen.Inputs[2].Value, QStringLiteral("0.5") + button("SBpress")->Caption());
    EXPECT_EQ(seen.Results.size(), form->RowCount());
}

} // namespace
