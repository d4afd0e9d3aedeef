#pragma once
// A field that is not a finite number must fail every row it feeds. Which outputs a field feeds is
// found by moving it: each output that changes when the field goes up or down, a little or tenfold
// (so that a limit that does not bind comes to bind), is fed by it. With the field NaN, +infinity or
// -infinity each of those outputs must come back NaN (the library reports no infinity), which the
// form judges out of range wherever it stands in a row (value, lower or upper limit).
#include "LibraryCall.h"
#include "core/units/UnitConvert.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace momenttest {

struct NamedSlot {
    const char* name;
    std::size_t offset;
};

// The outputs among `outputs` whose bytes differ between two answers.
inline std::set<std::size_t> Changed(const moment::TMomentBlock& a, const moment::TMomentBlock& b,
                                     const std::vector<NamedSlot>& outputs) {
    std::set<std::size_t> changed;
    for (const NamedSlot& o : outputs)
        if (std::memcmp(a.Data + o.offset, b.Data + o.offset, 8) != 0)
            changed.insert(o.offset);
    return changed;
}

// With each field of `fields` NaN or infinite, every output it feeds in `base` is NaN and judged out
// of range. Answers the names of the fields that fed an output here.
inline std::set<std::string> ExpectNanFailsWhatItFeeds(const moment::TMomentBlock& base,
                                                       const std::vector<NamedSlot>& fields,
                                                       const std::vector<NamedSlot>& outputs) {
    std::set<std::string> feeding;
    const moment::TMomentBlock reference = CallMoment(base);
    for (const NamedSlot& f : fields) {
        SCOPED_TRACE(f.name);
        const double value = moment::ReadDouble(base.Data, f.offset);
        std::set<std::size_t> fed;
        for (const double moved : {value * 1.25, value * 0.8, value * 10, value / 10, value + 1, value - 1}) {
            moment::TMomentBlock in = base;
            moment::WriteDouble(in.Data, f.offset, moved);
            const std::set<std::size_t> changed = Changed(reference, CallMoment(in), outputs);
            fed.insert(changed.begin(), changed.end());
        }
        if (!fed.empty())
            feeding.insert(f.name);
        for (const double fault : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity()}) {
            moment::TMomentBlock in = base;
            moment::WriteDouble(in.Data, f.offset, fault);
            const moment::TMomentBlock out = CallMoment(in);
            for (const NamedSlot& o : outputs) {
                if (!fed.count(o.offset))
                    continue;
                const double x = moment::ReadDouble(out.Data, o.offset);
                EXPECT_TRUE(std::isnan(x)) << o.name << " = " << x << " with " << f.name << " = " << fault;
                EXPECT_FALSE(WithinLimits(x, 0, 1e9)) << o.name << " as a value, " << f.name << " = " << fault;
                EXPECT_FALSE(WithinLimits(0.5, x, 1e9)) << o.name << " as a lower limit, " << f.name << " = " << fault;
                EXPECT_FALSE(WithinLimits(0.5, 0, x)) << o.name << " as an upper limit, " << f.name << " = " << fault;
            }
        }
    }
    return feeding;
}

// One key's table of cases: each case runs as above, and at the end every field the table names must
// have fed an output in at least one case, so no field goes untested because its limit never binds.
class NanTable {
public:
    NanTable() = default;
    NanTable(const NanTable&) = delete;
    NanTable& operator=(const NanTable&) = delete;
    ~NanTable() {
        for (const std::string& name : named_)
            EXPECT_TRUE(feeding_.count(name)) << name << " fed no output in any case";
    }
    void Run(const moment::TMomentBlock& base, const std::vector<NamedSlot>& fields,
             const std::vector<NamedSlot>& outputs) {
        for (const NamedSlot& f : fields)
            named_.insert(f.name);
        const std::set<std::string> fed = ExpectNanFailsWhatItFeeds(base, fields, outputs);
        feeding_.insert(fed.begin(), fed.end());
    }

private:
    std::set<std::string> named_, feeding_;
};

} // namespace momenttest
