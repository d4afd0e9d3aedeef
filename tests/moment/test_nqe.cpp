// The NQE calculation of libMoment.so: the worked examples of docs/calculation-library.md as printed
// there, the guide rods as cantilevers, the mounting rules (weight along or across the tip load, the
// unrated stroke, the moment limit of the eccentric load), and the contract of the export (only
// output slots change, never infinity, a limit that cannot be computed fails its row).
#include "core/units/UnitConvert.h"
#include "moment/MomentBlock.h"
#include "NanFeeds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using moment::WriteDouble;

enum : std::size_t {
    MS = 104, P = 112, Va = 120, St = 128, F = 136, RearPlate = 144, W = 152, E = 160,
    SpeedMin = 168, SpeedMax = 176, Energy = 184, MovingMass = 192, TipLoadRated = 224, TipLoadMax = 240,
    RodLength = 248, PlateMomentMax = 256, LiftLoadMax = 264, Deflection = 272, EccentricLoadMax = 296,
    d1 = 304, EMax = 312, Z = 320, D = 424, H = 432, L1 = 440, L2 = 448, C1 = 456, I1 = 464, W1 = 472, M = 480,
    MJ = 496, Mf = 504, Mst = 512,
};
constexpr std::array<std::size_t, 11> OutputSlots = {SpeedMin,   SpeedMax,  Energy,         MovingMass,
                                                     TipLoadRated, TipLoadMax, RodLength, PlateMomentMax,
                                                     LiftLoadMax, Deflection, EccentricLoadMax};

struct Inputs {
    double ms, p, va, st, f, plate, w, e;
};

// The block as the NQE form sends it for NQEM20: every double 1.0, then inputs and the constants.
TMomentBlock NqeBlock(const Inputs& in) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "NQE");
    std::memcpy(b.Data, "NQEM20", 6);
    for (std::size_t off = 104; off < 520; off += 8)
        WriteDouble(b.Data, off, 1.0);
    WriteDouble(b.Data, 544, 1.0);
    WriteDouble(b.Data, 552, 1.0);
    const std::pair<std::size_t, double> fields[] = {
        {MS, in.ms}, {P, in.p}, {Va, in.va}, {St, in.st}, {F, in.f}, {RearPlate, in.plate}, {W, in.w}, {E, in.e},
        {d1, 10},    {EMax, 0.11}, {Z, 2},   {D, 20},     {H, 500},  {L1, 47}, {L2, 15}, {C1, 120}, {I1, 50},
        {W1, 0.28},  {M, 0.001233}, {MJ, 0.09}, {Mf, 100}, {Mst, 100}};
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

TEST(NqeKey, WorkedExampleHorizontal) {
    const TMomentBlock out = Calculate(NqeBlock({1, 0.5, 200, 50, 50, 1, 0, 0}));
    EXPECT_NEAR(Out(out, MovingMass), 5.44369, 5e-6);
    EXPECT_NEAR(Out(out, Energy), 0.21339, 5e-6);
    EXPECT_DOUBLE_EQ(Out(out, SpeedMin), 50);
    EXPECT_NEAR(Out(out, SpeedMax), 143.594, 5e-4);
    EXPECT_DOUBLE_EQ(Out(out, RodLength), 65);
    EXPECT_DOUBLE_EQ(Out(out, TipLoadRated), 1);
    EXPECT_NEAR(Out(out, TipLoadMax), 97.3661, 5e-4);
    EXPECT_NEAR(Out(out, Deflection), 0.0416079, 5e-7);
}

TEST(NqeKey, WorkedExampleLateral) {
    const TMomentBlock out = Calculate(NqeBlock({2, 0.4, 120, 100, 90, 2, 0, 0}));
    EXPECT_DOUBLE_EQ(Out(out, RodLength), 115);
    EXPECT_NEAR(Out(out, TipLoadMax), 69.4616, 5e-4);
    EXPECT_NEAR(Out(out, Deflection), 0.317808, 5e-6);
}

