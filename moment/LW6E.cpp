// LW6E: pusher cylinders with a rod-end attachment, bores 6 to 63 mm, mounted horizontally (MS 1),
// vertically lifting (MS 2) or on an incline of theta degrees (MS 3). Record offsets, the constants'
// meanings and the formulas are in docs/calculation-library.md.
#include "moment/Keys.h"
#include "moment/records/LW6E.h"
#include "moment/Physics.h"

#include <cmath>

namespace moment {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Share of the theoretical thrust the motion may ask for; the rest keeps the speed up.
constexpr double LoadRatio = 0.5;
// Mean speed range of the series, mm/s.
constexpr double MeanSpeedMin = 50;
constexpr double MeanSpeedCap = 500;
// Piston rod: its diameter as a share of the bore, and its allowable bending stress, N/mm².
constexpr double RodRatio = 0.4;
constexpr double RodBendingStress = 100;
// The longest reach of an attachment the series offers, mm: the upper end of L0 when nothing bends the rod.
constexpr double LongestArm = 500;
// Options of msm: the load slides on its support, rides on the attachment, or runs on its own guide.
constexpr double Sliding = 1;
constexpr double Carried = 2;
constexpr double Guided = 3;

} // namespace

void CalculateLW6E(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const double ms = get(lw6e::MS);
    const double option = get(lw6e::msm);
    const double bore = get(lw6e::D);
    // Without a model's bore, or with a mounting or option it does not know, nothing is calculated:
    // CalcStatus stays 1; L0 keeps the whole reach so that only the missing result is reported.
    const bool known = (ms == 1 || ms == 2 || ms == 3) && (option == Sliding || option == Carried || option == Guided);
    if (!known || !(bore > 0) || !std::isfinite(bore)) {
        put(lw6e::TailOne1Offset, LongestArm);
        put(lw6e::TailOne2Offset, 0);
        return;
    }

    // The incline: 0° horizontal, 90° vertical, theta on the incline.
    const double degrees = ms == 1 ? 0 : ms == 2 ? 90 : get(lw6e::theta);
    const double along = std::sin(degrees * Pi / 180);
    const double across = std::cos(degrees * Pi / 180);
    const double load = get(lw6e::m);
    const double attachment = get(lw6e::mb);
    const double mu = get(lw6e::mu);
    const double stroke = get(lw6e::st);

    // Thrust the motion needs: both weights' components along the axis, and the friction of a load
    // that slides on its support or runs on its own guide (the load on the attachment rides free).
    double force = (load + attachment) * Gravity * along;
    if (option != Carried)
        force += mu * load * Gravity * across;
    put(lw6e::Force, force);
    put(lw6e::ForceMax, LoadRatio * get(lw6e::P) * Pi / 4 * bore * bore);
    put(lw6e::PressureMax, get(lw6e::Pmax2));

    // The cylinder's cushion stops the attachment, and the load with it when the load rides on it.
    const double stopped = attachment + (option == Carried ? load : 0);
    const double meanSpeed = get(lw6e::Va);
    put(lw6e::Speed, meanSpeed);
    put(lw6e::SpeedMin, MeanSpeedMin);
    put(lw6e::SpeedMax, MeanSpeedForEnergy(get(lw6e::Emax), stopped, MeanSpeedCap));
    put(lw6e::Energy, KineticEnergy(stopped, CollisionSpeed(meanSpeed)));

    // L0: the rod, out of its bushing by the stroke, carries across its axis the weight it holds at
    // the reach L0 beyond its end; the bending moment at the bushing stays within the rod's strength.
    const double rod = RodRatio * bore;
    const double momentMax = RodBendingStress * Pi * rod * rod * rod / 32;   // N·mm
    const double transverse = stopped * Gravity * across;                    // N
    const double reach = transverse > 0 ? momentMax / transverse - stroke : LongestArm;
    put(lw6e::TailOne1Offset, Least(reach, LongestArm));
    put(lw6e::TailOne2Offset, 0);
    WriteInt32(out, lw6e::CalcStatusOffset, 0);
}

} // namespace moment
