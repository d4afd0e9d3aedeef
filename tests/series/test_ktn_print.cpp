// The Print button of a calculated KTN form: the print record carries what the form shows, and the
// report written from it holds every input and result row.
#include "series/KtnFixture.h"

#include "../core/fixtures/print/PrintTestSupport.h"
#include "core/print/FrmPrint.h"
#include "core/widgets/StdControls.h"
#include "core/print/ReportForms.h"
#include "core/print/ReportModel.h"
#include "series/engine/SeriesServices.h"

#include <QDialog>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace ktntest;

namespace {

class KtnPrint : public KtnForm {
protected:
    void SetUp() override {
        KtnForm::SetUp();
        InstallSeriesServices();
    }
    void TearDown() override {
        series::SeriesFormHooks::Print = nullptr;
        series::SeriesFormHooks::Save = nullptr;
        series::SeriesFormHooks::RestoreFormHistory = nullptr;
        series::SeriesFormHooks::CompositeLoad = nullptr;
        series::SeriesFormHooks::Closing = nullptr;
        delete FrmPrint;
        KtnForm::TearDown();
    }
};

TEST_F(KtnPrint, PrintButtonHandsTheShownCalculationToTheReport) {
    chooseModel(2);
    type("CBPress", QStringLiteral("0.5"));
    type("cbAVGV", QStringLiteral("200"));
    typeLoad(QStringLiteral("1.5"));
    type("CBLx", QStringLiteral("10"));
    calculate();
    ASSERT_TRUE(form->PrintButton()->isEnabled());

    TPrintPara seen;
    QString pdfText;
    QTemporaryDir out;
    boxes.answerExec([&](QDialog*) {
        TFrmPrint* dialog = FrmPrint;
        seen = dialog->PrintPara;
        dialog->EdtCaption->setText(QStringLiteral("Line 3 <gripper> & feeder"));
        dialog->EdtUser->setText(QStringLiteral("J. Doe"));
        dialog->CollectPrintHeader();
        if (TReportForm* report = dialog->BuildReport()) {
            const QString pdf = out.filePath(QStringLiteral("ktn.pdf"));
            if (WriteReportPdf(report->QuickRMain, pdf))
                pdfText = printtest::PdfText(pdf);
        }
        return int(QDialog::Rejected);
    });
    form->PrintButton()->click();

    EXPECT_EQ(seen.SeriesTitle, "KTN Series");
    EXPECT_EQ(seen.PictureKey, "KTN/KTN_1");
    ASSERT_EQ(seen.Inputs.size(), 12);
    EXPECT_EQ(seen.Inputs[1].Value, "KTN12");
    EXPECT_EQ(seen.Inputs[2].Value, QStringLiteral("0.5") + button("SBpress")->Caption());
    ASSERT_EQ(seen.Results.size(), form->RowCount());
    for (int n = 0; n < form->RowCount(); ++n) {
        const series::RowView r = form->Row(n);
        EXPECT_EQ(seen.Results[n].Value, r.value) << n;
        EXPECT_EQ(seen.Results[n].Range, r.range) << n;
        EXPECT_EQ(seen.Results[n].Verdict, r.verdict) << n;
    }
    EXPECT_TRUE(FrmPrint->PrintPara.Inputs.isEmpty()) << "the record is emptied when the dialog closes";

    if (printtest::PdfToText().isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // pdftotext guesses blanks: compare without them.
    QString flat = pdfText;
    flat.remove(QRegularExpression(QStringLiteral("\\s")));
    const auto has = [&flat](const QString& s) { return flat.contains(QString(s).remove(QRegularExpression("\\s"))); };
    EXPECT_TRUE(has(QStringLiteral("Line 3 <gripper> & feeder")));
    EXPECT_TRUE(has(QStringLiteral("J. Doe")));
    EXPECT_TRUE(has(QStringLiteral("KTN Series")));
    for (const TInPutNameValue& in : seen.Inputs) {
        EXPECT_TRUE(has(in.Name)) << in.Name.toStdString();
        EXPECT_TRUE(has(in.Value)) << in.Value.toStdString();
    }
    for (const TResultValue& r : seen.Results)
        for (const QString& cell : {r.Name, r.Unit, r.Value, r.Range, r.Verdict})
            EXPECT_TRUE(has(cell)) << cell.toStdString();
}

} // namespace
