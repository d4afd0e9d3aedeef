// The NQU calculation of libMoment.so: the worked examples of docs/calculation-library.md recomputed
// by hand, the load-chart curves by stroke, and the export's contract (only output slots change).
#include "LibraryCall.h"
#include "NanFeeds.h"

#include <cmath>
#include <limits>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using moment::WriteDouble;
using momenttest::CallMoment;

// Byte offsets into the NQU record's Data. SpeedMin and SpeedMax sit next to each other at 176 and
// 184, and so do PressureMax and PressureMin at 192 and 200, so the slot check below can cover
// each pair as one 16-byte span.
enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, L1 = 144, L2 = 152, L = 160, SpeedMin = 176, SpeedMax = 184,
    PressureMax = 192, PressureMin = 200, EndSpeed = 216, MassMax = 232, D = 256, WL = 264, Ea = 272,
    Energy = 280, PictureNumber = 288, CurveNumber = 296,
};

// The form's inputs. In these cases ms is 1 for the vertical mounting and 2 for the horizontal
// one. The vertical case reads l as its load distance, and the horizontal case reads l1 and l2.
struct Inputs {
    double ms, p, st, va, m, l1, l2, l;
};
// Per-model catalogue values. d is the bore in mm. wl is a mass in kg: it is taken off the allowed
// load and added to the moving load. curve picks the load-chart curve whose ratings apply.
struct Model {
    double d, wl, ea, curve;
};

// The record ends with CurveNumber at 296, so its data is 304 bytes long; PictureNumber is always
// 1 here.
TMomentBlock NquBlock(const Model& c, const Inputs& in) {
    return momenttest::FormBlock("NQU", 304, {
        {MS, in.ms}, {P, in.p}, {St, in.st}, {Va, in.va}, {M, in.m}, {L1, in.l1}, {L2, in.l2}, {L, in.l},
        {D, c.d}, {WL, c.wl}, {Ea, c.ea}, {PictureNumber, 1}, {CurveNumber, c.curve}});
}

double Out(const TMomentBlock& b, std::size_t offset) { return ReadDouble(b.Data, offset); }

