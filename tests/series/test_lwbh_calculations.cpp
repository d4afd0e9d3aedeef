// The BHE and LW4N-Z calculations without a window: the worked examples of
// docs/calculation-library.md and each mounting recomputed by hand, the expression library's
// answer and status, the overhang curves and the derating above 200 mm/s, and the faults that end
// a run.
#include "CalcRun.h"
#include "series/lw_bh/BHECalc.h"
#include "series/lw_bh/LW4NZCalc.h"

#include "core/ExpressionCall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double G = 9.8;

// ---- BHE: BHEM20 of the catalogue (bore 20, rod 10, mmax1 6, l 26, moments 14/14/11, mu 0.05,
// GP 60, mmax2 5, S 0.006 m, Ea 2 J).
CalcRun BHE(const Values& values) {
    using namespace lwbh::bhe;
    SetExpressionLibraryPath(QStringLiteral(KVS_APP_DIR "/libexpress.so"));
    Values all = {{&MS, 1},    {&Pressure, 0.5}, {&AvgSpeed, 150}, {&Mass, 2}, {&Theta, 0}, {&InOut, 2},
                  {&Lx, 20},   {&Ly, 10},        {&Lz, 10},        {&Ks, 1},   {&BigD, 20}, {&d, 10},
                  {&mmax1, 6}, {&l, 26},         {&M1a, 14},       {&M2a, 14}, {&M3a, 11},  {&mu, 0.05},
                  {&GP, 60},   {&mmax2, 5},      {&S, 0.006},      {&Ea, 2}};
    all.insert(all.end(), values.begin(), values.end());
    return CalcRun(Size, Reset, Calculate, "BHEM20", all);
}

// The rubber bumpers' mass at the maximum speed v, from the authored expressions.
double BumperMass(double v) {
    if (v <= 200)
        return 2 * 0.2 / ((v / 1000) * (v / 1000));
    if (v <= 350)
        return 10 * std::pow(200 / v, 2.5);
    return 10 * std::pow(200.0 / 350, 2.5) * std::pow(350 / v, 3);
}

TEST(BheCalculation, WorkedExampleHorizontal) {
    using namespace lwbh::bhe;
    CalcRun run = BHE({});
    run();
    const double thrust = Pi / 4 * 400 * 0.5;   // full bore, InOut 2
    EXPECT_DOUBLE_EQ(run[MaxSpeed], 210);
    EXPECT_NEAR(run[Thrust], 157.0796, 1e-4);
    EXPECT_EQ(run[ExpStatus], 0);
    EXPECT_NEAR(run[ExpValue], 8.8517, 1e-4);
    EXPECT_EQ(run[SpeedLower], 200);
    EXPECT_EQ(run[SpeedUpper], 350);
    EXPECT_EQ(run[MassAllowed], 6);   // the guide's 6 kg below the bumpers' 8.85 kg
    EXPECT_NEAR(run[Moment1], 0.392, 1e-12);
    EXPECT_NEAR(run[Moment2], 0.196, 1e-12);
    EXPECT_EQ(run[Moment3], 0);
    EXPECT_NEAR(run[FactorSum], 2.0 / 6 + 0.392 / 14 + 0.196 / 14, 1e-12);
    EXPECT_NEAR(run[LoadRatio], 0.05 * 2 * G / thrust, 1e-12);   // the weight, in N
    EXPECT_NEAR(run[LoadRadius], std::sqrt(1396.0), 1e-12);
    EXPECT_EQ(run[FactorSumMax], 1);
    EXPECT_NEAR(run[Energy], (thrust - 2 * G * 0.05) * 0.006 + 0.5 * 2 * 0.21 * 0.21, 1e-12);
    EXPECT_NEAR(run[Energy], 0.980698, 1e-6);
}

