// LW4R: slide units whose table runs on a linear guide, driven by a cylinder of bore D, in eight
// mountings; the load sits on the table (MS 1) or is held at the end plate with a reach L0. Record
// offsets, the constants' meanings and the formulas are in docs/calculation-library.md, "LW4R".
#include "moment/Keys.h"
#include "moment/Physics.h"
#include "moment/records/LW4R.h"

#include <cmath>
#include <limits>

namespace moment {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Share of the thrust that may push a work against its friction.
constexpr double LoadRatio = 0.5;

// How the load's weight meets the table: its share normal to the table (acting as `plane` mounts
// it), its share along the stroke, and whether the table pushes a work along the machine instead.
struct Loading {
    physics::Mounting plane;
    double normal;
    double along;
    bool pushing;
};

Loading LoadingOf(double ms, double thetaDegrees) {
    using physics::Mounting;
    const double theta = thetaDegrees * Pi / 180;
    switch (ms >= 1 && ms <= 8 ? static_cast<int>(ms) : 1) {
    case 3: return {Mounting::Horizontal, 0, 1, false};                              // vertical, lifting
    case 4: return {Mounting::Horizontal, std::cos(theta), std::sin(theta), false};  // inclined, table up
    case 5: return {Mounting::Ceiling, std::cos(theta), std::sin(theta), false};     // inclined, hanging
    case 6: return {Mounting::Ceiling, 1, 0, false};
    case 7: return {Mounting::Horizontal, 0, 0, true};                               // pushing a work
    case 8: return {Mounting::Wall, 1, 0, false};
    default: return {Mounting::Horizontal, 1, 0, false};                             // 1, 2: horizontal
    }
}

// Peak deceleration of the stop in g per m/s of collision speed (as LW4D): the machine's stopper
// (msm 1) 40; the unit's end cushion (msm 2) 20 for its rubber bumpers (mhf 1), 5 for its shock
// absorbers (mhf 2); an external shock absorber (msm 3) 5. Any other number is no stop (NaN).
double StopCoefficient(double msm, double mhf) {
    if (msm == 1)
        return 40;
    if (msm == 3 || (msm == 2 && mhf == 2))
        return 5;
    if (msm == 2 && mhf == 1)
        return 20;
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

void CalculateLW4R(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const double ms = get(lw4r::MS);
    const double mass = get(lw4r::m);
    const double moving = get(lw4r::mv);
    const double meanSpeed = get(lw4r::Va);
    const double piston = Pi / 4 * get(lw4r::D) * get(lw4r::D);
    const double mu = get(lw4r::mu);
    const Loading loading = LoadingOf(ms, get(lw4r::theta));

    // Pressure: half the thrust lifts the table's moving parts and the load's share along the stroke.
    put(lw4r::PressureMin, SlideUnitPressureMin((mass + moving) * loading.along, get(lw4r::D)));
    put(lw4r::PressureMax, get(lw4r::Pmax2));

    put(lw4r::Speed, meanSpeed);
    put(lw4r::SpeedMin, SlideUnitSpeedMin);
    put(lw4r::SpeedMax, SlideUnitSpeedMax);

    // Load mass: the guide's summed load factor, as LW4D's, of one kilogram with its centre of gravity
    // at X + L0, Y, Z from the guide's centre (on the table, mounting 1, without the reach): its weight
    // pressing on the guide over the unit's rating, the moments of the weight's share normal to the
    // table and of its share along the stroke (or the friction of a pushed work), and the stop's
    // impact, each over its allowable. The load factor grows with the mass, so the heaviest load keeps
    // the sum at 1. A pushed work slides on when the table stops and rests on the machine: neither its
    // impact nor the unit's rating apply to it.
    const double reach = ms == 1 ? 0 : get(lw4r::L0);
    const double armX = get(lw4r::X) + reach;
    const double armY = get(lw4r::Y);
    const double armZ = get(lw4r::Z);
    const double alongPerKg = loading.pushing ? mu : loading.along;
    const Moments normal = StaticMoments(loading.plane, loading.normal, armX, armY, armZ);
    const Moments along = StaticMoments(Mounting::Vertical, alongPerKg, armX, armY, armZ);
    const double collision = CollisionSpeed(meanSpeed);
    const double stop = loading.pushing ? 0 : StopCoefficient(get(lw4r::msm), get(lw4r::mhf));
    const Moments impact = DynamicMoments(ImpactForce(stop, collision, 1), armY, armZ);
    const double staticShare = SpeedDerating(meanSpeed);
    const double dynamicShare = SpeedDerating(collision);
    const double pitchYaw = get(lw4r::A), roll = get(lw4r::B);
    // Plain quotients, not Ratio(): no row of its own shows a rating of 0, so it must allow nothing.
    const double perKg = (loading.pushing ? 0 : loading.normal / get(lw4r::mmax4)) +
                         (normal.pitch + along.pitch) / (pitchYaw * staticShare) +
                         (normal.yaw + along.yaw) / (pitchYaw * staticShare) +
                         (normal.roll + along.roll) / (roll * staticShare) + impact.pitch / (pitchYaw * dynamicShare) +
                         impact.yaw / (pitchYaw * dynamicShare);
    const double byFactor = 1 / perKg;   // no load factor at all: no limit from it
    put(lw4r::MassMax, loading.pushing ? byFactor : Least(get(lw4r::mmax4), byFactor));

    // Pushing: the work the load ratio of the thrust moves against its friction.
    put(lw4r::PushMass, mass);
    put(lw4r::PushMassMax, LoadRatio * get(lw4r::P) * piston / (mu * Gravity));

    // Kinetic energy of the load and the table's moving parts at the stroke end.
    put(lw4r::Energy, KineticEnergy(mass + moving, collision));
}

} // namespace moment
