#include "moment/SlideTable.h"

#include "moment/MomentBlock.h"
#include "moment/Physics.h"

#include <limits>

namespace moment::slide {

namespace {
constexpr double RatedPressureMax = 0.7;   // MPa
constexpr double MeanSpeedMin = 50;        // mm/s
constexpr double RubberBumper = 20;        // g per m/s
constexpr double ShockAbsorber = 5;        // g per m/s
} // namespace

double StopCoefficient(double curve) {
    if (curve == 1)
        return RubberBumper;
    if (curve == 2)
        return ShockAbsorber;
    return std::numeric_limits<double>::quiet_NaN();
}

Output Check(const Input& in) {
    using namespace physics;
    const Mounting mounting = MountingOf(in.ms);
    Output out;
    out.pressureMax = RatedPressureMax;
    out.speedMin = MeanSpeedMin;
    out.speed = in.meanSpeed;
    // Moments about the guide centre: the load at its overhang plus the reach of the table at the
    // stroke, and the table's own weight at the reach; the stop decelerates the load through its
    // height and sideways overhang (the table's centre of gravity lies on the guide line).
    const double armX = in.lx + in.reach;
    const Moments load = StaticMoments(mounting, in.mass, armX, in.ly, in.lz);
    const Moments table = StaticMoments(mounting, in.tableMass, in.reach, 0, 0);
    const double collision = CollisionSpeed(in.meanSpeed);
    const Moments stop = DynamicMoments(ImpactForce(in.stopCoefficient, collision, in.mass), in.ly, in.lz);
    out.pitch = load.pitch + table.pitch + stop.pitch;
    out.roll = load.roll + table.roll;
    out.yaw = load.yaw + table.yaw + stop.yaw;
    // The guide carries its rated load at its rated arm: that moment is its pitch and yaw rating.
    const double rating = in.mmax * Gravity * in.ratedArm / 1000;
    out.pitchMax = rating;
    out.yawMax = rating;

    // Load mass: the catalogue's rating (vertically the weight runs along the stroke and the thrust
    // lifts it: mvmax), and the guide's summed load factor, the load pressing on the guide over mmax
    // (not vertically) plus each moment over its rating, kept at 1. Every term is the table's share
    // plus one growing with the load, so the factor is a + b·m and the heaviest load (1 − a)/b.
    const bool vertical = mounting == Mounting::Vertical;
    const auto factor = [&](double mass) {
        const Moments w = StaticMoments(mounting, mass, armX, in.ly, in.lz);
        const Moments s = DynamicMoments(ImpactForce(in.stopCoefficient, collision, mass), in.ly, in.lz);
        return (vertical ? 0 : mass / in.mmax) + (w.pitch + table.pitch + s.pitch) / rating +
               (w.roll + table.roll) / in.rollRating + (w.yaw + table.yaw + s.yaw) / rating;
    };
    const double unloaded = factor(0);
    const double byFactor = NotNegative((1 - unloaded) / (factor(1) - unloaded));
    out.massMax = Least(vertical ? in.mvmax : in.mmax, byFactor);

    out.energy = KineticEnergy(in.mass + in.tableMass, collision);
    return out;
}

void Run(const unsigned char* in, unsigned char* out, const Fields& f, double stopCoefficient) {
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, physics::Reported(value)); };
    Input i;
    i.ms = get(f.ms);
    i.meanSpeed = get(f.meanSpeed);
    i.mass = get(f.mass);
    i.lx = get(f.lx);
    i.ly = get(f.ly);
    i.lz = get(f.lz);
    i.mvmax = get(f.mvmax);
    i.mmax = get(f.mmax);
    i.ratedArm = get(f.ratedArm);
    i.reach = get(f.reach);
    i.rollRating = get(f.rollRating);
    i.tableMass = get(f.tableMass);
    i.stopCoefficient = stopCoefficient;
    const Output r = Check(i);
    put(f.pressureMax, r.pressureMax);
    put(f.speedMin, r.speedMin);
    put(f.speed, r.speed);
    put(f.massMax, r.massMax);
    put(f.pitch, r.pitch);
    put(f.roll, r.roll);
    put(f.yaw, r.yaw);
    put(f.pitchMax, r.pitchMax);
    put(f.yawMax, r.yawMax);
    put(f.energy, r.energy);
}

} // namespace moment::slide
