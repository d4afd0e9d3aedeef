// NQA: plate cylinders on two guide rods, bores 12 to 100 mm, slide bearings (NQAM) or ball bushings
// (NQAL), with a choice of cushion; lifting or carrying a load on the plate, or (NQAM) stopping
// transferred work. Record offsets, the constants' meanings and the formulas are in
// docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NQA.h"
#include "moment/Physics.h"

namespace moment {
namespace {

constexpr double RatedPressure = 1.0;       // MPa
constexpr double MeanSpeedMin = 50;         // mm/s
constexpr double RodBendingStress = 100;    // N/mm², hardened guide rods
constexpr double Vertical = 1;
constexpr double Retracting = 1;            // direction "IN"

} // namespace

void CalculateNQA(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    put(nqa::PressureMax, RatedPressure);
    put(nqa::SpeedMin, MeanSpeedMin);
    put(nqa::Speed, get(nqa::Va));

    // Two rods of radius r, their bushings A apart and rated C each, the plate centre L0 beyond the
    // front bushings at stroke 0.
    const GuidedPlate cylinder{{2, 2 * get(nqa::r), get(nqa::A), get(nqa::L0), get(nqa::C), RodBendingStress},
                               get(nqa::BigD), get(nqa::Smalld)};
    const double stroke = get(nqa::st);
    const PlateLoad load{get(frame::MS) == Vertical, get(nqa::P), get(nqa::Direction) == Retracting, stroke,
                         get(nqa::Va), get(nqa::m), get(nqa::mk), get(nqa::L1), get(nqa::L2)};
    const PlateCheck c = CheckGuidedPlate(cylinder, load);
    put(nqa::Energy, c.energy);
    put(nqa::Moment, c.moment);
    put(nqa::MassMax, c.massMax);
    // The stopper (MS 3).
    const Stopper stopper{get(nqa::Vh), get(nqa::L), get(nqa::E0), get(nqa::AL), get(nqa::mh1)};
    put(nqa::TransferMassMax, StopperMassMax(cylinder, stroke, stopper));
}

} // namespace moment
