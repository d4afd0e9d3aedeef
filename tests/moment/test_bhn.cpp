// The BHN and BHNJ calculations of libMoment.so: the worked examples of docs/calculation-library.md
// recomputed by hand, the status when no guide class reaches the load, and the contract of the export
// (only output slots and the status change, never infinity).
#include "moment/MomentBlock.h"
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
     2 * 0.12 / (0.28 * 0.28) - 0.2326, (9.6 * 1000 / 9.8 - 0.1626 * 65) / 85, 0.5 * 0.5 * 314.16 / 9.8 - 0.2326,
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
        if (!std::isnan(c.wmax))
            EXPECT_NEAR(ReadDouble(out.Data, Wmax), c.wmax, 1e-9);
    }
    // The documented roundings.
    const TMomentBlock first = CallMoment(Block(kExamples[0]));
    EXPECT_NEAR(ReadDouble(first.Data, W1), 2.8286, 5e-5);
    EXPECT_NEAR(ReadDouble(first.Data, W2), 11.400, 5e-4);
    const TMomentBlock second = CallMoment(Block(kExamples[1]));
    EXPECT_NEAR(ReadDouble(second.Data, Wmax), 2.9685, 5e-5);
}

// Horizontally a load beside the axis twists the plate; vertically only Lx bends the rods, and without
// it the rods set no tighter limit than the lift.
TEST(BhnCalculation, TheGuideLimitFollowsMountingAndOffset) {
    const struct {
        double ms, lx, w2;
    } cases[] = {
        {1, 50, 2.5 * 1000 / (9.8 * 50)},   // twisting is the smaller
        {1, 0, (9.6 * 1000 / 9.8 - 0.1626 * 65) / 85},
        {2, 0, 0.5 * 0.5 * 314.16 / 9.8 - 0.2326},
        {2, 10, 9.6 * 1000 / (9.8 * 10)},
    };
    for (const auto& c : cases) {
        TMomentBlock in = Block(kExamples[0]);
        WriteDouble(in.Data, MS, c.ms);
        WriteDouble(in.Data, Lx, c.lx);
        EXPECT_NEAR(ReadDouble(CallMoment(in).Data, W2), c.w2, 1e-9) << "MS " << c.ms << ", Lx " << c.lx;
    }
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
    // Key BHN leaves Wmax to the form.
    moment::SetSeriesKey(in, "BHN");
    EXPECT_EQ(ReadDouble(CallMoment(in).Data, Wmax), 1.0);
}

TEST(BhnCalculation, NoGuideClassReachingTheLoadSetsTheStatusAndCalculatesNothing) {
    const struct {
        std::size_t field;
        double value;
    } cases[] = {{Ly, 200}, {St, 300}, {M1, 0}, {Ly, std::numeric_limits<double>::quiet_NaN()}};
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
