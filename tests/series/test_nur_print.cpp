// The NUR form's own print and composite-load rules: the record's picture is the mounting's in the
// language of the program, and "..." fills the overhangs the mounting shows (the rows, the PDF and
// the HTML page: the conformance suite).
#include "series/NurFixture.h"

#include "core/synthesis/FrmSynthesis.h"

#include <QSpinBox>

using namespace nurtest;

namespace {

using NurPrint = seriestest::WiredFixture<NurForm>;

TEST_F(NurPrint, RecordCarriesTheMountingsPictureAndEveryInput) {
    form->MountingClick(1);
    chooseModel(3);
    type("CBP", QStringLiteral("0.6"));
    type("CBVa", QStringLiteral("250"));
    typeLoad(QStringLiteral("1.5"));
    type("CBLx", QStringLiteral("12"));
    type("CBLy", QStringLiteral("8"));
    calculate();
    ASSERT_TRUE(form->PrintButton()->isEnabled());

    QString pdfText;
    const TPrintPara seen = print(&pdfText);

    EXPECT_EQ(seen.SeriesTitle, "NUR Series");
    EXPECT_EQ(seen.PictureKey, "NUR/NUR_2English");
    ASSERT_EQ(seen.Inputs.size(), 10);
    EXPECT_EQ(seen.Inputs[1].Value, "NUR20");
    EXPECT_EQ(seen.Inputs[2].Value, QStringLiteral("0.6") + button("SBP")->Caption());
    EXPECT_EQ(seen.Inputs[8].Value, QStringLiteral("12") + button("SBLx")->Caption());
    EXPECT_EQ(seen.Results.size(), 3);
}

// The "..." button fills the overhangs the mounting shows: L alone horizontally, Lx and Ly vertically.
TEST_F(NurPrint, CompositeLoadFillsTheMountingsOverhangs) {
    const struct {
        int mounting;
        QString lxCaption, lyCaption;
        const char* lxField;
    } cases[] = {{0, "L", "", "CBL"}, {1, "Lx", "Ly", "CBLx"}};
    for (const auto& c : cases) {
        form->MountingClick(c.mounting);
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
        form->find<QAbstractButton>(QStringLiteral("SBGravity"))->click();
        EXPECT_EQ(lx, c.lxCaption);
        EXPECT_EQ(ly, c.lyCaption);
        EXPECT_EQ(combo(c.lxField)->currentText(), "25.00");
        EXPECT_EQ(form->find<TRichEdit>(QStringLiteral("CBLoad"))->Text(), "4.00");
        if (c.mounting == 1) {
            EXPECT_EQ(combo("CBLy")->currentText(), "7.00");
        }
        ASSERT_TRUE(FrmSynthesis);
    }
}

} // namespace
