/*
 * Formats and parses numbers, dates and times in the program's fixed style, not the locale's: a
 * process-wide decimal separator, '-' in dates and ':' in times. A double becomes a Decimal, built
 * from its exact binary value by snprintf. roundTo rounds it once, and floatToStrGeneral or
 * floatToStrFixed then lays it out. strToFloat turns the text into plain ASCII and hands it to
 * from_chars. The date and time writers build the stamp that parseStamp reads.
 */
#include "platform/Formats.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>

namespace platform {

namespace {

// It is atomic so setDecimalSeparator may run while another thread formats; each call reads it
// once.
std::atomic<char16_t> g_decimalSeparator{u'.'};

// Digits are taken from the exact binary value, 18 significant digits, then rounded half away
// from zero at the wanted place. So a tie only rounds up when the double really lies on or above
// it: 0.125 -> "0.13", but 2.675 (stored as 2.67499999...) -> "2.67".
constexpr int kMaxDigits = 18;

// value = 0.d1 d2 d3 ... * 10^exponent; digits empty means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // The point sits before the first digit: 0.125 is "125" with exponent 0, and 123 is "123" with
    // exponent 3.
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

void stripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

Decimal toDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0)
        return d;
    char buf[64];
    // glibc prints the exact binary value correctly rounded, whatever the locale's digits are.
    std::snprintf(buf, sizeof buf, "%.*e", kMaxDigits - 1, std::fabs(value));
    const std::string text(buf);
    // The text has the form d.ddd...e±XX with 17 decimals; the exponent gains one for the leading
    // point. So 1.5 prints as 1.50000000000000000e+00 and becomes "15" with exponent 1.
    const auto ePos = text.find('e');
    d.digits.push_back(text[0]);
    d.digits += text.substr(2, ePos - 2);
    d.exponent = std::stoi(text.substr(ePos + 1)) + 1;
    stripTrailingZeros(d);
    return d;
}

