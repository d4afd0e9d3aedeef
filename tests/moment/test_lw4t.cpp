// The LW4T calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed by
// hand, the stop by the cushion's stopping distance, every mounting with the rating it takes, and the
// contract of the export (never infinity, a NaN field never lets a row pass).
#include "moment/MomentBlock.h"
#include "JudgedRows.h"
#include "LibraryCall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using moment::WriteDouble;
using momenttest::CallMoment;

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Msm = 144, Theta = 152, Ks = 160, Lx = 168, Ly = 176, Lz = 184,
    Mt = 192, SpeedMin = 200, SpeedMax = 208, PressureMin = 224, LoadFactorMax = 240, PressureMax = 248,
    Speed = 256, MassMax = 280, Pitch = 336, Yaw = 344, Roll = 352, DynPitch = 360, DynYaw = 368, PitchMax = 376,
    YawMax = 384, RollMax = 392, DynPitchMax = 400, DynYawMax = 408, LoadFactor = 416, Energy = 424, Pmax2 = 432,
    D = 440, Mmax = 448, A = 456, M1Max = 464, M2Max = 472, M3Max = 480, Delta = 488, Emax = 496, Mmax3 = 504,
};
constexpr double kPi = 3.14159265358979323846;

struct Size {
    const char* name;
    double d, mmax, mmax3, a, m1, m2, m3, delta, emax, mt;
};
constexpr Size kLW4T15Bumper{"LW4T15", 15, 5, 2.5, 10, 6, 7, 6, 0.6, 0.2, 0.3};
constexpr Size kLW4TT25Absorber{"LW4TT25", 25, 18, 9, 16, 25, 30, 25, 8, 0.8, 1.2};

TMomentBlock Block(const Size& s, double ms, double msm, double ks, double theta, double mass) {
    TMomentBlock b = momenttest::FormBlock(
        "LW4T", 512,
        {{MS, ms},         {P, 0.5},         {St, 50},        {Va, 200},        {M, mass},          {Msm, msm},
         {Theta, theta},   {Ks, ks},         {Lx, 20},        {Ly, 10},         {Lz, 10},           {Mt, s.mt},
         {Pmax2, 0.7},     {D, s.d},         {Mmax, s.mmax},  {Mmax3, s.mmax3}, {A, s.a},           {M1Max, s.m1},
         {M2Max, s.m2},    {M3Max, s.m3},    {Delta, s.delta}, {Emax, s.emax}});
    std::memcpy(b.Data, s.name, std::strlen(s.name));
    moment::WriteInt32(b.Data, 512, 0);
    return b;
}

// Example 1: LW4T15 horizontal on the unit's stopper with the rubber bumper.
TEST(Lw4tCalculation, WorkedExampleHorizontalOnTheBumper) {
    const TMomentBlock out = CallMoment(Block(kLW4T15Bumper, 1, 2, 1, 0, 1));
    const std::pair<std::size_t, double> exact[] = {
        {PressureMin, 0.1}, {PressureMax, 0.7}, {Speed, 200}, {SpeedMin, 50},   {SpeedMax, 500},
        {MassMax, 5},       {Yaw, 0},           {PitchMax, 6}, {YawMax, 6},     {RollMax, 7},
        {DynPitchMax, 6},   {DynYawMax, 6},     {LoadFactorMax, 1}};
    for (const auto& [slot, value] : exact)
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, slot), value) << "slot " << slot;
    EXPECT_NEAR(ReadDouble(out.Data, Pitch), 9.8 * 20 / 1000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Roll), 9.8 * 10 / 1000, 1e-12);
    // 280 mm/s brought to rest over 0.6 mm; the height arm reaches down to the guide's centre (10 + 10).
    const double a = 0.28 * 0.28 / (2 * 0.0006);
    EXPECT_NEAR(ReadDouble(out.Data, DynPitch), a * 20 / 1000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, DynYaw), a * 10 / 1000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor),
                1.0 / 5 + 0.196 / 6 + 0.098 / 7 + (a * 20 / 1000) / 6 + (a * 10 / 1000) / 6, 1e-12);
    // The documented roundings.
    EXPECT_NEAR(ReadDouble(out.Data, DynPitch), 1.30667, 5e-6);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 0.57333, 5e-6);
    // Load, table and piston move.
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.05096, 1e-12);
}

