#pragma once
// The LW4T record (552 bytes), also for the LW4TT models: docs/calculation-library.md, "LW4T". The
// stop's force comes from the stopping distance of the cushion chosen (Delta, looked up by ks); the
// library returns every limit but the kinetic energy's, which the catalogue gives (Emax).
#include "moment/RecordDescription.h"

#define KVS_LW4T_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)             \
    X(msm, 144, Input) X(theta, 152, Input) X(ks, 160, Input) X(Lx, 168, Input) X(Ly, 176, Input)      \
    X(Lz, 184, Input) X(mt, 192, Constant) X(SpeedMin, 200, Limit) X(SpeedMax, 208, Limit)              \
    X(PressureMin, 224, Limit) X(LoadFactorMax, 240, Limit) X(PressureMax, 248, Limit)                  \
    X(Speed, 256, Output) X(MassMax, 280, Limit) X(StaticPitch, 336, Output) X(StaticYaw, 344, Output)  \
    X(StaticRoll, 352, Output) X(DynamicPitch, 360, Output) X(DynamicYaw, 368, Output)                  \
    X(StaticPitchMax, 376, Limit) X(StaticYawMax, 384, Limit) X(StaticRollMax, 392, Limit)              \
    X(DynamicPitchMax, 400, Limit) X(DynamicYawMax, 408, Limit) X(LoadFactor, 416, Output)             \
    X(Energy, 424, Output) X(Pmax2, 432, Constant) X(D, 440, Constant) X(mmax, 448, Constant)           \
    X(A, 456, Constant) X(M1Max, 464, Constant) X(M2Max, 472, Constant) X(M3Max, 480, Constant)         \
    X(Delta, 488, Constant) X(Emax, 496, Constant) X(mmax3, 504, Constant)

namespace moment::lw4t {
KVS_RECORD("LW4T", 552, KVS_LW4T_FIELDS)
}
