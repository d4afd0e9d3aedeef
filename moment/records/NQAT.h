#pragma once
// The NQAT record (552 bytes): docs/calculation-library.md, "NQAT". Three mountings: vertical,
// horizontal (P, Va, m, L1, L2) and the stopper (L, Vh, Mh); the library returns every pressure and
// speed limit itself. The rods' pitch, which takes a side offset's twist, sits in a double the form
// otherwise sends as 1.0.
#include "moment/RecordDescription.h"

#define KVS_NQAT_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(Direction, 144, Input) X(L1, 152, Input) X(L2, 160, Input) X(L, 168, Input) X(Vh, 176, Input)    \
    X(Mh, 184, Input) X(Spare192, 192, Spare) X(PressureMax, 200, Limit) X(PressureMin, 208, Limit)    \
    X(SpeedMin, 216, Limit) X(SpeedMax, 224, Limit) X(Spare232, 232, Spare)                            \
    X(TransferSpeedMax, 240, Limit) X(Speed, 248, Output) X(Energy, 256, Output) X(Spare264, 264, Spare) \
    X(MassMax, 272, Limit) X(Spare280, 280, Spare) X(Moment, 288, Output) X(Spare296, 296, Spare)       \
    X(Spare304, 304, Spare) X(Spare312, 312, Spare) X(Spare320, 320, Spare) X(Spare328, 328, Spare)    \
    X(Spare336, 336, Spare) X(Spare344, 344, Spare) X(Spare352, 352, Spare) X(Pitch, 360, Constant)    \
    X(TransferMassMax, 368, Limit) X(mk, 376, Constant) X(Ea, 384, Constant) X(BigD, 392, Constant)    \
    X(Smalld, 400, Constant) X(Wa, 408, Constant) X(A, 416, Constant) X(B, 424, Constant)              \
    X(L0, 432, Constant) X(mh1, 440, Constant) X(M1, 448, Constant) X(FB, 456, Constant)               \
    X(M2, 464, Constant) X(FA, 472, Constant) X(AL, 480, Constant) X(M3, 488, Constant)                \
    X(FC, 496, Constant) X(E0, 504, Constant)

namespace moment::nqat {
KVS_RECORD("NQAT", 552, KVS_NQAT_FIELDS)
}