TEST(BheCalculation, EachMountingTakesItsMomentsAndAngle) {
    using namespace lwbh::bhe;
    const double w = 2 * G, arm = 10 + 26;
    const double s30 = std::sin(Pi * 30 / 180), c30 = std::cos(Pi * 30 / 180);
    const struct {
        double ms, theta, m1, m2, m3, massFactor, loadRatioForce;
    } cases[] = {
        {1, 0, w * 20 / 1000, w * 10 / 1000, 0, 2.0 / 6, 0.05 * w},
        {2, 90, arm * w / 1000, 0, w * 10 / 1000, std::cos(Pi / 2) * 2 / 6, w + std::cos(Pi / 2) * 0.05 * w},
        {3, 30, c30 * w * 20 / 1000 + s30 * arm * w / 1000, c30 * w * 10 / 1000, s30 * w * 10 / 1000, c30 * 2 / 6,
         s30 * w + c30 * 0.05 * w},
    };
    for (const auto& c : cases) {
        CalcRun run = BHE({{&MS, c.ms}, {&Theta, c.theta}});
        run();
        SCOPED_TRACE(c.ms);
        EXPECT_NEAR(run[Moment1], c.m1, 1e-12);
        EXPECT_NEAR(run[Moment2], c.m2, 1e-12);
        EXPECT_NEAR(run[Moment3], c.m3, 1e-12);
        EXPECT_NEAR(run[MassFactor], c.massFactor, 1e-12);
        EXPECT_NEAR(run[LoadRatio], c.loadRatioForce / (Pi / 4 * 400 * 0.5), 1e-12);
    }
    // Vertical: the mass against mmax2 whatever the end stop; the moments keep their defaults.
    for (double ks : {1.0, 2.0}) {
        CalcRun run = BHE({{&MS, 4}, {&Ks, ks}});
        run();
        EXPECT_EQ(run[MassAllowed], 5);
        EXPECT_EQ(run[MassFactor], 1);
        EXPECT_EQ(run[Moment1], 1);
        EXPECT_NEAR(run[FactorSum], 1 + 1.0 / 14 + 1.0 / 14 + 1.0 / 11, 1e-12);
    }
}

TEST(BheCalculation, BumpersLimitTheMassByTheirSpeedAndShockAbsorbersDoNot) {
    using namespace lwbh::bhe;
    const struct {
        double avgSpeed, ks, mmax;
        double allowed;
    } cases[] = {
        {150, 1, 6, 6},                      // guide below the bumpers
        {300, 1, 6, BumperMass(420)},        // 420 mm/s: the bumpers below the guide
        {300, 2, 6, 6},                      // shock absorbers: the guide only
        {100, 1, BumperMass(140), BumperMass(140)},   // equal: either
    };
    for (const auto& c : cases) {
        CalcRun run = BHE({{&AvgSpeed, c.avgSpeed}, {&Ks, c.ks}, {&mmax1, c.mmax}});
        run();
        EXPECT_NEAR(run[MassAllowed], c.allowed, 1e-9) << c.avgSpeed << " " << c.ks;
    }
    // The expression gets 1.4 times the mean speed: 100 mm/s asks for 140.
    CalcRun run = BHE({{&AvgSpeed, 100}});
    run();
    EXPECT_DOUBLE_EQ(run[MaxSpeed], 140);
    EXPECT_NEAR(run[ExpValue], BumperMass(140), 1e-9);
    EXPECT_EQ(run[SpeedLower], 70);
    EXPECT_EQ(run[SpeedUpper], 200);
}

TEST(BheCalculation, AnExpressionStatusEndsTheRunWithTheRestAtItsDefaults) {
    using namespace lwbh::bhe;
    // 400 mm/s mean is 560 mm/s at most: beyond every range of expression 523.
    CalcRun run = BHE({{&AvgSpeed, 400}});
    run();
    EXPECT_EQ(run[ExpStatus], ExpOutsideRanges);
    EXPECT_DOUBLE_EQ(run[MaxSpeed], 560);
    EXPECT_NEAR(run[Thrust], Pi / 4 * 400 * 0.5, 1e-12);
    EXPECT_NEAR(run[MassFactor], 2.0 / 6, 1e-12);
    for (const moment::Field* f : {&MassAllowed, &Moment1, &FactorSum, &LoadRatio, &Energy})
        EXPECT_EQ(run[*f], 1) << f->name;
}

TEST(BheCalculation, LoadRatioAnnulusRadiusAndEnergyEdges) {
    using namespace lwbh::bhe;
    {   // Retracting on the annulus.
        CalcRun run = BHE({{&InOut, 1}});
        run();
        EXPECT_NEAR(run[Thrust], (400 - 100) * Pi / 4 * 0.5, 1e-12);
    }
    {   // A load radius exactly GP keeps the full sum; beyond it the sum allowed falls with its square.
        CalcRun at = BHE({{&Ly, 0}, {&Lz, 34}});   // radius 60
        at();
        EXPECT_EQ(at[FactorSumMax], 1);
        CalcRun beyond = BHE({{&Ly, 0}, {&Lz, 94}});   // radius 120
        beyond();
        EXPECT_NEAR(beyond[FactorSumMax], 0.25, 1e-12);
    }
    {   // Friction larger than the drive's work: no negative energy.
        CalcRun run = BHE({{&Pressure, 0.01}, {&Mass, 100}, {&mu, 0.9}, {&AvgSpeed, 60}});
        run();
        EXPECT_EQ(run[Energy], 0);
    }
}

