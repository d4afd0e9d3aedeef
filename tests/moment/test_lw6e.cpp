// The LW6E calculation of libMoment.so: the worked examples of docs/calculation-library.md, the
// status and L0-range rules of the key (CalcStatus 0 only when calculated; the reach range in the
// tail), the rod's buckling, every mounting, and the contract of the export (only output and tail
// slots change, never infinity, a NaN field never lets a row pass).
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
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Mb = 144, Mu = 152, L0 = 160, Msm = 168, Theta = 176,
    Speed = 192, SpeedMin = 200, SpeedMax = 208, PressureMax = 224, Force = 232, RodD = 240, RodOut = 248,
    ForceMax = 256, Energy = 264,
    Pmax2 = 272, Pmin = 280, Bore = 288, Mbmax = 296, Emax = 304, Mmax = 312, Picture = 320,
    Status = 328, TailOne1 = 352, TailOne2 = 360,
};
constexpr std::size_t OutputSlots[] = {Speed, SpeedMin, SpeedMax, PressureMax, Force, ForceMax, Energy,
                                       TailOne1, TailOne2};

struct Case {
    const char* what;
    double ms, p, st, va, m, mb, mu, msm, theta;   // inputs
    double bore, emax, rod, rodOut;                 // constants (Pmax2 0.7)
    double force, forceMax, pressureMax, speedMax, energy, reachMax;   // documented results
};

// The worked examples, recomputed here by hand. The pushing rod buckles at pi^2 E I / (2 L)^2 with
// L = rodOut + st, E = 206000 N/mm^2, I = pi d^4 / 64, kept at a safety of 3 on the piston area.
const double kPi = 3.14159265358979323846;
double BucklingPressure(double rod, double length, double bore) {
    const double euler = kPi * kPi * 206000 * kPi * std::pow(rod, 4) / 64 / (4 * length * length);
    return euler / 3 / (kPi / 4 * bore * bore);
}
const Case kExamples[] = {
    {"LW6E20 on a 30 degree incline, load on the attachment", 3, 0.5, 50, 200, 2, 0.3, 0.2, 2, 30, 20, 0.07, 8, 16,
     2.3 * 9.8 * 0.5, 0.5 * 0.5 * kPi / 4 * 400, 0.7, 1000 / 1.4 * std::sqrt(2 * 0.07 / 2.3), 0.5 * 2.3 * 0.28 * 0.28,
     100 * kPi * 512 / 32 / (2.3 * 9.8 * std::sqrt(3.0) / 2) - 66},
    // The cushion stops a load on its own guide with the rod: 52 kg at 420 mm/s.
    {"LW6E63 vertical, load on its own guide", 2, 0.4, 100, 300, 50, 2, 0.1, 3, 90, 63, 1, 20, 28, 52 * 9.8,
     0.5 * 0.4 * kPi / 4 * 63 * 63, 0.7, 1000 / 1.4 * std::sqrt(2 / 52.0), 0.5 * 52 * 0.42 * 0.42, 500},
    // 300 mm of a 3 mm rod: the Euler load is 21.03 N, the pressure allowed 0.248 MPa.
    {"LW6E6 at its longest stroke", 1, 0.5, 300, 100, 0.2, 0.02, 0.2, 1, 0, 6, 0.01, 3, 10, 0.2 * 0.2 * 9.8,
     0.5 * 0.5 * kPi / 4 * 36, BucklingPressure(3, 310, 6), 500, 0.5 * 0.02 * 0.14 * 0.14, 500},
};

TMomentBlock Lw6eBlock(const Case& c) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "LW6E");
    std::memcpy(b.Data, "LW6E20", 6);
    for (std::size_t off = 104; off <= 320; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, Status, 1);
    WriteDouble(b.Data, TailOne1, 1.0);
    WriteDouble(b.Data, TailOne2, 1.0);
    const std::pair<std::size_t, double> fields[] = {
        {MS, c.ms},     {P, c.p},        {St, c.st},        {Va, c.va},       {M, c.m},        {Mb, c.mb},
        {Mu, c.mu},     {L0, 20},        {Msm, c.msm},      {Theta, c.theta}, {Pmax2, 0.7},    {Pmin, 0.1},
        {Bore, c.bore}, {Mbmax, 0.3},    {Emax, c.emax},    {Mmax, 60},       {RodD, c.rod},   {RodOut, c.rodOut}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

TEST(Lw6eCalculation, WorkedExamplesGiveTheDocumentedFigures) {
    for (const Case& c : kExamples) {
        SCOPED_TRACE(c.what);
        const TMomentBlock out = CallMoment(Lw6eBlock(c));
        EXPECT_EQ(moment::ReadInt32(out.Data, Status), 0);
        EXPECT_NEAR(ReadDouble(out.Data, Force), c.force, 1e-9);
        EXPECT_NEAR(ReadDouble(out.Data, ForceMax), c.forceMax, 1e-9);
        EXPECT_NEAR(ReadDouble(out.Data, PressureMax), c.pressureMax, 1e-12);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, Speed), c.va);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMin), 50);
        EXPECT_NEAR(ReadDouble(out.Data, SpeedMax), c.speedMax, 1e-9);
        EXPECT_NEAR(ReadDouble(out.Data, Energy), c.energy, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, TailOne1), c.reachMax, 1e-9);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, TailOne2), 0);
    }
    // The documented roundings.
    const TMomentBlock first = CallMoment(Lw6eBlock(kExamples[0]));
    EXPECT_NEAR(ReadDouble(first.Data, SpeedMax), 176.227, 5e-4);
    EXPECT_NEAR(ReadDouble(first.Data, TailOne1), 191.505, 5e-4);
    EXPECT_NEAR(ReadDouble(CallMoment(Lw6eBlock(kExamples[1])).Data, SpeedMax), 140.083, 5e-4);
    const TMomentBlock buckling = CallMoment(Lw6eBlock(kExamples[2]));
    EXPECT_NEAR(ReadDouble(buckling.Data, PressureMax), 0.24793, 5e-6);
    // The thrust at 0.5 MPa, 14.1 N, would be within the Euler load of 21.03 N but not its safety:
    // the pressure row fails.
    EXPECT_FALSE(WithinLimits(0.5, 0.1, ReadDouble(buckling.Data, PressureMax)));
}

