// The KTN calculation of libMoment.so: the worked examples of docs/calculation-library.md, the
// formulas across mountings and speeds, and the contract of the export (copy in, fill only the output
// slots, never infinity, and a result that cannot be computed fails its row as the form judges it).
#include "core/units/UnitConvert.h"
#include "moment/MomentBlock.h"
#include "LibraryCall.h"
#include "NanFeeds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <set>

namespace {

using moment::ReadDouble;
using momenttest::CallMoment;
using moment::TMomentBlock;
using moment::WriteDouble;

constexpr std::size_t RecordSize = 504;

// Offsets of the KTN record.
enum : std::size_t {
    MS = 104, P = 112, St = 120, Va = 128, M = 136, Ks = 144, Wk = 152, Lx = 160, Ly = 168, Lz = 176,
    SpeedMin = 184, SpeedMax = 192, LoadFactorMax = 208, Energy = 224, EnergyMax = 232, MassMax = 248,
    StaticPitch = 264, StaticYaw = 272, StaticRoll = 280, DynamicPitch = 288, DynamicYaw = 296,
    StaticMax = 320, DynamicMax = 328, LoadFactor = 384,
    K = 392, Emax = 400, Wmax = 408, A1 = 416, A2 = 424, A3 = 432, A4 = 440, Mmax = 448, Delta = 456,
};
constexpr std::array<std::size_t, 14> OutputSlots = {SpeedMin,    SpeedMax,   LoadFactorMax, Energy,
                                                     EnergyMax,   MassMax,    StaticPitch,   StaticYaw,
                                                     StaticRoll,  DynamicPitch, DynamicYaw,  StaticMax,
                                                     DynamicMax,  LoadFactor};
constexpr std::array<std::size_t, 19> InputSlots = {MS, P, St, Va, M, Ks, Wk, Lx, Ly, Lz,
                                                    K,  Emax, Wmax, A1, A2, A3, A4, Mmax, Delta};

struct Inputs {
    double ms, p, st, va, m, ks, wk, lx, ly, lz;
    double k, emax, wmax, a1, a2, a3, a4, mmax, delta;
};

// The block as the KTN form sends it: every double of the record 1.0 before the form fills its fields.
TMomentBlock KtnBlock(const Inputs& in, const char* model = "KTN12") {
    TMomentBlock b{};
    moment::SetSeriesKey(b, "KTN");
    std::memcpy(b.Data, model, std::strlen(model));
    for (std::size_t off = 104; off <= 456; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, 464, 1);
    WriteDouble(b.Data, 488, 1.0);
    WriteDouble(b.Data, 496, 1.0);
    const std::pair<std::size_t, double> fields[] = {
        {MS, in.ms}, {P, in.p},       {St, in.st},     {Va, in.va},   {M, in.m},     {Ks, in.ks},    {Wk, in.wk},
        {Lx, in.lx}, {Ly, in.ly},     {Lz, in.lz},     {K, in.k},     {Emax, in.emax}, {Wmax, in.wmax},
        {A1, in.a1}, {A2, in.a2},     {A3, in.a3},     {A4, in.a4},   {Mmax, in.mmax}, {Delta, in.delta}};
    for (const auto& [off, value] : fields)
        WriteDouble(b.Data, off, value);
    return b;
}

// The documented KTN formulas, written out once more from the documentation.
std::map<std::size_t, double> Documented(const Inputs& in) {
    const double g = 9.8;
    const double V = 1.4 * std::fabs(in.va);
    const double movingMass = in.m + in.a4;
    const double ax = std::fabs(in.lx + in.a2), ay = std::fabs(in.ly), az = std::fabs(in.lz + in.a1);
    const double w = in.m * g;
    double pitch = ax * w / 1000, yaw = 0, roll = ay * w / 1000;
    if (in.ms == 3) {
        pitch = 0;
        yaw = ax * w / 1000;
        roll = az * w / 1000;
    } else if (in.ms == 4) {
        pitch = az * w / 1000;
        yaw = ay * w / 1000;
        roll = 0;
    }
    const double F = in.delta * (V / 1000) * in.m * g;
    const double dynPitch = F * az / 3000, dynYaw = F * ay / 3000;
    const double speed = std::fabs(in.va);
    const double staticMax = in.k * in.mmax * (speed > 300 ? 300 / speed : 1);
    const double dynamicMax = in.k * in.mmax * (V > 300 ? 300 / V : 1);
    double massMax = in.wmax;
    if (in.ms == 4)   // half the thrust holds the load and the moving parts
        massMax = std::min(in.wmax, std::max(0.0, 0.5 * in.p * std::numbers::pi / 4 * in.a3 * in.a3 / g - in.a4));
    const double factor = (in.ms == 4 ? 0 : in.m / in.wmax) + (pitch + yaw + roll) / staticMax +
                          (dynPitch + dynYaw) / dynamicMax;
    return {{SpeedMin, 50},
            {SpeedMax, std::min(500.0, 1000 / 1.4 * std::sqrt(2 * in.emax / movingMass))},
            {LoadFactorMax, 1.0},
            {Energy, 0.5 * movingMass * (V / 1000) * (V / 1000)},
            {EnergyMax, in.emax},
            {MassMax, massMax},
            {StaticPitch, pitch},
            {StaticYaw, yaw},
            {StaticRoll, roll},
            {DynamicPitch, dynPitch},
            {DynamicYaw, dynYaw},
            {StaticMax, staticMax},
            {DynamicMax, dynamicMax},
            {LoadFactor, factor}};
}

// Each value within `relative` of its expectation (and within 1e-12 of an expected 0).
void ExpectSlots(const TMomentBlock& out, const std::map<std::size_t, double>& expected, double relative) {
    for (const auto& [off, value] : expected)
        EXPECT_NEAR(ReadDouble(out.Data, off), value, std::max(1e-12, relative * std::fabs(value))) << "slot " << off;
}

// Example 1 and 2 of docs/calculation-library.md, with the constants of the shipped catalogue.
const Inputs Example1 = {1, 0.5, 50, 200, 0.5, 1, 1, 10, 20, 20, 1.0, 0.06, 4.0, 12, 17, 12, 0.10, 2.743, 40};
const Inputs Example2 = {4, 0.4, 100, 400, 2.0, 2, 2, 10, 20, 30, 0.75, 0.50, 12, 17, 25, 20, 0.28, 8.471, 8};

TEST(KtnCalculation, WorkedExamplesGiveTheDocumentedFigures) {
    const struct {
        const char* what;
        Inputs in;
        std::map<std::size_t, double> figures;   // as printed in the documentation
    } cases[] = {
        {"example 1: KTN12 horizontal", Example1,
         {{SpeedMin, 50}, {SpeedMax, 319.438}, {Energy, 0.02352}, {EnergyMax, 0.06}, {MassMax, 4.0},
          {StaticPitch, 0.1323}, {StaticYaw, 0}, {StaticRoll, 0.098}, {DynamicPitch, 0.585387},
          {DynamicYaw, 0.365867}, {StaticMax, 2.743}, {DynamicMax, 2.743}, {LoadFactor, 0.555752},
          {LoadFactorMax, 1.0}}},
        {"example 2: KTN20 vertical, derated", Example2,
         {{SpeedMin, 50}, {SpeedMax, 473.047}, {Energy, 0.357504}, {EnergyMax, 0.5}, {MassMax, 6.13141},
          {StaticPitch, 0.9212}, {StaticYaw, 0.392}, {StaticRoll, 0}, {DynamicPitch, 1.375659},
          {DynamicYaw, 0.585387}, {StaticMax, 4.764938}, {DynamicMax, 3.403527}, {LoadFactor, 0.851777},
          {LoadFactorMax, 1.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TMomentBlock out = CallMoment(KtnBlock(c.in));
        ExpectSlots(out, Documented(c.in), 1e-12);
        ExpectSlots(out, c.figures, 1e-6);   // the documentation prints six digits
    }
}

// Each mounting puts the weight on other moments; above 300 mm/s mean (and collision) speed the
// allowables are derated, whichever way the stroke runs; the speed limit is capped at 500 mm/s for a
// light load.
TEST(KtnCalculation, MountingsSpeedsAndLoadsFollowTheFormulas) {
    for (double ms : {1.0, 2.0, 3.0, 4.0, 7.0}) {
        for (double va : {150.0, 214.0, 300.0, 450.0, 800.0, -450.0, -1000.0}) {
            for (double m : {0.05, 1.5, 9.0}) {
                Inputs in = Example1;
                in.ms = ms;
                in.va = va;
                in.m = m;
                in.lx = -15;   // overhangs count by their distance from the guide centre
                SCOPED_TRACE(testing::Message() << "MS " << ms << " Va " << va << " m " << m);
                ExpectSlots(CallMoment(KtnBlock(in)), Documented(in), 1e-12);
            }
        }
    }
}

TEST(KtnCalculation, OnlyTheOutputSlotsChange) {
    const std::set<std::size_t> outputs(OutputSlots.begin(), OutputSlots.end());
    std::mt19937 random(20240601);
    for (int round = 0; round < 200; ++round) {
        // Random bytes everywhere: the inputs may read as any double, NaN and infinity included.
        TMomentBlock in;
        for (auto& byte : in.Data)
            byte = static_cast<unsigned char>(random());
        if (round % 2 == 0)   // half of the rounds with inputs the form could send
            in = KtnBlock(Example2);
        moment::SetSeriesKey(in, "KTN");
        const TMomentBlock before = in;
        const TMomentBlock out = CallMoment(in);
        ASSERT_EQ(std::memcmp(&in, &before, sizeof in), 0) << "the input block was written";
        ASSERT_EQ(std::memcmp(out.SeriesKey, in.SeriesKey, moment::SeriesKeySize), 0);
        for (std::size_t off = 0; off < moment::DataSize; ++off) {
            const std::size_t slot = off - off % 8;
            if (off >= 184 && off < 392 && outputs.count(slot))
                continue;
            ASSERT_EQ(out.Data[off], in.Data[off]) << "byte " << off << " in round " << round;
        }
        for (std::size_t slot : OutputSlots)
            ASSERT_FALSE(std::isinf(ReadDouble(out.Data, slot))) << "slot " << slot << " in round " << round;
    }
}

// The rows of the KTN form: value, lower and upper limit (NoSlot: 0), as the form judges them.
constexpr std::size_t NoSlot = 0;
struct Row {
    int number;
    std::size_t value, min, max;
};
constexpr Row Rows[] = {{1, Va, SpeedMin, SpeedMax},        {2, Energy, NoSlot, EnergyMax},
                        {3, M, NoSlot, MassMax},            {4, StaticPitch, NoSlot, StaticMax},
                        {5, StaticYaw, NoSlot, StaticMax},  {6, StaticRoll, NoSlot, StaticMax},
                        {7, DynamicPitch, NoSlot, DynamicMax}, {8, DynamicYaw, NoSlot, DynamicMax},
                        {9, LoadFactor, NoSlot, LoadFactorMax}};

std::set<int> FailingRows(const TMomentBlock& out) {
    std::set<int> failing;
    const auto at = [&out](std::size_t slot) { return slot == NoSlot ? 0.0 : ReadDouble(out.Data, slot); };
    for (const Row& r : Rows)
        if (!WithinLimits(at(r.value), at(r.min), at(r.max)))
            failing.insert(r.number);
    return failing;
}

// A result the library cannot compute (a NaN input, an overflow) must fail the rows it feeds, as the
// form judges them; the worked examples pass every row.
TEST(KtnCalculation, ResultsThatCannotBeComputedFailTheirRows) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(FailingRows(CallMoment(KtnBlock(Example1))).empty());
    ASSERT_TRUE(FailingRows(CallMoment(KtnBlock(Example2))).empty());
    const struct {
        const char* what;
        Inputs in;
        std::size_t slot;
        double value;
        std::set<int> failing;   // at least these rows
    } cases[] = {
        {"Lx NaN: pitch and load factor", Example1, Lx, nan, {4, 9}},
        {"Lz overflows the dynamic pitch", Example1, Lz, 1e308, {7, 9}},
        {"Ly overflows the roll and yaw", Example1, Ly, -1e308, {6, 8, 9}},
        {"moving parts NaN: speed limit and energy", Example1, A4, nan, {1, 2}},
        {"guide rating NaN: load mass and factor", Example1, Wmax, nan, {3, 9}},
        {"moment rating NaN: every moment", Example1, Mmax, nan, {4, 5, 6, 7, 8, 9}},
        {"cushion coefficient NaN: dynamic moments", Example1, Delta, nan, {7, 8, 9}},
        {"mean speed NaN: speed, energy and the deratings", Example1, Va, nan, {1, 2, 4, 5, 6, 7, 8, 9}},
        {"pressure NaN lifting vertically", Example2, P, nan, {3}},
        {"bore NaN lifting vertically", Example2, A3, nan, {3}},
        {"cushion energy infinite", Example2, Emax, std::numeric_limits<double>::infinity(), {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMomentBlock in = KtnBlock(c.in);
        WriteDouble(in.Data, c.slot, c.value);
        const std::set<int> failing = FailingRows(CallMoment(in));
        for (int row : c.failing)
            EXPECT_TRUE(failing.count(row)) << "row " << row << " judged in range";
    }
}

// Lifting vertically, half the thrust holds the load and the table, rods and piston; the rest
// accelerates them. At the lowest pressure that is some 13 % less than the load alone would get.
TEST(KtnCalculation, VerticalLiftCountsTheMovingParts) {
    Inputs in = Example2;
    in.p = 0.15;
    const double thrust = 0.15 * std::numbers::pi / 4 * 400;
    const TMomentBlock out = CallMoment(KtnBlock(in));
    EXPECT_NEAR(ReadDouble(out.Data, MassMax), 0.5 * thrust / 9.8 - 0.28, 1e-12);
    // Too little pressure to hold even the moving parts allows no load, not a negative one.
    in.p = 0.01;
    EXPECT_EQ(ReadDouble(CallMoment(KtnBlock(in)).Data, MassMax), 0);
}

TEST(KtnCalculation, HostileInputsNeverGiveInfinity) {
    const double specials[] = {0.0,
                               -0.0,
                               -3.5,
                               1e-320,
                               1e308,
                               -1e308,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (const Inputs& base : {Example1, Example2}) {
        for (std::size_t slot : InputSlots) {
            for (double value : specials) {
                TMomentBlock in = KtnBlock(base);
                WriteDouble(in.Data, slot, value);
                const TMomentBlock out = CallMoment(in);
                for (std::size_t o : OutputSlots)
                    EXPECT_FALSE(std::isinf(ReadDouble(out.Data, o)))
                        << "output " << o << " with " << value << " at " << slot;
            }
        }
    }
    // All inputs and constants zero at once: nothing moves, nothing is allowed, everything computes.
    TMomentBlock zero{};
    moment::SetSeriesKey(zero, "KTN");
    const TMomentBlock out = CallMoment(zero);
    for (std::size_t o : OutputSlots)
        EXPECT_TRUE(std::isfinite(ReadDouble(out.Data, o))) << "output " << o;
    EXPECT_EQ(ReadDouble(out.Data, LoadFactor), 0);
}

TEST(MomentExport, AnswersACopyForKeysItDoesNotKnow) {
    for (const char* key : {"", "ktn", "KTN ", "KTX", "XYZ1234567890123456"}) {
        SCOPED_TRACE(key);
        TMomentBlock in = KtnBlock(Example1);
        moment::SetSeriesKey(in, key);
        const TMomentBlock out = CallMoment(in);
        EXPECT_EQ(std::memcmp(&out, &in, sizeof in), 0);
    }
}

TEST(MomentExport, SameBlockAsInputAndOutput) {
    const TMomentBlock in = KtnBlock(Example2);
    TMomentBlock both = in;
    Moment(&both, &both);
    const TMomentBlock apart = CallMoment(in);
    EXPECT_EQ(std::memcmp(&both, &apart, sizeof both), 0);
    // Whatever the record size, the rest of the 600 bytes is the caller's too.
    for (std::size_t off = RecordSize; off < moment::DataSize; ++off)
        ASSERT_EQ(apart.Data[off], in.Data[off]);
}

// Each field NaN fails every row it feeds, in each of the four mountings.
TEST(KtnCalculation, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const std::vector<NamedSlot> outputs = {
        {"SpeedMin", SpeedMin}, {"SpeedMax", SpeedMax}, {"LoadFactorMax", LoadFactorMax}, {"Energy", Energy},
        {"EnergyMax", EnergyMax}, {"MassMax", MassMax}, {"StaticPitch", StaticPitch}, {"StaticYaw", StaticYaw},
        {"StaticRoll", StaticRoll}, {"DynamicPitch", DynamicPitch}, {"DynamicYaw", DynamicYaw},
        {"StaticMax", StaticMax}, {"DynamicMax", DynamicMax}, {"LoadFactor", LoadFactor}};
    const std::vector<NamedSlot> common = {{"Va", Va}, {"m", M}, {"Ly", Ly}, {"Lz", Lz}, {"K", K},
                                           {"Emax", Emax}, {"Wmax", Wmax}, {"A1", A1}, {"A4", A4},
                                           {"Mmax", Mmax}, {"Delta", Delta}};
    momenttest::NanTable table;
    for (double ms : {1.0, 2.0, 3.0, 4.0}) {
        SCOPED_TRACE(ms);
        Inputs in = Example1;
        in.ms = ms;
        std::vector<NamedSlot> fields = common;
        if (ms == 4)
            fields.insert(fields.end(), {{"P", P}, {"A3", A3}});   // the thrust holds the lifted load
        else
            fields.insert(fields.end(), {{"Lx", Lx}, {"A2", A2}});   // the arm along the stroke
        table.Run(KtnBlock(in), fields, outputs);
    }
}

} // namespace
