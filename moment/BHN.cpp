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

// The load's centre of gravity ahead of the front bushing at the end of the stroke, mm.
double Reach(const unsigned char* in) {
    return ReadDouble(in, f::st) + ReadDouble(in, f::k) + ReadDouble(in, f::Ly);
}

// The allowable load masses as computed, kg: infinite where a check has nothing to hold (no speed).
struct Allowables {
    double energy, guide, lift;
};

Allowables Figures(const unsigned char* in) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const double stroke = get(f::st);
    const double k = get(f::k);
    const double reach = Reach(in);
    const double bending = get(f::M1);   // of the guide class the form looked up for that reach
    const double guides = get(f::m1);    // rods and plate
    const double moving = guides + get(f::m2);   // and piston and rod
    Allowables w{};

    // Energy: the bumpers stop load and moving parts at the collision speed.
    const double v = CollisionSpeed(get(f::Va)) / 1000;   // m/s
    w.energy = 2 * get(f::E) / (v * v) - moving;

    // Lift: the share mk1 of the thrust carries load and moving parts.
    w.lift = get(f::mk1) * get(f::P) * get(f::A) / Gravity - moving;

    const double lateral = std::fabs(get(f::Lx));
    if (get(f::MS) == Vertical) {
        // The weight runs along the rods; only the sideways offset Lx bends them. Without it the rods
        // set no tighter limit than the lift; only an exact zero leaves them out, never a NaN.
        w.guide = lateral == 0 ? w.lift : bending * 1000 / (Gravity * lateral);
    } else {
        // The rods are cantilevers from the front bushing: the load at the reach, rods and plate at the
        // plate. The same two rods also take the torque of a load beside the stroke axis as opposite
        // side forces, so bending and torsion share their capacity:
        //   g (W |a| + m1 (st + k)) / (1000 M1) + g W |Lx| / (1000 M3) <= 1.
        // A load behind the front bushing (a < 0) bends them as much as one as far ahead.
        const double twist = lateral == 0 ? 0 : lateral * bending / get(f::M3);
        w.guide = (bending * 1000 / Gravity - guides * (stroke + k)) / (std::fabs(reach) + twist);
    }
    return w;
}

// The allowable load masses; false (CalcStatus 1) when the model has no guide class long enough.
bool AllowableMasses(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    if (!(Reach(in) <= get(f::st1max)) || !(get(f::M1) > 0)) {
        WriteInt32(out, f::CalcStatusOffset, 1);
        return false;
    }
    WriteInt32(out, f::CalcStatusOffset, 0);

    put(f::Pmax, get(f::mk3));
    put(f::Vmin, get(f::mk2));
    put(f::V, get(f::Va));
    const Allowables w = Figures(in);
    put(f::W1, w.energy);
    put(f::W2, w.guide);
    put(f::W3, w.lift);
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
    // The smallest allowable, taken from the figures as computed: a limit that is infinite (no speed,
    // no reach) gives way to the others instead of turning NaN first. Lifting counts in the vertical
    // mounting only, and never below nothing.
    const Allowables w = Figures(in);
    double wmax = Least(w.energy, w.guide);
    if (ReadDouble(in, f::MS) == Vertical)
        wmax = Least(wmax, NotNegative(w.lift));
    WriteDouble(out, f::Wmax, Reported(wmax));
}

} // namespace moment
