#pragma once
// The KTD record (496 bytes): docs/calculation-library.md, "KTD". The outputs lie eight bytes further
// on than in the KTN record; the bore (BigD), which limits a lifted load, sits in a double the form
// otherwise sends as 1.0.
#include "moment/RecordDescription.h"

#define KVS_KTD_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)              \
    X(ks, 144, Input) X(Wk, 152, Input, wk) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input)        \
    X(SpeedMin, 184, Limit) X(SpeedMax, 192, Limit) X(LoadFactorMax, 208, Limit)                         \
    X(Energy, 232, Output) X(EnergyMax, 240, Limit) X(MassMax, 256, Limit) X(StaticPitch, 272, Output)   \
    X(StaticYaw, 280, Output) X(StaticRoll, 288, Output) X(DynamicPitch, 296, Output)                    \
    X(DynamicYaw, 304, Output) X(StaticMomentMax, 328, Limit) X(DynamicMomentMax, 336, Limit)            \
    X(BigD, 384, Constant) X(LoadFactor, 392, Output) X(K, 400, Constant) X(Emax, 408, Constant)         \
    X(Wmax, 416, Constant) X(A1, 424, Constant) X(A2, 432, Constant) X(A4, 440, Constant)                \
    X(Mmax, 448, Constant)

namespace moment::ktd {
KVS_RECORD("KTD", 496, KVS_KTD_FIELDS)
}
