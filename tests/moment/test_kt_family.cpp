// The KTD, KTV, KTU, KTR, KTL and KTE calculations of libMoment.so: the worked examples of
// docs/calculation-library.md recomputed here by hand, and the contract of the export for each key
// (only the output slots change; a figure that cannot be computed comes back as NaN).
#include "moment/MomentBlock.h"
#include "moment/records/KTD.h"
#include "moment/records/KTE.h"
#include "moment/records/KTL.h"
#include "moment/records/KTR.h"
#include "moment/records/KTU.h"
#include "moment/records/KTV.h"
#include "LibraryCall.h"
#include "NanFeeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace {

using moment::ReadDouble;
using momenttest::CallMoment;
using moment::TMomentBlock;
using moment::WriteDouble;

// One documented case: the key, its record size, the doubles the form sends (inputs and catalogue
// constants; every other double goes as 1.0) and the figures the documentation derives.
struct Case {
    const char* what;
    const char* key;
    std::size_t size;
    std::map<std::size_t, double> sent;
    std::map<std::size_t, double> expected;
};

TMomentBlock Block(const Case& c) {
    TMomentBlock b{};
    moment::SetSeriesKey(b, c.key);
    for (std::size_t off = 104; off < c.size - 40; off += 8)
        WriteDouble(b.Data, off, 1.0);
    moment::WriteInt32(b.Data, c.size - 40, 1);
    for (const auto& [off, value] : c.sent)
        WriteDouble(b.Data, off, value);
    return b;
}

constexpr double g = 9.8;

// Static pitch and roll of a horizontal load, Nm; the impact force of the stop, N; the dynamic moments
// are a third of the impact times the arm.
double Weighted(double m, double arm) { return m * g * arm / 1000; }
double Impact(double delta, double va, double m) { return delta * (1.4 * va / 1000) * m * g; }

