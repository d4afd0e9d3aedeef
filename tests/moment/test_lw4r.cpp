// The LW4R calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed by
// hand, the summed load factor with the stop's impact in every mounting, and the contract of the
// export (only output slots change, never infinity, a NaN field never lets a row pass).
#include "moment/MomentBlock.h"
#include "JudgedRows.h"
#include "LibraryCall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using moment::WriteDouble;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, L0 = 144, Msm = 152, Theta = 160, Mhf = 168, Mu = 176,
    SpeedMin = 192, SpeedMax = 200, PressureMin = 216, PressureMax = 224, Speed = 232, PushMassMax = 272,
    MassMax = 280, PushMass = 288, Energy = 296, Pmax2 = 304, D = 312, A = 320, B = 328, Mmax4 = 336, X = 344,
    Y = 352, Z = 360, Mv = 368, Emax = 376, Stmax = 384,
};
constexpr double kPi = 3.14159265358979323846;
constexpr double kG = 9.8;

// A model's catalogue row as the form reads it for one mounting and one cushion.
struct Size {
    const char* name;
    double d, a, b, mmax4, x, z, mv, emax;
};
constexpr Size kLW4R20{"LW4R20", 20, 8, 10, 4, 45, 12, 0.35, 0.12};
constexpr Size kLW4R25{"LW4R25", 25, 14, 18, 6, 55, 15, 0.5, 0.2};
constexpr Size kLW4R32Absorbers{"LW4R32", 32, 25, 32, 10, 70, 18, 0.9, 3};

struct Conditions {
    double ms, va, mass, l0, theta = 0, mu = 1, msm = 2, mhf = 1, y = 0;
};

TMomentBlock Block(const Size& s, const Conditions& c) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "LW4R");
    std::memcpy(b.Data, s.name, std::strlen(s.name));
    for (std::size_t off = 104; off <= 384; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, 392, 1);
    const std::pair<std::size_t, double> fields[] = {
        {MS, c.ms},  {P, 0.5},     {St, 50},        {Va, c.va},  {M, c.mass},  {L0, c.l0},   {Msm, c.msm},
        {Theta, c.theta}, {Mhf, c.mhf}, {Mu, c.mu}, {Pmax2, 0.7}, {D, s.d},    {A, s.a},     {B, s.b},
        {Mmax4, s.mmax4}, {X, s.x}, {Y, c.y},       {Z, s.z},    {Mv, s.mv},   {Emax, s.emax}, {Stmax, 75}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

// Example 1: on the ceiling the weight pitches the table through the end plate's reach, and the
// bumpers' stop pitches it through Z; the guide takes both with the unit's rating at once.
TEST(Lw4rCalculation, WorkedExampleCeilingWithReachAndItsStop) {
    const TMomentBlock out = CallMoment(Block(kLW4R20, {.ms = 6, .va = 200, .mass = 1, .l0 = 200}));
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMin), 0.1);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMax), 0.7);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Speed), 200);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMin), 50);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMax), 500);
    const double weight = (45 + 200) * kG / 1000;        // Nm per kg
    const double stop = 20 * 0.28 * kG * 12 / 3000;      // rubber bumpers, 20 g per m/s
    EXPECT_NEAR(ReadDouble(out.Data, MassMax), 1 / (1.0 / 4 + weight / 8 + stop / 8), 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, MassMax), 1.73141, 5e-6);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.5 * 1.35 * 0.28 * 0.28, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.05292, 1e-9);
    // Each axis alone would allow 3.33 kg: the summed factor is what the guide carries.
    EXPECT_LT(ReadDouble(out.Data, MassMax), 8 / weight);
}

