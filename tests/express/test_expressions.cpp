// The expression library: the authored table through the export (ranges, bounds, statuses), the
// checked evaluation (muparser's infinities and NaN, "1,5" as two results, syntax, unknown names)
// and the table reader's refusals.
#include "express/Expressions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Builds a one-row request in which Value1 carries the scale and Value2 the speed, then returns
// whatever GetExpValue writes into a result prefilled with 0x5a bytes, so fields the library
// leaves unwritten show up as garbage instead of zero.
TExpResult Ask(const char* series, int number, double speed, double scale = 1.0, int count = 1,
               const char* var = "Va") {
    TExpParam p{};
    // The size minus one leaves the last byte zero from the p{} initialisation, so the series text
    // always ends in a terminator.
    std::strncpy(p.SeriesText, series, sizeof p.SeriesText - 1);
    p.ExpressionNo = number;
    p.ValueCount = count;
    p.Value1 = scale;
    p.Value2 = speed;
    TExpResult r;
    std::memset(&r, 0x5a, sizeof r);   // only VarName is set by the caller
    // Clearing VarName after the pattern fill makes sure the copied name is followed by zeros and
    // not 0x5a bytes.
    std::memset(r.VarName, 0, sizeof r.VarName);
    std::strncpy(r.VarName, var, sizeof r.VarName - 1);
    GetExpValue(&r, p);
    return r;
}

// At speed 140 the first range answers 0.4 / 0.0196, about 20.41, with bounds 70 and 200. Speeds
// outside every range, including NaN, report 70 and 500 as bounds, the span of the whole table.
TEST(ExpressionLibrary, BheRangesAnswerTheirValuesAndBounds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double speed;
        int status;
        double value, lower, upper;
    } cases[] = {
        {70, ExpOk, 0.4 / (0.07 * 0.07), 70, 200},
        {140, ExpOk, 0.4 / (0.14 * 0.14), 70, 200},
        {200, ExpOk, 10, 70, 200},   // both ends belong to a range: the first one answers
        {210, ExpOk, 10 * std::pow(200.0 / 210, 2.5), 200, 350},
        {350, ExpOk, 10 * std::pow(200.0 / 350, 2.5), 200, 350},
        {500, ExpOk, 10 * std::pow(200.0 / 350, 2.5) * std::pow(0.7, 3), 350, 500},
        {69.9, ExpOutsideRanges, 0, 70, 500},
        {560, ExpOutsideRanges, 0, 70, 500},
        {nan, ExpOutsideRanges, 0, 70, 500},
    };
    for (const auto& c : cases) {
        const TExpResult r = Ask("BHE", 523, c.speed);
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(r.Status, c.status);
        // The value is compared only on success; for the other statuses the 0 in the table is
        // never checked.
        if (c.status == ExpOk) {
            EXPECT_NEAR(r.Value, c.value, 1e-9);
        }
        // Bounds are checked for every status, so outside-range answers must still fill them.
        EXPECT_EQ(r.LowerBound, c.lower);
        EXPECT_EQ(r.UpperBound, c.upper);
        // The call must leave the caller's VarName as it was.
        EXPECT_STREQ(r.VarName, "Va");
    }
}

// Each call changes one field of a request that would otherwise succeed: the series, the number, a
// count of 2, an infinite scale, or a zero scale.
TEST(ExpressionLibrary, RequestsItCannotTakeAreUnknown) {
    EXPECT_EQ(Ask("BHX", 523, 140).Status, ExpUnknown);
    EXPECT_EQ(Ask("BHE", 524, 140).Status, ExpUnknown);
    EXPECT_EQ(Ask("BHE", 523, 140, 1.0, 2).Status, ExpUnknown);
    EXPECT_EQ(Ask("BHE", 523, 140, std::numeric_limits<double>::infinity()).Status, ExpUnknown);
    EXPECT_EQ(Ask("BHE", 523, 140, 0).Status, ExpUnknown);
    // The scale multiplies the result: 2 * 20.408... gives about 40.82.
    EXPECT_NEAR(Ask("BHE", 523, 140, 2.0).Value, 2 * 0.4 / (0.14 * 0.14), 1e-9);
    // The expressions name the speed Va: another name leaves it unknown, none means Va.
    EXPECT_EQ(Ask("BHE", 523, 140, 1.0, 1, "Vb").Status, ExpUnusable);
    EXPECT_EQ(Ask("BHE", 523, 140, 1.0, 1, "").Status, ExpOk);
}

TEST(ExpressionLibrary, EvaluationRefusesWhatIsNotOneFiniteNumber) {
    const struct {
        const char* text;
        int status;
        double value;
    } cases[] = {
        {"2*Va", ExpOk, 280},
        {"1,5", ExpUnusable, 0},          // muparser: two results
        {"Va,Va*2", ExpUnusable, 0},
        {"1/0", ExpNotFinite, 0},         // muparser answers inf
        {"sqrt(-Va)", ExpNotFinite, 0},   // and NaN
        {"1e308*10", ExpNotFinite, 0},
        {"Va*(", ExpUnusable, 0},
        {"Vb+1", ExpUnusable, 0},
        {"", ExpUnusable, 0},
    };
    for (const auto& c : cases) {
        // Va is bound to 140, so "2*Va" must give 280.
        const express::Evaluation e = express::Evaluate(c.text, "Va", 140);
        EXPECT_EQ(e.status, c.status) << c.text;
        if (c.status == ExpOk) {
            EXPECT_DOUBLE_EQ(e.value, c.value);
        }
    }
}

TEST(ExpressionLibrary, TableReaderRefusesLinesThatDoNotFit) {
    std::string error;
    // Comment and blank lines are skipped, and the spaces and carriage return around "2*Va" are
    // trimmed. The columns are series, number, lower bound, upper bound and expression text.
    const auto good = express::ParseTable("# comment\n\n  BHE 523 70 200  2*Va \r\nX 1 0 1.5 Va\n", &error);
    ASSERT_TRUE(good) << error;
    ASSERT_EQ(good->size(), 2u);
    EXPECT_EQ((*good)[0].text, "2*Va");
    EXPECT_EQ((*good)[1].upper, 1.5);
    for (const char* bad : {"BHE 523 70 200\n", "BHE x 70 200 Va\n", "BHE 523 200 70 Va\n", "BHE 523 70 70 Va\n",
                            "BHE 523 70 inf Va\n", "BHE 523 nan 200 Va\n", "BHE 523 70 200x Va\n",
                            "ABCDEFGHIJKLMNOPQRSTU 1 0 1 Va\n"}) {
        EXPECT_FALSE(express::ParseTable(bad, &error)) << bad;
        EXPECT_EQ(error.rfind("line 1", 0), 0u) << error;
    }
    // An embedded NUL byte makes the table invalid, and the error argument may be left out.
    EXPECT_FALSE(express::ParseTable(std::string("BHE 1 0 1 Va\0", 13)));
    EXPECT_FALSE(express::ParseTable("BHE 1 0 1 " + std::string(express::MaxExpressionChars + 1, '1')));
    // A table whose value falls below zero answers no value.
    const express::Table negative = *express::ParseTable("T 1 0 10 -Va");
    TExpParam p{};
    std::strcpy(p.SeriesText, "T");
    p.ExpressionNo = 1;
    p.ValueCount = 1;
    p.Value1 = 1;
    p.Value2 = 5;
    const char name[20] = "Va";
    // Speed 5 lies inside 0 to 10, so -Va gives -5, which is reported as ExpNotFinite.
    EXPECT_EQ(express::Lookup(negative, p, name).Status, ExpNotFinite);
}

} // namespace
