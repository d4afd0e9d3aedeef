// The NQAK calculation of libMoment.so: the worked example (that of NQA, whose guide and cylinder
// NQAK shares) recomputed by hand in NQAK's own record, in both mountings.
#include "LibraryCall.h"

#include <cmath>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Ks = 144, Dir = 152, L1 = 160, L2 = 168, PressureMax = 184,
    SpeedMin = 192, Speed = 200, Energy = 208, MassMax = 224, Moment = 240, Mk = 296, BigD = 312, Smalld = 320,
    R = 328, A = 344, C = 360, L0 = 368,
};

TMomentBlock Nqak25(double ms, double m, double l1, double l2) {
    return momenttest::FormBlock("NQAK", 376,
                                 {{MS, ms}, {P, 0.5}, {St, 50}, {Va, 150}, {M, m}, {Ks, 1}, {Dir, 2}, {L1, l1},
                                  {L2, l2}, {Mk, 0.3832}, {BigD, 25}, {Smalld, 12}, {R, 6}, {A, 40}, {C, 350},
                                  {L0, 28}});
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

TEST(NqakKey, WorkedExampleInBothMountings) {
    const double pi = 3.14159265358979323846, g = 9.8;
    const TMomentBlock in = Nqak25(1, 2, 20, 10);
    const TMomentBlock vertical = CallMoment(in);
    EXPECT_NEAR(Out(vertical, Energy), 0.5 * 2.3832 * 0.21 * 0.21, 1e-12);
    EXPECT_NEAR(Out(vertical, Moment), 2 * g * std::sqrt(500.0) / 1000, 1e-12);
    EXPECT_NEAR(Out(vertical, MassMax), 0.25 * (pi / 4 * 25 * 25) / g - 0.3832, 1e-9);
    EXPECT_DOUBLE_EQ(Out(vertical, PressureMax), 1.0);
    EXPECT_DOUBLE_EQ(Out(vertical, SpeedMin), 50);
    EXPECT_DOUBLE_EQ(Out(vertical, Speed), 150);
    momenttest::ExpectOnlySlotsChange(in, vertical, {{PressureMax, 32}, {MassMax, 8}, {Moment, 8}});

    // Horizontally the bushings at the rods' arm 28 + 20 + 50 mm bind before the plate's moment.
    const TMomentBlock horizontal = CallMoment(Nqak25(2, 2, 20, 10));
    EXPECT_NEAR(Out(horizontal, MassMax), 2 * 350 / (1 + 98.0 / 40) / g - 0.3832, 1e-9);
}

} // namespace
