#pragma once
// The KTR record (512 bytes): docs/calculation-library.md, "KTR". The speed row's maximum (Vamax) and
// the energy row's limit (Emax) are catalogue constants the library leaves as they came; the bore
// (BigD), which limits a lifted load, sits in a double the form otherwise sends as 1.0.
#include "moment/RecordDescription.h"

#define KVS_KTR_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)              \
    X(ks, 144, Input) X(Lx, 152, Input) X(Ly, 160, Input) X(Lz, 168, Input) X(SpeedMin, 176, Limit)      \
    X(LoadFactorMax, 192, Limit) X(Energy, 208, Output) X(MassMax, 224, Limit)                           \
    X(StaticPitch, 240, Output) X(StaticYaw, 248, Output) X(StaticRoll, 256, Output)                     \
    X(DynamicPitch, 264, Output) X(DynamicYaw, 272, Output) X(StaticPitchMax, 296, Limit)                \
    X(StaticYawMax, 304, Limit) X(StaticRollMax, 312, Limit) X(DynamicPitchMax, 320, Limit)              \
    X(DynamicYawMax, 328, Limit) X(BigD, 376, Constant) X(LoadFactor, 384, Output)                       \
    X(Vamax, 392, Constant) X(Emax, 400, Constant) X(Wmax, 408, Constant) X(A1, 416, Constant)           \
    X(A2, 424, Constant) X(A4, 432, Constant) X(Mpmax, 440, Constant) X(Mymax, 448, Constant)            \
    X(Mrmax, 456, Constant) X(Delta, 464, Constant)

namespace moment::ktr {
KVS_RECORD("KTR", 512, KVS_KTR_FIELDS)
}