// The rod buckles sooner the longer it stands out and the thinner it is; a short stroke leaves the
// rated pressure. Each case recomputed from Euler's load of a column fixed at one end.
TEST(Lw6eCalculation, ThePushingRodLimitsThePressureByItsBuckling) {
    const struct {
        double rod, rodOut, stroke, pressureMax;
    } cases[] = {
        {3, 10, 300, BucklingPressure(3, 310, 6)},
        {3, 10, 200, BucklingPressure(3, 210, 6)},     // (310/210)^2 times the pressure
        {3.5, 10, 300, BucklingPressure(3.5, 310, 6)},  // (3.5/3)^4 times
        {3, 30, 280, BucklingPressure(3, 310, 6)},     // the protrusion counts as the stroke does
        {3, 10, 50, 0.7},                             // 60 mm: 6.6 MPa would buckle it, the rating binds
        {3, 0, 0, 0.7},                               // no free length: no buckling
    };
    for (const auto& c : cases) {
        TMomentBlock in = Lw6eBlock(kExamples[2]);
        WriteDouble(in.Data, RodD, c.rod);
        WriteDouble(in.Data, RodOut, c.rodOut);
        WriteDouble(in.Data, St, c.stroke);
        EXPECT_NEAR(ReadDouble(CallMoment(in).Data, PressureMax), c.pressureMax, 1e-12)
            << "rod " << c.rod << ", out " << c.rodOut << ", stroke " << c.stroke;
    }
    EXPECT_NEAR(BucklingPressure(3, 210, 6) / BucklingPressure(3, 310, 6), 310.0 * 310 / (210 * 210), 1e-12);
    EXPECT_LT(BucklingPressure(3.5, 310, 6), 0.7);
}

// Every mounting: the incline the weights act on, along the rod and across it.
TEST(Lw6eCalculation, EachMountingSplitsTheWeightsAlongAndAcrossTheRod) {
    const double rodMoment = 100 * kPi * 512 / 32;   // N mm, the 8 mm rod
    const struct {
        double ms, theta, along, across;
    } cases[] = {
        {1, 30, 0, 1},                                   // horizontal: theta not read
        {2, 30, 1, 0},                                   // vertical: theta not read
        {3, 30, 0.5, std::sqrt(3.0) / 2},
        {3, 60, std::sqrt(3.0) / 2, 0.5},
    };
    for (const auto& c : cases) {
        TMomentBlock in = Lw6eBlock(kExamples[0]);   // msm 2: load and attachment ride on the rod
        WriteDouble(in.Data, MS, c.ms);
        WriteDouble(in.Data, Theta, c.theta);
        const TMomentBlock out = CallMoment(in);
        EXPECT_NEAR(ReadDouble(out.Data, Force), 2.3 * 9.8 * c.along, 1e-9) << "MS " << c.ms << ", " << c.theta;
        const double reach = c.across < 1e-9 ? 500 : std::min(500.0, rodMoment / (2.3 * 9.8 * c.across) - 66);
        EXPECT_NEAR(ReadDouble(out.Data, TailOne1), reach, 1e-9) << "MS " << c.ms << ", " << c.theta;
    }
}

