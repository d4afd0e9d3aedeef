/*
 * Lays out the KTN record's doubles and expands them in moment::ktn into the constants the library
 * reads, such as ktn::Lx, plus Fields, Size 504 and Record keyed "KTN".
 */
#pragma once
// The KTN record (504 bytes): docs/calculation-library.md, "KTN".
#include "moment/RecordDescription.h"

// Only Wk gives a column, so its Column() returns "wk"; every other field's empty column falls
// back to its name. Delta at 456 ends at CalcStatusOffset, 504 − 40 = 464.
#define KVS_KTN_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(ks, 144, Input) X(Wk, 152, Input, wk) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input)      \
    X(SpeedMin, 184, Limit) X(SpeedMax, 192, Limit) X(LoadFactorMax, 208, Limit) X(Energy, 224, Output) \
    X(EnergyMax, 232, Limit) X(MassMax, 248, Limit) X(StaticPitch, 264, Output)                          \
    X(StaticYaw, 272, Output) X(StaticRoll, 280, Output) X(DynamicPitch, 288, Output)                   \
    X(DynamicYaw, 296, Output) X(StaticMomentMax, 320, Limit) X(DynamicMomentMax, 328, Limit)          \
    X(LoadFactor, 384, Output) X(K, 392, Constant) X(Emax, 400, Constant) X(Wmax, 408, Constant)       \
    X(A1, 416, Constant) X(A2, 424, Constant) X(A3, 432, Constant) X(A4, 440, Constant)               \
    X(Mmax, 448, Constant) X(Delta, 456, Constant)

namespace moment::ktn {
KVS_RECORD("KTN", 504, KVS_KTN_FIELDS)
}
