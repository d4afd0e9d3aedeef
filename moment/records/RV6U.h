#pragma once
// The RV6U record (568 bytes): docs/calculation-library.md, "RV6U". The end cushions' codes follow
// the collision deceleration; three doubles the frame leaves spare carry the guide's offset below the
// carriage top, the lowest pressure and the mass of the carriage.
#include "moment/RecordDescription.h"

#define KVS_RV6U_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(Mass, 136, Input)          \
    X(Deceleration, 144, Input) X(Code1, 152, Input, sk1) X(Code2, 160, Input, sk2) X(Lx, 168, Input)   \
    X(Ly, 176, Input) X(Lz, 184, Input) X(GuideOffset, 192, Constant, A1) X(PressureMax, 200, Limit)    \
    X(PressureMin, 208, Limit) X(MovingParts, 216, Constant, m0) X(LoadFactorMax, 224, Limit)           \
    X(SpeedMin, 232, Limit) X(Pmin, 240, Constant) X(SpeedMax, 256, Limit) X(MassMax, 272, Limit)       \
    X(DecelerationMax, 304, Limit) X(Pitch, 360, Output) X(Roll, 368, Output) X(Yaw, 376, Output)       \
    X(DynamicPitch, 384, Output) X(DynamicYaw, 392, Output) X(PitchMax, 400, Limit) X(RollMax, 408, Limit) \
    X(YawMax, 416, Limit) X(DynamicPitchMax, 424, Limit) X(DynamicYawMax, 432, Limit)                   \
    X(LoadFactor, 440, Output) X(Energy, 448, Output) X(Bore, 456, Constant, D) X(Vamax1, 464, Constant) \
    X(Vamax2, 472, Constant) X(Mmax, 480, Constant, mmax) X(M1max, 488, Constant) X(M2max, 496, Constant) \
    X(M3max, 504, Constant) X(Ea, 512, Constant) X(Fs, 520, Constant)

namespace moment::rv6u {
KVS_RECORD("RV6U", 568, KVS_RV6U_FIELDS)
}
