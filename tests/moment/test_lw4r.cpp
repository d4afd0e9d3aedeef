// The LW4R calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed by
// hand, the reach and the mounting in the moments, and the contract of the export.
#include "moment/MomentBlock.h"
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
    double ms, va, mass, l0, theta = 0, mu = 1;
};

TMomentBlock Block(const Size& s, const Conditions& c) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "LW4R");
    std::memcpy(b.Data, s.name, std::strlen(s.name));
    for (std::size_t off = 104; off <= 384; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, 392, 1);
    const std::pair<std::size_t, double> fields[] = {
        {MS, c.ms},  {P, 0.5},     {St, 50},        {Va, c.va},  {M, c.mass},  {L0, c.l0},   {Msm, 2},
        {Theta, c.theta}, {Mhf, 1}, {Mu, c.mu},     {Pmax2, 0.7}, {D, s.d},    {A, s.a},     {B, s.b},
        {Mmax4, s.mmax4}, {X, s.x}, {Y, 0},         {Z, s.z},    {Mv, s.mv},   {Emax, s.emax}, {Stmax, 75}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

// Example 1: on the ceiling the weight pitches the table through the end plate's reach.
TEST(Lw4rCalculation, WorkedExampleCeilingWithReach) {
    const TMomentBlock out = CallMoment(Block(kLW4R20, {.ms = 6, .va = 200, .mass = 1, .l0 = 200}));
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMin), 0.1);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMax), 0.7);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Speed), 200);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMin), 50);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMax), 500);
    EXPECT_NEAR(ReadDouble(out.Data, MassMax), 8 / ((45 + 200) * 9.8 / 1000), 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, MassMax), 3.33195, 5e-6);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.5 * 1.35 * 0.28 * 0.28, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.05292, 1e-9);
}

// Example 2: lifting vertically, half the thrust carries load and moving parts; the derated pitch
// rating allows more than the unit's own rating.
TEST(Lw4rCalculation, WorkedExampleVerticalLifting) {
    const TMomentBlock out =
        CallMoment(Block(kLW4R32Absorbers, {.ms = 3, .va = 400, .mass = 5, .l0 = 30, .theta = 90}));
    EXPECT_NEAR(ReadDouble(out.Data, PressureMin), 5.9 * kG / (0.5 * kPi * 32 * 32 / 4), 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, PressureMin), 0.14379, 5e-6);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), 10);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.5 * 5.9 * 0.56 * 0.56, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.92512, 1e-9);
}

// Example 3: pushing, the work's friction is the load; the unit's carrying rating does not apply.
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

// The mounting decides which arm the weight turns the table by: with the load on the table (1) the
// reach is no arm; on the wall the weight yaws the table through the reach and rolls it through Z;
// on an incline of 30 degrees the normal and the along shares add up in pitch.
TEST(Lw4rCalculation, TheMountingChoosesTheArms) {
    const double perKgReach = (45 + 300) * kG / 1000;
    const struct {
        double ms, theta, massMax;
    } cases[] = {
        {1, 0, 4},                                                   // 45 mm alone: 8/0.441 above mmax4
        {2, 0, 8 / perKgReach},                                      // horizontal at the end plate
        {8, 0, std::min(8 / perKgReach, 10 / (12 * kG / 1000))},    // wall: yaw by x, roll by z
        {4, 30, 8 / (perKgReach * std::sqrt(3.0) / 2 + 12 * kG / 2000)},
    };
    for (const auto& c : cases) {
        const TMomentBlock out = CallMoment(Block(kLW4R20, {.ms = c.ms, .va = 200, .mass = 1, .l0 = 300, .theta = c.theta}));
        EXPECT_NEAR(ReadDouble(out.Data, MassMax), c.massMax, 1e-9) << "mounting " << c.ms;
    }
}

TEST(Lw4rCalculation, OnlyTheOutputSlotsChangeAndNothingIsInfinite) {
    const TMomentBlock in = Block(kLW4R20, {.ms = 6, .va = 200, .mass = 1, .l0 = 200});
    momenttest::ExpectOnlySlotsChange(in, CallMoment(in),
                                      {{SpeedMin, 8}, {SpeedMax, 8}, {PressureMin, 8}, {PressureMax, 8}, {Speed, 8},
                                       {PushMassMax, 8}, {MassMax, 8}, {PushMass, 8}, {Energy, 8}});
    const double hostile[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (std::size_t field : {MS, Va, M, L0, Theta, Mu, D, A, X, Z, Mv})
        for (double v : hostile) {
            TMomentBlock h = Block(kLW4R25, {.ms = 7, .va = 200, .mass = 8, .l0 = 30, .mu = 0.3});
            WriteDouble(h.Data, field, v);
            const TMomentBlock out = CallMoment(h);
            for (std::size_t slot : {PressureMin, PushMassMax, MassMax, Energy})
                EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "field " << field << " = " << v;
        }
}

} // namespace
