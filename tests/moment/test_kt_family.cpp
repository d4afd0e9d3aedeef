// The KTD, KTV, KTU, KTR, KTL and KTE calculations of libMoment.so: the worked examples of
// docs/calculation-library.md recomputed here by hand, and the contract of the export for each key
// (only the output slots change; a figure that cannot be computed comes back as NaN).
#include "moment/MomentBlock.h"
#include "LibraryCall.h"

#include <gtest/gtest.h>

#include <cmath>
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
                          {448, 12}, {456, 0.1}, {464, 1.65}, {472, 1.65}, {480, 2.175}, {488, 4}},
                         {{216, 0.5 * 1.1 * 0.56 * 0.56}, {256, sp}, {264, sy}, {272, 0}, {280, dp}, {288, dy},
                          {312, Ms}, {320, Ms}, {328, 0.75 * 2.175 * 300 / 400}, {336, Md}, {344, Md},
                          {400, (sp + sy) / Ms + (dp + dy) / Md}}});
        cases.back().expected[400] = 1.338984;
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
        const std::set<std::size_t>& slots = outputs.at(c.key);
        for (std::size_t i = 0; i < sizeof in; ++i) {
            const bool output = i >= 20 && slots.count((i - 20) / 8 * 8);
            if (!output)
                ASSERT_EQ(reinterpret_cast<const unsigned char*>(&in)[i], reinterpret_cast<const unsigned char*>(&out)[i])
                    << "byte " << i;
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

} // namespace
