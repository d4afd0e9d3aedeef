// The RV family's carriages: RV4K (also serving RV4KW), RV4D (also RV4DW), RV4T, RV4TT, RV4E (also
// RV4E-Z1), RV5K, RV5T, RV5TT, RZ4K and RV6D: guided rodless cylinders with a stroke adjuster at each
// end. The mechanics are one; each key has its catalogue and (but RV4D, RV5T, RV5TT, RV6D) its own
// record; where row 1's minimum is a library output the library hands back the catalogue's Pmin. Record offsets, the
// constants' meanings and the formulas are in docs/calculation-library.md.
#include "moment/Carriage.h"
#include "moment/Keys.h"
#include "moment/records/RV4D.h"
#include "moment/records/RV4K.h"
#include "moment/records/RV4E.h"
#include "moment/records/RV4T.h"
#include "moment/records/RV4TT.h"
#include "moment/records/RV5K.h"
#include "moment/records/RV6D.h"
#include "moment/records/RZ4K.h"
#include "moment/Physics.h"

namespace moment {
namespace {

// The slots of a carriage record, found by the field names every RV record shares.
struct CarriageSlots {
    std::size_t mass, lx, ly, lz, bore, mmax, m1max, m2max, m3max, guideOffset, movingParts, delta1, delta2,
        vamax1, vamax2, s1, s2, pressureMax, loadFactorMax, speedMin, speedMax, massMax, pitch, roll, yaw,
        dynamicPitch, dynamicYaw, pitchMax, rollMax, yawMax, dynamicPitchMax, dynamicYawMax, loadFactor,
        energy1, energy2;
    // Records whose row 1 minimum comes from the library: where it goes and the catalogue's value.
    const Field* pressureMin;
    const Field* pmin;
};

std::size_t Slot(const RecordDescription& r, const char* name) {
    return r.find(name)->offset;
}

CarriageSlots SlotsOf(const RecordDescription& r) {
    return {Slot(r, "Mass"), Slot(r, "Lx"), Slot(r, "Ly"), Slot(r, "Lz"), Slot(r, "Bore"), Slot(r, "Mmax"),
            Slot(r, "M1max"), Slot(r, "M2max"), Slot(r, "M3max"), Slot(r, "GuideOffset"), Slot(r, "MovingParts"),
            Slot(r, "Delta1"), Slot(r, "Delta2"), Slot(r, "Vamax1"), Slot(r, "Vamax2"), Slot(r, "S1"), Slot(r, "S2"),
            Slot(r, "PressureMax"), Slot(r, "LoadFactorMax"), Slot(r, "SpeedMin"), Slot(r, "SpeedMax"),
            Slot(r, "MassMax"), Slot(r, "Pitch"), Slot(r, "Roll"), Slot(r, "Yaw"), Slot(r, "DynamicPitch"),
            Slot(r, "DynamicYaw"), Slot(r, "PitchMax"), Slot(r, "RollMax"), Slot(r, "YawMax"),
            Slot(r, "DynamicPitchMax"), Slot(r, "DynamicYawMax"), Slot(r, "LoadFactor"), Slot(r, "Energy1"),
            Slot(r, "Energy2"), r.find("PressureMin"), r.find("Pmin")};
}

// A carriage on a rodless cylinder with a stroke adjuster at each end (docs/calculation-library.md,
// "RV4K"); the record says where each quantity lies.
void CalculateCarriage(const unsigned char* in, unsigned char* out, const CarriageSlots& k) {
    using namespace physics;
    const auto get = [in](std::size_t offset) { return ReadDouble(in, offset); };
    const auto put = [out](std::size_t offset, double value) { WriteDouble(out, offset, Reported(value)); };

    const Mounting mounting = MountingOf(get(frame::MS));
    const double pressure = get(frame::P);
    const double meanSpeed = get(frame::Va);
    const double mass = get(k.mass);
    const double lx = get(k.lx), ly = get(k.ly), lz = get(k.lz);

    const double bore = get(k.bore);
    const double massRating = get(k.mmax);   // of this mounting
    const double m1max = get(k.m1max), m2max = get(k.m2max), m3max = get(k.m3max);
    const double guideOffset = get(k.guideOffset);   // guide centre to the carriage top
    const double movingParts = get(k.movingParts);   // carriage, piston and their magnets

    // Pressure and speed: the slower-rated adjuster of the two ends sets the top speed.
    put(k.pressureMax, carriage::RatedPressure);
    if (k.pressureMin && k.pmin)
        put(k.pressureMin->offset, get(k.pmin->offset));
    put(k.speedMin, carriage::MeanSpeedMin);
    put(k.speedMax, Least(get(k.vamax1), get(k.vamax2)));

    const double thrust = carriage::Thrust(pressure, bore);   // N
    put(k.massMax, carriage::MassMax(mounting, massRating, thrust, movingParts));

    // Moments about the guide centre: the overhangs are measured from the centre of the carriage top,
    // which lies the guide offset above the guide centre. The stop at either end hits the load; the
    // harder of the two adjusters counts.
    const double armZ = lz + guideOffset;
    const double collision = CollisionSpeed(meanSpeed);
    const double delta = Greatest(get(k.delta1), get(k.delta2));
    carriage::PutMoments(out,
                         {k.pitch, k.roll, k.yaw, k.dynamicPitch, k.dynamicYaw, k.pitchMax, k.rollMax, k.yawMax,
                          k.dynamicPitchMax, k.dynamicYawMax, k.loadFactorMax, k.loadFactor},
                         mounting, mass, lx, ly, armZ, ImpactForce(delta, collision, mass),
                         {massRating, m1max, m2max, m3max});

    const carriage::EndEnergies energy =
        carriage::AdjusterEnergies(mounting, mass + movingParts, collision, thrust, get(k.s1), get(k.s2));
    put(k.energy1, energy.first);
    put(k.energy2, energy.second);
}

} // namespace

void CalculateRV4K(const unsigned char* in, unsigned char* out) {
    static const CarriageSlots slots = SlotsOf(rv4k::Record);
    CalculateCarriage(in, out, slots);
}

void CalculateRV4D(const unsigned char* in, unsigned char* out) {
    static const CarriageSlots slots = SlotsOf(rv4d::Record);
    CalculateCarriage(in, out, slots);
}

// RV5K, RV5T and RV5TT share one record and these mechanics; their catalogues differ.
void CalculateRV5K(const unsigned char* in, unsigned char* out) {
    static const CarriageSlots slots = SlotsOf(rv5k::Record);
    CalculateCarriage(in, out, slots);
}

void CalculateRV4TT(const unsigned char* in, unsigned char* out) {
    static const CarriageSlots slots = SlotsOf(rv4tt::Record);
    CalculateCarriage(in, out, slots);
}

void CalculateRZ4K(const unsigned char* in, unsigned char* out) {
    static const CarriageSlots slots = SlotsOf(rz4k::Record);
    CalculateCarriage(in, out, slots);
}

// RV6D has the RV5K record under its own key.
void CalculateRV6D(const unsigned char* in, unsigned char* out) {
    CalculateRV5K(in, out);
}

void CalculateRV4T(const unsigned char* in, unsigned char* out) {
    static const CarriageSlots slots = SlotsOf(rv4t::Record);
    CalculateCarriage(in, out, slots);
}

void CalculateRV4E(const unsigned char* in, unsigned char* out) {
    static const CarriageSlots slots = SlotsOf(rv4e::Record);
    CalculateCarriage(in, out, slots);
}

} // namespace moment
