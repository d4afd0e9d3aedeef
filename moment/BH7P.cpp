// BH7P: slide tables with a choice of cushion in the four orientations; the cushion chosen (ks 1
// rubber bumper, 2 shock absorber) sets the stop, and the catalogue's Vmax for it bounds the speed.
// docs/calculation-library.md, "BHL and BH7P".
#include "moment/Keys.h"
#include "moment/MomentBlock.h"
#include "moment/SlideTable.h"
#include "moment/records/BH7P.h"

namespace moment {

void CalculateBH7P(const unsigned char* in, unsigned char* out) {
    using namespace bh7p;
    const slide::Fields fields{MS, Va, m, Lx, Ly, Lz, mvmax, mmax, L1, L2, M2max, C,
                               PressureMax, SpeedMin, Speed, MassMax, Pitch, Roll, Yaw, PitchMax, YawMax, Energy};
    slide::Run(in, out, fields, slide::StopCoefficient(ReadDouble(in, bh7p::ks)));
}

} // namespace moment
