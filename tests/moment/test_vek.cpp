// The VEK calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed
// by hand, which limit binds where, and the export's contract (only output slots change).
#include "LibraryCall.h"
#include "NanFeeds.h"

#include <cmath>
#include <limits>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using moment::WriteDouble;
using momenttest::CallMoment;

// Byte offsets of the VEK record's doubles in the block's data, each 8 bytes on from the last; E
// at 360 ends the 368-byte record VekBlock forms, and offsets not named here are not set by
// VekBlock.
enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, L = 144, Lx = 152, Ly = 160, PressureMax = 176, SpeedMin = 184,
    EndSpeed = 224, MassMax = 288, Pmin = 296, Vmax = 304, Mk = 312, BigD = 320, L2 = 328, Smalld = 336, S = 344,
    L3 = 352, E = 360,
};

// Listed in the order the cases' brace lists give them: MS 1 is the vertical mounting and 2 the
// horizontal, l is the load's reach beyond the rod end, and lx, ly are the vertical mounting's
// overhangs.
struct Inputs {
    double ms, p, st, va, m, l, lx, ly;
};
// In the hand formulas below, mk is subtracted from every mass bound, s is divided by half the
// squared end speed, d gives the piston area, rod's fourth power gives the bending stiffness, and
// l2 adds to the stroke for the rod's arm.
struct Model {
    double mk, d, rod, l2, s;
};
constexpr Model Vek32At50{0.2389, 32, 16, 14, 0.17};
constexpr Model Vek50At100{0.6266, 50, 20, 18, 0.46};