TEST(BheCalculation, ZeroConstantsAreFaults) {
    using namespace lwbh::bhe;
    for (const moment::Field* f : {&mmax1, &M1a, &M2a, &M3a, &BigD}) {
        CalcRun run = BHE({{f, 0}});
        EXPECT_THROW(run(), series::ArithmeticFault) << f->name;
    }
    CalcRun farOut = BHE({{&GP, 0}});
    EXPECT_THROW(farOut(), series::ArithmeticFault);
}

// A reference radius GP that is no finite number must not pass the load as inside it (factor-sum
// limit 1): the run fails instead.
TEST(BheCalculation, AReferenceRadiusThatIsNotFiniteEndsTheRun) {
    for (const double gp : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()}) {
        CalcRun run = BHE({{&lwbh::bhe::GP, gp}});
        EXPECT_THROW(run(), series::ArithmeticFault) << gp;
    }
}

// ---- LW4N-Z: LW4N20-Z of the catalogue.
CalcRun LW4NZ(const Values& values) {
    using namespace lwbh::lw4nz;
    Values all = {{&MS, 1},      {&Pressure, 0.5}, {&StrokeLength, 300}, {&AvgSpeed, 250}, {&Mass, 3},
                  {&StopMode, 2}, {&Cushion, 1},   {&Lx, 20},            {&Ly, 50},        {&Lz, 10},
                  {&A, 20},      {&PMax1, 0.7},    {&PMax2, 0.5},        {&m1max, 12},     {&m3max, 15},
                  {&M1_max, 20}, {&M2_max, 20},    {&M3_max, 16},        {&Emax, 0.2},     {&a0, 12},
                  {&b0, -0.0007}, {&a50, 9.36},    {&b50, -0.000717},    {&a100, 7.44},    {&b100, -0.000735},
                  {&a200, 5.04}, {&b200, -0.000752}, {&a300, 3.72},      {&b300, -0.00077}, {&a400, 2.88},
                  {&b400, -0.000788}, {&a500, 2.28}, {&b500, -0.000805}};
    all.insert(all.end(), values.begin(), values.end());
    return CalcRun(Size, Reset, Calculate, "LW4N20-Z", all);
}

TEST(Lw4nzCalculation, WorkedExample) {
    using namespace lwbh::lw4nz;
    CalcRun run = LW4NZ({});
    run();
    EXPECT_EQ(run[PressureMax], 0.5);
    EXPECT_DOUBLE_EQ(run[MaxSpeed], 350);
    EXPECT_NEAR(run[MassByOverhang], 9.36 * std::exp(-0.000717 * 300), 1e-12);   // Ly = 50: p50
    EXPECT_NEAR(run[MassAllowed], 7.54847, 1e-5);
    EXPECT_DOUBLE_EQ(run[m3max], 12);   // 15 x 200/250
    EXPECT_NEAR(run[Moment1], 0.588, 1e-12);
    EXPECT_NEAR(run[Moment2], 1.47, 1e-12);
    EXPECT_EQ(run[Moment3], 0);
    EXPECT_DOUBLE_EQ(run[Moment1Max], 16);
    EXPECT_DOUBLE_EQ(run[Moment3Max], 12.8);
    EXPECT_NEAR(run[DynMoment1], 30 * 34.3 / 1000, 1e-12);   // J = 0.01/3 x 1.4 x 250 x 3 x 9.8 = 34.3
    EXPECT_NEAR(run[DynMoment3], 50 * 34.3 / 1000, 1e-12);
    EXPECT_NEAR(run[DynMoment1Max], 20 * 200.0 / 350, 1e-12);
    EXPECT_NEAR(run[DynMoment3Max], 16 * 200.0 / 350, 1e-12);
    EXPECT_NEAR(run[FactorSum], 0.656241, 1e-6);
    EXPECT_NEAR(run[Energy], 0.18375, 1e-12);
}