// Example 2: lifting vertically, half the thrust carries load and moving parts; the external
// absorber's stop pitches the table too, against the rating derated by the collision speed.
TEST(Lw4rCalculation, WorkedExampleVerticalLifting) {
    const TMomentBlock out = CallMoment(
        Block(kLW4R32Absorbers, {.ms = 3, .va = 400, .mass = 5, .l0 = 30, .theta = 90, .msm = 3, .mhf = 2}));
    EXPECT_NEAR(ReadDouble(out.Data, PressureMin), 5.9 * kG / (0.5 * kPi * 32 * 32 / 4), 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, PressureMin), 0.14379, 5e-6);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), 10);   // 1/k = 46.08 kg
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.5 * 5.9 * 0.56 * 0.56, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.92512, 1e-9);
    // A unit rated 100 kg shows the factor's own limit.
    TMomentBlock rated = Block(kLW4R32Absorbers, {.ms = 3, .va = 400, .mass = 5, .l0 = 30, .theta = 90, .msm = 3});
    WriteDouble(rated.Data, Mmax4, 100);
    const double k = 18 * kG / 1000 / (25 * 300.0 / 400) + 5 * 0.56 * kG * 18 / 3000 / (25 * 300.0 / 560);
    EXPECT_NEAR(ReadDouble(CallMoment(rated).Data, MassMax), 1 / k, 1e-9);
    EXPECT_NEAR(ReadDouble(CallMoment(rated).Data, MassMax), 46.081, 5e-4);
}

// Example 3: pushing, the work's friction is the load; neither the unit's rating nor a stop applies.
TEST(Lw4rCalculation, WorkedExamplePushingAWork) {
    const TMomentBlock out = CallMoment(Block(kLW4R25, {.ms = 7, .va = 200, .mass = 8, .l0 = 30, .mu = 0.3}));
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMin), 0.1);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PushMass), 8);
    EXPECT_NEAR(ReadDouble(out.Data, PushMassMax), 0.5 * 0.5 * kPi * 25 * 25 / 4 / (0.3 * kG), 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, PushMassMax), 41.741, 5e-4);
    EXPECT_NEAR(ReadDouble(out.Data, MassMax), 14 / (0.3 * 15 * kG / 1000), 1e-9);
    EXPECT_NEAR(ReadDouble(out.Data, MassMax), 317.46, 5e-3);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.3332, 1e-9);
}

// Every mounting, the load 10 mm to the side: which arm the weight's share normal to the table and its
// share along the stroke turn the table by, the unit's rating where the table carries the weight, and
// the stop's impact (c g per m/s at 280 mm/s, pitching by Z and yawing by Y). LW4R20: A 8 (pitch,
// yaw), B 10 (roll), mmax4 4, X 45, Z 12; L0 300.
TEST(Lw4rCalculation, EveryMountingSumsItsLoadFactor) {
    const double x = 45 + 300, y = 10, z = 12, g = kG / 1000;
    const double c30 = std::sqrt(3.0) / 2, s30 = 0.5;
    const auto impact = [&](double c) { return c * 0.28 * kG / 3 * (z + y) / 1000 / 8; };   // pitch + yaw
    const struct {
        double ms, theta, msm;
        double perKg;   // the summed factor of one kilogram
        bool rated;     // the unit's mmax4 applies
    } cases[] = {
        {1, 0, 2, 1.0 / 4 + g * 45 / 8 + g * y / 10 + impact(20), true},   // on the table: no reach
        {2, 0, 2, 1.0 / 4 + g * x / 8 + g * y / 10 + impact(20), true},
        {3, 90, 3, g * z / 8 + g * y / 8 + impact(5), true},                   // lifting: nothing normal
        {4, 30, 2, c30 / 4 + (g * c30 * x + g * s30 * z) / 8 + g * s30 * y / 8 + g * c30 * y / 10 + impact(20), true},
        {5, 30, 1, c30 / 4 + (g * c30 * x + g * s30 * z) / 8 + g * s30 * y / 8 + g * c30 * y / 10 + impact(40), true},
        {6, 0, 2, 1.0 / 4 + g * x / 8 + g * y / 10 + impact(20), true},
        {7, 0, 2, 0.3 * (g * z / 8 + g * y / 8), false},                       // pushing: friction only
        {8, 0, 2, 1.0 / 4 + g * x / 8 + g * z / 10 + impact(20), true},       // wall: yaw by x, roll by z
    };
    for (const auto& c : cases) {
        const TMomentBlock out = CallMoment(Block(
            kLW4R20, {.ms = c.ms, .va = 200, .mass = 1, .l0 = 300, .theta = c.theta, .mu = 0.3, .msm = c.msm, .y = y}));
        const double expected = c.rated ? std::min(4.0, 1 / c.perKg) : 1 / c.perKg;
        EXPECT_NEAR(ReadDouble(out.Data, MassMax), expected, 1e-9) << "mounting " << c.ms;
    }
}

