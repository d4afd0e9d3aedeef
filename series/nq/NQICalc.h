#pragma once
// The NQI calculation (guided cylinders with slide-bearing guide rods, bores 40 to 100 mm), done by
// the program: docs/calculation-library.md, "NQI". Plain C++: the form calls it through its
// definition, the tests without a window.
//
// The record (320 bytes) keeps the frame's layout: model text, then from 104 the doubles below in
// their debug order, then the 40-byte tail. MS is 2 for the vertical mounting (the first button),
// 1 for the horizontal one. Pmax to a are set by the reset step; D, D1, L1 and I come from table NQI
// and keep their last values between runs.
#include "series/engine/ProgramCalculation.h"

#define KVS_NQI_FIELDS(X)                                                                                  \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)              \
    X(Pmax, 144, Limit) X(Vmin, 152, Limit) X(V, 160, Output) X(ma, 168, Limit) X(ma1, 176, Output)      \
    X(ma2, 184, Output) X(Pmin, 192, Limit) X(Vmax, 200, Limit) X(r, 208, Output) X(Lmax, 216, Limit)    \
    X(g, 224, Constant, gravity) X(L, 232, Input) X(D, 240, Constant) X(D1, 248, Constant)              \
    X(L1, 256, Constant) X(I, 264, Constant) X(a, 272, Constant, speedratio)

namespace nq::nqi {
KVS_RECORD("NQI", 320, KVS_NQI_FIELDS)

// The defaults of a run, after every double was set to 1.0.
void Reset(unsigned char* record);
// Allowable mass and the quantities judged; throws series::ArithmeticFault.
void Calculate(unsigned char* record);
// The load factor at pressure p, MPa: 0.4 below 0.3, 0.5 below 0.4, 0.6 up to 10, else 1.
double LoadFactor(double p);
// The debug list, in its order.
const std::vector<const char*>& DebugFields();
// The fields a run does not reset (the table's constants).
const std::vector<const char*>& KeptFields();
} // namespace nq::nqi
