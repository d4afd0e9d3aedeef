/*
 * Lists the NQE record's fields for KVS_RECORD, each as a name, a byte offset and a role. Unlike
 * LWA, Va comes before the stroke, which is written St, and the slot after the stroke holds F.
 */
#pragma once
// The NQE record (560 bytes): docs/calculation-library.md, "NQE". It keeps its own order after MS.
#include "moment/RecordDescription.h"

// Unused slots are not listed as Spare here. Offsets 200 to 216, 232, 280 and 288 have no entry,
// and the last field, Mst at 512, ends at 520, short of the record's 560 bytes.
#define KVS_NQE_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(Va, 120, Input) X(St, 128, Input) X(F, 136, Input)            \
    X(RearPlate, 144, Input) X(W, 152, Input) X(E, 160, Input) X(SpeedMin, 168, Limit)                 \
    X(SpeedMax, 176, Limit) X(Energy, 184, Output) X(MovingMass, 192, Output)                           \
    X(TipLoadRated, 224, Output) X(TipLoadMax, 240, Limit) X(RodLength, 248, Output)                    \
    X(PlateMomentMax, 256, Output) X(LiftLoadMax, 264, Output) X(Deflection, 272, Output)               \
    X(EccentricLoadMax, 296, Limit) X(d1, 304, Constant) X(EMax, 312, Constant) X(Z, 320, Constant)    \
    X(AA, 328, Constant) X(AB, 336, Constant) X(T, 344, Constant) X(C, 352, Constant)                  \
    X(L2_L, 360, Constant) X(L0, 368, Constant) X(H1, 376, Constant) X(A, 384, Constant)               \
    X(WC, 392, Constant) X(WA, 400, Constant) X(L1_M, 408, Constant) X(L2_M, 416, Constant)            \
    X(D, 424, Constant) X(H, 432, Constant) X(L1, 440, Constant) X(L2, 448, Constant)                  \
    X(C1, 456, Constant) X(I1, 464, Constant) X(W1, 472, Constant) X(M, 480, Constant)                 \
    X(L2_MM, 488, Constant) X(MJ, 496, Constant) X(Mf, 504, Constant) X(Mst, 512, Constant)

namespace moment::nqe {
KVS_RECORD("NQE", 560, KVS_NQE_FIELDS)
}
