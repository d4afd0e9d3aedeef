// The BHN and BHNJ calculations of libMoment.so: the worked examples of docs/calculation-library.md
// recomputed by hand, bending and torsion sharing the rods, the status when no guide class reaches the
// load, and the contract of the export (only output slots and the status change, never infinity, a NaN
// field never lets a row pass).
#include "moment/MomentBlock.h"
#include "JudgedRows.h"
#include "LibraryCall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using moment::WriteDouble;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Lx = 144, Ly = 152, Pmax = 168, Vmin = 176, V = 184,
    W1 = 200, W2 = 208, W3 = 216, Wmax = 224, Pmin = 240, Vmax = 248, M1 = 256, E = 264, Mass1 = 272,
    Mass2 = 280, K = 288, M3 = 296, A = 304, Mk1 = 312, Mk2 = 320, Mk3 = 328, St1max = 336, Status = 344,
};

struct Case {
    const char* key;
    double ms, p, st, va, m, lx, ly;          // inputs
    double m1, guides, piston, e, k, m3, a;   // constants of the model and its guide class
    double w1, w2, w3, wmax;                  // documented results (wmax: BHNJ only)
};

const Case kExamples[] = {
    // BHNM20, horizontal: class st1 = 100 for the reach 50 + 15 + 20.
    {"BHN", 1, 0.5, 50, 200, 1, 10, 20, 9.6, 0.1626, 0.07, 0.12, 15, 2.5, 314.16,
     2 * 0.12 / (0.28 * 0.28) - 0.2326, (9.6 * 1000 / 9.8 - 0.1626 * 65) / (85 + 10 * 9.6 / 2.5),
     0.5 * 0.5 * 314.16 / 9.8 - 0.2326,
     std::numeric_limits<double>::quiet_NaN()},
    // BHNJL32, vertical: class st1 = 150 for the reach 100 + 20 + 30.
    {"BHNJ", 2, 0.4, 100, 300, 3, 20, 30, 28.8, 0.4796, 0.18, 0.32, 20, 10.5, 804.25,
     2 * 0.32 / (0.42 * 0.42) - 0.6596, 28.8 * 1000 / (9.8 * 20), 0.5 * 0.4 * 804.25 / 9.8 - 0.6596,
     2 * 0.32 / (0.42 * 0.42) - 0.6596},
};

TMomentBlock Block(const Case& c) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, c.key);
    std::memcpy(b.Data, c.key, std::strlen(c.key));
    for (std::size_t off = 104; off <= 336; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, Status, 0);
    WriteDouble(b.Data, 368, 0.0);
    WriteDouble(b.Data, 376, 0.0);
    const std::pair<std::size_t, double> fields[] = {
        {MS, c.ms}, {P, c.p}, {St, c.st}, {Va, c.va}, {M, c.m}, {Lx, c.lx}, {Ly, c.ly}, {Pmin, 0.1}, {Vmax, 500},
        {M1, c.m1}, {E, c.e}, {Mass1, c.guides}, {Mass2, c.piston}, {K, c.k}, {M3, c.m3}, {A, c.a}, {Mk1, 0.5},
        {Mk2, 50}, {Mk3, 0.7}, {St1max, 250}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

TEST(BhnCalculation, WorkedExamplesGiveTheDocumentedFigures) {
    for (const Case& c : kExamples) {
        SCOPED_TRACE(c.key);
        const TMomentBlock out = CallMoment(Block(c));
        EXPECT_EQ(moment::ReadInt32(out.Data, Status), 0);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Pmax), 0.7);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Vmin), 50);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, V), c.va);
        EXPECT_NEAR(ReadDouble(out.Data, W1), c.w1, 1e-9);
        EXPECT_NEAR(ReadDouble(out.Data, W2), c.w2, 1e-9);
        EXPECT_NEAR(ReadDouble(out.Data, W3), c.w3, 1e-9);
        if (!std::isnan(c.wmax)) {
            EXPECT_NEAR(ReadDouble(out.Data, Wmax), c.wmax, 1e-9);
        }
    }
    // The documented roundings.
    const TMomentBlock first = CallMoment(Block(kExamples[0]));
    EXPECT_NEAR(ReadDouble(first.Data, W1), 2.8286, 5e-5);
    EXPECT_NEAR(ReadDouble(first.Data, W2), 7.8527, 5e-5);
    const TMomentBlock second = CallMoment(Block(kExamples[1]));
    EXPECT_NEAR(ReadDouble(second.Data, Wmax), 2.9685, 5e-5);
}