// Example 2: LW4TT25 vertical on the shock absorber: half the thrust lifts load and table, the
// weight along the stroke pitches through Lz + A.
TEST(Lw4tCalculation, WorkedExampleVerticalOnTheShockAbsorber) {
    const TMomentBlock out = CallMoment(Block(kLW4TT25Absorber, 4, 1, 2, 90, 4));
    EXPECT_NEAR(ReadDouble(out.Data, PressureMin), 5.2 * 9.8 / (0.5 * kPi * 625 / 4), 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, PressureMin), 0.20763, 5e-6);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), 9);
    EXPECT_NEAR(ReadDouble(out.Data, Pitch), 1.0192, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Yaw), 0.392, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Roll), 0, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, DynPitch), 0.5096, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, DynYaw), 0.196, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 0.084672, 1e-9);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.20384, 1e-12);
}

// Example 3: LW4T15 inclined by 30 degrees: both shares of the weight add per axis, the lifted
// share's pressure stays below the rated minimum, the mass is rated as lifted.
TEST(Lw4tCalculation, WorkedExampleInclinedSplitsTheWeight) {
    const TMomentBlock out = CallMoment(Block(kLW4T15Bumper, 5, 2, 1, 30, 1));
    const double c = std::sqrt(3.0) / 2;
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMin), 0.1);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), 2.5);
    const double pitch = c * 9.8 * 20 / 1000 + 0.5 * 9.8 * 20 / 1000;
    const double roll = c * 9.8 * 10 / 1000;
    const double yaw = 0.5 * 9.8 * 10 / 1000;
    EXPECT_NEAR(ReadDouble(out.Data, Pitch), pitch, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Roll), roll, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Yaw), yaw, 1e-12);
    const double a = 0.28 * 0.28 / 0.0012;
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor),
                c / 5 + pitch / 6 + yaw / 6 + roll / 7 + a * 20 / 1000 / 6 + a * 10 / 1000 / 6, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 0.56479, 5e-6);
}

// The softer cushion's longer stopping distance lowers the stop's moments in proportion.
TEST(Lw4tCalculation, TheStopFollowsTheStoppingDistance) {
    TMomentBlock in = Block(kLW4T15Bumper, 1, 2, 2, 0, 1);
    WriteDouble(in.Data, Delta, 5);
    const TMomentBlock absorber = CallMoment(in);
    const TMomentBlock bumper = CallMoment(Block(kLW4T15Bumper, 1, 2, 1, 0, 1));
    EXPECT_NEAR(ReadDouble(absorber.Data, DynPitch), ReadDouble(bumper.Data, DynPitch) * 0.6 / 5, 1e-12);
    EXPECT_NEAR(ReadDouble(absorber.Data, DynYaw), 0.28 * 0.28 / 0.01 * 10 / 1000, 1e-12);
}

// Every mounting of LW4T15 with 1 kg at Lx 20, Ly 10, Lz 10 (height arm 20 to the guide's centre) on
// the unit's stopper with the rubber bumper: the plane of the weight's normal share, its share along the
// stroke, and the rating: mmax 5 kg pressing the table onto its guide (horizontal, ceiling), mmax3 2.5 kg
// on the wall and wherever the unit lifts.
TEST(Lw4tCalculation, EveryMountingTakesItsMomentsAndItsRating) {
    const double w = 9.8 / 1000, c30 = std::sqrt(3.0) / 2, s30 = 0.5;
    const double force = 0.28 * 0.28 / (2 * 0.0006);   // N on 1 kg
    const double dynPitch = force * 20 / 1000, dynYaw = force * 10 / 1000;
    const double liftArea = 0.5 * kPi * 15 * 15 / 4;
    const struct {
        double ms, theta, massMax, pitch, yaw, roll, normal, pressureMin;
    } cases[] = {
        {1, 0, 5, w * 20, 0, w * 10, 1, 0.1},
        {2, 0, 5, w * 20, 0, w * 10, 1, 0.1},
        {3, 0, 2.5, 0, w * 20, w * 20, 1, 0.1},   // wall: yaw by Lx, roll by the height arm
        {4, 90, 2.5, w * 20, w * 10, 0, 0, 1.3 * 9.8 / liftArea},
        {5, 30, 2.5, c30 * w * 20 + s30 * w * 20, s30 * w * 10, c30 * w * 10, c30, 0.1},
        {6, 30, 2.5, c30 * w * 20 + s30 * w * 20, s30 * w * 10, c30 * w * 10, c30, 0.1},
    };
    for (const auto& c : cases) {
        const TMomentBlock out = CallMoment(Block(kLW4T15Bumper, c.ms, 2, 1, c.theta, 1));
        SCOPED_TRACE(testing::Message() << "MS " << c.ms << ", theta " << c.theta);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), c.massMax);
        EXPECT_NEAR(ReadDouble(out.Data, Pitch), c.pitch, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, Yaw), c.yaw, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, Roll), c.roll, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, DynPitch), dynPitch, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, DynYaw), dynYaw, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, PressureMin), c.pressureMin, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, LoadFactor),
                    c.normal / 5 + c.pitch / 6 + c.yaw / 6 + c.roll / 7 + dynPitch / 6 + dynYaw / 6, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.5 * 1.3 * 0.28 * 0.28, 1e-12);
    }
}