// Keeps `keep` significant digits (may be 0 or negative: the value then rounds to 0 or to one unit
// at the first dropped place).
void roundTo(Decimal& d, int keep) {
    if (d.isZero() || keep >= int(d.digits.size()))
        return;
    // When keep is below zero, no digit reaches the kept places. A keep of 0 still rounds on the
    // first digit and may carry up to one unit.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        // A carry runs through the nines: "995" with exponent 0, kept to 2, becomes "1" with
        // exponent 1, that is 1.
        while (i >= 0 && d.digits[size_t(i)] == '9') {
            d.digits[size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    stripTrailingZeros(d);
}

QChar digitAt(const Decimal& d, int index) {
    return index >= 0 && index < int(d.digits.size()) ? QChar(QLatin1Char(d.digits[size_t(index)]))
                                                      : QChar(u'0');
}

QString exponentText(int exponent, int minDigits, bool plusSign) {
    QString s = QStringLiteral("E");
    if (exponent < 0)
        s += QLatin1Char('-');
    else if (plusSign)
        s += QLatin1Char('+');
    // The exponent is padded to at most four digits; with minDigits 2, an exponent of 5 becomes
    // "05".
    s += QString::number(std::abs(exponent)).rightJustified(std::clamp(minDigits, 0, 4), u'0');
    return s;
}

bool specialText(double value, QString& text) {
    if (std::isnan(value)) {
        text = QStringLiteral("NAN");
        return true;
    }
    if (std::isinf(value)) {
        text = value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
        return true;
    }
    return false;
}

} // namespace

QChar decimalSeparator() { return QChar(g_decimalSeparator.load()); }
void setDecimalSeparator(QChar c) { g_decimalSeparator.store(c.unicode()); }
QChar timeSeparator() { return QChar(u':'); }
QChar dateSeparator() { return QChar(u'-'); }

QString floatToStrGeneral(double value, int precision, int exponentDigits) {
    QString special;
    if (specialText(value, special))
        return special;
    // The value is rounded before a layout is chosen, so 9.99 at precision 2 carries to "10".
    precision = std::clamp(precision, 1, kMaxDigits);
    Decimal d = toDecimal(value);
    roundTo(d, precision);
    if (d.isZero())
        return QStringLiteral("0");

    const QChar sep = decimalSeparator();
    QString s;
    if (d.negative)
        s += QLatin1Char('-');
    const int n = int(d.digits.size());
    // With exponentDigits 0, 1e-5 (exponent -4) still prints "0.00001", while 1e-6 (exponent -5)
    // prints "1E-6".
    if (d.exponent > precision || d.exponent < -4) {
        s += digitAt(d, 0);
        if (n > 1) {
            s += sep;
            for (int i = 1; i < n; ++i)
                s += digitAt(d, i);
        }
        s += exponentText(d.exponent - 1, exponentDigits, false);
    } else if (d.exponent <= 0) {
        s += QLatin1Char('0');
        s += sep;
        // Here -exponent zeros follow the point: 0.05 has exponent -1 and prints "0.05".
        s += QString(-d.exponent, u'0');
        for (int i = 0; i < n; ++i)
            s += digitAt(d, i);
    } else {
        for (int i = 0; i < d.exponent; ++i)
            s += digitAt(d, i);
        if (n > d.exponent) {
            s += sep;
            for (int i = d.exponent; i < n; ++i)
                s += digitAt(d, i);
        }
    }
    return s;
}

QString floatToStr(double value) { return floatToStrGeneral(value, 15, 0); }

// The value is rounded once, at whichever comes first: the P-th significant digit or the D-th
// decimal. A value whose integer part then needs more than P digits is written as a mantissa of
// P significant digits and a signed exponent of at least D digits: 123456 with P 4, D 2 gives
// "1.235E+05".
QString floatToStrFixed(double value, int precision, int digits) {
    QString special;
    if (specialText(value, special))
        return special;
    precision = std::clamp(precision, 1, kMaxDigits);
    digits = std::clamp(digits, 0, kMaxDigits);
    Decimal d = toDecimal(value);
    // For 0.007 with digits 2, roundTo is asked for 0 significant digits (exponent -2 plus 2),
    // which rounds up to "0.01".
    if (!d.isZero())
        roundTo(d, std::min(precision, d.exponent + digits));

    const QChar sep = decimalSeparator();
    QString s;
    // A value that rounds to zero drops its sign: -0.001 with 2 decimals prints "0.00".
    if (d.negative && !d.isZero())
        s += QLatin1Char('-');
    if (!d.isZero() && d.exponent > precision) {
        s += digitAt(d, 0);
        if (precision > 1) {
            s += sep;
            for (int i = 1; i < precision; ++i)
                s += digitAt(d, i);
        }
        s += exponentText(d.exponent - 1, digits, true);
        return s;
    }
    if (d.isZero() || d.exponent <= 0) {
        s += QLatin1Char('0');
    } else {
        for (int i = 0; i < d.exponent; ++i)
            s += digitAt(d, i);
    }
    if (digits > 0) {
        s += sep;
        for (int i = 0; i < digits; ++i)
            s += d.isZero() ? QChar(u'0') : digitAt(d, d.exponent + i);
    }
    return s;
}

bool strToFloat(const QString& text, double& value) {
    const QString t = text.trimmed();
    const QChar sep = decimalSeparator();
    std::string ascii;
    ascii.reserve(size_t(t.size()));
    int i = 0;
    const int n = int(t.size());
    auto isDigit = [&](int k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };

    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-')
            ascii.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    while (isDigit(i)) {
        ascii.push_back(char(t[i].unicode()));
        ++i;
        ++mantissaDigits;
    }
    // Either the set separator or '.' counts as the point, and it becomes '.' for from_chars;
    // "1,5" parses only while ',' is the separator.
    if (i < n && (t[i] == sep || t[i] == u'.')) {
        ascii.push_back('.');
        ++i;
        while (isDigit(i)) {
            ascii.push_back(char(t[i].unicode()));
            ++i;
            ++mantissaDigits;
        }
    }
    // A sign or a point with no digit is refused, so "." and "-e5" fail, while ".5" is accepted.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) {
            ascii.push_back(char(t[i].unicode()));
            ++i;
        }
        if (!isDigit(i))
            return false;
        while (isDigit(i)) {
            ascii.push_back(char(t[i].unicode()));
            ++i;
        }
    }
    if (i != n)
        return false;

    // from_chars ignores the C locale, which Qt may have set to the user's.
    double parsed = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    // A value outside the range of double is refused; value stays untouched on every failure.
    if (ec != std::errc() || end != ascii.data() + ascii.size())
        return false;
    value = parsed;
    return true;
}

QString formatShortDate(const QDate& d) {
    if (!d.isValid())
        return {};
    const QChar sep = dateSeparator();
    // The year is padded to four digits and the month and day to two, the form that parseStamp
    // reads back.
    return QStringLiteral("%1%2%3%4%5")
        .arg(d.year(), 4, 10, QChar(u'0'))
        .arg(sep)
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(sep)
        .arg(d.day(), 2, 10, QChar(u'0'));
}

QString formatShortTime(const QTime& t) {
    if (!t.isValid())
        return {};
    return QStringLiteral("%1%2%3")
        .arg(t.hour(), 2, 10, QChar(u'0'))
        .arg(timeSeparator())
        .arg(t.minute(), 2, 10, QChar(u'0'));
}

QString formatStamp(const QDateTime& dt) {
    if (!dt.isValid())
        return {};
    return formatShortDate(dt.date()) + QLatin1Char(' ') + formatShortTime(dt.time());
}

} // namespace platform
