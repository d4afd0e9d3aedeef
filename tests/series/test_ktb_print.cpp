// The Print button of a calculated KTB form: the print record carries what the form shows (the
// eccentricity only in the horizontal mounting), the PDF report holds every row, and the HTML page
// builds from the same record.
#include "series/KtbFixture.h"

#include "core/print/HtmlExport.h"

using namespace ktbtest;

namespace {

using KtbPrint = seriestest::WiredFixture<KtbForm>;

TEST_F(KtbPrint, PrintAndHtmlCarryEveryShownRow) {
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
    seriestest::ExpectRowsAsShown(vertical, form.get(), 1);
    EXPECT_EQ(vertical.Results[0].Name, form->find<QLabel>(QStringLiteral("LBlPR"))->text());

    // The HTML page of the same record names every input and result.
    const QString page = BuildHtmlPage(vertical, QStringLiteral("KVS"), QStringLiteral("ktb")).join(QLatin1Char('\n'));
    for (const TInPutNameValue& in : vertical.Inputs)
        EXPECT_TRUE(page.contains(HtmlText(in.Value))) << in.Value.toStdString();
    for (const TResultValue& r : vertical.Results)
        EXPECT_TRUE(page.contains(HtmlText(r.Range))) << r.Range.toStdString();

    mounting(1);
    type("CBL", QStringLiteral("15"));
    calculate();
    const TPrintPara horizontal = print(&pdfText);
    EXPECT_EQ(horizontal.PictureKey, "KTB/KTB_2");
    ASSERT_EQ(horizontal.Inputs.size(), 7);
    EXPECT_EQ(horizontal.Inputs[6].Value, QStringLiteral("15") + button("SBL")->Caption());

    if (printtest::PdfToText().isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const seriestest::FlatText pdf(pdfText);
    EXPECT_TRUE(pdf.has(QStringLiteral("KTB-Z Series")));
    seriestest::ExpectHoldsRecord(pdf, horizontal);
}

} // namespace
