#pragma once
// The RV4K record (576 bytes, also RV4KW): docs/calculation-library.md, "RV4K". The frame's m and ks
// slots carry the codes of the left and right stroke adjusters; two doubles the frame leaves spare carry
// the guide's offset below the carriage top and the mass of carriage and piston.
#include "moment/RecordDescription.h"

#define KVS_RV4K_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(Code1, 136, Input, st1)   \
    X(Code2, 144, Input, st2) X(Mass, 152, Input) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input) \
    X(GuideOffset, 184, Constant, A1) X(PressureMax, 192, Limit) X(Pmin, 200, Constant) X(MovingParts, 208, Constant, m0)  \
    X(LoadFactorMax, 216, Limit) X(SpeedMin, 224, Limit) X(SpeedMax, 232, Limit)                        \
    X(Spare240, 240, Spare) X(MassMax, 248, Limit) X(Pitch, 328, Output) X(Roll, 336, Output)          \
    X(Yaw, 344, Output) X(DynamicPitch, 352, Output) X(DynamicYaw, 360, Output) X(PitchMax, 368, Limit) \
    X(RollMax, 376, Limit) X(YawMax, 384, Limit) X(DynamicPitchMax, 392, Limit)                         \
    X(DynamicYawMax, 400, Limit) X(LoadFactor, 408, Output) X(Energy1, 416, Output)                     \
    X(Energy2, 424, Output) X(Delta1, 432, Constant) X(Delta2, 440, Constant) X(Bore, 448, Constant, D) \
    X(Vamax1, 456, Constant) X(Vamax2, 464, Constant) X(Mmax, 472, Constant, mmax)                      \
    X(M1max, 480, Constant) X(M2max, 488, Constant) X(M3max, 496, Constant) X(Ea1, 504, Constant)      \
    X(Ea2, 512, Constant) X(S1, 520, Constant, s1) X(S2, 528, Constant, s2)

namespace moment::rv4k {
KVS_RECORD("RV4K", 576, KVS_RV4K_FIELDS)
}
