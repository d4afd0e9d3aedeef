// NQAT: guided cylinders with a plate on two guide rods, bores 50 and 80 mm, lifting or carrying a
// load on the plate, or stopping transferred work with the plate's absorber. Record offsets, the
// constants' meanings and the formulas are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NQAT.h"
#include "moment/Physics.h"

namespace moment {
namespace {

// The series' ratings.
constexpr double PressureMin = 0.1;         // MPa
constexpr double RatedPressure = 1.0;       // MPa
constexpr double MeanSpeedMin = 50;         // mm/s
constexpr double MeanSpeedMax = 500;        // mm/s
constexpr double TransferSpeedMax = 30;     // m/min the absorber is rated for
constexpr double RodBendingStress = 100;    // N/mm², hardened guide rods
constexpr double Vertical = 1;
constexpr double Retracting = 1;            // direction "IN"

} // namespace

void CalculateNQAT(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    put(nqat::PressureMin, PressureMin);
    put(nqat::PressureMax, RatedPressure);
    put(nqat::SpeedMin, MeanSpeedMin);
    put(nqat::SpeedMax, MeanSpeedMax);
    put(nqat::TransferSpeedMax, TransferSpeedMax);
    put(nqat::Speed, get(nqat::Va));

    // Two rods of diameter B, `Pitch` apart, their bushings A apart and rated FB each, the plate centre
    // L0 beyond the front bushings at stroke 0.
    const GuideRods rods{2, get(nqat::B), get(nqat::A), get(nqat::L0), get(nqat::FB), RodBendingStress};
    const GuidedPlate cylinder{rods, get(nqat::BigD), get(nqat::Smalld), get(nqat::Pitch)};
    const double ms = get(frame::MS);
    const double stroke = get(nqat::st);
    const PlateLoad load{ms == Vertical, get(nqat::P), get(nqat::Direction) == Retracting, stroke, get(nqat::Va),
                         get(nqat::m), get(nqat::mk), get(nqat::L1), get(nqat::L2)};
    const PlateCheck c = CheckGuidedPlate(cylinder, load);
    put(nqat::Energy, c.energy);
    put(nqat::Moment, c.moment);
    put(nqat::MassMax, c.massMax);
    // The stopper (MS 3).
    const Stopper stopper{get(nqat::Vh), get(nqat::L), get(nqat::E0), get(nqat::AL), get(nqat::mh1)};
    put(nqat::TransferMassMax, StopperMassMax(cylinder, stroke, stopper));
}

} // namespace moment
