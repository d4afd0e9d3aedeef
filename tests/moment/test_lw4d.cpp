// The LW4D calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed by
// hand, every mounting with the rating it takes, the table and piston lifted and stopped with the
// load, and the contract of the export (never infinity, a NaN field never lets a row pass).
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
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Msm = 144, Theta = 152, Lx = 160, Ly = 168, Lz = 176, Mt = 184,
    SpeedMin = 192, SpeedMax = 200, PressureMin = 216, LoadFactorMax = 232, PressureMax = 248, Speed = 256,
    MassMax = 296, Pitch = 352, Yaw = 360, Roll = 368, DynPitch = 376, DynYaw = 384, PitchMax = 392,
    YawMax = 400, RollMax = 408, DynPitchMax = 416, DynYawMax = 424, LoadFactor = 432, Energy = 440,
    Pmax2 = 448, D = 456, M123 = 464, M4 = 472, M1Max = 480, M2Max = 488, M3Max = 496, Emax = 504,
};
constexpr double kPi = 3.14159265358979323846;

struct Size {
    const char* name;
    double d, m123, m4, m1, m2, m3, emax, mt;
};
constexpr Size kLW4D15{"LW4D15", 15, 4, 2, 4, 5, 4, 0.1, 0.25};
constexpr Size kLW4D25{"LW4D25", 25, 10, 5, 12, 15, 12, 0.3, 0.6};

TMomentBlock Block(const Size& s, double ms, double msm, double theta, double mass) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "LW4D");
    std::memcpy(b.Data, s.name, std::strlen(s.name));
    for (std::size_t off = 104; off <= 504; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, 512, 1);
    const std::pair<std::size_t, double> fields[] = {
        {MS, ms},       {P, 0.5},         {St, 50},     {Va, 200},      {M, mass},      {Msm, msm},
        {Theta, theta}, {Lx, 20},         {Ly, 10},     {Lz, 10},       {Pmax2, 0.7},   {D, s.d},
        {M123, s.m123}, {M4, s.m4},       {M1Max, s.m1}, {M2Max, s.m2}, {M3Max, s.m3},  {Emax, s.emax},
        {Mt, s.mt}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

// Example 1: LW4D15 horizontal on its rubber bumpers.
TEST(Lw4dCalculation, WorkedExampleHorizontalOnBumpers) {
    const TMomentBlock out = CallMoment(Block(kLW4D15, 1, 2, 0, 1));
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMin), 0.1);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMax), 0.7);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Speed), 200);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMin), 50);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMax), 500);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), 4);
    EXPECT_NEAR(ReadDouble(out.Data, Pitch), 20 * 9.8 / 1000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Roll), 10 * 9.8 / 1000, 1e-12);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Yaw), 0);
    const double impact = 20 * 0.28 * 9.8;   // 20 g per m/s at 1.4 x 200 mm/s
    EXPECT_NEAR(ReadDouble(out.Data, DynPitch), impact * 10 / 3000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, DynYaw), impact * 10 / 3000, 1e-12);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PitchMax), 4);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, RollMax), 5);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, YawMax), 4);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, DynPitchMax), 4);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, DynYawMax), 4);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 1.0 / 4 + 0.196 / 4 + 0.098 / 5 + 2 * (impact / 300) / 4, 1e-12);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, LoadFactorMax), 1);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.5 * 1.25 * 0.28 * 0.28, 1e-12);   // load, table and piston
    // The documented roundings.
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 0.41007, 5e-6);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.049, 1e-9);
}

