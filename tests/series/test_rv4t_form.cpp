// The forms of five adjuster names (RV4T; RV4E and RV4E-Z1 are built alike), with the real catalogue,
// language file and library: the "-Z" sizes asked and sent by their plain names while "-Z1" keeps its
// own, the adjuster codes each size offers, the speed row's text for the smallest size, the titles
// and the history key (the documented examples: the conformance suite).
#include "series/SeriesFixture.h"
#include "series/rv/FrmRV4EZ1.h"
#include "series/rv/FrmRV4T.h"

#include "core/MomentCall.h"
#include "core/dialogs/FrmMsg.h"

#include <QAbstractButton>

namespace {

class Rv4tForm : public seriestest::SeriesFormFixture<TFrmRV4T> {
protected:
    Rv4tForm() : SeriesFormFixture("RV4T", 13) {}
    void SetUp() override {
        SeriesFormFixture::SetUp();
        series::SeriesFormHooks::Calculator = [this](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            sent = in;
            return CallMomentLibrary(in, out, dir.filePath(QStringLiteral("libMoment.so")));
        };
    }
    QString sentModel() const { return QString::fromLatin1(reinterpret_cast<const char*>(sent.Data)); }
    double sentDouble(std::size_t offset) const { return moment::ReadDouble(sent.Data, offset); }
    moment::TMomentBlock sent{};
};

TEST_F(Rv4tForm, SizesOfferTheirAdjustersAndTheZSizesGoByTheirPlainNames) {
    const struct {
        int model;
        const char* shown;
        const char* sent;
        std::vector<int> codes;   // code sent for each entry the size offers
    } sizes[] = {
        {0, "RV4T10", "RV4T10", {1, 3}},         // the bumper (name 0) goes as code 1
        {1, "RV4T16", "RV4T16", {1, 2, 4}},
        {2, "RV4T20", "RV4T20", {1, 2, 3, 4}},
        {4, "RV4T32-Z", "RV4T32", {1, 2, 3, 4}},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.shown);
        chooseModel(s.model);
        EXPECT_EQ(form->ModelCombo()->currentText(), QLatin1String(s.shown));
        ASSERT_EQ(combo("CBSt1")->count(), int(s.codes.size()));
        for (std::size_t entry = 0; entry < s.codes.size(); ++entry) {
            choose("CBSt1", int(entry));
            calculate();
            EXPECT_EQ(sentModel(), QLatin1String(s.sent));
            EXPECT_EQ(sentDouble(136), s.codes[entry]) << "entry " << entry;
            // Code 4, the external stopper, has no energy row at its end.
            EXPECT_EQ(form->Row(10).verdict.isEmpty(), s.codes[entry] == 4);
        }
        EXPECT_GT(form->Record().Double(448), 0) << "D found under the plain name";
        EXPECT_GT(sentDouble(424), 0) << "Pmin travels in the record";
    }
    EXPECT_EQ(form->PrintData().inputs[1].value, QStringLiteral("RV4T32-Z")) << "the print keeps the listed name";
    EXPECT_TRUE(form->TitlePanel()->Caption().startsWith(QStringLiteral("RV4T/RV4T-Z")));
    EXPECT_EQ(form->PrintData().seriesTitle, QStringLiteral("RV4T/RV4T-Z Series"));
}

TEST_F(Rv4tForm, SpeedRowOfTheSmallestSizeKeepsTheGeneralText) {
    // 1200 mm/s is over the rating of the bumper (RV4T10) and of the air cushion: the slower end rules.
    type("cbAVGV", QStringLiteral("1200"));
    for (const auto& [model, text] : {std::pair{0, "RV4T4"}, std::pair{2, "RV4T40"}}) {
        SCOPED_TRACE(model);
        chooseModel(model);
        choose("CBSt1", 0);   // code 1 on the left: the bumper of RV4T10, the air cushion elsewhere
        calculate();
        ASSERT_TRUE(form->Row(2).explainEnabled);
        QTest::mouseClick(widget("SBShuoming2"), Qt::LeftButton);
        ASSERT_TRUE(FrmMsg);
        EXPECT_EQ(FrmMsg->Lblmsg->text(), msg("RV4T3"));
        EXPECT_EQ(FrmMsg->LblRant->text(), msg(text));
    }
}

class Rv4ez1Form : public seriestest::SeriesFormFixture<TFrmRV4EZ1> {
protected:
    Rv4ez1Form() : SeriesFormFixture("RV4EZ1", 26) {}
};

TEST_F(Rv4ez1Form, KeepsItsFullNamesInItsOwnTableAndSavesUnderItsKey) {
    moment::TMomentBlock sent{};
    series::SeriesFormHooks::Calculator = [&](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        sent = in;
        return CallMomentLibrary(in, out, dir.filePath(QStringLiteral("libMoment.so")));
    };
    chooseModel(0);
    EXPECT_EQ(combo("CBSt1")->count(), 3);
    choose("CBSt1", 1);   // name 3: the heavy absorber, code 3
    calculate();
    EXPECT_EQ(moment::SeriesKeyOf(sent), "RV4E");
    EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(sent.Data)), QStringLiteral("RV4E25-Z1"));
    EXPECT_DOUBLE_EQ(moment::ReadDouble(sent.Data, 136), 3);
    EXPECT_DOUBLE_EQ(moment::ReadDouble(sent.Data, 504), 10) << "Ea1 of RV4E25-Z1 with st1=3, from RV4E_Z1";
    EXPECT_EQ(form->HistoryKey(), QStringLiteral("RV4E-Z1"));
    EXPECT_TRUE(form->TitlePanel()->Caption().startsWith(QStringLiteral("RV4E-Z1 ")));
    EXPECT_EQ(form->PrintData().seriesTitle, QStringLiteral("RV4E-Z1 Series"));
    EXPECT_EQ(form->PictureKey(0), QStringLiteral("RV4E/RV4E_1")) << "the RV4E pictures";
    EXPECT_EQ(form->ExplainKeys(*form->RowWidgetsOf(1)->def).first, QStringLiteral("RV4E1"));
}

// The instance the program makes at start-up, before any series is chosen: created with series 0, it
// translates itself and stays hidden; the launcher later makes the one that is shown.
TEST_F(Rv4ez1Form, StartUpInstanceIsMadeWithSeriesZeroAndStaysHidden) {
    form.reset();
    CurrentSeriesID = 0;
    std::unique_ptr<TFrmRV4EZ1> early(series::NewSeriesForm<TFrmRV4EZ1>(nullptr));
    EXPECT_FALSE(early->isVisible());
    EXPECT_TRUE(early->TitlePanel()->Caption().startsWith(QStringLiteral("RV4E-Z1 ")));
    EXPECT_TRUE(boxes.messages().empty());
}

} // namespace
