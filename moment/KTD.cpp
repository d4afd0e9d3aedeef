// KTD: guided cylinders with one rubber bumper, bores 8 to 20 mm. Record offsets, the constants'
// meanings and the formulas are in docs/calculation-library.md.
#include "moment/records/KTD.h"
#include "moment/Keys.h"
#include "moment/Physics.h"

namespace moment {
namespace {

constexpr double MeanSpeedMin = 50;
constexpr double MeanSpeedCap = 500;
// The series' one cushion, a rubber bumper: peak deceleration in g per m/s of collision speed.
constexpr double BumperCoefficient = 40;

} // namespace

void CalculateKTD(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(frame::MS));
    const double meanSpeed = get(frame::Va);
    const double mass = get(frame::M);
    const double energyMax = get(ktd::Emax);
    const double guideMass = get(ktd::Wmax);
    const double movingMass = mass + get(ktd::A4);

    put(ktd::SpeedMin, MeanSpeedMin);
    put(ktd::SpeedMax, MeanSpeedForEnergy(energyMax, movingMass, MeanSpeedCap));
    put(ktd::Energy, KineticEnergy(movingMass, CollisionSpeed(meanSpeed)));
    put(ktd::EnergyMax, energyMax);
    // Lifting vertically the thrust of the bore must hold the load as well.
    put(ktd::MassMax, GuidedTableMassMax(mounting, guideMass, get(frame::P), get(ktd::BigD), get(ktd::A4)));

    // One allowable moment for every axis, scaled by the work position.
    const double rating = get(ktd::K) * get(ktd::Mmax);
    const GuideCheck g =
        CheckGuide(mounting, mass, get(ktd::Lx) + get(ktd::A2), get(ktd::Ly), get(ktd::Lz) + get(ktd::A1),
                   BumperCoefficient, meanSpeed, {rating, rating, rating}, guideMass);
    put(ktd::StaticPitch, g.statics.pitch);
    put(ktd::StaticYaw, g.statics.yaw);
    put(ktd::StaticRoll, g.statics.roll);
    put(ktd::DynamicPitch, g.dynamics.pitch);
    put(ktd::DynamicYaw, g.dynamics.yaw);
    put(ktd::StaticMomentMax, g.staticMax.pitch);
    put(ktd::DynamicMomentMax, g.dynamicMax.pitch);
    put(ktd::LoadFactorMax, 1.0);
    put(ktd::LoadFactor, g.loadFactor);
}

} // namespace moment
