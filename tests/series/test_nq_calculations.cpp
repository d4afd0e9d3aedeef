// The NQI, NQAY and NQAX calculations without a window: each worked example of
// docs/calculation-library.md recomputed by hand here, the boundary cases of the load factor, the
// replacements of a zero offset, the clamping of negative allowances, and every arithmetic fault
// that ends a run (with the record filled as far as the run came).
#include "CalcRun.h"
#include "series/engine/CalcRecord.h"
#include "series/nq/NQAXCalc.h"
#include "series/nq/NQAYCalc.h"
#include "series/nq/NQICalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// ---- NQI

CalcRun NQI(const Values& values) {
    using namespace nq::nqi;
    Values all = {{&MS, 2}, {&P, 0.5}, {&st, 50}, {&Va, 140}, {&m, 2}, {&L, 50},
                  {&D, 40}, {&D1, 16}, {&L1, 60}, {&I, 30}};
    all.insert(all.end(), values.begin(), values.end());
    return CalcRun(Size, Reset, Calculate, "NQI40", all);
}

TEST(NqiCalculation, LoadFactorStepsWithPressureWithinItsTolerance) {
    const struct {
        double p;
        double factor;
    } cases[] = {
        {0.0, 0.4},  {0.1, 0.4},   {0.29, 0.4}, {0.3, 0.5}, {3 * 0.1, 0.5},   // 3 bar read as 0.30000000000000004
        {0.35, 0.5}, {0.4, 0.6},   {0.39999999999999997, 0.6},   // within 1e-16 of 0.4
        {0.3999999999, 0.5},       {1.0, 0.6},  {10, 0.6},  {12, 1.0},  {-0.1, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nq::nqi::LoadFactor(c.p), c.factor) << c.p;
    // A pressure that is no finite number has no factor: the steps must not fall through to the
    // largest one.
    for (const double p : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(std::isnan(nq::nqi::LoadFactor(p))) << p;
}

// A pressure that is no finite number ends the run in either mounting, before any allowance is
// written.
TEST(NqiCalculation, APressureThatIsNotFiniteEndsTheRun) {
    using namespace nq::nqi;
    for (const double p : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        for (double ms : {2.0, 1.0}) {
            CalcRun run = NQI({{&MS, ms}, {&P, p}});
            EXPECT_THROW(run(), series::ArithmeticFault) << ms << " " << p;
            EXPECT_EQ(run[ma], 1.0) << ms << " " << p;
        }
    }
}

TEST(NqiCalculation, VerticalWorkedExampleTakesTheSmallerOfThrustAndMoment) {
    using namespace nq::nqi;
    CalcRun run = NQI({});
    run();
    EXPECT_DOUBLE_EQ(run[V], 196);
    EXPECT_DOUBLE_EQ(run[r], 0.6);
    const double thrust = 40.0 * 40 * Pi / 4 * 0.5 * 0.6 / 9.8;                   // 38.47 kg
    const double moment = 30 / ((0.5 * 0.196 * 0.196 / 0.0003 + 2 * 9.8) * 0.05);   // 7.175 kg
    EXPECT_NEAR(run[ma1], thrust, 1e-9);
    EXPECT_NEAR(run[ma2], moment, 1e-9);
    EXPECT_NEAR(run[ma], 7.17474, 1e-5);
    // The thrust limits a light moment load: a larger I leaves ma1.
    CalcRun light = NQI({{&I, 1000}});
    light();
    EXPECT_EQ(light[ma], light[ma1]);
}

TEST(NqiCalculation, HorizontalWorkedExampleUsesTheBushingAndLeavesTheVerticalLimits) {
    using namespace nq::nqi;
    CalcRun run = NQI({{&MS, 1}, {&D, 0}, {&I, 0}});
    run();
    const double bushing = Pi * 16 * 60 * 0.05 / 200 * 600 / (60 * 0.196 * 2);   // 19.23 kgf
    EXPECT_NEAR(run[ma], bushing * 60 / (50 + 50 + 60), 1e-9);                  // 7.213 kg
    EXPECT_NEAR(run[ma], 7.21284, 1e-5);
    EXPECT_EQ(run[ma1], 1.0);
    EXPECT_EQ(run[ma2], 1.0);
}

TEST(NqiCalculation, MissingConstantsAllowNoLoad) {
    using namespace nq::nqi;
    const struct {
        const char* what;
        Values values;
    } cases[] = {
        {"no bore, vertical", {{&D, 0}}},
        {"no moment, vertical", {{&I, 0}}},
        {"no rod, horizontal", {{&MS, 1}, {&D1, 0}}},
        {"no bushing, horizontal", {{&MS, 1}, {&L1, 0}}},
    };
    for (const auto& c : cases) {
        CalcRun run = NQI(c.values);
        run();
        EXPECT_EQ(run[ma], 0.0) << c.what;
    }
}

TEST(NqiCalculation, ZeroDivisorsEndTheRunWithTheRecordAsFarAsFilled) {
    using namespace nq::nqi;
    const struct {
        const char* what;
        Values values;
        double maWritten;   // ma1 as the run left it
    } cases[] = {
        {"vertical, L = 0", {{&L, 0}}, 40.0 * 40 * Pi / 4 * 0.5 * 0.6 / 9.8},
        {"horizontal, Va = 0", {{&MS, 1}, {&Va, 0}}, 1.0},
        {"horizontal, st + L + L1 = 0", {{&MS, 1}, {&st, 0}, {&L, 0}, {&L1, 0}}, 1.0},
    };
    for (const auto& c : cases) {
        CalcRun run = NQI(c.values);
        EXPECT_THROW(run(), series::ArithmeticFault) << c.what;
        EXPECT_NEAR(run[ma1], c.maWritten, 1e-9) << c.what;
        EXPECT_EQ(run[ma], 1.0) << c.what << ": no allowance written";
        EXPECT_DOUBLE_EQ(run[V], 1.4 * run[Va]) << c.what;
    }
}

// ---- NQAY

CalcRun NQAY(const char* model, const Values& values) {
    using namespace nq::nqay;
    // NQAY?20 at 50 mm stroke, table 49_nqay_nqax.sql.
    Values all = {{&MS, 1},  {&P, 0.5},   {&st, 50},  {&Va, 200}, {&m, 1},    {&L1, 10},  {&L2, 20},
                  {&D, 20},  {&r, 0.6},   {&Ea, 0.11}, {&L3, 54}, {&Lo, 75},  {&H, 20},   {&d, 10},
                  {&T, 10},  {&S, 83},    {&FA, 36},  {&mk, 0.16}, {&Ia, 1.5}, {&IA, 450}, {&A, 20},
                  {&B, 18},  {&C, 40},    {&L, 40}};
    all.insert(all.end(), values.begin(), values.end());
    return CalcRun(Size, Reset, Calculate, model, all);
}

TEST(NqayCalculation, VerticalWorkedExample) {
    using namespace nq::nqay;
    CalcRun run = NQAY("NQAYM20", {});
    run();
    EXPECT_DOUBLE_EQ(run[V], 280);
    EXPECT_NEAR(run[E], 0.28 * 0.28 * (1.16 * 0.5), 1e-12);                // 0.04547 J
    EXPECT_NEAR(run[F], 20.0 * 20 * Pi / 4 * 0.5, 1e-9);                   // 157.08 N
    EXPECT_NEAR(run[I], std::sqrt(100.0 + 400) * 9.8 / 1000, 1e-12);        // 0.2191 Nm
    EXPECT_NEAR(run[ma1], 157.0796326794897 * 0.6 / 9.8 - 0.16, 1e-9);      // 9.457 kg
    EXPECT_NEAR(run[ma2], 2 * 0.11 / (0.28 * 0.28) - 0.16, 1e-9);           // 2.646 kg
    EXPECT_NEAR(run[ma3], 1.5 * 1000 / (std::sqrt(500.0) * 9.8), 1e-9);     // 6.845 kg
    EXPECT_NEAR(run[ma], 2.64612, 1e-5);
}

TEST(NqayCalculation, ZeroOffsetsAreTakenAsOneMillimetre) {
    using namespace nq::nqay;
    CalcRun vertical = NQAY("NQAYM20", {{&L1, 0}, {&L2, 0}});
    vertical();
    EXPECT_EQ(vertical[I], 0.0) << "the moment is taken before the replacement";
    EXPECT_EQ(vertical[L2], 1.0);
    EXPECT_NEAR(vertical[ma3], 1.5 * 1000 / 9.8, 1e-9);

    CalcRun horizontal = NQAY("NQAYM20", {{&MS, 2}, {&L2, 0}});
    horizontal();
    EXPECT_EQ(horizontal[L2], 1.0);
    EXPECT_NEAR(horizontal[ma3], (2 * 0.11 / (0.28 * 0.28) - 0.16) * 54 / 2 * 0.8 / 1, 1e-9);
}

TEST(NqayCalculation, HorizontalGuideLawFollowsTheBearing) {
    using namespace nq::nqay;
    const double ma2 = 2 * 0.11 / (0.28 * 0.28) - 0.16;   // the stop: 2.646 kg
    // Slide bearings: the rated moment over its arm.
    CalcRun slide = NQAY("NQAYM32", {{&MS, 2}, {&L1, 10}, {&C, 1}});
    slide();
    EXPECT_NEAR(slide[ma4], 450.0 / (10 + 50 + 18) - 0.16, 1e-9);   // 5.609 kg
    EXPECT_EQ(slide[Wa], 1.0) << "no plate term for slide bearings";
    EXPECT_NEAR(slide[ma], ma2, 1e-9);

    // Ball bushings (L and A alike): the rods' rating less the plate and rods' own weight.
    for (const char* model : {"NQAYL32", "NQAYA32"}) {
        CalcRun ball = NQAY(model, {{&MS, 2}, {&L1, 10}, {&IA, 0}});
        ball();
        const double wa = 10.0 * 83 * 36 * 2.7e-6;                    // 0.0807 kg plate
        const double wb = 10.0 * 10 * Pi / 4 * (75 + 50) * 7.8e-6;      // 0.0766 kg per rod
        const double carried = 2 * (0.738 * 40 * 40 + 1.5 * wb * (75 + 50 + 20));
        const double arm = 3 * (50 + 10 + 20) + 3 * 40 + 2 * 50;
        EXPECT_NEAR(ball[Wa], wa, 1e-12) << model;
        EXPECT_NEAR(ball[Wb], wb, 1e-12) << model;
        EXPECT_NEAR(ball[ma4], carried / arm - wa - 2 * wb - 0.16, 1e-9) << model;
        EXPECT_NEAR(ball[ma4], 4.8125, 1e-4) << model;
    }
}

TEST(NqayCalculation, NegativeAllowancesBecomeNothing) {
    using namespace nq::nqay;
    // Moving parts heavier than the stop allows: ma2 < 0, so ma3 (taken from it) < 0; both 0.
    CalcRun heavy = NQAY("NQAYL20", {{&MS, 2}, {&mk, 5}});
    heavy();
    EXPECT_EQ(heavy[ma2], 0.0);
    EXPECT_EQ(heavy[ma3], 0.0);
    EXPECT_EQ(heavy[ma4], 0.0);
    EXPECT_EQ(heavy[ma], 0.0);
    // The moving parts count in the energy: with no load at all the stop can be over its rating.
    CalcRun empty = NQAY("NQAYM20", {{&m, 0}, {&mk, 5}});
    empty();
    EXPECT_GT(empty[E], empty[Ea]);
}

TEST(NqayCalculation, ZeroDivisorsEndTheRun) {
    using namespace nq::nqay;
    const struct {
        const char* model;
        Values values;
    } cases[] = {
        {"NQAYM20", {{&Va, 0}}},
        {"NQAYM20", {{&MS, 2}, {&L1, -68}}},                              // L1 + st + B = 0
        {"NQAYL20", {{&MS, 2}, {&st, 0}, {&L1, -20}, {&A, 20}, {&L, 0}}},   // 3(st + L1 + A) + 3L + 2st = 0
    };
    for (const auto& c : cases) {
        CalcRun run = NQAY(c.model, c.values);
        EXPECT_THROW(run(), series::ArithmeticFault) << c.model;
    }
}

// ---- NQAX

CalcRun NQAX(const Values& values) {
    using namespace nq::nqax;
    // NQAXM20, table 49_nqay_nqax.sql.
    Values all = {{&MS, 1},        {&P, 0.5}, {&st, 50}, {&Va, 200}, {&m, 1},       {&L1, 10},  {&L2, 20},
                  {&A, -1.4332},   {&B, 8.8}, {&C, 44},  {&Imax, 120}, {&Vmax, 500}, {&r, 0.6}, {&D, 20},
                  {&Ea, 0.11}};
    all.insert(all.end(), values.begin(), values.end());
    return CalcRun(Size, Reset, Calculate, "NQAXM20", all);
}

TEST(NqaxCalculation, VerticalWorkedExampleWithTheStoredMoment) {
    using namespace nq::nqax;
    CalcRun run = NQAX({});
    run();
    EXPECT_NEAR(run[E], 0.28 * 0.28 * 0.5 * 1, 1e-12);                 // 0.0392 J
    EXPECT_NEAR(run[F], 20.0 * 20 * Pi / 4 * 0.5 * 2, 1e-9);           // 314.16 N, two bores
    EXPECT_NEAR(run[Ia], 9.8 * 120 / 1000, 1e-12);                     // 1.176 Nm
    EXPECT_NEAR(run[I], std::sqrt(500.0) * 9.8 / 1000, 1e-12);
    EXPECT_NEAR(run[ma1], 314.1592653589793 * 0.6 / 9.8, 1e-9);        // 19.23 kg
    EXPECT_NEAR(run[ma2], 2 * 0.11 / (0.28 * 0.28), 1e-9);             // 2.806 kg
    EXPECT_NEAR(run[ma3], 120 / std::sqrt(500.0), 1e-9);               // 5.367 kg
    EXPECT_NEAR(run[ma], 2.80612, 1e-5);

    CalcRun centred = NQAX({{&L1, 0}, {&L2, 0}});
    centred();
    EXPECT_EQ(centred[I], 0.0);
    EXPECT_EQ(centred[L2], 1.0);
    EXPECT_EQ(centred[ma3], 120.0);
}

TEST(NqaxCalculation, HorizontalLogarithmicGuideLaw) {
    using namespace nq::nqax;
    const struct {
        double st, L1, L2;
        double ma3, ma4;
    } cases[] = {
        // At st + L1 = 10 mm the law gives its 5.5 kg, at 100 mm 2.2 kg.
        {5, 5, 20, -1.4332 * std::log(10.0) + 8.8, 0.8 * (-1.4332 * std::log(10.0) + 8.8) * 44 / 40},
        {50, 50, 0, -1.4332 * std::log(100.0) + 8.8, 0.8 * (-1.4332 * std::log(100.0) + 8.8) * 44 / 2},
        // Beyond the law's reach (st + L1 = 800 mm) nothing is allowed.
        {100, 700, 20, 0, 0},
    };
    for (const auto& c : cases) {
        CalcRun run = NQAX({{&MS, 2}, {&st, c.st}, {&L1, c.L1}, {&L2, c.L2}});
        run();
        EXPECT_NEAR(run[ma3], c.ma3, 1e-9) << c.st + c.L1;
        EXPECT_NEAR(run[ma4], c.ma4, 1e-9) << c.st + c.L1;
        EXPECT_EQ(run[ma], std::min({run[ma1], run[ma2], run[ma3], run[ma4]})) << c.st + c.L1;
    }
    EXPECT_NEAR(-1.4332 * std::log(100.0) + 8.8, 2.2, 1e-3);
}

TEST(NqaxCalculation, HorizontalKeepsANegativeThrustAllowance) {
    using namespace nq::nqax;
    CalcRun run = NQAX({{&MS, 2}, {&P, -0.1}});
    run();
    EXPECT_LT(run[ma1], 0);
    EXPECT_EQ(run[ma], run[ma1]);
}

TEST(NqaxCalculation, FaultsEndTheRun) {
    using namespace nq::nqax;
    const struct {
        const char* what;
        Values values;
    } cases[] = {
        {"Va = 0", {{&Va, 0}}},
        {"ln 0", {{&MS, 2}, {&st, 0}, {&L1, 0}}},
        {"ln of a negative number", {{&MS, 2}, {&st, 5}, {&L1, -10}}},
        {"overflow", {{&Va, 1e300}, {&m, 1e300}}},
    };
    for (const auto& c : cases) {
        CalcRun run = NQAX(c.values);
        EXPECT_THROW(run(), series::ArithmeticFault) << c.what;
    }
}

} // namespace
