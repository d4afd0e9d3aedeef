/*
 * Copies one guide check into the output record, placing each moment, its allowable and the load
 * factor at the offsets that GuideSlots gives.
 */
#include "moment/GuideOutputs.h"

#include "moment/MomentBlock.h"

namespace moment {

void WriteGuideCheck(unsigned char* out, const GuideSlots& s, const physics::GuideCheck& g) {
    const auto put = [out](std::size_t offset, double value) {
        WriteDouble(out, offset, physics::Reported(value));
    };
    put(s.staticPitch, g.statics.pitch);
    put(s.staticYaw, g.statics.yaw);
    put(s.staticRoll, g.statics.roll);
    put(s.dynamicPitch, g.dynamics.pitch);
    put(s.dynamicYaw, g.dynamics.yaw);
    put(s.staticPitchMax, g.staticMax.pitch);
    put(s.staticYawMax, g.staticMax.yaw);
    put(s.staticRollMax, g.staticMax.roll);
    put(s.dynamicPitchMax, g.dynamicMax.pitch);
    put(s.dynamicYawMax, g.dynamicMax.yaw);
    put(s.loadFactor, g.loadFactor);
    // The limit is a fixed 1.0, because the load factor is already a share of the ratings.
    put(s.loadFactorMax, 1.0);
}

} // namespace moment
