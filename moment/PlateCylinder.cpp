#include "moment/PlateCylinder.h"

#include "moment/MomentBlock.h"

namespace moment {
namespace {

constexpr double RatedPressure = 1.0;       // MPa
constexpr double MeanSpeedMin = 50;         // mm/s
constexpr double RodBendingStress = 100;    // N/mm², hardened guide rods
constexpr double Vertical = 1;
constexpr double Retracting = 1;            // direction "IN"

} // namespace

physics::GuidedPlate CalculatePlateCylinder(const unsigned char* in, unsigned char* out, const PlateCylinderFields& f) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    put(f.pressureMax, RatedPressure);
    put(f.speedMin, MeanSpeedMin);
    put(f.speed, get(f.va));
    // Two rods of radius r, `pitch` apart, their bushings A apart and rated C each, the plate centre L0
    // beyond the front bushings at stroke 0.
    const GuidedPlate cylinder{{2, 2 * get(f.r), get(f.a), get(f.l0), get(f.c), RodBendingStress}, get(f.bore),
                               get(f.pistonRod), get(f.pitch)};
    const PlateLoad load{get(frame::MS) == Vertical, get(f.p), get(f.direction) == Retracting, get(f.st), get(f.va),
                         get(f.m), get(f.mk), get(f.l1), get(f.l2)};
    const PlateCheck c = CheckGuidedPlate(cylinder, load);
    put(f.energy, c.energy);
    put(f.moment, c.moment);
    put(f.massMax, c.massMax);
    return cylinder;
}

} // namespace moment
