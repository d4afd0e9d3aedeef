#pragma once
// What the RV family's carriages share, whatever their record: the rated pressure and speed, the
// load a vertical axis lifts, and the moments about the guide centre with the load factor
// (docs/calculation-library.md, "RV4K").
#include "moment/Physics.h"

#include <cstddef>

namespace moment::carriage {

// Rated pressure of the series' seals and end covers.
constexpr double RatedPressure = 0.8;
// Below this mean speed the magnetically coupled carriage starts to stick-slip.
constexpr double MeanSpeedMin = 50;

// Theoretical thrust, N, of a bore in mm at a pressure in MPa.
double Thrust(double pressure, double bore);
// The carriage's rating in this mounting; lifting, also what the thrust holds once it holds the
// carriage and piston.
double MassMax(physics::Mounting mounting, double massRating, double thrust, double movingParts);

// The energy each end's adjuster takes: the kinetic energy of load, carriage and piston plus the work
// the drive (and, at the lower end of a vertical axis, their weight) does over the adjuster's stroke
// (s1, s2 in mm).
struct EndEnergies {
    double first, second;
};
EndEnergies AdjusterEnergies(physics::Mounting mounting, double movingMass, double collisionSpeed, double thrust,
                             double s1, double s2);

// Where a record takes the moments, their limits and the load factor.
struct MomentSlots {
    std::size_t pitch, roll, yaw, dynamicPitch, dynamicYaw, pitchMax, rollMax, yawMax, dynamicPitchMax,
        dynamicYawMax, loadFactorMax, loadFactor;
};
// The carriage's ratings: load mass in this mounting, pitch, roll and yaw moments.
struct Rating {
    double mass, m1, m2, m3;
};
// Static moments of the load's weight and dynamic moments of the stop's force `impactForce` about
// the guide centre (armZ: the load's height above it), each with its limit, and the load factor:
// every share of the rating at once.
void PutMoments(unsigned char* out, const MomentSlots& k, physics::Mounting mounting, double mass, double lx,
                double ly, double armZ, double impactForce, const Rating& rating);

} // namespace moment::carriage
