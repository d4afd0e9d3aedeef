#pragma once
// The BHN record (384 bytes), shared by the BHN, BHNJ and BHN2 forms: docs/calculation-library.md,
// "BHN and BHNJ". The form sends CalcStatus 0; the library answers 1 when the model has no guide long
// enough for the stroke and the overhang Ly. `a`, `L` and `st1` travel unread.
#include "moment/RecordDescription.h"

#define KVS_BHN_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(Lx, 144, Input) X(Ly, 152, Input) X(a, 160, Spare) X(Pmax, 168, Limit) X(Vmin, 176, Limit)       \
    X(V, 184, Output) X(L, 192, Spare) X(W1, 200, Limit) X(W2, 208, Limit) X(W3, 216, Limit)           \
    X(Wmax, 224, Limit) X(st1, 232, Spare) X(Pmin, 240, Constant) X(Vmax, 248, Constant)               \
    X(M1, 256, Constant, BigM1) X(E, 264, Constant) X(m1, 272, Constant) X(m2, 280, Constant)          \
    X(k, 288, Constant) X(M3, 296, Constant) X(A, 304, Constant) X(mk1, 312, Constant)                 \
    X(mk2, 320, Constant) X(mk3, 328, Constant) X(st1max, 336, Constant)

namespace moment::bhn {
KVS_RECORD("BHN", 384, KVS_BHN_FIELDS)
}
// BHNJ: the same record under its own key; the library also returns the allowable load mass Wmax.
namespace moment::bhnj {
KVS_RECORD("BHNJ", 384, KVS_BHN_FIELDS)
}