// Each numeric field NaN, inclined 30 degrees: what it feeds is NaN and judged out of range.
TEST(Lw4tCalculation, ANaNFieldFailsEveryRowItFeeds) {
    using momenttest::ZeroLimit;
    momenttest::ExpectNaNsTakeTheCheckingSide(
        Block(kLW4T15Bumper, 5, 2, 1, 30, 1),
        {{"Va", Va, {Speed, DynPitch, DynYaw, PitchMax, YawMax, RollMax, DynPitchMax, DynYawMax, LoadFactor, Energy}},
         {"m", M, {PressureMin, Pitch, Yaw, Roll, DynPitch, DynYaw, LoadFactor, Energy}},
         {"theta", Theta, {PressureMin, Pitch, Yaw, Roll, LoadFactor}},
         {"Lx", Lx, {Pitch, LoadFactor}},
         {"Ly", Ly, {Yaw, Roll, DynYaw, LoadFactor}},
         {"Lz", Lz, {Pitch, DynPitch, LoadFactor}},
         {"A", A, {Pitch, DynPitch, LoadFactor}},
         {"mt", Mt, {PressureMin, Energy}},
         {"Pmax2", Pmax2, {PressureMax}},
         {"D", D, {PressureMin}},
         {"mmax", Mmax, {LoadFactor}},
         {"mmax3", Mmax3, {MassMax}},
         {"M1Max", M1Max, {PitchMax, DynPitchMax, LoadFactor}},
         {"M2Max", M2Max, {RollMax, LoadFactor}},
         {"M3Max", M3Max, {YawMax, DynYawMax, LoadFactor}},
         {"Delta", Delta, {DynPitch, DynYaw, LoadFactor}}},
        {{"pressure", P, PressureMin, PressureMax},
         {"speed", Speed, SpeedMin, SpeedMax},
         {"mass", M, ZeroLimit, MassMax},
         {"pitch", Pitch, ZeroLimit, PitchMax},
         {"yaw", Yaw, ZeroLimit, YawMax},
         {"roll", Roll, ZeroLimit, RollMax},
         {"dynamic pitch", DynPitch, ZeroLimit, DynPitchMax},
         {"dynamic yaw", DynYaw, ZeroLimit, DynYawMax},
         {"load factor", LoadFactor, ZeroLimit, LoadFactorMax},
         {"energy", Energy, ZeroLimit, Emax}});
}

TEST(Lw4tCalculation, OnlyTheOutputSlotsChangeAndNothingIsInfinite) {
    const TMomentBlock in = Block(kLW4T15Bumper, 1, 2, 1, 0, 1);
    momenttest::ExpectOnlySlotsChange(
        in, CallMoment(in),
        {{SpeedMin, 8}, {SpeedMax, 8}, {PressureMin, 8}, {LoadFactorMax, 8}, {PressureMax, 8}, {Speed, 8},
         {MassMax, 8}, {Pitch, 8}, {Roll, 8}, {Yaw, 8}, {DynPitch, 8}, {DynYaw, 8}, {PitchMax, 8}, {RollMax, 8},
         {YawMax, 8}, {DynPitchMax, 8}, {DynYawMax, 8}, {LoadFactor, 8}, {Energy, 8}});
    const double hostile[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (std::size_t field : {MS, Va, M, Theta, Lz, D, Mmax, A, M1Max, Delta, Mt})
        for (double v : hostile) {
            TMomentBlock h = Block(kLW4T15Bumper, 5, 2, 1, 30, 1);
            WriteDouble(h.Data, field, v);
            const TMomentBlock out = CallMoment(h);
            for (std::size_t slot : {PressureMin, Pitch, DynPitch, LoadFactor, Energy})
                EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "field " << field << " = " << v;
        }
    // A cushion without its row (Delta 0) stops the load with no finite force: never judged in range.
    TMomentBlock missing = Block(kLW4T15Bumper, 1, 2, 1, 0, 1);
    WriteDouble(missing.Data, Delta, 0);
    const TMomentBlock out = CallMoment(missing);
    EXPECT_TRUE(std::isnan(ReadDouble(out.Data, DynPitch)));
    EXPECT_TRUE(std::isnan(ReadDouble(out.Data, LoadFactor)));
}

} // namespace
