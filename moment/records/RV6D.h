#pragma once
// The RV6D record (560 bytes): the RV5K record field by field under its own key
// (docs/calculation-library.md, "RV6D").
#include "moment/records/RV5K.h"

namespace moment::rv6d {
KVS_RECORD("RV6D", 560, KVS_RV5K_FIELDS)
}
