// LW6K: pusher cylinders with a non-rotating rod and a rod-end attachment, bores 6 to 63 mm, in the
// mountings of LW6E. The rod also takes the torque of a load held beside its axis (sr 2); a load may
// be fixed to the rod end (load 2). Formulas: docs/calculation-library.md, "LW6K".
#include "moment/Keys.h"
#include "moment/LWPusher.h"
#include "moment/Physics.h"
#include "moment/records/LW6K.h"

namespace moment {
namespace {
constexpr double LoadOnRod = 2;   // load option 2: the load is fixed to the rod end
constexpr double BesideAxis = 2;  // sr 2: the centre of gravity lies L1 beside the rod axis
}

void CalculateLW6K(const unsigned char* in, unsigned char* out) {
    using namespace lw6k;
    const lwpusher::Results r =
        lwpusher::Run(in, out,
                      {MS, msm, theta, P, st, Va, m, mb, mu, D, Smalld, RodOut, Emax, Pmax2, Force, ForceMax, PressureMax, Speed,
                       SpeedMin, SpeedMax, Energy, CalcStatusOffset, TailOne1Offset, TailOne2Offset},
                      ReadDouble(in, load) == LoadOnRod);
    if (!r.calculated)
        return;
    // Torque about the rod axis: the weight the rod carries across its axis, at L1 beside it.
    const double arm = ReadDouble(in, sr) == BesideAxis ? ReadDouble(in, L1) : 0;
    WriteDouble(out, Torque, physics::Reported(r.onRod * physics::Gravity * r.across * arm / 1000));
}

} // namespace moment
