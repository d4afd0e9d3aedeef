// LW6E: pusher cylinders with a rod-end attachment, bores 6 to 63 mm, mounted horizontally (MS 1),
// vertically lifting (MS 2) or on an incline of theta degrees (MS 3). Record offsets, the constants'
// meanings and the formulas are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/LWPusher.h"
#include "moment/records/LW6E.h"

namespace moment {

void CalculateLW6E(const unsigned char* in, unsigned char* out) {
    using namespace lw6e;
    lwpusher::Run(in, out,
                  {MS, msm, theta, P, st, Va, m, mb, mu, D, Smalld, RodOut, Emax, Pmax2, Force, ForceMax, PressureMax, Speed, SpeedMin,
                   SpeedMax, Energy, CalcStatusOffset, TailOne1Offset, TailOne2Offset},
                  false);
}

} // namespace moment
