/*
 * Lays out the KTL record's doubles and expands them in moment::ktl into its field constants, plus
 * Fields, Size 496 and Record under the key "KTL".
 */
#pragma once
// The KTL record (496 bytes): docs/calculation-library.md, "KTL". The bore (BigD), which limits a
// lifted load, sits in a double the form otherwise sends as 1.0.
#include "moment/RecordDescription.h"

// Offsets skip some doubles, such as 192 and 208 to 216; those get no Field, so Record.find names
// nothing there. Delta at 448 ends at 456, the CalcStatusOffset (496 − 40).
#define KVS_KTL_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)              \
    X(ks, 144, Input) X(Lx, 152, Input) X(Ly, 160, Input) X(Lz, 168, Input) X(SpeedMin, 176, Limit)      \
    X(SpeedMax, 184, Limit) X(LoadFactorMax, 200, Limit) X(MassMax, 224, Limit)                          \
    X(StaticPitch, 240, Output) X(StaticYaw, 248, Output) X(StaticRoll, 256, Output)                     \
    X(DynamicPitch, 264, Output) X(DynamicYaw, 272, Output) X(StaticPitchMax, 296, Limit)                \
    X(StaticYawMax, 304, Limit) X(StaticRollMax, 312, Limit) X(DynamicPitchMax, 320, Limit)              \
    X(DynamicYawMax, 328, Limit) X(BigD, 376, Constant) X(LoadFactor, 384, Output)                       \
    X(wmax, 392, Constant) X(A1, 400, Constant) X(A2, 408, Constant) X(B1, 416, Constant)                \
    X(Mpmax, 424, Constant) X(Mymax, 432, Constant) X(Mrmax, 440, Constant) X(Delta, 448, Constant)

namespace moment::ktl {
// TailOne1Offset and TailOne2Offset fall at 480 and 488.
KVS_RECORD("KTL", 496, KVS_KTL_FIELDS)
}
