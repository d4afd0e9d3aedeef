#pragma once
// The NUR record (352 bytes): docs/calculation-library.md, "NUR". The frame's option slot (144)
// holds the end lock, which only selects the catalogue's minimum pressure.
#include "moment/RecordDescription.h"

#define KVS_NUR_FIELDS(X)                                                                                \
    X(MS, 104, Input) X(P, 112, Input) X(st, 120, Input) X(Va, 128, Input) X(m, 136, Input)            \
    X(EndLock, 144, Input, endlock) X(L, 152, Input) X(Lx, 160, Input) X(Ly, 168, Input)              \
    X(Spare176, 176, Spare) X(PressureMax, 184, Limit) X(SpeedMin, 192, Limit) X(Spare200, 200, Spare) \
    X(EndSpeed, 208, Output) X(Spare216, 216, Spare) X(Spare224, 224, Spare) X(Spare232, 232, Spare)   \
    X(MassMax, 240, Limit) X(Pmin, 248, Constant) X(Vmax, 256, Constant) X(MovingMass, 264, Constant, m) \
    X(S, 272, Constant) X(Protrusion, 280, Constant, l) X(E, 288, Constant) X(Bore, 296, Constant, BigD) \
    X(Rod, 304, Constant, Smalld)

namespace moment::nur {
KVS_RECORD("NUR", 352, KVS_NUR_FIELDS)
}
