#pragma once
// The RZ4K record (576 bytes): docs/calculation-library.md, "RZ4K". Both pressure limits come from the
// library; the catalogue's J is the mass of the moving parts; library fields the frame leaves spare
// carry the guide offset, the stop coefficients and speed ratings of both adjusters and the lowest
// pressure.
#include "moment/RecordDescription.h"

#define KVS_RZ4K_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(Code1, 136, Input, st1)   \
    X(Code2, 144, Input, st2) X(Mass, 152, Input) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input) \
    X(GuideOffset, 184, Constant, A1) X(PressureMax, 192, Limit) X(PressureMin, 200, Limit)             \
    X(Delta1, 208, Constant) X(LoadFactorMax, 216, Limit) X(SpeedMin, 224, Limit)                       \
    X(Delta2, 232, Constant) X(Pmin, 240, Constant) X(SpeedMax, 248, Limit) X(Vamax1, 256, Constant)     \
    X(MassMax, 264, Limit) X(Vamax2, 272, Constant) X(Pitch, 352, Output) X(Roll, 360, Output)          \
    X(Yaw, 368, Output) X(DynamicPitch, 376, Output) X(DynamicYaw, 384, Output) X(PitchMax, 392, Limit) \
    X(RollMax, 400, Limit) X(YawMax, 408, Limit) X(DynamicPitchMax, 416, Limit)                         \
    X(DynamicYawMax, 424, Limit) X(LoadFactor, 432, Output) X(Energy1, 440, Output)                     \
    X(Energy2, 448, Output) X(Bore, 456, Constant, D) X(MovingParts, 464, Constant, J)                  \
    X(Mmax, 472, Constant, mmax) X(M1max, 480, Constant) X(M2max, 488, Constant) X(M3max, 496, Constant) \
    X(Ea1, 504, Constant) X(Ea2, 512, Constant) X(S1, 520, Constant, s1) X(S2, 528, Constant, s2)

namespace moment::rz4k {
KVS_RECORD("RZ4K", 576, KVS_RZ4K_FIELDS)
}
