// The RV4K calculation of libMoment.so: the worked examples of docs/calculation-library.md (moments
// about the guide centre, the moving parts in the energy and the lift) and the contract of the export
// (every sent value comes back, only the output slots change, a result that cannot be computed fails).
#include "core/units/UnitConvert.h"
#include "moment/MomentBlock.h"
#include "LibraryCall.h"
#include "moment/records/RV4E.h"
#include "moment/records/RV4T.h"
#include "moment/records/RV4TT.h"
#include "moment/records/RV6D.h"
#include "moment/records/RV6E.h"
#include "moment/records/RV6U.h"
#include "moment/records/RZ4K.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace {

using moment::ReadDouble;
using momenttest::CallMoment;
using moment::TMomentBlock;
using moment::WriteDouble;

// Byte offsets into the RV4K record's Data. The inputs run from MS to Lz, the constants from
// Delta1 to S2, and A1 and m0 are constants placed among the results. VaMin..VaMax bound the speed
// row and Pmin..PMax the pressure row.
enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, Code1 = 136, Code2 = 144, M = 152, Lx = 160, Ly = 168, Lz = 176,
    A1 = 184, PMax = 192, m0 = 208, Pmin = 200, LoadFactorMax = 216, VaMin = 224, VaMax = 232, LoadMax = 248,
    M1 = 328, M2 = 336, M3 = 344, M1d = 352, M3d = 360, M1Lim = 368, M2Lim = 376, M3Lim = 384, M1dLim = 392,
    M3dLim = 400, LoadFactor = 408, E1 = 416, E2 = 424,
    Delta1 = 432, Delta2 = 440, D = 448, Vamax1 = 456, Vamax2 = 464, Mmax = 472, M1max = 480, M2max = 488,
    M3max = 496, Ea1 = 504, Ea2 = 512, S1 = 520, S2 = 528,
};
// The 18 result slots. WorkedExamples treats every byte outside them as sent data that must come
// back unchanged.
constexpr std::array<std::size_t, 18> OutputSlots = {PMax, LoadFactorMax, VaMin, VaMax, LoadMax, M1, M2,
                                                     M3, M1d, M3d, M1Lim, M2Lim, M3Lim, M1dLim, M3dLim,
                                                     LoadFactor, E1, E2};

