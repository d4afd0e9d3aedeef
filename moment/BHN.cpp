// BHN and BHNJ: compact guided cylinders, bores 6 to 32 mm: the piston rod drives a plate that two
// guide rods carry through bushings in the body. Mounted horizontally (MS 1: the weight across the
// rods) or vertically (MS 2: lifting). Record offsets, the constants' meanings and the formulas are in
// docs/calculation-library.md, "BHN and BHNJ".
#include "moment/Keys.h"
#include "moment/Physics.h"
#include "moment/records/BHN.h"

#include <cmath>

namespace moment {
namespace {

namespace f = bhn;   // BHNJ has the same layout
constexpr double Vertical = 2;   // MS; anything else counts as horizontal

// The allowable load masses; false (CalcStatus 1) when the model has no guide class long enough.
bool AllowableMasses(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const double stroke = get(f::st);
    const double k = get(f::k);
    // The load's centre of gravity ahead of the front bushing at the end of the stroke.
    const double reach = stroke + k + get(f::Ly);
    const double bending = get(f::M1);   // of the guide class the form looked up for that reach
    if (!(reach <= get(f::st1max)) || !(bending > 0)) {
        WriteInt32(out, f::CalcStatusOffset, 1);
        return false;
    }
    WriteInt32(out, f::CalcStatusOffset, 0);

    const double guides = get(f::m1);   // rods and plate
    const double piston = get(f::m2);   // piston and rod
    const double moving = guides + piston;

    put(f::Pmax, get(f::mk3));
    put(f::Vmin, get(f::mk2));
    put(f::V, get(f::Va));

    // Energy: the bumpers stop load and moving parts at the collision speed.
    const double v = CollisionSpeed(get(f::Va)) / 1000;   // m/s
    put(f::W1, 2 * get(f::E) / (v * v) - moving);

    // Lift: the share mk1 of the thrust carries load and moving parts.
    const double lift = get(f::mk1) * get(f::P) * get(f::A) / Gravity - moving;
    put(f::W3, lift);

    const double lateral = std::fabs(get(f::Lx));
    if (get(f::MS) == Vertical) {
        // The weight runs along the rods; only the sideways offset Lx bends them. Without it the rods
        // set no tighter limit than the lift.
        put(f::W2, lateral > 0 ? bending * 1000 / (Gravity * lateral) : lift);
    } else {
        // The rods are cantilevers from the front bushing: the load at the reach, the plate and rods at
        // the plate. The load beside the stroke axis also twists the plate on its two rods.
        const double byBending = (bending * 1000 / Gravity - guides * (stroke + k)) / reach;
        const double byTorsion = lateral > 0 ? get(f::M3) * 1000 / (Gravity * lateral) : byBending;
        put(f::W2, Least(byBending, byTorsion));
    }
    return true;
}

} // namespace

void CalculateBHN(const unsigned char* in, unsigned char* out) {
    AllowableMasses(in, out);
}

void CalculateBHNJ(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    if (!AllowableMasses(in, out))
        return;
    // The smallest allowable; lifting counts in the vertical mounting only, and never below nothing.
    double wmax = Least(ReadDouble(out, f::W1), ReadDouble(out, f::W2));
    if (ReadDouble(in, f::MS) == Vertical)
        wmax = Least(wmax, NotNegative(ReadDouble(out, f::W3)));
    WriteDouble(out, f::Wmax, Reported(wmax));
}

} // namespace moment
