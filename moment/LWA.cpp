// LWA/LWO: slide tables on a linear guide, driven by a cylinder of bore D, in the four orientations
// (MS 1 horizontal, 2 ceiling, 3 wall, 4 vertical). Record offsets, the constants' meanings and the
// formulas are in docs/calculation-library.md, "LWA".
#include "moment/Keys.h"
#include "moment/Physics.h"
#include "moment/records/LWA.h"

namespace moment {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double RatedPressureMin = 0.1;   // MPa
constexpr double RatedPressureMax = 0.7;   // MPa
constexpr double MeanSpeedMin = 50;        // mm/s
constexpr double MeanSpeedCap = 500;       // mm/s
// Share of the thrust that may lift the table and load vertically.
constexpr double LiftRatio = 0.5;
// The rubber stoppers: peak deceleration in g per m/s of collision speed.
constexpr double StopperCoefficient = 20;

} // namespace

void CalculateLWA(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(lwa::MS));
    const double mass = get(lwa::m);
    const double moving = mass + get(lwa::B);   // load, table and piston
    const double bore = get(lwa::D);
    const double meanSpeed = get(lwa::Va);

    // Pressure: vertically the thrust's lifting share must carry everything that moves.
    double pressureMin = RatedPressureMin;
    if (mounting == Mounting::Vertical)
        pressureMin = Greatest(pressureMin, moving * Gravity / (LiftRatio * Pi / 4 * bore * bore));
    put(lwa::PressureMin, pressureMin);
    put(lwa::PressureMax, RatedPressureMax);

    // Speed: the stoppers take the kinetic energy of everything that moves.
    put(lwa::Speed, meanSpeed);
    put(lwa::SpeedMin, MeanSpeedMin);
    put(lwa::SpeedMax, MeanSpeedForEnergy(get(lwa::A), moving, MeanSpeedCap));

    // The guide: moments of the load about its centre, at rest and at the stop, and its load factor.
    const Moments rating{get(lwa::M1max), get(lwa::M3max), get(lwa::M2max)};
    const GuideCheck g = CheckGuide(mounting, mass, get(lwa::Lx), get(lwa::Ly), get(lwa::Lz), StopperCoefficient,
                                    meanSpeed, rating, get(lwa::mmax));
    put(lwa::StaticPitch, g.statics.pitch);
    put(lwa::StaticRoll, g.statics.roll);
    put(lwa::StaticYaw, g.statics.yaw);
    put(lwa::DynamicPitch, g.dynamics.pitch);
    put(lwa::DynamicYaw, g.dynamics.yaw);
    put(lwa::LoadFactor, g.loadFactor);
    put(lwa::LoadFactorMax, 1);
}

} // namespace moment
