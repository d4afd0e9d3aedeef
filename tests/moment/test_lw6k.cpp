// The LW6K calculation of libMoment.so: the worked examples of docs/calculation-library.md, recomputed
// here by hand; the torque only for a load beside the axis; a load fixed to the rod end counted as
// carried; a load on its own guide stopped but not carried; every mounting; the status and tail rules;
// only output slots change; a NaN field never lets a row pass.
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

// Byte offsets into Data: doubles sit 8 bytes apart, Status is a 4-byte int at 392, and the two
// tail doubles sit at 416 and 424. Several names sit at other offsets than in the LW6E layout, so
// these offsets belong to LW6K alone.
enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Mb = 144, Mu = 152, L0 = 160, Msm = 168, Theta = 176,
    Sr = 184, Switch = 192, Guide = 200, L1 = 208, Load = 216,
    SpeedMin = 232, SpeedMax = 240, PressureMax = 256, Speed = 264, Force = 272, RodD = 280, RodOut = 288,
    ForceMax = 296, Energy = 304,
    Torque = 312, Pmax2 = 320, Pmin = 328, Bore = 336, Mbmax = 344, Emax = 352, Mmax = 360, Picture = 368,
    Stmax = 376, BigMmax = 384, Status = 392, TailOne1 = 416, TailOne2 = 424,
};

const double kPi = 3.14159265358979323846;

struct Case {
    const char* what;
    double ms, p, st, va, m, mb, mu, msm, theta, sr, guide, l1, load;   // inputs
    double bore, emax, rod, rodOut;                                      // constants
    double force, forceMax, speedMax, energy, torque, reachMax;          // documented results
};

// Example 0 stops m + mb = 2.3 kg. Its thrust is the weight along a 30 degree incline, 2.3 x 9.8 x
// 0.5 = 11.27 N. The cushion speed 1.4 x Va = 280 mm/s gives 0.5 x 2.3 x 0.28^2 = 0.0902 J.
// Example 1 is vertical, so nothing lies across the rod: torque 0 and reach at the 500 cap. Its
// load 2, fixed to the rod end, takes no friction though msm is 1.
const Case kExamples[] = {
    {"LW6K20 on a 30 degree incline, load beside the axis on the attachment", 3, 0.5, 50, 200, 2, 0.3, 0.2, 2, 30,
     2, 1, 10, 1, 20, 0.07, 8, 16, 2.3 * 9.8 * 0.5, 0.5 * 0.5 * kPi / 4 * 400, 1000 / 1.4 * std::sqrt(2 * 0.07 / 2.3),
     0.5 * 2.3 * 0.28 * 0.28, 2.3 * 9.8 * std::sqrt(3.0) / 2 * 10 / 1000,
     100 * kPi * 512 / 32 / (2.3 * 9.8 * std::sqrt(3.0) / 2) - 66},
    {"LW6K40 vertical, load fixed to the rod end beside the axis", 2, 0.5, 100, 300, 8, 0, 0.1, 1, 90, 2, 1, 30, 2,
     40, 0.35, 16, 24, 8 * 9.8, 0.5 * 0.5 * kPi / 4 * 1600, 1000 / 1.4 * std::sqrt(2 * 0.35 / 8), 0.5 * 8 * 0.42 * 0.42, 0,
     500},
};

// Zeroes the block, keys it to LW6K and sets every double from 104 to 384 to 1.0 and the status to
// 1. An output the calculation leaves alone therefore still reads 1.0. Fields the cases never vary
// are fixed here, among them L0 20, Pmax2 0.7 and BigMmax 0.2.
TMomentBlock Lw6kBlock(const Case& c) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "LW6K");
    std::memcpy(b.Data, "LW6K20", 6);
    for (std::size_t off = 104; off <= 384; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, Status, 1);
    WriteDouble(b.Data, TailOne1, 1.0);
    WriteDouble(b.Data, TailOne2, 1.0);
    const std::pair<std::size_t, double> fields[] = {
        {MS, c.ms},     {P, c.p},         {St, c.st},    {Va, c.va},     {M, c.m},       {Mb, c.mb},
        {Mu, c.mu},     {L0, 20},         {Msm, c.msm},  {Theta, c.theta}, {Sr, c.sr},   {Switch, 1},
        {Guide, c.guide}, {L1, c.l1},     {Load, c.load}, {Pmax2, 0.7},  {Pmin, 0.1},    {Bore, c.bore},
        {Mbmax, 0.3},   {Emax, c.emax},   {Mmax, 6},     {Stmax, 150},   {BigMmax, 0.2}, {RodD, c.rod},
        {RodOut, c.rodOut}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

TEST(Lw6kCalculation, WorkedExamplesGiveTheDocumentedFigures) {
    for (const Case& c : kExamples) {
        SCOPED_TRACE(c.what);
        const TMomentBlock out = CallMoment(Lw6kBlock(c));
        EXPECT_EQ(moment::ReadInt32(out.Data, Status), 0);
        EXPECT_NEAR(ReadDouble(out.Data, Force), c.force, 1e-9);
        EXPECT_NEAR(ReadDouble(out.Data, ForceMax), c.forceMax, 1e-9);
        // An 8 mm rod standing out 16 + 50 = 66 mm would buckle only near 25 MPa, far above the
        // rating, so the maximum pressure is Pmax2 itself.
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMax), 0.7);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Speed), c.va);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMin), 50);
        EXPECT_NEAR(ReadDouble(out.Data, SpeedMax), c.speedMax, 1e-9);
        EXPECT_NEAR(ReadDouble(out.Data, Energy), c.energy, 1e-12);
        // Torque in N m is the weight across the rod times L1 in mm over 1000: 2.3 x 9.8 x cos 30
        // x 10 / 1000 = 0.1952 for example 0.
        EXPECT_NEAR(ReadDouble(out.Data, Torque), c.torque, 1e-12);
        // For example 0 the reach is 100 pi 8^3 / 32 = 5026.5 over the 19.52 N across the rod,
        // which is 257.5, less 66, giving 191.5. The reach never exceeds 500.
        EXPECT_NEAR(ReadDouble(out.Data, TailOne1), c.reachMax, 1e-9);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, TailOne2), 0);
    }
    // The documented roundings.
    EXPECT_NEAR(ReadDouble(CallMoment(Lw6kBlock(kExamples[0])).Data, Torque), 0.195202, 5e-7);
    // 1000/1.4 x sqrt(2 x 0.35 / 8) = 211.289 mm/s is the speed at which 8 kg brings exactly Emax,
    // 0.35 J, into the cushion: 0.5 x 8 x 0.2958^2 = 0.35.
    EXPECT_NEAR(ReadDouble(CallMoment(Lw6kBlock(kExamples[1])).Data, SpeedMax), 211.289, 5e-4);
}

