#pragma once
// The KTU record (496 bytes) is the KTV record under its own key: docs/calculation-library.md,
// "KTV and KTU".
#include "moment/records/KTV.h"

namespace moment::ktu {
KVS_RECORD("KTU", 496, KVS_KTV_FIELDS)
}
