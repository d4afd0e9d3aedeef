// The BHL and BH7P forms' own rules: the stroke list by model with the stroke kept, the catalogue's
// reach by stroke and table mass by mounting type, the load-mass row shown and judged, and BH7P's speed
// limit by cushion.
#include "series/SeriesFixture.h"
#include "series/lw_bh/FrmBHL.h"

#include "moment/records/BH7P.h"
#include "moment/records/BHL.h"

using namespace seriestest;
using series::SeriesFormHooks;

namespace {

template <class Form>
class SlideTableForm : public SeriesFormFixture<Form> {
protected:
    SlideTableForm(const char* code, int series) : SeriesFormFixture<Form>(code, series) {}

    // Model `model`, 0.5 MPa, the stroke, 200 mm/s, the load, Lx 20, Ly 10, Lz 10.
    void enter(int model, const char* stroke = "50", const char* load = "1") {
        this->chooseModel(model);
        this->type("CBPress", QStringLiteral("0.5"));
        this->chooseText("CBst", QLatin1String(stroke));
        this->type("cbAVGV", QStringLiteral("200"));
        this->typeLoad(QLatin1String(load));
        this->type("CBLx", QStringLiteral("20"));
        this->type("CBLy", QStringLiteral("10"));
        this->type("CBLz", QStringLiteral("10"));
    }
    // A library that returns these outputs and records what it was sent.
    void answer(std::vector<std::pair<std::size_t, double>> outputs) {
        SeriesFormHooks::Calculator = [this, outputs](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            sent = in;
            out = in;
            for (const auto& [offset, value] : outputs)
                moment::WriteDouble(out.Data, offset, value);
            return MomentCallResult::Ok;
        };
    }
    double sentField(std::size_t offset) const { return moment::ReadDouble(sent.Data, offset); }

    moment::TMomentBlock sent{};
};

class BhlForm : public SlideTableForm<TFrmBHL> {
protected:
    BhlForm() : SlideTableForm("BHL", 50) {}
};
class Bh7pForm : public SlideTableForm<TFrmBH7P> {
protected:
    Bh7pForm() : SlideTableForm("BH7P", 51) {}
};

// The 10 mm tables (M and L) have the short stroke list; a model change keeps a stroke the new list
// holds and otherwise says so and takes the first.
TEST_F(BhlForm, StrokeListFollowsTheModelAndKeepsTheStroke) {
    for (int model = 0; model < 10; ++model) {
        chooseModel(model);
        EXPECT_EQ(combo("CBst")->count(), model % 5 == 0 ? 5 : 9) << form->ModelCombo()->currentText().toStdString();
    }
    chooseModel(0);
    chooseText("CBst", QStringLiteral("40"));
    chooseModel(1);
    EXPECT_EQ(combo("CBst")->currentText(), QStringLiteral("40"));
    chooseText("CBst", QStringLiteral("150"));
    boxes.clear();
    chooseModel(5);
    EXPECT_EQ(combo("CBst")->currentText(), QStringLiteral("10"));
    EXPECT_FALSE(messageTexts().isEmpty()) << "the lost stroke is reported";
}

// The reach comes by stroke and the table mass by mounting type; the other constants by model.
TEST_F(BhlForm, CatalogueReachByStrokeAndTableMassByMountingType) {
    namespace f = moment::bhl;
    const struct {
        int model;
        const char* stroke;
        int type;
        double l2, c, l1;
    } cases[] = {{1, "75", 0, 81, 0.18, 110}, {1, "75", 1, 81, 0.252, 110}, {6, "150", 1, 153, 0.322, 165},
                 {0, "10", 0, 15, 0.08, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", stroke " << c.stroke << ", type " << c.type);
        enter(c.model, c.stroke);
        choose("CBMStype", c.type);
        answer({});
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        EXPECT_DOUBLE_EQ(sentField(f::MStype), c.type + 1);
        EXPECT_DOUBLE_EQ(sentField(f::L2), c.l2);
        EXPECT_DOUBLE_EQ(sentField(f::C), c.c);
        EXPECT_DOUBLE_EQ(sentField(f::L1), c.l1);
    }
}

// The load-mass row is shown and judged: an overload is visible, red, with its explanation; a
// pressure below the catalogue's Pmin is out of range whatever the library's maximum.
TEST_F(BhlForm, OverloadIsShownAndPressureStartsAtPmin) {
    namespace f = moment::bhl;
    enter(0, "30", "2");
    type("CBPress", QStringLiteral("0.12"));
    answer({{f::PressureMax, 0.7}, {f::SpeedMin, 50}, {f::SpeedMax, 500}, {f::Speed, 200}, {f::MassMax, 1.5}});
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    const series::RowView mass = form->Row(3);
    EXPECT_TRUE(mass.outOfRange);
    EXPECT_EQ(mass.verdict, OutRangeText);
    EXPECT_TRUE(widget("EdtValue3")->isVisibleTo(form.get()));
    EXPECT_TRUE(mass.explainEnabled);
    EXPECT_TRUE(form->Row(1).outOfRange);
    type("CBPress", QStringLiteral("0.15"));
    typeLoad(QStringLiteral("1.5"));
    calculate();
    EXPECT_FALSE(form->Row(1).outOfRange) << "Pmin itself is allowed";
    EXPECT_FALSE(form->Row(3).outOfRange);
}

// The cushion chooses the speed limit from the catalogue; changing it clears the results.
TEST_F(Bh7pForm, CushionChoosesTheSpeedLimit) {
    namespace f = moment::bh7p;
    answer({{f::PressureMax, 0.7}, {f::SpeedMin, 50}, {f::Speed, 400}, {f::MassMax, 2.5}});
    const struct {
        int cushion;
        double vmax;
        bool inRange;
    } cases[] = {{0, 300, false}, {1, 500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cushion);
        enter(1);
        choose("CBks", c.cushion);
        calculate();
        ASSERT_TRUE(form->ResultsValid());
        EXPECT_DOUBLE_EQ(sentField(f::ks), c.cushion + 1);
        EXPECT_DOUBLE_EQ(sentField(f::Vmax), c.vmax);
        EXPECT_EQ(!form->Row(2).outOfRange, c.inRange);
        EXPECT_DOUBLE_EQ(sentField(f::L2), 56);
    }
    choose("CBks", 0);
    EXPECT_FALSE(anyResultShown());
}

} // namespace
