#pragma once
// The LW6E record (368 bytes), shared by the LW6E and LW6E-Z forms: docs/calculation-library.md, "LW6E".
// CalcStatus reports whether the library calculated; TailOne1 and TailOne2 return the range of L0. Two
// doubles the form would leave carry the piston rod from the catalogue: its diameter and its protrusion.
#include "moment/RecordDescription.h"

#define KVS_LW6E_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)             \
    X(mb, 144, Input) X(mu, 152, Input) X(L0, 160, Input) X(msm, 168, Input) X(theta, 176, Input)      \
    X(Speed, 192, Output) X(SpeedMin, 200, Limit) X(SpeedMax, 208, Limit) X(PressureMax, 224, Limit)   \
    X(Force, 232, Output) X(Smalld, 240, Constant)     \
    X(RodOut, 248, Constant) X(ForceMax, 256, Limit) X(Energy, 264, Output) X(Pmax2, 272, Constant)       \
    X(Pmin, 280, Constant) X(D, 288, Constant) X(mbmax, 296, Constant) X(Emax, 304, Constant)          \
    X(mmax, 312, Constant) X(PictureNumber, 320, Constant)

namespace moment::lw6e {
KVS_RECORD("LW6E", 368, KVS_LW6E_FIELDS)
}
