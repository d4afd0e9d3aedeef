// NUR: compact cylinders with a plain rod in a bush, bores 8 to 40 mm. Record offsets, the constants'
// meanings and the formulas are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/NUR.h"
#include "moment/Physics.h"

#include <cmath>

namespace moment {

void CalculateNUR(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const PlainRod rod{get(nur::Bore), get(nur::Rod), get(nur::E), get(nur::Protrusion)};
    // MS 2 lifts the load; MS 1 carries it on the rod end at L.
    const PlainRodLoad load{get(frame::MS) == 2, get(frame::P), get(frame::St), get(frame::Va), get(nur::L),
                            std::hypot(get(nur::Lx), get(nur::Ly)), get(nur::MovingMass), get(nur::S)};
    const PlainRodCheck c = CheckPlainRod(rod, load);
    put(nur::PressureMax, c.pressureMax);
    put(nur::EndSpeed, c.endSpeed);
    put(nur::SpeedMin, c.endSpeedMin);
    put(nur::MassMax, c.massMax);
}

} // namespace moment