// Both mountings: horizontally the rods take the load's bending at the reach and its torque beside the
// axis together, g(W|a| + m1(st + k))/(1000 M1) + g W |Lx|/(1000 M3) <= 1, a load behind the front
// bushing by the magnitude of its reach; vertically only Lx bends them, and without it the rods set no
// tighter limit than the lift.
TEST(BhnCalculation, TheGuideLimitFollowsMountingOffsetAndReach) {
    const double capacity = 9.6 * 1000 / 9.8 - 0.1626 * 65;   // kg mm the load may take
    const struct {
        double ms, lx, ly, w2;
    } cases[] = {
        {1, 50, 20, capacity / (85 + 50 * 9.6 / 2.5)},   // each alone: 11.40 and 5.10 kg
        {1, -50, 20, capacity / (85 + 50 * 9.6 / 2.5)},
        {1, 0, 20, capacity / 85},
        {1, 10, -70, capacity / (5 + 10 * 9.6 / 2.5)},   // a = -5 mm: behind the front bushing
        {1, 10, -65, capacity / (10 * 9.6 / 2.5)},       // a = 0: torsion alone
        {2, 0, 20, 0.5 * 0.5 * 314.16 / 9.8 - 0.2326},
        {2, 10, 20, 9.6 * 1000 / (9.8 * 10)},
    };
    for (const auto& c : cases) {
        TMomentBlock in = Block(kExamples[0]);
        WriteDouble(in.Data, MS, c.ms);
        WriteDouble(in.Data, Lx, c.lx);
        WriteDouble(in.Data, Ly, c.ly);
        EXPECT_NEAR(ReadDouble(CallMoment(in).Data, W2), c.w2, 1e-9) << "MS " << c.ms << ", Lx " << c.lx << ", Ly " << c.ly;
    }
    // Nothing to hold (a = 0, Lx = 0) is no number to judge against, never infinity.
    TMomentBlock none = Block(kExamples[0]);
    WriteDouble(none.Data, Lx, 0);
    WriteDouble(none.Data, Ly, -65);
    EXPECT_TRUE(std::isnan(ReadDouble(CallMoment(none).Data, W2)));
}

// BHNJ's Wmax: the smallest, lifting only vertically and never below 0.
TEST(BhnCalculation, BhnjReturnsTheSmallestAllowable) {
    TMomentBlock in = Block(kExamples[1]);
    moment::SetSeriesKey(in, "BHNJ");
    WriteDouble(in.Data, P, 0.01);   // lifts less than the moving parts weigh
    const TMomentBlock low = CallMoment(in);
    EXPECT_LT(ReadDouble(low.Data, W3), 0);
    EXPECT_DOUBLE_EQ(ReadDouble(low.Data, Wmax), 0);
    WriteDouble(in.Data, MS, 1);
    EXPECT_NEAR(ReadDouble(CallMoment(in).Data, Wmax), kExamples[1].w1, 1e-9);
    // The least is taken before the figures are reported: standing still (W1 = 2E/0) or with nothing
    // for the rods to hold (a = Lx = 0) the other limits decide (example 3: Ly -70, Va 0).
    TMomentBlock still = Block(kExamples[0]);
    moment::SetSeriesKey(still, "BHNJ");
    WriteDouble(still.Data, Ly, -70);
    WriteDouble(still.Data, Va, 0);
    const TMomentBlock stillOut = CallMoment(still);
    EXPECT_TRUE(std::isnan(ReadDouble(stillOut.Data, W1)));
    EXPECT_NEAR(ReadDouble(stillOut.Data, Wmax), (9.6 * 1000 / 9.8 - 0.1626 * 65) / (5 + 10 * 9.6 / 2.5), 1e-9);
    EXPECT_NEAR(ReadDouble(stillOut.Data, Wmax), 22.3277, 5e-5);
    WriteDouble(still.Data, Va, 200);
    WriteDouble(still.Data, Ly, -65);
    WriteDouble(still.Data, Lx, 0);
    EXPECT_NEAR(ReadDouble(CallMoment(still).Data, Wmax), kExamples[0].w1, 1e-9);
    // Key BHN leaves Wmax to the form.
    moment::SetSeriesKey(in, "BHN");
    EXPECT_EQ(ReadDouble(CallMoment(in).Data, Wmax), 1.0);
}