// Only a load beside the axis turns the rod; a load fixed to the rod end rides free of friction and
// the cushion stops it, whatever msm says; a load on its own guide is stopped but turns the rod by
// nothing, its guide holding its weight.
TEST(Lw6kCalculation, PositionAndFixingOfTheLoadDecideTorqueFrictionAndStoppedMass) {
    const double across = std::sqrt(3.0) / 2;
    // Traced on example 0. Sr 1 gives no torque. Sr 2 with load 1 and msm 1 turns the rod by mb
    // alone, 0.3 x 9.8 x 0.866 x 10/1000 = 0.02546 N m. It adds the sliding friction 0.2 x 2 x 9.8
    // x 0.866 = 3.39 N and stops only 0.3 kg. Msm 3 keeps that torque and friction but stops all
    // 2.3 kg. Load 2 turns the rod by and stops all 2.3 kg, with no friction.
    const struct {
        double sr, load, msm, torque, force, energy;
    } cases[] = {
        {1, 1, 2, 0, 2.3 * 9.8 * 0.5, 0.5 * 2.3 * 0.28 * 0.28},
        {2, 1, 1, 0.3 * 9.8 * across * 10 / 1000, 2.3 * 9.8 * 0.5 + 0.2 * 2 * 9.8 * across, 0.5 * 0.3 * 0.28 * 0.28},
        {2, 2, 1, 2.3 * 9.8 * across * 10 / 1000, 2.3 * 9.8 * 0.5, 0.5 * 2.3 * 0.28 * 0.28},
        {2, 1, 3, 0.3 * 9.8 * across * 10 / 1000, 2.3 * 9.8 * 0.5 + 0.2 * 2 * 9.8 * across, 0.5 * 2.3 * 0.28 * 0.28},
    };
    for (const auto& c : cases) {
        TMomentBlock in = Lw6kBlock(kExamples[0]);
        WriteDouble(in.Data, Sr, c.sr);
        WriteDouble(in.Data, Load, c.load);
        WriteDouble(in.Data, Msm, c.msm);
        const TMomentBlock out = CallMoment(in);
        SCOPED_TRACE(testing::Message() << "sr " << c.sr << " load " << c.load << " msm " << c.msm);
        EXPECT_NEAR(ReadDouble(out.Data, Torque), c.torque, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, Force), c.force, 1e-9);
        EXPECT_NEAR(ReadDouble(out.Data, Energy), c.energy, 1e-12);
    }
}

// Every mounting: the weight across the rod turns it beside its axis and bends it; the incline only in 3.
TEST(Lw6kCalculation, EachMountingTurnsAndBendsTheRodByTheWeightAcrossIt) {
    // Ms 1 puts the whole weight across the rod and ms 2 none, both with theta 45 left unread. Ms
    // 3 puts cos theta across.
    const struct {
        double ms, theta, across;
    } cases[] = {{1, 45, 1}, {2, 45, 0}, {3, 30, std::sqrt(3.0) / 2}, {3, 60, 0.5}};
    for (const auto& c : cases) {
        TMomentBlock in = Lw6kBlock(kExamples[0]);
        WriteDouble(in.Data, MS, c.ms);
        WriteDouble(in.Data, Theta, c.theta);
        const TMomentBlock out = CallMoment(in);
        SCOPED_TRACE(testing::Message() << "MS " << c.ms << ", theta " << c.theta);
        EXPECT_NEAR(ReadDouble(out.Data, Torque), 2.3 * 9.8 * c.across * 10 / 1000, 1e-12);
        // With no weight across, the 500 cap stays. Otherwise, for ms 1 as an example, 5026.5 /
        // 22.54 = 223.0, less 66, gives 157.0.
        const double reach = c.across == 0 ? 500 : std::min(500.0, 100 * kPi * 512 / 32 / (2.3 * 9.8 * c.across) - 66);
        EXPECT_NEAR(ReadDouble(out.Data, TailOne1), reach, 1e-9);
    }
}

