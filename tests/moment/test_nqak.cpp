// The NQAK calculation of libMoment.so: the worked examples (those of NQA, whose guide and cylinder
// NQAK shares) recomputed by hand in NQAK's own record, in both mountings, and a field that is not a
// number failing every row it feeds.
#include "LibraryCall.h"
#include "NanFeeds.h"

#include <cmath>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Ks = 144, Dir = 152, L1 = 160, L2 = 168, PressureMax = 184,
    SpeedMin = 192, Speed = 200, Energy = 208, MassMax = 224, Moment = 240, Pitch = 272, Mk = 296, BigD = 312,
    Smalld = 320, R = 328, A = 344, C = 360, L0 = 368,
};

TMomentBlock Nqak25(double ms, double m, double l1, double l2) {
    return momenttest::FormBlock("NQAK", 376,
                                 {{MS, ms}, {P, 0.5}, {St, 50}, {Va, 150}, {M, m}, {Ks, 1}, {Dir, 2}, {L1, l1},
                                  {L2, l2}, {Mk, 0.3832}, {BigD, 25}, {Smalld, 12}, {R, 6}, {A, 40}, {C, 350},
                                  {L0, 28}, {Pitch, 64}});
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

constexpr double Pi = 3.14159265358979323846, g = 9.8;

TEST(NqakKey, WorkedExamplesInBothMountings) {
    const double perRod = std::min(100 * Pi / 32 * 12 * 12 * 12 / 78, 350 / (1 + 78.0 / 40));
    const struct {
        const char* what;
        double ms, l1, l2;
        std::pair<std::size_t, double> expected[3];
    } cases[] = {
        {"1 vertical", 1, 20, 10,
         {{Energy, 0.5 * 2.3832 * 0.21 * 0.21}, {Moment, 2 * g * std::sqrt(500.0) / 1000},
          {MassMax, 0.25 * (Pi / 4 * 25 * 25) / g - 0.3832}}},
        // The more loaded rod, 28 + 50 mm out, holds half the weight and the twist over the 64 mm pitch.
        {"2 horizontal, 300 mm beside", 2, 0, 300,
         {{MassMax, (perRod - 0.3832 * g / 2) / (g * (0.5 + 300.0 / 64))}, {Moment, 2 * g * 300 / 1000},
          {Energy, 0.5 * 2.3832 * 0.21 * 0.21}}},
        // Ahead of the plate the rods' arm grows by L1, 28 + 20 + 50 mm, and the bushings bind.
        {"2 horizontal, 20 mm ahead", 2, 20, 0,
         {{MassMax, 2 * 350 / (1 + 98.0 / 40) / g - 0.3832}, {Moment, 0}, {Speed, 150}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TMomentBlock in = Nqak25(c.ms, 2, c.l1, c.l2);
        const TMomentBlock out = CallMoment(in);
        for (const auto& [slot, value] : c.expected)
            EXPECT_NEAR(Out(out, slot), value, 1e-9) << slot;
        EXPECT_DOUBLE_EQ(Out(out, PressureMax), 1.0);
        EXPECT_DOUBLE_EQ(Out(out, SpeedMin), 50);
        EXPECT_DOUBLE_EQ(Out(out, Speed), 150);
        momenttest::ExpectOnlySlotsChange(in, out, {{PressureMax, 32}, {MassMax, 8}, {Moment, 8}});
    }
    EXPECT_NEAR((perRod - 0.3832 * g / 2) / (g * (0.5 + 300.0 / 64)), 2.296855, 1e-6);
}

TEST(NqakKey, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {{"PressureMax", PressureMax}, {"SpeedMin", SpeedMin}, {"Speed", Speed},
                                            {"Energy", Energy}, {"MassMax", MassMax}, {"Moment", Moment}};
    const struct {
        const char* what;
        double ms, l1, l2;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {"1 vertical", 1, 20, 10,
         {{"P", P}, {"Va", Va}, {"m", M}, {"L1", L1}, {"L2", L2}, {"mk", Mk}, {"BigD", BigD}}},
        {"1 vertical, the plate binds", 1, 600, 300, {{"r", R}, {"A", A}, {"C", C}}},
        {"2 horizontal", 2, 20, 300,
         {{"st", St}, {"Va", Va}, {"m", M}, {"L1", L1}, {"L2", L2}, {"mk", Mk}, {"r", R}, {"A", A}, {"C", C},
          {"L0", L0}, {"Pitch", Pitch}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table.Run(Nqak25(c.ms, 2, c.l1, c.l2), c.fields, outputs);
    }
}

} // namespace
