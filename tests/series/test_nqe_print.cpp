// The Print button of a calculated NQE form: the record carries the inputs and rows of the mounting
// chosen, and the deflection as a row without range and verdict (the PDF and the HTML page: the
// conformance suite).
#include "series/NqeFixture.h"

using namespace nqetest;

namespace {

using NqePrint = seriestest::WiredFixture<NqeForm>;

// With model 7 and mounting 3 the record lists eight inputs, and each value is the text entered
// followed directly by the caption of its unit button, with no separator (for example "0.6" plus
// the SBP caption). Input 3 is not compared. Only two results are printed, and each must match the
// form row it was taken from.
TEST_F(NqePrint, RecordHoldsTheInputsAndRowsOfTheMounting) {
    chooseModel(7);   // NQEL32
    mounting(3);
    type("CBP", QStringLiteral("0.6"));
    chooseText("CBSt", QStringLiteral("100"));
    typeLoad(QStringLiteral("80"));
    type("CBL1E", QStringLiteral("40"));
    choose("CBap", 1);
    calculate();
    ASSERT_TRUE(form->PrintButton()->isEnabled());

    QString pdfText;
    const TPrintPara p = print(&pdfText);
    EXPECT_EQ(p.SeriesTitle, "NQE Series");
    EXPECT_EQ(p.PictureKey, "NQE/NQE_3");
    ASSERT_EQ(p.Inputs.size(), 8);
    EXPECT_EQ(p.Inputs[0].Value, form->find<QAbstractButton>(QStringLiteral("RBMS3"))->text());
    EXPECT_EQ(p.Inputs[1].Value, "NQEL32");
    EXPECT_EQ(p.Inputs[2].Value, QStringLiteral("0.6") + button("SBP")->Caption());
    EXPECT_EQ(p.Inputs[4].Value, QStringLiteral("100") + button("SBSt")->Caption());
    EXPECT_EQ(p.Inputs[5].Value, QStringLiteral("80") + button("SBWH")->Caption());
    EXPECT_EQ(p.Inputs[6].Value, QStringLiteral("40") + button("SBL1E")->Caption());
    EXPECT_EQ(p.Inputs[7].Value, combo("CBap")->itemText(1));
    ASSERT_EQ(p.Results.size(), 2);
    // Each pair is (position in the printed results, form row): printed result 0 comes from row 1
    // and printed result 1 from row 3. Every field of the printed row must equal what the form
    // shows.
    for (const auto& [index, row] : {std::pair{0, 1}, std::pair{1, 3}}) {
        const series::RowView r = form->Row(row);
        EXPECT_EQ(p.Results[index].Unit, r.unit) << row;
        EXPECT_EQ(p.Results[index].Value, r.value) << row;
        EXPECT_EQ(p.Results[index].Range, r.range) << row;
        EXPECT_EQ(p.Results[index].Verdict, r.verdict) << row;
    }
}

// Only CBFH is typed before calculating, and the record then holds seven inputs and three results.
// The third result is the deflection, taken from the LBLY0 label, the SBY0 unit caption and the
// EDTY0 edit.
TEST_F(NqePrint, DeflectionIsPrintedAsARowWithoutRangeAndVerdict) {
    type("CBFH", QStringLiteral("30"));
    calculate();
    QString pdfText;
    const TPrintPara p = print(&pdfText);
    ASSERT_EQ(p.Inputs.size(), 7);
    ASSERT_EQ(p.Results.size(), 3);
    EXPECT_EQ(p.Results[2].Name, form->find<QLabel>(QStringLiteral("LBLY0"))->text());
    EXPECT_EQ(p.Results[2].Unit, button("SBY0")->Caption());
    EXPECT_EQ(p.Results[2].Value, edit("EDTY0")->toPlainText());
    // This check keeps the comparison with EDTY0 from passing when both texts are empty.
    EXPECT_FALSE(p.Results[2].Value.isEmpty());
    EXPECT_TRUE(p.Results[2].Range.isEmpty());
    EXPECT_TRUE(p.Results[2].Verdict.isEmpty());
}

} // namespace
