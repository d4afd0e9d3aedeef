// The Print button of a calculated RV4KW form: the record carries the variant's title and names, and
// the stopper's energy row prints empty (the rows, the PDF and the HTML page: the conformance suite).
#include "series/Rv4kFixture.h"

#include <QRadioButton>

using namespace rv4ktest;

namespace {

class Rv4kPrint : public seriestest::WiredFixture<Rv4kForm> {
protected:
    void SetUp() override {
        WiredFixture::SetUp();
        openForm("RV4KW");
    }
};

TEST_F(Rv4kPrint, RecordCarriesTheVariantsNamesAndTheStoppersEmptyRow) {
    chooseModel(3);
    form->MountingClick(3);
    type("CBPress", QStringLiteral("0.6"));
    type("cbAVGV", QStringLiteral("300"));
    typeLoad(QStringLiteral("4"));
    choose("CBSt1", 1);
    choose("CBSt2", 2);   // the stopper: row 11 prints empty
    calculate();
    ASSERT_TRUE(form->PrintButton()->isEnabled());

    QString pdfText;
    const TPrintPara seen = print(&pdfText);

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
    EXPECT_TRUE(seen.Results[10].Value.isEmpty());
    EXPECT_FALSE(seen.Results[9].Value.isEmpty());
}

} // namespace
