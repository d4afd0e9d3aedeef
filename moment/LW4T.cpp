// LW4T (also the LW4TT models): slide units on a linear guide, driven by a cylinder of bore D, in the
// six mountings of LW4D. The table stops on a cushion (rubber bumper or shock absorber) whose
// stopping distance Delta sets the deceleration. Record offsets, the constants' meanings and the
// formulas are in docs/calculation-library.md, "LW4T".
#include "moment/Keys.h"
#include "moment/Physics.h"
#include "moment/records/LW4T.h"

#include <cmath>

namespace moment {

void CalculateLW4T(const unsigned char* in, unsigned char* out) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const double ms = get(lw4t::MS);
    const double mass = get(lw4t::m);
    const double moving = mass + get(lw4t::mt);   // load, table, piston and rod
    const double bore = get(lw4t::D);
    const double meanSpeed = get(lw4t::Va);
    const WeightShares shares = SixMountingShares(ms, get(lw4t::theta));
    // The guide's centre lies A below the table top: the load's height arm is Lz + A.
    const double height = get(lw4t::Lz) + get(lw4t::A);

    // Pressure: half the thrust lifts the whole moving mass's weight share along the stroke.
    put(lw4t::PressureMin, SlideUnitPressureMin(moving * shares.along, bore));
    put(lw4t::PressureMax, get(lw4t::Pmax2));

    put(lw4t::Speed, meanSpeed);
    put(lw4t::SpeedMin, SlideUnitSpeedMin);
    put(lw4t::SpeedMax, SlideUnitSpeedMax);
    // Pressing the table onto its guide (horizontal, ceiling) the guide's rating counts; on the wall
    // the weight acts across the guide and lifting it the cylinder carries it: the lower rating.
    put(lw4t::MassMax, ms == 1 || ms == 2 ? get(lw4t::mmax) : get(lw4t::mmax3));

    // Static moments of the load's weight about the guide's centre, both shares.
    const Moments normal = StaticMoments(shares.plane, mass * shares.normal, get(lw4t::Lx), get(lw4t::Ly), height);
    const Moments along = StaticMoments(Mounting::Vertical, mass * shares.along, get(lw4t::Lx), get(lw4t::Ly), height);
    const Moments statics{normal.pitch + along.pitch, normal.yaw + along.yaw, normal.roll + along.roll};
    // The cushion brings the collision speed to rest over Delta at a constant deceleration; the load's
    // inertia force acts at its centre of gravity.
    const double collision = CollisionSpeed(meanSpeed);
    const double deceleration = (collision / 1000) * (collision / 1000) / (2 * get(lw4t::Delta) / 1000);   // m/s²
    const double stopForce = mass * deceleration;   // N on the load
    const double dynamicPitch = stopForce * std::fabs(height) / 1000;
    const double dynamicYaw = stopForce * std::fabs(get(lw4t::Ly)) / 1000;

    const double staticShare = SpeedDerating(meanSpeed);
    const double dynamicShare = SpeedDerating(collision);
    const Moments staticMax{get(lw4t::M1Max) * staticShare, get(lw4t::M3Max) * staticShare,
                            get(lw4t::M2Max) * staticShare};
    const double dynamicPitchMax = get(lw4t::M1Max) * dynamicShare;
    const double dynamicYawMax = get(lw4t::M3Max) * dynamicShare;
    put(lw4t::StaticPitch, statics.pitch);
    put(lw4t::StaticYaw, statics.yaw);
    put(lw4t::StaticRoll, statics.roll);
    put(lw4t::DynamicPitch, dynamicPitch);
    put(lw4t::DynamicYaw, dynamicYaw);
    put(lw4t::StaticPitchMax, staticMax.pitch);
    put(lw4t::StaticYawMax, staticMax.yaw);
    put(lw4t::StaticRollMax, staticMax.roll);
    put(lw4t::DynamicPitchMax, dynamicPitchMax);
    put(lw4t::DynamicYawMax, dynamicYawMax);

    // Load factor: the weight pressing on the guide over its centred-load rating, plus every moment
    // over its allowable.
    put(lw4t::LoadFactor, Ratio(mass * shares.normal, get(lw4t::mmax)) + Ratio(statics.pitch, staticMax.pitch) +
                              Ratio(statics.yaw, staticMax.yaw) + Ratio(statics.roll, staticMax.roll) +
                              Ratio(dynamicPitch, dynamicPitchMax) + Ratio(dynamicYaw, dynamicYawMax));
    put(lw4t::LoadFactorMax, 1);
    put(lw4t::Energy, KineticEnergy(moving, collision));
}

} // namespace moment
