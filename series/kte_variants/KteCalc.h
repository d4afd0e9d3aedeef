#pragma once
// What the two in-program KTE variant calculations share: the input record the forms fill, the
// catalogue row reader and the checked arithmetic. Window-free; reads the catalogue through the
// data module only.
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

struct QueryRows;

namespace kte {

// A calculation that cannot go on (a column the row lacks or that holds no number, a zero divisor,
// the square root of a negative number, a result that is not finite). The build ends and the form
// reports it; no candidate of that build is handed out.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The user's inputs in the units the formulas take: MPa, mm, mm/s, kg, G.
struct TInput {
    int Mounting_Orientation_in = 0;   // 1 horizontal, 2 ceiling, 3 wall, 4 vertical
    double P_in = 0;
    double Stroke_in = 0;
    double v_Extension_in = 0;
    double v_Retraction_in = 0;
    double m_in = 0;
    int Adjuster_in = 0;               // KTE-Z selection number 1..30
    QString Adjuster_in_s;             // adjuster code
    QString Option_in;                 // KTE-Z: "Nil" or "1".."9"
    int Mounting_Orientation_Workpiece_in = 0;
    int Mounting_Orientation_Exterior_Actuator_in = 0;   // 0 none, 1..3 attitudes
    double a_Exterior_Actuator_in = 0;
    double Lx_in = 0;
    double Ly_in = 0;
    double Lz_in = 0;
};

inline constexpr double kGravity = 9.8;

// One row of a catalogue table, read by column name.
class CatalogueRow {
public:
    CatalogueRow(const QueryRows& rows, int row) : m_rows(rows), m_row(row) {}
    // The column as a number; CalcError when the table lacks it or it holds no number.
    double num(const char* column) const;
    // The column as a number; nothing when it is missing or holds no number.
    std::optional<double> tryNum(const char* column) const;
    QString text(const char* column) const;

private:
    const QueryRows& m_rows;
    int m_row;
};

// a / b; CalcError on a zero divisor or a result that is not finite.
double Quotient(double a, double b, const char* what);
// The square root; CalcError for a negative or non-finite argument.
double Root(double x, const char* what);
// The value itself; CalcError when it is not finite.
double Finite(double x, const char* what);

// The stroke as the model numbers write it: at most 15 significant digits, no trailing zeros.
QString StrokeText(double stroke);

// Whether text is one of the ';'-separated tokens of list (whole tokens, letter case kept).
bool HasToken(const QString& list, const QString& token);

// The judgement of one shown quantity: low <= value <= high with the shared tolerance at the limits;
// nothing that is not finite is in range.
bool InRange(double value, double low, double high);
// A load factor passes up to 1.001 (the stated allowance of these series) and never below 0.
bool LoadFactorInRange(double value);

} // namespace kte