std::vector<Case> Cases() {
    std::vector<Case> cases;
    {   // KTD12 horizontal: arms 27, 20, 32 mm; Mmax(50) 2.541 Nm, not derated at 200/280 mm/s.
        const double F = Impact(40, 200, 0.5);
        const double pitch = Weighted(0.5, 27), roll = Weighted(0.5, 20);
        const double dp = F * 32 / 3000, dy = F * 20 / 3000;
        cases.push_back({"KTD12 horizontal", "KTD", 496,
                         {{104, 1}, {112, 0.5}, {120, 50}, {128, 200}, {136, 0.5}, {144, 1}, {152, 1}, {160, 10},
                          {168, 20}, {176, 20}, {400, 1.0}, {408, 0.06}, {416, 4.0}, {424, 12}, {432, 17},
                          {440, 0.12}, {448, 2.541}},
                         {{184, 50}, {192, 1000 / 1.4 * std::sqrt(2 * 0.06 / 0.62)}, {208, 1.0},
                          {232, 0.5 * 0.62 * 0.28 * 0.28}, {240, 0.06}, {256, 4.0}, {272, pitch}, {280, 0},
                          {288, roll}, {296, dp}, {304, dy}, {328, 2.541}, {336, 2.541},
                          {392, 0.5 / 4 + (pitch + roll + dp + dy) / 2.541}}});
        cases.back().expected[192] = 314.244;   // as printed
    }
    {   // KTV6 horizontal, air cushion: the guide's 0.6 kg binds before the cushion's 0.617755 kg.
        const double F = Impact(8, 200, 0.2);
        const double pitch = Weighted(0.2, 19), roll = Weighted(0.2, 10);
        const double dp = F * 16.5 / 3000, dy = F * 10 / 3000;
        cases.push_back({"KTV6 horizontal, air cushion", "KTV", 496,
                         {{104, 1}, {112, 0.5}, {120, 30}, {128, 200}, {136, 0.2}, {144, 2}, {152, 10}, {160, 10},
                          {168, 10}, {376, 500}, {384, 0.025}, {392, 0.6}, {400, 6.5}, {408, 9}, {416, 0.02},
                          {424, 0.35}, {432, 0.35}, {440, 0.45}, {448, 8}},
                         {{176, 50}, {192, 1.0}, {216, 0.6}, {224, pitch}, {232, 0}, {240, roll}, {248, dp},
                          {256, dy}, {280, 0.35}, {288, 0.35}, {296, 0.45}, {304, 0.35}, {312, 0.35},
                          {368, 0.594094}, {376, 500}}});
    }
    {   // KTV6 at 300 mm/s with the bumper: the energy binds the mass; dynamic limits derated 300/420.
        cases.push_back({"KTV6 rubber bumper, fast", "KTV", 496,
                         {{104, 1}, {112, 0.5}, {120, 30}, {128, 300}, {136, 0.2}, {144, 1}, {152, 10}, {160, 10},
                          {168, 10}, {376, 300}, {384, 0.01}, {392, 0.6}, {400, 6.5}, {408, 9}, {416, 0.02},
                          {424, 0.35}, {432, 0.35}, {440, 0.45}, {448, 40}},
                         {{216, 2 * 0.01 / (0.42 * 0.42) - 0.02}, {304, 0.25}, {312, 0.25}, {280, 0.35}}});
    }
    {   // KTU8, shock absorber: the record of KTV under its own key.
        cases.push_back({"KTU8 horizontal, shock absorber", "KTU", 496,
                         {{104, 1}, {112, 0.4}, {120, 50}, {128, 200}, {136, 0.5}, {144, 3}, {152, 10}, {160, 10},
                          {168, 10}, {376, 500}, {384, 0.12}, {392, 1.5}, {400, 8.5}, {408, 11}, {416, 0.07},
                          {424, 0.8}, {432, 0.8}, {440, 1.1}, {448, 4}},
                         {{216, 1.5}, {224, 0.1029}, {240, 0.049}, {248, 0.0338427}, {256, 0.0182933},
                          {368, 0.571674}}});
    }
    {   // KTR8, shock absorber: arm along the stroke 10 + 41 mm with the table out.
        const double F = Impact(4, 200, 0.5);
        cases.push_back({"KTR8 horizontal, shock absorber", "KTR", 512,
                         {{104, 1}, {112, 0.5}, {120, 30}, {128, 200}, {136, 0.5}, {144, 3}, {152, 10}, {160, 10},
                          {168, 10}, {392, 500}, {400, 0.12}, {408, 1.5}, {416, 41}, {424, 8.5}, {432, 0.07},
                          {440, 0.667}, {448, 0.667}, {456, 0.917}, {464, 4}},
                         {{176, 50}, {192, 1.0}, {208, 0.022344}, {224, 1.5}, {240, 0.2499}, {248, 0},
                          {256, 0.049}, {264, F * 18.5 / 3000}, {272, F * 10 / 3000}, {296, 0.667}, {312, 0.917},
                          {384, 0.839596}, {392, 500}, {400, 0.12}}});
    }
    {   // KTL16, bumper: Lx from over the guide centre; the end stop's 0.15 J caps the speed.
        cases.push_back({"KTL16 horizontal", "KTL", 496,
                         {{104, 1}, {112, 0.5}, {120, 100}, {128, 200}, {136, 1.0}, {144, 1}, {152, 10}, {160, 20},
                          {168, 20}, {392, 7}, {400, 14.5}, {408, 0.17}, {416, 0.15}, {424, 5.4}, {432, 5.4},
                          {440, 7.2}, {448, 40}},
                         {{176, 50}, {184, 361.693}, {200, 1.0}, {224, 7}, {240, 0.098}, {256, 0.196},
                          {264, 1.26224}, {272, 0.731733}, {384, 0.557482}}});
    }
    {   // KTE6, option 4 (shock absorber with stopper).
        cases.push_back({"KTE6 horizontal, option 4", "KTE", 536,
                         {{104, 1}, {112, 0.5}, {120, 30}, {128, 200}, {136, 0.3}, {144, 4}, {152, 1}, {160, 10},
                          {168, 10}, {176, 10}, {408, 600}, {416, 1.0}, {424, 0.15}, {432, 1.0}, {440, 40},
                          {448, 8}, {456, 0.03}, {464, 0.375}, {472, 0.375}, {480, 0.5}, {488, 3}},
                         {{184, 50}, {200, 1.0}, {216, 0.012936}, {224, 0.15}, {240, 1.0}, {256, 0.147},
                          {272, 0.0294}, {280, 0.0148176}, {288, 0.008232}, {400, 0.812266}, {408, 600}}});
    }
    {   // KTE12 vertical, 400 mm/s, end plate: derated and scaled allowables; the load factor fails.
        const double Ms = 0.75 * 1.65 * 300 / 400, Md = 0.75 * 1.65 * 300 / 560;
        const double F = Impact(4, 400, 1.0);
        const double sp = Weighted(1.0, 42), sy = Weighted(1.0, 20), dp = F * 42 / 3000, dy = F * 20 / 3000;
        cases.push_back({"KTE12 vertical, fast, end plate", "KTE", 536,
                         {{104, 4}, {112, 0.5}, {120, 50}, {128, 400}, {136, 1.0}, {144, 3}, {152, 2}, {160, 10},
                          {168, 20}, {176, 30}, {408, 500}, {416, 0.75}, {424, 0.32}, {432, 4.0}, {440, 65},
                          {448, 12}, {456, 0.1}, {464, 1.65}, {472, 1.65}, {480, 2.175}, {488, 4}, {392, 12}},
                         {{216, 0.5 * 1.1 * 0.56 * 0.56},
                          {240, 0.25 * (3.14159265358979323846 / 4 * 144) / g - 0.1},
                          {256, sp}, {264, sy}, {272, 0}, {280, dp}, {288, dy},
                          {312, Ms}, {320, Ms}, {328, 0.75 * 2.175 * 300 / 400}, {336, Md}, {344, Md},
                          {400, (sp + sy) / Ms + (dp + dy) / Md}}});
        cases.back().expected[400] = 1.338984;
    }
    {   // KTD12 vertical at 0.5 MPa: half the thrust of the 12 mm bore holds less than the guide's 4 kg.
        cases.push_back({"KTD12 vertical", "KTD", 496,
                         {{104, 4}, {112, 0.5}, {120, 50}, {128, 200}, {136, 0.5}, {144, 1}, {152, 1}, {160, 10},
                          {168, 20}, {176, 20}, {400, 1.0}, {408, 0.06}, {416, 4.0}, {424, 12}, {432, 17},
                          {440, 0.12}, {448, 2.541}, {384, 12}},
                         {{256, 0.5 * 0.5 * (3.14159265358979323846 / 4 * 144) / g - 0.12}, {392, 0.474637}}});
    }
    return cases;
}

