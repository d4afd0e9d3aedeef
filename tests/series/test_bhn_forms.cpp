// The BHN kind's own rules: the stroke list by model, the allowable load mass the form derives (BHN,
// BHN2) or takes from the library (BHNJ), the key each member sends, the library's status with its
// message, texts of four significant digits, the guide-class look-up, and BHN2's debug list.
#include "series/SeriesFixture.h"
#include "series/lw_bh/FrmBHN.h"

#include "core/MomentCall.h"
#include "moment/records/BHN.h"
#include "series/engine/FamilyPresets.h"

#include <QApplication>

#include <cmath>
#include <limits>

using namespace seriestest;
using series::SeriesFormHooks;
namespace f = moment::bhn;

namespace {

template <class Form>
class BhnKind : public SeriesFormFixture<Form> {
protected:
    using Base = SeriesFormFixture<Form>;
    BhnKind(const char* code, int series) : Base(code, series) {}

    // Model `model`, 0.5 MPa, stroke 50, 200 mm/s, 1 kg, Lx 10, Ly 20.
    void enter(int model, const char* ly = "20", const char* stroke = "50") {
        this->chooseModel(model);
        this->type("CBP", QStringLiteral("0.5"));
        this->chooseText("CBst", QLatin1String(stroke));
        this->type("CBVa", QStringLiteral("200"));
        this->typeLoad(QStringLiteral("1"));
        this->type("CBLx", QStringLiteral("10"));
        this->type("CBLy", QLatin1String(ly));
    }
    // A library that returns these outputs (and status) and records what it was sent.
    void answer(std::vector<std::pair<std::size_t, double>> outputs, std::int32_t status = 0) {
        SeriesFormHooks::Calculator = [this, outputs, status](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            sent = in;
            out = in;
            for (const auto& [offset, value] : outputs)
                moment::WriteDouble(out.Data, offset, value);
            moment::WriteInt32(out.Data, f::CalcStatusOffset, status);
            return MomentCallResult::Ok;
        };
    }
    double field(std::size_t offset) const { return this->form->Record().Double(offset); }
    void mounting(int index) { QTest::mouseClick(this->form->Mountings()[std::size_t(index)].radio, Qt::LeftButton); }
    void TearDown() override {
        DisplayDebug = 0;
        Base::TearDown();
    }

