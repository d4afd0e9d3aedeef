// KTU: the narrow-pressure slide tables. Their record is the KTV record under the key "KTU", and
// their mechanics are the KTV's: docs/calculation-library.md, "KTV and KTU".
#include "moment/records/KTU.h"
#include "moment/Keys.h"

namespace moment {

static_assert(ktu::Size == ktv::Size && ktu::LoadFactor.offset == ktv::LoadFactor.offset);

void CalculateKTU(const unsigned char* in, unsigned char* out) {
    CalculateKTV(in, out);
}

} // namespace moment
