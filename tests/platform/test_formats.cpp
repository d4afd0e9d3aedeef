// Number and date texts as the program shows and stores them.
#include "platform/Formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Restores the process-wide separator whatever a test does with it.
class Formats : public ::testing::Test {
  protected:
    void TearDown() override { setDecimalSeparator(u'.'); }
};

TEST_F(Formats, FixedFormat) {
    struct Case {
        double value;
        int precision, digits;
        const char* expected;
    };
    const Case cases[] = {
        // ties round away from zero, judged on the double's own decimal expansion
        {0.125, 20, 2, "0.13"},
        {-0.125, 20, 2, "-0.13"},
        {2.675, 20, 2, "2.67"}, // stored as 2.67499999...
        {1.005, 20, 2, "1.00"}, // stored as 1.00499999...
        {0.005, 20, 2, "0.01"}, // stored as 0.00500000000000000010...
        {2.5, 20, 0, "3"},
        {-2.5, 20, 0, "-3"},
        {0.4, 20, 0, "0"},
        {0.1, 20, 3, "0.100"},
        {1.0 / 3.0, 20, 5, "0.33333"},
        {123456.789, 20, 3, "123456.789"},
        {0.0, 20, 3, "0.000"},
        {1e-7, 20, 2, "0.00"},
        {-0.004, 20, 2, "0.00"},  // no "-0.00"
        {9.995, 20, 2, "9.99"},   // stored below the tie
        {9.9951, 20, 2, "10.00"}, // the carry adds an integer digit
        // precision 4: the value keeps 4 significant digits before the decimals are fixed
        {12.3456, 4, 2, "12.35"},
        {1.23456, 4, 2, "1.23"},
        {0.012345, 4, 3, "0.012"},
        {1234.5, 4, 2, "1235.00"},
        {0.15, 4, 3, "0.150"},
        // more integer digits than the precision: exponent form, P digits, exponent of D digits
        {123456.0, 4, 2, "1.235E+05"},
        {123456.0, 4, 3, "1.235E+005"},
        {-123456.0, 4, 2, "-1.235E+05"},
        {9999.6, 4, 2, "1.000E+04"}, // rounding pushes it over
        {12345.0, 4, 0, "1.235E+4"},
        {kNaN, 20, 2, "NAN"},
        {kInf, 20, 2, "INF"},
        {-kInf, 4, 2, "-INF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floatToStrFixed(c.value, c.precision, c.digits).toStdString(), c.expected)
            << c.value << " P=" << c.precision << " D=" << c.digits;
}

TEST_F(Formats, GeneralFormat) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0.0, "0"},
        {0.1, "0.1"},
        {12.5, "12.5"},
        {50.0, "50"},
        {-1.5, "-1.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {2.675, "2.675"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {999999999999999.9, "1E15"}, // rounds up into the exponent form
        {1.5e20, "1.5E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {0.0001, "0.0001"},
        {0.00001, "0.00001"},
        {0.0000123, "0.0000123"},
        {0.000001, "1E-6"},
        {-2.5e-10, "-2.5E-10"},
        {kNaN, "NAN"},
        {-kInf, "-INF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floatToStr(c.value).toStdString(), c.expected) << c.value;

    // Fewer digits and a minimum exponent width, as the unit fields show values.
    EXPECT_EQ(floatToStrGeneral(123456.0, 4, 2), "1.235E05");
    EXPECT_EQ(floatToStrGeneral(1234.0, 4, 2), "1234");
    EXPECT_EQ(floatToStrGeneral(0.000012346, 4, 2), "0.00001235");
    EXPECT_EQ(floatToStrGeneral(0.000001, 4, 2), "1E-06");
    EXPECT_EQ(floatToStrGeneral(12.3449, 4, 0), "12.34");
}

TEST_F(Formats, DecimalSeparatorIsUsedForWritingAndReading) {
    setDecimalSeparator(u',');
    EXPECT_EQ(floatToStr(12.5), "12,5");
    EXPECT_EQ(floatToStr(1.5e-7), "1,5E-7");
    EXPECT_EQ(floatToStrFixed(0.125, 20, 2), "0,13");
    EXPECT_EQ(floatToStrFixed(123456.0, 4, 2), "1,235E+05");

    double v = 0;
    EXPECT_TRUE(strToFloat(QStringLiteral("1,5"), v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_TRUE(strToFloat(QStringLiteral("2.25"), v)); // a '.' is read as well
    EXPECT_DOUBLE_EQ(v, 2.25);
    EXPECT_FALSE(strToFloat(QStringLiteral("1,234.5"), v));
    EXPECT_FALSE(strToFloat(QStringLiteral("1,5,0"), v));
}

TEST_F(Formats, StrToFloat) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5},  {" 2 ", true, 2},        {"-0.25", true, -0.25}, {"+3", true, 3},
        {"1E3", true, 1000}, {"1.5e-2", true, 0.015}, {".5", true, 0.5},      {"5.", true, 5},
        {"\t7\t", true, 7},  {"", false, 0},          {"   ", false, 0},      {"abc", false, 0},
        {"1.2.3", false, 0}, {"1.5x", false, 0},      {"1e", false, 0},       {"-", false, 0},
        {".", false, 0},     {"1 5", false, 0},       {"1e999", false, 0},    {"NAN", false, 0},
        {"INF", false, 0},   {"--1", false, 0},       {"0x10", false, 0},     {"1,5", false, 0},
    };
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_EQ(strToFloat(QString::fromUtf8(c.text), v), c.ok) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(v, c.ok ? c.value : -99) << '"' << c.text << '"'; // untouched on failure
    }
}

TEST_F(Formats, GeneralTextReadsBackToTheSameValue) {
    for (double x : {0.1, 1.0 / 3.0, 123.456, -9.87654321e-12, 6.02214076e23, 50.8, 0.7}) {
        double back = 0;
        ASSERT_TRUE(strToFloat(floatToStr(x), back)) << x;
        EXPECT_NEAR(back, x, std::fabs(x) * 1e-14) << x;
    }
}

TEST_F(Formats, DateAndTimeTexts) {
    EXPECT_EQ(formatShortDate(QDate(2026, 1, 5)), "2026-01-05");
    EXPECT_EQ(formatShortTime(QTime(9, 7, 59)), "09:07");
    EXPECT_EQ(formatStamp(QDateTime(QDate(2026, 12, 12), QTime(14, 5, 59))), "2026-12-12 14:05");
    EXPECT_EQ(formatShortDate(QDate()), "");
    EXPECT_EQ(formatStamp(QDateTime()), "");
    EXPECT_EQ(dateSeparator(), u'-');
    EXPECT_EQ(timeSeparator(), u':');
}

} // namespace
