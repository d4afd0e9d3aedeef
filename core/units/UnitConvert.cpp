#include "core/units/UnitConvert.h"

#include "platform/Formats.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace units {

double ToBase(double value, double multiplier, double addNum) {
    return value * multiplier - addNum;
}

double FromBase(double base, double multiplier, double addNum, bool fahrenheit) {
    if (fahrenheit)
        return base * 1.8 + 32;
    return (base + addNum) / multiplier;
}

bool NearlyEqual(double a, double b) {
    if (a == b)
        return true;
    if (std::isnan(a) || std::isnan(b) || std::isinf(a) || std::isinf(b))
        return false;
    return std::fabs(a - b) <= kLimitTolerance * std::fmax(std::fabs(a), std::fabs(b));
}

bool AtMost(double a, double b) {
    return a <= b || NearlyEqual(a, b);
}

bool Below(double a, double b) {
    return a < b && !NearlyEqual(a, b);
}

bool WithinConfine(double value, double min, double max, int confine) {
    // An overflowed or undefined value is never within anything, whatever its limits; nor is anything
    // within a limit that is not finite (an infinite limit would admit every value).
    if (!std::isfinite(value) || !std::isfinite(min) || !std::isfinite(max))
        return false;
    switch (confine) {
    case 0: return Below(min, value) && Below(value, max);
    case 1: return AtMost(min, value) && Below(value, max);
    case 2: return Below(min, value) && AtMost(value, max);
    case 3: return AtMost(min, value) && AtMost(value, max);
    default: return true;
    }
}

namespace {

// "%.*f" of glibc rounds the exact binary value, ties to even: exactly the rule wanted here.
std::string fixedAscii(double value, int decimals) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, value);
    std::string s(buf);
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

} // namespace

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    return std::stod(fixedAscii(value, decimals));
}

QString FixedText(double value, int decimals) {
    if (!std::isfinite(value))
        return platform::floatToStrFixed(value, 18, decimals);   // NAN / INF texts
    QString s = QString::fromLatin1(fixedAscii(value, decimals));
    s.replace(QLatin1Char('.'), platform::decimalSeparator());
    return s;
}

QString General4Text(double value, int expDigits) {
    return platform::floatToStrGeneral(value, 4, expDigits);
}

QString ShortText(double value) {
    return platform::floatToStr(value);
}

bool ReadNumber(const QString& text, double& value) {
    return platform::strToFloat(text, value);
}

} // namespace units

bool WithinLimits(double value, double min, double max) {
    return units::WithinConfine(value, min, max, 3);
}
