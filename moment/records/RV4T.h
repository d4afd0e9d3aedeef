#pragma once
// The RV4T record (576 bytes): docs/calculation-library.md, "RV4T, RV4E". The lowest pressure travels
// in the record and is row 1's minimum as it comes back; library fields the frame leaves spare carry
// the guide offset and the moving mass. RV4E (RV4E.h) has the same fields but for the order of Pmin
// and the stop coefficients.
#include "moment/RecordDescription.h"

#define KVS_RV4T_HEAD(X)                                                                                 \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(Code1, 136, Input, st1)   \
    X(Code2, 144, Input, st2) X(Mass, 152, Input) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input) \
    X(GuideOffset, 184, Constant, A1) X(PressureMax, 192, Limit) X(MovingParts, 200, Constant, m0)      \
    X(LoadFactorMax, 208, Limit) X(SpeedMin, 216, Limit) X(SpeedMax, 224, Limit) X(MassMax, 240, Limit) \
    X(Pitch, 320, Output) X(Roll, 328, Output) X(Yaw, 336, Output) X(DynamicPitch, 344, Output)         \
    X(DynamicYaw, 352, Output) X(PitchMax, 360, Limit) X(RollMax, 368, Limit) X(YawMax, 376, Limit)      \
    X(DynamicPitchMax, 384, Limit) X(DynamicYawMax, 392, Limit) X(LoadFactor, 400, Output)              \
    X(Energy1, 408, Output) X(Energy2, 416, Output)
#define KVS_RV4T_TAIL(X)                                                                                 \
    X(Bore, 448, Constant, D) X(Vamax1, 456, Constant) X(Vamax2, 464, Constant) X(Mmax, 472, Constant, mmax) \
    X(M1max, 480, Constant) X(M2max, 488, Constant) X(M3max, 496, Constant) X(Ea1, 504, Constant)      \
    X(Ea2, 512, Constant) X(S1, 520, Constant, s1) X(S2, 528, Constant, s2)
#define KVS_RV4T_FIELDS(X)                                                                               \
    KVS_RV4T_HEAD(X) X(Pmin, 424, Constant) X(Delta1, 432, Constant) X(Delta2, 440, Constant) KVS_RV4T_TAIL(X)

namespace moment::rv4t {
KVS_RECORD("RV4T", 576, KVS_RV4T_FIELDS)
}
