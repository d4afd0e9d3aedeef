// The Print button of a calculated NUR form: the print record carries what the form shows, the
// report written from it to PDF holds every input and result row, and the HTML page builds from it.
#include "series/NurFixture.h"

#include "../core/fixtures/print/PrintTestSupport.h"
#include "core/print/FrmPrint.h"
#include "core/print/HtmlExport.h"
#include "core/synthesis/FrmSynthesis.h"
#include "core/print/ReportForms.h"
#include "core/print/ReportModel.h"
#include "core/widgets/StdControls.h"
#include "series/engine/SeriesServices.h"

#include <QDialog>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace nurtest;

namespace {

class NurPrint : public NurForm {
protected:
    void SetUp() override {
        NurForm::SetUp();
        InstallSeriesServices();
    }
    void TearDown() override {
        series::SeriesFormHooks::Print = nullptr;
        series::SeriesFormHooks::Save = nullptr;
        series::SeriesFormHooks::RestoreFormHistory = nullptr;
        series::SeriesFormHooks::CompositeLoad = nullptr;
        series::SeriesFormHooks::Closing = nullptr;
        delete FrmPrint;
        NurForm::TearDown();
    }
};

TEST_F(NurPrint, PrintButtonHandsTheShownCalculationToTheReport) {
    nur->MountingClick(1);
    chooseModel(3);
    type("CBP", QStringLiteral("0.6"));
    type("CBVa", QStringLiteral("250"));
    typeLoad(QStringLiteral("1.5"));
    type("CBLx", QStringLiteral("12"));
    type("CBLy", QStringLiteral("8"));
    calculate();
    ASSERT_TRUE(nur->PrintButton()->isEnabled());

    TPrintPara seen;
    QString pdfText, html;
    QTemporaryDir out;
    boxes.answerExec([&](QDialog*) {
        TFrmPrint* dialog = FrmPrint;
        seen = dialog->PrintPara;
        dialog->CollectPrintHeader();
        if (TReportForm* report = dialog->BuildReport()) {
            const QString pdf = out.filePath(QStringLiteral("nur.pdf"));
            if (WriteReportPdf(report->QuickRMain, pdf))
                pdfText = printtest::PdfText(pdf);
        }
        return int(QDialog::Rejected);
    });
    nur->PrintButton()->click();

    EXPECT_EQ(seen.SeriesTitle, "NUR Series");
    EXPECT_EQ(seen.PictureKey, "NUR/NUR_2English");
    ASSERT_EQ(seen.Inputs.size(), 10);
    EXPECT_EQ(seen.Inputs[1].Value, "NUR20");
    EXPECT_EQ(seen.Inputs[2].Value, QStringLiteral("0.6") + button("SBP")->Caption());
    EXPECT_EQ(seen.Inputs[8].Value, QStringLiteral("12") + button("SBLx")->Caption());
    ASSERT_EQ(seen.Results.size(), 3);
    for (int n = 1; n <= 3; ++n) {
        const series::RowView r = nur->Row(n);
        EXPECT_EQ(seen.Results[n - 1].Value, r.value) << n;
        EXPECT_EQ(seen.Results[n - 1].Range, r.range) << n;
        EXPECT_EQ(seen.Results[n - 1].Verdict, r.verdict) << n;
    }

    // The HTML page of the same record carries every row as well.
    TPrintPara para;
    FillPrintPara(nur->PrintData(), para);
    html = BuildHtmlPage(para, QStringLiteral("KVS"), QStringLiteral("nur")).join(QLatin1Char('\n'));
    EXPECT_TRUE(html.contains(QStringLiteral("NUR Series")));
    for (const TInPutNameValue& in : para.Inputs)
        EXPECT_TRUE(html.contains(HtmlText(in.Name)) && html.contains(HtmlText(in.Value))) << in.Name.toStdString();
    for (const TResultValue& r : para.Results)
        for (const QString& cell : {r.Name, r.Unit, r.Value, r.Range, r.Verdict})
            EXPECT_TRUE(html.contains(HtmlText(cell))) << cell.toStdString();

    if (printtest::PdfToText().isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QString flat = pdfText;
    flat.remove(QRegularExpression(QStringLiteral("\\s")));
    const auto has = [&flat](const QString& s) { return flat.contains(QString(s).remove(QRegularExpression("\\s"))); };
    EXPECT_TRUE(has(QStringLiteral("NUR Series")));
    for (const TInPutNameValue& in : seen.Inputs) {
        EXPECT_TRUE(has(in.Name)) << in.Name.toStdString();
        EXPECT_TRUE(has(in.Value)) << in.Value.toStdString();
    }
    for (const TResultValue& r : seen.Results)
        for (const QString& cell : {r.Name, r.Unit, r.Value, r.Range, r.Verdict})
            EXPECT_TRUE(has(cell)) << cell.toStdString();
}

// The "..." button fills the overhangs the mounting shows: L alone horizontally, Lx and Ly vertically.
TEST_F(NurPrint, CompositeLoadFillsTheMountingsOverhangs) {
    const struct {
        int mounting;
        QString lxCaption, lyCaption;
        const char* lxField;
    } cases[] = {{0, "L", "", "CBL"}, {1, "Lx", "Ly", "CBLx"}};
    for (const auto& c : cases) {
        nur->MountingClick(c.mounting);
        EXPECT_FALSE(FrmSynthesis) << "a mounting change frees the dialog";
        QString lx, ly;
        boxes.answerExec([&](QDialog* host) {
            TFrmSynthesis* d = FrmSynthesis.data();
            lx = d->LblLx->text();
            ly = d->LblLy->text();
            d->SptLoadNum->setValue(2);
            const char* rows[2][4] = {{"10", "4", "0", "1"}, {"30", "8", "0", "3"}};
            for (int r = 0; r < 2; ++r)
                for (int col = 0; col < 4; ++col)
                    d->rowField(r + 1, col)->setPlainText(QLatin1String(rows[r][col]));
            d->BtnCountClick();
            d->BtnOkClick();
            return host->result();
        });
        nur->find<QAbstractButton>(QStringLiteral("SBGravity"))->click();
        EXPECT_EQ(lx, c.lxCaption);
        EXPECT_EQ(ly, c.lyCaption);
        EXPECT_EQ(combo(c.lxField)->currentText(), "25.00");
        EXPECT_EQ(nur->find<TRichEdit>(QStringLiteral("CBLoad"))->Text(), "4.00");
        if (c.mounting == 1)
            EXPECT_EQ(combo("CBLy")->currentText(), "7.00");
        ASSERT_TRUE(FrmSynthesis);
    }
}

} // namespace
