// NUR: compact cylinders with a plain rod in a bush, bores 8 to 40 mm. Record offsets, the constants'
// meanings and the formulas are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NUR.h"
#include "moment/Physics.h"

#include <algorithm>
#include <cmath>

namespace moment {
namespace {

constexpr double Pi = 3.14159265358979323846;
// The rated pressure of the series; the rod's buckling may allow less.
constexpr double RatedPressure = 1.0;
// Thrust over the Euler load of the rod that is still allowed.
constexpr double BucklingSafety = 3;
// Below this mean speed a small cylinder no longer runs smoothly.
constexpr double MeanSpeedMin = 50;
// Deflection of the rod end allowed, as a share of the rod's free length.
constexpr double DeflectionShare = 1.0 / 1000;
// Share of the thrust that may hold a load lifted vertically; the rest accelerates it.
constexpr double VerticalLoadRatio = 0.5;

} // namespace

void CalculateNUR(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const bool vertical = get(frame::MS) == 2;
    const double pressure = get(frame::P);
    const double stroke = std::fabs(get(frame::St));
    const double meanSpeed = get(frame::Va);
    const double loadL = std::fabs(get(nur::L));
    const double eccentricity = std::hypot(get(nur::Lx), get(nur::Ly));

    const double movingParts = get(nur::MovingMass);
    const double energyMax = get(nur::S);
    const double protrusion = get(nur::Protrusion);
    const double modulus = get(nur::E);
    const double bore = get(nur::Bore);
    const double rod = get(nur::Rod);

    const double area = Pi / 4 * bore * bore;                        // mm²
    const double inertia = Pi / 64 * rod * rod * rod * rod;          // mm⁴
    const double rigidity = modulus * inertia;                       // N·mm²
    const double freeLength = protrusion + stroke;                   // rod out of its bush, extended

    // Pressure: the rated pressure, unless the extended rod would buckle (fixed in the bush, free at
    // its end: effective length twice the free length). No length gives an infinite Euler load.
    const double euler = Pi * Pi * rigidity / ((2 * freeLength) * (2 * freeLength));
    put(nur::PressureMax, Least(RatedPressure, euler / (BucklingSafety * area)));

    // Speed at the stroke end, against the end speed of the slowest smooth run and the catalogue's
    // highest end speed.
    const double endSpeed = CollisionSpeed(meanSpeed);
    put(nur::EndSpeed, endSpeed);
    put(nur::SpeedMin, CollisionSpeed(MeanSpeedMin));

    // Load mass: the bumper takes the energy of load and moving parts at the stroke end (no limit
    // when nothing moves) ...
    const double v = endSpeed / 1000;
    double massMax = 2 * energyMax / (v * v) - movingParts;
    // ... the rod bends no more than its share under the load (a zero arm sets no limit) ...
    if (!vertical) {
        // The weight hangs at the rod's free length plus L: a cantilever with an end load.
        const double arm = freeLength + loadL;
        massMax = Least(massMax, 3 * rigidity * DeflectionShare / (arm * arm) / Gravity);
    } else {
        // The weight runs along the rod; off the axis it bends the rod with a constant moment.
        massMax = Least(massMax, 2 * rigidity * DeflectionShare / (freeLength * eccentricity) / Gravity);
        // ... and lifted, the thrust holds it with margin.
        massMax = Least(massMax, VerticalLoadRatio * pressure * area / Gravity - movingParts);
    }
    put(nur::MassMax, NotNegative(massMax));
}

} // namespace moment
