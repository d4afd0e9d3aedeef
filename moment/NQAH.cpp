// NQAH: plate cylinders on two guide rods, bores 20 to 100 mm, slide bearings (NQAHM) or ball bushings
// (NQAHL): the load lifted (MS 1), carried beyond the plate (MS 2) or beside it (MS 3), or (NQAHM,
// MS 4) transferred work stopped by the plate's absorber. Record offsets, the constants' meanings and
// the formulas are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NQAH.h"
#include "moment/Physics.h"

namespace moment {
namespace {

constexpr double LowestPressure = 0.1;      // MPa
constexpr double RatedPressure = 1.0;       // MPa
constexpr double LowestMeanSpeed = 50;      // mm/s
constexpr double HighestMeanSpeed = 500;    // mm/s
constexpr double RodBendingStress = 100;    // N/mm², hardened guide rods
constexpr double Lifted = 1, Beside = 3;

} // namespace

void CalculateNQAH(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    put(nqah::PressureMin, LowestPressure);
    put(nqah::PressureMax, RatedPressure);
    put(nqah::SpeedMin, LowestMeanSpeed);
    put(nqah::SpeedMax, HighestMeanSpeed);
    put(nqah::Speed, get(nqah::Va));

    // Two rods of radius r1, `Pitch` apart, their bushings A apart and rated C each; B is their free
    // length at this stroke, front bushing to the plate's centre.
    const double stroke = get(nqah::st);
    const GuidedPlate cylinder{{2, 2 * get(nqah::r1), get(nqah::A), get(nqah::B) - stroke, get(nqah::C),
                                RodBendingStress},
                               get(nqah::BigD), get(nqah::Smalld), get(nqah::Pitch)};
    // Lifted, the load is L1 off the axis; carried, L1 beyond the plate (MS 2) or L2 beside it (MS 3).
    const double ms = get(frame::MS);
    const bool beside = ms == Beside;
    const PlateLoad load{ms == Lifted, get(nqah::P), false, stroke, get(nqah::Va), get(nqah::m), get(nqah::mk),
                         beside ? 0.0 : get(nqah::L1), beside ? get(nqah::L2) : 0.0};
    const PlateCheck c = CheckGuidedPlate(cylinder, load);
    // There is no energy row: the bumpers' energy E limits the load mass as well.
    const double v = CollisionSpeed(get(nqah::Va)) / 1000;
    put(nqah::MassMax, NotNegative(Least(c.massMax, 2 * get(nqah::E) / (v * v) - get(nqah::mk))));

    // The stopper (MS 4): the absorber's stroke is FC, the heaviest work catalogued mhmax2.
    const Stopper stopper{get(nqah::Vh), get(nqah::L), get(nqah::E0), get(nqah::FC), get(nqah::mhmax2)};
    put(nqah::TransferMassMax, StopperMassMax(cylinder, stroke, stopper));
}

} // namespace moment