// Example 2: LW4D25 vertical on a shock absorber: the cylinder lifts the load with half its thrust,
// the weight along the stroke pitches and yaws the table and leaves the guide's mass share out.
TEST(Lw4dCalculation, WorkedExampleVerticalOnShockAbsorber) {
    const TMomentBlock out = CallMoment(Block(kLW4D25, 4, 3, 90, 4));
    EXPECT_NEAR(ReadDouble(out.Data, PressureMin), 4.6 * 9.8 / (0.5 * kPi * 25 * 25 / 4), 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, PressureMin), 0.18367, 5e-6);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.18032, 1e-9);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), 5);
    EXPECT_NEAR(ReadDouble(out.Data, Pitch), 10 * 4 * 9.8 / 1000, 1e-12);   // m g Lz
    EXPECT_NEAR(ReadDouble(out.Data, Yaw), 10 * 4 * 9.8 / 1000, 1e-12);     // m g Ly
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Roll), 0);
    const double impact = 5 * 0.28 * 4 * 9.8;
    EXPECT_NEAR(ReadDouble(out.Data, DynPitch), impact * 10 / 3000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 2 * 0.392 / 12 + 2 * (impact / 300) / 12, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 0.09582, 5e-6);
}

// Example 3: LW4D15 inclined by 30 degrees on the stopper bolt: the normal share loads the guide as
// horizontal, the share along the stroke as vertical; both add up per axis.
TEST(Lw4dCalculation, WorkedExampleInclinedSplitsTheWeight) {
    const TMomentBlock out = CallMoment(Block(kLW4D15, 5, 1, 30, 1));
    const double c = std::sqrt(3.0) / 2;
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMin), 0.1);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), 2);
    const double pitch = 20 * 9.8 * c / 1000 + 10 * 4.9 / 1000;
    const double roll = 10 * 9.8 * c / 1000;
    const double yaw = 10 * 4.9 / 1000;
    EXPECT_NEAR(ReadDouble(out.Data, Pitch), pitch, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Roll), roll, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Yaw), yaw, 1e-12);
    const double impact = 40 * 0.28 * 9.8;
    EXPECT_NEAR(ReadDouble(out.Data, DynYaw), impact * 10 / 3000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor),
                c / 4 + pitch / 4 + roll / 5 + yaw / 4 + 2 * (impact / 300) / 4, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 0.48335, 5e-6);
    // Ceiling-side inclination takes the same moments.
    const TMomentBlock hanging = CallMoment(Block(kLW4D15, 6, 1, 30, 1));
    EXPECT_NEAR(ReadDouble(hanging.Data, Pitch), pitch, 1e-12);
}

// Every mounting of LW4D15 with 1 kg at Lx 20, Ly 10, Lz 10 on the stopper bolt (40 g per m/s): the
// plane the weight's normal share acts in, its share along the stroke, the rating that applies (m123
// 4 kg where nothing is lifted, m4 2 kg where the weight has a share along the stroke; an incline of 0
// lifts nothing) and the pressure that lifts load, table and piston.
TEST(Lw4dCalculation, EveryMountingTakesItsMomentsAndItsRating) {
    const double w = 9.8 / 1000, c30 = std::sqrt(3.0) / 2, s30 = 0.5;
    const double stop = 40 * 0.28 * 9.8 * 10 / 3000;   // dynamic pitch and yaw, Nm
    const double liftArea = 0.5 * kPi * 15 * 15 / 4;
    const struct {
        double ms, theta, massMax, pitch, yaw, roll, normal, pressureMin;
    } cases[] = {
        {1, 0, 4, w * 20, 0, w * 10, 1, 0.1},
        {2, 0, 4, w * 20, 0, w * 10, 1, 0.1},
        {3, 0, 4, 0, w * 20, w * 10, 1, 0.1},   // wall: yaw by Lx, roll by Lz
        {4, 90, 2, w * 10, w * 10, 0, 0, 1.25 * 9.8 / liftArea},
        {5, 30, 2, c30 * w * 20 + s30 * w * 10, s30 * w * 10, c30 * w * 10, c30, 0.1},
        {6, 30, 2, c30 * w * 20 + s30 * w * 10, s30 * w * 10, c30 * w * 10, c30, 0.1},
        {5, 0, 4, w * 20, 0, w * 10, 1, 0.1},
        {6, 0, 4, w * 20, 0, w * 10, 1, 0.1},
        {5, 60, 2, s30 * w * 20 + c30 * w * 10, c30 * w * 10, s30 * w * 10, s30, 1.25 * 9.8 * c30 / liftArea},
    };
    for (const auto& c : cases) {
        const TMomentBlock out = CallMoment(Block(kLW4D15, c.ms, 1, c.theta, 1));
        SCOPED_TRACE(testing::Message() << "MS " << c.ms << ", theta " << c.theta);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), c.massMax);
        EXPECT_NEAR(ReadDouble(out.Data, Pitch), c.pitch, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, Yaw), c.yaw, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, Roll), c.roll, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, PressureMin), c.pressureMin, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, LoadFactor),
                    c.normal / 4 + c.pitch / 4 + c.yaw / 4 + c.roll / 5 + 2 * stop / 4, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.5 * 1.25 * 0.28 * 0.28, 1e-12);
    }
}

