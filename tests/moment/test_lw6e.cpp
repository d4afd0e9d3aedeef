// The LW6E calculation of libMoment.so: the worked examples of docs/calculation-library.md, the
// status and L0-range rules of the key (CalcStatus 0 only when calculated; the reach range in the
// tail), and the contract of the export (only output and tail slots change, never infinity).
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

enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Mb = 144, Mu = 152, L0 = 160, Msm = 168, Theta = 176,
    Speed = 192, SpeedMin = 200, SpeedMax = 208, PressureMax = 224, Force = 232, ForceMax = 256, Energy = 264,
    Pmax2 = 272, Pmin = 280, Bore = 288, Mbmax = 296, Emax = 304, Mmax = 312, Picture = 320,
    Status = 328, TailOne1 = 352, TailOne2 = 360,
};
constexpr std::size_t OutputSlots[] = {Speed, SpeedMin, SpeedMax, PressureMax, Force, ForceMax, Energy,
                                       TailOne1, TailOne2};

struct Case {
    const char* what;
    double ms, p, st, va, m, mb, mu, msm, theta;   // inputs
    double bore, emax;                              // constants (Pmax2 0.7)
    double force, forceMax, speedMax, energy, reachMax;   // documented results
};

// The worked examples, recomputed here by hand.
const double kPi = 3.14159265358979323846;
const Case kExamples[] = {
    {"LW6E20 on a 30 degree incline, load on the attachment", 3, 0.5, 50, 200, 2, 0.3, 0.2, 2, 30, 20, 0.07,
     2.3 * 9.8 * 0.5, 0.5 * 0.5 * kPi / 4 * 400, 1000 / 1.4 * std::sqrt(2 * 0.07 / 2.3), 0.5 * 2.3 * 0.28 * 0.28,
     100 * kPi * 512 / 32 / (2.3 * 9.8 * std::sqrt(3.0) / 2) - 50},
    {"LW6E63 vertical, load on its own guide", 2, 0.4, 100, 300, 50, 2, 0.1, 3, 90, 63, 1, 52 * 9.8,
     0.5 * 0.4 * kPi / 4 * 63 * 63, 500, 0.5 * 2 * 0.42 * 0.42, 500},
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
        {MS, c.ms}, {P, c.p}, {St, c.st}, {Va, c.va}, {M, c.m}, {Mb, c.mb}, {Mu, c.mu}, {L0, 20}, {Msm, c.msm},
        {Theta, c.theta}, {Pmax2, 0.7}, {Pmin, 0.1}, {Bore, c.bore}, {Mbmax, 0.3}, {Emax, c.emax}, {Mmax, 60}};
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
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, PressureMax), 0.7);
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
    EXPECT_NEAR(ReadDouble(first.Data, TailOne1), 207.505, 5e-4);
}

// The friction of a load that slides on its support or runs on its own guide needs thrust; a load on
// the attachment rides free, but then the cushion stops it too.
TEST(Lw6eCalculation, HowTheLoadIsHeldDecidesFrictionAndWhatTheCushionStops) {
    const struct {
        double msm, force, energy;
    } cases[] = {
        {1, 2.3 * 9.8 * 0.5 + 0.2 * 2 * 9.8 * std::sqrt(3.0) / 2, 0.5 * 0.3 * 0.28 * 0.28},
        {2, 2.3 * 9.8 * 0.5, 0.5 * 2.3 * 0.28 * 0.28},
        {3, 2.3 * 9.8 * 0.5 + 0.2 * 2 * 9.8 * std::sqrt(3.0) / 2, 0.5 * 0.3 * 0.28 * 0.28},
    };
    for (const auto& c : cases) {
        TMomentBlock in = Lw6eBlock(kExamples[0]);
        WriteDouble(in.Data, Msm, c.msm);
        const TMomentBlock out = CallMoment(in);
        EXPECT_NEAR(ReadDouble(out.Data, Force), c.force, 1e-9) << "msm " << c.msm;
        EXPECT_NEAR(ReadDouble(out.Data, Energy), c.energy, 1e-12) << "msm " << c.msm;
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
    for (std::size_t field : {P, St, Va, M, Mb, Mu, Theta, Emax})
        for (double v : hostile) {
            TMomentBlock h = Lw6eBlock(kExamples[0]);
            WriteDouble(h.Data, field, v);
            const TMomentBlock out = CallMoment(h);
            for (std::size_t slot : OutputSlots)
                EXPECT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "field " << field << " = " << v << ", slot " << slot;
        }
}

} // namespace