TEST(NquKey, WorkedExamples) {
    const double pi = 3.14159265358979323846;
    // Case 1's thrust limit traced: 0.5 MPa on a 10 mm bore (78.54 mm²), times 0.5, gives 19.63 N.
    // Divided by 9.8 that is 2.0036 kg, and less the 0.025 kg WL it is 1.978567 kg.
    const double thrust1 = 0.5 * 0.5 * (pi / 4 * 10 * 10) / 9.8 - 0.025;
    // Case 2's moment limit: curve 2's 0.18 rating times 1000, over 9.8 times the load's distance
    // sqrt(30² + 10²) = 31.62 mm taken from L1 and L2, gives 0.580827 kg.
    const double moment2 = 1000 * 0.18 / (9.8 * std::sqrt(30.0 * 30 + 10 * 10));
    EXPECT_NEAR(thrust1, 1.978567, 1e-6);
    EXPECT_NEAR(moment2, 0.580827, 1e-6);
    // These assertions show each hand figure is the smaller of its case's limits. Case 1's curve-3
    // moment limit at L 20 mm is 3.06 kg, and case 2's centred plate limit is 1.2125 kg, so the
    // expected MassMax is the one that binds.
    ASSERT_LT(thrust1, 1000 * 0.60 / (9.8 * 20));
    ASSERT_LT(moment2, 12 / 9.8 - 0.012);

    const struct {
        const char* what;
        Model model;
        Inputs in;
        // The expected end speed is 1.4 times Va (150 gives 210, 200 gives 280). The energy is
        // half of (m + WL) times the end speed in m/s squared, e.g. 0.5 × 0.225 × 0.21².
        double endSpeed, massMax, energy;
    } cases[] = {
        {"1 NQU10 vertical", {10, 0.025, 0.025, 3}, {1, 0.5, 20, 150, 0.2, 1, 1, 20}, 210, thrust1,
         0.5 * 0.225 * 0.21 * 0.21},
        {"2 NQU6 horizontal", {6, 0.012, 0.01, 2}, {2, 0.5, 30, 200, 0.1, 30, 10, 1}, 280, moment2,
         0.5 * 0.112 * 0.28 * 0.28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TMomentBlock in = NquBlock(c.model, c.in);
        const TMomentBlock out = CallMoment(in);
        EXPECT_NEAR(Out(out, EndSpeed), c.endSpeed, 1e-9);
        EXPECT_NEAR(Out(out, MassMax), c.massMax, 1e-9);
        EXPECT_NEAR(Out(out, Energy), c.energy, 1e-12);
        // The pressure range and both speed limits come back the same for both models.
        EXPECT_DOUBLE_EQ(Out(out, PressureMin), 0.15);
        EXPECT_DOUBLE_EQ(Out(out, PressureMax), 0.7);
        EXPECT_NEAR(Out(out, SpeedMin), 70, 1e-9);
        EXPECT_DOUBLE_EQ(Out(out, SpeedMax), 700);
        // The 16-byte spans cover the adjacent SpeedMin/SpeedMax and PressureMax/PressureMin
        // pairs; every other byte must come back as sent.
        momenttest::ExpectOnlySlotsChange(in, out, {{SpeedMin, 16}, {PressureMax, 16}, {EndSpeed, 8}, {MassMax, 8},
                                                    {Energy, 8}});
    }
}

// The curve of the stroke decides the ratings; a curve the library does not know allows nothing certain.
TEST(NquKey, TheStrokesCurveRatesTheGuide) {
    // Moment rating and plate-load rating of each of the four curves the library knows.
    const struct {
        double curve, momentMax, loadMax;
    } cases[] = {{1, 0.25, 15}, {2, 0.18, 12}, {3, 0.60, 30}, {4, 0.45, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        // Far out, the moment binds; centred, the plate load.
        const TMomentBlock far = CallMoment(NquBlock({10, 0.02, 0.1, c.curve}, {2, 0.5, 10, 100, 0.1, 400, 0, 1}));
        EXPECT_NEAR(Out(far, MassMax), 1000 * c.momentMax / (9.8 * 400), 1e-12);
        const TMomentBlock centred = CallMoment(NquBlock({10, 0.02, 0.1, c.curve}, {2, 0.5, 10, 100, 0.1, 0, 0, 1}));
        EXPECT_NEAR(Out(centred, MassMax), c.loadMax / 9.8 - 0.02, 1e-12);
    }
    // Curve numbers outside 1..4, and NaN, give a NaN MassMax rather than any number.
    for (double unknown : {0.0, 5.0, std::numeric_limits<double>::quiet_NaN()}) {
        const TMomentBlock out = CallMoment(NquBlock({10, 0.02, 0.1, unknown}, {2, 0.5, 10, 100, 0.1, 10, 0, 1}));
        EXPECT_TRUE(std::isnan(Out(out, MassMax))) << unknown;
    }
}

// Each field NaN fails every row it feeds, in both mountings; the end speed takes the speed's
// magnitude, so a stroke the other way hits alike.
TEST(NquKey, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {{"SpeedMin", SpeedMin}, {"SpeedMax", SpeedMax},
                                            {"PressureMax", PressureMax}, {"PressureMin", PressureMin},
                                            {"EndSpeed", EndSpeed}, {"MassMax", MassMax}, {"Energy", Energy}};
    // Each case lists the fields its mounting reads. The vertical case has P and L, since thrust
    // sets its limit. The horizontal case has L1 and L2 instead.
    const struct {
        const char* what;
        Model model;
        Inputs in;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {"1 NQU10 vertical", {10, 0.025, 0.025, 3}, {1, 0.5, 20, 150, 0.2, 1, 1, 20},
         {{"P", P}, {"Va", Va}, {"m", M}, {"L", L}, {"D", D}, {"WL", WL}, {"CurveNumber", CurveNumber}}},
        {"2 NQU6 horizontal", {6, 0.012, 0.01, 2}, {2, 0.5, 30, 200, 0.1, 30, 10, 1},
         {{"Va", Va}, {"m", M}, {"L1", L1}, {"L2", L2}, {"WL", WL}, {"CurveNumber", CurveNumber}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table.Run(NquBlock(c.model, c.in), c.fields, outputs);
    }
    // A Va of +150 and one of −150 must give the same end speed (210) and the same energy.
    const TMomentBlock ahead = CallMoment(NquBlock({10, 0.025, 0.025, 3}, {1, 0.5, 20, 150, 0.2, 1, 1, 20}));
    const TMomentBlock back = CallMoment(NquBlock({10, 0.025, 0.025, 3}, {1, 0.5, 20, -150, 0.2, 1, 1, 20}));
    EXPECT_DOUBLE_EQ(Out(back, EndSpeed), Out(ahead, EndSpeed));
    EXPECT_DOUBLE_EQ(Out(back, Energy), Out(ahead, Energy));
}

} // namespace
