// Unit arithmetic without tables: limits with their tolerance, the number texts of unit fields.
#include "core/units/UnitConvert.h"
#include "platform/Formats.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Non-finite inputs shared by both limit tests; each must fail every check, whether it is the
// value or one of the limits.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(UnitLimits, ConversionNoiseAtALimitCountsAsEqual) {
    const double sevenBar = 7 * 0.1;   // 7 bar in MPa, as the pressure row receives it
    // 7 * 0.1 comes out as 0.7000000000000001, just above the maximum, so this assertion proves
    // the next check can pass only through the tolerance and not through a plain <=.
    ASSERT_NE(sevenBar, 0.7);
    EXPECT_TRUE(WithinLimits(sevenBar, 0.15, 0.7));
    // A relative error of 1e-12 is inside the slack and 1e-6 is outside it, so the tolerance lies
    // between those two sizes, at both the minimum and the maximum.
    EXPECT_TRUE(WithinLimits(0.15 * (1 - 1e-12), 0.15, 0.7));
    EXPECT_FALSE(WithinLimits(0.7 * (1 + 1e-6), 0.15, 0.7));
    EXPECT_FALSE(WithinLimits(0.1499, 0.15, 0.7));
    EXPECT_FALSE(WithinLimits(-1e-300, 0, 10));   // no absolute slack at a zero limit
    EXPECT_TRUE(WithinLimits(0, 0, 10));
    // Nothing that is not finite is in range, as the value or as either limit.
    for (const double x : {kNaN, kInf, -kInf}) {
        EXPECT_FALSE(WithinLimits(x, 0, 10)) << x;
        EXPECT_FALSE(WithinLimits(5, x, 10)) << x;
        EXPECT_FALSE(WithinLimits(5, 0, x)) << x;
    }
}

TEST(UnitLimits, LimitKindsDecideWhichEndsBelongToTheRange) {
    struct Case {
        int confine;
        double value;
        bool inside;
    };
    // Off from the maximum by the same relative 1e-12 that WithinLimits treats as equal, so it
    // shows how the tolerance acts on open and closed ends.
    const double nearMax = 10 * (1 + 1e-12);
    // Kind 0 excludes both ends, 1 includes only the minimum, 2 only the maximum, and 3 both.
    // nearMax is in at kind 2 but out at kinds 0 and 1, so it counts as the maximum itself. Kind 7
    // admits any finite value.
    const Case cases[] = {
        {0, 0, false},  {0, 5, true},  {0, 10, false},      {0, nearMax, false},
        {1, 0, true},   {1, 10, false}, {1, nearMax, false},
        {2, 0, false},  {2, 10, true},  {2, nearMax, true},
        {3, 0, true},   {3, 10, true},  {3, 10.001, false}, {3, -0.001, false},
        {7, 1e9, true}, {7, kNaN, false}, {7, kInf, false}, {7, -kInf, false}, {3, kInf, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(units::WithinConfine(c.value, 0, 10, c.confine), c.inside)
            << "kind " << c.confine << " value " << c.value;
    // A limit that is not finite admits nothing, whatever the kind.
    for (const double limit : {kNaN, kInf, -kInf}) {
        for (const int kind : {0, 1, 2, 3, 7}) {
            EXPECT_FALSE(units::WithinConfine(5, limit, 10, kind)) << "kind " << kind << " min " << limit;
            EXPECT_FALSE(units::WithinConfine(5, 0, limit, kind)) << "kind " << kind << " max " << limit;
        }
    }
}

// 12.5 gives 12 and 13.5 gives 14, so ties go to the even digit. -0.4 with no decimals prints 0,
// not -0. 0.7004 at three decimals keeps the trailing zeros as 0.700.
TEST(UnitTexts, FixedTextRoundsTiesToEven) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12.5, 0, "12"},   {13.5, 0, "14"},     {0.125, 2, "0.12"}, {0.7004, 3, "0.700"},
        {2.675, 2, "2.67"}, {-0.4, 0, "0"},     {-1.25, 1, "-1.2"}, {0, 2, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(units::FixedText(c.value, c.decimals), QLatin1String(c.text)) << c.value;
    // RoundHalfEven returns a number, not text. 0.25 at one decimal is a tie and goes down to the
    // even 0.2.
    EXPECT_EQ(units::RoundHalfEven(0.54, 1), 0.5);
    EXPECT_EQ(units::RoundHalfEven(0.25, 1), 0.2);
}

TEST(UnitTexts, TextsFollowTheDecimalSeparator) {
    // The separator is global state, so the test sets the point back at its end for the tests that
    // follow.
    platform::setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(units::FixedText(0.5, 3), QLatin1String("0,500"));
    EXPECT_EQ(units::General4Text(50.8, 1), QLatin1String("50,8"));
    double v = 0;
    EXPECT_TRUE(units::ReadNumber(QStringLiteral("2,5"), v));
    EXPECT_EQ(v, 2.5);
    platform::setDecimalSeparator(QLatin1Char('.'));
}

TEST(UnitTexts, GeneralTextKeepsFourDigits) {
    // A large value switches to an exponent form with four significant digits: 123456 becomes
    // 1.235 with a two-digit exponent.
    EXPECT_EQ(units::General4Text(123456, 2), QLatin1String("1.235E05"));
    // The second argument does not cut this value to two decimals; four significant digits are
    // kept.
    EXPECT_EQ(units::General4Text(0.3937007874015748, 2), QLatin1String("0.3937"));
}

TEST(UnitConversion, FahrenheitIsShownByItsFixedRule) {
    const double m = 0.5555555555555556;   // the stored factors of degF
    const double a = 17.77777777777778;
    // With the flag set, FromBase shows exact whole numbers, 212 and -40, which the stored factors
    // would only approximate.
    EXPECT_EQ(units::FromBase(100, m, a, true), 212);
    EXPECT_EQ(units::FromBase(-40, m, a, true), -40);
    // Towards the base the stored factors apply.
    EXPECT_NEAR(units::ToBase(212, m, a), 100, 1e-12);
    // A pure factor with zero offset round-trips exactly: 2 goes to 50.8 in the base and comes
    // back as 2.
    EXPECT_EQ(units::FromBase(units::ToBase(2, 25.4, 0), 25.4, 0, false), 2);
}

} // namespace
