// The NUR calculation of libMoment.so: the worked examples of docs/calculation-library.md (each
// limit binding once: bumper energy, rod bending, thrust, buckling), and the contract of the export
// for this key (copy in, fill only the output slots, never infinity, a limit that cannot be computed
// fails its row).
#include "core/units/UnitConvert.h"
#include "moment/MomentBlock.h"
#include "LibraryCall.h"
#include "NanFeeds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using moment::ReadDouble;
using momenttest::CallMoment;
using moment::TMomentBlock;
using moment::WriteDouble;

// Byte offsets into the NUR record's Data. The results land at PressureMax, SpeedMin, EndSpeed and
// MassMax. Pmin onward hold the model's constants.
enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, EndLock = 144, L = 152, Lx = 160, Ly = 168,
    PressureMax = 184, SpeedMin = 192, EndSpeed = 208, MassMax = 240,
    Pmin = 248, Vmax = 256, MovingMass = 264, S = 272, Protrusion = 280, E = 288, Bore = 296, Rod = 304,
};
// The four result slots the hostile-input test checks for infinity.
constexpr std::size_t OutputSlots[] = {PressureMax, SpeedMin, EndSpeed, MassMax};

// The fields are positional in kExamples, so their order here must match the columns of every
// entry.
struct Case {
    const char* what;
    double ms, p, st, va, m, l, lx, ly;        // inputs
    double m0, s, protrusion, bore, rod;       // constants (E 206000 for all)
    double pressureMax, endSpeed, massMax;     // documented results
};

// The worked examples of the documentation.
const Case kExamples[] = {
    {"NUR16 horizontal: bumper energy binds", 1, 0.5, 30, 200, 0.3, 20, 0, 0, 0.05, 0.09, 12, 16, 8, 1.0, 280,
     2.2459183673469387},
    {"NUR8 horizontal, far load: rod bending binds", 1, 0.5, 30, 100, 0.05, 50, 0, 0, 0.012, 0.02, 8, 8, 4, 1.0,
     140, 0.102331},
    {"NUR25 vertical, low pressure: thrust binds", 2, 0.2, 40, 100, 3, 0, 15, -10, 0.15, 0.25, 16, 25, 12, 1.0,
     140, 4.858917},
    {"NUR8, long free rod: buckling lowers the pressure", 1, 0.5, 250, 200, 0.01, 0, 0, 0, 0.012, 0.02, 8, 8, 4,
     0.636336, 280, 0.011905},
};

// Builds the block as the form sends it: every double from 104 through 304 is set to 1.0, an
// integer 1 goes at 312, the text NUR at 316, and 1.0 at 336 and 344. The example's fields come
// last so they override those defaults.
TMomentBlock NurBlock(const Case& c) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "NUR");
    std::memcpy(b.Data, "NUR16", 5);
    for (std::size_t off = 104; off <= 304; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, 312, 1);
    std::memcpy(b.Data + 316, "NUR", 3);
    WriteDouble(b.Data, 336, 1.0);
    WriteDouble(b.Data, 344, 1.0);
    // Pmin 0.1, Vmax 700, E 206000 and EndLock 1 are the same for every example; only the inputs
    // and the model's dimensions vary.
    const std::pair<std::size_t, double> fields[] = {
        {MS, c.ms}, {P, c.p}, {St, c.st}, {Va, c.va}, {M, c.m}, {EndLock, 1}, {L, c.l}, {Lx, c.lx}, {Ly, c.ly},
        {Pmin, 0.1}, {Vmax, 700}, {MovingMass, c.m0}, {S, c.s}, {Protrusion, c.protrusion}, {E, 206000},
        {Bore, c.bore}, {Rod, c.rod}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

// The end speed is 1.4 times Va (200 gives 280, 100 gives 140) and is compared exactly. Pressure
// and mass allow 1e-6 because the documented figures are rounded.
TEST(NurCalculation, WorkedExamplesGiveTheDocumentedFigures) {
    for (const Case& c : kExamples) {
        SCOPED_TRACE(c.what);
        const TMomentBlock out = CallMoment(NurBlock(c));
        EXPECT_NEAR(ReadDouble(out.Data, PressureMax), c.pressureMax, 1e-6);
        // SpeedMin comes back 70 in every example.
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMin), 70);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, EndSpeed), c.endSpeed);
        EXPECT_NEAR(ReadDouble(out.Data, MassMax), c.massMax, 1e-6);
    }
}

// Each of the four results is one 8-byte double; a change to any other byte fails.
TEST(NurCalculation, OnlyTheOutputSlotsChange) {
    const TMomentBlock in = NurBlock(kExamples[0]);
    const TMomentBlock out = CallMoment(in);
    momenttest::ExpectOnlySlotsChange(in, out, {{PressureMax, 8}, {SpeedMin, 8}, {EndSpeed, 8}, {MassMax, 8}});
}

