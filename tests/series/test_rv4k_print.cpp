// The Print button of a calculated RV4KW form: the print record carries what the form shows under the
// variant's names, the PDF report holds every input and result row, and the HTML page builds from the
// same record.
#include "series/Rv4kFixture.h"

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

using namespace rv4ktest;

namespace {

class Rv4kPrint : public Rv4kForm {
protected:
    void SetUp() override {
        Rv4kForm::SetUp();
        InstallSeriesServices();
        openForm("RV4KW");
    }
    void TearDown() override {
        series::SeriesFormHooks::Print = nullptr;
        series::SeriesFormHooks::Save = nullptr;
        series::SeriesFormHooks::RestoreFormHistory = nullptr;
        series::SeriesFormHooks::CompositeLoad = nullptr;
        series::SeriesFormHooks::Closing = nullptr;
        delete FrmPrint;
        Rv4kForm::TearDown();
    }
};

TEST_F(Rv4kPrint, PrintAndHtmlCarryEveryInputAndRow) {
    chooseModel(3);
    form->MountingClick(3);
    type("CBPress", QStringLiteral("0.6"));
    type("cbAVGV", QStringLiteral("300"));
    typeLoad(QStringLiteral("4"));
    choose("CBSt1", 1);
    choose("CBSt2", 2);   // the stopper: row 11 prints empty
    calculate();
    ASSERT_TRUE(form->PrintButton()->isEnabled());

    TPrintPara seen;
    QString pdfText;
    QTemporaryDir out;
    boxes.answerExec([&](QDialog*) {
        TFrmPrint* dialog = FrmPrint;
        seen = dialog->PrintPara;
        dialog->EdtUser->setText(QStringLiteral("J. Doe"));
        dialog->CollectPrintHeader();
        if (TReportForm* report = dialog->BuildReport()) {
            const QString pdf = out.filePath(QStringLiteral("rv4kw.pdf"));
            if (WriteReportPdf(report->QuickRMain, pdf))
                pdfText = printtest::PdfText(pdf);
        }
        return int(QDialog::Rejected);
    });
    form->PrintButton()->click();

    EXPECT_EQ(seen.SeriesTitle, "RV4KW Series");
    EXPECT_EQ(seen.PictureKey, "RV4K/RV4K_4");
    EXPECT_EQ(seen.MountingText, form->find<QRadioButton>(QStringLiteral("RBChuizhi"))->text());
    ASSERT_EQ(seen.Inputs.size(), 13);
    EXPECT_EQ(seen.Inputs[1].Value, "RV4KW32");
    EXPECT_EQ(seen.Inputs[2].Value, QStringLiteral("0.6") + button("SBpress")->Caption());
    EXPECT_TRUE(seen.Inputs[6].Value.isEmpty());
    EXPECT_EQ(seen.Inputs[7].Name, form->find<QLabel>(QStringLiteral("LblSt1"))->text());
    EXPECT_EQ(seen.Inputs[8].Value, combo("CBSt2")->currentText());
    ASSERT_EQ(seen.Results.size(), 11);
    for (int n = 1; n <= 11; ++n) {
        const series::RowView r = form->Row(n);
        EXPECT_EQ(seen.Results[n - 1].Value, r.value) << n;
        EXPECT_EQ(seen.Results[n - 1].Range, r.range) << n;
        EXPECT_EQ(seen.Results[n - 1].Verdict, r.verdict) << n;
    }
    EXPECT_TRUE(seen.Results[10].Value.isEmpty());
    EXPECT_FALSE(seen.Results[9].Value.isEmpty());

    const QString page = BuildHtmlPage(seen, QStringLiteral("KVS"), QStringLiteral("rv4kw")).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(HtmlText(seen.SeriesTitle)));
    for (const TInPutNameValue& in : seen.Inputs)
        EXPECT_TRUE(page.contains(HtmlText(in.Value))) << in.Value.toStdString();
    for (const TResultValue& r : seen.Results)
        for (const QString& cell : {r.Name, r.Range})
            EXPECT_TRUE(page.contains(HtmlText(cell))) << cell.toStdString();

    if (printtest::PdfToText().isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QString flat = pdfText;
    flat.remove(QRegularExpression(QStringLiteral("\\s")));
    const auto has = [&flat](const QString& s) { return flat.contains(QString(s).remove(QRegularExpression("\\s"))); };
    EXPECT_TRUE(has(QStringLiteral("RV4KW Series")));
    EXPECT_TRUE(has(QStringLiteral("J. Doe")));
    for (const TInPutNameValue& in : seen.Inputs) {
        EXPECT_TRUE(has(in.Name)) << in.Name.toStdString();
        EXPECT_TRUE(has(in.Value)) << in.Value.toStdString();
    }
    for (const TResultValue& r : seen.Results)
        for (const QString& cell : {r.Name, r.Unit, r.Value, r.Range, r.Verdict})
            EXPECT_TRUE(has(cell)) << cell.toStdString();
}

} // namespace
