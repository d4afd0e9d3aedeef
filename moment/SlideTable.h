#pragma once
// The slide tables with a linear guide and a stroke-dependent reach (BHL, BH7P): one check on the
// values both records carry. docs/calculation-library.md, "BHL and BH7P".
#include <cstddef>

namespace moment::slide {

struct Input {
    double ms = 1;              // mounting 1..4
    double meanSpeed = 0;       // mm/s
    double mass = 0;            // load, kg
    double lx = 0, ly = 0, lz = 0;   // load's centre of gravity from the table centre / guide line, mm
    double mvmax = 0;           // load mass allowed vertically, kg
    double mmax = 0;            // load mass the guide carries centred, kg
    double ratedArm = 0;            // L1: the guide's rated arm (mmax carried at L1 from its centre), mm
    double reach = 0;           // L2: guide centre to table centre with the table out at the stroke, mm
    double rollRating = 0;      // M2max: the guide's roll rating, Nm
    double tableMass = 0;       // C: moving mass of table, end plate (per mounting type) and rod, kg
    double stopCoefficient = 0; // peak deceleration of the stop, g per m/s of collision speed
};

struct Output {
    double pressureMax = 0, speedMin = 0, speed = 0, massMax = 0;
    double pitch = 0, roll = 0, yaw = 0, pitchMax = 0, yawMax = 0;
    double energy = 0;
};

// The rated speed ceiling without a cushion table of its own (BHL), mm/s.
constexpr double RatedSpeedMax = 500;
// The stop's deceleration per stopper curve (1 rubber bumper, 2 shock absorber), g per m/s; any other
// number is not a curve (NaN).
double StopCoefficient(double curve);

Output Check(const Input& in);

// Where a record keeps the check's values: the inputs and constants read, the outputs written.
struct Fields {
    std::size_t ms, meanSpeed, mass, lx, ly, lz, mvmax, mmax, ratedArm, reach, rollRating, tableMass;
    std::size_t pressureMax, speedMin, speed, massMax, pitch, roll, yaw, pitchMax, yawMax, energy;
};
// Reads the record `in` at `f`, checks with the stop `stopCoefficient` and writes the outputs to `out`.
void Run(const unsigned char* in, unsigned char* out, const Fields& f, double stopCoefficient);

} // namespace moment::slide
