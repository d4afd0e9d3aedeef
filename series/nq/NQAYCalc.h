#pragma once
// The NQAY calculation (guided cylinders, bores 20 to 63 mm, three guide types: M slide bearings,
// L and A ball bushings), done by the program: docs/calculation-library.md, "NQAY".
//
// The record (472 bytes) keeps the frame's layout; MS is 1 for the vertical mounting (the first
// button), 2 for the horizontal one. Table NQAY gives its seventeen constants per model and stroke.
// Fields the reset leaves alone keep the previous run's values (L0 is never written).
#include "series/engine/ProgramCalculation.h"

#define KVS_NQAY_FIELDS(X)                                                                                 \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)              \
    X(L1, 144, Input) X(L2, 152, Input) X(Pmax, 160, Limit) X(Vmin, 168, Limit) X(V, 176, Output)        \
    X(E, 184, Output) X(F, 192, Output) X(Pmin, 200, Limit) X(Vmax, 208, Limit) X(L0, 216, Spare)        \
    X(a, 224, Constant, speedratio) X(ma, 232, Limit) X(ma1, 240, Output) X(ma2, 248, Output)            \
    X(ma3, 256, Output) X(ma4, 264, Output) X(I, 272, Output) X(Wa, 280, Output) X(Wb, 288, Output)      \
    X(r, 296, Constant) X(Ea, 304, Constant) X(L3, 312, Constant) X(Lo, 320, Constant) X(H, 328, Constant) \
    X(d, 336, Constant) X(D, 344, Constant, BigD) X(T, 352, Constant) X(S, 360, Constant)                 \
    X(FA, 368, Constant) X(mk, 376, Constant) X(Ia, 384, Constant) X(IA, 392, Constant, BigIA)            \
    X(A, 400, Constant, BigA) X(B, 408, Constant) X(C, 416, Constant) X(L, 424, Constant)

namespace nq::nqay {
KVS_RECORD("NQAY", 472, KVS_NQAY_FIELDS)

// The defaults of a run, after every double but the kept ones was set to 1.0.
void Reset(unsigned char* record);
// Throws series::ArithmeticFault.
void Calculate(unsigned char* record);
const std::vector<const char*>& DebugFields();
// The fields a run does not reset.
const std::vector<const char*>& KeptFields();
} // namespace nq::nqay
