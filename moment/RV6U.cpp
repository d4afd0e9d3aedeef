// RV6U and RV6E: magnetically coupled rodless cylinders on a guided carriage, bores 16 to 63 mm, with
// an end cushion at each end. The machine's end stop (RV6U code 2, RV6E code 4) is rated by the
// deceleration the user states it gives; the other cushions by the energy they absorb (one energy for
// RV6U's air cushions, one per end for RV6E's air cushion and shock absorbers). Record offsets, the
// constants' meanings and the formulas are in docs/calculation-library.md.
#include "moment/Carriage.h"
#include "moment/Keys.h"
#include "moment/records/RV6E.h"
#include "moment/records/RV6U.h"

#include <cmath>

namespace moment {
namespace {

// An air cushion brakes at this many g per m/s of collision speed (RV6U's records carry no coefficient).
constexpr double AirCushionDelta = 8;

// Where a record keeps each quantity; the per-end fields are null where the record has none.
struct CushionSlots {
    double endStopCode;
    std::size_t mass, deceleration, code1, code2, lx, ly, lz, guideOffset, movingParts, pmin, pressureMax,
        pressureMin, speedMin, speedMax, massMax, decelerationMax, bore, vamax1, vamax2, mmax, m1max, m2max, m3max, fs;
    carriage::MomentSlots moments;
    const Field *energy, *energy1, *energy2, *delta1, *delta2, *s1, *s2;
};

CushionSlots SlotsOf(const RecordDescription& r, double endStopCode) {
    const auto at = [&r](const char* name) { return r.find(name)->offset; };
    return {endStopCode, at("Mass"), at("Deceleration"), at("Code1"), at("Code2"), at("Lx"), at("Ly"), at("Lz"),
            at("GuideOffset"), at("MovingParts"), at("Pmin"), at("PressureMax"), at("PressureMin"), at("SpeedMin"),
            at("SpeedMax"), at("MassMax"), at("DecelerationMax"), at("Bore"), at("Vamax1"), at("Vamax2"), at("Mmax"),
            at("M1max"), at("M2max"), at("M3max"), at("Fs"),
            {at("Pitch"), at("Roll"), at("Yaw"), at("DynamicPitch"), at("DynamicYaw"), at("PitchMax"), at("RollMax"),
             at("YawMax"), at("DynamicPitchMax"), at("DynamicYawMax"), at("LoadFactorMax"), at("LoadFactor")},
            r.find("Energy"), r.find("Energy1"), r.find("Energy2"), r.find("Delta1"), r.find("Delta2"), r.find("S1"),
            r.find("S2")};
}

void CalculateCushionedCarriage(const unsigned char* in, unsigned char* out, const CushionSlots& k) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(frame::MS));
    const double mass = get(k.mass);
    const double movingParts = get(k.movingParts);   // carriage and its magnets
    const double massRating = get(k.mmax);

    put(k.pressureMax, carriage::RatedPressure);
    put(k.pressureMin, get(k.pmin));
    put(k.speedMin, carriage::MeanSpeedMin);
    put(k.speedMax, Least(get(k.vamax1), get(k.vamax2)));
    const double thrust = carriage::Thrust(get(frame::P), get(k.bore));   // N
    put(k.massMax, carriage::MassMax(mounting, massRating, thrust, movingParts));

    // The harder of the two ends decelerates the load: an end stop at the deceleration stated (G), a
    // cushion at its coefficient times the collision speed.
    const double collision = CollisionSpeed(get(frame::Va));
    const auto endDeceleration = [&](std::size_t codeSlot, const Field* delta) {
        if (get(codeSlot) == k.endStopCode)
            return get(k.deceleration);
        return (delta ? get(delta->offset) : AirCushionDelta) * collision / 1000;
    };
    const double impactG = Greatest(endDeceleration(k.code1, k.delta1), endDeceleration(k.code2, k.delta2));
    carriage::PutMoments(out, k.moments, mounting, mass, get(k.lx), get(k.ly), get(k.lz) + get(k.guideOffset),
                         impactG * mass * Gravity, {massRating, get(k.m1max), get(k.m2max), get(k.m3max)});

    // A cushion takes the kinetic energy of load and carriage; a shock absorber also the work done
    // over its stroke.
    const double movingMass = mass + movingParts;
    if (k.energy)
        put(k.energy->offset, KineticEnergy(movingMass, collision));
    if (k.energy1 && k.energy2 && k.s1 && k.s2) {
        const carriage::EndEnergies energy = carriage::AdjusterEnergies(mounting, movingMass, collision, thrust,
                                                                        get(k.s1->offset), get(k.s2->offset));
        put(k.energy1->offset, energy.first);
        put(k.energy2->offset, energy.second);
    }
    // At an end stop the piston stops and the magnetic coupling alone decelerates load and carriage:
    // it holds up to Fs. At the lower end of a vertical axis (end 1) it also holds their weight while
    // it brakes them, so one g less is left there. No mass gives no finite limit, reported as NaN.
    // A code that is no number counts as an end stop there: the stricter limit.
    const double below = get(k.code1);
    const bool stopBelow = mounting == Mounting::Vertical && (below == k.endStopCode || std::isnan(below));
    put(k.decelerationMax, get(k.fs) / (movingMass * Gravity) - (stopBelow ? 1 : 0));
}

} // namespace

void CalculateRV6U(const unsigned char* in, unsigned char* out) {
    static const CushionSlots slots = SlotsOf(rv6u::Record, 2);
    CalculateCushionedCarriage(in, out, slots);
}

void CalculateRV6E(const unsigned char* in, unsigned char* out) {
    static const CushionSlots slots = SlotsOf(rv6e::Record, 4);
    CalculateCushionedCarriage(in, out, slots);
}

} // namespace moment
