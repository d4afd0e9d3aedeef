#include "series/nq/NQICalc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nq::nqi {

namespace {

using series::Divide;

constexpr double Pi = 3.14159265358979323846;

// Three-way comparison that takes numbers within eps (relative, at least eps absolute) as equal, so
// a pressure of 0.3 MPa typed as 3 bar (3 x 0.1 = 0.30000000000000004) still counts as 0.3.
template <class T>
int Compare(T x, T y, T eps) {
    const T tolerance = std::max(std::min(std::fabs(x), std::fabs(y)) * eps, eps);
    if (std::fabs(x - y) <= tolerance)
        return 0;
    return x < y ? -1 : 1;
}
// The steps of the load factor are compared in extended precision, the range ends in double.
int CompareStep(double x, long double step) { return Compare<long double>(x, step, 1e-16L); }
int CompareEnd(double x, double end) { return Compare<double>(x, end, 1e-12); }

// Deceleration of the stop, m/s²: the rubber bumper brings the load to rest within 0.3 mm.
constexpr double BumperTravel = 0.0003;   // m

} // namespace

void Reset(unsigned char* record) {
    series::RecordValues rec(record);
    rec.set(Pmax, 1.0);
    rec.set(Vmin, 50);
    rec.set(Pmin, 0.1);
    rec.set(Vmax, 200);
    rec.set(Lmax, 400);
    rec.set(g, 9.8);
    rec.set(a, 1.4);
}

double LoadFactor(double p) {
    // A pressure that is no finite number has no factor: the run ends rather than lift with the largest.
    if (!std::isfinite(p))
        return std::numeric_limits<double>::quiet_NaN();
    double factor = 1.0;
    if (CompareEnd(p, 0) >= 0 && CompareStep(p, 0.3L) < 0)
        factor = 0.4;
    if (CompareStep(p, 0.3L) >= 0 && CompareStep(p, 0.4L) < 0)
        factor = 0.5;
    if (CompareStep(p, 0.4L) >= 0 && CompareEnd(p, 10) <= 0)
        factor = 0.6;
    return factor;
}

void Calculate(unsigned char* record) {
    series::RecordValues rec(record);
    rec.set(V, rec[a] * rec[Va]);
    rec.set(r, LoadFactor(rec[P]));
    const double gravity = rec[g];
    if (rec[MS] == 2) {
        // Vertical: the thrust lifts the load with the load factor's margin, and the guide takes the
        // moment of the load's eccentric distance L under the stop's deceleration plus twice its
        // weight (the rebound).
        rec.set(ma1, Divide(std::pow(rec[D], 2) * (Pi / 4) * rec[P] * rec[r], gravity, "ma1"));
        const double speed = rec[V] / 1000;                                        // m/s
        const double deceleration = 0.5 * std::pow(speed, 2) / BumperTravel;      // m/s²
        rec.set(ma2, Divide(rec[I], (deceleration + 2 * gravity) * rec[L] / 1000, "ma2"));
        rec.set(ma, rec[ma1] < rec[ma2] ? rec[ma1] : rec[ma2]);
    } else {
        // Horizontal: the front guide bushing's rating from its PV limit at the sliding speed, in
        // kgf, carried over the bushing span L1 to the load at st + L + L1 from the rear bushing.
        const double pvRating = Pi * rec[D1] * rec[L1] * 0.05 / 200 * 600;
        const double bushing = Divide(pvRating, 60 * rec[V] / 1000 * 2, "ma");
        const double lever = Divide(bushing * gravity * rec[L1] / 1000, (rec[st] + rec[L] + rec[L1]) / 1000, "ma");
        rec.set(ma, Divide(lever, gravity, "ma"));
    }
}

const std::vector<const char*>& DebugFields() {
    static const std::vector<const char*> fields = {"MS",  "P",    "st", "Va", "m", "Pmax", "Vmin", "V",
                                                    "ma",  "ma1",  "ma2", "Pmin", "Vmax", "r", "Lmax", "g",
                                                    "L",   "D",    "D1", "L1", "I", "a"};
    return fields;
}

const std::vector<const char*>& KeptFields() {
    static const std::vector<const char*> fields = {"D", "D1", "L1", "I"};
    return fields;
}

} // namespace nq::nqi
