// KTE: slide tables with four cushions and two work positions, bores 6 to 25 mm. Offsets, constants
// and formulas are in docs/calculation-library.md, "KTR and KTE".
#include "moment/records/KTE.h"
#include "moment/GuideOutputs.h"
#include "moment/Keys.h"
#include "moment/Physics.h"

namespace moment {
namespace {

constexpr double MeanSpeedMin = 50;

} // namespace

void CalculateKTE(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(frame::MS));
    const double meanSpeed = get(frame::Va);
    const double mass = get(frame::M);
    const double movingParts = get(kte::A4);
    put(kte::SpeedMin, MeanSpeedMin);
    put(kte::Energy, KineticEnergy(mass + movingParts, CollisionSpeed(meanSpeed)));
    put(kte::EnergyMax, get(kte::Emax));
    put(kte::MassMax,
        GuidedTableMassMax(mounting, get(kte::Wmax), get(frame::P), get(kte::BigD), movingParts));
    // The work position scales every allowable moment; A1 is the arm along the stroke at this stroke.
    const double k = get(kte::K);
    const GuideCheck g =
        CheckGuide(mounting, mass, get(kte::Lx) + get(kte::A1), get(kte::Ly),
                   get(kte::Lz) + get(kte::A2), get(kte::Delta), meanSpeed,
                   {k * get(kte::Mpmax), k * get(kte::Mymax), k * get(kte::Mrmax)}, get(kte::Wmax));
    WriteGuideCheck(out, KVS_GUIDE_SLOTS(kte), g);
}

} // namespace moment