TEST(NqeKey, WorkedExampleVertical) {
    const TMomentBlock out = Calculate(NqeBlock({3, 0.5, 100, 50, 0, 2, 40, 200}));
    EXPECT_NEAR(Out(out, LiftLoadMax), 74.310, 5e-4);
    EXPECT_DOUBLE_EQ(Out(out, PlateMomentMax), 11.28);
    EXPECT_DOUBLE_EQ(Out(out, EccentricLoadMax), 56.4);
    EXPECT_DOUBLE_EQ(Out(out, Deflection), 0);
    // A load near the axis leaves the thrust to decide.
    EXPECT_NEAR(Out(Calculate(NqeBlock({3, 0.5, 100, 50, 0, 2, 40, 10})), EccentricLoadMax), 74.310, 5e-4);
    EXPECT_NEAR(Out(Calculate(NqeBlock({3, 0.5, 100, 50, 0, 2, 40, 0})), EccentricLoadMax), 74.310, 5e-4);
}

// Each rod is a cantilever from its front bushing, resting on its two bushings: per rod the bushing
// allows C1 / (1 + L/L1), the stress Mf·Wb / L, and the end deflects p·L²·(L + L1) / (3·E·I).
TEST(NqeKey, MountingsAndStrokeDecideTheTipLoad) {
    const double g = 9.8, weight = (0.28 + 0.001233 * 50) * g, capacity = 2 * 120 / (1 + 65.0 / 47);
    struct Case {
        double ms, st, f, tipMax, deflectionLoad, rated;
    };
    const Case cases[] = {
        {1, 50, 50, capacity - weight, 50 + weight, 1},                                // weight adds to F
        {2, 50, 50, std::sqrt(capacity * capacity - weight * weight), 50, 1},          // weight across F
        {1, 125, 50, 0, 0, 0},                                                         // beyond Mst: no rating
        {1, 0, 50, 0, 0, 0},                                                           // no stroke: no rating
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ms " << c.ms << " st " << c.st);
        const TMomentBlock out = Calculate(NqeBlock({c.ms, 0.5, 100, c.st, c.f, 1, 0, 0}));
        EXPECT_DOUBLE_EQ(Out(out, TipLoadRated), c.rated);
        if (c.st == 125 || c.st == 0) {
            EXPECT_DOUBLE_EQ(Out(out, TipLoadMax), 0);
            continue;
        }
        EXPECT_NEAR(Out(out, TipLoadMax), c.tipMax, 1e-9);
        const double inertia = std::numbers::pi * 1e4 / 64;
        EXPECT_NEAR(Out(out, Deflection), c.deflectionLoad / 2 * 65 * 65 * (65 + 47) / (3 * 206000 * inertia), 1e-12);
    }
    // A longer stroke lowers the rating and raises the deflection.
    const TMomentBlock shortStroke = Calculate(NqeBlock({1, 0.5, 100, 25, 50, 1, 0, 0}));
    const TMomentBlock longStroke = Calculate(NqeBlock({1, 0.5, 100, 100, 50, 1, 0, 0}));
    EXPECT_GT(Out(shortStroke, TipLoadMax), Out(longStroke, TipLoadMax));
    EXPECT_LT(Out(shortStroke, Deflection), Out(longStroke, Deflection));
    // A long stroke with a strong bushing: the rods' bending stress decides, p = Mf·Wb / L per rod.
    TMomentBlock strong = NqeBlock({1, 0.5, 100, 100, 50, 1, 0, 0});
    WriteDouble(strong.Data, C1, 1e4);
    const double section = std::numbers::pi * 1000 / 32;
    EXPECT_NEAR(Out(Calculate(strong), TipLoadMax), 2 * 100 * section / 115 - (0.28 + 0.1233) * g, 1e-9);
}