// Each numeric field NaN, inclined 30 degrees on the bumpers: what it feeds is NaN and judged out.
TEST(Lw4dCalculation, ANaNFieldFailsEveryRowItFeeds) {
    using momenttest::ZeroLimit;
    const std::initializer_list<std::size_t> moments = {Pitch, Yaw, Roll, DynPitch, DynYaw, LoadFactor};
    const auto with = [&moments](std::initializer_list<std::size_t> more) {
        std::vector<std::size_t> all(moments);
        all.insert(all.end(), more);
        return all;
    };
    momenttest::ExpectNaNsTakeTheCheckingSide(
        Block(kLW4D15, 5, 2, 30, 1),
        {{"Va", Va, {Speed, DynPitch, DynYaw, PitchMax, YawMax, RollMax, DynPitchMax, DynYawMax, LoadFactor, Energy}},
         {"m", M, with({PressureMin, Energy})},
         {"theta", Theta, {PressureMin, MassMax, Pitch, Yaw, Roll, LoadFactor}},
         {"Lx", Lx, {Pitch, LoadFactor}},
         {"Ly", Ly, {Yaw, Roll, DynYaw, LoadFactor}},
         {"Lz", Lz, {Pitch, DynPitch, LoadFactor}},
         {"Pmax2", Pmax2, {PressureMax}},
         {"D", D, {PressureMin}},
         {"m123", M123, {LoadFactor}},
         {"m4", M4, {MassMax}},
         {"M1Max", M1Max, {PitchMax, DynPitchMax, LoadFactor}},
         {"M2Max", M2Max, {RollMax, LoadFactor}},
         {"M3Max", M3Max, {YawMax, DynYawMax, LoadFactor}},
         {"mt", Mt, {PressureMin, Energy}}},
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

TEST(Lw4dCalculation, OnlyTheOutputSlotsChangeAndNothingIsInfinite) {
    const TMomentBlock in = Block(kLW4D15, 1, 2, 0, 1);
    momenttest::ExpectOnlySlotsChange(
        in, CallMoment(in),
        {{SpeedMin, 8}, {SpeedMax, 8}, {PressureMin, 8}, {LoadFactorMax, 8}, {PressureMax, 8}, {Speed, 8},
         {MassMax, 8}, {Pitch, 8}, {Roll, 8}, {Yaw, 8}, {DynPitch, 8}, {DynYaw, 8}, {PitchMax, 8}, {RollMax, 8},
         {YawMax, 8}, {DynPitchMax, 8}, {DynYawMax, 8}, {LoadFactor, 8}, {Energy, 8}});
    const double hostile[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (std::size_t field : {MS, Va, M, Theta, Lx, D, M123, M4, M1Max, Mt})
        for (double v : hostile) {
            TMomentBlock h = Block(kLW4D15, 5, 1, 30, 1);
            WriteDouble(h.Data, field, v);
            const TMomentBlock out = CallMoment(h);
            for (std::size_t slot : {PressureMin, Pitch, DynPitch, LoadFactor, Energy})
                EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "field " << field << " = " << v;
        }
}

} // namespace
