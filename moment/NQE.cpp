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

    // Each rod is a cantilever from its front bushing, whatever the direction of the tip load.
    const GuideRods rods{get(nqe::Z), get(nqe::d1), get(nqe::L1), get(nqe::L2), get(nqe::C1), get(nqe::Mf)};
    put(nqe::RodLength, GuideRodLength(rods, stroke));
    const double weight = movingParts * Gravity;
    const double ratedStroke = get(nqe::Mst);
    const bool rated = stroke > 0 && stroke <= ratedStroke;
    double tipLoadMax = 0;
    if (rated) {
        // Horizontal: the parts' weight adds to the tip load; lateral: it acts across it.
        tipLoadMax = TipLoadAllowed(GuideRodCapacity(rods, stroke), weight, ms == Lateral);
    } else if (std::isnan(stroke) || std::isnan(ratedStroke)) {
        tipLoadMax = std::numeric_limits<double>::quiet_NaN();   // whether the chart covers it is unknown
    }
    put(nqe::TipLoadRated, rated ? 1.0 : 0.0);
    put(nqe::TipLoadMax, tipLoadMax);

    // Deflection of the plate in the direction of the tip load.
    double deflection = 0;
    if (!vertical)
        deflection = GuideRodDeflection(rods, stroke, ms == Lateral ? tipLoad : tipLoad + weight);
    put(nqe::Deflection, deflection);

    // Vertical: the thrust lifts load and moving parts; the moment W·e of an eccentric load is taken
    // by the rods (bending) and their bushing pairs (a couple across the span). At e = 0 the moment
    // sets no limit.
    const double bore = get(nqe::D);
    const double liftable = VerticalLoadRatio * pressure * Pi / 4 * bore * bore - weight;
    const double momentMax = PlateMomentCapacity(rods);   // N·mm
    put(nqe::LiftLoadMax, NotNegative(liftable));
    put(nqe::PlateMomentMax, momentMax / 1000);
    put(nqe::EccentricLoadMax, NotNegative(Least(liftable, momentMax / eccentricity)));
}

} // namespace moment
