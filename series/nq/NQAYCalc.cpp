#include "series/nq/NQAYCalc.h"

#include <cmath>

namespace nq::nqay {

namespace {

using series::Divide;
using series::NotBelowZero;
using series::Smallest;

constexpr double Pi = 3.14159265358979323846;
constexpr double Gravity = 9.8;
// Densities, kg/mm³: the aluminium plate and the steel guide rods.
constexpr long double Aluminium = 2.7L;
constexpr long double Steel = 7.8L;
// Share of the guide rods' bending rating a load may take.
constexpr long double RodRating = 0.738L;

} // namespace

void Reset(unsigned char* record) {
    series::RecordValues rec(record);
    rec.set(Pmax, 1.0);
    rec.set(Vmin, 50);
    rec.set(Pmin, 0.1);
    rec.set(Vmax, 500);
    rec.set(a, 1.4);
}

void Calculate(unsigned char* record) {
    series::RecordValues rec(record);
    rec.set(V, rec[a] * rec[Va]);
    const double speed = rec[V] / 1000;   // m/s
    // Everything that moves reaches the stop: the load and the cylinder's own moving parts.
    rec.set(E, std::pow(speed, 2) * ((rec[m] + rec[mk]) * 0.5));
    rec.set(F, rec[D] * rec[D] * Pi / 4 * rec[P]);
    const bool vertical = rec[MS] == 1;
    if (vertical)
        rec.set(I, std::sqrt(std::pow(rec[L1], 2) + std::pow(rec[L2], 2)) * (Gravity * rec[m]) / 1000);

    // Thrust (with the load factor's margin; lifted vertically, the moving parts too) and the stop's
    // energy rating, each as the load mass it allows.
    rec.set(ma1, Divide(rec[F] * rec[r], Gravity, "ma1") - (vertical ? rec[mk] : 0.0));
    rec.set(ma2, Divide(2 * rec[Ea], std::pow(speed, 2), "ma2") - rec[mk]);
    if (vertical) {
        // The load's weight at its offset against the allowable moment; a load on the axis is taken
        // at 1 mm.
        if (std::pow(rec[L1], 2) + std::pow(rec[L2], 2) == 0)
            rec.set(L2, 1);
        const double arm = std::sqrt(std::pow(rec[L1], 2) + std::pow(rec[L2], 2));
        rec.set(ma3, Divide(rec[Ia] * 1000, arm * Gravity, "ma3"));
        rec.set(ma1, NotBelowZero(rec[ma1]));
        rec.set(ma2, NotBelowZero(rec[ma2]));
        rec.set(ma3, NotBelowZero(rec[ma3]));
        rec.set(ma, Smallest({rec[ma1], rec[ma2], rec[ma3]}));
        return;
    }

    // Horizontal: the stop's allowance shared between the guide rods at the sideways offset L2.
    if (rec[L2] == 0)
        rec.set(L2, 1);
    rec.set(ma3, Divide(rec[ma2] * rec[L3] / 2 * 0.8, rec[L2], "ma3"));
    rec.set(ma1, NotBelowZero(rec[ma1]));
    rec.set(ma2, NotBelowZero(rec[ma2]));
    rec.set(ma3, NotBelowZero(rec[ma3]));
    if (rec.modelText().compare(0, 5, "NQAYM") == 0) {
        // Slide bearings: their rated moment over the arm from the bearing to the load.
        rec.set(ma4, Divide(rec[IA], rec[L1] + rec[st] + rec[B], "ma4") - rec[mk]);
    } else {
        // Ball bushings: the guide rods' bending rating less the weight of the plate and of the rods
        // themselves (each rod's weight acting at its own centre), balanced about the bushings.
        const long double micro = std::pow(10.0L, -6);
        rec.set(Wa, double(rec[T] * rec[S] * rec[FA] * Aluminium * micro));
        rec.set(Wb, double(rec[d] * rec[d] * Pi / 4 * (rec[Lo] + rec[st]) * Steel * micro));
        const double carried = 2 * (double(RodRating) * rec[C] * rec[L] + 1.5 * rec[Wb] * (rec[Lo] + rec[st] + rec[H]));
        const double arm = 3 * (rec[st] + rec[L1] + rec[A]) + 3 * rec[L] + 2 * rec[st];
        rec.set(ma4, Divide(carried, arm, "ma4") - rec[Wa] - 2 * rec[Wb] - rec[mk]);
    }
    rec.set(ma4, NotBelowZero(rec[ma4]));
    rec.set(ma, Smallest({rec[ma1], rec[ma2], rec[ma3], rec[ma4]}));
}

const std::vector<const char*>& DebugFields() {
    static const std::vector<const char*> fields = {
        "MS",  "P",  "st", "Va", "m",  "L0", "L1", "L2", "Pmax", "Vmin", "V",  "E",  "F",  "Pmin",
        "Vmax", "a", "ma", "ma1", "ma2", "ma3", "ma4", "I", "Wa", "Wb", "r", "Ea", "L3", "Lo",
        "H",   "d",  "D",  "T",  "S",  "FA", "mk", "Ia", "IA", "A",  "B",  "C",  "L"};
    return fields;
}

const std::vector<const char*>& KeptFields() {
    static const std::vector<const char*> fields = {"L0", "ma3", "ma4", "I", "Wb", "L3", "Lo", "H",
                                                    "d",  "D",   "T",   "S", "FA", "Ia", "IA", "L"};
    return fields;
}

} // namespace nq::nqay
