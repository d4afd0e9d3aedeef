/*
 * Provides what both KTE calculations share. CatalogueRow reads one row of a query result by
 * column name: asNumber turns null, unparsable or non-finite values into nothing, num and text
 * throw CalcError for a column the result lacks, and num also throws for a value that is not a
 * number. Quotient, Root and Finite throw CalcError instead of letting a non-finite value reach a
 * result, and the range helpers judge a shown value.
 */
#include "series/kte_variants/KteCalc.h"

#include "core/DataModule.h"
#include "core/units/UnitConvert.h"

#include <QLocale>

#include <cmath>

namespace kte {

namespace {

std::optional<double> asNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    double d = 0;
    // Strings are trimmed and parsed in the C locale. For example, " 2.5 " reads 2.5, while "2,5"
    // fails and gives nothing.
    if (v.typeId() == QMetaType::QString)
        d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
    else
        d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

double CatalogueRow::num(const char* column) const {
    // The missing column is checked first, so the message names the real cause rather than "holds
    // no number".
    if (m_rows.columnIndex(QLatin1String(column)) < 0)
        throw CalcError(std::string("the model table has no column ") + column);
    const std::optional<double> v = tryNum(column);
    if (!v)
        throw CalcError(std::string("column ") + column + " holds no number");
    return *v;
}

std::optional<double> CatalogueRow::tryNum(const char* column) const {
    return asNumber(m_rows.value(m_row, QLatin1String(column)));
}

QString CatalogueRow::text(const char* column) const {
    if (m_rows.columnIndex(QLatin1String(column)) < 0)
        throw CalcError(std::string("the model table has no column ") + column);
    return m_rows.value(m_row, QLatin1String(column)).toString();
}

double Quotient(double a, double b, const char* what) {
    // Dividing 0 by 0 throws here too. An overflowing quotient, such as a huge a over a tiny b, is
    // caught by Finite.
    if (b == 0.0 || !std::isfinite(a) || !std::isfinite(b))
        throw CalcError(std::string("division by zero in ") + what);
    return Finite(a / b, what);
}

double Root(double x, const char* what) {
    // -0.0 passes, because it does not compare below 0.0, and gives -0.0.
    if (!std::isfinite(x) || x < 0.0)
        throw CalcError(std::string("square root of a negative number in ") + what);
    return std::sqrt(x);
}

double Finite(double x, const char* what) {
    if (!std::isfinite(x))
        throw CalcError(std::string("no finite result for ") + what);
    return x;
}

// For example, 50.0 is written "50" and 12.5 is written "12.5".
QString StrokeText(double stroke) { return QLocale::c().toString(stroke, 'g', 15); }

bool HasToken(const QString& list, const QString& token) {
    // An empty list still splits into one empty token. Tokens are trimmed, so " A" in the list
    // matches "A".
    const QStringList tokens = list.split(QLatin1Char(';'));
    for (const QString& t : tokens)
        if (t.trimmed() == token)
            return true;
    return false;
}

bool InRange(double value, double low, double high) {
    return std::isfinite(value) && std::isfinite(low) && std::isfinite(high) && WithinLimits(value, low, high);
}

// For example, 1.0005 passes and 1.002 fails. Negative values and NaN always fail.
bool LoadFactorInRange(double value) { return std::isfinite(value) && value >= 0.0 && value - 1.0 <= 0.001; }

} // namespace kte
