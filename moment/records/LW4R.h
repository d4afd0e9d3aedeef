#pragma once
// The LW4R record (432 bytes): docs/calculation-library.md, "LW4R". The library returns the pressure,
// speed, load-mass and pushed-mass limits and the kinetic energy; the catalogue gives the energy and
// stroke limits (Emax, stmax). No tail field is read.
#include "moment/RecordDescription.h"

#define KVS_LW4R_FIELDS(F)                                                                              \
    F(MS, 104, Input) F(P, 112, Input) F(st, 120, Input) F(Va, 128, Input) F(m, 136, Input)             \
    F(L0, 144, Input) F(msm, 152, Input) F(theta, 160, Input) F(mhf, 168, Input) F(mu, 176, Input)     \
    F(SpeedMin, 192, Limit) F(SpeedMax, 200, Limit) F(PressureMin, 216, Limit)                         \
    F(PressureMax, 224, Limit) F(Speed, 232, Output) F(PushMassMax, 272, Limit) F(MassMax, 280, Limit) \
    F(PushMass, 288, Output) F(Energy, 296, Output) F(Pmax2, 304, Constant) F(D, 312, Constant)        \
    F(A, 320, Constant) F(B, 328, Constant) F(mmax4, 336, Constant) F(X, 344, Constant)                \
    F(Y, 352, Constant) F(Z, 360, Constant) F(mv, 368, Constant) F(Emax, 376, Constant)               \
    F(stmax, 384, Constant)

namespace moment::lw4r {
KVS_RECORD("LW4R", 432, KVS_LW4R_FIELDS)
}
