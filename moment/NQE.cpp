// NQE: guided cylinders with two guide rods joined by a front plate, bores 20 to 50 mm, slide
// bearings (NQEM) or ball bushings (NQEL). Record offsets, the constants' meanings and the formulas
// are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NQE.h"
#include "moment/Physics.h"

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
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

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
    const double movingMass = movingParts + NotNegative(load);
    const double speedCap = get(nqe::H);
    put(nqe::MovingMass, movingMass);
    put(nqe::Energy, KineticEnergy(movingMass, CollisionSpeed(meanSpeed)));
    put(nqe::SpeedMin, get(nqe::I1));
    put(nqe::SpeedMax, Least(speedCap, MeanSpeedForEnergy(get(nqe::EMax), movingMass, speedCap)));

    // Each rod runs in two bushings and is fixed to the plate. Nothing holds the plate against turning
    // across the stroke (the rods slide freely in their bushings, so the plate pitches and yaws with
    // the rods' ends), so each rod is a cantilever of free length L from its front bushing, whatever
    // the direction of the tip load; it rests on the two bushings, span L1 apart.
    const double length = overhang0 + stroke;
    const double inertia = Pi * std::pow(rod, 4) / 64;
    const double section = Pi * std::pow(rod, 3) / 32;
    put(nqe::RodLength, length);
    // Per rod: the bending stress at the front bushing (moment p·L) and that bushing's reaction
    // p·(1 + L/L1) each stay within their ratings. No length leaves the bushing to decide.
    const double byStress = allowableStress * section / length;
    const double byBushing = bushingRating / (1 + length / span);
    const double capacity = rods * Least(byStress, byBushing);
    const double weight = movingParts * Gravity;
    const double ratedStroke = get(nqe::Mst);
    const bool rated = stroke > 0 && stroke <= ratedStroke;
    double tipLoadMax = 0;
    if (rated) {
        // Horizontal: the parts' weight adds to the tip load; lateral: it acts across it.
        tipLoadMax = ms == Lateral ? std::sqrt(NotNegative(capacity * capacity - weight * weight))
                                   : capacity - weight;
    } else if (std::isnan(stroke) || std::isnan(ratedStroke)) {
        tipLoadMax = std::numeric_limits<double>::quiet_NaN();   // whether the chart covers it is unknown
    }
    put(nqe::TipLoadRated, rated ? 1.0 : 0.0);
    put(nqe::TipLoadMax, NotNegative(tipLoadMax));

    // Deflection of the plate in the direction of the tip load: the rod's end beyond its front
    // bushing, plus the turn the rod takes there as it bends between its bushings.
    double deflection = 0;
    if (!vertical) {
        const double inDirection = ms == Lateral ? tipLoad : tipLoad + weight;
        deflection = inDirection / rods * length * length * (length + span) / (3 * SteelModulus * inertia);
    }
    put(nqe::Deflection, deflection);

    // Vertical: the thrust lifts load and moving parts; the moment W·e of an eccentric load is taken
    // by the rods (bending) and their bushing pairs (a couple across the span). At e = 0 the moment
    // sets no limit.
    const double bore = get(nqe::D);
    const double liftable = VerticalLoadRatio * pressure * Pi / 4 * bore * bore - weight;
    const double momentMax = rods * Least(allowableStress * section, bushingRating * span);   // N·mm
    put(nqe::LiftLoadMax, NotNegative(liftable));
    put(nqe::PlateMomentMax, momentMax / 1000);
    put(nqe::EccentricLoadMax, NotNegative(Least(liftable, momentMax / eccentricity)));
}

} // namespace moment