TEST(Lw4nzCalculation, OverhangCurvesInterpolateAndExtend) {
    const double p[7] = {10, 8, 6, 4, 3, 2, 1};
    const struct {
        double x, mass;
    } cases[] = {{0, 10}, {25, 9}, {50, 8}, {-50, 8}, {75, 7}, {150, 5}, {500, 1}, {600, 0}, {700, -1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lwbh::lw4nz::MassAtOverhang(p, c.x), c.mass) << c.x;
}

TEST(Lw4nzCalculation, MountingPicksTheOverhangMomentsAndMassTerm) {
    using namespace lwbh::lw4nz;
    const double w = 3 * G;
    const struct {
        double ms, m1, m2, m3;
        double byOverhang;   // NaN: not computed
    } cases[] = {
        {2, 20 * w / 1000, 50 * w / 1000, 0, 9.36 * std::exp(-0.000717 * 300)},
        {3, 0, 30 * w / 1000, 20 * w / 1000, 12 * std::exp(-0.0007 * 300) - 10 * (12 * std::exp(-0.0007 * 300) - 9.36 * std::exp(-0.000717 * 300)) / 50},
        {4, 30 * w / 1000, 0, 50 * w / 1000, NAN},
    };
    for (const auto& c : cases) {
        CalcRun run = LW4NZ({{&MS, c.ms}});
        run();
        SCOPED_TRACE(c.ms);
        EXPECT_NEAR(run[Moment1], c.m1, 1e-12);
        EXPECT_NEAR(run[Moment2], c.m2, 1e-12);
        EXPECT_NEAR(run[Moment3], c.m3, 1e-12);
        if (std::isnan(c.byOverhang)) {
            EXPECT_EQ(run[MassByOverhang], 1);
            EXPECT_EQ(run[MassAllowed], 12);   // m1max
            const double noMassTerm = run[Moment1] / 16 + run[Moment3] / 12.8 + run[DynMoment1] / (20 * 200.0 / 350) +
                                      run[DynMoment3] / (16 * 200.0 / 350);
            EXPECT_NEAR(run[FactorSum], noMassTerm, 1e-12);
        } else {
            EXPECT_NEAR(run[MassByOverhang], c.byOverhang, 1e-12);
        }
    }
}

TEST(Lw4nzCalculation, DeratingAboveTwoHundred) {
    using namespace lwbh::lw4nz;
    const struct {
        double avgSpeed, staticScale, dynamicScale;
    } cases[] = {{150, 1, 200.0 / 210}, {200, 1, 200.0 / 280}, {250, 0.8, 200.0 / 350}, {100, 1, 1}};
    for (const auto& c : cases) {
        CalcRun run = LW4NZ({{&AvgSpeed, c.avgSpeed}});
        run();
        SCOPED_TRACE(c.avgSpeed);
        EXPECT_NEAR(run[m3max], 15 * c.staticScale, 1e-12);
        EXPECT_NEAR(run[Moment2Max], 20 * c.staticScale, 1e-12);
        EXPECT_NEAR(run[DynMoment1Max], 20 * c.dynamicScale, 1e-12);
        EXPECT_NEAR(run[DynMoment3Max], 16 * c.dynamicScale, 1e-12);
    }
    // A rubber bumper (cushion 2) stops four times as hard as the air cushion.
    CalcRun soft = LW4NZ({}), hard = LW4NZ({{&Cushion, 2}});
    soft();
    hard();
    EXPECT_NEAR(hard[DynMoment3], 4 * soft[DynMoment3], 1e-12);
    CalcRun equal = LW4NZ({{&PMax2, 0.7}});
    equal();
    EXPECT_EQ(equal[PressureMax], 0.7);
}

// Either pressure rating that is no finite number fails the run: the other one must not stand alone.
TEST(Lw4nzCalculation, APressureRatingThatIsNotFiniteEndsTheRun) {
    using namespace lwbh::lw4nz;
    for (const double rating : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()}) {
        for (const moment::Field* f : {&PMax1, &PMax2}) {
            CalcRun run = LW4NZ({{f, rating}});
            EXPECT_THROW(run(), series::ArithmeticFault) << f->name << " = " << rating;
        }
    }
}

TEST(Lw4nzCalculation, ZeroAllowablesAreFaults) {
    using namespace lwbh::lw4nz;
    for (const moment::Field* f : {&m3max, &M1_max, &M2_max, &M3_max}) {
        CalcRun run = LW4NZ({{f, 0}});
        EXPECT_THROW(run(), series::ArithmeticFault) << f->name;
    }
}

} // namespace
