// NQE: guided cylinders with two guide rods joined by a front plate, bores 20 to 50 mm, slide
// bearings (NQEM) or ball bushings (NQEL). Record offsets, the constants' meanings and the formulas
// are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NQE.h"
#include "moment/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace moment {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double SteelModulus = 206000;      // N/mm², guide rods
constexpr double VerticalLoadRatio = 0.5;    // share of the thrust that may hold a lifted load
constexpr double Lateral = 2;                // MS 2: the tip load acts across gravity
constexpr double VerticalMounting = 3;       // MS 3
constexpr double WithRearPlate = 2;          // rear-plate option code

} // namespace

void CalculateNQE(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Finite(value)); };

    const double ms = get(frame::MS);
    const double pressure = get(nqe::P);
    const double meanSpeed = get(nqe::Va);
    const double stroke = get(nqe::St);
    const double tipLoad = get(nqe::F);
    const double eccentricLoad = get(nqe::W);
    const double eccentricity = std::fabs(get(nqe::E));
    const bool vertical = ms == VerticalMounting;

    const double rod = get(nqe::d1);
    const double rods = get(nqe::Z);
    const double span = get(nqe::L1);        // between the two bushings of one rod
    const double overhang0 = get(nqe::L2);   // front bushing to plate centre at stroke 0
    const double bushingRating = get(nqe::C1);
    const double allowableStress = get(nqe::Mf);

    // Moving parts: plate and rods (the rods grow with the stroke), the rear plate when fitted.
    double movingParts = get(nqe::W1) + get(nqe::M) * stroke;
    if (get(nqe::RearPlate) == WithRearPlate)
        movingParts += get(nqe::MJ);
    const double load = (vertical ? eccentricLoad : tipLoad) / Gravity;   // the load's mass, kg
    const double movingMass = movingParts + std::max(load, 0.0);
    const double speedCap = get(nqe::H);
    put(nqe::MovingMass, movingMass);
    put(nqe::Energy, KineticEnergy(movingMass, CollisionSpeed(meanSpeed)));
    put(nqe::SpeedMin, get(nqe::I1));
    put(nqe::SpeedMax, std::min(speedCap, MeanSpeedForEnergy(get(nqe::EMax), movingMass, speedCap)));

    // Each rod is held in its bushings and joined to the others by the plate: a beam fixed at both
    // ends whose far end moves without turning (fixed-guided), of free length L.
    const double length = overhang0 + stroke;
    const double inertia = Pi * std::pow(rod, 4) / 64;
    const double section = Pi * std::pow(rod, 3) / 32;
    put(nqe::RodLength, length);
    // Per rod: the bending stress at the ends (moment P·L/2) and the front bushing's reaction
    // P·(1 + L/(2·L1)) each stay within their ratings.
    const double byStress = length > 0 ? 2 * allowableStress * section / length
                                       : std::numeric_limits<double>::infinity();
    const double byBushing = span > 0 ? bushingRating / (1 + length / (2 * span)) : 0.0;
    const double capacity = rods * std::min(byStress, byBushing);
    const double weight = movingParts * Gravity;
    const bool rated = stroke > 0 && stroke <= get(nqe::Mst);
    double tipLoadMax = 0;
    if (rated) {
        // Horizontal: the parts' weight adds to the tip load; lateral: it acts across it.
        tipLoadMax = ms == Lateral ? std::sqrt(std::max(capacity * capacity - weight * weight, 0.0))
                                   : capacity - weight;
    }
    put(nqe::TipLoadRated, rated ? 1.0 : 0.0);
    put(nqe::TipLoadMax, std::max(tipLoadMax, 0.0));

    // Deflection of the plate in the direction of the tip load.
    double deflection = 0;
    if (!vertical && rods > 0 && inertia > 0) {
        const double inDirection = ms == Lateral ? tipLoad : tipLoad + weight;
        deflection = inDirection / rods * std::pow(length, 3) / (12 * SteelModulus * inertia);
    }
    put(nqe::Deflection, deflection);

    // Vertical: the thrust lifts load and moving parts; the moment W·e of an eccentric load is taken
    // by the rods (bending) and their bushing pairs (a couple across the span).
    const double bore = get(nqe::D);
    const double liftable = VerticalLoadRatio * pressure * Pi / 4 * bore * bore - weight;
    const double momentMax = rods * std::min(allowableStress * section, bushingRating * span);   // N·mm
    const double byMoment = eccentricity > 0 ? momentMax / eccentricity : std::numeric_limits<double>::infinity();
    put(nqe::LiftLoadMax, std::max(liftable, 0.0));
    put(nqe::PlateMomentMax, momentMax / 1000);
    put(nqe::EccentricLoadMax, std::max(std::min(liftable, byMoment), 0.0));
}

} // namespace moment
