// The NQA calculation of libMoment.so: the worked example of docs/calculation-library.md recomputed by
// hand, the bearings' ratings carried in the record, and the export's contract.
#include "LibraryCall.h"

#include <cmath>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Ks = 144, Dir = 152, L1 = 160, L2 = 168, L = 176, Vh = 184,
    Mh = 192, PressureMax = 208, SpeedMin = 216, Speed = 224, Energy = 232, MassMax = 248, Moment = 264,
    TransferMassMax = 344, Mk = 368, BigD = 384, Smalld = 392, R = 400, A = 416, C = 432, L0 = 440, Mh1 = 448,
    AL = 488, E0 = 512,
};

// NQAM25 at stroke 50 with the rubber bumper, as the form sends it; the bushing rating given.
TMomentBlock Nqam25(double ms, double dir, double m, double l1, double l2, double bushing) {
    return momenttest::FormBlock("NQA", 528,
                                 {{MS, ms}, {P, 0.5}, {St, 50}, {Va, 150}, {M, m}, {Ks, 1}, {Dir, dir}, {L1, l1},
                                  {L2, l2}, {Mk, 0.3832}, {BigD, 25}, {Smalld, 12}, {R, 6}, {A, 40}, {C, bushing},
                                  {L0, 28}, {Mh1, 18}, {AL, 6}, {E0, 0.5}});
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

TEST(NqaKey, WorkedExample) {
    const double pi = 3.14159265358979323846, g = 9.8;
    const double thrust = 0.25 * (pi / 4 * 25 * 25) / g - 0.3832;
    const double arm = std::sqrt(20.0 * 20 + 10 * 10);
    EXPECT_NEAR(thrust, 12.139092, 1e-6);
    ASSERT_LT(thrust, 2 * std::min(100 * pi / 32 * 12 * 12 * 12, 350.0 * 40) / (g * arm));

    const TMomentBlock in = Nqam25(1, 2, 2, 20, 10, 350);
    const TMomentBlock out = CallMoment(in);
    EXPECT_NEAR(Out(out, Energy), 0.5 * 2.3832 * 0.21 * 0.21, 1e-12);
    EXPECT_NEAR(Out(out, Moment), 2 * g * arm / 1000, 1e-12);
    EXPECT_NEAR(Out(out, MassMax), thrust, 1e-9);
    EXPECT_DOUBLE_EQ(Out(out, PressureMax), 1.0);
    EXPECT_DOUBLE_EQ(Out(out, SpeedMin), 50);
    EXPECT_DOUBLE_EQ(Out(out, Speed), 150);
    momenttest::ExpectOnlySlotsChange(in, out, {{PressureMax, 32}, {MassMax, 8}, {Moment, 8}, {TransferMassMax, 8}});
}

// Carried horizontally the bushings bind at this arm: the ball bushings' lower rating allows less, in
// proportion; a side offset turns the plate and limits the load by the plate's moment.
TEST(NqaKey, HorizontallyTheBushingRatingAndTheSideOffsetLimitTheLoad) {
    const double g = 9.8;
    const double arm = 28 + 0 + 50;
    const auto carried = [&](double bushing) { return 2 * bushing / (1 + arm / 40) / g - 0.3832; };
    for (double bushing : {350.0, 280.0}) {
        const TMomentBlock out = CallMoment(Nqam25(2, 1, 2, 0, 0, bushing));
        EXPECT_NEAR(Out(out, MassMax), carried(bushing), 1e-9) << bushing;
    }
    const TMomentBlock side = CallMoment(Nqam25(2, 1, 2, 0, 300, 350));
    EXPECT_NEAR(Out(side, MassMax), 28000 / (g * 300), 1e-9);
    EXPECT_NEAR(Out(side, Moment), 2 * g * 300 / 1000, 1e-12);
}

} // namespace
