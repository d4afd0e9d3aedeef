// The Print button of a calculated KTB form: the print record carries what the form shows (the
// eccentricity only in the horizontal mounting), the PDF report holds every row, and the HTML page
// builds from the same record.
#include "series/KtbFixture.h"

#include "../core/fixtures/print/PrintTestSupport.h"
#include "core/print/FrmPrint.h"
#include "core/print/HtmlExport.h"
#include "core/print/ReportForms.h"
#include "core/print/ReportModel.h"
#include "core/widgets/StdControls.h"
#include "series/engine/SeriesServices.h"

#include <QDialog>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace ktbtest;

namespace {

class KtbPrint : public KtbForm {
protected:
    void SetUp() override {
        KtbForm::SetUp();
        InstallSeriesServices();
    }
    void TearDown() override {
        series::SeriesFormHooks::Print = nullptr;
        series::SeriesFormHooks::Save = nullptr;
        series::SeriesFormHooks::RestoreFormHistory = nullptr;
        series::SeriesFormHooks::CompositeLoad = nullptr;
        series::SeriesFormHooks::Closing = nullptr;
        delete FrmPrint;
        KtbForm::TearDown();
    }
    // Presses Print and answers the dialog: the record seen and the text of the PDF written from it.
    TPrintPara print(QString* pdfText) {
        TPrintPara seen;
        boxes.answerExec([&](QDialog*) {
            TFrmPrint* dialog = FrmPrint;
            seen = dialog->PrintPara;
            dialog->CollectPrintHeader();
            if (TReportForm* report = dialog->BuildReport()) {
                const QString pdf = out.filePath(QStringLiteral("ktb.pdf"));
                if (WriteReportPdf(report->QuickRMain, pdf))
                    *pdfText = printtest::PdfText(pdf);
            }
            return int(QDialog::Rejected);
        });
        form->PrintButton()->click();
        return seen;
    }
    QTemporaryDir out;
};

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
    for (int n = 1; n <= 3; ++n) {
        const series::RowView r = form->Row(n);
        EXPECT_EQ(vertical.Results[n - 1].Value, r.value) << n;
        EXPECT_EQ(vertical.Results[n - 1].Range, r.range) << n;
        EXPECT_EQ(vertical.Results[n - 1].Verdict, r.verdict) << n;
    }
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
    QString flat = pdfText;
    flat.remove(QRegularExpression(QStringLiteral("\\s")));
    const auto has = [&flat](const QString& s) { return flat.contains(QString(s).remove(QRegularExpression("\\s"))); };
    EXPECT_TRUE(has(QStringLiteral("KTB-Z Series")));
    for (const TInPutNameValue& in : horizontal.Inputs) {
        EXPECT_TRUE(has(in.Name)) << in.Name.toStdString();
        EXPECT_TRUE(has(in.Value)) << in.Value.toStdString();
    }
    for (const TResultValue& r : horizontal.Results)
        for (const QString& cell : {r.Name, r.Unit, r.Value, r.Range, r.Verdict})
            EXPECT_TRUE(has(cell)) << cell.toStdString();
}

} // namespace
