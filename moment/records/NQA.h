#pragma once
// The NQA record (568 bytes): docs/calculation-library.md, "NQA". As NQAT with the cushion code (ks)
// after the load, and the pressure and speed limits and the highest transfer speed from the catalogue.
// The rods' pitch, which takes a side offset's twist, sits in a double the form otherwise sends as 1.0.
#include "moment/RecordDescription.h"

#define KVS_NQA_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(ks, 144, Input) X(Direction, 152, Input) X(L1, 160, Input) X(L2, 168, Input) X(L, 176, Input)    \
    X(Vh, 184, Input) X(Mh, 192, Input) X(Spare200, 200, Spare) X(PressureMax, 208, Limit)             \
    X(SpeedMin, 216, Limit) X(Speed, 224, Output) X(Energy, 232, Output) X(Spare240, 240, Spare)       \
    X(MassMax, 248, Limit) X(Spare256, 256, Spare) X(Moment, 264, Output) X(Spare272, 272, Spare)      \
    X(Spare280, 280, Spare) X(Spare288, 288, Spare) X(Spare296, 296, Spare) X(Spare304, 304, Spare)    \
    X(Spare312, 312, Spare) X(Spare320, 320, Spare) X(Spare328, 328, Spare) X(Pitch, 336, Constant)    \
    X(TransferMassMax, 344, Limit) X(Pmin, 352, Constant) X(Vmax, 360, Constant) X(mk, 368, Constant)  \
    X(Ea, 376, Constant) X(BigD, 384, Constant) X(Smalld, 392, Constant) X(r, 400, Constant)           \
    X(Wa, 408, Constant) X(A, 416, Constant) X(B, 424, Constant) X(C, 432, Constant) X(L0, 440, Constant) \
    X(mh1, 448, Constant) X(M1, 456, Constant) X(FB, 464, Constant) X(M2, 472, Constant)               \
    X(FA, 480, Constant) X(AL, 488, Constant) X(M3, 496, Constant) X(FC, 504, Constant)                \
    X(E0, 512, Constant) X(Vhmax, 520, Constant)

namespace moment::nqa {
KVS_RECORD("NQA", 568, KVS_NQA_FIELDS)
}
