#pragma once
// The BH7P record (392 bytes): the BHL record with the cushion ks after the mounting type and the
// cushion's speed limit Vmax from the catalogue; docs/calculation-library.md, "BHL and BH7P".
#include "moment/RecordDescription.h"

#define KVS_BH7P_FIELDS(X)                                                                               \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(MStype, 144, Input) X(ks, 152, Input) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input)      \
    X(Spare184, 184, Spare) X(SpeedMin, 192, Limit) X(PressureMax, 200, Limit) X(Speed, 208, Output)   \
    X(MassMax, 216, Limit) X(Pitch, 224, Output) X(Roll, 232, Output) X(Yaw, 240, Output)              \
    X(PitchMax, 248, Limit) X(YawMax, 256, Limit) X(Energy, 264, Output) X(Vmax, 272, Constant)        \
    X(Pmin, 280, Constant) X(mvmax, 288, Constant) X(mmax, 296, Constant) X(L1, 304, Constant)         \
    X(L2, 312, Constant) X(M2max, 320, Constant) X(Ea, 328, Constant) X(C, 336, Constant)              \
    X(CurveNumber, 344, Constant)

namespace moment::bh7p {
KVS_RECORD("BH7P", 392, KVS_BH7P_FIELDS)
}
