#pragma once
// A calculation the program does itself, in place of the library call, on the same record bytes the
// library would get. Plain C++ (no Qt): the calculations and their tests need no window.
//
// The engine runs `reset` right after the record's defaults (InitCalcRecord), fills the inputs and
// reads the constants, then runs `calculate`. A calculation reports an arithmetic fault by throwing
// ArithmeticFault: the run then ends like a failed library call, with no results; a library it needs
// that cannot be used throws LibraryUnavailable (the missing-library message). `debugFields`
// names the doubles listed, "<name>=<value>", in the form's debug memo after every run.
#include "moment/MomentBlock.h"
#include "moment/RecordDescription.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace series {

struct ProgramCalculation {
    void (*reset)(unsigned char* record) = nullptr;
    void (*calculate)(unsigned char* record) = nullptr;
    std::vector<const char*> debugFields{};
    // Run on the record the library returned, before the status and the rows are looked at (a limit
    // the form derives from the library's outputs). Without `calculate` the library is still called,
    // and the debug memo lists its record.
    void (*afterCall)(unsigned char* record) = nullptr;

    bool present() const { return calculate != nullptr; }
};

// Division by zero (0/0 included), the logarithm of a number that is not positive, or a result too
// large for a double. Never -ffast-math: these checks rely on IEEE values.
struct ArithmeticFault : std::domain_error {
    using std::domain_error::domain_error;
};

// x itself; a fault when it is not finite (an overflow, or a fault carried in from an input).
inline double Finite(double x, const char* what) {
    if (!std::isfinite(x))
        throw ArithmeticFault(std::string(what) + " is not finite");
    return x;
}
// A library the calculation asks (the expression library) could not be loaded or lacks its export:
// the run ends as when the calculation library is missing, with its message and no results.
struct LibraryUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline double Divide(double a, double b, const char* what) {
    if (b == 0)
        throw ArithmeticFault(std::string("division by zero in ") + what);
    return Finite(a / b, what);
}
inline double Ln(double x, const char* what) {
    if (!(x > 0))
        throw ArithmeticFault(std::string("logarithm of a number that is not positive in ") + what);
    return Finite(std::log(x), what);
}

// The smallest of the values taken in order, a later one replacing only when strictly smaller.
inline double Smallest(std::initializer_list<double> values) {
    double least = *values.begin();
    for (double v : values)
        if (v < least)
            least = v;
    return least;
}
// A limit that cannot go below nothing: negative values become 0.
inline double NotBelowZero(double x) { return x < 0 ? 0.0 : x; }

// Named access to the doubles of a record's bytes (offsets from the key's description).
class RecordValues {
public:
    explicit RecordValues(unsigned char* bytes) : m_bytes(bytes) {}
    double operator[](const moment::Field& f) const { return moment::ReadDouble(m_bytes, f.offset); }
    // Stores a result; a result that is not finite is a fault (and is not stored).
    void set(const moment::Field& f, double v) { moment::WriteDouble(m_bytes, f.offset, Finite(v, f.name)); }
    // The model text at the record's start, up to its NUL.
    std::string modelText() const;

private:
    unsigned char* m_bytes;
};

inline std::string RecordValues::modelText() const {
    const char* p = reinterpret_cast<const char*>(m_bytes + moment::frame::ModelText);
    return std::string(p, strnlen(p, moment::frame::ModelTextSize));
}

} // namespace series
