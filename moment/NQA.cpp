// NQA: plate cylinders on two guide rods, bores 12 to 100 mm, slide bearings (NQAM) or ball bushings
// (NQAL), with a choice of cushion; lifting or carrying a load on the plate, or (NQAM) stopping
// transferred work. Record offsets, the constants' meanings and the formulas are in
// docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NQA.h"
#include "moment/PlateCylinder.h"

namespace moment {

void CalculateNQA(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    using namespace nqa;
    const GuidedPlate cylinder =
        CalculatePlateCylinder(in, out, {P, st, Va, m, Direction, L1, L2, mk, BigD, Smalld, r, A, C, L0,
                                         Pitch, PressureMax, SpeedMin, Speed, Energy, Moment, MassMax});
    // The stopper (MS 3), never more than the heaviest work catalogued (mh1).
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const Stopper stopper{get(Vh), get(L), get(E0), get(AL), get(mh1)};
    WriteDouble(out, TransferMassMax, Reported(StopperMassMax(cylinder, get(st), stopper)));
}

} // namespace moment
