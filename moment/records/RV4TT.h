#pragma once
// The RV4TT record (552 bytes): docs/calculation-library.md, "RV4TT". Both pressure limits come from
// the library; library fields the frame leaves spare carry the guide offset, the moving mass, the
// stop coefficients and speed ratings of both adjusters and the lowest pressure.
#include "moment/RecordDescription.h"

#define KVS_RV4TT_FIELDS(X)                                                                              \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(Code1, 136, Input, st1)   \
    X(Code2, 144, Input, st2) X(Mass, 152, Input) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input) \
    X(GuideOffset, 184, Constant, A1) X(PressureMax, 192, Limit) X(PressureMin, 200, Limit)             \
    X(MovingParts, 208, Constant, m0) X(LoadFactorMax, 216, Limit) X(SpeedMin, 224, Limit)              \
    X(Delta1, 232, Constant) X(Delta2, 240, Constant) X(SpeedMax, 248, Limit) X(Pmin, 256, Constant)     \
    X(MassMax, 264, Limit) X(Vamax1, 272, Constant) X(Vamax2, 280, Constant) X(Pitch, 336, Output)      \
    X(Roll, 344, Output) X(Yaw, 352, Output) X(DynamicPitch, 360, Output) X(DynamicYaw, 368, Output)    \
    X(PitchMax, 376, Limit) X(RollMax, 384, Limit) X(YawMax, 392, Limit) X(DynamicPitchMax, 400, Limit) \
    X(DynamicYawMax, 408, Limit) X(LoadFactor, 416, Output) X(Energy1, 424, Output)                     \
    X(Energy2, 432, Output) X(Bore, 440, Constant, D) X(Mmax, 448, Constant, mmax) X(M1max, 456, Constant) \
    X(M2max, 464, Constant) X(M3max, 472, Constant) X(Ea1, 480, Constant) X(Ea2, 488, Constant)        \
    X(S1, 496, Constant, s1) X(S2, 504, Constant, s2)

namespace moment::rv4tt {
KVS_RECORD("RV4TT", 552, KVS_RV4TT_FIELDS)
}
