// The NQO calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed
// by hand, the use direction, the validity output that refuses strokes the catalogue does not build,
// and the export's contract (only output slots change, nothing infinite).
#include "moment/MomentBlock.h"
#include "NanFeeds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using moment::WriteDouble;

enum : std::size_t {
    MS = 104, P = 112, Va = 120, St = 128, F = 136, W = 144, E = 152, Dir = 160, SpeedMin = 168,
    Energy = 184, MovingMass = 192, RodLength = 200, Validity = 208, PlateMomentMax = 216, TipLoadMax = 224,
    LiftLoadMax = 232, Deflection = 248, EccentricLoadMax = 272,
    Vamax = 280, StMax = 288, d1 = 296, d2 = 304, EMax = 312, Z = 320, D = 424, L1 = 440, L2 = 448, C1 = 456,
    I1 = 464, W1 = 472, M = 480, Mj = 488, Mst = 496,
};
constexpr std::size_t OutputSlots[] = {SpeedMin,       Energy,     MovingMass,  RodLength,  Validity,
                                       PlateMomentMax, TipLoadMax, LiftLoadMax, Deflection, EccentricLoadMax};

struct Inputs {
    double ms, p, va, st, f, w, e, dir;
};

// NQOM32 as the form sends it: every double 1.0, then the inputs and the catalogue row.
TMomentBlock NqoBlock(const Inputs& in) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "NQO");
    std::memcpy(b.Data, "NQOM32", 6);
    for (std::size_t off = 104; off < 504; off += 8)
        WriteDouble(b.Data, off, 1.0);
    const std::pair<std::size_t, double> fields[] = {
        {MS, in.ms}, {P, in.p},  {Va, in.va},   {St, in.st},  {F, in.f},     {W, in.w},  {E, in.e},   {Dir, in.dir},
        {Vamax, 500}, {StMax, 200}, {d1, 16},   {d2, 12},     {EMax, 0.29},  {Z, 2},     {D, 32},     {L1, 48.5},
        {L2, 17},    {C1, 260},  {I1, 50},      {W1, 0.63},   {M, 0.004044}, {Mj, 0.12}, {Mst, 150}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

TMomentBlock Calculate(const TMomentBlock& in) {
    TMomentBlock out{};
    Moment(&out, &in);
    return out;
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

TEST(NqoKey, WorkedExamples) {
    const struct {
        const char* what;
        Inputs in;
        std::pair<std::size_t, double> expected[5];
        double tolerance;
    } cases[] = {
        {"1 horizontal", {1, 0.5, 200, 50, 40, 0, 0, 1},
         {{MovingMass, 5.0338327}, {Energy, 0.197326}, {TipLoadMax, 209.0234}, {Deflection, 0.00643262}, {RodLength, 67}},
         1e-6},
        {"2 vertical, retracting", {3, 0.5, 200, 100, 0, 60, 200, 2},
         {{Energy, 0.285252}, {LiftLoadMax, 161.4745}, {PlateMomentMax, 25.22}, {EccentricLoadMax, 126.1}, {Deflection, 0}},
         1e-4},
        {"3 lateral", {2, 0.5, 300, 150, 30, 0, 0, 1},
         {{MovingMass, 4.417824}, {Energy, 0.389652}, {TipLoadMax, 116.2726}, {Deflection, 0.0453454}, {RodLength, 167}},
         1e-4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TMomentBlock out = Calculate(NqoBlock(c.in));
        for (const auto& [slot, value] : c.expected)
            EXPECT_NEAR(Out(out, slot), value, c.tolerance * std::max(1.0, value)) << slot;
        EXPECT_DOUBLE_EQ(Out(out, Validity), 1);
        EXPECT_DOUBLE_EQ(Out(out, SpeedMin), 50);
    }
}

// Lifting, the rod side has the ring around the piston rod only: retracting lifts less by exactly
// half the pressure on the rod's section.
TEST(NqoKey, RetractingLiftsWithTheRingAroundTheRod) {
    const TMomentBlock push = Calculate(NqoBlock({3, 0.5, 100, 100, 0, 60, 0, 1}));
    const TMomentBlock pull = Calculate(NqoBlock({3, 0.5, 100, 100, 0, 60, 0, 2}));
    const double rodSection = 3.14159265358979 / 4 * 12 * 12;
    EXPECT_NEAR(Out(push, LiftLoadMax) - Out(pull, LiftLoadMax), 0.5 * 0.5 * rodSection, 1e-9);
    // At e = 0 the moment sets no limit: the thrust decides.
    EXPECT_DOUBLE_EQ(Out(pull, EccentricLoadMax), Out(pull, LiftLoadMax));
}

TEST(NqoKey, StrokesTheCatalogueDoesNotBuildAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double st;
        double validity;
    } cases[] = {{200, 1}, {0.5, 1}, {200.5, -1}, {0, -1}, {-10, -1}, {nan, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.st);
        EXPECT_DOUBLE_EQ(Out(Calculate(NqoBlock({1, 0.5, 100, c.st, 10, 0, 0, 1})), Validity), c.validity);
    }
    // Beyond the tip-load rating (Mst 150) the stroke is still built, but no tip load is allowed.
    const TMomentBlock unrated = Calculate(NqoBlock({1, 0.5, 100, 175, 10, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(Out(unrated, Validity), 1);
    EXPECT_DOUBLE_EQ(Out(unrated, TipLoadMax), 0);
}

TEST(NqoKey, OnlyOutputSlotsChangeAndNoneIsInfinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Inputs odd[] = {{1, 0.5, 200, 50, 40, 0, 0, 1}, {3, 0, 0, 0, 0, 0, 0, 2}, {2, nan, nan, nan, nan, 0, 0, 1},
                          {3, -1, -100, -5, -3, -40, -20, 2}};
    for (const Inputs& in : odd) {
        TMomentBlock block = NqoBlock(in);
        const TMomentBlock out = Calculate(block);
        for (std::size_t off : OutputSlots) {
            EXPECT_FALSE(std::isinf(Out(out, off))) << off;
            std::memcpy(block.Data + off, out.Data + off, 8);
        }
        EXPECT_EQ(std::memcmp(&block, &out, sizeof block), 0) << "only the output slots change";
    }
    // A bushing rating that cannot be read fails the tip-load and eccentric-load rows (NaN limits).
    TMomentBlock in = NqoBlock({1, 0.5, 100, 50, 10, 0, 0, 1});
    WriteDouble(in.Data, C1, nan);
    EXPECT_TRUE(std::isnan(Out(Calculate(in), TipLoadMax)));
    EXPECT_TRUE(std::isnan(Out(Calculate(in), EccentricLoadMax)));
}

// Each field NaN fails every row it feeds, in the three mountings. Validity is no row: a stroke that
// is not a number is not one the catalogue builds, and the form shows no results.
TEST(NqoKey, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {
        {"SpeedMin", SpeedMin}, {"Energy", Energy}, {"MovingMass", MovingMass}, {"RodLength", RodLength},
        {"PlateMomentMax", PlateMomentMax}, {"TipLoadMax", TipLoadMax}, {"LiftLoadMax", LiftLoadMax},
        {"Deflection", Deflection}, {"EccentricLoadMax", EccentricLoadMax}};
    const std::vector<NamedSlot> rods = {{"st", St}, {"d1", d1}, {"Z", Z}, {"L1", L1}, {"L2", L2}, {"C1", C1},
                                         {"W1", W1}, {"M", M}, {"Mj", Mj}, {"Mst", Mst}};
    const struct {
        const char* what;
        Inputs in;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {"1 horizontal", {1, 0.5, 200, 50, 40, 0, 0, 1}, {{"Va", Va}, {"F", F}, {"I1", I1}}},
        {"2 vertical, retracting", {3, 0.5, 200, 100, 0, 60, 200, 2},
         {{"P", P}, {"Va", Va}, {"W", W}, {"e", E}, {"D", D}, {"d2", d2}}},
        {"3 lateral", {2, 0.5, 300, 150, 30, 0, 0, 1}, {{"Va", Va}, {"F", F}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NamedSlot> fields = c.fields;
        fields.insert(fields.end(), rods.begin(), rods.end());
        table.Run(NqoBlock(c.in), fields, outputs);
    }
}

} // namespace
