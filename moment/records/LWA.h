/*
 * Lists the LWA record's fields for KVS_RECORD. Each X entry gives a name, a byte offset and a
 * role. Offsets climb by 8 from 104 to 384 with no gap, and each unused slot is named SpareNNN
 * after its offset.
 */
#pragma once
// The LWA record (432 bytes), of the LWA/LWO form: docs/calculation-library.md, "LWA".
#include "moment/RecordDescription.h"

// Entries run in offset order. Spare168, Spare216 and the run from Spare232 to Spare280 hold the
// place of slots this form leaves empty.
#define KVS_LWA_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(Lx, 144, Input) X(Ly, 152, Input) X(Lz, 160, Input) X(Spare168, 168, Spare)                      \
    X(SpeedMin, 176, Limit) X(SpeedMax, 184, Limit) X(PressureMax, 192, Limit)                          \
    X(PressureMin, 200, Limit) X(LoadFactorMax, 208, Limit) X(Spare216, 216, Spare) X(Speed, 224, Output) \
    X(Spare232, 232, Spare) X(Spare240, 240, Spare) X(Spare248, 248, Spare) X(Spare256, 256, Spare)    \
    X(Spare264, 264, Spare) X(Spare272, 272, Spare) X(Spare280, 280, Spare) X(StaticPitch, 288, Output) \
    X(StaticRoll, 296, Output) X(StaticYaw, 304, Output) X(DynamicPitch, 312, Output)                  \
    X(DynamicYaw, 320, Output) X(LoadFactor, 328, Output) X(D, 336, Constant) X(mmax, 344, Constant)   \
    X(M1max, 352, Constant) X(M2max, 360, Constant) X(M3max, 368, Constant) X(A, 376, Constant)        \
    X(B, 384, Constant)

namespace moment::lwa {
KVS_RECORD("LWA", 432, KVS_LWA_FIELDS)
}
