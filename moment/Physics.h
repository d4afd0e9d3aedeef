#pragma once
// The physics the per-key calculations share. Units throughout: mm, mm/s, kg, MPa (N/mm²), N, J, Nm.
// docs/calculation-library.md gives each formula with its reasoning.

namespace moment::physics {

constexpr double Gravity = 9.8;                 // m/s²
constexpr double CollisionSpeedFactor = 1.4;    // speed at the stroke end over the mean speed
constexpr double DeratingSpeed = 300;           // mm/s; guides carry their full rating up to here
constexpr double DynamicMomentShare = 1.0 / 3;  // equivalent share of the peak impact moment

// Mounting of the actuator (the MS field): where gravity acts relative to the guide.
enum class Mounting { Horizontal = 1, Ceiling = 2, Wall = 3, Vertical = 4 };
// Anything but 2, 3 or 4 counts as horizontal.
Mounting MountingOf(double ms);

// What an output slot receives: the value, or NaN when it is not finite. The form judges NaN out of
// range wherever it stands (value or limit), while an infinite limit would admit anything.
double Reported(double x);
// The smaller and the larger of two limits; NaN when either is NaN, so a limit computed from a NaN
// never gives way to the other one.
double Least(double a, double b);
double Greatest(double a, double b);
// x, but never below 0; NaN stays NaN.
double NotNegative(double x);

// Speed at the stroke end, mm/s, from the mean speed of the stroke.
double CollisionSpeed(double meanSpeed);
// ½·m·v², J, with v in mm/s.
double KineticEnergy(double mass, double speed);
// The mean speed whose collision energy equals `allowableEnergy`, at most `cap`; `cap` when no mass
// moves; NaN when either input is NaN.
double MeanSpeedForEnergy(double allowableEnergy, double movingMass, double cap);

struct Moments {
    double pitch = 0;   // about the lateral axis
    double yaw = 0;     // about the axis normal to the table
    double roll = 0;    // about the stroke axis
};

// Moments of the load's weight about the guide centre, Nm. The arms are the distances of the load's
// centre of gravity from the guide centre, mm: along the stroke (x), across it (y), normal to the
// table (z).
Moments StaticMoments(Mounting mounting, double mass, double armX, double armY, double armZ);
// The load's weight on a slide unit in six mountings (MS 1 horizontal, 2 ceiling, 3 wall, 4 vertical,
// 5 inclined by theta with the table up, 6 inclined by theta hanging): the plane in which its share
// normal to the table acts, that share (cos theta) and the share along the stroke (sin theta).
// Anything outside 1..6 counts as horizontal.
struct WeightShares {
    Mounting plane;
    double normal;
    double along;
};
WeightShares SixMountingShares(double ms, double thetaDegrees);
// The speed band of the slide units on a cylinder (LW4D, LW4T, LW4R), mm/s.
constexpr double SlideUnitSpeedMin = 50;
constexpr double SlideUnitSpeedMax = 500;
// Their least pressure, MPa: 0.1, or what lifts `liftedMass` (kg, its weight along the stroke) with half
// the thrust of the bore (mm), whichever is larger.
double SlideUnitPressureMin(double liftedMass, double bore);
// Peak force of the stop, N: the cushion decelerates the load at `cushionCoefficient` g per m/s
// of collision speed.
double ImpactForce(double cushionCoefficient, double collisionSpeed, double mass);
// Equivalent moments of the stop, Nm: the impact acts along the stroke at the load's centre of
// gravity, so it pitches with the z arm and yaws with the y arm.
Moments DynamicMoments(double impactForce, double armY, double armZ);
// Share of the guide's rating left at `speed` mm/s, either direction: 1 up to 300 mm/s, then
// 300/|speed|; NaN for NaN.
double SpeedDerating(double speed);
// value/allowable; 0 when nothing is allowed (the row of that quantity shows the fault itself); NaN
// when either is NaN.
double Ratio(double value, double allowable);

// The load mass a guided table allows: the rating of its guide; lifted vertically, also what half the
// thrust of the bore (mm) at `pressure` holds once it holds the moving parts (the other half accelerates
// them), never below 0. The full bore lifts: the table is pushed up on the extending stroke.
double GuidedTableMassMax(Mounting mounting, double rating, double pressure, double bore, double movingParts);

// One guide under its load: the load's moments about the guide centre, the guide's allowables and
// the share of its rating the load takes.
struct GuideCheck {
    Moments statics;      // of the weight, Nm
    Moments dynamics;     // of the stop's impact, Nm (no roll)
    Moments staticMax;    // allowables, Nm: the rating derated by the mean speed
    Moments dynamicMax;   // the rating derated by the collision speed
    double loadFactor = 0;
};
// The guide with the load `mass` at the arms (mm, from the guide centre), stopped by a cushion of
// coefficient `cushion` at the collision speed of `meanSpeed`, rated `rating` per axis at rest and
// `massRating` for a centred load. Load factor: mass / massRating (not in vertical mounting, where the
// weight runs along the stroke) plus every static and dynamic moment over its allowable.
GuideCheck CheckGuide(Mounting mounting, double mass, double armX, double armY, double armZ, double cushion,
                      double meanSpeed, const Moments& rating, double massRating);

// Guide rods fixed to a front plate, each sliding in two bushings in the body (the NQ guided
// cylinders). Nothing holds the plate against turning across the stroke, so each rod is a cantilever
// of free length L = overhang + stroke beyond its front bushing, resting on its two bushings.
struct GuideRods {
    double count = 0;           // rods side by side
    double diameter = 0;        // mm
    double span = 0;            // between the two bushings of one rod, mm
    double overhang = 0;        // front bushing to the plate centre at stroke 0, mm
    double bushingRating = 0;   // allowable radial load of one bushing, N
    double bendingStress = 0;   // allowable bending stress of the rods, N/mm²
};
// Free length of the rods, mm.
double GuideRodLength(const GuideRods& rods, double stroke);
// Tip load all rods carry at the plate, N: per rod the bending stress at the front bushing and that
// bushing's reaction each stay within their ratings.
double GuideRodCapacity(const GuideRods& rods, double stroke);
// The allowable tip load once the moving parts' weight is taken: along the tip load (horizontal) or
// across it (lateral); never below 0.
double TipLoadAllowed(double capacity, double weight, bool weightAcross);
// Plate deflection under a tip load, mm: the rod's end beyond its front bushing plus the turn the
// rod takes there as it bends between its bushings (steel rods).
double GuideRodDeflection(const GuideRods& rods, double stroke, double tipLoad);
// Moment the rods take on the plate, N·mm: an end moment bends each rod and loads its bushing pair
// as a couple across the span.
double PlateMomentCapacity(const GuideRods& rods);

// A cylinder whose plain rod runs in a bush in the head, the load on the rod end (NUR, VEK). The rod
// is fixed in its bush and free at its end: a cantilever of the free length l + stroke.
struct PlainRod {
    double bore = 0;         // mm
    double rod = 0;          // rod diameter, mm
    double modulus = 0;      // of the rod, N/mm²
    double protrusion = 0;   // rod out of its bush with the rod retracted, mm
};
// How the load sits on the rod and what stops it.
struct PlainRodLoad {
    bool vertical = false;      // lifted along the rod; else hanging on the rod end
    double pressure = 0;        // MPa
    double stroke = 0;          // mm
    double meanSpeed = 0;       // mm/s
    double along = 0;           // horizontal: rod end to the load's centre of gravity along the rod, mm
    double offAxis = 0;         // vertical: the load's centre of gravity off the rod axis, mm
    double movingParts = 0;     // piston and rod, kg
    double bumperEnergy = 0;    // energy the bumper takes at the stroke end, J
};
struct PlainRodCheck {
    double pressureMax = 0;   // MPa: the rated 1.0, unless the extended rod buckles first
    double endSpeed = 0;      // mm/s at the stroke end
    double endSpeedMin = 0;   // mm/s: the end speed of the slowest smooth run (mean 50 mm/s)
    double massMax = 0;       // kg, never below 0
};
// Pressure: Euler buckling of the rod (effective length twice the free length, safety 3). Load mass:
// the least the bumper stops, the rod carries within 1/1000 of its length of deflection and, lifted,
// half the thrust holds.
PlainRodCheck CheckPlainRod(const PlainRod& rod, const PlainRodLoad& load);

// A guided cylinder whose plate rides on two guide rods in bushings (the NQA kind: NQA, NQAT, NQAK,
// NQAH): the rods as GuideRods, the piston that lifts.
struct GuidedPlate {
    GuideRods rods;
    double bore = 0;        // mm
    double pistonRod = 0;   // mm
    double pitch = 0;       // between the two rods' axes, mm
};
// The load on the plate. Vertical: lifted, its centre of gravity off the axis by `along` and `across`
// at right angles. Horizontal: its weight across the stroke, `along` beyond the plate's centre along
// the stroke (a longer arm for the rods) and `across` to the side (turning the plate).
struct PlateLoad {
    bool vertical = false;
    double pressure = 0;      // MPa
    bool retracting = false;  // vertical: the rod side lifts (the ring around the piston rod)
    double stroke = 0;        // mm
    double meanSpeed = 0;     // mm/s
    double mass = 0;          // kg
    double movingParts = 0;   // plate, rods, piston at this stroke, kg
    double along = 0;         // mm
    double across = 0;        // mm
};
struct PlateCheck {
    double energy = 0;    // J at the stroke end
    double moment = 0;    // Nm of the load's weight on the plate
    double massMax = 0;   // kg, never below 0
};
// Energy ½(m + mp)(1.4·Va)²; the plate moment m·g·e; the load mass the thrust lifts (half of it) and
// the plate moment allows (vertical), or the more loaded rod carries at its longer arm, its share of
// the weight and of the side offset's twist in line (horizontal).
PlateCheck CheckGuidedPlate(const GuidedPlate& cylinder, const PlateLoad& load);
// The plate used as a stopper: a work of the transfer mass, carried at the transfer speed (m/min),
// hits it at `height` beyond the plate's centre. The plate's absorber takes its energy over its own
// stroke; the mean force of that stop bends the rods at their arm. The transfer mass allowed, kg, never
// more than the heaviest work catalogued.
struct Stopper {
    double transferSpeed = 0;    // m/min
    double height = 0;           // mm
    double absorberEnergy = 0;   // J
    double absorberStroke = 0;   // mm
    double heaviestWork = 0;     // kg
};
double StopperMassMax(const GuidedPlate& cylinder, double stroke, const Stopper& stopper);

} // namespace moment::physics
