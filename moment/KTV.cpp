// KTV (and KTU, the same record under its own key): small slide tables without an energy row; the
// cushion's energy limits the load mass instead. Offsets, constants and formulas are in
// docs/calculation-library.md, "KTV and KTU".
#include "moment/records/KTV.h"
#include "moment/GuideOutputs.h"
#include "moment/Keys.h"
#include "moment/Physics.h"

namespace moment {
namespace {

constexpr double MeanSpeedMin = 50;

} // namespace

void CalculateKTV(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(frame::MS));
    const double meanSpeed = get(frame::Va);
    const double mass = get(frame::M);
    const double guideMass = get(ktv::Wmax1);

    // The load may weigh what the guide carries (lifting, what the thrust holds) and what, with the
    // moving parts, the cushion stops: ½ (m + A3) V² <= Ea.
    const double movingParts = get(ktv::A3);
    const double collision = CollisionSpeed(meanSpeed) / 1000;
    const double stoppable = NotNegative(2 * get(ktv::Ea) / (collision * collision) - movingParts);
    const double carried =
        GuidedTableMassMax(mounting, guideMass, get(frame::P), get(ktv::BigD), movingParts);
    put(ktv::SpeedMin, MeanSpeedMin);
    put(ktv::MassMax, Least(carried, stoppable));

    const GuideCheck g = CheckGuide(mounting, mass, get(ktv::Lx) + get(ktv::A2), get(ktv::Ly),
                                    get(ktv::Lz) + get(ktv::A1), get(ktv::Delta), meanSpeed,
                                    {get(ktv::Mpmax), get(ktv::Mymax), get(ktv::Mrmax)}, guideMass);
    WriteGuideCheck(out, KVS_GUIDE_SLOTS(ktv), g);
}

} // namespace moment
