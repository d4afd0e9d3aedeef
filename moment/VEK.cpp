// VEK: compact cylinders with a plain rod, bores 12 to 100 mm, lifting (vertical) or pushing
// (horizontal) a load on the rod end. Record offsets, the constants' meanings and the formulas are in
// docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/VEK.h"
#include "moment/Physics.h"

#include <cmath>

namespace moment {

void CalculateVEK(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const PlainRod rod{get(vek::Bore), get(vek::Rod), get(vek::E), get(vek::Protrusion)};
    // MS 1 lifts the load off the rod axis by Lx, Ly; MS 2 carries it at L beyond the rod end. The
    // moving parts are those of the stroke chosen (the catalogue row of that stroke).
    const PlainRodLoad load{get(frame::MS) == 1, get(vek::P), get(vek::st), get(vek::Va), get(vek::L),
                            std::hypot(get(vek::Lx), get(vek::Ly)), get(vek::MovingMass), get(vek::S)};
    const PlainRodCheck c = CheckPlainRod(rod, load);
    put(vek::PressureMax, c.pressureMax);
    put(vek::EndSpeed, c.endSpeed);
    put(vek::SpeedMin, c.endSpeedMin);
    put(vek::MassMax, c.massMax);
}

} // namespace moment
