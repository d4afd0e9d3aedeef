#include "moment/LWPusher.h"

#include "moment/MomentBlock.h"
#include "moment/Physics.h"

#include <cmath>

namespace moment::lwpusher {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Share of the theoretical thrust the motion may ask for; the rest keeps the speed up.
constexpr double LoadRatio = 0.5;
// Mean speed range of the series, mm/s.
constexpr double MeanSpeedMin = 50;
constexpr double MeanSpeedCap = 500;
// Piston rod: steel, its Young's modulus and allowable bending stress, N/mm².
constexpr double RodModulus = 206000;
constexpr double RodBendingStress = 100;
// Euler buckling of the pushing rod is kept at this margin.
constexpr double BucklingSafety = 3;

} // namespace

Results Calculate(const Inputs& in) {
    using namespace physics;
    Results r;
    const bool known = (in.ms == 1 || in.ms == 2 || in.ms == 3) &&
                       (in.option == Sliding || in.option == Carried || in.option == Guided);
    if (!known || !(in.bore > 0) || !std::isfinite(in.bore))
        return r;
    r.calculated = true;

    // The incline: 0° horizontal, 90° vertical, theta on the incline.
    const double degrees = in.ms == 1 ? 0 : in.ms == 2 ? 90 : in.theta;
    const double along = std::sin(degrees * Pi / 180);
    r.across = std::cos(degrees * Pi / 180);
    const bool carried = in.option == Carried || in.loadOnRod;

    // Thrust the motion needs: both weights' components along the axis, and the friction of a load
    // that slides on its support or runs on its own guide (a load on the rod end rides free).
    r.force = (in.load + in.attachment) * Gravity * along;
    if (!carried)
        r.force += in.mu * in.load * Gravity * r.across;
    r.forceMax = LoadRatio * in.pressure * Pi / 4 * in.bore * in.bore;

    // The cylinder's cushion stops the attachment and whatever is fixed to the rod end: a load riding
    // on the attachment or running on its own guide. Only a load that slides on its support stays
    // behind at the stroke end.
    r.stopped = in.attachment + (in.option == Sliding && !in.loadOnRod ? 0 : in.load);
    r.speedMin = MeanSpeedMin;
    r.speedMax = MeanSpeedForEnergy(in.energyMax, r.stopped, MeanSpeedCap);
    r.energy = KineticEnergy(r.stopped, CollisionSpeed(in.meanSpeed));

    // When the load meets its stop the rod takes the whole thrust: a column fixed in its bushing and
    // free at the load, out by the stroke and its own protrusion, so its buckling length is twice
    // that. A zero length gives an infinite Euler load, which the rating undercuts.
    const double freeLength = in.rodOut + std::fabs(in.stroke);
    const double rigidity = RodModulus * Pi * std::pow(in.rod, 4) / 64;
    const double euler = Pi * Pi * rigidity / ((2 * freeLength) * (2 * freeLength));
    r.pressureMax = Least(in.pressureMax, euler / (BucklingSafety * (Pi / 4 * in.bore * in.bore)));

    // L0: the rod, out of its bushing by the protrusion and the stroke, carries across its axis the
    // weight on its end at the reach L0 beyond it; the bending moment at the bushing stays within the
    // rod's strength. A load on its own guide rests there, not on the rod.
    r.onRod = in.attachment + (carried ? in.load : 0);
    const double momentMax = RodBendingStress * Pi * in.rod * in.rod * in.rod / 32;   // N·mm
    const double transverse = r.onRod * Gravity * r.across;                           // N
    // Only an exact zero sets no limit: a NaN weight must not take the longest arm.
    const double reach = transverse == 0 ? LongestArm : momentMax / transverse - freeLength;
    r.reachMax = Least(reach, LongestArm);
    return r;
}

Results Run(const unsigned char* in, unsigned char* out, const Slots& k, bool loadOnRod) {
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, physics::Reported(value)); };
    Inputs p;
    p.ms = get(k.ms);
    p.option = get(k.msm);
    p.theta = get(k.theta);
    p.pressure = get(k.pressure);
    p.stroke = get(k.stroke);
    p.meanSpeed = get(k.meanSpeed);
    p.load = get(k.load);
    p.attachment = get(k.attachment);
    p.mu = get(k.mu);
    p.bore = get(k.bore);
    p.rod = get(k.rod);
    p.rodOut = get(k.rodOut);
    p.pressureMax = get(k.pressureMax2);
    p.energyMax = get(k.energyMax);
    p.loadOnRod = loadOnRod;
    const Results r = Calculate(p);
    // Nothing calculated: CalcStatus stays 1; L0 keeps the whole reach so that only the missing
    // result is reported.
    put(k.tailOne1, r.reachMax);
    put(k.tailOne2, r.reachMin);
    if (!r.calculated)
        return r;
    put(k.force, r.force);
    put(k.forceMax, r.forceMax);
    put(k.pressureMax, r.pressureMax);
    put(k.speed, p.meanSpeed);
    put(k.speedMin, r.speedMin);
    put(k.speedMax, r.speedMax);
    put(k.energy, r.energy);
    WriteInt32(out, k.calcStatus, 0);
    return r;
}

} // namespace moment::lwpusher
