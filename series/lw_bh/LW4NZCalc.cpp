#include "series/lw_bh/LW4NZCalc.h"

#include <algorithm>
#include <cmath>

namespace lwbh::lw4nz {

namespace {
using series::Divide;
constexpr double G = 9.8;
constexpr double Distances[7] = {0, 50, 100, 200, 300, 400, 500};
const moment::Field* const CurveA[7] = {&a0, &a50, &a100, &a200, &a300, &a400, &a500};
const moment::Field* const CurveB[7] = {&b0, &b50, &b100, &b200, &b300, &b400, &b500};
} // namespace

void Reset(unsigned char* record) {
    series::RecordValues rec(record);
    rec.set(MS, 1);
    rec.set(StopMode, 1);
    rec.set(SpeedFactor, 1.4);
    rec.set(SpeedRef, 200);
    for (int i = 0; i < 7; ++i) {
        rec.set(*CurveA[i], 0);
        rec.set(*CurveB[i], 0);
    }
    rec.set(MassAllowed, 0);
}

double MassAtOverhang(const double (&p)[7], double x) {
    x = std::fabs(x);
    int k = 1;   // the segment from Distances[k - 1] to Distances[k]
    while (k < 6 && x > Distances[k])
        ++k;
    const double span = Distances[k] - Distances[k - 1];
    return p[k] + (Distances[k] - x) * (p[k - 1] - p[k]) / span;
}

void Calculate(unsigned char* record) {
    series::RecordValues rec(record);
    rec.set(SpeedFactor, 1.4);
    rec.set(SpeedRef, 200);
    rec.set(PressureMin, 0.18);
    rec.set(SpeedMin, 50);
    rec.set(SpeedMax, 400);
    rec.set(FactorSumMax, 1.0);
    rec.set(CushionFactor, rec[Cushion] == 2 ? 0.04 : 0.01);

    const int ms = int(rec[MS]);

    // The lower of the two pressure ratings; a rating that is no finite number fails the run rather
    // than leaving the other one to pass.
    rec.set(PressureMax, std::min(series::Finite(rec[PMax1], "PMax1"), series::Finite(rec[PMax2], "PMax2")));
    const double va = rec[AvgSpeed];
    rec.set(MaxSpeed, va * rec[SpeedFactor]);

    double p[7];
    for (int i = 0; i < 7; ++i)
        p[i] = series::Finite(std::exp(rec[*CurveB[i]] * rec[StrokeLength]) * rec[*CurveA[i]], "curve value");
    if (ms == 1 || ms == 2)
        rec.set(MassByOverhang, MassAtOverhang(p, rec[Ly]));
    else if (ms == 3)
        rec.set(MassByOverhang, MassAtOverhang(p, rec[Lz]));

    const double ref = rec[SpeedRef];
    const bool fast = va > ref;
    if (fast)
        rec.set(m3max, rec[m3max] * ref / va);

    // Static moments of the load's weight about the guide's centre, N m; A is the height of the
    // guide's centre below the table.
    const double w = G * rec[Mass];
    const double lx = std::fabs(rec[Lx]), ly = std::fabs(rec[Ly]), lza = std::fabs(rec[Lz] + rec[A]);
    double m1 = 0, m2 = 0, m3 = 0;
    switch (ms) {
    case 1:
    case 2: m1 = lx * w / 1000; m2 = ly * w / 1000; break;
    case 3: m2 = lza * w / 1000; m3 = lx * w / 1000; break;
    default: m1 = lza * w / 1000; m3 = ly * w / 1000; break;
    }
    rec.set(Moment1, m1);
    rec.set(Moment2, m2);
    rec.set(Moment3, m3);
    const double staticScale = fast ? ref / va : 1.0;
    rec.set(Moment1Max, rec[M1_max] * staticScale);
    rec.set(Moment2Max, rec[M2_max] * staticScale);
    rec.set(Moment3Max, rec[M3_max] * staticScale);

    // At the stop the load decelerates over the cushion: the force k (1/3) v m g acts at the load's
    // distances from the guide.
    const double j = (1.0 / 3) * rec[CushionFactor] * rec[SpeedFactor] * va * rec[Mass] * G;
    rec.set(DynMoment1, lza * j / 1000);
    rec.set(DynMoment3, ly * j / 1000);
    const double vmax = rec[MaxSpeed];
    const double dynamicScale = vmax > ref ? ref / vmax : 1.0;
    rec.set(DynMoment1Max, rec[M1_max] * dynamicScale);
    rec.set(DynMoment3Max, rec[M3_max] * dynamicScale);

    double sum = 0;
    if (ms != 4)
        sum = Divide(rec[Mass], rec[m3max], "FactorSum");
    sum += Divide(rec[Moment1], rec[Moment1Max], "FactorSum");
    sum += Divide(rec[Moment2], rec[Moment2Max], "FactorSum");
    sum += Divide(rec[Moment3], rec[Moment3Max], "FactorSum");
    sum += Divide(rec[DynMoment1], rec[DynMoment1Max], "FactorSum");
    sum += Divide(rec[DynMoment3], rec[DynMoment3Max], "FactorSum");
    rec.set(FactorSum, sum);

    rec.set(Energy, 0.5 * rec[Mass] * (vmax / 1000) * (vmax / 1000));
    if (ms == 4)
        rec.set(MassAllowed, rec[m1max]);
    else
        rec.set(MassAllowed, rec[m1max] > rec[MassByOverhang] ? rec[MassByOverhang] : rec[m1max]);
}

} // namespace lwbh::lw4nz