TEST(BhnCalculation, NoGuideClassReachingTheLoadSetsTheStatusAndCalculatesNothing) {
    const struct {
        std::size_t field;
        double value;
    } cases[] = {{Ly, 200}, {St, 300}, {M1, 0}, {Ly, std::numeric_limits<double>::quiet_NaN()},
                 {St, std::numeric_limits<double>::quiet_NaN()}, {K, std::numeric_limits<double>::quiet_NaN()},
                 {M1, std::numeric_limits<double>::quiet_NaN()}};
    for (const auto& c : cases) {
        TMomentBlock in = Block(kExamples[0]);
        WriteDouble(in.Data, c.field, c.value);
        const TMomentBlock out = CallMoment(in);
        EXPECT_EQ(moment::ReadInt32(out.Data, Status), 1) << "field " << c.field << " = " << c.value;
        EXPECT_EQ(ReadDouble(out.Data, W1), 1.0);
    }
    // Reaching exactly the longest class still calculates.
    TMomentBlock edge = Block(kExamples[0]);
    WriteDouble(edge.Data, Ly, 250 - 50 - 15);
    EXPECT_EQ(moment::ReadInt32(CallMoment(edge).Data, Status), 0);
}

// Each numeric field NaN, key BHNJ in both mountings: what it feeds is NaN and judged out of range (the
// stroke, k, Ly and M1 choose the guide class: a NaN there is the status above).
TEST(BhnCalculation, ANaNFieldFailsEveryRowItFeeds) {
    using momenttest::ZeroLimit;
    const std::initializer_list<momenttest::Row> rows = {
        {"pressure", P, Pmin, Pmax}, {"speed", V, Vmin, Vmax}, {"load", M, ZeroLimit, Wmax}};
    TMomentBlock horizontal = Block(kExamples[0]);
    moment::SetSeriesKey(horizontal, "BHNJ");
    momenttest::ExpectNaNsTakeTheCheckingSide(horizontal,
                                              {{"P", P, {W3}},
                                               {"Va", Va, {V, W1, Wmax}},
                                               {"Lx", Lx, {W2, Wmax}},
                                               {"E", E, {W1, Wmax}},
                                               {"m1", Mass1, {W1, W2, W3, Wmax}},
                                               {"m2", Mass2, {W1, W3, Wmax}},
                                               {"M3", M3, {W2, Wmax}},
                                               {"A", A, {W3}},
                                               {"mk1", Mk1, {W3}},
                                               {"mk2", Mk2, {Vmin}},
                                               {"mk3", Mk3, {Pmax}}},
                                              rows);
    momenttest::ExpectNaNsTakeTheCheckingSide(
        Block(kExamples[1]),
        {{"P", P, {W3, Wmax}}, {"Lx", Lx, {W2, Wmax}}, {"A", A, {W3, Wmax}}, {"mk1", Mk1, {W3, Wmax}}}, rows);
}

TEST(BhnCalculation, OnlyTheOutputSlotsAndTheStatusChangeAndNothingIsInfinite) {
    for (const Case& c : kExamples) {
        const TMomentBlock in = Block(c);
        momenttest::ExpectOnlySlotsChange(in, CallMoment(in),
                                          {{Pmax, 8}, {Vmin, 8}, {V, 8}, {W1, 8}, {W2, 8}, {W3, 8}, {Wmax, 8},
                                           {Status, 4}});
    }
    const double hostile[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (std::size_t field : {P, Va, M, Lx, E, Mass1, A})
        for (double v : hostile) {
            TMomentBlock h = Block(kExamples[1]);
            WriteDouble(h.Data, field, v);
            const TMomentBlock out = CallMoment(h);
            for (std::size_t slot : {W1, W2, W3, Wmax})
                EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "field " << field << " = " << v;
        }
}

} // namespace
