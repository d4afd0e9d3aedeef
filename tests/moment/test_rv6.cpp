// The magnetic coupling of RV6U and RV6E at the machine's end stop, in every mounting and at either end,
// and each key's numeric fields NaN against the rows they feed. The worked examples of both keys are
// recomputed with the other RV records in test_rv4k.cpp.
#include "moment/MomentBlock.h"
#include "JudgedRows.h"
#include "LibraryCall.h"
#include "moment/records/RV6E.h"
#include "moment/records/RV6U.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

namespace {

using moment::ReadDouble;
using moment::TMomentBlock;
using moment::WriteDouble;
using momenttest::CallMoment;

struct Key {
    const moment::RecordDescription* record;
    const char* model;
    double endStop;                      // the cushion code of the machine's end stop
    std::map<std::string, double> in;    // the documented example's fields
};

// RV6U25 (air cushion left, end stop right) and RV6E40 (light absorber below, end stop above), as
// docs/calculation-library.md gives them.
const Key kRV6U{&moment::rv6u::Record, "RV6U25", 2,
                {{"MS", 1}, {"P", 0.5}, {"Va", 300}, {"Mass", 2}, {"Deceleration", 5}, {"Code1", 1}, {"Code2", 2},
                 {"Lx", 30}, {"Ly", 10}, {"Lz", 20}, {"Bore", 25}, {"M1max", 10}, {"M2max", 2.5}, {"M3max", 6},
                 {"Mmax", 20}, {"GuideOffset", 28}, {"MovingParts", 0.6}, {"Pmin", 0.15}, {"Vamax1", 500},
                 {"Vamax2", 1000}, {"Ea", 0.35}, {"Fs", 420}}};
const Key kRV6E{&moment::rv6e::Record, "RV6E40", 4,
                {{"MS", 4}, {"P", 0.5}, {"Va", 300}, {"Mass", 4}, {"Deceleration", 5}, {"Code1", 2}, {"Code2", 4},
                 {"Lx", 10}, {"Ly", 20}, {"Lz", 40}, {"Bore", 40}, {"M1max", 42}, {"M2max", 10}, {"M3max", 24},
                 {"Mmax", 12.5}, {"GuideOffset", 41}, {"MovingParts", 2}, {"Pmin", 0.12}, {"Delta1", 4},
                 {"Vamax1", 1000}, {"Ea1", 15}, {"S1", 14}, {"Delta2", 0}, {"Vamax2", 1000}, {"Ea2", 0}, {"S2", 0},
                 {"Fs", 1100}}};

std::size_t At(const Key& k, const char* name) {
    const moment::Field* f = k.record->find(name);
    EXPECT_TRUE(f) << name;
    return f ? f->offset : 0;
}

TMomentBlock Block(const Key& k, const std::map<std::string, double>& changes = {}) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, k.record->key);
    std::memcpy(b.Data, k.model, std::strlen(k.model));
    for (std::size_t off = 104; off < k.record->size - 40; off += 8)
        WriteDouble(b.Data, off, 1.0);
    for (const auto& [name, value] : k.in)
        WriteDouble(b.Data, At(k, name.c_str()), value);
    for (const auto& [name, value] : changes)
        WriteDouble(b.Data, At(k, name.c_str()), value);
    return b;
}

// At an end stop the coupling alone brakes load and carriage: a_max = Fs/(M g). At the lower end of a
// vertical axis (end 1) it also holds their weight: one g less. Every mounting, the stop at either end.
TEST(Rv6Coupling, TheLowerEndStopOfAVerticalAxisAlsoCarriesTheWeight) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Key* k : {&kRV6U, &kRV6E}) {
        const double moving = (k == &kRV6U ? 2 + 0.6 : 4 + 2) * 9.8;   // N
        const double fs = k == &kRV6U ? 420 : 1100;
        const double other = k->endStop == 2 ? 1 : 2;   // an air cushion or a light absorber
        const struct {
            double ms, code1, code2;
            bool below;
        } cases[] = {
            {1, k->endStop, other, false}, {2, k->endStop, other, false}, {3, k->endStop, other, false},
            {4, k->endStop, other, true},  {4, other, k->endStop, false}, {1, other, k->endStop, false},
            {4, k->endStop, k->endStop, true}, {4, nan, k->endStop, true},   // no number: the stricter end
        };
        for (const auto& c : cases) {
            const TMomentBlock out = CallMoment(Block(*k, {{"MS", c.ms}, {"Code1", c.code1}, {"Code2", c.code2}}));
            EXPECT_NEAR(ReadDouble(out.Data, At(*k, "DecelerationMax")), fs / moving - (c.below ? 1 : 0), 1e-12)
                << k->record->key << " MS " << c.ms << ", codes " << c.code1 << "/" << c.code2;
        }
    }
    // The documented figures: RV6E40 with its end stop above, and swapped below.
    EXPECT_NEAR(ReadDouble(CallMoment(Block(kRV6E)).Data, At(kRV6E, "DecelerationMax")), 18.707483, 5e-7);
    const TMomentBlock swapped = CallMoment(Block(kRV6E, {{"Code1", 4}, {"Code2", 2}}));
    EXPECT_NEAR(ReadDouble(swapped.Data, At(kRV6E, "DecelerationMax")), 17.707483, 5e-7);
    // 5 G given: within 17.7 G.
    EXPECT_TRUE(WithinLimits(5, 0, ReadDouble(swapped.Data, At(kRV6E, "DecelerationMax"))));
}

