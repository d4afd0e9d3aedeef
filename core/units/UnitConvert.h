#pragma once
// Pure arithmetic of units and limits: no tables, no widgets. The unit manager and the judging of
// results build on these, so the same tolerance applies wherever a value meets a limit.
#include <QString>

namespace units {

// Relative tolerance at a limit. Converting between units costs the last bit now and then (7 bar is
// 0.7000000000000001 MPa), and such a value must still count as equal to its limit.
constexpr double kLimitTolerance = 1e-9;

// value = value * multiplier - addNum: from a unit into the base unit of its category.
double ToBase(double value, double multiplier, double addNum);
// The reverse: (base + addNum) / multiplier. With fahrenheit set, the fixed rule base * 1.8 + 32 is
// used instead of the factors (stored factors of degF are rounded; the display must not drift).
double FromBase(double base, double multiplier, double addNum, bool fahrenheit);

// True when a and b differ by no more than the tolerance relative to the larger magnitude.
bool NearlyEqual(double a, double b);
// a <= b, or a equal to b within the tolerance.
bool AtMost(double a, double b);
// a < b and not equal within the tolerance.
bool Below(double a, double b);

// The four limit kinds of a parameter: 0 min < x < max, 1 min <= x < max, 2 min < x <= max,
// 3 min <= x <= max; any other kind accepts every finite value. Equality within the tolerance. Nothing
// is within limits that are not finite.
bool WithinConfine(double value, double min, double max, int confine);

// Rounds to `decimals` places, a tie (exactly representable half) to the even neighbour.
double RoundHalfEven(double value, int decimals);

// Fixed notation with exactly `decimals` places, ties to the even neighbour ("12.5" with 0 places is
// "12"), in the process decimal separator. Never shows "-0".
QString FixedText(double value, int decimals);
// General format with 4 significant digits; exponent form with at least expDigits exponent digits.
QString General4Text(double value, int expDigits);
// Shortest text (15 significant digits).
QString ShortText(double value);

// Reads a number typed by the user (process separator or '.'); false when the text is not one.
bool ReadNumber(const QString& text, double& value);

} // namespace units

// The range test of the judging code: min <= value <= max with the relative tolerance at each
// limit; a value or limit that is not finite (NaN, +-infinity) is out of range.
bool WithinLimits(double value, double min, double max);