TEST(KtFamilyCalculation, WorkedExamplesGiveTheDocumentedFigures) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const TMomentBlock out = CallMoment(Block(c));
        for (const auto& [off, value] : c.expected)
            // The documentation prints six significant digits.
            EXPECT_NEAR(ReadDouble(out.Data, off), value, std::max(1e-12, 5e-6 * std::fabs(value))) << "slot " << off;
    }
}

// Every byte but the key's output slots comes back as it went in, the catalogue constants the rows
// read back (Vamax, Emax) included.
TEST(KtFamilyCalculation, OnlyTheOutputSlotsChange) {
    const std::map<std::string, std::set<std::size_t>> outputs = {
        {"KTD", {184, 192, 208, 232, 240, 256, 272, 280, 288, 296, 304, 328, 336, 392}},
        {"KTV", {176, 192, 216, 224, 232, 240, 248, 256, 280, 288, 296, 304, 312, 368}},
        {"KTU", {176, 192, 216, 224, 232, 240, 248, 256, 280, 288, 296, 304, 312, 368}},
        {"KTR", {176, 192, 208, 224, 240, 248, 256, 264, 272, 296, 304, 312, 320, 328, 384}},
        {"KTL", {176, 184, 200, 224, 240, 248, 256, 264, 272, 296, 304, 312, 320, 328, 384}},
        {"KTE", {184, 200, 216, 224, 240, 256, 264, 272, 280, 288, 312, 320, 328, 336, 344, 400}},
    };
    std::set<std::string> seen;
    for (const Case& c : Cases()) {
        if (!seen.insert(c.key).second)
            continue;
        SCOPED_TRACE(c.key);
        const TMomentBlock in = Block(c);
        const TMomentBlock out = CallMoment(in);
        const std::set<std::size_t>& written = outputs.at(c.key);
        for (std::size_t i = 0; i < sizeof in; ++i) {
            const bool output = i >= 20 && written.count((i - 20) / 8 * 8);
            if (!output) {
                ASSERT_EQ(reinterpret_cast<const unsigned char*>(&in)[i], reinterpret_cast<const unsigned char*>(&out)[i])
                    << "byte " << i;
            }
        }
    }
    EXPECT_EQ(seen.size(), outputs.size());
}

