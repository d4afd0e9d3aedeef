#pragma once
// The RV4E record (576 bytes, also RV4E-Z1 under the same key): the RV4T record with the stop
// coefficients ahead of the lowest pressure (docs/calculation-library.md, "RV4T, RV4E").
#include "moment/records/RV4T.h"

#define KVS_RV4E_FIELDS(X)                                                                               \
    KVS_RV4T_HEAD(X) X(Delta1, 424, Constant) X(Delta2, 432, Constant) X(Pmin, 440, Constant) KVS_RV4T_TAIL(X)

namespace moment::rv4e {
KVS_RECORD("RV4E", 576, KVS_RV4E_FIELDS)
}
