#pragma once
// The expression library libexpress.so: allowable values that follow a curve over a speed, kept as
// expression texts per speed range (Expressions.txt, built into the library) and evaluated with
// muparser. Plain C++, C ABI; the program loads it when BHE first calculates (core/ExpressionCall)
// and calls GetExpValue.
//
// Both records are exchanged byte for byte, little-endian, with explicit padding.
#include <cstddef>
#include <cstdint>

extern "C" {

#pragma pack(push, 1)
// What to evaluate: the expression `ExpressionNo` of the series `SeriesText` at the speed `Value2`
// (mm/s). `ValueCount` is the number of variables the caller gives (1); `Value1` scales the result
// (1.0: as tabulated).
struct TExpParam {
    char SeriesText[20];
    std::int32_t ExpressionNo;
    std::int32_t ValueCount;
    std::int32_t Padding;
    double Value1;
    double Value2;
};
// The answer. `Status` 0: `Value` holds for every speed from `LowerBound` to `UpperBound`.
// `VarName` is the name the speed has in the expressions; the caller sets it ("Va"), an empty name
// means "Va".
struct TExpResult {
    double Value;
    std::int32_t Status;
    std::int32_t Padding;
    double UpperBound;
    double LowerBound;
    char VarName[20];
};
#pragma pack(pop)
static_assert(sizeof(TExpParam) == 48 && offsetof(TExpParam, Value1) == 32, "TExpParam is 48 bytes");
static_assert(sizeof(TExpResult) == 52 && offsetof(TExpResult, UpperBound) == 16 &&
                  offsetof(TExpResult, VarName) == 32,
              "TExpResult is 52 bytes");

// Status values of TExpResult.
enum ExpStatusCode : std::int32_t {
    ExpOk = 0,
    ExpUnknown = 1,        // no such series or expression, or a request it cannot take (ValueCount, Value1)
    ExpOutsideRanges = 2,  // the speed lies in none of the expression's ranges; the bounds span them all
    ExpUnusable = 3,       // the expression does not evaluate to exactly one number (syntax, "1,5", names)
    ExpNotFinite = 4,      // the result is infinite, not a number, or below zero
};

__attribute__((visibility("default"))) void GetExpValue(TExpResult* result, TExpParam param);

} // extern "C"
