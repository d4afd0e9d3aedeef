// The BHL and BH7P calculations of libMoment.so: the worked examples of docs/calculation-library.md
// recomputed by hand, the cushion's stop, the guide's summed load factor in every mounting, and the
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

// The output slots both records share.
enum : std::size_t {
    PressureMax = 200, Speed = 208, MassMax = 216, Pitch = 224, Roll = 232, Yaw = 240, PitchMax = 248, YawMax = 256,
    Energy = 264,
};
// BHL's own offsets.
enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, MStype = 144, Lx = 152, Ly = 160, Lz = 168, SpeedMin = 184,
    SpeedMax = 192, Pmin = 272, Mvmax = 280, Mmax = 288, L1 = 296, L2 = 304, M2max = 312, Ea = 320, C = 328,
    Curve = 336,
};

struct Model {
    double pmin, mvmax, mmax, l1, l2, m2max, ea, c;
};

TMomentBlock BHL(double ms, const Model& k, double curve = 1) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "BHL");
    std::memcpy(b.Data, "BHLM16", 6);
    for (std::size_t off = 104; off <= 336; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, 344, 1);
    const std::pair<std::size_t, double> fields[] = {
        {MS, ms}, {P, 0.5}, {St, 50}, {Va, 200}, {M, 1}, {MStype, 1}, {Lx, 20}, {Ly, 10}, {Lz, 10},
        {Pmin, k.pmin}, {Mvmax, k.mvmax}, {Mmax, k.mmax}, {L1, k.l1}, {L2, k.l2}, {M2max, k.m2max}, {Ea, k.ea},
        {C, k.c}, {Curve, curve}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

const Model BHLM16{0.15, 1.2, 3, 110, 56, 4.5, 0.07, 0.18};
const Model BHLM10EndPlate{0.15, 0.5, 1.5, 100, 35, 2.0, 0.03, 0.112};

TEST(BhlCalculation, WorkedExampleHorizontal) {
    const TMomentBlock out = CallMoment(BHL(1, BHLM16));
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMax), 0.7);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMin), 50);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMax), 500);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Speed), 200);
    const double impact = 20 * 0.28 * 1 * 9.8;
    const double stop = impact * 10 / 1000 / 3;
    // The summed load factor a + b m: a of the table's weight at the reach, b of one kilogram.
    const double rating = 3 * 9.8 * 0.11;
    const double a = 0.18 * 9.8 * 56 / 1000 / rating;
    const double b = 1.0 / 3 + (76 * 9.8 / 1000 + stop) / rating + 10 * 9.8 / 1000 / 4.5 + stop / rating;
    EXPECT_NEAR(ReadDouble(out.Data, MassMax), (1 - a) / b, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, MassMax), 1.387819, 5e-7);
    EXPECT_NEAR(ReadDouble(out.Data, Pitch), 76 * 9.8 / 1000 + 0.18 * 9.8 * 56 / 1000 + stop, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Roll), 10 * 9.8 / 1000, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Yaw), stop, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, PitchMax), 3 * 9.8 * 0.11, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, YawMax), 3 * 9.8 * 0.11, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.5 * 1.18 * 0.28 * 0.28, 1e-12);
    // The documented roundings.
    EXPECT_NEAR(ReadDouble(out.Data, Pitch), 1.026517, 5e-7);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.046256, 5e-7);
}

// Vertically the weight runs along the stroke: the reach no longer tips the table, and the thrust's
// mass limit replaces the guide's.
TEST(BhlCalculation, VerticalTakesTheThrustLimitAndIgnoresTheReach) {
    const TMomentBlock out = CallMoment(BHL(4, BHLM10EndPlate));
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, MassMax), 0.5);
    const double stop = 20 * 0.28 * 9.8 * 10 / 1000 / 3;
    EXPECT_NEAR(ReadDouble(out.Data, Pitch), 10 * 9.8 / 1000 + stop, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Yaw), 10 * 9.8 / 1000 + stop, 1e-12);
    EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Roll), 0);
    EXPECT_NEAR(ReadDouble(out.Data, PitchMax), 1.47, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, Energy), 0.043590, 5e-7);
    // On the wall the table's weight at its reach turns it in its plane.
    const TMomentBlock wall = CallMoment(BHL(3, BHLM16));
    EXPECT_NEAR(ReadDouble(wall.Data, Yaw), (76 + 0.18 * 56) * 9.8 / 1000 + 20 * 0.28 * 9.8 * 10 / 3000, 1e-12);
    EXPECT_NEAR(ReadDouble(wall.Data, Roll), 10 * 9.8 / 1000, 1e-12);
}