// A cushion coefficient that is not a number leaves the impact undefined: the dynamic moments and the
// load factor come back NaN (the form judges them out of range), never a number.
TEST(KtFamilyCalculation, AnUndefinedConstantFailsTheRowsItFeeds) {
    const std::map<std::string, std::pair<std::size_t, std::vector<std::size_t>>> probes = {
        {"KTV", {448, {248, 256, 368}}},
        {"KTR", {464, {264, 272, 384}}},
        {"KTL", {448, {264, 272, 384}}},
        {"KTE", {488, {280, 288, 400}}},
    };
    std::set<std::string> seen;
    for (const Case& c : Cases()) {
        const auto probe = probes.find(c.key);
        if (probe == probes.end() || !seen.insert(c.key).second)
            continue;
        SCOPED_TRACE(c.key);
        TMomentBlock in = Block(c);
        WriteDouble(in.Data, probe->second.first, std::nan(""));
        const TMomentBlock out = CallMoment(in);
        for (std::size_t off : probe->second.second)
            EXPECT_TRUE(std::isnan(ReadDouble(out.Data, off))) << "slot " << off;
    }
    EXPECT_EQ(seen.size(), probes.size());
}

// The lifted examples as the documentation prints them.
TEST(KtFamilyCalculation, LiftedExamplesAsPrinted) {
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(0.25 * (pi / 4 * 12 * 12) / g - 0.12, 2.765136, 5e-7);   // KTD12
    EXPECT_NEAR(0.25 * (pi / 4 * 12 * 12) / g - 0.1, 2.785136, 5e-7);    // KTE12
    EXPECT_NEAR(0.15 * (pi / 4 * 6 * 6) / g - 0.02, 0.412770, 5e-7);     // KTV6 at 0.3 MPa
    EXPECT_NEAR(0.2 * (pi / 4 * 8 * 8) / g - 0.07, 0.955826, 5e-7);      // KTU8 at 0.4 MPa
    EXPECT_NEAR(0.25 * (pi / 4 * 8 * 8) / g - 0.07, 1.212283, 5e-7);     // KTR8
    EXPECT_NEAR(0.25 * (pi / 4 * 16 * 16) / g - 0.17, 4.959131, 5e-7);   // KTL16
}

// One KT key's guide, recomputed by hand from the shared formulas of the documentation in each of its
// mountings: the weight's moments by mounting, a third of the stop's impact at the load's height and
// side, the load factor (no mass term when lifted) and the load mass allowed (lifted, no more than half
// the thrust of the bore holds with the moving parts; KTV and KTU also what the cushion stops).
struct GuideKey {
    const char* key;
    std::size_t size;
    std::map<std::size_t, double> sent;   // the horizontal worked example, bore included
    double m, va, delta, ax, ay, az;      // arms from the guide centre, mm
    double pitchRating, yawRating, rollRating, massRating;
    double pressure, bore, movingParts, cushionMass;
    std::size_t massMax, staticPitch, staticYaw, staticRoll, dynamicPitch, dynamicYaw, loadFactor;
};

#define KVS_KT_SLOTS(ns)                                                                                \
    ns::MassMax, ns::StaticPitch, ns::StaticYaw, ns::StaticRoll, ns::DynamicPitch, ns::DynamicYaw, ns::LoadFactor

