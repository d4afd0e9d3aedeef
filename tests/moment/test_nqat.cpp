// The NQAT calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed
// by hand (the plate lifting, carrying and stopping), the working direction, and the export's
// contract (only output slots change).
#include "LibraryCall.h"
#include "NanFeeds.h"

#include <cmath>
#include <limits>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Dir = 144, L1 = 152, L2 = 160, L = 168, Vh = 176, Mh = 184,
    PressureMax = 200, PressureMin = 208, SpeedMin = 216, SpeedMax = 224, TransferSpeedMax = 240, Speed = 248,
    Energy = 256, MassMax = 272, Moment = 288, Pitch = 360, TransferMassMax = 368, Mk = 376, Ea = 384, BigD = 392,
    Smalld = 400,
    Wa = 408, A = 416, B = 424, L0 = 432, Mh1 = 440, FB = 456, AL = 480, E0 = 504,
};

struct Inputs {
    double ms, p, st, va, m, dir, l1, l2, l, vh, mh;
};

// NQAT50 as the form sends it, with the moving parts of the stroke.
TMomentBlock Nqat50(const Inputs& in) {
    return momenttest::FormBlock("NQAT", 512,
                                 {{MS, in.ms}, {P, in.p}, {St, in.st}, {Va, in.va}, {M, in.m}, {Dir, in.dir},
                                  {L1, in.l1}, {L2, in.l2}, {L, in.l}, {Vh, in.vh}, {Mh, in.mh},
                                  {Mk, 1.2 + 0.0074 * in.st}, {Ea, 0.9}, {BigD, 50}, {Smalld, 20}, {Wa, 144}, {A, 60},
                                  {B, 20}, {L0, 40}, {Mh1, 30}, {FB, 1200}, {AL, 10}, {E0, 3}, {Pitch, 110}});
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

TEST(NqatKey, WorkedExamples) {
    const double pi = 3.14159265358979323846, g = 9.8;
    const double wb = pi / 32 * 20 * 20 * 20;                    // one rod's section modulus, mm³
    const double plateMoment = 2 * std::min(100 * wb, 1200.0 * 60);   // N·mm
    // 1 vertical, retracting: the ring around the piston rod lifts.
    const double arm = std::sqrt(20.0 * 20 + 10 * 10);
    const double lifted = 0.5 * 0.5 * (pi / 4 * (50 * 50 - 20 * 20)) / g - 1.57;
    EXPECT_NEAR(lifted, 40.504902, 1e-6);
    ASSERT_LT(lifted, plateMoment / (g * arm));
    // 2 horizontal: each rod a cantilever 40 + 30 + 100 mm beyond its front bushing; the load 20 mm
    // beside the plate's centre twists the plate, which the rods 110 mm apart take as opposite forces
    // on top of their halves of the weight.
    const double rodArm = 170;
    const double perRod = std::min(100 * wb / rodArm, 1200 / (1 + rodArm / 60));
    EXPECT_NEAR(perRod, 313.043478, 1e-6);
    const double carried = (perRod - 1.94 * g / 2) / (g * (0.5 + 20.0 / 110));
    EXPECT_NEAR(carried, 45.427378, 1e-6);
    EXPECT_NEAR(2 * perRod / g - 1.94, 61.946424, 1e-6);   // the same load centred
    // 3 stopper: the catalogue's heaviest work binds before the absorber and the rods.
    const double v = 20.0 / 60;
    const double stopArm = 90;
    const double stopForce = 2 * std::min(100 * wb / stopArm, 1200 / (1 + stopArm / 60));
    ASSERT_GT(std::min(2 * 3 / (v * v), 2 * stopForce * 0.010 / (v * v)), 30);

    const struct {
        const char* what;
        Inputs in;
        std::pair<std::size_t, double> expected[3];
    } cases[] = {
        {"1 vertical", {1, 0.5, 50, 200, 10, 1, 20, 10, 1, 1, 1},
         {{Energy, 0.5 * 11.57 * 0.28 * 0.28}, {Moment, 10 * g * arm / 1000}, {MassMax, lifted}}},
        {"2 horizontal", {2, 0.5, 100, 200, 5, 2, 30, 20, 1, 1, 1},
         {{Energy, 0.5 * 6.94 * 0.28 * 0.28}, {MassMax, carried}, {Speed, 200}}},
        {"3 stopper", {3, 1, 20, 1, 1, 1, 1, 1, 30, 20, 20}, {{TransferMassMax, 30}, {TransferSpeedMax, 30}, {Speed, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TMomentBlock in = Nqat50(c.in);
        const TMomentBlock out = CallMoment(in);
        for (const auto& [slot, value] : c.expected)
            EXPECT_NEAR(Out(out, slot), value, 1e-9) << slot;
        EXPECT_DOUBLE_EQ(Out(out, PressureMin), 0.1);
        EXPECT_DOUBLE_EQ(Out(out, PressureMax), 1.0);
        EXPECT_DOUBLE_EQ(Out(out, SpeedMin), 50);
        EXPECT_DOUBLE_EQ(Out(out, SpeedMax), 500);
        momenttest::ExpectOnlySlotsChange(in, out, {{PressureMax, 32}, {TransferSpeedMax, 24}, {MassMax, 8},
                                                    {Moment, 8}, {TransferMassMax, 8}});
    }
}

// Lifting while extending takes the whole piston face; a light work slowly carried is limited by the
// absorber's force on the rods, a fast one by its energy.
TEST(NqatKey, DirectionAndTheStoppersLimits) {
    const double pi = 3.14159265358979323846, g = 9.8;
    const TMomentBlock in = CallMoment(Nqat50({1, 0.5, 50, 200, 10, 1, 0, 0, 1, 1, 1}));
    const TMomentBlock out = CallMoment(Nqat50({1, 0.5, 50, 200, 10, 2, 0, 0, 1, 1, 1}));
    EXPECT_NEAR(Out(out, MassMax) - Out(in, MassMax), 0.25 * (pi / 4 * 20 * 20) / g, 1e-9);

    const double wb = pi / 32 * 20 * 20 * 20;
    const double arm = 40 + 400 + 100;   // a high hit on a long stroke
    const double force = 2 * std::min(100 * wb / arm, 1200 / (1 + arm / 60));
    const double v = 30.0 / 60;
    const TMomentBlock high = CallMoment(Nqat50({3, 1, 100, 1, 1, 1, 1, 1, 400, 30, 5}));
    EXPECT_NEAR(Out(high, TransferMassMax), 2 * force * 0.010 / (v * v), 1e-9);
    const TMomentBlock fast = CallMoment(Nqat50({3, 1, 20, 1, 1, 1, 1, 1, 0, 60, 5}));
    EXPECT_NEAR(Out(fast, TransferMassMax), 2 * 3 / (1.0 * 1.0), 1e-9);
    const TMomentBlock faulty =
        CallMoment(Nqat50({3, 1, 20, 1, 1, 1, 1, 1, 0, std::numeric_limits<double>::quiet_NaN(), 5}));
    EXPECT_TRUE(std::isnan(Out(faulty, TransferMassMax)));
}

// Carried beside the plate, the more loaded rod holds (m + mk) g / 2 + m g L2 / pitch at its tip
// capacity, so the load allowed falls as the stroke lengthens the rods' arm.
TEST(NqatKey, CarriedBesideThePlateTheMoreLoadedRodBinds) {
    const double pi = 3.14159265358979323846, g = 9.8;
    const double wb = pi / 32 * 20 * 20 * 20;
    for (double st : {25.0, 100.0}) {
        SCOPED_TRACE(st);
        const double arm = 40 + st;
        const double perRod = std::min(100 * wb / arm, 1200 / (1 + arm / 60));
        const double mk = 1.2 + 0.0074 * st;
        const TMomentBlock out = CallMoment(Nqat50({2, 0.5, st, 200, 5, 2, 0, 150, 1, 1, 1}));
        const double allowed = Out(out, MassMax);
        EXPECT_NEAR(allowed, (perRod - mk * g / 2) / (g * (0.5 + 150.0 / 110)), 1e-9);
        // At that mass the more loaded rod is exactly at its capacity.
        EXPECT_NEAR((allowed + mk) * g / 2 + allowed * g * 150 / 110, perRod, 1e-9);
    }
    EXPECT_LT(Out(CallMoment(Nqat50({2, 0.5, 100, 200, 5, 2, 0, 150, 1, 1, 1})), MassMax),
              Out(CallMoment(Nqat50({2, 0.5, 25, 200, 5, 2, 0, 150, 1, 1, 1})), MassMax));
}

// Each field NaN fails every row it feeds, in every mounting.
TEST(NqatKey, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {{"PressureMax", PressureMax}, {"PressureMin", PressureMin},
                                            {"SpeedMin", SpeedMin}, {"SpeedMax", SpeedMax},
                                            {"TransferSpeedMax", TransferSpeedMax}, {"Speed", Speed},
                                            {"Energy", Energy}, {"MassMax", MassMax}, {"Moment", Moment},
                                            {"TransferMassMax", TransferMassMax}};
    const struct {
        const char* what;
        Inputs in;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {"1 vertical", {1, 0.5, 50, 200, 10, 1, 20, 10, 1, 1, 1},
         {{"P", P}, {"st", St}, {"Va", Va}, {"m", M}, {"L1", L1}, {"L2", L2}, {"mk", Mk}, {"BigD", BigD},
          {"Smalld", Smalld}}},
        {"1 vertical, the plate binds", {1, 0.5, 50, 200, 10, 1, 600, 300, 1, 1, 1},
         {{"A", A}, {"B", B}, {"FB", FB}}},
        {"2 horizontal", {2, 0.5, 100, 200, 5, 2, 30, 20, 1, 1, 1},
         {{"st", St}, {"Va", Va}, {"m", M}, {"L1", L1}, {"L2", L2}, {"mk", Mk}, {"A", A}, {"B", B}, {"FB", FB},
          {"L0", L0}, {"Pitch", Pitch}}},
        {"3 stopper", {3, 1, 20, 1, 1, 1, 1, 1, 30, 20, 20},
         {{"st", St}, {"L", L}, {"Vh", Vh}, {"Mh1", Mh1}, {"E0", E0}}},
        {"3 stopper, the rods bind", {3, 1, 100, 1, 1, 1, 1, 1, 400, 30, 5},
         {{"L", L}, {"A", A}, {"B", B}, {"FB", FB}, {"L0", L0}, {"AL", AL}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table.Run(Nqat50(c.in), c.fields, outputs);
    }
}

} // namespace
