// The LWA calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed by
// hand, the lifting pressure of the vertical mounting, and the contract of the export.
#include "moment/MomentBlock.h"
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

// Byte offsets of the LWA record. The status int sits at 392, just past the last double at 384.
enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Lx = 144, Ly = 152, Lz = 160, SpeedMin = 176, SpeedMax = 184,
    PressureMax = 192, PressureMin = 200, LoadFactorMax = 208, Speed = 224, StaticPitch = 288, StaticRoll = 296,
    StaticYaw = 304, DynamicPitch = 312, DynamicYaw = 320, LoadFactor = 328, D = 336, Mmax = 344, M1max = 352,
    M2max = 360, M3max = 368, A = 376, B = 384,
};
constexpr double kPi = 3.14159265358979323846;

// LWA15/LWO15 with the documented inputs; the mounting and the model's size as given.
TMomentBlock Block(double ms, double mass, bool large) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "LWA");
    std::memcpy(b.Data, large ? "LWA32/LWO32" : "LWA15/LWO15", 11);
    for (std::size_t off = 104; off <= 384; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, 392, 1);
    const std::pair<std::size_t, double> fields[] = {
        {MS, ms}, {P, 0.5}, {St, 50}, {Va, 200}, {M, mass}, {Lx, 20}, {Ly, 10}, {Lz, 10}, {D, large ? 32.0 : 15.0},
        {Mmax, large ? 12.0 : 3.0}, {M1max, large ? 20.0 : 3.0}, {M2max, large ? 25.0 : 4.0},
        {M3max, large ? 20.0 : 3.0}, {A, large ? 0.3 : 0.05}, {B, large ? 0.8 : 0.15}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

TEST(LwaCalculation, WorkedExampleHorizontal) {
    const TMomentBlock out = CallMoment(Block(1, 1, false));
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMin), 0.1);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMax), 0.7);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Speed), 200);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMin), 50);
    // 1000/1.4 x sqrt(2 x 0.05 / 1.15) = 210.63 mm/s. Here 1.15 is the 1 kg load plus the 0.15
    // written to B, and 0.05 is the value written to A.
    EXPECT_NEAR(ReadDouble(out.Data, SpeedMax), std::sqrt(2 * 0.05 / 1.15) * 1000 / 1.4, 1e-9);
    EXPECT_NEAR(ReadDouble(out.Data, StaticPitch), 20 * 9.8 / 1000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, StaticRoll), 10 * 9.8 / 1000, 1e-12);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, StaticYaw), 0);
    // 20 x 0.28 x 9.8 = 54.88 for the 1 kg load, where 0.28 is 1.4 x Va 200 mm/s in m/s. Times Lz
    // 10 over 3000 it gives 0.18293 N m for both dynamic moments.
    const double impact = 20 * 0.28 * 9.8;
    EXPECT_NEAR(ReadDouble(out.Data, DynamicPitch), impact * 10 / 3000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, DynamicYaw), impact * 10 / 3000, 1e-12);
    // 1/3 + 0.196/3 + 0.098/4 + 2 x 0.18293/3 = 0.3333 + 0.0653 + 0.0245 + 0.1220 = 0.54512, below
    // the limit of 1.
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor),
                1.0 / 3 + 0.196 / 3 + 0.098 / 4 + 2 * (impact * 10 / 3000) / 3, 1e-12);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, LoadFactorMax), 1);
    // The documented roundings.
    EXPECT_NEAR(ReadDouble(out.Data, SpeedMax), 210.63, 5e-3);
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 0.54512, 5e-6);
}

// Vertically the pressure must lift load, table and piston with half the thrust; the weight along the
// stroke leaves the guide's mass share out.
TEST(LwaCalculation, VerticalNeedsPressureToLiftAndWallTurnsTheTable) {
    const TMomentBlock up = CallMoment(Block(4, 10, true));
    // Mounting 4 lifts 10.8 kg, the 10 kg load plus the 0.8 written to B, with half the thrust of
    // the 32 mm bore: 105.84 N over 402.1 mm^2 = 0.26320 MPa.
    EXPECT_NEAR(ReadDouble(up.Data, PressureMin), 10.8 * 9.8 / (0.5 * kPi * 32 * 32 / 4), 1e-12);
    EXPECT_NEAR(ReadDouble(up.Data, PressureMin), 0.26320, 5e-6);
    EXPECT_NEAR(ReadDouble(up.Data, StaticPitch), 10 * 10 * 9.8 / 1000, 1e-12);   // mg Lz
    // Mounting 3 lifts nothing, so the pressure keeps its floor of 0.1 MPa. The weight turns the
    // table about yaw by Lx instead of about pitch.
    const TMomentBlock wall = CallMoment(Block(3, 1, false));
    EXPECT_DOUBLE_EQ(ReadDouble(wall.Data, PressureMin), 0.1);
    EXPECT_NEAR(ReadDouble(wall.Data, StaticYaw), 20 * 9.8 / 1000, 1e-12);        // mg Lx
    EXPECT_NEAR(ReadDouble(wall.Data, StaticRoll), 10 * 9.8 / 1000, 1e-12);       // mg Lz
}

TEST(LwaCalculation, OnlyTheOutputSlotsChangeAndNothingIsInfinite) {
    const TMomentBlock in = Block(1, 1, false);
    momenttest::ExpectOnlySlotsChange(in, CallMoment(in),
                                      {{SpeedMin, 8}, {SpeedMax, 8}, {PressureMax, 8}, {PressureMin, 8},
                                       {LoadFactorMax, 8}, {Speed, 8}, {StaticPitch, 8}, {StaticRoll, 8},
                                       {StaticYaw, 8}, {DynamicPitch, 8}, {DynamicYaw, 8}, {LoadFactor, 8}});
    // Zero joins the hostile values because D, Mmax, M1max and the mass stand in denominators of
    // the figures traced above. Mounting 4 makes the lifting pressure one of those figures.
    const double hostile[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (std::size_t field : {Va, M, Lx, D, Mmax, M1max, A, B})
        for (double v : hostile) {
            TMomentBlock h = Block(4, 1, false);
            WriteDouble(h.Data, field, v);
            const TMomentBlock out = CallMoment(h);
            for (std::size_t slot : {PressureMin, SpeedMax, StaticPitch, DynamicPitch, LoadFactor})
                EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "field " << field << " = " << v;
        }
}

} // namespace
