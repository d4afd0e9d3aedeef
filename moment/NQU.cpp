// NQU: miniature guided cylinders, bores 6 and 10 mm, the load on the guided plate. Record offsets,
// the constants' meanings, the load-chart curves and the formulas are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NQU.h"
#include "moment/Physics.h"

#include <cmath>
#include <limits>

namespace moment {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double PressureMin = 0.15;    // MPa: below it the small piston's seals hold it back
constexpr double RatedPressure = 0.7;   // MPa
constexpr double MeanSpeedMin = 50;     // mm/s: slower, the piston sticks and slips
constexpr double EndSpeedMax = 700;     // mm/s at the stroke end, the bumpers' rating
constexpr double VerticalLoadRatio = 0.5;
constexpr double VerticalMounting = 1;

// The catalogue's load chart: per curve (the guide's extension class at a stroke), the moment the
// guide takes about its centre and the load it carries at the plate's centre.
struct LoadCurve {
    double momentMax;   // N·m
    double loadMax;     // N
};
constexpr LoadCurve Curves[] = {{0.25, 15}, {0.18, 12}, {0.60, 30}, {0.45, 25}};

LoadCurve CurveOf(double number) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < int(sizeof Curves / sizeof Curves[0]); ++i)
        if (number == i + 1)
            return Curves[i];
    return {nan, nan};   // a curve the library does not know allows nothing certain
}

} // namespace

void CalculateNQU(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    put(nqu::PressureMin, PressureMin);
    put(nqu::PressureMax, RatedPressure);
    const double endSpeed = CollisionSpeed(get(nqu::Va));
    put(nqu::EndSpeed, endSpeed);
    put(nqu::SpeedMin, CollisionSpeed(MeanSpeedMin));
    put(nqu::SpeedMax, EndSpeedMax);

    const double movingParts = get(nqu::WL);
    const double load = get(nqu::m);
    put(nqu::Energy, KineticEnergy(load + movingParts, endSpeed));

    // Moments about the guide's centre, whose line the plate's centre lies on: the weight at its arm
    // across the guide (vertical: L; horizontal: L1 along, L2 across the stroke). No arm, no limit.
    const LoadCurve curve = CurveOf(get(nqu::CurveNumber));
    double massMax = 0;
    if (get(frame::MS) == VerticalMounting) {
        const double bore = get(nqu::D);
        massMax = VerticalLoadRatio * get(nqu::P) * (Pi / 4 * bore * bore) / Gravity - movingParts;
        massMax = Least(massMax, 1000 * curve.momentMax / (Gravity * std::fabs(get(nqu::L))));
    } else {
        massMax = curve.loadMax / Gravity - movingParts;
        massMax = Least(massMax, 1000 * curve.momentMax / (Gravity * std::hypot(get(nqu::L1), get(nqu::L2))));
    }
    put(nqu::MassMax, NotNegative(massMax));
}

} // namespace moment
