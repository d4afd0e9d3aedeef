#pragma once
// The RV6E record (600 bytes): docs/calculation-library.md, "RV6E". The RV6U record up to the load
// factor, then an energy for each end and the cushions' constants per end; spare doubles carry the
// guide's offset, the carriage's mass, the lowest pressure and each end's stop coefficient.
#include "moment/RecordDescription.h"

#define KVS_RV6E_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(Mass, 136, Input)          \
    X(Deceleration, 144, Input) X(Code1, 152, Input, sk1) X(Code2, 160, Input, sk2) X(Lx, 168, Input)   \
    X(Ly, 176, Input) X(Lz, 184, Input) X(GuideOffset, 192, Constant, A1) X(PressureMax, 200, Limit)    \
    X(PressureMin, 208, Limit) X(MovingParts, 216, Constant, m0) X(LoadFactorMax, 224, Limit)           \
    X(SpeedMin, 232, Limit) X(Pmin, 240, Constant) X(Delta1, 248, Constant) X(SpeedMax, 256, Limit)     \
    X(Delta2, 264, Constant) X(MassMax, 272, Limit) X(DecelerationMax, 304, Limit) X(Pitch, 360, Output) \
    X(Roll, 368, Output) X(Yaw, 376, Output) X(DynamicPitch, 384, Output) X(DynamicYaw, 392, Output)    \
    X(PitchMax, 400, Limit) X(RollMax, 408, Limit) X(YawMax, 416, Limit) X(DynamicPitchMax, 424, Limit) \
    X(DynamicYawMax, 432, Limit) X(LoadFactor, 440, Output) X(Energy1, 448, Output)                     \
    X(Energy2, 456, Output) X(Bore, 464, Constant, D) X(Vamax1, 472, Constant) X(Vamax2, 480, Constant) \
    X(Mmax, 488, Constant, mmax) X(M1max, 496, Constant) X(M2max, 504, Constant) X(M3max, 512, Constant) \
    X(Ea1, 520, Constant) X(Ea2, 528, Constant) X(S1, 536, Constant, s1) X(S2, 544, Constant, s2)       \
    X(Fs, 552, Constant)

namespace moment::rv6e {
KVS_RECORD("RV6E", 600, KVS_RV6E_FIELDS)
}
