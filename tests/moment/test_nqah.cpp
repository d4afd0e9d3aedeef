// The NQAH calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed
// by hand in the four mountings, and the export's contract (only output slots change).
#include "LibraryCall.h"

#include <cmath>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, L1 = 144, L2 = 152, L = 160, Vh = 168, Mh = 176,
    PressureMax = 192, PressureMin = 200, SpeedMin = 208, SpeedMax = 216, Speed = 224, MassMax = 264,
    TransferMassMax = 272, BigD = 296, Smalld = 304, R1 = 312, Mk = 328, E = 336, A = 352, B = 360, C = 368,
    Mhmax2 = 376, FC = 400, E0 = 408,
};

struct Inputs {
    double ms, st, va, m, l1, l2, l, vh, mh, mk, b;
};

// NQAHM32 as the form sends it (every input in every mounting), with the row of its mounting and stroke.
TMomentBlock Nqahm32(const Inputs& in) {
    return momenttest::FormBlock("NQAH", 416,
                                 {{MS, in.ms}, {P, 0.5}, {St, in.st}, {Va, in.va}, {M, in.m}, {L1, in.l1}, {L2, in.l2},
                                  {L, in.l}, {Vh, in.vh}, {Mh, in.mh}, {BigD, 32}, {Smalld, 16}, {R1, 8}, {Mk, in.mk},
                                  {E, 0.2172}, {A, 48}, {B, in.b}, {C, 500}, {Mhmax2, 30}, {FC, 8}, {E0, 1.0}});
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

TEST(NqahKey, WorkedExamples) {
    const double pi = 3.14159265358979323846, g = 9.8;
    const double plateMoment = 2 * std::min(100 * pi / 32 * 16 * 16 * 16, 500.0 * 48);
    const double rods = 2 * std::min(100 * pi / 32 * 16 * 16 * 16 / 82, 500 / (1 + 82.0 / 48));
    const double bumpers1 = 2 * 0.2172 / (0.28 * 0.28) - 0.6768;
    ASSERT_LT(bumpers1, std::min(0.25 * (pi / 4 * 32 * 32) / g - 0.6768, plateMoment / (g * 20)));
    const double beside = plateMoment / (g * 250);
    ASSERT_LT(beside, std::min(rods / g - 0.6768, 2 * 0.2172 / (0.14 * 0.14) - 0.6768));
    const double v = 20.0 / 60;
    const double stopped = 2 * 1.0 / (v * v);
    ASSERT_LT(stopped, std::min(2 * rods * 0.008 / (v * v), 30.0));
    EXPECT_NEAR(bumpers1, 4.864016, 1e-6);
    EXPECT_NEAR(beside, 19.591837, 1e-6);

    const struct {
        const char* what;
        Inputs in;
        std::size_t slot;
        double expected;
    } cases[] = {
        {"1 lifting", {1, 50, 200, 3, 20, 7, 9, 11, 13, 0.6768, 82}, MassMax, bumpers1},
        {"2 carried beside", {3, 50, 100, 3, 7, 250, 9, 11, 13, 0.6768, 82}, MassMax, beside},
        {"3 stopper", {4, 20, 1, 1, 1, 1, 30, 20, 10, 0.6187, 52}, TransferMassMax, stopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TMomentBlock in = Nqahm32(c.in);
        const TMomentBlock out = CallMoment(in);
        EXPECT_NEAR(Out(out, c.slot), c.expected, 1e-9);
        EXPECT_DOUBLE_EQ(Out(out, PressureMin), 0.1);
        EXPECT_DOUBLE_EQ(Out(out, PressureMax), 1.0);
        EXPECT_DOUBLE_EQ(Out(out, SpeedMin), 50);
        EXPECT_DOUBLE_EQ(Out(out, SpeedMax), 500);
        EXPECT_DOUBLE_EQ(Out(out, Speed), c.in.va);
        momenttest::ExpectOnlySlotsChange(in, out, {{PressureMax, 40}, {MassMax, 16}});
    }
}

// Carried ahead of the plate (MS 2) the offset L1 lengthens the rods' arm; the side offset L2 of the
// other mountings plays no part there.
TEST(NqahKey, CarriedAheadTheRodsArmGrowsByL1) {
    const double g = 9.8, pi = 3.14159265358979323846;
    const auto tip = [&](double arm) { return 2 * std::min(100 * pi / 32 * 16 * 16 * 16 / arm, 500 / (1 + arm / 48)); };
    const TMomentBlock ahead = CallMoment(Nqahm32({2, 50, 50, 3, 40, 300, 0, 0, 0, 0.6768, 82}));
    EXPECT_NEAR(Out(ahead, MassMax), tip(122) / g - 0.6768, 1e-9);
}

} // namespace
