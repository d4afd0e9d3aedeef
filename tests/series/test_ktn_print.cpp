// The Print button of a calculated KTN form: the print record carries what the form shows, and the
// report written from it holds every input and result row.
#include "series/KtnFixture.h"

using namespace ktntest;

namespace {

using KtnPrint = seriestest::WiredFixture<KtnForm>;

TEST_F(KtnPrint, PrintButtonHandsTheShownCalculationToTheReport) {
    chooseModel(2);
    type("CBPress", QStringLiteral("0.5"));
    type("cbAVGV", QStringLiteral("200"));
    typeLoad(QStringLiteral("1.5"));
    type("CBLx", QStringLiteral("10"));
    calculate();
    ASSERT_TRUE(form->PrintButton()->isEnabled());

    QString pdfText;
    const TPrintPara seen = print(&pdfText, QStringLiteral("J. Doe"), QStringLiteral("Line 3 <gripper> & feeder"));

    EXPECT_EQ(seen.SeriesTitle, "KTN Series");
    EXPECT_EQ(seen.PictureKey, "KTN/KTN_1");
    ASSERT_EQ(seen.Inputs.size(), 12);
    EXPECT_EQ(seen.Inputs[1].Value, "KTN12");
    EXPECT_EQ(seen.Inputs[2].Value, QStringLiteral("0.5") + button("SBpress")->Caption());
    ASSERT_EQ(seen.Results.size(), form->RowCount());
    seriestest::ExpectRowsAsShown(seen, form.get(), 0);
    EXPECT_TRUE(FrmPrint->PrintPara.Inputs.isEmpty()) << "the record is emptied when the dialog closes";

    if (printtest::PdfToText().isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const seriestest::FlatText pdf(pdfText);
    EXPECT_TRUE(pdf.has(QStringLiteral("Line 3 <gripper> & feeder")));
    EXPECT_TRUE(pdf.has(QStringLiteral("J. Doe")));
    EXPECT_TRUE(pdf.has(QStringLiteral("KTN Series")));
    seriestest::ExpectHoldsRecord(pdf, seen);
}

} // namespace