// Pmin, Vmax, L3 and E are the same in every block; E 206000 is the modulus the hand formulas use.
TMomentBlock VekBlock(const Model& c, const Inputs& in) {
    return momenttest::FormBlock("VEK", 368, {
        {MS, in.ms}, {P, in.p}, {St, in.st}, {Va, in.va}, {M, in.m}, {L, in.l}, {Lx, in.lx}, {Ly, in.ly},
        {Pmin, 0.05}, {Vmax, 700}, {Mk, c.mk}, {BigD, c.d}, {L2, c.l2}, {Smalld, c.rod}, {S, c.s}, {L3, 30},
        {E, 206000}});
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

TEST(VekKey, WorkedExamples) {
    const double pi = 3.14159265358979323846;
    // Example 1: VEK32 vertical; the bumper allows the least.
    const double bumper1 = 2 * 0.17 / (0.28 * 0.28) - 0.2389;
    // Rod bending stiffness E·π/64·d⁴ for the 16 mm rod.
    const double ei1 = 206000 * pi / 64 * 16 * 16 * 16 * 16;
    // Vertical: the arm 64 is L2 14 plus stroke 50, and the overhang is sqrt(20²+10²) ≈ 22.4 from
    // Lx and Ly.
    const double bending1 = 2 * ei1 / (1000 * 64 * std::sqrt(20.0 * 20 + 10 * 10) * 9.8);
    // Half the thrust of P 0.5 on the 32 mm bore, in kg, less mk.
    const double thrust1 = 0.5 * 0.5 * (pi / 4 * 32 * 32) / 9.8 - 0.2389;
    // Example 2: VEK50 horizontal, the load 300 mm beyond the rod end; the rod allows the least.
    const double ei2 = 206000 * pi / 64 * 20 * 20 * 20 * 20;
    // Horizontal: the arm 418 is L2 18 plus stroke 100 plus L 300, squared, with a factor 3 where
    // the vertical formula has 2.
    const double bending2 = 3 * ei2 / (1000 * 418.0 * 418.0 * 9.8);
    const double bumper2 = 2 * 0.46 / (0.42 * 0.42) - 0.6266;
    // 2·0.17/0.28² = 4.336735, less 0.2389, gives 4.097835; 0.28 m/s is the end speed case 1
    // expects.
    EXPECT_NEAR(bumper1, 4.097835, 1e-6);
    EXPECT_NEAR(bending2, 2.834652, 1e-6);
    // These fix which bound each case's MassMax must equal: the bumper in case 1, the rod in case
    // 2.
    ASSERT_LT(bumper1, std::min(bending1, thrust1));
    ASSERT_LT(bending2, bumper2);

    const struct {
        const char* what;
        Model model;
        Inputs in;
        double endSpeed, massMax;
    } cases[] = {
        {"1 VEK32 vertical", Vek32At50, {1, 0.5, 50, 200, 3, 1, 20, 10}, 280, bumper1},
        {"2 VEK50 horizontal", Vek50At100, {2, 0.5, 100, 300, 2, 300, 1, 1}, 420, bending2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TMomentBlock in = VekBlock(c.model, c.in);
        const TMomentBlock out = CallMoment(in);
        EXPECT_DOUBLE_EQ(Out(out, PressureMax), 1.0);
        // The expected end speeds are 1.4 times Va in both cases (280 for 200, 420 for 300).
        EXPECT_NEAR(Out(out, EndSpeed), c.endSpeed, 1e-9);
        EXPECT_NEAR(Out(out, SpeedMin), 70, 1e-9);
        EXPECT_NEAR(Out(out, MassMax), c.massMax, 1e-9);
        // Only these four 8-byte output slots may differ between the block sent and the block
        // returned.
        momenttest::ExpectOnlySlotsChange(in, out, {{PressureMax, 8}, {SpeedMin, 8}, {EndSpeed, 8}, {MassMax, 8}});
    }
}

// Lifted, the thrust binds at low pressure; and horizontally the overhangs Lx, Ly (the vertical
// mounting's) change nothing, while vertically L changes nothing.
TEST(VekKey, EachMountingReadsItsOwnOverhangs) {
    const double pi = 3.14159265358979323846;
    // P 0.1 cuts the thrust term to about 3.86 kg; Lx = Ly = 0 give bending no arm, and the slower
    // Va leaves the bumper's bound higher.
    const TMomentBlock lowPressure = CallMoment(VekBlock(Vek32At50, {1, 0.1, 50, 100, 1, 1, 0, 0}));
    EXPECT_NEAR(Out(lowPressure, MassMax), 0.5 * 0.1 * (pi / 4 * 32 * 32) / 9.8 - 0.2389, 1e-9);

    // Horizontal reads L, so moving Lx and Ly from 0 to 400/−400 must leave MassMax exactly equal;
    // v1 and v2 do the same for L when vertical.
    const TMomentBlock h1 = CallMoment(VekBlock(Vek50At100, {2, 0.5, 100, 300, 2, 300, 0, 0}));
    const TMomentBlock h2 = CallMoment(VekBlock(Vek50At100, {2, 0.5, 100, 300, 2, 300, 400, -400}));
    EXPECT_DOUBLE_EQ(Out(h1, MassMax), Out(h2, MassMax));
    const TMomentBlock v1 = CallMoment(VekBlock(Vek32At50, {1, 0.5, 50, 200, 3, 0, 20, 10}));
    const TMomentBlock v2 = CallMoment(VekBlock(Vek32At50, {1, 0.5, 50, 200, 3, 450, 20, 10}));
    EXPECT_DOUBLE_EQ(Out(v1, MassMax), Out(v2, MassMax));
}

// A long free rod buckles before the rated pressure; a NaN input never yields a finite limit.
TEST(VekKey, BucklingAndFaultyInputs) {
    const double pi = 3.14159265358979323846;
    // A 6 mm rod on stroke 450 with L2 6 has a free length of 456, doubled to 912 as the buckling
    // length of a free end.
    const TMomentBlock longRod = CallMoment(VekBlock({0.1, 12, 6, 6, 0.02}, {2, 0.5, 450, 100, 0.01, 0, 0, 0}));
    const double euler = pi * pi * 206000 * (pi / 64 * 6 * 6 * 6 * 6) / (912.0 * 912.0);
    // PressureMax is where three times the thrust on the 12 mm bore meets the Euler load: about
    // 155.5 N / 339.3 mm² ≈ 0.458.
    EXPECT_NEAR(Out(longRod, PressureMax), euler / (3 * pi / 4 * 12 * 12), 1e-12);
    EXPECT_LT(Out(longRod, PressureMax), 1.0);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN Va must reach both the mass bound and the end speed as NaN.
    const TMomentBlock faulty = CallMoment(VekBlock(Vek32At50, {1, 0.5, 50, nan, 3, 0, 20, 10}));
    EXPECT_TRUE(std::isnan(Out(faulty, MassMax)));
    EXPECT_TRUE(std::isnan(Out(faulty, EndSpeed)));
}

// Each field NaN fails every row it feeds, in both mountings.
TEST(VekKey, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {{"PressureMax", PressureMax}, {"SpeedMin", SpeedMin},
                                            {"EndSpeed", EndSpeed}, {"MassMax", MassMax}};
    // The third case puts the load 1000 mm off the rod axis (600, 800), which drops the bending
    // bound to about 2.11 kg, below the bumper's 4.10.
    const struct {
        const char* what;
        Model model;
        Inputs in;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {"1 VEK32 vertical", Vek32At50, {1, 0.5, 50, 200, 3, 1, 20, 10},
         {{"P", P}, {"st", St}, {"Va", Va}, {"Lx", Lx}, {"Ly", Ly}, {"mk", Mk}, {"BigD", BigD}, {"L2", L2},
          {"Smalld", Smalld}, {"s", S}, {"E", E}}},
        {"2 VEK50 horizontal", Vek50At100, {2, 0.5, 100, 300, 2, 300, 1, 1},
         {{"st", St}, {"Va", Va}, {"L", L}, {"mk", Mk}, {"BigD", BigD}, {"L2", L2}, {"Smalld", Smalld}, {"s", S},
          {"E", E}}},
        {"1 VEK32 vertical, far off the rod axis: the rod binds", Vek32At50, {1, 0.5, 50, 200, 3, 1, 600, 800},
         {{"Lx", Lx}, {"Ly", Ly}, {"L2", L2}, {"Smalld", Smalld}, {"E", E}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table.Run(VekBlock(c.model, c.in), c.fields, outputs);
    }
}

} // namespace
