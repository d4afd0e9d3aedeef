#pragma once
// The pusher cylinders of the LW kind with a rod-end attachment (LW6E, LW6K): thrust, speed, energy
// and the reach of the rod for a load on an incline. docs/calculation-library.md, "LW6E", gives the
// formulas; the keys only map their record slots onto these values.

#include <cstddef>

namespace moment::lwpusher {

// How the load is held (msm): slides on its support, rides on the attachment, runs on its own guide.
constexpr double Sliding = 1;
constexpr double Carried = 2;
constexpr double Guided = 3;
// The longest reach of an attachment the series offer, mm: the upper end of L0 when nothing bends the rod.
constexpr double LongestArm = 500;

struct Inputs {
    double ms = 0;           // mounting: 1 horizontal, 2 vertical, 3 incline
    double option = 0;       // msm
    double theta = 0;        // incline of mounting 3, degrees
    double pressure = 0;     // MPa
    double stroke = 0;       // mm
    double meanSpeed = 0;    // mm/s
    double load = 0;         // m, kg
    double attachment = 0;   // mb, kg
    double mu = 0;
    double bore = 0;         // mm
    double rod = 0;          // piston rod diameter, mm
    double rodOut = 0;       // rod out of its bushing with the rod retracted, mm
    double pressureMax = 0;  // Pmax2, the rated pressure, MPa
    double energyMax = 0;    // Emax, J
    bool loadOnRod = false;  // the load is fixed to the rod end whatever msm says (LW6K load option 2)
};

struct Results {
    bool calculated = false;  // false: MS, msm or the bore unknown; only reachMax/reachMin are set
    double across = 0;        // cos of the incline: the share of a weight across the rod
    double stopped = 0;       // mass the cushion stops at the stroke end, kg
    double onRod = 0;         // mass whose weight the rod carries at its end, kg
    double pressureMax = 0;   // MPa: the rated one, unless the pushing rod buckles first
    double force = 0, forceMax = 0;              // N
    double speedMin = 0, speedMax = 0;           // mm/s
    double energy = 0;                           // J
    double reachMax = LongestArm, reachMin = 0;  // mm
};

Results Calculate(const Inputs& in);

// Where a key's record keeps the pusher's inputs, constants and outputs.
struct Slots {
    std::size_t ms, msm, theta, pressure, stroke, meanSpeed, load, attachment, mu, bore, rod, rodOut, energyMax,
        pressureMax2;
    std::size_t force, forceMax, pressureMax, speed, speedMin, speedMax, energy;
    std::size_t calcStatus, tailOne1, tailOne2;
};
// Reads the inputs from `in`, writes the outputs, the L0 range and, once calculated, CalcStatus 0 into
// `out`; answers the results for what the key adds.
Results Run(const unsigned char* in, unsigned char* out, const Slots& slots, bool loadOnRod);

} // namespace moment::lwpusher
