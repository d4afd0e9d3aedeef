// The NQA calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed by
// hand in every mounting, the bearings' ratings carried in the record, the export's contract, and a
// field that is not a number failing every row it feeds.
#include "LibraryCall.h"
#include "NanFeeds.h"

#include <cmath>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Ks = 144, Dir = 152, L1 = 160, L2 = 168, L = 176, Vh = 184,
    Mh = 192, PressureMax = 208, SpeedMin = 216, Speed = 224, Energy = 232, MassMax = 248, Moment = 264,
    Pitch = 336, TransferMassMax = 344, Mk = 368, BigD = 384, Smalld = 392, R = 400, A = 416, C = 432, L0 = 440,
    Mh1 = 448, AL = 488, E0 = 512,
};

struct Inputs {
    double ms, dir, m, l1, l2, l = 1, vh = 1;
    double bushing = 350;
};

// NQAM25 at stroke 50 with the rubber bumper, as the form sends it.
TMomentBlock Nqam25(const Inputs& in) {
    return momenttest::FormBlock("NQA", 528,
                                 {{MS, in.ms}, {P, 0.5}, {St, 50}, {Va, 150}, {M, in.m}, {Ks, 1}, {Dir, in.dir},
                                  {L1, in.l1}, {L2, in.l2}, {L, in.l}, {Vh, in.vh}, {Mh, 5}, {Mk, 0.3832},
                                  {BigD, 25}, {Smalld, 12}, {R, 6}, {A, 40}, {C, in.bushing}, {L0, 28}, {Mh1, 18},
                                  {AL, 6}, {E0, 0.5}, {Pitch, 64}});
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

constexpr double Pi = 3.14159265358979323846, g = 9.8;

// One rod's tip capacity at its arm from the front bushing, N.
double PerRod(double arm, double bushing) {
    return std::min(100 * Pi / 32 * 12 * 12 * 12 / arm, bushing / (1 + arm / 40));
}

TEST(NqaKey, WorkedExamplesInEveryMounting) {
    // 1 vertical, extending: half the thrust binds.
    const double thrust = 0.25 * (Pi / 4 * 25 * 25) / g - 0.3832;
    const double arm = std::sqrt(20.0 * 20 + 10 * 10);
    EXPECT_NEAR(thrust, 12.139092, 1e-6);
    ASSERT_LT(thrust, 2 * std::min(100 * Pi / 32 * 12 * 12 * 12, 350.0 * 40) / (g * arm));
    // 2 horizontal, 300 mm beside the plate: the more loaded rod, 28 + 50 mm out, binds.
    const double perRod = PerRod(78, 350);
    EXPECT_NEAR(perRod, 118.644068, 1e-6);
    const double beside = (perRod - 0.3832 * g / 2) / (g * (0.5 + 300.0 / 64));
    EXPECT_NEAR(beside, 2.296855, 1e-6);
    // 3 stopper: a work at 20 m/min hitting 30 mm beyond the plate's centre; the absorber's energy binds.
    const double v = 20.0 / 60;
    const double stopped = 2 * 0.5 / (v * v);
    ASSERT_LT(stopped, std::min(2 * 2 * PerRod(28 + 30 + 50, 350) * 0.006 / (v * v), 18.0));

    const struct {
        const char* what;
        Inputs in;
        std::pair<std::size_t, double> expected[3];
    } cases[] = {
        {"1 vertical", {1, 2, 2, 20, 10},
         {{Energy, 0.5 * 2.3832 * 0.21 * 0.21}, {Moment, 2 * g * arm / 1000}, {MassMax, thrust}}},
        {"2 horizontal", {2, 1, 2, 0, 300}, {{MassMax, beside}, {Moment, 2 * g * 300 / 1000}, {Speed, 150}}},
        {"3 stopper", {3, 1, 2, 0, 0, 30, 20}, {{TransferMassMax, stopped}, {Speed, 150}, {PressureMax, 1.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TMomentBlock in = Nqam25(c.in);
        const TMomentBlock out = CallMoment(in);
        for (const auto& [slot, value] : c.expected)
            EXPECT_NEAR(Out(out, slot), value, 1e-9) << slot;
        EXPECT_DOUBLE_EQ(Out(out, PressureMax), 1.0);
        EXPECT_DOUBLE_EQ(Out(out, SpeedMin), 50);
        momenttest::ExpectOnlySlotsChange(in, out,
                                          {{PressureMax, 32}, {MassMax, 8}, {Moment, 8}, {TransferMassMax, 8}});
    }
}

// Carried horizontally the bushings bind at this arm: the ball bushings' lower rating allows less, in
// proportion; a side offset loads one rod with the twist over the pitch as well.
TEST(NqaKey, HorizontallyTheBushingRatingAndTheSideOffsetLimitTheLoad) {
    for (double bushing : {350.0, 280.0}) {
        const TMomentBlock out = CallMoment(Nqam25({2, 1, 2, 0, 0, 1, 1, bushing}));
        EXPECT_NEAR(Out(out, MassMax), 2 * bushing / (1 + 78.0 / 40) / g - 0.3832, 1e-9) << bushing;
    }
    const TMomentBlock side = CallMoment(Nqam25({2, 1, 2, 0, 300}));
    EXPECT_NEAR(Out(side, MassMax), (PerRod(78, 350) - 0.3832 * g / 2) / (g * (0.5 + 300.0 / 64)), 1e-9);
    EXPECT_NEAR(Out(side, Moment), 2 * g * 300 / 1000, 1e-12);
}

TEST(NqaKey, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {{"PressureMax", PressureMax}, {"SpeedMin", SpeedMin}, {"Speed", Speed},
                                            {"Energy", Energy}, {"MassMax", MassMax}, {"Moment", Moment},
                                            {"TransferMassMax", TransferMassMax}};
    const struct {
        const char* what;
        Inputs in;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {"1 vertical", {1, 1, 2, 20, 10},
         {{"P", P}, {"Va", Va}, {"m", M}, {"L1", L1}, {"L2", L2}, {"mk", Mk}, {"BigD", BigD}, {"Smalld", Smalld}}},
        {"1 vertical, the plate binds", {1, 2, 2, 600, 300}, {{"r", R}, {"A", A}, {"C", C}}},
        {"2 horizontal", {2, 1, 2, 20, 300},
         {{"st", St}, {"Va", Va}, {"m", M}, {"L1", L1}, {"L2", L2}, {"mk", Mk}, {"r", R}, {"A", A}, {"C", C},
          {"L0", L0}, {"Pitch", Pitch}}},
        {"3 stopper", {3, 1, 2, 0, 0, 30, 20}, {{"st", St}, {"L", L}, {"Vh", Vh}, {"E0", E0}}},
        {"3 stopper, the rods bind", {3, 1, 2, 0, 0, 400, 30}, {{"L", L}, {"A", A}, {"C", C}, {"AL", AL}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table.Run(Nqam25(c.in), c.fields, outputs);
    }
}

} // namespace
