#include "moment/Physics.h"

#include <cmath>
#include <limits>

namespace moment::physics {

Mounting MountingOf(double ms) {
    if (ms == 2)
        return Mounting::Ceiling;
    if (ms == 3)
        return Mounting::Wall;
    if (ms == 4)
        return Mounting::Vertical;
    return Mounting::Horizontal;
}

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

double Reported(double x) {
    return std::isfinite(x) ? x : NaN;
}

double Least(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        return NaN;
    return b < a ? b : a;
}

double Greatest(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        return NaN;
    return b > a ? b : a;
}

double NotNegative(double x) {
    return x < 0 ? 0 : x;
}

double CollisionSpeed(double meanSpeed) {
    return CollisionSpeedFactor * std::fabs(meanSpeed);
}

double KineticEnergy(double mass, double speed) {
    const double v = speed / 1000;
    return 0.5 * mass * v * v;
}

double MeanSpeedForEnergy(double allowableEnergy, double movingMass, double cap) {
    if (std::isnan(allowableEnergy) || std::isnan(movingMass))
        return NaN;
    if (movingMass <= 0)
        return cap;
    if (allowableEnergy <= 0)
        return 0;
    const double collision = std::sqrt(2 * allowableEnergy / movingMass) * 1000;
    return Least(collision / CollisionSpeedFactor, cap);
}

Moments StaticMoments(Mounting mounting, double mass, double armX, double armY, double armZ) {
    const double weight = mass * Gravity;
    const double x = std::fabs(armX) * weight / 1000;
    const double y = std::fabs(armY) * weight / 1000;
    const double z = std::fabs(armZ) * weight / 1000;
    switch (mounting) {
    case Mounting::Vertical:   // weight along the stroke
        return {z, y, 0};
    case Mounting::Wall:       // weight across the stroke, in the table plane
        return {0, x, z};
    case Mounting::Horizontal: // weight normal to the table
    case Mounting::Ceiling:
        break;
    }
    return {x, 0, y};
}

WeightShares SixMountingShares(double ms, double thetaDegrees) {
    const int mounting = ms >= 1 && ms <= 6 ? static_cast<int>(ms) : 1;
    const double theta = thetaDegrees * 3.14159265358979323846 / 180;
    switch (mounting) {
    case 2: return {Mounting::Ceiling, 1, 0};
    case 3: return {Mounting::Wall, 1, 0};
    case 4: return {Mounting::Horizontal, 0, 1};
    case 5: return {Mounting::Horizontal, std::cos(theta), std::sin(theta)};
    case 6: return {Mounting::Ceiling, std::cos(theta), std::sin(theta)};
    default: return {Mounting::Horizontal, 1, 0};
    }
}

double SlideUnitPressureMin(double liftedMass, double bore) {
    constexpr double ratedMin = 0.1;    // MPa
    constexpr double liftRatio = 0.5;   // share of the thrust that may lift the weight
    return Greatest(ratedMin, liftedMass * Gravity / (liftRatio * 3.14159265358979323846 / 4 * bore * bore));
}

double ImpactForce(double cushionCoefficient, double collisionSpeed, double mass) {
    return cushionCoefficient * (collisionSpeed / 1000) * mass * Gravity;
}

Moments DynamicMoments(double impactForce, double armY, double armZ) {
    return {DynamicMomentShare * impactForce * std::fabs(armZ) / 1000,
            DynamicMomentShare * impactForce * std::fabs(armY) / 1000, 0};
}

double SpeedDerating(double speed) {
    const double magnitude = std::fabs(speed);
    if (std::isnan(magnitude))
        return NaN;
    return magnitude > DeratingSpeed ? DeratingSpeed / magnitude : 1;
}

double Ratio(double value, double allowable) {
    if (std::isnan(value) || std::isnan(allowable))
        return NaN;
    return allowable > 0 ? value / allowable : 0;
}

GuideCheck CheckGuide(Mounting mounting, double mass, double armX, double armY, double armZ, double cushion,
                      double meanSpeed, const Moments& rating, double massRating) {
    GuideCheck g;
    const double collision = CollisionSpeed(meanSpeed);
    g.statics = StaticMoments(mounting, mass, armX, armY, armZ);
    g.dynamics = DynamicMoments(ImpactForce(cushion, collision, mass), armY, armZ);
    const auto derated = [&rating](double factor) {
        return Moments{rating.pitch * factor, rating.yaw * factor, rating.roll * factor};
    };
    g.staticMax = derated(SpeedDerating(meanSpeed));
    g.dynamicMax = derated(SpeedDerating(collision));
    g.loadFactor = (mounting == Mounting::Vertical ? 0 : Ratio(mass, massRating)) +
                   Ratio(g.statics.pitch, g.staticMax.pitch) + Ratio(g.statics.yaw, g.staticMax.yaw) +
                   Ratio(g.statics.roll, g.staticMax.roll) + Ratio(g.dynamics.pitch, g.dynamicMax.pitch) +
                   Ratio(g.dynamics.yaw, g.dynamicMax.yaw);
    return g;
}

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double SteelModulus = 206000;   // N/mm², guide rods
double RodInertia(double d) { return Pi * d * d * d * d / 64; }
double RodSection(double d) { return Pi * d * d * d / 32; }
} // namespace

double GuideRodLength(const GuideRods& rods, double stroke) {
    return rods.overhang + stroke;
}

double GuideRodCapacity(const GuideRods& rods, double stroke) {
    const double length = GuideRodLength(rods, stroke);
    // Per rod p: moment p·L at the front bushing, reaction p·(1 + L/L1) there. No length leaves the
    // bushing to decide.
    const double byStress = rods.bendingStress * RodSection(rods.diameter) / length;
    const double byBushing = rods.bushingRating / (1 + length / rods.span);
    return rods.count * Least(byStress, byBushing);
}

