#pragma once
// The VEK record (408 bytes): docs/calculation-library.md, "VEK". Stroke and speed swap places
// against the frame; the overhang of each mounting has its own slot.
#include "moment/RecordDescription.h"

#define KVS_VEK_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(L, 144, Input) X(Lx, 152, Input) X(Ly, 160, Input) X(Spare168, 168, Spare)                       \
    X(PressureMax, 176, Limit) X(SpeedMin, 184, Limit) X(Spare192, 192, Spare) X(Spare200, 200, Spare) \
    X(Spare208, 208, Spare) X(Spare216, 216, Spare) X(EndSpeed, 224, Output) X(Spare232, 232, Spare)  \
    X(Spare240, 240, Spare) X(Spare248, 248, Spare) X(Spare256, 256, Spare) X(Spare264, 264, Spare)    \
    X(Spare272, 272, Spare) X(Spare280, 280, Spare) X(MassMax, 288, Limit) X(Pmin, 296, Constant)      \
    X(Vmax, 304, Constant) X(MovingMass, 312, Constant, mk) X(Bore, 320, Constant, BigD)               \
    X(Protrusion, 328, Constant, L2) X(Rod, 336, Constant, Smalld) X(S, 344, Constant, s)             \
    X(BodyLength, 352, Constant, L3) X(E, 360, Constant)

namespace moment::vek {
KVS_RECORD("VEK", 408, KVS_VEK_FIELDS)
}
