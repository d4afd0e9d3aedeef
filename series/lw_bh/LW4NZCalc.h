#pragma once
// The LW4N-Z calculation (long-stroke slide units, sizes 6 to 40), done by the program:
// docs/calculation-library.md, "LW4N-Z". Plain C++: the form calls it through its definition, the
// tests without a window.
//
// The allowable mass over the stroke is a curve a e^(b stroke) per overhang distance 0, 50, 100,
// 200, 300, 400 and 500 mm (the table's a0/b0 ... a500/b500), interpolated over the actual
// overhang; above 200 mm/s the allowables fall in proportion to the speed. The record keeps the
// frame: model text, from 104 the doubles below, the 40-byte tail. MS 1 horizontal, 2 ceiling,
// 3 wall, 4 vertical; StopMode 1 to 3 the intermediate-stop method; Cushion 1 to 3 the cushion type.
// PMax1 and m1max come per mounting, PMax2 per stop method (tables LW4N_Z_MS, LW4N_Z_MSM).
#include "series/engine/ProgramCalculation.h"

#define KVS_LW4NZ_FIELDS(X)                                                                                   \
    X(MS, 104, Input) X(Pressure, 112, Input) X(StrokeLength, 120, Input) X(AvgSpeed, 128, Input)            \
    X(Mass, 136, Input) X(StopMode, 144, Input) X(Lx, 152, Input) X(Ly, 160, Input) X(Lz, 168, Input)        \
    X(Cushion, 176, Input) X(SpeedFactor, 184, Limit) X(SpeedRef, 192, Limit) X(A, 200, Constant)           \
    X(CushionFactor, 208, Limit) X(PressureMin, 216, Limit) X(PMax1, 224, Constant) X(PMax2, 232, Constant) \
    X(PressureMax, 240, Limit) X(MaxSpeed, 248, Output) X(SpeedMin, 256, Limit) X(SpeedMax, 264, Limit)    \
    X(m1max, 272, Constant) X(MassByOverhang, 280, Output) X(m3max, 288, Constant) X(M1_max, 296, Constant) \
    X(M2_max, 304, Constant) X(M3_max, 312, Constant) X(Moment1, 320, Output) X(Moment2, 328, Output)      \
    X(Moment3, 336, Output) X(Moment1Max, 344, Limit) X(Moment2Max, 352, Limit) X(Moment3Max, 360, Limit)  \
    X(DynMoment1, 368, Output) X(DynMoment3, 376, Output) X(DynMoment1Max, 384, Limit)                    \
    X(DynMoment3Max, 392, Limit) X(FactorSum, 400, Output) X(FactorSumMax, 408, Limit)                    \
    X(Energy, 416, Output) X(Emax, 424, Constant) X(a0, 432, Constant) X(b0, 440, Constant)                \
    X(a50, 448, Constant) X(b50, 456, Constant) X(a100, 464, Constant) X(b100, 472, Constant)              \
    X(a200, 480, Constant) X(b200, 488, Constant) X(a300, 496, Constant) X(b300, 504, Constant)            \
    X(a400, 512, Constant) X(b400, 520, Constant) X(a500, 528, Constant) X(b500, 536, Constant)            \
    X(MassAllowed, 544, Limit)

namespace lwbh::lw4nz {
KVS_RECORD("LW4N-Z", 592, KVS_LW4NZ_FIELDS)

// The defaults of a run, after every double was set to 1.0: MS and StopMode 1, the curve table,
// its values and MassAllowed 0.
void Reset(unsigned char* record);
// Every result; throws series::ArithmeticFault (a zero allowable, a code out of its range).
void Calculate(unsigned char* record);
// The allowable mass at overhang x (mm) from the curve values p0 ... p500 at the stroke: linear
// between the distances, the last segment extended beyond 500 mm.
double MassAtOverhang(const double (&p)[7], double x);
} // namespace lwbh::lw4nz