// Spoils one field at a time of the vertical example with 0, −1, NaN or infinity, and checks all
// four results each time.
TEST(NurCalculation, HostileInputsNeverGiveInfinityNorANegativeMass) {
    const double hostile[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (std::size_t field : {P, St, Va, L, Lx, MovingMass, S, Protrusion, E, Bore, Rod})
        for (double v : hostile) {
            TMomentBlock in = NurBlock(kExamples[2]);
            WriteDouble(in.Data, field, v);
            const TMomentBlock out = CallMoment(in);
            for (std::size_t slot : OutputSlots) {
                const double x = ReadDouble(out.Data, slot);
                EXPECT_FALSE(std::isinf(x)) << "field " << field << " = " << v << ", slot " << slot;
                if (slot == MassMax) {
                    // A NaN passes here, since NaN < 0 is false; only a negative mass fails.
                    EXPECT_FALSE(x < 0) << "field " << field << " = " << v;
                }
            }
        }
}

// A limit that cannot be computed fails its row as the form judges it (P in Pmin..Pmax, m in
// 0..mass limit): a NaN never skips the buckling or the bending check.
TEST(NurCalculation, LimitsThatCannotBeComputedFailTheirRows) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Judges a block the way the form does: P must lie within Pmin..PressureMax. massRow below
    // does the same for m within 0..MassMax.
    const auto pressureRow = [](const TMomentBlock& b) {
        return WithinLimits(ReadDouble(b.Data, P), ReadDouble(b.Data, Pmin), ReadDouble(b.Data, PressureMax));
    };
    const auto massRow = [](const TMomentBlock& b) {
        return WithinLimits(ReadDouble(b.Data, M), 0, ReadDouble(b.Data, MassMax));
    };
    const struct {
        const char* what;
        // A reference member, so each case names an entry of kExamples instead of holding a copy.
        const Case& example;
        std::size_t slot;
        bool pressureFails, massFails;
    } cases[] = {
        {"horizontal, rod out of the bush", kExamples[1], Protrusion, true, true},
        {"horizontal, stroke", kExamples[1], St, true, true},
        {"horizontal, load distance", kExamples[1], L, false, true},
        {"horizontal, modulus", kExamples[1], E, true, true},
        {"horizontal, bumper energy", kExamples[1], S, false, true},
        {"vertical, offset across the rod", kExamples[2], Lx, false, true},
        {"vertical, rod diameter", kExamples[2], Rod, true, true},
        {"vertical, bore", kExamples[2], Bore, true, true},
        {"vertical, pressure", kExamples[2], P, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMomentBlock in = NurBlock(c.example);
        // Both rows must pass on the untouched example first, so any failure afterwards comes from
        // the single NaN written next.
        ASSERT_TRUE(pressureRow(CallMoment(in)));
        ASSERT_TRUE(massRow(CallMoment(in)));
        WriteDouble(in.Data, c.slot, nan);
        const TMomentBlock out = CallMoment(in);
        // L, S and Lx expect the pressure row to keep passing: a NaN there spoils only the mass
        // limit.
        EXPECT_EQ(!pressureRow(out), c.pressureFails);
        EXPECT_EQ(!massRow(out), c.massFails);
    }
}

// Each field NaN fails every row it feeds, in both mountings.
TEST(NurCalculation, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {{"PressureMax", PressureMax}, {"SpeedMin", SpeedMin},
                                            {"EndSpeed", EndSpeed}, {"MassMax", MassMax}};
    // The load far off the rod axis: the rod's bending binds the lifted load.
    Case offAxis = kExamples[2];
    offAxis.lx = 400;
    offAxis.ly = -300;
    // The horizontal example lists L and no P; the vertical one lists P, Lx and Ly. The off-axis
    // copy lists only the fields its bending limit reads.
    const struct {
        const Case& example;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {kExamples[0], {{"st", St}, {"Va", Va}, {"L", L}, {"m0", MovingMass}, {"S", S}, {"l", Protrusion}, {"E", E},
                        {"BigD", Bore}, {"Smalld", Rod}}},
        {kExamples[2], {{"P", P}, {"st", St}, {"Va", Va}, {"Lx", Lx}, {"Ly", Ly}, {"m0", MovingMass}, {"S", S},
                        {"l", Protrusion}, {"E", E}, {"BigD", Bore}, {"Smalld", Rod}}},
        {offAxis, {{"Lx", Lx}, {"Ly", Ly}, {"l", Protrusion}, {"E", E}, {"Smalld", Rod}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example.what);
        table.Run(NurBlock(c.example), c.fields, outputs);
    }
}

} // namespace
