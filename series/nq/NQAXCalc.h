#pragma once
// The NQAX calculation (twin-bore guided cylinders, bores 12 to 100 mm), done by the program:
// docs/calculation-library.md, "NQAX".
//
// The record (376 bytes) keeps the frame's layout; MS is 1 for the vertical mounting (the first
// button), 2 for the horizontal one. Table NQAX gives its eight constants per model.
#include "series/engine/ProgramCalculation.h"

#define KVS_NQAX_FIELDS(X)                                                                                 \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)              \
    X(L1, 144, Input) X(L2, 152, Input) X(Pmax, 160, Limit) X(Vmin, 168, Limit) X(V, 176, Output)        \
    X(E, 184, Output) X(F, 192, Output) X(Pmin, 200, Limit) X(Vmax, 208, Constant)                       \
    X(a, 216, Constant, speedratio) X(ma, 224, Limit) X(ma1, 232, Output) X(ma2, 240, Output)            \
    X(ma3, 248, Output) X(ma4, 256, Output) X(I, 264, Output) X(r, 272, Constant) X(Ea, 280, Constant)   \
    X(D, 288, Constant) X(Ia, 296, Limit) X(A, 304, Constant) X(B, 312, Constant) X(C, 320, Constant)    \
    X(Imax, 328, Constant)

namespace nq::nqax {
KVS_RECORD("NQAX", 376, KVS_NQAX_FIELDS)

void Reset(unsigned char* record);
// Throws series::ArithmeticFault.
void Calculate(unsigned char* record);
const std::vector<const char*>& DebugFields();
const std::vector<const char*>& KeptFields();
} // namespace nq::nqax
