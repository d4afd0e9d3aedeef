#pragma once
// The NQAK record (416 bytes): docs/calculation-library.md, "NQAK". The NQA record without the
// stopper: cushion code (ks), direction and the offsets L1, L2 after the load. The rods' pitch, which
// takes a side offset's twist, sits in a double the form otherwise sends as 1.0.
#include "moment/RecordDescription.h"

#define KVS_NQAK_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(ks, 144, Input) X(Direction, 152, Input) X(L1, 160, Input) X(L2, 168, Input)                     \
    X(Spare176, 176, Spare) X(PressureMax, 184, Limit) X(SpeedMin, 192, Limit) X(Speed, 200, Output)   \
    X(Energy, 208, Output) X(Spare216, 216, Spare) X(MassMax, 224, Limit) X(Spare232, 232, Spare)      \
    X(Moment, 240, Output) X(Spare248, 248, Spare) X(Spare256, 256, Spare) X(Spare264, 264, Spare)     \
    X(Pitch, 272, Constant) X(Pmin, 280, Constant) X(Vmax, 288, Constant) X(mk, 296, Constant)         \
    X(Ea, 304, Constant) X(BigD, 312, Constant) X(Smalld, 320, Constant) X(r, 328, Constant)           \
    X(Wa, 336, Constant) X(A, 344, Constant) X(B, 352, Constant) X(C, 360, Constant) X(L0, 368, Constant)

namespace moment::nqak {
KVS_RECORD("NQAK", 416, KVS_NQAK_FIELDS)
}