    moment::TMomentBlock sent{};
};

class BhnForm : public BhnKind<TFrmBHN> {
protected:
    BhnForm() : BhnKind("BHN", 42) {}
};
class BhnjForm : public BhnKind<TFrmBHNJ> {
protected:
    BhnjForm() : BhnKind("BHNJ", 48) {}
};
class Bhn2Form : public BhnKind<TFrmBHN2> {
protected:
    Bhn2Form() : BhnKind("BHN2", 47) {}
    QStringList debugLines() const { return form->DebugMemo()->toPlainText().split(QLatin1Char('\n')); }
};

// The stroke lists: 6, 8 or 11 strokes by size; each member groups its sizes its own way.
TEST_F(BhnForm, StrokeListFollowsTheSize) {
    const int counts[] = {6, 8, 8, 11, 11, 11, 6, 8, 8, 11, 11, 11};
    for (int model = 0; model < 12; ++model) {
        chooseModel(model);
        EXPECT_EQ(combo("CBst")->count(), counts[model]) << form->ModelCombo()->currentText().toStdString();
    }
}
TEST_F(BhnjForm, StrokeListFollowsTheSize) {
    for (const auto& [model, count] : std::vector<std::pair<int, int>>{{0, 6}, {1, 8}, {2, 11}, {6, 6}, {7, 8}, {8, 11}}) {
        chooseModel(model);
        EXPECT_EQ(combo("CBst")->count(), count) << form->ModelCombo()->currentText().toStdString();
    }
}

// Wmax is the smallest of W1 and W2, and vertically of W3 clamped at 0; the limits are inclusive.
TEST_F(BhnForm, AllowableLoadIsTheSmallestAndANegativeLiftCountsAsNothing) {
    const struct {
        int mounting;
        double w1, w2, w3, load, wmax, w3After;
        bool inRange;
    } cases[] = {
        {1, 10, 12, -5, 1, 0, 0, false},
        {1, 10, 12, -5, 0, 0, 0, true},
        {0, 10, 12, 3, 1, 10, 3, true},     // W3 below both does not count horizontally
        {0, 12, 10, 3, 10, 10, 3, true},    // at the limit
        {1, 12, 10, 8, 8.5, 8, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mounting " << c.mounting << ", W3 " << c.w3 << ", m " << c.load);
        mounting(c.mounting);
        enter(3);
        typeLoad(QString::number(c.load));
        answer({{f::Pmax, 0.7}, {f::Vmin, 50}, {f::V, 200}, {f::W1, c.w1}, {f::W2, c.w2}, {f::W3, c.w3}});
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        EXPECT_DOUBLE_EQ(field(f::Wmax), c.wmax);
        EXPECT_DOUBLE_EQ(field(f::W3), c.w3After);
        EXPECT_EQ(!form->Row(3).outOfRange, c.inRange);
    }
}

// BHNJ judges the load against the library's Wmax as it is; nothing is clamped or recomputed.
TEST_F(BhnjForm, AllowableLoadIsTheLibrarysAndTheKeyHasFourLetters) {
    mounting(1);
    enter(3);
    typeLoad(QStringLiteral("7"));
    answer({{f::Pmax, 0.7}, {f::Vmin, 50}, {f::V, 200}, {f::W1, 1}, {f::W2, 2}, {f::W3, -5}, {f::Wmax, 8}});
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    EXPECT_EQ(moment::SeriesKeyOf(sent), "BHNJ");
    EXPECT_DOUBLE_EQ(field(f::W3), -5);
    EXPECT_EQ(form->Row(3).range, QStringLiteral("0.00") + RangeSeparatorText + QStringLiteral("8.00"));
    EXPECT_FALSE(form->Row(3).outOfRange);
}

// What is sent: the trimmed model, the status 0 and zero tail doubles; the key of three letters.
TEST_F(BhnForm, SendsStatusZeroAndTheFirstThreeLetters) {
    enter(3);
    answer({{f::Pmax, 0.7}, {f::Vmin, 50}, {f::V, 200}, {f::W1, 3}, {f::W2, 4}});
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    EXPECT_EQ(moment::SeriesKeyOf(sent), "BHN");
    EXPECT_EQ(QLatin1String(reinterpret_cast<const char*>(sent.Data)), QLatin1String("BHNM20"));
    EXPECT_EQ(moment::ReadInt32(sent.Data, f::CalcStatusOffset), 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(sent.Data) + f::CalcStatusOffset + 4), QByteArray("BHN"));
    EXPECT_EQ(moment::ReadDouble(sent.Data, f::TailOne1Offset), 0.0);
    EXPECT_EQ(moment::ReadDouble(sent.Data, f::TailOne2Offset), 0.0);
    // The guide class reached by st + k + Ly = 50 + 15 + 20: st1 100 of BHNM20.
    EXPECT_DOUBLE_EQ(moment::ReadDouble(sent.Data, f::M1), 9.6);
    EXPECT_DOUBLE_EQ(moment::ReadDouble(sent.Data, f::m1), 0.1626);
}

// Values and limits are rounded to four significant digits before their two decimals.
TEST_F(BhnForm, TextsHaveFourSignificantDigits) {
    enter(3);
    answer({{f::Pmax, 0.7}, {f::Vmin, 12.345}, {f::V, 123.456}, {f::W1, 3}, {f::W2, 4}});
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    EXPECT_EQ(form->Row(2).value, QStringLiteral("123.50"));
    EXPECT_EQ(form->Row(2).range, QStringLiteral("12.35") + RangeSeparatorText + QStringLiteral("500.00"));
}

// A status other than 0: the member's message, no rows, Print and Save stay off; the same inputs
// calculate when the library does not object. Through the real library: a reach past the longest guide.
TEST_F(BhnForm, LibraryStatusShowsTheMessageAndNoRows) {
    enter(0, "220", "30");
    calculate();
    EXPECT_TRUE(messageTexts().join('|').contains(QStringLiteral("longest guide"))) << messageTexts().join('|').toStdString();
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    boxes.clear();
    type("CBLy", QStringLiteral("20"));
    calculate();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();
    EXPECT_TRUE(form->ResultsValid());
    EXPECT_TRUE(form->PrintButton()->isEnabled());
}

TEST_F(BhnjForm, StatusMessageIsItsOwn) {
    answer({}, 1);
    enter(3);
    calculate();
    EXPECT_TRUE(messageTexts().join('|').contains(QStringLiteral("longest guide")));
    EXPECT_FALSE(anyResultShown());
}

// BHN2: BHN's key; the record listed after every run, the status included, shown only when asked.
TEST_F(Bhn2Form, DebugListShowsTheRecordAfterEveryRun) {
    for (int setting : {0, 1, 2}) {
        DisplayDebug = setting;
        openForm();
        form->show();
        enter(3);
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << setting;
        EXPECT_EQ(form->DebugMemo()->isVisible(), setting == 1) << setting;
        const QStringList lines = debugLines();
        ASSERT_EQ(lines.size(), 30);
        EXPECT_EQ(lines.front(), QStringLiteral("MS=1"));
        EXPECT_EQ(lines.at(2), QStringLiteral("st=50"));
        EXPECT_EQ(lines.at(19), QStringLiteral("M1=9.6"));
        EXPECT_EQ(lines.back(), QStringLiteral("st1max=250"));
    }
    DisplayDebug = 0;
    // The status stops the rows, not the list.
    answer({{f::W1, 42}}, 1);
    calculate();
    EXPECT_FALSE(anyResultShown());
    EXPECT_TRUE(debugLines().contains(QStringLiteral("W1=42")));
    EXPECT_EQ(moment::SeriesKeyOf(sent), "BHN");
}

} // namespace