// The stop chosen: the machine's stopper 40 g per m/s, the unit's rubber bumpers 20, its shock
// absorbers 5, an external absorber 5; anything else is no stop and allows no figure.
TEST(Lw4rCalculation, TheStopChosenSetsTheImpact) {
    const double weight = (45 + 200) * kG / 1000 / 8;
    const struct {
        double msm, mhf, c;
    } cases[] = {{1, 1, 40}, {1, 2, 40}, {2, 1, 20}, {2, 2, 5}, {3, 1, 5}, {3, 2, 5},
                 {0, 1, std::numeric_limits<double>::quiet_NaN()}, {2, 3, std::numeric_limits<double>::quiet_NaN()}};
    for (const auto& c : cases) {
        TMomentBlock in = Block(kLW4R20, {.ms = 6, .va = 200, .mass = 1, .l0 = 200, .msm = c.msm, .mhf = c.mhf});
        WriteDouble(in.Data, Mmax4, 100);
        const double massMax = ReadDouble(CallMoment(in).Data, MassMax);
        if (std::isnan(c.c)) {
            EXPECT_TRUE(std::isnan(massMax)) << "msm " << c.msm << ", mhf " << c.mhf;
        } else {
            EXPECT_NEAR(massMax, 1 / (0.01 + weight + c.c * 0.28 * kG * 12 / 3000 / 8), 1e-9)
                << "msm " << c.msm << ", mhf " << c.mhf;
        }
    }
}

TEST(Lw4rCalculation, OnlyTheOutputSlotsChangeAndNothingIsInfinite) {
    const TMomentBlock in = Block(kLW4R20, {.ms = 6, .va = 200, .mass = 1, .l0 = 200});
    momenttest::ExpectOnlySlotsChange(in, CallMoment(in),
                                      {{SpeedMin, 8}, {SpeedMax, 8}, {PressureMin, 8}, {PressureMax, 8}, {Speed, 8},
                                       {PushMassMax, 8}, {MassMax, 8}, {PushMass, 8}, {Energy, 8}});
    const double hostile[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (std::size_t field : {MS, Va, M, L0, Theta, Mu, D, A, B, X, Z, Mv})
        for (const Conditions& c : {Conditions{.ms = 7, .va = 200, .mass = 8, .l0 = 30, .mu = 0.3},
                                    Conditions{.ms = 4, .va = 200, .mass = 1, .l0 = 200, .theta = 30, .y = 10}})
            for (double v : hostile) {
                TMomentBlock h = Block(kLW4R25, c);
                WriteDouble(h.Data, field, v);
                const TMomentBlock out = CallMoment(h);
                for (std::size_t slot : {PressureMin, PushMassMax, MassMax, Energy})
                    EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "field " << field << " = " << v;
            }
}

// Each numeric field NaN on the incline with the unit's bumpers: what it feeds is NaN and judged out.
TEST(Lw4rCalculation, ANaNFieldFailsEveryRowItFeeds) {
    using momenttest::ZeroLimit;
    momenttest::ExpectNaNsTakeTheCheckingSide(
        Block(kLW4R20, {.ms = 4, .va = 200, .mass = 1, .l0 = 200, .theta = 30, .mu = 0.3, .y = 10}),
        {{"P", P, {PushMassMax}},
         {"Va", Va, {Speed, MassMax, Energy}},
         {"m", M, {PressureMin, PushMass, Energy}},
         {"L0", L0, {MassMax}},
         {"theta", Theta, {PressureMin, MassMax}},
         {"msm", Msm, {MassMax}},
         {"mhf", Mhf, {MassMax}},
         {"mu", Mu, {PushMassMax}},
         {"D", D, {PressureMin, PushMassMax}},
         {"A", A, {MassMax}},
         {"B", B, {MassMax}},
         {"mmax4", Mmax4, {MassMax}},
         {"X", X, {MassMax}},
         {"Y", Y, {MassMax}},
         {"Z", Z, {MassMax}},
         {"mv", Mv, {PressureMin, Energy}},
         {"Pmax2", Pmax2, {PressureMax}}},
        {{"pressure", P, PressureMin, PressureMax},
         {"speed", Speed, SpeedMin, SpeedMax},
         {"mass", M, ZeroLimit, MassMax},
         {"pushed", PushMass, ZeroLimit, PushMassMax},
         {"energy", Energy, ZeroLimit, Emax}});
}

} // namespace
