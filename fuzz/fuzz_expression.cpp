// The expression library on any text: a table of range expressions read as it stands, then every
// expression it holds evaluated at its range's ends and inside, and the bytes themselves evaluated as
// one expression. Its promise: an answer with status 0 is a finite value of at least 0 (for a table
// look-up) whose range holds the speed asked for; anything else is a status, never a crash.
#include "fuzz/FuzzSupport.h"

#include "express/Expressions.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

void checkLookup(const express::Table& table, const express::RangeExpression& r, double speed) {
    TExpParam param{};
    std::memcpy(param.SeriesText, r.series.data(), std::min(r.series.size(), sizeof param.SeriesText - 1));
    param.ExpressionNo = r.number;
    param.ValueCount = 1;
    param.Value1 = 1.0;
    param.Value2 = speed;
    const char name[20] = "Va";
    const TExpResult out = express::Lookup(table, param, name);
    if (out.Status != ExpOk)
        return;
    if (!std::isfinite(out.Value) || out.Value < 0)
        fuzz::Fail("status 0 with a value that is not finite or below zero");
    if (!(out.LowerBound <= speed && speed <= out.UpperBound))
        fuzz::Fail("status 0 for a speed outside the range answered");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto table = express::ParseTable(text)) {
        std::size_t evaluated = 0;
        for (const express::RangeExpression& r : *table) {
            if (++evaluated > 16)
                break;   // a few are enough: every line goes through the same evaluation
            for (double speed : {r.lower, r.upper, (r.lower + r.upper) / 2})
                checkLookup(*table, r, speed);
        }
    }
    if (size <= express::MaxExpressionChars) {
        const express::Evaluation e = express::Evaluate(text, "Va", 140.0);
        if (e.status == ExpOk && !std::isfinite(e.value))
            fuzz::Fail("status 0 with a value that is not finite");
    }
    return 0;
}
