// The KTB calculation of libMoment.so: the worked examples of docs/calculation-library.md, how the
// limits follow mounting, load distance, eccentricity and the rod's free length, and the export's
// contract (only the output slots change, never infinity, a limit that cannot be computed fails).
#include "core/units/UnitConvert.h"
#include "moment/MomentBlock.h"
#include "NanFeeds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using moment::WriteDouble;

// Offsets of the KTB record (320 bytes).
enum : std::size_t {
    MS = 104, P = 112, Va = 120, LL = 128, M = 136, L = 144,
    PressureMax = 152, SpeedMax = 160, SpeedMin = 168, St = 176, Lr = 184, Energy = 224, MassMax = 232,
    Pmin = 240, mN = 248, mG = 256, BigD = 264, Smalld = 272,
};
constexpr std::array<std::size_t, 5> OutputSlots = {PressureMax, SpeedMax, SpeedMin, Energy, MassMax};

struct Inputs {
    double ms, p, va, ll, m, l;
    double pmin, mn, mg, bigD, smalld, st, lr;
};

// The block as the form sends it: every double 1.0 (224 keeps what the previous call left) before
// the form writes its inputs and constants.
TMomentBlock KtbBlock(const Inputs& in, const char* model = "KTB10-Z") {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "KTB");
    std::memcpy(b.Data, model, std::strlen(model));
    for (std::size_t off = 104; off <= 272; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, 280, 1);
    WriteDouble(b.Data, 304, 1.0);
    WriteDouble(b.Data, 312, 1.0);
    const std::pair<std::size_t, double> fields[] = {
        {MS, in.ms},     {P, in.p},   {Va, in.va}, {LL, in.ll},      {M, in.m},         {L, in.l},
        {Pmin, in.pmin}, {mN, in.mn}, {mG, in.mg}, {BigD, in.bigD}, {Smalld, in.smalld}, {St, in.st},
        {Lr, in.lr}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

TMomentBlock Calculate(const TMomentBlock& in) {
    TMomentBlock out{};
    Moment(&out, &in);
    return out;
}

const Inputs KTB10Vertical = {1, 0.5, 200, 50, 1.5, 0, 0.15, 0.6, 0.25, 10, 4, 50, 12};
const Inputs KTB6HorizontalLong = {2, 0.5, 300, 300, 0.05, 10, 0.2, 0.3, 0.1, 6, 3, 30, 10};
// KTB6-Z with a rod 250 mm out (a stroke beyond the catalogue) and the load on the rod's end.
const Inputs KTB6LongRod = {1, 0.5, 200, 0, 0.05, 0, 0.2, 0.3, 0.1, 6, 3, 240, 10};

struct Example {
    const char* name;
    Inputs in;
    double pressureMax, speedMax, energy, massMax;
};

TEST(KtbLibrary, WorkedExamplesOfTheDocumentation) {
    const Example examples[] = {
        {"KTB10-Z vertical", KTB10Vertical, 0.7, 204.124145, 0.0588, 2.003566743},
        // A 3 mm rod 40 mm out carries 1263 N in buckling; 300 mm to the load makes no difference.
        {"KTB6-Z horizontal, L 300", KTB6HorizontalLong, 0.7, 500, 0.00441, 0.0901105},
        {"KTB6-Z, rod 250 mm out", KTB6LongRod, 0.381213, 500, 0.00196, 0.721284},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        const TMomentBlock out = Calculate(KtbBlock(e.in));
        EXPECT_NEAR(ReadDouble(out.Data, PressureMax), e.pressureMax, 1e-6);
        EXPECT_NEAR(ReadDouble(out.Data, SpeedMax), e.speedMax, 1e-6);
        EXPECT_DOUBLE_EQ(ReadDouble(out.Data, SpeedMin), 50);
        EXPECT_NEAR(ReadDouble(out.Data, Energy), e.energy, 1e-12);
        EXPECT_NEAR(ReadDouble(out.Data, MassMax), e.massMax, 1e-7);
    }
}

TEST(KtbLibrary, LimitsFollowMountingDistanceAndEccentricity) {
    auto with = [](Inputs in, auto change) {
        change(in);
        return Calculate(KtbBlock(in));
    };
    // Vertically the thrust lifts the load: the allowed mass grows with the pressure, the bushing
    // rating and the eccentricity play no part.
    const TMomentBlock low = with(KTB10Vertical, [](Inputs& i) { i.p = 0.25; });
    const TMomentBlock eccentric = with(KTB10Vertical, [](Inputs& i) { i.l = 40; i.mn = 0.01; });
    EXPECT_NEAR(ReadDouble(low.Data, MassMax), 2.003566743 / 2, 1e-7);
    EXPECT_NEAR(ReadDouble(eccentric.Data, MassMax), 2.003566743, 1e-7);

    // Horizontally a short arm leaves the bushing rating; the eccentricity adds torsion to the bending.
    const TMomentBlock shortArm = with(KTB10Vertical, [](Inputs& i) { i.ms = 2; i.ll = 5; i.l = 0; });
    EXPECT_DOUBLE_EQ(ReadDouble(shortArm.Data, MassMax), 0.6);
    const TMomentBlock straight = with(KTB6HorizontalLong, [](Inputs& i) { i.l = 0; });
    const TMomentBlock twisted = with(KTB6HorizontalLong, [](Inputs& i) { i.l = 300; });
    EXPECT_NEAR(ReadDouble(twisted.Data, MassMax) * std::sqrt(2.0), ReadDouble(straight.Data, MassMax), 1e-12);
    // A mounting code other than 1 (a zero block from a failed call included) is horizontal.
    const TMomentBlock zeroCode = with(KTB6HorizontalLong, [](Inputs& i) { i.ms = 0; });
    EXPECT_DOUBLE_EQ(ReadDouble(zeroCode.Data, MassMax), ReadDouble(Calculate(KtbBlock(KTB6HorizontalLong)).Data, MassMax));

    // Buckling goes with the rod's free length at the stroke end, Lr + stroke: twice the length, a
    // quarter of the pressure, whatever the load distance; a short rod keeps the rated 0.7.
    for (double distance : {0.0, 40.0, 600.0}) {
        SCOPED_TRACE(distance);
        const TMomentBlock rod250 = with(KTB6LongRod, [distance](Inputs& i) { i.ll = distance; });
        const TMomentBlock rod500 = with(KTB6LongRod, [distance](Inputs& i) { i.ll = distance; i.st = 490; });
        const TMomentBlock rod150 = with(KTB6LongRod, [distance](Inputs& i) { i.ll = distance; i.st = 140; });
        EXPECT_NEAR(ReadDouble(rod250.Data, PressureMax), 0.381213, 1e-6);
        EXPECT_NEAR(ReadDouble(rod500.Data, PressureMax) * 4, 0.381213, 1e-6);
        EXPECT_DOUBLE_EQ(ReadDouble(rod150.Data, PressureMax), 0.7) << "1.0589 MPa by buckling";
    }
}

// A limit the library cannot compute fails its row as the form judges it: row 1 P in Pmin..Pmax,
// row 3 m in 0..MassMax. No NaN may skip the buckling or the bending limit.
TEST(KtbLibrary, LimitsThatCannotBeComputedFailTheirRows) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto pressureRow = [](const TMomentBlock& b) {
        return WithinLimits(ReadDouble(b.Data, P), ReadDouble(b.Data, Pmin), ReadDouble(b.Data, PressureMax));
    };
    const auto massRow = [](const TMomentBlock& b) {
        return WithinLimits(ReadDouble(b.Data, M), 0, ReadDouble(b.Data, MassMax));
    };
    ASSERT_TRUE(pressureRow(Calculate(KtbBlock(KTB6HorizontalLong))));
    ASSERT_TRUE(massRow(Calculate(KtbBlock(KTB6HorizontalLong))));
    const struct {
        const char* what;
        std::size_t slot;
        bool pressureFails, massFails;
    } cases[] = {
        {"stroke NaN", St, true, false},
        {"rod out of the bushing NaN", Lr, true, false},
        {"rod diameter NaN", Smalld, true, true},
        {"bore NaN", BigD, true, false},
        {"load distance NaN", LL, false, true},
        {"eccentricity NaN", L, false, true},
        {"bushing rating NaN", mN, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMomentBlock in = KtbBlock(KTB6HorizontalLong);
        WriteDouble(in.Data, c.slot, nan);
        const TMomentBlock out = Calculate(in);
        EXPECT_EQ(!pressureRow(out), c.pressureFails);
        EXPECT_EQ(!massRow(out), c.massFails);
    }
}

TEST(KtbLibrary, OnlyOutputSlotsChangeAndNoneIsEverInfinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Inputs cases[] = {
        KTB10Vertical,
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, -0.5, -200, -50, -1, -10, 0, 0, 0, 0, 0, -5, 0},
        {2, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan},
        {1, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf},
    };
    for (const Inputs& in : cases) {
        const TMomentBlock sent = KtbBlock(in);
        const TMomentBlock back = Calculate(sent);
        for (std::size_t off : OutputSlots)
            EXPECT_FALSE(std::isinf(ReadDouble(back.Data, off))) << "slot " << off;
        TMomentBlock masked = back;
        for (std::size_t off : OutputSlots)
            std::memcpy(masked.Data + off, sent.Data + off, 8);
        EXPECT_EQ(std::memcmp(&masked, &sent, sizeof sent), 0) << "a byte outside the output slots changed";
    }
}

