#pragma once
// Rows as the forms judge the library's figures, and the hostile-field check of the LW, BH and RV keys:
// a field that is no finite number must never let a row it feeds pass.
#include "core/units/UnitConvert.h"
#include "moment/MomentBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

namespace momenttest {

// A row: value and limits, each a record slot, or 0 where the form's limit is 0.
constexpr std::size_t ZeroLimit = SIZE_MAX;
struct Row {
    const char* name;
    std::size_t value, min, max;
};
inline double Figure(const moment::TMomentBlock& b, std::size_t slot) {
    return slot == ZeroLimit ? 0.0 : moment::ReadDouble(b.Data, slot);
}
inline bool Judged(const moment::TMomentBlock& b, const Row& r) {
    return WithinLimits(Figure(b, r.value), Figure(b, r.min), Figure(b, r.max));
}

// What one numeric field of the record feeds.
struct Feeds {
    const char* name;
    std::size_t field;
    std::vector<std::size_t> outputs;
};
// Each field in turn NaN, +infinity and -infinity in `base`: every output it feeds comes back NaN, and
// every row that reads one of them is judged out of range.
inline void ExpectNaNsTakeTheCheckingSide(const moment::TMomentBlock& base, std::initializer_list<Feeds> feeds,
                                         std::initializer_list<Row> rows) {
    for (const Feeds& f : feeds) {
        for (const double fault : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity()}) {
            moment::TMomentBlock in = base;
            moment::WriteDouble(in.Data, f.field, fault);
            moment::TMomentBlock out;
            std::memset(&out, 0xA5, sizeof out);
            Moment(&out, &in);
            for (std::size_t slot : f.outputs)
                EXPECT_TRUE(std::isnan(moment::ReadDouble(out.Data, slot))) << f.name << " " << fault << ": slot " << slot;
            for (const Row& r : rows) {
                const bool reads = std::any_of(f.outputs.begin(), f.outputs.end(),
                                               [&r](std::size_t s) { return s == r.value || s == r.min || s == r.max; });
                if (reads) {
                    EXPECT_FALSE(Judged(out, r)) << f.name << " " << fault << ": row " << r.name << " passes";
                }
            }
        }
    }
}

} // namespace momenttest
