// KTN: guided cylinders, bores 6 to 25 mm. Record offsets, the constants' meanings and the formulas
// are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/KTN.h"
#include "moment/Physics.h"

#include <cmath>

namespace moment {
namespace {

// Below this mean speed a small cylinder no longer runs smoothly; above the cap the series is not
// rated whatever the cushion.
constexpr double MeanSpeedMin = 50;
constexpr double MeanSpeedCap = 500;

} // namespace

void CalculateKTN(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(frame::MS));
    const double pressure = get(frame::P);
    const double meanSpeed = get(frame::Va);
    const double mass = get(frame::M);
    const double lx = get(ktn::Lx), ly = get(ktn::Ly), lz = get(ktn::Lz);

    const double positionFactor = get(ktn::K);
    const double energyMax = get(ktn::Emax);
    const double guideMass = get(ktn::Wmax);
    const double offsetZ = get(ktn::A1);   // guide centre to table top
    const double offsetX = get(ktn::A2);   // guide centre to the load reference, along the stroke
    const double bore = get(ktn::A3);
    const double movingParts = get(ktn::A4);
    const double momentMax = get(ktn::Mmax);
    const double cushion = get(ktn::Delta);

    // Speed and energy: the cushion absorbs the energy of load and moving parts at the stroke end.
    const double collision = CollisionSpeed(meanSpeed);
    const double movingMass = mass + movingParts;
    const double energy = KineticEnergy(movingMass, collision);
    put(ktn::SpeedMin, MeanSpeedMin);
    put(ktn::SpeedMax, MeanSpeedForEnergy(energyMax, movingMass, MeanSpeedCap));
    put(ktn::Energy, energy);
    put(ktn::EnergyMax, energyMax);

    // Load mass: the guide's rating; lifting vertically, also what the thrust holds with margin once
    // it holds the table, rods and piston.
    put(ktn::MassMax, GuidedTableMassMax(mounting, guideMass, pressure, bore, movingParts));

    // Moments about the guide centre.
    const double armX = lx + offsetX, armY = ly, armZ = lz + offsetZ;
    const Moments statics = StaticMoments(mounting, mass, armX, armY, armZ);
    const Moments dynamics = DynamicMoments(ImpactForce(cushion, collision, mass), armY, armZ);
    // Derated by the speed's magnitude: a stroke the other way wears the guide just the same.
    const double staticMax = positionFactor * momentMax * SpeedDerating(meanSpeed);
    const double dynamicMax = positionFactor * momentMax * SpeedDerating(collision);
    put(ktn::StaticPitch, statics.pitch);
    put(ktn::StaticYaw, statics.yaw);
    put(ktn::StaticRoll, statics.roll);
    put(ktn::DynamicPitch, dynamics.pitch);
    put(ktn::DynamicYaw, dynamics.yaw);
    put(ktn::StaticMomentMax, staticMax);
    put(ktn::DynamicMomentMax, dynamicMax);

    // Load factor: the guide's share of every load at once; vertically the weight runs along the
    // stroke and does not load the guide.
    double factor = mounting == Mounting::Vertical ? 0 : Ratio(mass, guideMass);
    factor += Ratio(statics.pitch, staticMax) + Ratio(statics.yaw, staticMax) + Ratio(statics.roll, staticMax);
    factor += Ratio(dynamics.pitch, dynamicMax) + Ratio(dynamics.yaw, dynamicMax);
    put(ktn::LoadFactorMax, 1.0);
    put(ktn::LoadFactor, factor);
}

} // namespace moment