// Each field NaN fails every row it feeds, in both mountings.
TEST(KtbCalculation, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {{"PressureMax", PressureMax}, {"SpeedMax", SpeedMax},
                                            {"SpeedMin", SpeedMin}, {"Energy", Energy}, {"MassMax", MassMax}};
    const struct {
        const char* what;
        Inputs in;
        std::vector<NamedSlot> fields;
    } cases[] = {
        {"1 vertical", KTB10Vertical,
         {{"P", P}, {"Va", Va}, {"m", M}, {"mG", mG}, {"BigD", BigD}, {"Smalld", Smalld}, {"St", St}, {"Lr", Lr}}},
        // The rod 250 mm out of its bushing: buckling lowers the pressure.
        {"1 vertical, long free rod", {1, 0.5, 200, 0, 0.05, 0, 0.2, 0.3, 0.1, 6, 3, 240, 10},
         {{"BigD", BigD}, {"Smalld", Smalld}, {"St", St}, {"Lr", Lr}}},
        {"2 horizontal", KTB6HorizontalLong,
         {{"Va", Va}, {"L", LL}, {"m", M}, {"l", L}, {"mN", mN}, {"mG", mG}, {"BigD", BigD}, {"Smalld", Smalld},
          {"St", St}, {"Lr", Lr}}},
    };
    momenttest::NanTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table.Run(KtbBlock(c.in), c.fields, outputs);
    }
}

} // namespace
