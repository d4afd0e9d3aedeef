// The NQAH calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed
// by hand in the four mountings, the export's contract (only output slots change), and a field that is
// not a number failing every row it feeds.
#include "LibraryCall.h"
#include "NanFeeds.h"

#include <cmath>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, L1 = 144, L2 = 152, L = 160, Vh = 168, Mh = 176,
    PressureMax = 192, PressureMin = 200, SpeedMin = 208, SpeedMax = 216, Speed = 224, MassMax = 264,
    TransferMassMax = 272, Pitch = 288, BigD = 296, Smalld = 304, R1 = 312, Mk = 328, E = 336, A = 352, B = 360,
    C = 368, Mhmax2 = 376, FC = 400, E0 = 408,
};

struct Inputs {
    double ms, st, va, m, l1, l2, l, vh, mh, mk, b;
};

// NQAHM32 as the form sends it (every input in every mounting), with the row of its mounting and stroke.
TMomentBlock Nqahm32(const Inputs& in) {
    return momenttest::FormBlock("NQAH", 416,
                                 {{MS, in.ms}, {P, 0.5}, {St, in.st}, {Va, in.va}, {M, in.m}, {L1, in.l1},
                                  {L2, in.l2}, {L, in.l}, {Vh, in.vh}, {Mh, in.mh}, {BigD, 32}, {Smalld, 16},
                                  {R1, 8}, {Mk, in.mk}, {E, 0.2172}, {A, 48}, {B, in.b}, {C, 500}, {Mhmax2, 30},
                                  {FC, 8}, {E0, 1.0}, {Pitch, 78}});
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

constexpr double Pi = 3.14159265358979323846, g = 9.8;

// One rod's tip capacity at its free length, N.
double PerRod(double length) {
    return std::min(100 * Pi / 32 * 16 * 16 * 16 / length, 500 / (1 + length / 48));
}

TEST(NqahKey, WorkedExamples) {
    const double plateMoment = 2 * std::min(100 * Pi / 32 * 16 * 16 * 16, 500.0 * 48);
    // 1 lifting: the bumpers bind.
    const double bumpers1 = 2 * 0.2172 / (0.28 * 0.28) - 0.6768;
    ASSERT_LT(bumpers1, std::min(0.25 * (Pi / 4 * 32 * 32) / g - 0.6768, plateMoment / (g * 20)));
    EXPECT_NEAR(bumpers1, 4.864016, 1e-6);
    // 2 carried 40 mm ahead, slowly: the rods' arm grows to 122 mm; the bushings bind.
    const double ahead = 2 * PerRod(122) / g - 0.6768;
    ASSERT_LT(ahead, 2 * 0.2172 / (0.07 * 0.07) - 0.6768);
    // 3 carried 250 mm beside: the more loaded rod takes half the weight and the twist over the pitch.
    EXPECT_NEAR(PerRod(82), 184.615385, 1e-6);
    const double beside = (PerRod(82) - 0.6768 * g / 2) / (g * (0.5 + 250.0 / 78));
    EXPECT_NEAR(beside, 4.993054, 1e-6);
    ASSERT_LT(beside, 2 * 0.2172 / (0.14 * 0.14) - 0.6768);
    // The same at st 100: the rods 132 mm out allow less; the plate's end-moment capacity would not fall.
    const double besideLong = (PerRod(132) - 0.9135 * g / 2) / (g * (0.5 + 250.0 / 78));
    EXPECT_NEAR(besideLong, 3.548782, 1e-6);
    // 4 stopper: the absorber's energy binds.
    const double v = 20.0 / 60;
    const double stopped = 2 * 1.0 / (v * v);
    ASSERT_LT(stopped, std::min(2 * 2 * PerRod(82) * 0.008 / (v * v), 30.0));

    const struct {
        const char* what;
        Inputs in;
        std::size_t slot;
        double expected;
    } cases[] = {
        {"1 lifting", {1, 50, 200, 3, 20, 7, 9, 11, 13, 0.6768, 82}, MassMax, bumpers1},
        {"2 carried ahead", {2, 50, 50, 3, 40, 300, 9, 11, 13, 0.6768, 82}, MassMax, ahead},
        {"3 carried beside", {3, 50, 100, 3, 7, 250, 9, 11, 13, 0.6768, 82}, MassMax, beside},
        {"3 carried beside, st 100", {3, 100, 100, 3, 7, 250, 9, 11, 13, 0.9135, 132}, MassMax, besideLong},
        {"4 stopper", {4, 20, 1, 1, 1, 1, 30, 20, 10, 0.6187, 52}, TransferMassMax, stopped},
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

TEST(NqahKey, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {{"PressureMax", PressureMax}, {"PressureMin", PressureMin},
                                            {"SpeedMin", SpeedMin}, {"SpeedMax", SpeedMax}, {"Speed", Speed},
                                            {"MassMax", MassMax}, {"TransferMassMax", TransferMassMax}};
    const struct {
        const char* what;
        Inputs in;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {"1 lifting", {1, 50, 200, 3, 20, 7, 9, 11, 13, 0.6768, 82},
         {{"P", P}, {"Va", Va}, {"L1", L1}, {"mk", Mk}, {"E", E}, {"BigD", BigD}}},
        {"1 lifting, the plate binds", {1, 50, 50, 3, 600, 7, 9, 11, 13, 0.6768, 82},
         {{"L1", L1}, {"r1", R1}, {"A", A}, {"C", C}}},
        {"2 carried ahead", {2, 50, 50, 3, 40, 300, 9, 11, 13, 0.6768, 82},
         {{"Va", Va}, {"L1", L1}, {"mk", Mk}, {"A", A}, {"B", B}, {"C", C}}},
        {"3 carried beside", {3, 50, 100, 3, 7, 250, 9, 11, 13, 0.6768, 82},
         {{"Va", Va}, {"L2", L2}, {"mk", Mk}, {"r1", R1}, {"A", A}, {"B", B}, {"C", C}, {"Pitch", Pitch}}},
        {"4 stopper", {4, 20, 1, 1, 1, 1, 30, 20, 10, 0.6187, 52},
         {{"L", L}, {"Vh", Vh}, {"E0", E0}, {"B", B}}},
        {"4 stopper, the rods bind", {4, 100, 1, 1, 1, 1, 400, 30, 10, 0.9, 132},
         {{"L", L}, {"Vh", Vh}, {"r1", R1}, {"A", A}, {"C", C}, {"FC", FC}}},
        {"4 stopper, the catalogue's heaviest work binds", {4, 20, 1, 1, 1, 1, 0, 5, 10, 0.6187, 52},
         {{"mhmax2", Mhmax2}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table.Run(Nqahm32(c.in), c.fields, outputs);
    }
}

} // namespace
