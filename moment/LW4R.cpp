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

// The mass the rating allows where a kilogram of load takes `perKg` of it; no limit where it takes none.
double MassForRating(double rating, double perKg, double limit) {
    return perKg == 0 ? limit : physics::Least(limit, rating / perKg);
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

    // Load mass: the unit's rating, and one kilogram's moments about the guide's centre, the load's centre of gravity at
    // X + L0, Y, Z from it (on the table, mounting 1, without the reach); the weight's share normal to
    // the table, and along the stroke that share or the work's friction the table pushes against.
    const double reach = ms == 1 ? 0 : get(lw4r::L0);
    const double armX = get(lw4r::X) + reach;
    const double armY = get(lw4r::Y);
    const double armZ = get(lw4r::Z);
    const double alongPerKg = loading.pushing ? mu : loading.along;
    const Moments normal = StaticMoments(loading.plane, loading.normal, armX, armY, armZ);
    const Moments along = StaticMoments(Mounting::Vertical, alongPerKg, armX, armY, armZ);
    const double derating = SpeedDerating(meanSpeed);
    const double pitchYawMax = get(lw4r::A) * derating;
    const double rollMax = get(lw4r::B) * derating;
    // A pushed work rests on the machine: only its friction loads the guide, not the unit's rating.
    double massMax = loading.pushing ? std::numeric_limits<double>::infinity() : get(lw4r::mmax4);
    massMax = MassForRating(pitchYawMax, normal.pitch + along.pitch, massMax);
    massMax = MassForRating(pitchYawMax, normal.yaw + along.yaw, massMax);
    massMax = MassForRating(rollMax, normal.roll + along.roll, massMax);
    put(lw4r::MassMax, massMax);

    // Pushing: the work the load ratio of the thrust moves against its friction.
    put(lw4r::PushMass, mass);
    put(lw4r::PushMassMax, LoadRatio * get(lw4r::P) * piston / (mu * Gravity));

    // Kinetic energy of the load and the table's moving parts at the stroke end.
    put(lw4r::Energy, KineticEnergy(mass + moving, CollisionSpeed(meanSpeed)));
}

} // namespace moment