// Each numeric field NaN: what it feeds is NaN and every row reading it out of range.
TEST(Rv6Coupling, ANaNFieldFailsEveryRowItFeeds) {
    using momenttest::Row;
    using momenttest::ZeroLimit;
    for (const Key* k : {&kRV6U, &kRV6E}) {
        SCOPED_TRACE(k->record->key);
        const auto at = [k](const char* name) { return At(*k, name); };
        const bool rv6e = k == &kRV6E;
        const std::size_t energy = at(rv6e ? "Energy1" : "Energy");
        const std::initializer_list<Row> rows = {
            {"pressure", at("P"), at("PressureMin"), at("PressureMax")},
            {"speed", at("Va"), at("SpeedMin"), at("SpeedMax")},
            {"mass", at("Mass"), ZeroLimit, at("MassMax")},
            {"pitch", at("Pitch"), ZeroLimit, at("PitchMax")},
            {"roll", at("Roll"), ZeroLimit, at("RollMax")},
            {"yaw", at("Yaw"), ZeroLimit, at("YawMax")},
            {"dynamic pitch", at("DynamicPitch"), ZeroLimit, at("DynamicPitchMax")},
            {"dynamic yaw", at("DynamicYaw"), ZeroLimit, at("DynamicYawMax")},
            {"load factor", at("LoadFactor"), ZeroLimit, at("LoadFactorMax")},
            {"energy", energy, ZeroLimit, at(rv6e ? "Ea1" : "Ea")},
            {"deceleration", at("Deceleration"), ZeroLimit, at("DecelerationMax")}};
        // Horizontal (RV6U's example) and vertical (RV6E's) split what the weight and the thrust feed.
        const std::size_t dyn[] = {at("DynamicPitch"), at("DynamicYaw"), at("LoadFactor")};
        std::vector<momenttest::Feeds> feeds = {
            {"Va", at("Va"), {dyn[0], dyn[1], dyn[2], energy}},
            // Vertically the weight pitches by the height arm and yaws by Ly; Lx turns nothing.
            {"Ly", at("Ly"), {rv6e ? at("Yaw") : at("Roll"), dyn[1], dyn[2]}},
            {"Lz", at("Lz"), {dyn[0], dyn[2]}},
            {"A1", at("GuideOffset"), {dyn[0], dyn[2]}},
            {"Fs", at("Fs"), {at("DecelerationMax")}},
            {"Pmin", at("Pmin"), {at("PressureMin")}},
            {"Vamax1", at("Vamax1"), {at("SpeedMax")}},
            {"Vamax2", at("Vamax2"), {at("SpeedMax")}},
            {"mmax", at("Mmax"), {at("MassMax"), dyn[2]}},
            {"M1max", at("M1max"), {at("PitchMax"), at("DynamicPitchMax"), dyn[2]}},
            {"M2max", at("M2max"), {at("RollMax"), dyn[2]}},
            {"M3max", at("M3max"), {at("YawMax"), at("DynamicYawMax"), dyn[2]}},
            {"Deceleration", at("Deceleration"), {dyn[0], dyn[1], dyn[2]}},
        };
        if (rv6e) {
            feeds.push_back({"Lz", at("Lz"), {at("Pitch")}});
            feeds.push_back({"A1", at("GuideOffset"), {at("Pitch")}});
            const std::size_t e2 = at("Energy2");
            feeds.push_back({"P", at("P"), {at("MassMax"), energy, e2}});
            feeds.push_back({"D", at("Bore"), {at("MassMax"), energy, e2}});
            feeds.push_back({"m", at("Mass"), {at("Pitch"), at("Yaw"), dyn[0], dyn[1], dyn[2], energy, e2,
                                               at("DecelerationMax")}});
            feeds.push_back({"m0", at("MovingParts"), {at("MassMax"), energy, e2, at("DecelerationMax")}});
            feeds.push_back({"Delta1", at("Delta1"), {dyn[0], dyn[1], dyn[2]}});
            feeds.push_back({"s1", at("S1"), {energy}});
        } else {
            feeds.push_back({"Lx", at("Lx"), {at("Pitch"), at("LoadFactor")}});
            feeds.push_back({"m", at("Mass"), {at("Pitch"), at("Roll"), dyn[0], dyn[1], dyn[2], energy,
                                               at("DecelerationMax")}});
            feeds.push_back({"m0", at("MovingParts"), {energy, at("DecelerationMax")}});
        }
        const TMomentBlock base = Block(*k);
        for (const momenttest::Feeds& f : feeds)
            momenttest::ExpectNaNsTakeTheCheckingSide(base, {f}, rows);
    }
}

} // namespace
