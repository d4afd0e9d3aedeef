#pragma once
// Where a key with one allowable moment per axis writes a guide check (Physics.h, CheckGuide): the
// five moment rows, their five allowables and the load factor with its limit of 1.0.
#include "moment/Physics.h"

#include <cstddef>

namespace moment {

struct GuideSlots {
    std::size_t staticPitch, staticYaw, staticRoll, dynamicPitch, dynamicYaw;
    std::size_t staticPitchMax, staticYawMax, staticRollMax, dynamicPitchMax, dynamicYawMax;
    std::size_t loadFactor, loadFactorMax;
};

// Each value through Reported: what cannot be computed reaches the form as NaN.
void WriteGuideCheck(unsigned char* out, const GuideSlots& slots, const physics::GuideCheck& g);

} // namespace moment

// The slots of a record that names them as the per-axis records do (KTV, KTR, KTL, KTE).
#define KVS_GUIDE_SLOTS(ns)                                                                                  \
    ::moment::GuideSlots {                                                                                   \
        ns::StaticPitch, ns::StaticYaw, ns::StaticRoll, ns::DynamicPitch, ns::DynamicYaw,                    \
            ns::StaticPitchMax, ns::StaticYawMax, ns::StaticRollMax, ns::DynamicPitchMax, ns::DynamicYawMax, \
            ns::LoadFactor, ns::LoadFactorMax                                                                \
    }
