#include "series/lw_bh/BHECalc.h"

#include "core/ExpressionCall.h"

#include <cmath>
#include <cstring>

namespace lwbh::bhe {

namespace {
using series::Divide;
constexpr double Pi = 3.14159265358979323846;
constexpr double G = 9.8;
} // namespace

void Reset(unsigned char* record) {
    series::RecordValues rec(record);
    rec.set(SpeedFactor, 1.4);
    rec.set(SpeedMin, 70);
    rec.set(SpeedMax, 500);
    rec.set(PressureMax, 0.7);
    rec.set(PressureMin, 0.15);
    rec.set(LoadRatioMax, 0.5);
    rec.set(ExpStatus, 0);
    rec.set(SpeedUpper, 0);
    rec.set(SpeedLower, 0);
}

void Calculate(unsigned char* record) {
    series::RecordValues rec(record);
    const double theta = Pi * rec[Theta] / 180;
    const double m = rec[Mass];
    const int ms = int(rec[MS]);
    rec.set(MaxSpeed, rec[SpeedFactor] * rec[AvgSpeed]);
    // Extending on the annulus only when the rod side drives (InOut 1).
    const double area = rec[InOut] == 1 ? (rec[BigD] * rec[BigD] - rec[d] * rec[d]) * Pi / 4 : Pi / 4 * rec[BigD] * rec[BigD];
    rec.set(Thrust, area * rec[Pressure]);
    if (ms != 4)
        rec.set(MassFactor, Divide(std::cos(theta) * m, rec[mmax1], "MassFactor"));

    TExpParam param{};
    std::strncpy(param.SeriesText, "BHE", sizeof param.SeriesText);
    param.ExpressionNo = ExpressionNumber;
    param.ValueCount = 1;
    param.Value1 = 1.0;
    param.Value2 = rec[MaxSpeed];
    TExpResult answer;
    std::memset(&answer, 0, sizeof answer);
    std::strncpy(answer.VarName, "Va", sizeof answer.VarName);
    if (CallExpressionLibrary(answer, param) != platform::LibraryStatus::Ok)
        throw series::LibraryUnavailable("the expression library could not be used");
    rec.set(ExpStatus, answer.Status);
    // The bounds and value only mean something with status 0; stored as they came, zero otherwise.
    const bool ok = answer.Status == ExpOk;
    rec.set(SpeedUpper, ok ? answer.UpperBound : 0);
    rec.set(SpeedLower, ok ? answer.LowerBound : 0);
    rec.set(ExpValue, ok ? answer.Value : 0);
    if (!ok)
        return;

    if (ms == 4)
        rec.set(MassAllowed, rec[mmax2]);
    else if (rec[Ks] == 1)
        rec.set(MassAllowed, rec[mmax1] > rec[ExpValue] ? rec[ExpValue] : rec[mmax1]);
    else
        rec.set(MassAllowed, rec[mmax1]);

    // Static moments about the guide's centre, N m; the table's height l adds to a load's Lz.
    const double w = G * m;
    const double arm = rec[Lz] + rec[l];
    switch (ms) {
    case 1:
        rec.set(Moment1, w * rec[Lx] / 1000);
        rec.set(Moment2, w * rec[Ly] / 1000);
        rec.set(Moment3, 0);
        break;
    case 2:
        rec.set(Moment1, arm * w / 1000);
        rec.set(Moment2, 0);
        rec.set(Moment3, w * rec[Ly] / 1000);
        break;
    case 3:
        rec.set(Moment1, std::cos(theta) * w * rec[Lx] / 1000 + std::sin(theta) * arm * w / 1000);
        rec.set(Moment2, std::cos(theta) * w * rec[Ly] / 1000);
        rec.set(Moment3, std::sin(theta) * w * rec[Ly] / 1000);
        break;
    default:
        break;   // vertical: the rows of the moments are not shown
    }
    rec.set(Moment1Factor, Divide(rec[Moment1], rec[M1a], "Moment1Factor"));
    rec.set(Moment2Factor, Divide(rec[Moment2], rec[M2a], "Moment2Factor"));
    rec.set(Moment3Factor, Divide(rec[Moment3], rec[M3a], "Moment3Factor"));
    rec.set(FactorSum, rec[MassFactor] + rec[Moment1Factor] + rec[Moment2Factor] + rec[Moment3Factor]);
    // The thrust must overcome the weight's component along the stroke and the guide's friction
    // under the component across it: both are forces, m g.
    rec.set(LoadRatio, Divide(std::sin(theta) * w + std::cos(theta) * rec[mu] * w, rec[Thrust], "LoadRatio"));
    rec.set(LoadRadius, std::sqrt(rec[Ly] * rec[Ly] + arm * arm));
    // A load beyond the guide's reference radius GP: the sum allowed falls with the square of the
    // radius, as its moments grow.
    // A GP that is no finite number fails the run: an infinite one would take every load as inside it.
    const double gp = series::Finite(rec[GP], "GP");
    if (!(rec[LoadRadius] <= gp)) {
        const double ratio = Divide(rec[LoadRadius], gp, "FactorSumMax");
        rec.set(FactorSumMax, Divide(1.0, ratio * ratio, "FactorSumMax"));
    } else {
        rec.set(FactorSumMax, 1.0);
    }
    // Work of the drive over the cushion's stroke S (m), with the weight's component along the
    // stroke, less the friction, plus the kinetic energy at the maximum speed.
    const double v = rec[MaxSpeed] / 1000;
    const double energy = (rec[Thrust] + std::sin(theta) * w - std::cos(theta) * w * rec[mu]) * rec[S] + 0.5 * m * v * v;
    rec.set(Energy, series::NotBelowZero(energy));
}

} // namespace lwbh::bhe
