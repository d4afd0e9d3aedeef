// NQAK: plate cylinders on two guide rods, bores 12 to 100 mm, with a choice of cushion, lifting or
// carrying a load on the plate. Record offsets, the constants' meanings and the formulas are in
// docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NQAK.h"
#include "moment/PlateCylinder.h"

namespace moment {

void CalculateNQAK(const unsigned char* in, unsigned char* out) {
    using namespace nqak;
    CalculatePlateCylinder(in, out, {P, st, Va, m, Direction, L1, L2, mk, BigD, Smalld, r, A, C, L0, Pitch,
                                     PressureMax, SpeedMin, Speed, Energy, Moment, MassMax});
}

} // namespace moment
