// KTB: compact cylinders without a guide, bores 6 to 20 mm; the load rides on the piston rod.
// Record offsets, the constants' meanings and the formulas are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/KTB.h"
#include "moment/Physics.h"

#include <cmath>

namespace moment {
namespace ktb {
// Mounting codes of this form.
constexpr double Vertical = 1;
} // namespace ktb

namespace {

constexpr double Pi = 3.14159265358979323846;
// The series' rated maximum operating pressure, MPa.
constexpr double RatedPressure = 0.7;
// Mean speed range of the series, mm/s: below the minimum a small cylinder no longer runs smoothly.
constexpr double MeanSpeedMin = 50;
constexpr double MeanSpeedCap = 500;
// Piston rod: steel, Young's modulus and allowable bending stress, N/mm².
constexpr double RodModulus = 206000;
constexpr double RodBendingStress = 100;
// Euler buckling of the rod is kept at this margin.
constexpr double BucklingSafety = 3;
// Share of the theoretical thrust that may hold a lifted load; the rest accelerates it.
constexpr double VerticalLoadRatio = 0.5;

} // namespace

void CalculateKTB(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const bool vertical = get(frame::MS) == ktb::Vertical;   // anything else is the horizontal mounting
    const double pressure = get(frame::P);
    const double meanSpeed = get(ktb::Va);
    const double mass = get(frame::M);
    const double distance = std::fabs(get(ktb::LoadDistance));
    const double eccentricity = std::fabs(get(ktb::Eccentricity));

    const double bushingMass = get(ktb::mN);
    const double ratedMass = get(ktb::mG);
    const double bore = get(ktb::BigD);
    const double rod = get(ktb::Smalld);
    const double pistonArea = Pi / 4 * bore * bore;
    const double freeLength = get(ktb::RodOut) + std::fabs(get(ktb::Stroke));   // rod out, extended

    // Pressure: the rated maximum, lowered where the full thrust would buckle the rod. At the stroke
    // end the rod is a column fixed in its bushing and free at the load, so its buckling length is
    // twice its free length. A zero length or area gives an infinite buckling pressure, which the
    // rated one undercuts.
    const double inertia = Pi * std::pow(rod, 4) / 64;
    const double buckling = Pi * Pi * RodModulus * inertia / std::pow(2 * freeLength, 2);
    put(ktb::PressureMax, Least(RatedPressure, buckling / BucklingSafety / pistonArea));

    // Speed and energy: the stop is rated for the mass mG arriving at the collision speed of the
    // top mean speed; a load of another mass may arrive as fast as carries the same energy.
    const double collision = CollisionSpeed(meanSpeed);
    const double energyMax = KineticEnergy(ratedMass, CollisionSpeed(MeanSpeedCap));
    put(ktb::SpeedMin, MeanSpeedMin);
    put(ktb::SpeedMax, MeanSpeedForEnergy(energyMax, mass, MeanSpeedCap));
    put(ktb::Energy, KineticEnergy(mass, collision));

    // Load mass. Vertically the thrust lifts the load; horizontally the rod carries it as a
    // cantilever: its bushing up to mN, and the rod's bending and torsion at the bushing, combined
    // into the equivalent moment sqrt(M² + T²) with M = W·L and T = W·l.
    // At a zero arm the bending limit is infinite and the bushing's rating decides.
    double massMax = 0;
    if (vertical) {
        massMax = VerticalLoadRatio * pressure * pistonArea / Gravity;
    } else {
        const double arm = std::hypot(distance, eccentricity);
        const double sectionModulus = Pi * rod * rod * rod / 32;
        massMax = Least(bushingMass, RodBendingStress * sectionModulus / (Gravity * arm));
    }
    put(ktb::MassMax, massMax);
}

} // namespace moment
