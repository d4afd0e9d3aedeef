// KTR: slide tables whose table runs out over the stroke, bores 6 to 16 mm. Offsets, constants and
// formulas are in docs/calculation-library.md, "KTR and KTE".
#include "moment/records/KTR.h"
#include "moment/GuideOutputs.h"
#include "moment/Keys.h"
#include "moment/Physics.h"

namespace moment {
namespace {

constexpr double MeanSpeedMin = 50;

} // namespace

void CalculateKTR(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(frame::MS));
    const double meanSpeed = get(frame::Va);
    const double mass = get(frame::M);
    const double movingParts = get(ktr::A4);
    put(ktr::SpeedMin, MeanSpeedMin);
    put(ktr::Energy, KineticEnergy(mass + movingParts, CollisionSpeed(meanSpeed)));
    put(ktr::MassMax,
        GuidedTableMassMax(mounting, get(ktr::Wmax), get(frame::P), get(ktr::BigD), movingParts));
    // A1 is the arm along the stroke with the table out at this stroke.
    const GuideCheck g = CheckGuide(mounting, mass, get(ktr::Lx) + get(ktr::A1),
                                    get(ktr::Ly), get(ktr::Lz) + get(ktr::A2), get(ktr::Delta), meanSpeed,
                                    {get(ktr::Mpmax), get(ktr::Mymax), get(ktr::Mrmax)}, get(ktr::Wmax));
    WriteGuideCheck(out, KVS_GUIDE_SLOTS(ktr), g);
}

} // namespace moment
