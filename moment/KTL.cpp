// KTL: long-stroke slide tables, bores 8 to 25 mm, without an energy row; the bumper's energy
// limits the mean speed. Offsets, constants and formulas are in docs/calculation-library.md, "KTL".
#include "moment/records/KTL.h"
#include "moment/GuideOutputs.h"
#include "moment/Keys.h"
#include "moment/Physics.h"

namespace moment {
namespace {

constexpr double MeanSpeedMin = 50;
constexpr double MeanSpeedCap = 500;

} // namespace

void CalculateKTL(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(frame::MS));
    const double meanSpeed = get(frame::Va);
    const double mass = get(frame::M);
    const double movingParts = get(ktl::A2);
    put(ktl::SpeedMin, MeanSpeedMin);
    put(ktl::SpeedMax, MeanSpeedForEnergy(get(ktl::B1), mass + movingParts, MeanSpeedCap));
    put(ktl::MassMax,
        GuidedTableMassMax(mounting, get(ktl::wmax), get(frame::P), get(ktl::BigD), movingParts));
    // Lx is measured from the point of the table top over the guide centre.
    const GuideCheck g = CheckGuide(mounting, mass, get(ktl::Lx), get(ktl::Ly),
                                    get(ktl::Lz) + get(ktl::A1), get(ktl::Delta), meanSpeed,
                                    {get(ktl::Mpmax), get(ktl::Mymax), get(ktl::Mrmax)}, get(ktl::wmax));
    WriteGuideCheck(out, KVS_GUIDE_SLOTS(ktl), g);
}

} // namespace moment
