#pragma once
// The NQAH record (456 bytes): docs/calculation-library.md, "NQAH". Four mountings: the load on the
// plate (MS 1 to 3, offset L1 or L2) and the stopper (MS 4: L, Vh, Mh); every input is sent in every
// mounting. The moving parts are read by mounting (column Ms) and stroke. The rods' pitch, which takes
// a side offset's twist, sits in a double the form otherwise sends as 1.0.
#include "moment/RecordDescription.h"

#define KVS_NQAH_FIELDS(X)                                                                               \
    X(MS, 104, Input, Ms) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)        \
    X(L1, 144, Input) X(L2, 152, Input) X(L, 160, Input) X(Vh, 168, Input) X(Mh, 176, Input)           \
    X(Spare184, 184, Spare) X(PressureMax, 192, Limit) X(PressureMin, 200, Limit)                      \
    X(SpeedMin, 208, Limit) X(SpeedMax, 216, Limit) X(Speed, 224, Output) X(Spare232, 232, Spare)      \
    X(Spare240, 240, Spare) X(Spare248, 248, Spare) X(Spare256, 256, Spare) X(MassMax, 264, Limit)     \
    X(TransferMassMax, 272, Limit) X(Spare280, 280, Spare) X(Pitch, 288, Constant)                     \
    X(BigD, 296, Constant) X(Smalld, 304, Constant) X(r1, 312, Constant) X(r2, 320, Constant)          \
    X(mk, 328, Constant) X(E, 336, Constant) X(W, 344, Constant) X(A, 352, Constant) X(B, 360, Constant) \
    X(C, 368, Constant) X(mhmax2, 376, Constant) X(vhmax, 384, Constant) X(M3, 392, Constant)          \
    X(FC, 400, Constant) X(E0, 408, Constant)

namespace moment::nqah {
KVS_RECORD("NQAH", 456, KVS_NQAH_FIELDS)
}