std::vector<GuideKey> GuideKeys() {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<GuideKey> keys;
    for (const Case& c : Cases()) {
        const std::string what = c.what;
        if (what == "KTD12 horizontal")
            keys.push_back({"KTD", 496, c.sent, 0.5, 200, 40, 27, 20, 32, 2.541, 2.541, 2.541, 4.0, 0.5, 12, 0.12,
                            inf, KVS_KT_SLOTS(moment::ktd)});
        else if (what == "KTV6 horizontal, air cushion")
            keys.push_back({"KTV", 496, c.sent, 0.2, 200, 8, 19, 10, 16.5, 0.35, 0.35, 0.45, 0.6, 0.5, 6, 0.02,
                            2 * 0.025 / (0.28 * 0.28) - 0.02, KVS_KT_SLOTS(moment::ktv)});
        else if (what == "KTU8 horizontal, shock absorber")
            keys.push_back({"KTU", 496, c.sent, 0.5, 200, 4, 21, 10, 18.5, 0.8, 0.8, 1.1, 1.5, 0.4, 8, 0.07,
                            2 * 0.12 / (0.28 * 0.28) - 0.07, KVS_KT_SLOTS(moment::ktu)});
        else if (what == "KTR8 horizontal, shock absorber")
            keys.push_back({"KTR", 512, c.sent, 0.5, 200, 4, 51, 10, 18.5, 0.667, 0.667, 0.917, 1.5, 0.5, 8, 0.07,
                            inf, KVS_KT_SLOTS(moment::ktr)});
        else if (what == "KTL16 horizontal")
            keys.push_back({"KTL", 496, c.sent, 1.0, 200, 40, 10, 20, 34.5, 5.4, 5.4, 7.2, 7, 0.5, 16, 0.17,
                            inf, KVS_KT_SLOTS(moment::ktl)});
        else if (what == "KTE6 horizontal, option 4")
            keys.push_back({"KTE", 536, c.sent, 0.3, 200, 3, 50, 10, 18, 0.375, 0.375, 0.5, 1.0, 0.5, 6, 0.03,
                            inf, KVS_KT_SLOTS(moment::kte)});
    }
    const std::map<std::string, std::size_t> bore = {{"KTD", moment::ktd::BigD}, {"KTV", moment::ktv::BigD},
                                                     {"KTU", moment::ktu::BigD}, {"KTR", moment::ktr::BigD},
                                                     {"KTL", moment::ktl::BigD}, {"KTE", moment::kte::BigD}};
    for (GuideKey& k : keys)
        k.sent[bore.at(k.key)] = k.bore;
    return keys;
}

TEST(KtFamilyCalculation, EveryKeyInEveryMounting) {
    const double pi = 3.14159265358979323846;
    const std::vector<GuideKey> keys = GuideKeys();
    ASSERT_EQ(keys.size(), 6u);
    for (const GuideKey& k : keys) {
        const double w = k.m * g / 1000;   // weight per mm of arm, Nm/mm
        const double impact = Impact(k.delta, k.va, k.m) / 3000;
        const double thrust = k.pressure * (pi / 4 * k.bore * k.bore);
        const double lifted = std::max(0.0, 0.5 * thrust / g - k.movingParts);
        const struct {
            double ms;
            double pitch, yaw, roll;   // static, Nm
            bool lifting;
        } mountings[] = {
            {1, w * k.ax, 0, w * k.ay, false},
            {2, w * k.ax, 0, w * k.ay, false},
            {3, 0, w * k.ax, w * k.az, false},
            {4, w * k.az, w * k.ay, 0, true},
        };
        for (const auto& mt : mountings) {
            SCOPED_TRACE(std::string(k.key) + " MS " + std::to_string(int(mt.ms)));
            Case c{"", k.key, k.size, k.sent, {}};
            c.sent[104] = mt.ms;
            const TMomentBlock out = CallMoment(Block(c));
            const double dp = impact * k.az, dy = impact * k.ay;
            const double factor = (mt.lifting ? 0 : k.m / k.massRating) + mt.pitch / k.pitchRating +
                                  mt.yaw / k.yawRating + mt.roll / k.rollRating + dp / k.pitchRating +
                                  dy / k.yawRating;
            const double carried = mt.lifting ? std::min(k.massRating, lifted) : k.massRating;
            const double massMax = std::min(carried, k.cushionMass);
            const std::pair<std::size_t, double> expected[] = {
                {k.staticPitch, mt.pitch}, {k.staticYaw, mt.yaw},     {k.staticRoll, mt.roll},
                {k.dynamicPitch, dp},      {k.dynamicYaw, dy},        {k.loadFactor, factor},
                {k.massMax, massMax},
            };
            for (const auto& [off, value] : expected)
                EXPECT_NEAR(ReadDouble(out.Data, off), value, 1e-12 + 1e-12 * std::fabs(value)) << "slot " << off;
        }
    }
}