// Every mounting of BHLM16 (1 kg at Lx 20, Ly 10, Lz 10; table 0.18 kg at the reach of 56 mm; the
// bumper's stop pitches by Lz and yaws by Ly): the summed factor a + b m kept at 1, and the catalogue's
// rating, mvmax 1.2 kg vertically, mmax 3 kg otherwise.
TEST(BhlCalculation, EveryMountingSumsItsLoadFactor) {
    const double g = 9.8 / 1000, rating = 3 * 9.8 * 0.11, stop = 20 * 0.28 * 9.8 * 10 / 3000;
    const double table = 0.18 * g * 56 / rating;
    const struct {
        double ms, a, b, rated;
    } cases[] = {
        {1, table, 1.0 / 3 + (g * 76 + stop) / rating + g * 10 / 4.5 + stop / rating, 3},
        {2, table, 1.0 / 3 + (g * 76 + stop) / rating + g * 10 / 4.5 + stop / rating, 3},
        {3, table, 1.0 / 3 + stop / rating + g * 10 / 4.5 + (g * 76 + stop) / rating, 3},   // yaw by x, roll by z
        {4, 0, (g * 10 + stop) / rating + (g * 10 + stop) / rating, 1.2},                     // along the stroke
    };
    for (const auto& c : cases) {
        const TMomentBlock out = CallMoment(BHL(c.ms, BHLM16));
        EXPECT_NEAR(ReadDouble(out.Data, MassMax), std::min(c.rated, (1 - c.a) / c.b), 1e-12) << "MS " << c.ms;
    }
    // A table so heavy that it alone overloads the guide leaves no load at all.
    Model heavy = BHLM16;
    heavy.c = 40;
    EXPECT_DOUBLE_EQ(ReadDouble(CallMoment(BHL(1, heavy)).Data, MassMax), 0);
}

// Each numeric field NaN: what it feeds is NaN and judged out of range.
TEST(BhlCalculation, ANaNFieldFailsEveryRowItFeeds) {
    using momenttest::ZeroLimit;
    const std::initializer_list<momenttest::Row> rows = {
        {"speed", Speed, SpeedMin, SpeedMax}, {"mass", M, ZeroLimit, MassMax},    {"pitch", Pitch, ZeroLimit, PitchMax},
        {"roll", Roll, ZeroLimit, M2max},     {"yaw", Yaw, ZeroLimit, YawMax},    {"energy", Energy, ZeroLimit, Ea}};
    momenttest::ExpectNaNsTakeTheCheckingSide(BHL(1, BHLM16),
                                              {{"Va", Va, {Speed, MassMax, Pitch, Yaw, Energy}},
                                               {"m", M, {Pitch, Roll, Yaw, Energy}},
                                               {"Lx", Lx, {Pitch, MassMax}},
                                               {"Ly", Ly, {Roll, Yaw, MassMax}},
                                               {"Lz", Lz, {Pitch, MassMax}},
                                               {"mmax", Mmax, {MassMax, PitchMax, YawMax}},
                                               {"L1", L1, {MassMax, PitchMax, YawMax}},
                                               {"L2", L2, {MassMax, Pitch}},
                                               {"M2max", M2max, {MassMax}},
                                               {"C", C, {MassMax, Pitch, Energy}},
                                               {"curve", Curve, {MassMax, Pitch, Yaw}}},
                                              rows);
    momenttest::ExpectNaNsTakeTheCheckingSide(BHL(4, BHLM10EndPlate), {{"mvmax", Mvmax, {MassMax}}}, rows);
}

// A stopper curve that is not in the catalogue's list gives no stop and so no moment to judge.
TEST(BhlCalculation, UnknownStopperCurveIsNotANumber) {
    const TMomentBlock out = CallMoment(BHL(1, BHLM16, 7));
    EXPECT_TRUE(std::isnan(ReadDouble(out.Data, Pitch)));
    EXPECT_TRUE(std::isnan(ReadDouble(out.Data, Yaw)));
    EXPECT_NEAR(ReadDouble(out.Data, Roll), 0.098, 1e-12);   // the weight alone
}

