/*
 * Reads a table text into range expressions, evaluates one expression text with muparser, and
 * answers a look-up request against a table. ParseTable cuts the text into lines, trims each and
 * skips blank and '#' lines; parseLine takes four blank-separated words and keeps the rest of the
 * line as the expression text. Lookup keeps only the rows of the asked series and number, picks
 * the first whose closed range holds the speed, and passes its text to Evaluate. The result is
 * then scaled by Value1 and must stay finite and at least zero.
 */
#include "express/Expressions.h"

#include <muParser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace express {

namespace {

constexpr const char* Blanks = " \t\r";

std::string_view trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // Once a first non-blank exists a last one does too; "  ab " gives first 2, last 3, a length
    // of 2.
    return s.substr(first, s.find_last_not_of(Blanks) - first + 1);
}

// The next blank-separated word of `rest`, which then starts after it.
std::string_view word(std::string_view& rest) {
    rest = trim(rest);
    // find_first_of gives npos when the word runs to the end; the min turns that into the size, so
    // the whole rest is the word.
    const std::size_t end = std::min(rest.find_first_of(Blanks), rest.size());
    const std::string_view w = rest.substr(0, end);
    rest = rest.substr(end);
    return w;
}

template <class T>
bool number(std::string_view w, T& out) {
    if (w.empty())
        return false;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    // The whole word must be consumed: "12x" fails, and so does "1.5" for the integer expression
    // number.
    return ec == std::errc() && end == w.data() + w.size();
}

bool fail(std::string* error, std::size_t line, const char* what) {
    if (error)
        *error = "line " + std::to_string(line) + ": " + what;
    return false;
}

bool parseLine(std::string_view line, std::size_t lineNo, Table& table, std::string* error) {
    RangeExpression r;
    std::string_view rest = line;
    const std::string_view series = word(rest);
    if (series.empty() || series.size() > MaxSeriesChars)
        return fail(error, lineNo, "series name missing or too long");
    r.series = std::string(series);
    if (!number(word(rest), r.number))
        return fail(error, lineNo, "expression number is not an integer");
    if (!number(word(rest), r.lower) || !number(word(rest), r.upper))
        return fail(error, lineNo, "speed range is not two numbers");
    // The negated comparison also refuses NaN, and equal bounds such as "10 10" are refused as not
    // increasing.
    if (!std::isfinite(r.lower) || !std::isfinite(r.upper) || !(r.lower < r.upper))
        return fail(error, lineNo, "speed range is not finite and increasing");
    // The expression text is everything after the fourth word, with its inner blanks kept.
    const std::string_view text = trim(rest);
    if (text.empty() || text.size() > MaxExpressionChars)
        return fail(error, lineNo, "expression missing or too long");
    r.text = std::string(text);
    table.push_back(std::move(r));
    return true;
}

} // namespace

std::optional<Table> ParseTable(std::string_view text, std::string* error) {
    if (text.size() > MaxTableBytes) {
        if (error)
            *error = "table too large";
        return std::nullopt;
    }
    if (text.find('\0') != std::string_view::npos) {
        if (error)
            *error = "table holds a NUL byte";
        return std::nullopt;
    }
    Table table;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        ++lineNo;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trim(text.substr(0, end));
        // The min stops past the end on a last line without '\n'; "a\nb" gives end 1 and leaves
        // "b".
        text = text.substr(std::min(end + 1, text.size()));
        // The test runs after trimming, so an indented '#' line is also a comment.
        if (line.empty() || line.front() == '#')
            continue;
        // The first faulty line refuses the whole table; lineNo counts blank and comment lines
        // too, starting at 1.
        if (!parseLine(line, lineNo, table, error))
            return std::nullopt;
    }
    return table;
}

Evaluation Evaluate(const std::string& text, const std::string& variable, double value) {
    Evaluation out;
    if (text.size() > MaxExpressionChars)
        return out;
    try {
        mu::Parser parser;
        // muparser binds the variable by address, so `bound` must live until Eval has run.
        double bound = value;
        parser.DefineVar(variable, &bound);
        parser.SetExpr(text);
        int count = 0;
        // A count other than one leaves the default status ExpUnusable. A negative result still
        // passes here; only Lookup refuses it.
        const double* results = parser.Eval(count);
        // muparser reads "1,5" as two expressions; an answer is one number.
        if (count != 1)
            return out;
        if (!std::isfinite(results[0])) {
            out.status = ExpNotFinite;
            return out;
        }
        out.status = ExpOk;
        out.value = results[0];
    } catch (const mu::Parser::exception_type&) {
        // Syntax errors and unknown names arrive as muparser exceptions.
        out.status = ExpUnusable;
    }
    return out;
}

TExpResult Lookup(const Table& table, const TExpParam& param, const char (&varName)[20]) {
    // Zeroed first, so every refusal reports a value and bounds of 0 unless set below.
    TExpResult out{};
    std::memcpy(out.VarName, varName, sizeof out.VarName);
    out.Status = ExpUnknown;
    // strnlen keeps the read within the 20 bytes, so a field without a NUL is taken whole.
    const std::string series(param.SeriesText, strnlen(param.SeriesText, sizeof param.SeriesText));
    std::string variable(varName, strnlen(varName, sizeof out.VarName));
    if (variable.empty())
        variable = "Va";
    const double speed = param.Value2;
    // The request is refused as ExpUnknown, with bounds 0, unless ValueCount is 1 and Value1 is
    // finite and above zero.
    if (param.ValueCount != 1 || !std::isfinite(param.Value1) || !(param.Value1 > 0))
        return out;

    const RangeExpression* hit = nullptr;
    // These start inverted, so they stay inverted only when no row matches, which the test below
    // detects.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    for (const RangeExpression& r : table) {
        if (r.series != series || r.number != param.ExpressionNo)
            continue;
        lowest = std::min(lowest, r.lower);
        highest = std::max(highest, r.upper);
        // Table order decides overlaps: with rows [0,100] and [100,200], a speed of 100 takes the
        // first row.
        if (!hit && r.lower <= speed && speed <= r.upper)   // NaN lies in no range
            hit = &r;
    }
    if (lowest > highest)
        return out;   // no such expression
    if (!hit) {
        // The bounds span all of the expression's rows: rows [0,100] and [200,300] with a speed of
        // 150 report 0 to 300.
        out.Status = ExpOutsideRanges;
        out.LowerBound = lowest;
        out.UpperBound = highest;
        return out;
    }
    // The range is set before evaluating, so a failing status still reports the range that was
    // hit.
    out.LowerBound = hit->lower;
    out.UpperBound = hit->upper;
    const Evaluation e = Evaluate(hit->text, variable, speed);
    out.Status = e.status;
    if (e.status != ExpOk)
        return out;
    const double value = e.value * param.Value1;
    // An allowable mass is a finite amount of nothing or more.
    if (!std::isfinite(value) || value < 0) {
        out.Status = ExpNotFinite;
        return out;
    }
    out.Value = value;
    return out;
}

} // namespace express
