#pragma once
// The common parameters: the unit bindings of result rows that every series form shares (SeriesID 0
// of ParaInfo). One number per quantity for the whole program; the catalogue build refuses a common
// parameter whose units are of another category than its quantity. Plain C++: the catalogue builder
// includes it too.

namespace units::common {

// Unit categories of UnitCategory.
enum Category : int {
    PressureUnits = 1, LengthUnits = 2, SpeedUnits = 3, MassUnits = 4, EnergyUnits = 5, TemperatureUnits = 6,
    MomentUnits = 7, ForceUnits = 8, AngleUnits = 9, TimeUnits = 10, InertiaUnits = 11, AccelerationUnits = 12,
};

enum Parameter : int {
    Pressure = 900,
    Force = 910,
    Mass = 920,
    Speed = 930,
    SpeedPerMinute = 931,   // a speed shown in m/min by default
    Acceleration = 935,
    Energy = 940,
    Inertia = 945,
    Length = 950,
    Moment = 960,
    Temperature = 970,
    Angle = 980,
    Time = 990,
};

struct ParameterQuantity {
    int parameter;
    int category;
};

inline constexpr ParameterQuantity kParameters[] = {
    {Pressure, PressureUnits}, {Force, ForceUnits},   {Mass, MassUnits},           {Speed, SpeedUnits},
    {SpeedPerMinute, SpeedUnits}, {Acceleration, AccelerationUnits}, {Energy, EnergyUnits},
    {Inertia, InertiaUnits},   {Length, LengthUnits}, {Moment, MomentUnits},       {Temperature, TemperatureUnits},
    {Angle, AngleUnits},       {Time, TimeUnits},
};

// The unit category of a common parameter; 0 for a number that is none.
constexpr int CategoryOf(int parameter) {
    for (const ParameterQuantity& p : kParameters)
        if (p.parameter == parameter)
            return p.category;
    return 0;
}

} // namespace units::common
