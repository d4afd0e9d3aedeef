#pragma once
// The LW4D record (552 bytes): docs/calculation-library.md, "LW4D". The library returns every limit
// but the kinetic energy's, which the catalogue gives (Emax). A double the form would leave carries the
// moving mass of table and piston (mt).
#include "moment/RecordDescription.h"

#define KVS_LW4D_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)             \
    X(msm, 144, Input) X(theta, 152, Input) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input)      \
    X(mt, 184, Constant)                                                                                 \
    X(SpeedMin, 192, Limit) X(SpeedMax, 200, Limit) X(PressureMin, 216, Limit)                          \
    X(LoadFactorMax, 232, Limit) X(PressureMax, 248, Limit) X(Speed, 256, Output) X(MassMax, 296, Limit) \
    X(StaticPitch, 352, Output) X(StaticYaw, 360, Output) X(StaticRoll, 368, Output)                     \
    X(DynamicPitch, 376, Output) X(DynamicYaw, 384, Output) X(StaticPitchMax, 392, Limit)               \
    X(StaticYawMax, 400, Limit) X(StaticRollMax, 408, Limit) X(DynamicPitchMax, 416, Limit)             \
    X(DynamicYawMax, 424, Limit) X(LoadFactor, 432, Output) X(Energy, 440, Output)                      \
    X(Pmax2, 448, Constant) X(D, 456, Constant) X(m123, 464, Constant) X(m4, 472, Constant)             \
    X(M1Max, 480, Constant) X(M2Max, 488, Constant) X(M3Max, 496, Constant) X(Emax, 504, Constant)

namespace moment::lw4d {
KVS_RECORD("LW4D", 552, KVS_LW4D_FIELDS)
}
