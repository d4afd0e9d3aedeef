// RV4K (also serving RV4KW) and RV4D (also RV4DW): guided rodless cylinders, bores 16 to 63 mm, long
// strokes, a stroke adjuster at each end; RV4D rides on a double guide and has its own catalogue, the
// record and the mechanics are the same. Record offsets, the constants' meanings and the formulas are
// in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/RV4K.h"
#include "moment/Physics.h"

namespace moment {
namespace {

// Rated pressure of the series' seals and end covers.
constexpr double RatedPressure = 0.8;
// Below this mean speed the magnetically coupled carriage starts to stick-slip.
constexpr double MeanSpeedMin = 50;
// Share of the theoretical thrust that may hold a load in vertical mounting.
constexpr double VerticalLoadRatio = 0.5;
constexpr double Pi = 3.14159265358979323846;

} // namespace

void CalculateRV4K(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(frame::MS));
    const double pressure = get(frame::P);
    const double meanSpeed = get(frame::Va);
    const double mass = get(rv4k::Mass);
    const double lx = get(rv4k::Lx), ly = get(rv4k::Ly), lz = get(rv4k::Lz);

    const double bore = get(rv4k::Bore);
    const double massRating = get(rv4k::Mmax);   // of this mounting
    const double m1max = get(rv4k::M1max), m2max = get(rv4k::M2max), m3max = get(rv4k::M3max);
    const double guideOffset = get(rv4k::GuideOffset);   // guide centre to the carriage top
    const double movingParts = get(rv4k::MovingParts);   // carriage, piston and their magnets

    // Pressure and speed: the slower-rated adjuster of the two ends sets the top speed.
    put(rv4k::PressureMax, RatedPressure);
    put(rv4k::SpeedMin, MeanSpeedMin);
    put(rv4k::SpeedMax, Least(get(rv4k::Vamax1), get(rv4k::Vamax2)));

    // Load mass: the carriage's rating in this mounting; lifting, also what the thrust holds once it
    // holds the carriage and piston.
    const double thrust = pressure * Pi / 4 * bore * bore;   // N
    double massMax = massRating;
    if (mounting == Mounting::Vertical)
        massMax = Least(massMax, NotNegative(VerticalLoadRatio * thrust / Gravity - movingParts));
    put(rv4k::MassMax, massMax);

    // Moments about the guide centre: the overhangs are measured from the centre of the carriage top,
    // which lies the guide offset above the guide centre. The stop at either end hits the load; the
    // harder of the two adjusters counts.
    const double armZ = lz + guideOffset;
    const double collision = CollisionSpeed(meanSpeed);
    const Moments statics = StaticMoments(mounting, mass, lx, ly, armZ);
    const double delta = Greatest(get(rv4k::Delta1), get(rv4k::Delta2));
    const Moments dynamics = DynamicMoments(ImpactForce(delta, collision, mass), ly, armZ);
    put(rv4k::Pitch, statics.pitch);
    put(rv4k::Roll, statics.roll);
    put(rv4k::Yaw, statics.yaw);
    put(rv4k::DynamicPitch, dynamics.pitch);
    put(rv4k::DynamicYaw, dynamics.yaw);
    put(rv4k::PitchMax, m1max);
    put(rv4k::RollMax, m2max);
    put(rv4k::YawMax, m3max);
    put(rv4k::DynamicPitchMax, m1max);
    put(rv4k::DynamicYawMax, m3max);

    // Load factor: every share of the carriage's rating at once.
    const double factor = Ratio(mass, massRating) + Ratio(statics.pitch, m1max) + Ratio(statics.roll, m2max) +
                          Ratio(statics.yaw, m3max) + Ratio(dynamics.pitch, m1max) + Ratio(dynamics.yaw, m3max);
    put(rv4k::LoadFactorMax, 1.0);
    put(rv4k::LoadFactor, factor);

    // Energy each adjuster takes: the kinetic energy of load, carriage and piston plus the work the
    // drive (and, at the lower end of a vertical axis, their weight) does over the adjuster's stroke.
    const double movingMass = mass + movingParts;
    const double kinetic = KineticEnergy(movingMass, collision);
    const double weight = mounting == Mounting::Vertical ? movingMass * Gravity : 0;
    put(rv4k::Energy1, kinetic + (thrust + weight) * get(rv4k::S1) / 1000);
    put(rv4k::Energy2, kinetic + thrust * get(rv4k::S2) / 1000);
}

void CalculateRV4D(const unsigned char* in, unsigned char* out) {
    CalculateRV4K(in, out);
}

} // namespace moment