namespace {

// BHN and BHN2 work out Wmax from the figures the library reports, where an infinite one already
// reads NaN; they must still agree with the library's own least (key BHNJ, taken before reporting):
// standing still (Va 0) or a load at the front bushing in line with the rods sets no limit there,
// while a NaN the inputs make refuses the load. Records of BHNM20 (worked example 1) as the form
// sends them, through the real library.
TEST_F(BhnForm, DerivedAllowableLoadIsTheLibrarysLeast) {
    enter(3);
    typeLoad(QStringLiteral("1"));
    calculate();
    ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        double ms, va, lx, ly, e, p;
        double wmax;   // NaN: refused whatever the load
    } cases[] = {
        {"as sent", 1, 200, 10, 20, 0.12, 0.5, 2.0 * 0.12 / (0.28 * 0.28) - 0.2326},
        {"standing still", 1, 0, 10, 20, 0.12, 0.5, (9.6 * 1000 / 9.8 - 0.1626 * 65) / (85 + 10 * 9.6 / 2.5)},
        {"zero reach", 1, 200, 0, -65, 0.12, 0.5, 2.0 * 0.12 / (0.28 * 0.28) - 0.2326},
        {"zero reach, standing still", 1, 0, 0, -65, 0.12, 0.5, nan},
        {"vertical, standing still", 2, 0, 10, 20, 0.12, 0.5, 0.5 * 0.5 * 314.16 / 9.8 - 0.2326},
        {"vertical, zero reach", 2, 200, 0, -65, 0.12, 0.5, 2.0 * 0.12 / (0.28 * 0.28) - 0.2326},
        {"vertical, lifts nothing", 2, 200, 10, 20, 0.12, 0.01, 0},
        {"speed NaN", 1, nan, 10, 20, 0.12, 0.5, nan},
        {"speed infinite", 1, inf, 10, 20, 0.12, 0.5, nan},
        {"speed minus infinite", 1, -inf, 10, 20, 0.12, 0.5, nan},
        {"energy NaN, standing still", 1, 0, 10, 20, nan, 0.5, nan},
        {"energy infinite, standing still", 1, 0, 10, 20, inf, 0.5, nan},
        {"energy minus infinite, standing still", 1, 0, 10, 20, -inf, 0.5, nan},
        {"no energy, standing still", 1, 0, 10, 20, 0, 0.5, nan},
        {"side offset NaN, zero reach", 1, 200, nan, -65, 0.12, 0.5, nan},
        {"side offset infinite, zero reach", 1, 200, inf, -65, 0.12, 0.5, nan},
        {"side offset minus infinite, zero reach", 1, 200, -inf, -65, 0.12, 0.5, nan},
        {"vertical, pressure NaN, standing still", 2, 0, 10, 20, 0.12, nan, nan},
        {"vertical, pressure infinite, standing still", 2, 0, 10, 20, 0.12, inf, nan},
        {"vertical, pressure minus infinite, standing still", 2, 0, 10, 20, 0.12, -inf, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        series::TCalcRecord record = form->Record();
        const std::initializer_list<std::pair<std::size_t, double>> inputs = {
            {f::MS, c.ms}, {f::Va, c.va}, {f::Lx, c.lx}, {f::Ly, c.ly}, {f::E, c.e}, {f::P, c.p}};
        for (const auto& [offset, value] : inputs)
            record.SetDouble(offset, value);
        const auto run = [&record](const char* key) {
            moment::TMomentBlock out{};
            EXPECT_EQ(CallMomentLibrary(record.ToBlock(key), out, QStringLiteral(KVS_APP_DIR "/libMoment.so")),
                      MomentCallResult::Ok);
            series::TCalcRecord answered = record;
            answered.FromBlock(out);
            return answered;
        };
        const series::TCalcRecord library = run("BHNJ");
        series::TCalcRecord derived = run("BHN");
        series::SmallestAllowableLoad(derived.data());
        const double wmax = derived.Double(f::Wmax);
        if (std::isnan(c.wmax)) {
            EXPECT_TRUE(std::isnan(wmax)) << wmax;
            EXPECT_NE(TBaseClass::CheckRange(0, 0, wmax), 1);
        } else {
            EXPECT_NEAR(wmax, c.wmax, 5e-4);
            EXPECT_EQ(TBaseClass::CheckRange(0.9 * c.wmax, 0, wmax), 1);
        }
        EXPECT_EQ(std::isnan(wmax), std::isnan(library.Double(f::Wmax)));
        if (!std::isnan(wmax)) {
            EXPECT_DOUBLE_EQ(wmax, library.Double(f::Wmax));
        }
    }
}

} // namespace
