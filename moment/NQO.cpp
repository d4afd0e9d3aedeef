// NQO: guided cylinders with two guide rods and a front plate, bores 20 to 100 mm, slide bearings
// (NQOM) or ball bushings (NQOL), with the stroke-end energy checked. Record offsets, the constants'
// meanings and the formulas are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NQO.h"
#include "moment/Physics.h"

#include <cmath>
#include <limits>

namespace moment {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double RodBendingStress = 100;     // N/mm², allowable in the hardened guide rods
constexpr double VerticalLoadRatio = 0.5;    // share of the thrust that may hold a lifted load
constexpr double Lateral = 2;                // MS 2: the tip load acts across gravity
constexpr double VerticalMounting = 3;       // MS 3
constexpr double Retracting = 2;             // use direction: the load is lifted on the rod side

} // namespace

void CalculateNQO(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const double ms = get(frame::MS);
    const double stroke = get(nqo::St);
    const double tipLoad = get(nqo::F);
    const bool vertical = ms == VerticalMounting;

    // Only a stroke the catalogue builds can be judged at all.
    const bool buildable = stroke > 0 && stroke <= get(nqo::StMax);
    put(nqo::Validity, buildable ? 1.0 : -1.0);

    // Moving parts: plate and guide rods, piston and piston rod; the rods grow with the stroke.
    const double movingParts = get(nqo::W1) + get(nqo::Mj) + get(nqo::M) * stroke;
    const double weight = movingParts * Gravity;
    const double load = (vertical ? get(nqo::W) : tipLoad) / Gravity;   // the load's mass, kg
    const double movingMass = movingParts + NotNegative(load);
    put(nqo::MovingMass, movingMass);
    put(nqo::Energy, KineticEnergy(movingMass, CollisionSpeed(get(nqo::Va))));
    put(nqo::SpeedMin, get(nqo::I1));

    const GuideRods rods{get(nqo::Z), get(nqo::d1), get(nqo::L1), get(nqo::L2), get(nqo::C1), RodBendingStress};
    put(nqo::RodLength, GuideRodLength(rods, stroke));
    // The tip-load rating stops at Mst; beyond it no tip load is allowed.
    const double ratedStroke = get(nqo::Mst);
    double tipLoadMax = 0;
    if (stroke > 0 && stroke <= ratedStroke)
        tipLoadMax = TipLoadAllowed(GuideRodCapacity(rods, stroke), weight, ms == Lateral);
    else if (std::isnan(stroke) || std::isnan(ratedStroke))
        tipLoadMax = std::numeric_limits<double>::quiet_NaN();
    put(nqo::TipLoadMax, tipLoadMax);
    put(nqo::Deflection,
        vertical ? 0.0 : GuideRodDeflection(rods, stroke, ms == Lateral ? tipLoad : tipLoad + weight));

    // Vertical: half the thrust of the lifting side holds load and moving parts (extending: the
    // piston's face; retracting: the ring around the piston rod); the moment W·e turns the plate.
    const double bore = get(nqo::D);
    const double pistonRod = get(nqo::d2);
    const double area = get(nqo::UseDirection) == Retracting ? Pi / 4 * (bore * bore - pistonRod * pistonRod)
                                                             : Pi / 4 * bore * bore;
    const double liftable = VerticalLoadRatio * get(nqo::P) * area - weight;
    const double momentMax = PlateMomentCapacity(rods);   // N·mm
    put(nqo::LiftLoadMax, NotNegative(liftable));
    put(nqo::PlateMomentMax, momentMax / 1000);
    put(nqo::EccentricLoadMax, NotNegative(Least(liftable, momentMax / std::fabs(get(nqo::E)))));
}

} // namespace moment