// The rod of the catalogue limits the pressure as LW6E's: a 3 mm rod out 10 + 300 mm.
TEST(Lw6kCalculation, ThePushingRodLimitsThePressureByItsBuckling) {
    TMomentBlock in = Lw6kBlock(kExamples[0]);
    WriteDouble(in.Data, Bore, 6);
    WriteDouble(in.Data, RodD, 3);
    WriteDouble(in.Data, RodOut, 10);
    WriteDouble(in.Data, St, 300);
    // Euler load of a column fixed at one end, effective length 2 x 310: 9.87 x 206000 x (pi 3^4 /
    // 64) / (4 x 310^2) = 21.03 N. At a safety of 3 over the 28.27 mm^2 piston that allows 0.248
    // MPa, below the 0.7 rating, so buckling binds.
    const double euler = kPi * kPi * 206000 * (kPi * 81 / 64) / (4 * 310.0 * 310);
    EXPECT_NEAR(ReadDouble(CallMoment(in).Data, PressureMax), euler / 3 / (kPi / 4 * 36), 1e-12);
}

// Each numeric field NaN: what it feeds is NaN and judged out of range.
TEST(Lw6kCalculation, ANaNFieldFailsEveryRowItFeeds) {
    using momenttest::Row;
    using momenttest::ZeroLimit;
    const std::initializer_list<Row> rows = {
        {"pressure", P, Pmin, PressureMax},   {"speed", Speed, SpeedMin, SpeedMax},
        {"thrust", Force, ZeroLimit, ForceMax}, {"energy", Energy, ZeroLimit, Emax},
        {"torque", Torque, ZeroLimit, BigMmax}, {"reach", L0, TailOne2, TailOne1}};
    // Maps each input of example 0 to the outputs it feeds there. P feeds only the thrust limit,
    // and mu is absent because msm 2 lets no friction in; the call below covers mu.
    momenttest::ExpectNaNsTakeTheCheckingSide(
        Lw6kBlock(kExamples[0]),
        {{"P", P, {ForceMax}},
         {"st", St, {PressureMax, TailOne1}},
         {"Va", Va, {Speed, Energy}},
         {"m", M, {Force, SpeedMax, Energy, Torque, TailOne1}},
         {"mb", Mb, {Force, SpeedMax, Energy, Torque, TailOne1}},
         {"theta", Theta, {Force, Torque, TailOne1}},
         {"L1", L1, {Torque}},
         {"Pmax2", Pmax2, {PressureMax}},
         {"Emax", Emax, {SpeedMax}},
         {"d", RodD, {PressureMax, TailOne1}},
         {"lr", RodOut, {PressureMax, TailOne1}}},
        rows);
    TMomentBlock sliding = Lw6kBlock(kExamples[0]);
    WriteDouble(sliding.Data, Msm, 1);
    momenttest::ExpectNaNsTakeTheCheckingSide(sliding, {{"mu", Mu, {Force}}}, rows);
}

TEST(Lw6kCalculation, UnknownChoicesLeaveTheStatusAtOneAndOnlyOutputSlotsChange) {
    for (const auto& [field, value] : {std::pair<std::size_t, double>{MS, 4}, {Msm, 0}, {Bore, 0},
                                       {Bore, std::numeric_limits<double>::quiet_NaN()}}) {
        TMomentBlock in = Lw6kBlock(kExamples[0]);
        WriteDouble(in.Data, field, value);
        const TMomentBlock out = CallMoment(in);
        EXPECT_EQ(moment::ReadInt32(out.Data, Status), 1) << field;
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, TailOne1), 500);
        EXPECT_EQ(ReadDouble(out.Data, Torque), 1.0);
    }
    const TMomentBlock in = Lw6kBlock(kExamples[0]);
    momenttest::ExpectOnlySlotsChange(in, CallMoment(in),
                                      {{SpeedMin, 8}, {SpeedMax, 8}, {PressureMax, 8}, {Speed, 8}, {Force, 8},
                                       {ForceMax, 8}, {Energy, 8}, {Torque, 8}, {TailOne1, 8}, {TailOne2, 8},
                                       {Status, 4}});
    // Hostile inputs give NaN, never infinity.
    for (std::size_t field : {P, St, Va, M, Mb, Mu, Theta, L1, RodD, RodOut})
        for (double v : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            TMomentBlock h = Lw6kBlock(kExamples[0]);
            WriteDouble(h.Data, field, v);
            const TMomentBlock out = CallMoment(h);
            for (std::size_t slot : {SpeedMax, Force, ForceMax, Energy, Torque, TailOne1})
                EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << field << " = " << v << ", slot " << slot;
        }
}

} // namespace
