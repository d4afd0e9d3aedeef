// LW4D: slide units on a linear guide, driven by a cylinder of bore D, in six mountings (MS 1
// horizontal, 2 ceiling, 3 wall, 4 vertical, 5 inclined by theta with the table up, 6 inclined by
// theta hanging). Record offsets, the constants' meanings and the formulas are in
// docs/calculation-library.md, "LW4D".
#include "moment/Keys.h"
#include "moment/Physics.h"
#include "moment/records/LW4D.h"

#include <cmath>

namespace moment {
namespace {

// Peak deceleration of the stop in g per m/s of collision speed, by the stop chosen (msm): the
// machine's stopper bolt, the unit's rubber bumpers, a shock absorber.
double StopCoefficient(double msm) {
    if (msm == 2)
        return 20;
    if (msm == 3)
        return 5;
    return 40;
}

} // namespace

void CalculateLW4D(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const double ms = get(lw4d::MS);
    const double mass = get(lw4d::m);
    const double bore = get(lw4d::D);
    const double meanSpeed = get(lw4d::Va);
    const double moving = mass + get(lw4d::mt);   // load, table and piston
    const WeightShares shares = SixMountingShares(ms, get(lw4d::theta));

    // Pressure: the lifting share of the thrust carries the weight's share along the stroke of
    // everything it moves.
    put(lw4d::PressureMin, SlideUnitPressureMin(moving * shares.along, bore));
    put(lw4d::PressureMax, get(lw4d::Pmax2));

    put(lw4d::Speed, meanSpeed);
    put(lw4d::SpeedMin, SlideUnitSpeedMin);
    put(lw4d::SpeedMax, SlideUnitSpeedMax);
    // The unit lifts wherever the weight has a share along the stroke (an incline of 0° lifts nothing);
    // a share that is no number is not known not to lift, so it gets no rating at all.
    const double lifted = shares.along;
    put(lw4d::MassMax, lifted > 0 ? get(lw4d::m4) : lifted <= 0 ? get(lw4d::m123) : lifted);

    // The guide: the weight's moments about its centre from both shares, the stop's moments, each
    // against the rating derated by its speed.
    const Moments normal = StaticMoments(shares.plane, mass * shares.normal, get(lw4d::Lx), get(lw4d::Ly),
                                         get(lw4d::Lz));
    const Moments along = StaticMoments(Mounting::Vertical, mass * shares.along, get(lw4d::Lx), get(lw4d::Ly),
                                        get(lw4d::Lz));
    const Moments statics{normal.pitch + along.pitch, normal.yaw + along.yaw, normal.roll + along.roll};
    const double collision = CollisionSpeed(meanSpeed);
    const Moments dynamics = DynamicMoments(ImpactForce(StopCoefficient(get(lw4d::msm)), collision, mass),
                                            get(lw4d::Ly), get(lw4d::Lz));
    const double staticShare = SpeedDerating(meanSpeed);
    const double dynamicShare = SpeedDerating(collision);
    const Moments staticMax{get(lw4d::M1Max) * staticShare, get(lw4d::M3Max) * staticShare,
                            get(lw4d::M2Max) * staticShare};
    const Moments dynamicMax{get(lw4d::M1Max) * dynamicShare, get(lw4d::M3Max) * dynamicShare, 0};
    put(lw4d::StaticPitch, statics.pitch);
    put(lw4d::StaticRoll, statics.roll);
    put(lw4d::StaticYaw, statics.yaw);
    put(lw4d::DynamicPitch, dynamics.pitch);
    put(lw4d::DynamicYaw, dynamics.yaw);
    put(lw4d::StaticPitchMax, staticMax.pitch);
    put(lw4d::StaticRollMax, staticMax.roll);
    put(lw4d::StaticYawMax, staticMax.yaw);
    put(lw4d::DynamicPitchMax, dynamicMax.pitch);
    put(lw4d::DynamicYawMax, dynamicMax.yaw);

    // Load factor: the weight pressing on the guide over the centred-load rating, plus every moment
    // over its allowable.
    put(lw4d::LoadFactor, Ratio(mass * shares.normal, get(lw4d::m123)) + Ratio(statics.pitch, staticMax.pitch) +
                              Ratio(statics.roll, staticMax.roll) + Ratio(statics.yaw, staticMax.yaw) +
                              Ratio(dynamics.pitch, dynamicMax.pitch) + Ratio(dynamics.yaw, dynamicMax.yaw));
    put(lw4d::LoadFactorMax, 1);
    // The bumpers stop the table and the piston with the load.
    put(lw4d::Energy, KineticEnergy(moving, collision));
}

} // namespace moment
