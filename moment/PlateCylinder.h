#pragma once
// The cylinders of the NQA kind whose record carries the rods as radius r, span A, bushing rating C,
// pitch and the plate's overhang L0 (NQA, NQAK): where each key keeps its fields, and the one calculation.
#include "moment/Physics.h"

#include <cstddef>

namespace moment {

struct PlateCylinderFields {
    std::size_t p, st, va, m, direction, l1, l2;          // inputs
    std::size_t mk, bore, pistonRod, r, a, c, l0, pitch;   // catalogue
    std::size_t pressureMax, speedMin, speed, energy, moment, massMax;   // outputs
};
// Writes the pressure and speed limits, the speed, energy, moment and load mass allowed; answers the
// cylinder for what the key checks besides (the stopper).
physics::GuidedPlate CalculatePlateCylinder(const unsigned char* in, unsigned char* out, const PlateCylinderFields& f);

} // namespace moment
