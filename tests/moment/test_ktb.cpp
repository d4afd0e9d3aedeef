// The KTB calculation of libMoment.so: the worked examples of docs/calculation-library.md, how the
// limits follow mounting, load distance and eccentricity, and the export's contract (only the output
// slots change, never NaN or infinity).
#include "moment/MomentBlock.h"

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
    PressureMax = 152, SpeedMax = 160, SpeedMin = 168, Energy = 224, MassMax = 232,
    Pmin = 240, mN = 248, mG = 256, BigD = 264, Smalld = 272,
};
constexpr std::array<std::size_t, 5> OutputSlots = {PressureMax, SpeedMax, SpeedMin, Energy, MassMax};

struct Inputs {
    double ms, p, va, ll, m, l;
    double pmin, mn, mg, bigD, smalld;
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
        {Pmin, in.pmin}, {mN, in.mn}, {mG, in.mg}, {BigD, in.bigD}, {Smalld, in.smalld}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

TMomentBlock Calculate(const TMomentBlock& in) {
    TMomentBlock out{};
    Moment(&out, &in);
    return out;
}

const Inputs KTB10Vertical = {1, 0.5, 200, 50, 1.5, 0, 0.15, 0.6, 0.25, 10, 4};
const Inputs KTB6HorizontalLong = {2, 0.5, 300, 300, 0.05, 10, 0.2, 0.3, 0.1, 6, 3};

struct Example {
    const char* name;
    Inputs in;
    double pressureMax, speedMax, energy, massMax;
};

TEST(KtbLibrary, WorkedExamplesOfTheDocumentation) {
    const Example examples[] = {
        {"KTB10-Z vertical", KTB10Vertical, 0.7, 204.124145, 0.0588, 2.003566743},
        {"KTB6-Z horizontal, L 300", KTB6HorizontalLong, 0.264732, 500, 0.00441, 0.0901105},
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

    // Buckling: twice the load distance, a quarter of the pressure; a short rod keeps the rated 0.7.
    const TMomentBlock l150 = with(KTB6HorizontalLong, [](Inputs& i) { i.ll = 150; });
    const TMomentBlock l600 = with(KTB6HorizontalLong, [](Inputs& i) { i.ll = 600; });
    EXPECT_DOUBLE_EQ(ReadDouble(l150.Data, PressureMax), 0.7) << "1.0589 MPa by buckling";
    EXPECT_DOUBLE_EQ(ReadDouble(with(KTB6HorizontalLong, [](Inputs& i) { i.ll = 0; }).Data, PressureMax), 0.7);
    EXPECT_NEAR(ReadDouble(l600.Data, PressureMax) * 4, 0.264732, 1e-6);
}

TEST(KtbLibrary, OnlyOutputSlotsChangeAndNoneIsEverNonFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Inputs cases[] = {
        KTB10Vertical,
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, -0.5, -200, -50, -1, -10, 0, 0, 0, 0, 0},
        {2, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan},
        {1, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf},
    };
    for (const Inputs& in : cases) {
        const TMomentBlock sent = KtbBlock(in);
        const TMomentBlock back = Calculate(sent);
        for (std::size_t off : OutputSlots)
            EXPECT_TRUE(std::isfinite(ReadDouble(back.Data, off))) << "slot " << off;
        TMomentBlock masked = back;
        for (std::size_t off : OutputSlots)
            std::memcpy(masked.Data + off, sent.Data + off, 8);
        EXPECT_EQ(std::memcmp(&masked, &sent, sizeof sent), 0) << "a byte outside the output slots changed";
    }
}

} // namespace