// Each field NaN fails every row it feeds, the pressure and the bore where they feed: lifting.
TEST(KtFamilyCalculation, AFieldThatIsNotANumberFailsTheRowsItFeeds) {
    using momenttest::NamedSlot;
    const auto named = [](const moment::RecordDescription& r, std::initializer_list<moment::FieldRole> roles,
                          std::initializer_list<const char*> skip) {
        std::vector<NamedSlot> chosen;
        for (const moment::Field& f : r) {
            const bool wanted = std::find(roles.begin(), roles.end(), f.role) != roles.end();
            const bool skipped =
                std::any_of(skip.begin(), skip.end(), [&f](const char* s) { return f.name == std::string(s); });
            if (wanted && !skipped)
                chosen.push_back({f.name, f.offset});
        }
        return chosen;
    };
    using R = moment::FieldRole;
    // Fields the library does not read (the look-up qualifiers) or passes back unchanged, and the arm
    // along the stroke, which no moment of a lifted load has.
    struct Fields {
        const moment::RecordDescription* record;
        std::vector<const char*> unread;
        const char* alongStroke;
    };
    const std::map<std::string, Fields> records = {
        {"KTD", {&moment::ktd::Record, {"MS", "st", "ks", "Wk"}, "A2"}},
        {"KTV", {&moment::ktv::Record, {"MS", "st", "ks", "Vamax"}, "A2"}},
        {"KTU", {&moment::ktu::Record, {"MS", "st", "ks", "Vamax"}, "A2"}},
        {"KTR", {&moment::ktr::Record, {"MS", "st", "ks", "Vamax", "Emax"}, "A1"}},
        {"KTL", {&moment::ktl::Record, {"MS", "st", "ks"}, "Lx"}},
        {"KTE", {&moment::kte::Record, {"MS", "st", "ks", "Wk", "Vamax"}, "A1"}},
    };
    for (const GuideKey& k : GuideKeys()) {
        SCOPED_TRACE(k.key);
        const Fields& f = records.at(k.key);
        const moment::RecordDescription* record = f.record;
        const std::vector<NamedSlot> outputs = named(*record, {R::Output, R::Limit}, {});
        std::vector<const char*> horizontalSkip = f.unread, skip = f.unread;
        horizontalSkip.insert(horizontalSkip.end(), {"P", "BigD"});   // not read unless lifting
        skip.insert(skip.end(), {"Lx", f.alongStroke});
        momenttest::NanTable table;
        for (double ms : {1.0, 4.0}) {
            SCOPED_TRACE(std::string(k.key) + " MS " + std::to_string(int(ms)));
            Case c{"", k.key, k.size, k.sent, {}};
            c.sent[104] = ms;
            std::vector<NamedSlot> fields = named(*record, {R::Input, R::Constant}, {});
            fields.erase(std::remove_if(fields.begin(), fields.end(),
                                        [&](const NamedSlot& f) {
                                            const auto& list = ms == 4 ? skip : horizontalSkip;
                                            return std::any_of(list.begin(), list.end(), [&f](const char* s) {
                                                return std::string(f.name) == s;
                                            });
                                        }),
                         fields.end());
            table.Run(Block(c), fields, outputs);
        }
    }
}

} // namespace
