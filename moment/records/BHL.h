/*
 * Lays out the BHL record's doubles and expands them in moment::bhl into one Field constant each,
 * plus Fields, Size and Record under the key "BHL".
 */
#pragma once
// The BHL record (384 bytes): docs/calculation-library.md, "BHL and BH7P".
#include "moment/RecordDescription.h"

// Thirty doubles sit back to back from MS at 104 to CurveNumber at 336, ending at 344, which is
// exactly CalcStatusOffset (384 − 40).
#define KVS_BHL_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(MStype, 144, Input) X(Lx, 152, Input) X(Ly, 160, Input) X(Lz, 168, Input) X(Spare176, 176, Spare) \
    X(SpeedMin, 184, Limit) X(SpeedMax, 192, Limit) X(PressureMax, 200, Limit) X(Speed, 208, Output)   \
    X(MassMax, 216, Limit) X(Pitch, 224, Output) X(Roll, 232, Output) X(Yaw, 240, Output)              \
    X(PitchMax, 248, Limit) X(YawMax, 256, Limit) X(Energy, 264, Output) X(Pmin, 272, Constant)        \
    X(mvmax, 280, Constant) X(mmax, 288, Constant) X(L1, 296, Constant) X(L2, 304, Constant)           \
    X(M2max, 312, Constant) X(Ea, 320, Constant) X(C, 328, Constant) X(CurveNumber, 336, Constant)

namespace moment::bhl {
KVS_RECORD("BHL", 384, KVS_BHL_FIELDS)
}
