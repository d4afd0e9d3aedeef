#pragma once
// The RV5K record (560 bytes), also that of RV5T and RV5TT under their own keys:
// docs/calculation-library.md, "RV5K, RV5T, RV5TT". The adjuster codes sit in the frame's m and ks
// slots; library fields the frame leaves spare carry the guide offset, the moving mass, the stop
// coefficients of both adjusters and the lowest pressure, which the library hands back as row 1's
// minimum.
#include "moment/RecordDescription.h"

#define KVS_RV5K_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(Code1, 136, Input, st1)   \
    X(Code2, 144, Input, st2) X(Mass, 152, Input) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input) \
    X(GuideOffset, 184, Constant, A1) X(PressureMax, 192, Limit) X(PressureMin, 200, Limit)             \
    X(MovingParts, 208, Constant, m0) X(LoadFactorMax, 216, Limit) X(SpeedMin, 224, Limit)              \
    X(Delta1, 232, Constant) X(SpeedMax, 240, Limit) X(Delta2, 248, Constant) X(MassMax, 256, Limit)     \
    X(Pmin, 264, Constant) X(Pitch, 328, Output) X(Roll, 336, Output) X(Yaw, 344, Output)               \
    X(DynamicPitch, 352, Output) X(DynamicYaw, 360, Output) X(PitchMax, 368, Limit) X(RollMax, 376, Limit) \
    X(YawMax, 384, Limit) X(DynamicPitchMax, 392, Limit) X(DynamicYawMax, 400, Limit)                   \
    X(LoadFactor, 408, Output) X(Energy1, 416, Output) X(Energy2, 424, Output) X(Bore, 432, Constant, D) \
    X(Vamax1, 440, Constant) X(Vamax2, 448, Constant) X(Mmax, 456, Constant, mmax)                      \
    X(M1max, 464, Constant) X(M2max, 472, Constant) X(M3max, 480, Constant) X(Ea1, 488, Constant)      \
    X(Ea2, 496, Constant) X(S1, 504, Constant, s1) X(S2, 512, Constant, s2)

namespace moment::rv5k {
KVS_RECORD("RV5K", 560, KVS_RV5K_FIELDS)
}
namespace moment::rv5t {
KVS_RECORD("RV5T", 560, KVS_RV5K_FIELDS)
}
namespace moment::rv5tt {
KVS_RECORD("RV5TT", 560, KVS_RV5K_FIELDS)
}