double TipLoadAllowed(double capacity, double weight, bool weightAcross) {
    return NotNegative(weightAcross ? std::sqrt(NotNegative(capacity * capacity - weight * weight))
                                    : capacity - weight);
}

double GuideRodDeflection(const GuideRods& rods, double stroke, double tipLoad) {
    const double length = GuideRodLength(rods, stroke);
    return tipLoad / rods.count * length * length * (length + rods.span) /
           (3 * SteelModulus * RodInertia(rods.diameter));
}

namespace {
constexpr double BucklingSafety = 3;               // thrust over the rod's Euler load still allowed
constexpr double RodDeflectionShare = 1.0 / 1000;   // rod-end deflection allowed, of the free length
constexpr double VerticalLoadRatio = 0.5;           // share of the thrust that may hold a lifted load
constexpr double PlainRodRatedPressure = 1.0;       // MPa, the plain-rod series' rating
constexpr double PlainRodMeanSpeedMin = 50;         // mm/s: slower, a small cylinder sticks and slips
} // namespace

double GuidedTableMassMax(Mounting mounting, double rating, double pressure, double bore,
                          double movingParts) {
    if (mounting != Mounting::Vertical)
        return rating;
    const double thrust = pressure * Pi / 4 * bore * bore;
    return Least(rating, NotNegative(VerticalLoadRatio * thrust / Gravity - movingParts));
}

PlainRodCheck CheckPlainRod(const PlainRod& rod, const PlainRodLoad& load) {
    PlainRodCheck c;
    const double area = Pi / 4 * rod.bore * rod.bore;
    const double rigidity = rod.modulus * RodInertia(rod.rod);
    const double freeLength = rod.protrusion + std::fabs(load.stroke);
    // No free length gives an infinite Euler load: the rating decides.
    const double euler = Pi * Pi * rigidity / ((2 * freeLength) * (2 * freeLength));
    c.pressureMax = Least(PlainRodRatedPressure, euler / (BucklingSafety * area));
    c.endSpeed = CollisionSpeed(load.meanSpeed);
    c.endSpeedMin = CollisionSpeed(PlainRodMeanSpeedMin);
    // The bumper takes load and moving parts at the stroke end (no limit when nothing moves).
    const double v = c.endSpeed / 1000;
    double massMax = 2 * load.bumperEnergy / (v * v) - load.movingParts;
    if (!load.vertical) {
        // The weight hangs at the free length plus the load's distance: a cantilever with an end load.
        const double arm = freeLength + std::fabs(load.along);
        massMax = Least(massMax, 3 * rigidity * RodDeflectionShare / (arm * arm) / Gravity);
    } else {
        // The weight runs along the rod; off the axis it bends the rod with a constant moment.
        massMax = Least(massMax, 2 * rigidity * RodDeflectionShare / (freeLength * std::fabs(load.offAxis)) / Gravity);
        massMax = Least(massMax, VerticalLoadRatio * load.pressure * area / Gravity - load.movingParts);
    }
    c.massMax = NotNegative(massMax);
    return c;
}

double PlateMomentCapacity(const GuideRods& rods) {
    return rods.count * Least(rods.bendingStress * RodSection(rods.diameter), rods.bushingRating * rods.span);
}

PlateCheck CheckGuidedPlate(const GuidedPlate& cylinder, const PlateLoad& load) {
    PlateCheck c;
    const double v = CollisionSpeed(load.meanSpeed);
    c.energy = KineticEnergy(load.mass + load.movingParts, v);
    if (load.vertical) {
        const double momentMax = PlateMomentCapacity(cylinder.rods);   // N·mm
        const double arm = std::hypot(load.along, load.across);
        c.moment = load.mass * Gravity * arm / 1000;
        const double d = cylinder.bore, r = cylinder.pistonRod;
        const double area = load.retracting ? Pi / 4 * (d * d - r * r) : Pi / 4 * d * d;
        const double lifted = VerticalLoadRatio * load.pressure * area / Gravity - load.movingParts;
        c.massMax = NotNegative(Least(lifted, momentMax / (Gravity * arm)));
    } else {
        // The weight sits beyond the plate: the rods' arm grows by `along`. Beside the plate's centre
        // it twists the plate about the stroke axis; the rods slide in their bushings and cannot take
        // a torque, so it comes on them as opposite forces m·g·|across|/pitch. Side by side across the
        // weight, the more loaded rod takes that force on top of its half of the weight of load and
        // moving parts, each rod a cantilever from its front bushing.
        GuideRods rods = cylinder.rods;
        rods.overhang += std::fabs(load.along);
        const double perRod = GuideRodCapacity(rods, load.stroke) / rods.count;   // N
        const double shareOfLoad = 1 / rods.count + std::fabs(load.across) / cylinder.pitch;
        c.moment = load.mass * Gravity * std::fabs(load.across) / 1000;
        c.massMax = NotNegative((perRod - load.movingParts * Gravity / rods.count) / (Gravity * shareOfLoad));
    }
    return c;
}

double StopperMassMax(const GuidedPlate& cylinder, double stroke, const Stopper& stopper) {
    const double v = stopper.transferSpeed / 60;   // m/s
    GuideRods rods = cylinder.rods;
    rods.overhang += std::fabs(stopper.height);
    const double force = GuideRodCapacity(rods, stroke);   // N the rods take at the hit
    // ½·M·v² within the absorber's energy, and as mean force over its stroke within the rods'.
    const double byEnergy = 2 * stopper.absorberEnergy / (v * v);
    const double byRods = 2 * force * (stopper.absorberStroke / 1000) / (v * v);
    return NotNegative(Least(Least(byEnergy, byRods), stopper.heaviestWork));
}

} // namespace moment::physics
