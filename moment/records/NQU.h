#pragma once
// The NQU record (344 bytes): docs/calculation-library.md, "NQU". The load-chart curve of the stroke
// (CurveNumber) is read per stroke; the library knows each curve's ratings.
#include "moment/RecordDescription.h"

#define KVS_NQU_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(L1, 144, Input) X(L2, 152, Input) X(L, 160, Input) X(Spare168, 168, Spare)                       \
    X(SpeedMin, 176, Limit) X(SpeedMax, 184, Limit) X(PressureMax, 192, Limit)                        \
    X(PressureMin, 200, Limit) X(Spare208, 208, Spare) X(EndSpeed, 216, Output) X(Spare224, 224, Spare) \
    X(MassMax, 232, Limit) X(Spare240, 240, Spare) X(Spare248, 248, Spare) X(D, 256, Constant)         \
    X(WL, 264, Constant) X(Ea, 272, Constant) X(Energy, 280, Output) X(PictureNumber, 288, Constant)  \
    X(CurveNumber, 296, Constant)

namespace moment::nqu {
KVS_RECORD("NQU", 344, KVS_NQU_FIELDS)
}
