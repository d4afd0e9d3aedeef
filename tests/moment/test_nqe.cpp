// The NQE calculation of libMoment.so: the two worked examples of docs/calculation-library.md as
// printed there, the mounting rules (weight along or across the tip load, the unrated stroke, the
// moment limit of the eccentric load), and the contract of the export (only output slots change,
// never NaN or infinity).
#include "moment/MomentBlock.h"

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
        {d1, 10},    {EMax, 0.11}, {Z, 2},   {D, 20},     {H, 500},  {L1, 50}, {L2, 45}, {C1, 120}, {I1, 50},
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
    EXPECT_DOUBLE_EQ(Out(out, RodLength), 95);
    EXPECT_DOUBLE_EQ(Out(out, TipLoadRated), 1);
    EXPECT_NEAR(Out(out, TipLoadMax), 119.729, 5e-4);
    EXPECT_NEAR(Out(out, Deflection), 0.018847, 5e-7);
}

TEST(NqeKey, WorkedExampleVertical) {
    const TMomentBlock out = Calculate(NqeBlock({3, 0.5, 100, 50, 0, 2, 40, 200}));
    EXPECT_NEAR(Out(out, LiftLoadMax), 74.310, 5e-4);
    EXPECT_DOUBLE_EQ(Out(out, PlateMomentMax), 12);
    EXPECT_DOUBLE_EQ(Out(out, EccentricLoadMax), 60);
    EXPECT_DOUBLE_EQ(Out(out, Deflection), 0);
    // A load near the axis leaves the thrust to decide.
    EXPECT_NEAR(Out(Calculate(NqeBlock({3, 0.5, 100, 50, 0, 2, 40, 10})), EccentricLoadMax), 74.310, 5e-4);
    EXPECT_NEAR(Out(Calculate(NqeBlock({3, 0.5, 100, 50, 0, 2, 40, 0})), EccentricLoadMax), 74.310, 5e-4);
}

TEST(NqeKey, MountingsAndStrokeDecideTheTipLoad) {
    const double g = 9.8, weight = (0.28 + 0.001233 * 50) * g, capacity = 2 * 120 / 1.95;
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
        EXPECT_NEAR(Out(out, Deflection), c.deflectionLoad / 2 * std::pow(95, 3) / (12 * 206000 * inertia), 1e-12);
    }
    // A longer stroke lowers the rating and raises the deflection.
    const TMomentBlock shortStroke = Calculate(NqeBlock({1, 0.5, 100, 25, 50, 1, 0, 0}));
    const TMomentBlock longStroke = Calculate(NqeBlock({1, 0.5, 100, 100, 50, 1, 0, 0}));
    EXPECT_GT(Out(shortStroke, TipLoadMax), Out(longStroke, TipLoadMax));
    EXPECT_LT(Out(shortStroke, Deflection), Out(longStroke, Deflection));
}

TEST(NqeKey, OnlyOutputSlotsChangeAndNoneIsNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Inputs odd[] = {{1, 0.5, 200, 50, 50, 1, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0}, {2, nan, nan, nan, nan, 1, 0, 0},
                          {3, -1, -100, -5, -3, 2, -40, -20}};
    for (const Inputs& in : odd) {
        TMomentBlock block = NqeBlock(in);
        const TMomentBlock out = Calculate(block);
        for (std::size_t off : OutputSlots) {
            EXPECT_TRUE(std::isfinite(Out(out, off))) << off;
            WriteDouble(block.Data, off, Out(out, off));
        }
        EXPECT_EQ(std::memcmp(&block, &out, sizeof block), 0) << "only the output slots change";
    }
    // A model the table lacks sends zeros: still finite, nothing allowed.
    TMomentBlock zeros = NqeBlock({1, 0.5, 100, 50, 10, 1, 0, 0});
    for (std::size_t off = 304; off < 520; off += 8)
        WriteDouble(zeros.Data, off, 0);
    const TMomentBlock out = Calculate(zeros);
    for (std::size_t off : OutputSlots)
        EXPECT_TRUE(std::isfinite(Out(out, off))) << off;
    EXPECT_DOUBLE_EQ(Out(out, TipLoadMax), 0);
}

} // namespace
