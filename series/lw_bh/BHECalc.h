#pragma once
// The BHE calculation (slide tables with a ball-bushing guide, bores 12 to 40 mm), done by the
// program: docs/calculation-library.md, "BHE". Plain C++: the form calls it through its
// definition, the tests without a window. The speed-dependent allowable mass of the rubber bumpers
// comes from the expression library (GetExpValue, expression 523), loaded at the first calculation.
//
// The record keeps the frame's layout: model text, then from 104 the doubles below, then the
// 40-byte tail. MS 1 horizontal, 2 ceiling, 3 wall, 4 vertical; Theta in degrees; InOut 1 extending
// on the annulus, 2 on the full bore; Ks 1 rubber bumpers, 2 shock absorbers. S in metres.
#include "series/engine/ProgramCalculation.h"

#define KVS_BHE_FIELDS(X)                                                                                   \
    X(MS, 104, Input) X(Pressure, 112, Input) X(AvgSpeed, 120, Input) X(Mass, 128, Input)                 \
    X(Theta, 136, Input) X(InOut, 144, Input) X(Lx, 152, Input) X(Ly, 160, Input) X(Lz, 168, Input)      \
    X(SpeedFactor, 176, Limit) X(SpeedMin, 184, Limit) X(SpeedMax, 192, Limit) X(PressureMax, 200, Limit) \
    X(PressureMin, 208, Limit) X(LoadRatioMax, 216, Limit) X(MaxSpeed, 224, Output) X(Thrust, 232, Output) \
    X(MassAllowed, 240, Limit) X(MassFactor, 248, Output) X(Moment1Factor, 256, Output)                   \
    X(Moment2Factor, 264, Output) X(Moment3Factor, 272, Output) X(Moment1, 280, Output)                   \
    X(Moment2, 288, Output) X(Moment3, 296, Output) X(FactorSum, 304, Output) X(LoadRatio, 312, Output)   \
    X(ExpValue, 320, Output) X(LoadRadius, 328, Output) X(FactorSumMax, 336, Limit) X(BigD, 344, Constant) \
    X(d, 352, Constant) X(mmax1, 360, Constant) X(l, 368, Constant) X(M1a, 376, Constant)                 \
    X(M2a, 384, Constant) X(M3a, 392, Constant) X(mu, 400, Constant) X(GP, 408, Constant)                 \
    X(mmax2, 416, Constant) X(Ks, 424, Input) X(Energy, 432, Output) X(S, 440, Constant)                  \
    X(Ea, 448, Constant) X(ExpStatus, 456, Output) X(SpeedUpper, 464, Limit) X(SpeedLower, 472, Limit)

namespace lwbh::bhe {
KVS_RECORD("BHE", 520, KVS_BHE_FIELDS)

constexpr int ExpressionNumber = 523;

// The defaults of a run, after every double was set to 1.0.
void Reset(unsigned char* record);
// Every result from the inputs and the constants; throws series::ArithmeticFault, and
// series::LibraryUnavailable when the expression library cannot be used. A non-zero expression
// status ends the run after the expression's answer is stored.
void Calculate(unsigned char* record);
} // namespace lwbh::bhe