TEST(BhlCalculation, OnlyTheOutputSlotsChangeAndNothingIsInfinite) {
    const TMomentBlock in = BHL(1, BHLM16);
    momenttest::ExpectOnlySlotsChange(in, CallMoment(in),
                                      {{SpeedMin, 8}, {SpeedMax, 8}, {PressureMax, 8}, {Speed, 8}, {MassMax, 8},
                                       {Pitch, 8}, {Roll, 8}, {Yaw, 8}, {PitchMax, 8}, {YawMax, 8}, {Energy, 8}});
    const double hostile[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (std::size_t field : {Va, M, Lx, Lz, Mmax, L1, L2, C, M2max})
        for (double v : hostile) {
            TMomentBlock h = BHL(1, BHLM16);
            WriteDouble(h.Data, field, v);
            const TMomentBlock out = CallMoment(h);
            for (std::size_t slot : {Pitch, Yaw, PitchMax, Energy, MassMax})
                EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "field " << field << " = " << v;
        }
}

// BH7P: the record has the cushion at 152 and the overhangs behind it; the cushion chosen sets the stop.
TEST(Bh7pCalculation, WorkedExampleWithBothCushions) {
    const auto block = [](double ks) {
        TMomentBlock b{};
        moment::SetSeriesKey(b, "BH7P");
        std::memcpy(b.Data, "BH7P15", 6);
        for (std::size_t off = 104; off <= 344; off += 8)
            WriteDouble(b.Data, off, 1.0);
        moment::WriteInt32(b.Data, 352, 1);
        const std::pair<std::size_t, double> fields[] = {
            {104, 1}, {112, 0.5}, {120, 50}, {128, 200}, {136, 1}, {144, 1}, {152, ks}, {160, 20}, {168, 10},
            {176, 10}, {272, 300}, {280, 0.15}, {288, 1.0}, {296, 2.5}, {304, 110}, {312, 56}, {320, 4.0},
            {328, 0.05}, {336, 0.16}, {344, 1}};
        for (const auto& [off, value] : fields)
            WriteDouble(b.Data, off, value);
        return b;
    };
    const TMomentBlock bumper = CallMoment(block(1));
    EXPECT_DOUBLE_EQ(ReadDouble(bumper.Data, 192), 50);   // lowest speed
    EXPECT_NEAR(ReadDouble(bumper.Data, Pitch), 0.7448 + 0.16 * 9.8 * 56 / 1000 + 20 * 0.28 * 9.8 * 10 / 3000, 1e-12);
    EXPECT_NEAR(ReadDouble(bumper.Data, Pitch), 1.015541, 5e-7);
    EXPECT_NEAR(ReadDouble(bumper.Data, PitchMax), 2.695, 1e-12);
    EXPECT_NEAR(ReadDouble(bumper.Data, Energy), 0.045472, 5e-7);
    // The summed load factor with mmax 2.5 and M2max 4: a + b m kept at 1.
    const double a = 0.16 * 9.8 * 56 / 1000 / 2.695;
    const auto massMax = [a](double stop) {
        return (1 - a) / (1 / 2.5 + (0.7448 + stop) / 2.695 + 0.098 / 4 + stop / 2.695);
    };
    EXPECT_NEAR(ReadDouble(bumper.Data, MassMax), massMax(20 * 0.28 * 9.8 * 10 / 3000), 1e-12);
    EXPECT_NEAR(ReadDouble(bumper.Data, MassMax), 1.156340, 5e-7);
    const TMomentBlock absorber = CallMoment(block(2));
    EXPECT_NEAR(ReadDouble(absorber.Data, Yaw), 5 * 0.28 * 9.8 * 10 / 3000, 1e-12);
    EXPECT_NEAR(ReadDouble(absorber.Data, Yaw), 0.045733, 5e-7);
    EXPECT_NEAR(ReadDouble(absorber.Data, MassMax), massMax(5 * 0.28 * 9.8 * 10 / 3000), 1e-12);
    EXPECT_NEAR(ReadDouble(absorber.Data, MassMax), 1.316568, 5e-7);
    // The speed limit is the catalogue's: the library leaves Vmax as sent.
    EXPECT_DOUBLE_EQ(ReadDouble(absorber.Data, 272), 300);
}

} // namespace
