/*
 * Lists the NQO record's fields for KVS_RECORD as name, byte offset and role. They run without a
 * gap from 104 to Mst at 496, and unused slots are named SpareNNN. Besides most of NQE's names, it
 * has UseDirection, Validity, Vamax, StMax and d2.
 */
#pragma once
// The NQO record (544 bytes): docs/calculation-library.md, "NQO". Like NQE it keeps its own order
// after MS; the catalogue's longest stroke (column st) is StMax beside the stroke input St.
#include "moment/RecordDescription.h"

// A fourth argument, as on StMax, names the catalogue column a field reads when that column's name
// differs from the field's.
#define KVS_NQO_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(Va, 120, Input) X(St, 128, Input) X(F, 136, Input)            \
    X(W, 144, Input) X(E, 152, Input) X(UseDirection, 160, Input) X(SpeedMin, 168, Limit)              \
    X(Spare176, 176, Spare) X(Energy, 184, Output) X(MovingMass, 192, Output)                          \
    X(RodLength, 200, Output) X(Validity, 208, Output) X(PlateMomentMax, 216, Output)                  \
    X(TipLoadMax, 224, Limit) X(LiftLoadMax, 232, Output) X(Spare240, 240, Spare)                      \
    X(Deflection, 248, Output) X(Spare256, 256, Spare) X(Spare264, 264, Spare)                         \
    X(EccentricLoadMax, 272, Limit) X(Vamax, 280, Constant) X(StMax, 288, Constant, st)                \
    X(d1, 296, Constant) X(d2, 304, Constant) X(EMax, 312, Constant) X(Z, 320, Constant)               \
    X(AA, 328, Constant) X(AB, 336, Constant) X(T, 344, Constant) X(C, 352, Constant)                  \
    X(L2_L, 360, Constant) X(L0, 368, Constant) X(H1, 376, Constant) X(A, 384, Constant)               \
    X(WC, 392, Constant) X(WA, 400, Constant) X(L1_M, 408, Constant) X(L2_M, 416, Constant)            \
    X(D, 424, Constant) X(H, 432, Constant) X(L1, 440, Constant) X(L2, 448, Constant)                  \
    X(C1, 456, Constant) X(I1, 464, Constant) X(W1, 472, Constant) X(M, 480, Constant)                 \
    X(Mj, 488, Constant) X(Mst, 496, Constant)

namespace moment::nqo {
// The 544 bytes given here run past the last field's end at 504.
KVS_RECORD("NQO", 544, KVS_NQO_FIELDS)
}