// The block as the form sends it: every double 1.0 before the form fills its fields.
TMomentBlock Block(const std::map<std::size_t, double>& fields, const char* model, const char* key = "RV4K") {
    TMomentBlock b{};
    moment::SetSeriesKey(b, key);
    // Copies the model text without its terminator; the rest of Data is zero from b{}.
    std::memcpy(b.Data, model, std::strlen(model));
    for (std::size_t off = 104; off <= 528; off += 8)
        WriteDouble(b.Data, off, 1.0);
    // An integer 1 at 536 and 1.0 at 560 and 568 lie past S2, the last constant at 528.
    moment::WriteInt32(b.Data, 536, 1);
    WriteDouble(b.Data, 560, 1.0);
    WriteDouble(b.Data, 568, 1.0);
    // Written last so they override the 1.0 defaults. A field left out stays 1.0, which the short
    // blocks of the later tests depend on.
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

// Inputs and expected results keyed by byte offset; std::map walks them in offset order.
struct Example {
    const char* name;
    const char* model;
    std::map<std::size_t, double> in;
    std::map<std::size_t, double> expected;   // the documented results, 6 significant decimals
};

// Example 1 traced: v = 1.4 × 300 mm/s = 0.42 m/s. The harder adjuster has Delta 4, so impact = 4
// × 0.42 × 2 × 9.8 = 32.928 N, and M1d = 32.928 × (Lz 30 + A1 25) / 3000 = 0.60368. M1 = 2 × 9.8 ×
// Lx 20 / 1000 = 0.392. E1 = 0.5 × (2 + 0.55) × 0.42² + thrust 0.5 × 490.87 N × S1 10 / 1000 =
// 2.679279.
const Example kExamples[] = {
    {"1: RV4K25, horizontal, light and heavy absorbers", "RV4K25",
     {{MS, 1}, {P, 0.5}, {St, 300}, {Va, 300}, {Code1, 2}, {Code2, 3}, {M, 2}, {Lx, 20}, {Ly, 10}, {Lz, 30},
      {Delta1, 4}, {Delta2, 3}, {D, 25}, {Vamax1, 1000}, {Vamax2, 1500}, {Mmax, 20}, {M1max, 9}, {M2max, 2},
      {M3max, 5}, {Ea1, 5}, {Ea2, 12}, {S1, 10}, {S2, 12}, {A1, 25}, {m0, 0.55}},
     {{PMax, 0.8}, {VaMin, 50}, {VaMax, 1000}, {LoadMax, 20}, {M1, 0.392}, {M2, 0.196}, {M3, 0},
      {M1d, 0.60368}, {M3d, 0.10976}, {M1Lim, 9}, {M2Lim, 2}, {M3Lim, 5}, {M1dLim, 9}, {M3dLim, 5},
      {LoadFactor, 0.330583}, {LoadFactorMax, 1}, {E1, 2.679279}, {E2, 3.170153}}},
    {"1b: RV4K25, 20 kg on the carriage top: the stop still pitches it", "RV4K25",
     {{MS, 1}, {P, 0.5}, {St, 300}, {Va, 300}, {Code1, 2}, {Code2, 3}, {M, 20}, {Lx, 0}, {Ly, 0}, {Lz, 0},
      {Delta1, 4}, {Delta2, 3}, {D, 25}, {Vamax1, 1000}, {Vamax2, 1500}, {Mmax, 20}, {M1max, 9}, {M2max, 2},
      {M3max, 5}, {Ea1, 5}, {Ea2, 12}, {S1, 10}, {S2, 12}, {A1, 25}, {m0, 0.55}},
     {{M1, 0}, {M2, 0}, {M3, 0}, {M1d, 2.744}, {M3d, 0}, {LoadFactor, 1.304889}}},
    {"2: RV4K40, vertical, air cushion below", "RV4K40",
     {{MS, 4}, {P, 0.4}, {St, 300}, {Va, 500}, {Code1, 1}, {Code2, 2}, {M, 10}, {Lx, 10}, {Ly, 20}, {Lz, 50},
      {Delta1, 8}, {Delta2, 4}, {D, 40}, {Vamax1, 500}, {Vamax2, 1000}, {Mmax, 12}, {M1max, 35}, {M2max, 8},
      {M3max, 20}, {Ea1, 1.8}, {Ea2, 15}, {S1, 0}, {S2, 14}, {A1, 36}, {m0, 1.6}},
     {{VaMax, 500}, {LoadMax, 12}, {M1, 8.428}, {M2, 0}, {M3, 1.96}, {M1d, 15.732267}, {M3d, 3.658667},
      {LoadFactor, 1.80456}, {E1, 2.842}, {E2, 9.879168}}},
};

// Example 2, vertical: v = 0.7 m/s and the air cushion's Delta 8 gives an impact of 8 × 0.7 × 10 ×
// 9.8 = 548.8 N. M1 is the weight at Lz + A1 = 86 mm (8.428), and M3 is the weight at Ly. E2 adds
// the thrust 0.4 MPa × 1256.6 mm² = 502.65 N over S2 14 mm to the kinetic 2.842 J.
TEST(Rv4kLibrary, WorkedExamples) {
    // Example 1b: with every offset 0, A1 25 alone gives M1d = 4 × 0.42 × 20 × 9.8 × 25 / 3000 =
    // 2.744, so the load factor is 20/20 + 2.744/9 = 1.304889.
    for (const Example& ex : kExamples) {
        SCOPED_TRACE(ex.name);
        // Example 1's load factor sums the mass over Mmax and each moment over its rating: 2/20 +
        // 0.392/9 + 0.196/2 + 0.60368/9 + 0.10976/5 = 0.330583.
        const TMomentBlock in = Block(ex.in, ex.model);
        const TMomentBlock out = CallMoment(in);
        for (const auto& [off, value] : ex.expected)
            EXPECT_NEAR(ReadDouble(out.Data, off), value, 5e-7) << "offset " << off;
        // Everything but the output slots comes back as sent: the form reads its inputs and
        // constants from the returned record.
        for (std::size_t i = 0; i < moment::BlockSize; ++i) {
            // i indexes the whole block and data is the same byte's offset within Data. data is
            // used only once i is past the series key, which is why that test comes first in the
            // && below.
            const std::size_t data = i - moment::SeriesKeySize;
            // A byte is an output if it lies inside any 8-byte result slot; for example, data 411
            // falls inside LoadFactor at 408.
            const bool output = i >= moment::SeriesKeySize &&
                                std::any_of(OutputSlots.begin(), OutputSlots.end(),
                                            [data](std::size_t o) { return o <= data && data < o + 8; });
            if (!output) {
                // ASSERT stops at the first differing byte, so one bad slot reports once.
                ASSERT_EQ(reinterpret_cast<const unsigned char*>(&out)[i], reinterpret_cast<const unsigned char*>(&in)[i])
                    << "byte " << i;
            }
        }
    }
}

TEST(Rv4kLibrary, VerticalLoadIsCappedByThrustLessTheMovingParts) {
    // RV4K16 at 0.1 MPa holds 0.5 x 0.1 x 201.062 / 9.8 = 1.025826 kg, of which the carriage and
    // piston take 0.22 kg: less than its vertical rating.
    const TMomentBlock out = CallMoment(Block({{MS, 4}, {P, 0.1}, {D, 16}, {Mmax, 2}, {M, 1}, {m0, 0.22}}, "RV4K16"));
    // 1.025826 − 0.22 = 0.805826 kg, below the Mmax of 2 given here, so the thrust limit binds.
    EXPECT_NEAR(ReadDouble(out.Data, LoadMax), 1.025826 - 0.22, 5e-7);
    // Too little pressure to hold the carriage allows no load.
    const TMomentBlock weak = CallMoment(Block({{MS, 4}, {P, 0.02}, {D, 16}, {Mmax, 2}, {m0, 0.22}}, "RV4K16"));
    // At 0.02 MPa the thrust holds 0.5 × 0.02 × 201.062 / 9.8 = 0.205 kg, less than the 0.22 kg of
    // moving parts, and LoadMax comes back 0 rather than negative.
    EXPECT_EQ(ReadDouble(weak.Data, LoadMax), 0);
}

// With the air cushion (s 0) the kinetic energy of load, carriage and piston is all the cushion
// takes: the carriage alone at speed needs a cushion.
TEST(Rv4kLibrary, CushionTakesTheCarriagesEnergyToo) {
    // Va 500 is 0.7 m/s at the stop. With no load, the 1.6 kg of moving parts carry 0.5 × 1.6 ×
    // 0.49 = 0.392 J to each end, and S 0 adds no thrust term.
    const TMomentBlock out = CallMoment(Block({{Va, 500}, {M, 0}, {S1, 0}, {S2, 0}, {m0, 1.6}}, "RV4K40"));
    EXPECT_NEAR(ReadDouble(out.Data, E1), 0.5 * 1.6 * 0.7 * 0.7, 1e-12);
    EXPECT_NEAR(ReadDouble(out.Data, E2), 0.5 * 1.6 * 0.7 * 0.7, 1e-12);
}

// A result that cannot be computed fails its row as the form judges it (value in 0..limit, the
// speed in VaMin..VaMax); outputs are never infinite.
TEST(Rv4kLibrary, ResultsThatCannotBeComputedFailTheirRows) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto fails = [](const TMomentBlock& b, std::size_t value, std::size_t min, std::size_t max) {
        // A min of 0 means a lower limit of 0, since offset 0 holds the model text, not a limit.
        // The speed case reads VaMin instead.
        const double lo = min == 0 ? 0.0 : ReadDouble(b.Data, min);
        return !WithinLimits(ReadDouble(b.Data, value), lo, ReadDouble(b.Data, max));
    };
    const struct {
        const char* what;
        std::size_t slot;
        double value;
        // row is the result slot judged; min and max are the slots that bound it.
        std::size_t row, min, max;
    } cases[] = {
        {"guide offset NaN: dynamic pitch", A1, nan, M1d, 0, M1dLim},
        {"guide offset NaN: load factor", A1, nan, LoadFactor, 0, LoadFactorMax},
        {"Lz overflows the dynamic pitch", Lz, 1e308, M1d, 0, M1dLim},
        {"moving parts NaN: energy", m0, nan, E1, 0, Ea1},
        {"one adjuster's coefficient NaN: dynamic pitch", Delta1, nan, M1d, 0, M1dLim},
        {"one adjuster's speed rating NaN: speed", Vamax2, nan, Va, VaMin, VaMax},
        {"pitch rating NaN: load factor", M1max, nan, LoadFactor, 0, LoadFactorMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils one value of example 1.
        TMomentBlock in = Block(kExamples[0].in, kExamples[0].model);
        // The untouched example must pass its row first, so the failure below is caused by the
        // spoiled value.
        ASSERT_FALSE(fails(CallMoment(in), c.row, c.min, c.max));
        WriteDouble(in.Data, c.slot, c.value);
        const TMomentBlock out = CallMoment(in);
        EXPECT_TRUE(fails(out, c.row, c.min, c.max));
        // No output may be infinite, even with Lz at 1e308.
        for (std::size_t off : OutputSlots)
            EXPECT_FALSE(std::isinf(ReadDouble(out.Data, off))) << off;
    }
}

// RV4D is computed as RV4K under its own key: its worked example, recomputed by hand.
TEST(Rv4dLibrary, WorkedExample) {
    // RV4D is sent with its own key and the RV4K offsets. The harder adjuster here is Code2's,
    // with Delta 4.
    const TMomentBlock out = CallMoment(Block({{MS, 1}, {P, 0.5}, {St, 300}, {Va, 300}, {Code1, 3}, {Code2, 2}, {M, 5},
                                         {Lx, 30}, {Ly, 20}, {Lz, 40}, {Delta1, 3}, {Delta2, 4}, {D, 32},
                                         {Vamax1, 1500}, {Vamax2, 1000}, {Mmax, 48}, {M1max, 30}, {M2max, 9},
                                         {M3max, 16}, {Ea1, 20}, {Ea2, 10}, {S1, 15}, {S2, 12}, {A1, 36}, {m0, 1.35}},
                                        "RV4D32", "RV4D"));
    const double v = 0.42;                                       // 1.4 x 300 mm/s, in m/s
    const double thrust = 0.5 * 3.14159265358979 / 4 * 32 * 32;  // N
    const double impact = 4 * v * 5 * 9.8;                       // the harder adjuster, N
    // Both arms are divided by 3000. Pitch uses Lz 40 + A1 36 = 76 mm and yaw uses Ly 20 mm; the
    // impact of 82.32 N gives 2.08544 and 0.5488.
    const double dynPitch = impact * (40 + 36) / 3000, dynYaw = impact * 20 / 3000;
    // A 5 kg load plus 1.35 kg of moving parts: 0.5 × 6.35 × 0.1764 = 0.56007 J.
    const double kinetic = 0.5 * (5 + 1.35) * v * v;
    // VaMax is the lower of the adjusters' 1500 and 1000. E1 adds the thrust 402.12 N over S1 15
    // mm (6.03186 J) to the kinetic energy, for 6.591928.
    const std::pair<std::size_t, double> expected[] = {
        {VaMax, 1000},
        {LoadMax, 48},
        {M1, 5 * 9.8 * 30 / 1000},
        {M2, 5 * 9.8 * 20 / 1000},
        {M1d, dynPitch},
        {M3d, dynYaw},
        {LoadFactor, 5.0 / 48 + 1.47 / 30 + 0.98 / 9 + dynPitch / 30 + dynYaw / 16},
        {E1, kinetic + thrust * 15 / 1000},
        {E2, kinetic + thrust * 12 / 1000},
    };
    for (const auto& [off, value] : expected)
        EXPECT_NEAR(ReadDouble(out.Data, off), value, 1e-9) << "offset " << off;
    // The hand formula must also meet the documented six-decimal figure.
    EXPECT_NEAR(ReadDouble(out.Data, LoadFactor), 0.365870, 5e-7) << "as documented";
    EXPECT_NEAR(ReadDouble(out.Data, E1), 6.591928, 5e-7) << "as documented";
}

// The RV5 keys share one record (its own offsets) and the RV4K mechanics; the library hands the
// catalogue's lowest pressure back as row 1's minimum. The worked example, recomputed by hand, under
// each of the three keys.
TEST(Rv5Library, WorkedExampleUnderEachKey) {
    // Offsets of the RV5 record. A1_ to m0_ and M1_ onward match RV4K, while the constants sit
    // elsewhere. Pmin_ at 264 holds the catalogue pressure that comes back in PMin_ at 200.
    enum : std::size_t {
        A1_ = 184, PMax_ = 192, PMin_ = 200, m0_ = 208, Delta1_ = 232, VaMax_ = 240, Delta2_ = 248, LoadMax_ = 256,
        Pmin_ = 264, M1_ = 328, M2_ = 336, M1d_ = 352, M3d_ = 360, LoadFactor_ = 408, E1_ = 416, E2_ = 424,
        D_ = 432, Vamax1_ = 440, Vamax2_ = 448, Mmax_ = 456, M1max_ = 464, M2max_ = 472, M3max_ = 480,
        Ea1_ = 488, Ea2_ = 496, S1_ = 504, S2_ = 512,
    };
    const double v = 0.42;
    const double thrust = 0.5 * 3.14159265358979 / 4 * 25 * 25;
    const double impact = 8 * v * 3 * 9.8;   // the air cushion is the harder stop
    // Arms Lz 30 + A1 28 = 58 mm and Ly 10 mm; the impact of 8 × 0.42 × 3 × 9.8 = 98.784 N gives
    // 1.90982 and 0.32928.
    const double dynPitch = impact * (30 + 28) / 3000, dynYaw = impact * 10 / 3000;
    const double kinetic = 0.5 * (3 + 0.7) * v * v;
    // The three keys read the same offsets, so one block that differs only in its key must give
    // the same figures.
    for (const char* key : {"RV5K", "RV5T", "RV5TT"}) {
        SCOPED_TRACE(key);
        // Block lays down the RV4K defaults; the RV5 constants are then written at their own
        // offsets.
        TMomentBlock in = Block({{MS, 1}, {P, 0.5}, {St, 300}, {Va, 300}, {Code1, 1}, {Code2, 2}, {M, 3}, {Lx, 20},
                                 {Ly, 10}, {Lz, 30}},
                                "RV5K25", key);
        for (std::size_t off = 104; off <= 512; off += 8)
            if (off > Lz && off < M1_)
                WriteDouble(in.Data, off, 1.0);
        // In this record the integer 1 goes at 520, right after S2_ at 512.
        moment::WriteInt32(in.Data, 520, 1);
        for (const auto& [off, value] : std::map<std::size_t, double>{
                 {A1_, 28}, {m0_, 0.7}, {Delta1_, 8}, {Delta2_, 4}, {Pmin_, 0.12}, {D_, 25}, {Vamax1_, 500},
                 {Vamax2_, 1000}, {Mmax_, 24}, {M1max_, 12}, {M2max_, 3}, {M3max_, 7}, {Ea1_, 0.55}, {Ea2_, 5},
                 {S1_, 0}, {S2_, 10}})
            WriteDouble(in.Data, off, value);
        const TMomentBlock out = CallMoment(in);
        // E1 is the kinetic energy alone (0.32634 J), since S1 is 0. E2 adds 245.44 N over 10 mm
        // to reach 2.780709. The load factor is 3/24 + 0.588/12 + 0.294/3 + 1.90982/12 + 0.32928/7
        // = 0.478192.
        const std::pair<std::size_t, double> expected[] = {
            {PMax_, 0.8}, {PMin_, 0.12}, {VaMax_, 500}, {LoadMax_, 24}, {M1_, 3 * 9.8 * 20 / 1000},
            {M2_, 3 * 9.8 * 10 / 1000}, {M1d_, dynPitch}, {M3d_, dynYaw},
            {LoadFactor_, 3.0 / 24 + 0.588 / 12 + 0.294 / 3 + dynPitch / 12 + dynYaw / 7},
            {E1_, kinetic}, {E2_, kinetic + thrust * 10 / 1000},
        };
        for (const auto& [off, value] : expected)
            EXPECT_NEAR(ReadDouble(out.Data, off), value, 1e-9) << "offset " << off;
        EXPECT_NEAR(ReadDouble(out.Data, LoadFactor_), 0.478192, 5e-7) << "as documented";
        EXPECT_NEAR(ReadDouble(out.Data, E2_), 2.780709, 5e-7) << "as documented";
    }
}

// RV4TT, RZ4K, RV6D, RV4T, RV4E, RV6U and RV6E: each key's worked example, recomputed by hand, with the fields where each
// record puts them.
struct RecordedExample {
    const char* name;
    // Supplies the key, the size and the offset of each named field, so each example is written by
    // name.
    const moment::RecordDescription* record;
    const char* model;
    // Inputs and expected results keyed by field name and resolved through record->find.
    std::map<std::string, double> in;
    std::map<std::string, double> expected;
};

TEST(RvCarriageLibrary, WorkedExamplesOfTheOtherRecords) {
    const double g = 9.8, pi = 3.14159265358979;
    // v1 = 1.4 × 300 mm/s and v2 = 1.4 × 400 mm/s, in m/s.
    const double v1 = 0.42, v2 = 0.56;   // collision speeds, m/s
    // RV4TT's harder stop is the air cushion (Delta 8) under a 20 kg load. Its pitch arm is Lz 60
    // + GuideOffset 55 = 115 mm, and its moving mass is 20 + 4 = 24 kg.
    const double ttThrust = 0.5 * pi / 4 * 50 * 50, ttImpact = 8 * v1 * 20 * g;
    // RZ4K at 0.6 MPa, with both absorbers at Delta 4 and 0.56 m/s. On the wall, the weight gives
    // yaw at Lx 30 and roll at Lz + GuideOffset = 54 mm, and pitch is 0.
    const double rzThrust = 0.6 * pi / 4 * 32 * 32, rzImpact = 4 * v2 * 4 * g;
    // RV6D: the Delta 4 absorber is harder than Delta 3, and the moving mass is 8 + 2.8 = 10.8 kg.
    // The lower stop's energy also takes that weight: (thrust + 10.8 g) over S1 14 mm.
    const double dThrust = 0.5 * pi / 4 * 40 * 40, dImpact = 4 * v1 * 8 * g, dKinetic = 0.5 * (8 + 2.8) * v1 * v1;
    // RV4T: the air cushion has Delta 8, the moving mass is 3 + 0.82 = 3.82 kg, and the pitch arm
    // is Lz 20 + 29 = 49 mm.
    const double tThrust = 0.5 * pi / 4 * 32 * 32, tImpact = 8 * v1 * 3 * g, tKinetic = 0.5 * 3.82 * v1 * v1;
    // v3 = 1.4 × 200 mm/s. RV4E's air cushions (Delta 8) at both ends give an impact of 8 × 0.28 ×
    // 10 × 9.8 N.
    const double v3 = 0.28, eImpact = 8 * v3 * 10 * g;
    // RV6U: the end stop decelerates at the 5 G given, harder than the air cushion's 8 x 0.42 G; with air
    // cushions at both ends the given deceleration plays no part (8 x 0.7 G).
    const double uImpact = 5 * 2 * g, uVertImpact = 8 * 0.7 * 10 * g;
    // RV6E, vertical: the end stop above (5 G) is harder than the light absorber below (4 x 0.42 G).
    const double eThrust = 0.5 * pi / 4 * 40 * 40, e6Impact = 5 * 4 * g, e6Kinetic = 0.5 * 6 * v1 * v1;
    // RV6U has no Delta fields and one energy. Its DecelerationMax is Fs / ((Mass + MovingParts) ×
    // g), e.g. 420 / (2.6 × 9.8) = 16.483516.
    const RecordedExample examples[] = {
        {"RV4TT50, horizontal, air cushion and shock absorber", &moment::rv4tt::Record, "RV4TT50",
         {{"MS", 1}, {"P", 0.5}, {"Va", 300}, {"Mass", 20}, {"Code1", 1}, {"Code2", 2}, {"Lx", 50}, {"Ly", 30},
          {"Lz", 60}, {"Bore", 50}, {"M1max", 90}, {"M2max", 25}, {"M3max", 55}, {"Mmax", 100}, {"GuideOffset", 55},
          {"MovingParts", 4}, {"Pmin", 0.1}, {"Delta1", 8}, {"Vamax1", 500}, {"Ea1", 3.2}, {"S1", 0}, {"Delta2", 4},
          {"Vamax2", 1000}, {"Ea2", 30}, {"S2", 17}},
         {{"PressureMin", 0.1}, {"PressureMax", 0.8}, {"SpeedMax", 500}, {"MassMax", 100},
          {"Pitch", 20 * g * 50 / 1000}, {"Roll", 20 * g * 30 / 1000}, {"DynamicPitch", ttImpact * 115 / 3000},
          {"DynamicYaw", ttImpact * 30 / 3000},
          {"LoadFactor", 0.2 + 9.8 / 90 + 5.88 / 25 + ttImpact * 115 / 3000 / 90 + ttImpact * 30 / 3000 / 55},
          {"Energy1", 0.5 * 24 * v1 * v1}, {"Energy2", 0.5 * 24 * v1 * v1 + ttThrust * 17 / 1000}}},
        {"RZ4K32 on a wall, shock absorbers", &moment::rz4k::Record, "RZ4K32",
         {{"MS", 3}, {"P", 0.6}, {"Va", 400}, {"Mass", 4}, {"Code1", 2}, {"Code2", 2}, {"Lx", 30}, {"Ly", 20},
          {"Lz", 25}, {"Bore", 32}, {"M1max", 14}, {"M2max", 3.5}, {"M3max", 8}, {"Mmax", 14}, {"GuideOffset", 29},
          {"MovingParts", 1}, {"Pmin", 0.12}, {"Delta1", 4}, {"Vamax1", 1000}, {"Ea1", 10}, {"S1", 12},
          {"Delta2", 4}, {"Vamax2", 1000}, {"Ea2", 10}, {"S2", 12}},
         {{"PressureMin", 0.12}, {"Pitch", 0}, {"Yaw", 4 * g * 30 / 1000}, {"Roll", 4 * g * 54 / 1000},
          {"DynamicPitch", rzImpact * 54 / 3000}, {"DynamicYaw", rzImpact * 20 / 3000},
          {"LoadFactor", 4.0 / 14 + 2.1168 / 3.5 + 1.176 / 8 + rzImpact * 54 / 3000 / 14 + rzImpact * 20 / 3000 / 8},
          {"Energy1", 0.5 * 5 * v2 * v2 + rzThrust * 12 / 1000}, {"Energy2", 0.5 * 5 * v2 * v2 + rzThrust * 12 / 1000}}},
        {"RV6D40, vertical, light absorber below, heavy above", &moment::rv6d::Record, "RV6D40",
         {{"MS", 4}, {"P", 0.5}, {"Va", 300}, {"Mass", 8}, {"Code1", 2}, {"Code2", 3}, {"Lx", 10}, {"Ly", 20},
          {"Lz", 40}, {"Bore", 40}, {"M1max", 65}, {"M2max", 20}, {"M3max", 38}, {"Mmax", 19}, {"GuideOffset", 45},
          {"MovingParts", 2.8}, {"Pmin", 0.1}, {"Delta1", 4}, {"Vamax1", 1000}, {"Ea1", 15}, {"S1", 14},
          {"Delta2", 3}, {"Vamax2", 1500}, {"Ea2", 35}, {"S2", 20}},
         {{"MassMax", 19}, {"SpeedMax", 1000}, {"Pitch", 8 * g * 85 / 1000}, {"Yaw", 8 * g * 20 / 1000}, {"Roll", 0},
          {"DynamicPitch", dImpact * 85 / 3000}, {"DynamicYaw", dImpact * 20 / 3000},
          {"LoadFactor", 8.0 / 19 + 6.664 / 65 + 1.568 / 38 + dImpact * 85 / 3000 / 65 + dImpact * 20 / 3000 / 38},
          {"Energy1", dKinetic + (dThrust + 10.8 * g) * 14 / 1000}, {"Energy2", dKinetic + dThrust * 20 / 1000}}},
        {"RV4T32, horizontal, air cushion and heavy absorber", &moment::rv4t::Record, "RV4T32",
         {{"MS", 1}, {"P", 0.5}, {"Va", 300}, {"Mass", 3}, {"Code1", 1}, {"Code2", 3}, {"Lx", 20}, {"Ly", 10},
          {"Lz", 20}, {"Bore", 32}, {"M1max", 14.4}, {"M2max", 3.2}, {"M3max", 8}, {"Mmax", 26}, {"GuideOffset", 29},
          {"MovingParts", 0.82}, {"Pmin", 0.1}, {"Delta1", 8}, {"Vamax1", 500}, {"Ea1", 1}, {"S1", 0}, {"Delta2", 3},
          {"Vamax2", 1500}, {"Ea2", 20}, {"S2", 15}},
         {{"Pmin", 0.1}, {"SpeedMax", 500}, {"MassMax", 26}, {"Pitch", 0.588}, {"Roll", 0.294},
          {"DynamicPitch", tImpact * 49 / 3000}, {"DynamicYaw", tImpact * 10 / 3000},
          {"LoadFactor", 3.0 / 26 + 0.588 / 14.4 + 0.294 / 3.2 + tImpact * 49 / 3000 / 14.4 + tImpact * 10 / 3000 / 8},
          {"Energy1", tKinetic}, {"Energy2", tKinetic + tThrust * 15 / 1000}}},
        {"RV4E50, horizontal, air cushions", &moment::rv4e::Record, "RV4E50",
         {{"MS", 1}, {"P", 0.5}, {"Va", 200}, {"Mass", 10}, {"Code1", 1}, {"Code2", 1}, {"Lx", 30}, {"Ly", 20},
          {"Lz", 50}, {"Bore", 50}, {"M1max", 45}, {"M2max", 10}, {"M3max", 25}, {"Mmax", 60}, {"GuideOffset", 41},
          {"MovingParts", 2.2}, {"Pmin", 0.08}, {"Delta1", 8}, {"Vamax1", 500}, {"Ea1", 2.8}, {"S1", 0}, {"Delta2", 8},
          {"Vamax2", 500}, {"Ea2", 2.8}, {"S2", 0}},
         {{"Pmin", 0.08}, {"Pitch", 2.94}, {"Roll", 1.96}, {"DynamicPitch", eImpact * 91 / 3000},
          {"DynamicYaw", eImpact * 20 / 3000},
          {"LoadFactor", 10.0 / 60 + 2.94 / 45 + 1.96 / 10 + eImpact * 91 / 3000 / 45 + eImpact * 20 / 3000 / 25},
          {"Energy1", 0.5 * 12.2 * v3 * v3}, {"Energy2", 0.5 * 12.2 * v3 * v3}}},
        {"RV6U25, horizontal, air cushion and an end stop at 5 G", &moment::rv6u::Record, "RV6U25",
         {{"MS", 1}, {"P", 0.5}, {"Va", 300}, {"Mass", 2}, {"Deceleration", 5}, {"Code1", 1}, {"Code2", 2},
          {"Lx", 30}, {"Ly", 10}, {"Lz", 20}, {"Bore", 25}, {"M1max", 10}, {"M2max", 2.5}, {"M3max", 6}, {"Mmax", 20},
          {"GuideOffset", 28}, {"MovingParts", 0.6}, {"Pmin", 0.15}, {"Vamax1", 500}, {"Vamax2", 1000}, {"Ea", 0.35},
          {"Fs", 420}},
         {{"PressureMin", 0.15}, {"PressureMax", 0.8}, {"SpeedMin", 50}, {"SpeedMax", 500}, {"MassMax", 20},
          {"Pitch", 2 * g * 30 / 1000}, {"Roll", 2 * g * 10 / 1000}, {"Yaw", 0},
          {"DynamicPitch", uImpact * 48 / 3000}, {"DynamicYaw", uImpact * 10 / 3000},
          {"LoadFactor", 2.0 / 20 + 0.588 / 10 + 0.196 / 2.5 + uImpact * 48 / 3000 / 10 + uImpact * 10 / 3000 / 6},
          {"Energy", 0.5 * 2.6 * v1 * v1}, {"DecelerationMax", 420 / (2.6 * g)}, {"Deceleration", 5}}},
        {"RV6U40, vertical, air cushions at both ends", &moment::rv6u::Record, "RV6U40",
         {{"MS", 4}, {"P", 0.5}, {"Va", 500}, {"Mass", 10}, {"Deceleration", 40}, {"Code1", 1}, {"Code2", 1},
          {"Lx", 20}, {"Ly", 15}, {"Lz", 30}, {"Bore", 40}, {"M1max", 38}, {"M2max", 9}, {"M3max", 22},
          {"Mmax", 12.5}, {"GuideOffset", 40}, {"MovingParts", 1.75}, {"Pmin", 0.12}, {"Vamax1", 500},
          {"Vamax2", 500}, {"Ea", 1.2}, {"Fs", 1100}},
         {{"MassMax", 12.5}, {"Pitch", 10 * g * 70 / 1000}, {"Yaw", 10 * g * 15 / 1000}, {"Roll", 0},
          {"DynamicPitch", uVertImpact * 70 / 3000}, {"DynamicYaw", uVertImpact * 15 / 3000},
          {"LoadFactor", 10 / 12.5 + 6.86 / 38 + 1.47 / 22 + uVertImpact * 70 / 3000 / 38 + uVertImpact * 15 / 3000 / 22},
          {"Energy", 0.5 * 11.75 * 0.7 * 0.7}, {"DecelerationMax", 1100 / (11.75 * g)}}},
        {"RV6E40, vertical, light absorber below, end stop at 5 G above", &moment::rv6e::Record, "RV6E40",
         {{"MS", 4}, {"P", 0.5}, {"Va", 300}, {"Mass", 4}, {"Deceleration", 5}, {"Code1", 2}, {"Code2", 4},
          {"Lx", 10}, {"Ly", 20}, {"Lz", 40}, {"Bore", 40}, {"M1max", 42}, {"M2max", 10}, {"M3max", 24},
          {"Mmax", 12.5}, {"GuideOffset", 41}, {"MovingParts", 2}, {"Pmin", 0.12}, {"Delta1", 4}, {"Vamax1", 1000},
          {"Ea1", 15}, {"S1", 14}, {"Delta2", 0}, {"Vamax2", 1000}, {"Ea2", 0}, {"S2", 0}, {"Fs", 1100}},
         {{"PressureMin", 0.12}, {"SpeedMax", 1000}, {"MassMax", 12.5}, {"Pitch", 4 * g * 81 / 1000},
          {"Yaw", 4 * g * 20 / 1000}, {"Roll", 0}, {"DynamicPitch", e6Impact * 81 / 3000},
          {"DynamicYaw", e6Impact * 20 / 3000},
          {"LoadFactor", 4 / 12.5 + 3.1752 / 42 + 0.784 / 24 + e6Impact * 81 / 3000 / 42 + e6Impact * 20 / 3000 / 24},
          {"Energy1", e6Kinetic + (eThrust + 6 * g) * 14 / 1000}, {"Energy2", e6Kinetic},
          {"DecelerationMax", 1100 / (6 * g)}}},
    };
    // One map of documented figures per example, in the same order as examples; the seventh,
    // RV6U40, has none to check.
    const std::map<std::string, double> documented[] = {
        {{"LoadFactor", 0.944325}, {"Energy2", 18.806511}},
        {{"LoadFactor", 1.223584}, {"Energy1", 6.574584}},
        {{"LoadFactor", 0.645359}, {"Energy1", 11.230779}, {"Energy2", 13.518931}},
        {{"LoadFactor", 0.401300}, {"Energy2", 6.368782}},
        {{"LoadFactor", 0.634511}, {"Energy1", 0.47824}},
        {{"LoadFactor", 0.448444}, {"Energy", 0.22932}, {"DecelerationMax", 16.483516}},
        {},
        {{"LoadFactor", 0.608711}, {"Energy1", 10.148859}, {"DecelerationMax", 18.707483}},
    };
    for (std::size_t i = 0; i < std::size(examples); ++i) {
        const RecordedExample& ex = examples[i];
        SCOPED_TRACE(ex.name);
        // A missing field name records a failure and falls back to offset 0, so the test continues
        // without dereferencing null.
        const auto at = [&](const std::string& name) {
            const moment::Field* f = ex.record->find(name.c_str());
            EXPECT_TRUE(f) << name;
            return f ? f->offset : 0;
        };
        TMomentBlock in{};
        moment::SetSeriesKey(in, ex.record->key);
        std::memcpy(in.Data, ex.model, std::strlen(ex.model));
        // Each double from 104 up to 40 bytes short of the record's size starts at 1.0 before the
        // named inputs are written.
        for (std::size_t off = 104; off < ex.record->size - 40; off += 8)
            WriteDouble(in.Data, off, 1.0);
        for (const auto& [name, value] : ex.in)
            WriteDouble(in.Data, at(name), value);
        const TMomentBlock out = CallMoment(in);
        // Hand formulas must match within 1e-9, and documented six-decimal figures within 5e-7.
        for (const auto& [name, value] : ex.expected)
            EXPECT_NEAR(ReadDouble(out.Data, at(name)), value, 1e-9) << name;
        for (const auto& [name, value] : documented[i])
            EXPECT_NEAR(ReadDouble(out.Data, at(name)), value, 5e-7) << name << " as documented";
    }
}

} // namespace
