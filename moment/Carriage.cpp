/*
 * These are the pieces the carriage records share: the thrust of a bore, the load mass a mounting
 * allows, the energy each end's adjuster takes, and the moment rows with their ratings and load
 * factor. Callers get the thrust from Thrust first and pass it to both MassMax and
 * AdjusterEnergies. PutMoments writes every value through Reported.
 */
#include "moment/Carriage.h"

#include "moment/MomentBlock.h"

namespace moment::carriage {
namespace {
// Share of the theoretical thrust that may hold a load in vertical mounting.
constexpr double VerticalLoadRatio = 0.5;
constexpr double Pi = 3.14159265358979323846;
} // namespace

// MPa times mm² gives N. For example, 0.8 MPa on a 20 mm bore gives 0.8·π/4·400 ≈ 251.3 N.
double Thrust(double pressure, double bore) {
    return pressure * Pi / 4 * bore * bore;
}

double MassMax(physics::Mounting mounting, double massRating, double thrust, double movingParts) {
    using namespace physics;
    // Horizontal mounting returns the rating unchanged; the thrust plays no part.
    if (mounting != Mounting::Vertical)
        return massRating;
    // Half the thrust divided by g, less the carriage and piston, is capped by the rating and
    // never drops below zero.
    return Least(massRating, NotNegative(VerticalLoadRatio * thrust / Gravity - movingParts));
}

EndEnergies AdjusterEnergies(physics::Mounting mounting, double movingMass, double collisionSpeed, double thrust,
                             double s1, double s2) {
    using namespace physics;
    const double kinetic = KineticEnergy(movingMass, collisionSpeed);
    const double weight = mounting == Mounting::Vertical ? movingMass * Gravity : 0;
    // The /1000 turns mm into m. For example, horizontally with 0.1 J kinetic energy, 251.3 N of
    // thrust and s1 = 2 mm, the first end takes 0.1 + 0.503 ≈ 0.603 J. Only the first end adds the
    // weight.
    return {kinetic + (thrust + weight) * s1 / 1000, kinetic + thrust * s2 / 1000};
}

void PutMoments(unsigned char* out, const MomentSlots& k, physics::Mounting mounting, double mass, double lx,
                double ly, double armZ, double impactForce, const Rating& rating) {
    using namespace physics;
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };
    const Moments statics = StaticMoments(mounting, mass, lx, ly, armZ);
    const Moments dynamics = DynamicMoments(impactForce, ly, armZ);
    put(k.pitch, statics.pitch);
    put(k.roll, statics.roll);
    put(k.yaw, statics.yaw);
    put(k.dynamicPitch, dynamics.pitch);
    put(k.dynamicYaw, dynamics.yaw);
    put(k.pitchMax, rating.m1);
    put(k.rollMax, rating.m2);
    put(k.yawMax, rating.m3);
    // The dynamic limits reuse the static pitch and yaw ratings.
    put(k.dynamicPitchMax, rating.m1);
    put(k.dynamicYawMax, rating.m3);
    // The load factor sums six shares of the rating, one of them the mass, and is checked against
    // the 1.0 written below.
    const double factor = Ratio(mass, rating.mass) + Ratio(statics.pitch, rating.m1) +
                          Ratio(statics.roll, rating.m2) + Ratio(statics.yaw, rating.m3) +
                          Ratio(dynamics.pitch, rating.m1) + Ratio(dynamics.yaw, rating.m3);
    put(k.loadFactorMax, 1.0);
    put(k.loadFactor, factor);
}

} // namespace moment::carriage
