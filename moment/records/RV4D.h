#pragma once
// The RV4D record (576 bytes, also RV4DW): the RV4K record field by field under its own key
// (docs/calculation-library.md, "RV4D").
#include "moment/records/RV4K.h"

namespace moment::rv4d {
KVS_RECORD("RV4D", 576, KVS_RV4K_FIELDS)
}
