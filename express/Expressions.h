#pragma once
// The expression table and its checked evaluation, behind GetExpValue. Plain C++ (no Qt), shared
// with the tests and the fuzz target.
#include "express/Express.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace express {

// One speed range of one expression: the text holds for lower <= speed <= upper.
struct RangeExpression {
    std::string series;
    int number = 0;
    double lower = 0;
    double upper = 0;
    std::string text;
};
using Table = std::vector<RangeExpression>;

// Limits of a table text: authored tables are a few lines, anything beyond these is refused.
constexpr std::size_t MaxTableBytes = 64 * 1024;
constexpr std::size_t MaxExpressionChars = 500;
constexpr std::size_t MaxSeriesChars = 19;   // fits TExpParam.SeriesText with its NUL

// Reads a table: one range a line, "<series> <number> <lower> <upper> <expression>", blank lines and
// lines starting with '#' skipped. Refuses (error set, nullopt) a line that does not fit, a range
// whose bounds are not finite or not increasing, and a text beyond the limits.
std::optional<Table> ParseTable(std::string_view text, std::string* error = nullptr);

// The table built into the library (Expressions.txt).
const Table& BuiltInTable();

struct Evaluation {
    std::int32_t status = ExpUnusable;
    double value = 0;
};
// Evaluates one expression text with `variable` bound to `value`. Refuses a text muparser cannot
// read, one that gives more than one result ("1,5"), and a result that is not finite.
Evaluation Evaluate(const std::string& text, const std::string& variable, double value);

// GetExpValue on a given table.
TExpResult Lookup(const Table& table, const TExpParam& param, const char (&varName)[20]);

} // namespace express
