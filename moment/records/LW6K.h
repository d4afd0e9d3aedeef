#pragma once
// The LW6K record (432 bytes): docs/calculation-library.md, "LW6K". CalcStatus reports whether the
// library calculated; TailOne1 and TailOne2 return the range of L0. Two doubles the form would leave
// carry the piston rod from the catalogue: its diameter and its protrusion.
#include "moment/RecordDescription.h"

#define KVS_LW6K_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)             \
    X(mb, 144, Input) X(mu, 152, Input) X(L0, 160, Input) X(msm, 168, Input) X(theta, 176, Input)      \
    X(sr, 184, Input) X(sw, 192, Input) X(guide, 200, Input) X(L1, 208, Input) X(load, 216, Input)     \
    X(SpeedMin, 232, Limit) X(SpeedMax, 240, Limit) X(PressureMax, 256, Limit) X(Speed, 264, Output)   \
    X(Force, 272, Output) X(Smalld, 280, Constant) X(RodOut, 288, Constant)    \
    X(ForceMax, 296, Limit) X(Energy, 304, Output) X(Torque, 312, Output)        \
    X(Pmax2, 320, Constant) X(Pmin, 328, Constant) X(D, 336, Constant) X(mbmax, 344, Constant)         \
    X(Emax, 352, Constant) X(mmax, 360, Constant) X(PictureNumber, 368, Constant)                      \
    X(stmax, 376, Constant) X(BigMmax, 384, Constant)

namespace moment::lw6k {
KVS_RECORD("LW6K", 432, KVS_LW6K_FIELDS)
}