// A limit that cannot be computed fails its row as the form judges it (F in 0..TipLoadMax, W in
// 0..EccentricLoadMax, Va in VaMin..VaMax): a NaN rating never lets the other one decide.
TEST(NqeKey, LimitsThatCannotBeComputedFailTheirRows) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Inputs horizontal{1, 0.5, 100, 50, 50, 1, 0, 0}, vertical{3, 0.5, 100, 50, 0, 2, 40, 200};
    const auto row = [](const TMomentBlock& b, std::size_t value, std::size_t max) {
        return WithinLimits(Out(b, value), 0, Out(b, max));
    };
    const auto speedRow = [](const TMomentBlock& b) {
        return WithinLimits(Out(b, Va), Out(b, SpeedMin), Out(b, SpeedMax));
    };
    ASSERT_TRUE(row(Calculate(NqeBlock(horizontal)), F, TipLoadMax));
    ASSERT_TRUE(row(Calculate(NqeBlock(vertical)), W, EccentricLoadMax));
    ASSERT_TRUE(speedRow(Calculate(NqeBlock(horizontal))));
    const struct {
        const char* what;
        Inputs in;
        std::size_t slot, value, max;   // the constant set to NaN, the row that must fail
    } cases[] = {
        {"bushing rating: tip load", horizontal, C1, F, TipLoadMax},
        {"bending stress: tip load", horizontal, Mf, F, TipLoadMax},
        {"bushing span: tip load", horizontal, L1, F, TipLoadMax},
        {"overhang: tip load", horizontal, L2, F, TipLoadMax},
        {"stroke: tip load", horizontal, St, F, TipLoadMax},
        {"rated stroke: tip load", horizontal, Mst, F, TipLoadMax},
        {"bushing rating: eccentric load", vertical, C1, W, EccentricLoadMax},
        {"eccentricity: eccentric load", vertical, E, W, EccentricLoadMax},
        {"energy rating: speed", horizontal, EMax, Va, SpeedMax},
        {"plate mass: speed", horizontal, W1, Va, SpeedMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMomentBlock in = NqeBlock(c.in);
        WriteDouble(in.Data, c.slot, nan);
        const TMomentBlock out = Calculate(in);
        if (c.value == Va) {
            EXPECT_FALSE(speedRow(out));
        } else {
            EXPECT_FALSE(row(out, c.value, c.max));
        }
    }
}

TEST(NqeKey, OnlyOutputSlotsChangeAndNoneIsInfinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Inputs odd[] = {{1, 0.5, 200, 50, 50, 1, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0}, {2, nan, nan, nan, nan, 1, 0, 0},
                          {3, -1, -100, -5, -3, 2, -40, -20}};
    for (const Inputs& in : odd) {
        TMomentBlock block = NqeBlock(in);
        const TMomentBlock out = Calculate(block);
        for (std::size_t off : OutputSlots) {
            EXPECT_FALSE(std::isinf(Out(out, off))) << off;
            std::memcpy(block.Data + off, out.Data + off, 8);
        }
        EXPECT_EQ(std::memcmp(&block, &out, sizeof block), 0) << "only the output slots change";
    }
    // A model the table lacks sends zeros: nothing infinite, no tip load allowed.
    TMomentBlock zeros = NqeBlock({1, 0.5, 100, 50, 10, 1, 0, 0});
    for (std::size_t off = 304; off < 520; off += 8)
        WriteDouble(zeros.Data, off, 0);
    const TMomentBlock out = Calculate(zeros);
    for (std::size_t off : OutputSlots)
        EXPECT_FALSE(std::isinf(Out(out, off))) << off;
    EXPECT_DOUBLE_EQ(Out(out, TipLoadMax), 0);
}

// Each field NaN fails every row it feeds, in the three mountings. TipLoadRated is no row: it tells
// whether the chart covers the stroke, and a NaN stroke is not covered.
TEST(NqeCalculation, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {
        {"SpeedMin", SpeedMin}, {"SpeedMax", SpeedMax}, {"Energy", Energy}, {"MovingMass", MovingMass},
        {"TipLoadMax", TipLoadMax}, {"RodLength", RodLength}, {"PlateMomentMax", PlateMomentMax},
        {"LiftLoadMax", LiftLoadMax}, {"Deflection", Deflection}, {"EccentricLoadMax", EccentricLoadMax}};
    const std::vector<NamedSlot> rods = {{"st", St}, {"d1", d1}, {"Z", Z}, {"L1", L1}, {"L2", L2}, {"C1", C1},
                                         {"W1", W1}, {"M", M}, {"Mf", Mf}, {"Mst", Mst}};
    const struct {
        const char* what;
        Inputs in;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {"1 horizontal", {1, 0.5, 200, 50, 50, 1, 0, 0},
         {{"Va", Va}, {"F", F}, {"EMax", EMax}, {"H", H}, {"I1", I1}}},
        {"2 lateral, rear plate", {2, 0.4, 120, 100, 90, 2, 0, 0}, {{"Va", Va}, {"F", F}, {"MJ", MJ}}},
        {"3 vertical, rear plate", {3, 0.5, 100, 50, 0, 2, 40, 200},
         {{"P", P}, {"Va", Va}, {"W", W}, {"e", E}, {"D", D}, {"MJ", MJ}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NamedSlot> fields = c.fields;
        fields.insert(fields.end(), rods.begin(), rods.end());
        table.Run(NqeBlock(c.in), fields, outputs);
    }
}

} // namespace
