#pragma once
// The KTE record (536 bytes): docs/calculation-library.md, "KTE". The speed row's maximum (Vamax) is
// a catalogue constant the library leaves as it came; the bore (BigD), which limits a lifted load,
// sits in a double the form otherwise sends as 1.0.
#include "moment/RecordDescription.h"

#define KVS_KTE_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)              \
    X(ks, 144, Input) X(Wk, 152, Input) X(Lx, 160, Input) X(Ly, 168, Input) X(Lz, 176, Input)            \
    X(SpeedMin, 184, Limit) X(LoadFactorMax, 200, Limit) X(Energy, 216, Output)                          \
    X(EnergyMax, 224, Limit) X(MassMax, 240, Limit) X(StaticPitch, 256, Output)                          \
    X(StaticYaw, 264, Output) X(StaticRoll, 272, Output) X(DynamicPitch, 280, Output)                    \
    X(DynamicYaw, 288, Output) X(StaticPitchMax, 312, Limit) X(StaticYawMax, 320, Limit)                 \
    X(StaticRollMax, 328, Limit) X(DynamicPitchMax, 336, Limit) X(DynamicYawMax, 344, Limit)             \
    X(BigD, 392, Constant) X(LoadFactor, 400, Output) X(Vamax, 408, Constant) X(K, 416, Constant)        \
    X(Emax, 424, Constant) X(Wmax, 432, Constant) X(A1, 440, Constant) X(A2, 448, Constant)              \
    X(A4, 456, Constant) X(Mpmax, 464, Constant) X(Mymax, 472, Constant) X(Mrmax, 480, Constant)         \
    X(Delta, 488, Constant)

namespace moment::kte {
KVS_RECORD("KTE", 536, KVS_KTE_FIELDS)
}