// The friction of a load that slides on its support or runs on its own guide needs thrust; the cushion
// stops whatever moves with the rod to the stroke end, a load on the attachment or on its own guide
// fixed to the rod end; only a load on the attachment bends the rod.
TEST(Lw6eCalculation, HowTheLoadIsHeldDecidesFrictionWhatTheCushionStopsAndWhatTheRodCarries) {
    const double rodMoment = 100 * kPi * 512 / 32;
    const double across = std::sqrt(3.0) / 2;
    const struct {
        double msm, force, energy, reach;
    } cases[] = {
        {1, 2.3 * 9.8 * 0.5 + 0.2 * 2 * 9.8 * across, 0.5 * 0.3 * 0.28 * 0.28, rodMoment / (0.3 * 9.8 * across) - 66},
        {2, 2.3 * 9.8 * 0.5, 0.5 * 2.3 * 0.28 * 0.28, rodMoment / (2.3 * 9.8 * across) - 66},
        {3, 2.3 * 9.8 * 0.5 + 0.2 * 2 * 9.8 * across, 0.5 * 2.3 * 0.28 * 0.28, rodMoment / (0.3 * 9.8 * across) - 66},
    };
    for (const auto& c : cases) {
        TMomentBlock in = Lw6eBlock(kExamples[0]);
        WriteDouble(in.Data, Msm, c.msm);
        const TMomentBlock out = CallMoment(in);
        EXPECT_NEAR(ReadDouble(out.Data, Force), c.force, 1e-9) << "msm " << c.msm;
        EXPECT_NEAR(ReadDouble(out.Data, Energy), c.energy, 1e-12) << "msm " << c.msm;
        EXPECT_NEAR(ReadDouble(out.Data, TailOne1), std::min(500.0, c.reach), 1e-9) << "msm " << c.msm;
    }
}

// Nothing calculated: the status stays 1 and L0 keeps the whole reach; the rest is the copy.
TEST(Lw6eCalculation, UnknownChoicesOrNoBoreLeaveTheStatusAtOne) {
    const struct {
        std::size_t field;
        double value;
    } cases[] = {{MS, 4}, {MS, 0}, {Msm, 4}, {Bore, 0}, {Bore, std::numeric_limits<double>::quiet_NaN()}};
    for (const auto& c : cases) {
        TMomentBlock in = Lw6eBlock(kExamples[0]);
        WriteDouble(in.Data, c.field, c.value);
        const TMomentBlock out = CallMoment(in);
        EXPECT_EQ(moment::ReadInt32(out.Data, Status), 1) << "field " << c.field << " = " << c.value;
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, TailOne1), 500);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, TailOne2), 0);
        EXPECT_EQ(ReadDouble(out.Data, Force), 1.0);
    }
}

TEST(Lw6eCalculation, OnlyTheOutputSlotsAndTheStatusChange) {
    const TMomentBlock in = Lw6eBlock(kExamples[0]);
    momenttest::ExpectOnlySlotsChange(in, CallMoment(in),
                                      {{Speed, 8}, {SpeedMin, 8}, {SpeedMax, 8}, {PressureMax, 8}, {Force, 8},
                                       {ForceMax, 8}, {Energy, 8}, {TailOne1, 8}, {TailOne2, 8}, {Status, 4}});
}

// A stroke the rod cannot carry leaves no reach at all; hostile inputs give NaN, never infinity.
TEST(Lw6eCalculation, AnOverloadedRodAdmitsNoReachAndNothingIsInfinite) {
    TMomentBlock in = Lw6eBlock(kExamples[0]);
    WriteDouble(in.Data, St, 300);
    EXPECT_LT(ReadDouble(CallMoment(in).Data, TailOne1), 0);

    const double hostile[] = {-1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (std::size_t field : {P, St, Va, M, Mb, Mu, Theta, Emax, RodD, RodOut, Pmax2})
        for (double v : hostile) {
            TMomentBlock h = Lw6eBlock(kExamples[0]);
            WriteDouble(h.Data, field, v);
            const TMomentBlock out = CallMoment(h);
            for (std::size_t slot : OutputSlots)
                EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "field " << field << " = " << v << ", slot " << slot;
        }
}

// Each numeric field NaN: what it feeds is NaN and judged out of range. The load on the attachment of
// example 1 feeds the rod; mu only feeds the thrust of a load that slides (msm 1 on the incline).
TEST(Lw6eCalculation, ANaNFieldFailsEveryRowItFeeds) {
    using momenttest::Row;
    const std::initializer_list<Row> rows = {
        {"pressure", P, Pmin, PressureMax}, {"speed", Speed, SpeedMin, SpeedMax},
        {"thrust", Force, momenttest::ZeroLimit, ForceMax}, {"energy", Energy, momenttest::ZeroLimit, Emax},
        {"reach", L0, TailOne2, TailOne1}};
    momenttest::ExpectNaNsTakeTheCheckingSide(
        Lw6eBlock(kExamples[0]),
        {{"P", P, {ForceMax}},
         {"st", St, {PressureMax, TailOne1}},
         {"Va", Va, {Speed, Energy}},
         {"m", M, {Force, SpeedMax, Energy, TailOne1}},
         {"mb", Mb, {Force, SpeedMax, Energy, TailOne1}},
         {"theta", Theta, {Force, TailOne1}},
         {"Pmax2", Pmax2, {PressureMax}},
         {"Emax", Emax, {SpeedMax}},
         {"d", RodD, {PressureMax, TailOne1}},
         {"lr", RodOut, {PressureMax, TailOne1}}},
        rows);
    TMomentBlock sliding = Lw6eBlock(kExamples[0]);
    WriteDouble(sliding.Data, Msm, 1);
    momenttest::ExpectNaNsTakeTheCheckingSide(sliding, {{"mu", Mu, {Force}}}, rows);
}

} // namespace
