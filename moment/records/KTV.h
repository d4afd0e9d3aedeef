#pragma once
// The KTV record (496 bytes): docs/calculation-library.md, "KTV and KTU". The speed row's maximum is
// the catalogue's Vamax, which the library leaves as it came; the bore (BigD), which limits a lifted
// load, sits in a double the form otherwise sends as 1.0.
#include "moment/RecordDescription.h"

#define KVS_KTV_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)              \
    X(ks, 144, Input) X(Lx, 152, Input) X(Ly, 160, Input) X(Lz, 168, Input) X(SpeedMin, 176, Limit)      \
    X(LoadFactorMax, 192, Limit) X(MassMax, 216, Limit) X(StaticPitch, 224, Output)                      \
    X(StaticYaw, 232, Output) X(StaticRoll, 240, Output) X(DynamicPitch, 248, Output)                    \
    X(DynamicYaw, 256, Output) X(StaticPitchMax, 280, Limit) X(StaticYawMax, 288, Limit)                 \
    X(StaticRollMax, 296, Limit) X(DynamicPitchMax, 304, Limit) X(DynamicYawMax, 312, Limit)             \
    X(BigD, 360, Constant) X(LoadFactor, 368, Output) X(Vamax, 376, Constant) X(Ea, 384, Constant)       \
    X(Wmax1, 392, Constant) X(A1, 400, Constant) X(A2, 408, Constant) X(A3, 416, Constant)               \
    X(Mpmax, 424, Constant) X(Mymax, 432, Constant) X(Mrmax, 440, Constant) X(Delta, 448, Constant)

namespace moment::ktv {
KVS_RECORD("KTV", 496, KVS_KTV_FIELDS)
}
