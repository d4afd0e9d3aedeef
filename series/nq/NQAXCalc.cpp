#include "series/nq/NQAXCalc.h"

#include <cmath>

namespace nq::nqax {

namespace {

using series::Divide;
using series::Ln;
using series::NotBelowZero;
using series::Smallest;

constexpr double Pi = 3.14159265358979323846;
constexpr double Gravity = 9.8;

} // namespace

void Reset(unsigned char* record) {
    series::RecordValues rec(record);
    rec.set(Pmax, 0.7);
    rec.set(Vmin, 50);
    rec.set(Pmin, 0.15);
    rec.set(Vmax, 300);   // the table's value replaces it in every run
    rec.set(a, 1.4);
}

void Calculate(unsigned char* record) {
    series::RecordValues rec(record);
    rec.set(V, rec[a] * rec[Va]);
    const double speed = rec[V] / 1000;   // m/s
    // The stop's rating Ea is given for the load alone (the pistons' own energy is allowed for).
    rec.set(E, std::pow(speed, 2) * (0.5 * rec[m]));
    // Two bores push side by side.
    rec.set(F, rec[D] * rec[D] * Pi / 4 * rec[P] * 2);
    const bool vertical = rec[MS] == 1;
    const double offset2 = std::pow(rec[L1], 2) + std::pow(rec[L2], 2);
    if (vertical) {
        // The allowable moment is stored as kg·mm: the mass it allows at 1 mm.
        rec.set(Ia, Gravity * rec[Imax] / 1000);
        rec.set(I, std::sqrt(offset2) * (Gravity * rec[m]) / 1000);
    }
    rec.set(ma1, Divide(rec[F] * rec[r], Gravity, "ma1"));
    rec.set(ma2, Divide(2 * rec[Ea], std::pow(speed, 2), "ma2"));
    if (vertical) {
        if (offset2 == 0)
            rec.set(L2, 1);
        rec.set(ma3, Divide(rec[Imax], std::sqrt(std::pow(rec[L1], 2) + std::pow(rec[L2], 2)), "ma3"));
        rec.set(ma1, NotBelowZero(rec[ma1]));
        rec.set(ma2, NotBelowZero(rec[ma2]));
        rec.set(ma3, NotBelowZero(rec[ma3]));
        rec.set(ma, Smallest({rec[ma1], rec[ma2], rec[ma3]}));
        return;
    }
    // Horizontal: the guide's catalogue law, falling with the logarithm of the overhang st + L1,
    // then the torque of a sideways offset L2 shared over the rod pitch C.
    rec.set(ma3, NotBelowZero(rec[A] * Ln(rec[st] + rec[L1], "ma3") + rec[B]));
    if (rec[L2] == 0)
        rec.set(L2, 1);
    rec.set(ma4, Divide(0.8 * rec[ma3] * rec[C], 2 * rec[L2], "ma4"));
    rec.set(ma, Smallest({rec[ma1], rec[ma2], rec[ma3], rec[ma4]}));
}

const std::vector<const char*>& DebugFields() {
    static const std::vector<const char*> fields = {
        "MS", "P",  "st", "Va",  "m",   "L1",  "L2",  "Pmin", "Pmax", "Vmin", "Vmax", "Imax", "V", "E", "F",
        "a",  "ma", "ma1", "ma2", "ma3", "ma4", "I",  "r",    "Ea",   "Ia",   "A",    "B",    "C", "D"};
    return fields;
}

const std::vector<const char*>& KeptFields() {
    static const std::vector<const char*> fields = {"ma3", "ma4", "I", "D", "Ia", "Imax"};
    return fields;
}

} // namespace nq::nqax
