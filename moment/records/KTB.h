#pragma once
// The KTB record (320 bytes): docs/calculation-library.md, "KTB". The frame's slots 120, 128 and 144
// carry the mean speed, the load distance and the eccentricity here; two of the spare doubles carry the
// model's longest stroke and the rod's length out of its bushing when retracted (the form has no stroke).
#include "moment/RecordDescription.h"

#define KVS_KTB_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(Va, 120, Input) X(LoadDistance, 128, Input) X(m, 136, Input)  \
    X(Eccentricity, 144, Input) X(PressureMax, 152, Limit) X(SpeedMax, 160, Limit)                      \
    X(SpeedMin, 168, Limit) X(Stroke, 176, Constant, St) X(RodOut, 184, Constant, Lr) X(Spare192, 192, Spare)    \
    X(Spare200, 200, Spare) X(Spare208, 208, Spare) X(Spare216, 216, Spare) X(Energy, 224, Output)     \
    X(MassMax, 232, Limit) X(Pmin, 240, Constant) X(mN, 248, Constant) X(mG, 256, Constant)            \
    X(BigD, 264, Constant) X(Smalld, 272, Constant)

namespace moment::ktb {
KVS_RECORD("KTB", 320, KVS_KTB_FIELDS)
}
