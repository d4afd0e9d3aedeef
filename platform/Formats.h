#pragma once
// Number and date texts exactly as the program shows and stores them.
#include <QChar>
#include <QDateTime>
#include <QString>

namespace platform {

// Process-wide separators ('.' and ':' unless changed); history files record the decimal separator.
QChar decimalSeparator();
void setDecimalSeparator(QChar c);
QChar timeSeparator();
QChar dateSeparator();

// General format: shortest text with up to 15 significant digits, exponent form ("1.5E20", "1E-6")
// when the exponent is below -5 or at least 15; no trailing zeros; uses decimalSeparator().
QString floatToStr(double value);
// General format with P significant digits: fixed notation while the integer part has at most P
// digits and the value is at least 0.00001, otherwise exponent form whose exponent has at least
// exponentDigits digits ("1.235E05" for 123456 with P 4 and 2 exponent digits).
QString floatToStrGeneral(double value, int precision, int exponentDigits);

// Fixed format with precision P significant digits and D decimals (ties away from zero, as the
// value's decimal expansion shows); exponent form ("1.2345E+10" style, P significant digits)
// when the integer part needs more than P digits. NaN gives "NAN", infinities "INF"/"-INF".
QString floatToStrFixed(double value, int precision, int digits);

// Parses a number written with decimalSeparator() (a '.' is also accepted); false when the text is
// not a number. Blanks around the text are allowed.
bool strToFloat(const QString& text, double& value);

// "yyyy-mm-dd" and "hh:mm" (process short formats); a stamp joins them with a blank.
QString formatShortDate(const QDate& d);
QString formatShortTime(const QTime& t);
QString formatStamp(const QDateTime& dt);

} // namespace platform
