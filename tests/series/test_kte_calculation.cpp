// The KTE-Z and KTE-W7KV calculations without a window: the worked examples of
// docs/calculation-library.md recomputed by hand, the tables of codes and column choices, the
// judgement rules and the failures that end a build.
#include "SeriesFixture.h"

#include "series/kte_variants/KTE2Class.h"
#include "series/kte_variants/KTE_W7KVClass.h"

#include <cmath>
#include <limits>

using namespace kte;

namespace {

// One catalogue row held in memory.
QueryRows makeRow(const std::vector<std::pair<const char*, QVariant>>& cells) {
    // Builds a one-row result whose column names follow the order of the pairs, so a test can hand
    // the calculation a catalogue row without a database.
    QueryRows q;
    QVariantList row;
    for (const auto& [name, value] : cells) {
        q.columns << QLatin1String(name);
        row << value;
    }
    q.rows << row;
    return q;
}

// Holds a KTE-Z row with a number in every column any adjuster code or option reads; each pair in
// changes overwrites the cell of that name.
QueryRows zRow(std::vector<std::pair<const char*, QVariant>> changes = {}) {
    std::vector<std::pair<const char*, QVariant>> cells = {
        {"ID", 7}, {"Number", "[Series][D][Type]-[Stroke][Adjuster][Option]"}, {"Type", "A"}, {"D", "16"},
        {"P_Min_1", 0.15}, {"P_Min_2", "0.2"}, {"P_Min_3", 0.25}, {"P_Max_1", 0.7}, {"P_Max_2", 0.6}, {"V_Min", 50},
        {"V_Max_1", 500}, {"V_Max_2", 400}, {"V_Max_3", 300}, {"V_Max_4", 200}, {"m_Max_1", 2.5}, {"m_Max_2", 3.0},
        {"m_Max_3", 5.0}, {"m_Max_4", 3.75}, {"m_Max_5", 2.2}, {"m_Max_6", 2.0}, {"m_1", 0.4}, {"m_2", 0.02},
        {"m_3", 0.03}, {"m_4", 0.035}, {"m_5", 0.025}, {"m_6", 0.015}, {"m_7", 0.02}, {"E_Max_1", 0.11},
        {"E_Max_2", 0.132}, {"E_Max_3", 0.66}, {"E_Max_4", 0.055}, {"E_Max_5", 0.33}, {"A2_1", 15}, {"A2_2", 20},
        {"A3", 47}, {"Mp_Max_1", 6.0}, {"My_Max_1", 6.0}, {"Mr_Max_1", 7.8}, {"My_Max_2", 3.6}, {"My_Max_3", 2.4},
        {"Mp_Max_3", 2.4}, {"Mp_Max_4", 3.6}, {"K1", 40000}, {"K2", 150000}, {"K3", 60000}, {"K5", 100000},
        {"E2", 0.022}, {"F2", 15}, {"S4", 0.004}, {"F4", 25}};
    // A name that matches no cell is skipped, so a change can only alter an existing column and
    // never add one.
    for (auto& [name, value] : changes)
        for (auto& cell : cells)
            if (qstrcmp(cell.first, name) == 0)
                cell.second = value;
    return makeRow(cells);
}

// Baseline input for the Z tests: one loaded stroke with the shock absorber code "ZB" and an
// actuator at attitude 1, which the worked example below recomputes.
TInput zInput() {
    TInput in;
    in.Mounting_Orientation_in = 1;
    in.P_in = 0.5;
    in.Stroke_in = 50;
    in.v_Extension_in = 400;
    in.v_Retraction_in = 250;
    in.m_in = 1.0;
    in.Adjuster_in_s = QStringLiteral("ZB");
    in.Option_in = QStringLiteral("Nil");
    in.Mounting_Orientation_Workpiece_in = 1;
    in.Mounting_Orientation_Exterior_Actuator_in = 1;
    in.a_Exterior_Actuator_in = 2;
    in.Lx_in = 30;
    in.Ly_in = 10;
    in.Lz_in = 20;
    return in;
}

TEST(KteZCalculation, WorkedExample) {
    const TKTE2 c = ComputeZCandidate(zInput(), zRow(), 0);
    EXPECT_EQ(c.ID, 7);
    EXPECT_EQ(c.Number, QStringLiteral("KTE16A-50ZB"));
    EXPECT_DOUBLE_EQ(c.P_Min, 0.2);   // "ZB" takes P_Min_2
    EXPECT_DOUBLE_EQ(c.P_Max, 0.7);
    EXPECT_DOUBLE_EQ(c.m_q_Max, 5.0);   // shock absorber at the extension end
    EXPECT_DOUBLE_EQ(c.V_q_Max, 400);
    EXPECT_DOUBLE_EQ(c.m_h_Max, 2.5);
    EXPECT_DOUBLE_EQ(c.V_h_Max, 500);
    EXPECT_DOUBLE_EQ(c.m_Moving, 0.43);   // body 0.4 + the absorber's moving mass 0.03
    EXPECT_DOUBLE_EQ(c.V, 560);
    // The moving mass is the load 1.0 plus the carriage's 0.43, so 1.43 kg, and the speed 560 mm/s
    // enters as 0.56 m/s.
    const double E = 1.43 * 0.5 * 0.56 * 0.56;   // 0.224224 J
    EXPECT_NEAR(c.E, E, 1e-12);
    EXPECT_DOUBLE_EQ(c.Gamma, 0.75);
    // 77 is Lx 30 plus A3 47, and 0.0098 is the 1.0 kg load times 9.8 divided by 1000.
    EXPECT_NEAR(c.Mp, 77 * 0.0098, 1e-12);   // (Lx + A3) m g
    EXPECT_EQ(c.My, 0);
    // With mounting 1 the roll arm is Ly alone: 10 mm.
    EXPECT_NEAR(c.Mr, 10 * 0.0098, 1e-12);
    // The allowables are scaled by Gamma 0.75: Mp_Max_1 6.0 gives 4.5 and Mr_Max_1 7.8 gives 5.85.
    EXPECT_NEAR(c.Map, 4.5, 1e-12);
    EXPECT_NEAR(c.Mar, 5.85, 1e-12);
    // The absorber end first subtracts E2 0.022 from the energy and uses K2; the retraction end
    // uses the full energy with K1.
    const double Fq = std::sqrt(2 * (E - 0.022) * 150000);   // 246.31 N
    const double Fh = std::sqrt(2 * E * 40000);              // 133.93 N
    EXPECT_NEAR(c.F_q, Fq, 1e-9);
    EXPECT_NEAR(c.F_h, Fh, 1e-9);
    // Here F equals the extension-end force, the larger of the two.
    EXPECT_NEAR(c.F, Fq, 1e-9);
    // 40 is Lz 20 plus A2_2 20, the arm for "ZB"; a plain "Z;" takes A2_1 15 instead.
    EXPECT_NEAR(c.Mep, 40 * Fq / 1000, 1e-9);   // (Lz + A2) F
    EXPECT_NEAR(c.Mey, 10 * Fq / 1000, 1e-9);
    EXPECT_DOUBLE_EQ(c.Meap, 228000);
    // The actuator force is the moving mass 1.43 times the acceleration factor 2 times 9.8, which
    // is 28.028 N.
    EXPECT_NEAR(c.F_Exterior_Actuator, 1.43 * 2 * 9.8, 1e-12);
    EXPECT_NEAR(c.Mep_Exterior_Actuator, 77 * 28.028 / 1000, 1e-9);
    EXPECT_NEAR(c.Mer_Exterior_Actuator, 10 * 28.028 / 1000, 1e-9);
    EXPECT_EQ(c.Mey_Exterior_Actuator, 0);
    // Each term is a moment over its allowable: 0.7546 is Mp, 0.098 is Mr, and 2.158156 and
    // 0.28028 are the actuator moments 77 and 10 times 28.028 / 1000.
    const double alpha = 0.7546 / 4.5 + 0.098 / 5.85 + (40 * Fq / 1000) / 228000 + (10 * Fq / 1000) / 228000 +
                         2.158156 / 228000 + 0.28028 / 296400;
    EXPECT_NEAR(c.Alpha, alpha, 1e-9);   // 0.18451
}

// Each case names the columns the code, the option and the mounting pick; the moving mass sums m_1
// with the m_ columns the choice adds.
TEST(KteZCalculation, ColumnChoicesFollowCodeOptionAndMounting) {
    struct Case {
        const char* what;
        const char* code;
        const char* option;
        int mounting;
        double pMin, vq, vh, mq, mh, moving;
    };
    const Case cases[] = {
        {"no adjuster", "Z;", "Nil", 1, 0.15, 500, 500, 2.5, 2.5, 0.4},
        {"option 2 takes P_Min_3 and m_6", "ZB", "2", 1, 0.25, 400, 500, 5.0, 2.5, 0.4 + 0.03 + 0.015},
        {"option 1 horizontal: option speed, kind 4 keeps V_Max_4", "ZK", "1", 1, 0.15, 200, 200, 2.0, 2.0,
         0.4 + 0.03 + 0.035 + 0.02},
        {"option 1 vertical: plain speeds", "ZA", "1", 4, 0.2, 400, 400, 5.0, 5.0, 0.4 + 0.03 + 0.035 + 0.02},
        {"kind 3 vertical takes m_Max_5", "ZG", "Nil", 4, 0.15, 500, 500, 2.2, 2.2, 0.4 + 0.03 + 0.025},
        {"kind 3 horizontal takes m_Max_4", "ZG", "4", 1, 0.25, 300, 300, 3.75, 3.75, 0.4 + 0.03 + 0.025 + 0.035},
        {"kind 5 at the extension end", "ZN", "Nil", 2, 0.15, 500, 500, 2.5, 2.5, 0.4 + 0.02},
    };
    // SCOPED_TRACE tags any failure with the case name, since all cases share one loop.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TInput in = zInput();
        in.Adjuster_in_s = QLatin1String(k.code);
        in.Option_in = QLatin1String(k.option);
        in.Mounting_Orientation_in = k.mounting;
        const TKTE2 c = ComputeZCandidate(in, zRow(), 0);
        EXPECT_DOUBLE_EQ(c.P_Min, k.pMin);
        EXPECT_DOUBLE_EQ(c.V_q_Max, k.vq);
        EXPECT_DOUBLE_EQ(c.V_h_Max, k.vh);
        EXPECT_DOUBLE_EQ(c.m_q_Max, k.mq);
        EXPECT_DOUBLE_EQ(c.m_h_Max, k.mh);
        EXPECT_NEAR(c.m_Moving, k.moving, 1e-12);
    }
}

// Covers the part number, the speed factor, the two force floors and which moments each mounting
// makes.
TEST(KteZCalculation, NumbersSpeedFactorsForcesAndMoments) {
    TInput in = zInput();
    in.Adjuster_in_s = QStringLiteral("Z;");
    const TKTE2 plain = ComputeZCandidate(in, zRow({{"Type", "Nil"}}), 0);
    EXPECT_EQ(plain.Number, QStringLiteral("KTE16-50Z"));   // "Z;" is "Z", Type and option "Nil" vanish
    EXPECT_DOUBLE_EQ(plain.A2, 15);

    // Equal speeds of 300 keep Gamma at 1.0; raising the retraction speed to 600 halves it.
    in.v_Extension_in = 300;
    in.v_Retraction_in = 300;
    EXPECT_DOUBLE_EQ(ComputeZCandidate(in, zRow(), 0).Gamma, 1.0);
    in.v_Retraction_in = 600;
    EXPECT_DOUBLE_EQ(ComputeZCandidate(in, zRow(), 0).Gamma, 0.5);

    // An absorber below the energy it takes before stiffening pushes with F2.
    in = zInput();
    // At 100 mm/s with 0.1 kg the energy stays below the absorber's E2, so the force comes out as
    // F2.
    in.v_Extension_in = in.v_Retraction_in = 100;
    in.m_in = 0.1;
    in.Adjuster_in_s = QStringLiteral("ZB");
    EXPECT_DOUBLE_EQ(ComputeZCandidate(in, zRow(), 0).F_q, 15);
    // A metal stop: 5 E / S4, never below F4.
    in.Adjuster_in_s = QStringLiteral("ZH");
    // The stop's force 5 E / S4 stays under F4 here, so F_q and F both read 25.
    const TKTE2 stop = ComputeZCandidate(in, zRow(), 0);
    EXPECT_DOUBLE_EQ(stop.F_q, 25);
    EXPECT_DOUBLE_EQ(stop.F, 25);

    // Mounting decides which static moment the load's weight makes.
    for (int mounting : {1, 2, 3, 4}) {
        in = zInput();
        in.Mounting_Orientation_in = mounting;
        const TKTE2 c = ComputeZCandidate(in, zRow(), 0);
        // Mp is zero only in mounting 3, My only in mountings 1 and 2, and Mr only in mounting 4.
        EXPECT_EQ(c.Mp == 0, mounting == 3) << mounting;
        EXPECT_EQ(c.My == 0, mounting <= 2) << mounting;
        EXPECT_EQ(c.Mr == 0, mounting == 4) << mounting;
    }
    // Without an actuator attitude the force is there, the moments are not.
    in = zInput();
    // An acceleration of 3 still gives a force; attitude 0 removes all three actuator moments.
    in.Mounting_Orientation_Exterior_Actuator_in = 0;
    in.a_Exterior_Actuator_in = 3;
    const TKTE2 none = ComputeZCandidate(in, zRow(), 0);
    EXPECT_GT(none.F_Exterior_Actuator, 0);
    EXPECT_EQ(none.Mep_Exterior_Actuator + none.Mey_Exterior_Actuator + none.Mer_Exterior_Actuator, 0);
}

// CalcError is raised for a division by zero, a zero allowable, the root of a negative number and
// an empty number cell.
TEST(KteZCalculation, FaultsEndTheBuild) {
    TInput in = zInput();
    in.Adjuster_in_s = QStringLiteral("ZH");   // metal stop: divides by S4
    EXPECT_THROW(ComputeZCandidate(in, zRow({{"S4", 0.0}}), 0), CalcError);
    EXPECT_THROW(ComputeZCandidate(zInput(), zRow({{"Mp_Max_1", 0.0}}), 0), CalcError);   // an allowable of 0
    EXPECT_THROW(ComputeZCandidate(zInput(), zRow({{"K1", -1.0}}), 0), CalcError);          // root of a negative
    EXPECT_THROW(ComputeZCandidate(zInput(), zRow({{"A3", QVariant()}}), 0), CalcError);    // no number
    // The guarded values fall back instead.
    EXPECT_DOUBLE_EQ(ComputeZCandidate(zInput(), zRow({{"P_Min_2", "n/a"}}), 0).P_Min, 0.0);
    // A K2 that is not a number leaves F_q at the F2 floor of 15.
    EXPECT_DOUBLE_EQ(ComputeZCandidate(zInput(), zRow({{"K2", "?"}}), 0).F_q, 15.0);
}

// The adjuster grid has 6 kinds by 5 kinds; each cell has its own code and number, and ZKindsOf
// maps the code back to the cell.
TEST(KteZCalculation, AdjusterCodes) {
    EXPECT_EQ(ZAdjusterOf(0, 0).code, QStringLiteral("Z;"));
    EXPECT_EQ(ZAdjusterOf(0, 0).number, 1);
    EXPECT_EQ(ZAdjusterOf(5, 4).code, QStringLiteral("ZT"));
    EXPECT_EQ(ZAdjusterOf(5, 4).number, 18);
    EXPECT_EQ(ZAdjusterOf(4, 4).code, QStringLiteral("ZK"));
    EXPECT_EQ(ZAdjusterOf(4, 4).number, 11);
    // A kind index past the grid gives an empty code.
    EXPECT_TRUE(ZAdjusterOf(6, 0).code.isEmpty());
    QSet<int> numbers;
    QSet<QString> codes;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 5; ++j) {
            const ZAdjuster a = ZAdjusterOf(i, j);
            numbers << a.number;
            codes << a.code;
            int ei = -1, ej = -1;
            EXPECT_TRUE(ZKindsOf(a.code, ei, ej));
            EXPECT_EQ(std::pair(ei, ej), std::pair(i, j));
        }
    // 30 distinct values in each set means no two cells of the 6 by 5 grid share a code or a
    // number.
    EXPECT_EQ(numbers.size(), 30);
    EXPECT_EQ(codes.size(), 30);
}

TEST(KteJudgement, LimitsAndLoadFactor) {
    const double inf = std::numeric_limits<double>::infinity();
    // The load factor may exceed 1 by at most 0.001; a negative factor fails.
    EXPECT_TRUE(LoadFactorInRange(1.001));
    EXPECT_FALSE(LoadFactorInRange(1.0011));
    EXPECT_FALSE(LoadFactorInRange(-0.01));
    // InRange admits both limits themselves.
    EXPECT_TRUE(InRange(0.15, 0.15, 0.7));
    EXPECT_TRUE(InRange(0.7, 0.15, 0.7));
    EXPECT_FALSE(InRange(0.71, 0.15, 0.7));
    // Nothing that is not finite passes, as the value or as either limit.
    for (const double x : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
        EXPECT_FALSE(LoadFactorInRange(x)) << x;
        EXPECT_FALSE(InRange(x, 0, 1)) << x;
        EXPECT_FALSE(InRange(0.5, x, 1)) << x;
        EXPECT_FALSE(InRange(0.5, 0, x)) << x;
    }
    // An infinite upper limit does not let an infinite value through.
    EXPECT_FALSE(InRange(inf, 0, inf));
}

// A failing row counts against the candidate only where the workpiece position shows that row.
TEST(KteJudgement, ZRowsByActuatorAndWorkpiece) {
    // A candidate whose y moment at the end fails: it counts only where that row is shown.
    TInput in = zInput();
    in.v_Extension_in = in.v_Retraction_in = 200;
    in.Lz_in = 0;
    TKTE2 c = ComputeZCandidate(in, zRow(), 0);
    c.My_Max_3 = -1;   // row 22 to 24 limit no value can meet
    c.My = 0.001;
    // With workpiece position 1 row 22 is hidden and stays ok, so the candidate passes.
    in.Mounting_Orientation_Workpiece_in = 1;
    EXPECT_TRUE(ZCandidateOk(in, c));
    for (const ZRow& r : JudgeZCandidate(in, c))
        if (r.key == QLatin1String("22")) {
            EXPECT_TRUE(!r.shown && r.ok);
        }
    in.Mounting_Orientation_Workpiece_in = 2;
    // Position 2 shows the row, and its impossible limit fails the candidate.
    EXPECT_FALSE(ZCandidateOk(in, c));
    // Hidden rows 12 to 14 still count in the list: without an actuator their values are 0.
    in = zInput();
    in.Mounting_Orientation_Exterior_Actuator_in = 0;
    // Without an actuator rows 13 and Add3 are hidden, while Add2 stays shown.
    EXPECT_FALSE(ZRowShown(in, QStringLiteral("13")));
    EXPECT_FALSE(ZRowShown(in, QStringLiteral("Add3")));
    EXPECT_TRUE(ZRowShown(in, QStringLiteral("Add2")));
    // The load mass equal to its limit is in range.
    in = zInput();
    // 2.5 kg equals m_Max_1 for this input, so row 4 tests the inclusive upper bound.
    in.m_in = 2.5;
    c = ComputeZCandidate(in, zRow(), 0);
    for (const ZRow& r : JudgeZCandidate(in, c))
        if (r.key == QLatin1String("4")) {
            EXPECT_TRUE(r.ok);
        }
}

// ---------------------------------------------------------------------------------------------

QueryRows w7kvRow(std::vector<std::pair<const char*, QVariant>> changes = {}) {
    // Holds a W7KV row; its Number carries an "[Adjuster]" slot, and changes replace cells by name
    // as in zRow.
    std::vector<std::pair<const char*, QVariant>> cells = {
        {"ID", 3}, {"Number", "KTE16-50-W7KV-[Adjuster]"}, {"P_min_1", 0.15}, {"P_max_1", 0.7}, {"V_min_1", 50},
        {"V_Max_1", 500}, {"m_Max_1", 2.5}, {"m_1", 0.35}, {"m_2", 0.03}, {"m_3", 0.03}, {"E_Max_1", 0.11},
        {"E_Max_2", 0.066}, {"A1", 6}, {"A2_1", 15}, {"A2_2", 20}, {"A2_3", 32}, {"A3", 47}, {"Mp_Max_1", 6.0},
        {"My_Max_1", 6.0}, {"Mr_Max_1", 7.8}, {"Mp_Max_3", 3.6}, {"My_Max_3", 3.6}, {"Mr_Max_3", 4.7},
        {"Mp_Max_4", 2.4}, {"My_Max_4", 2.4}, {"Mr_Max_4", 3.1}, {"K1", 40000}, {"K2", 150000}, {"S3", 0.004},
        {"F3", 25}};
    for (auto& [name, value] : changes)
        for (auto& cell : cells)
            if (qstrcmp(cell.first, name) == 0)
                cell.second = value;
    return makeRow(cells);
}

// Baseline W7KV input: vertical mounting 4, code "ASBT" and actuator attitude 3, recomputed by the
// worked example below.
TInput w7kvInput() {
    TInput in;
    in.Mounting_Orientation_in = 4;
    in.P_in = 0.5;
    in.Stroke_in = 50;
    in.v_Extension_in = 600;
    in.v_Retraction_in = 200;
    in.m_in = 0.5;
    in.Adjuster_in_s = QStringLiteral("ASBT");
    in.Mounting_Orientation_Workpiece_in = 1;
    in.Mounting_Orientation_Exterior_Actuator_in = 3;
    in.a_Exterior_Actuator_in = 1;
    in.Lx_in = 10;
    in.Ly_in = 5;
    in.Lz_in = 30;
    return in;
}

TEST(KteW7kvCalculation, WorkedExample) {
    const TKTE_W7KV c = ComputeW7KVCandidate(w7kvInput(), w7kvRow(), 0);
    EXPECT_EQ(c.Number, QStringLiteral("KTE16-50-W7KV-ASBT"));
    // 0.41 is m_1 0.35 plus m_2 0.03 plus m_3 0.03.
    EXPECT_DOUBLE_EQ(c.m_Moving, 0.41);
    // The mass is the load 0.5 plus the moving 0.41; each end has its own energy, from speeds of
    // 0.84 and 0.28 m/s.
    const double Eq = 0.91 * 0.5 * 0.84 * 0.84;   // 0.321048 J
    const double Eh = 0.91 * 0.5 * 0.28 * 0.28;   // 0.035672 J
    EXPECT_NEAR(c.E_q, Eq, 1e-12);
    EXPECT_NEAR(c.E_h, Eh, 1e-12);
    EXPECT_DOUBLE_EQ(c.E_q_Max, 0.11);    // A at the extension end
    EXPECT_DOUBLE_EQ(c.E_h_Max, 0.066);   // B at the retraction end
    // Extension at 600 halves the allowance; retraction at 200 keeps it whole.
    EXPECT_DOUBLE_EQ(c.Gamma_q, 0.5);
    EXPECT_DOUBLE_EQ(c.Gamma_h, 1.0);
    // A1e takes A1 6 and both A2 arms take A2_2 20 for this code.
    EXPECT_DOUBLE_EQ(c.A1e, 6);
    EXPECT_DOUBLE_EQ(c.A2e_q, 20);
    EXPECT_DOUBLE_EQ(c.A2e_h, 20);
    // 45 is Lz 30 plus A2_1 15, and 0.0049 is 0.5 kg times 9.8 / 1000.
    EXPECT_NEAR(c.Mp, 45 * 0.0049, 1e-12);       // vertical: (Lz + A2_1) m g
    EXPECT_NEAR(c.My, 5 * 0.0049, 1e-12);
    EXPECT_EQ(c.Mr, 0);
    // The end moment uses the longer arm: Lz 30 plus A2_3 32 gives 62.
    EXPECT_NEAR(c.Mp_end, 62 * 0.0049, 1e-12);   // (Lz + A2_3) m g
    const double Fq = std::sqrt(2 * Eq * 150000);    // 310.35 N
    // 5 times 0.035672 / 0.004 gives 44.59, above F3 25, so the floor does not apply.
    const double Fh = 5 * Eh / 0.004;                // 44.59 N, above F3
    EXPECT_NEAR(c.F_q, Fq, 1e-9);
    EXPECT_NEAR(c.F_h, Fh, 1e-9);
    EXPECT_NEAR(c.F_end, Fq, 1e-9);
    // 50 is Lz 30 plus A2e 20; the extension y arm is Ly 5 plus A1e 6, while the retraction y arm
    // is Ly alone.
    EXPECT_NEAR(c.Mep_q, 50 * Fq / 1000, 1e-9);
    EXPECT_NEAR(c.Mey_q, 11 * Fq / 1000, 1e-9);
    EXPECT_NEAR(c.Mep_h, 50 * Fh / 1000, 1e-9);
    EXPECT_NEAR(c.Mey_h, 5 * Fh / 1000, 1e-9);
    EXPECT_NEAR(c.Mep_end, 62 * Fq / 1000, 1e-9);
    // 0.91 kg times acceleration 1 times 9.8 gives 8.918 N; attitude 3 gives the pitch and yaw
    // moments on arms 45 and 5.
    EXPECT_NEAR(c.F_Exterior_Actuator, 8.918, 1e-12);
    EXPECT_NEAR(c.Mep_Exterior_Actuator, 45 * 8.918 / 1000, 1e-12);
    EXPECT_NEAR(c.Mey_Exterior_Actuator, 5 * 8.918 / 1000, 1e-12);
    const double external = (45 * 8.918 / 1000) / 210000 + (5 * 8.918 / 1000) / 210000;
    // 0.2205 and 0.0245 are Mp and My; the divisors are 6.0 times Gamma, 3 at extension and 6 at
    // retraction.
    EXPECT_NEAR(c.Alpha_q, 0.2205 / 3 + 0.0245 / 3 + (50 * Fq / 1000) / 210000 + (11 * Fq / 1000) / 210000 + external,
                1e-12);
    EXPECT_NEAR(c.Alpha_h, 0.2205 / 6 + 0.0245 / 6 + (50 * Fh / 1000) / 210000 + (5 * Fh / 1000) / 210000 + external,
                1e-12);
}

TEST(KteW7kvCalculation, CodesSidesAndFaults) {
    EXPECT_EQ(W7KVAdjusterOf(0, 0), QStringLiteral("Nil"));
    EXPECT_EQ(W7KVAdjusterOf(1, 2), QStringLiteral("ASBT"));
    EXPECT_EQ(W7KVAdjusterOf(2, 1), QStringLiteral("BSAT"));
    QSet<QString> codes;
    // The 3 by 3 grid yields 9 distinct codes.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            codes << W7KVAdjusterOf(i, j);
    EXPECT_EQ(codes.size(), 9);

    TInput in = w7kvInput();
    in.Adjuster_in_s = QStringLiteral("Nil");
    in.v_Extension_in = 300;
    const TKTE_W7KV nil = ComputeW7KVCandidate(in, w7kvRow(), 0);
    EXPECT_EQ(nil.Number, QStringLiteral("KTE16-50-W7KV-Nil"));
    EXPECT_DOUBLE_EQ(nil.Gamma_q, 1.0);   // exactly 300 keeps the full allowance
    // With "Nil" no side has an adjuster, so A1e is 0.
    EXPECT_EQ(nil.A1e, 0);

    in = w7kvInput();
    // At 60 mm/s the retraction energy gives a force below F3, so F_h reads 25.
    in.Adjuster_in_s = QStringLiteral("BT");   // B at the retraction end, small energy: F3
    in.v_Retraction_in = 60;
    EXPECT_DOUBLE_EQ(ComputeW7KVCandidate(in, w7kvRow(), 0).F_h, 25);
    EXPECT_THROW(ComputeW7KVCandidate(in, w7kvRow({{"S3", QVariant()}}), 0), CalcError);   // an empty S3 is 0
    // A zero allowable ends the build as on the Z side.
    EXPECT_THROW(ComputeW7KVCandidate(w7kvInput(), w7kvRow({{"My_Max_1", 0.0}}), 0), CalcError);

    // Rows by actuator and workpiece position.
    in = w7kvInput();
    // Without an actuator the rows in the list are hidden; row 16 depends on the workpiece
    // position alone.
    in.Mounting_Orientation_Exterior_Actuator_in = 0;
    in.Mounting_Orientation_Workpiece_in = 1;
    for (int n : {12, 13, 14, 21, 22, 23, 32, 33, 34})
        EXPECT_FALSE(W7KVRowShown(in, n)) << n;
    EXPECT_TRUE(W7KVRowShown(in, 16));
    in.Mounting_Orientation_Workpiece_in = 0;
    EXPECT_FALSE(W7KVRowShown(in, 16));
    // Only a trailing "Nil" is dropped from the heading; other numbers come back unchanged.
    EXPECT_EQ(W7KVHeadingNumber(QStringLiteral("KTE16-50-W7KV-Nil")), QStringLiteral("KTE16-50-W7KV-"));
    EXPECT_EQ(W7KVHeadingNumber(QStringLiteral("KTE16-A")), QStringLiteral("KTE16-A"));
}

// ---------------------------------------------------------------------------------------------
// The builders on the catalogue

class KteCatalogue : public seriestest::ProgramFixture {
protected:
    KteCatalogue() : ProgramFixture("KTE2", 25) {}
    // Each test gets a fresh program, so the catalogue edits below never reach another test.
    void SetUp() override { makeProgram(); }
};

// Adjuster and option cells are semicolon lists matched by whole token, and the builders return
// rows by rising ID.
TEST_F(KteCatalogue, CodesAndOptionsMatchWholeTokensAndRowsComeInIdOrder) {
    TInput in = zInput();
    in.Stroke_in = 10;
    in.Adjuster_in_s = QStringLiteral("ZB");
    const std::vector<TKTE2> before = BuildZCandidates(in);
    ASSERT_GE(before.size(), 7u);
    // Each ID must be strictly greater than the one before it.
    for (std::size_t i = 1; i < before.size(); ++i)
        EXPECT_LT(before[i - 1].ID, before[i].ID);
    // Rows that offer only "ZBF" are no rows for "ZB".
    DM->Execute(QStringLiteral("UPDATE KTE_Z SET Adjuster='ZBF;ZBJ' WHERE Stroke=10"));
    // After the update the stroke-10 rows list only "ZBF" and "ZBJ", so "ZB" no longer matches any
    // row.
    EXPECT_TRUE(BuildZCandidates(in).empty());
    in.Adjuster_in_s = QStringLiteral("ZBF");
    // "ZBF" now matches exactly as many rows as "ZB" did before.
    EXPECT_EQ(BuildZCandidates(in).size(), before.size());

    TInput w = w7kvInput();
    w.Adjuster_in_s = QStringLiteral("A");
    ASSERT_EQ(BuildW7KVCandidates(w).size(), 1u);
    DM->Execute(QStringLiteral("UPDATE KTE_W7KV SET Adjuster='ASBT' WHERE Stroke=50"));
    // The row's only token becomes "ASBT", so "A" finds nothing.
    EXPECT_TRUE(BuildW7KVCandidates(w).empty());

    // The barred combinations; "Z;" is asked for as "Z".
    in.Adjuster_in_s = QStringLiteral("ZT");
    in.Option_in = QStringLiteral("4");
    EXPECT_TRUE(IsCombinationLimited(in));
    in.Option_in = QStringLiteral("3");
    EXPECT_FALSE(IsCombinationLimited(in));
    in.Adjuster_in_s = QStringLiteral("ZA");
    in.Option_in = QStringLiteral("1");
    // A KTE_Limit entry with Limit "1" leaves the combination allowed.
    EXPECT_FALSE(IsCombinationLimited(in));   // listed with Limit "1": built
    DM->Execute(QStringLiteral("INSERT INTO KTE_Limit VALUES ('Z', '9', '0')"));
    in.Adjuster_in_s = QStringLiteral("Z;");
    in.Option_in = QStringLiteral("9");
    // The inserted entry is keyed on "Z", yet it bars "Z;", so the code is looked up without its
    // semicolon.
    EXPECT_TRUE(IsCombinationLimited(in));
}

// Every adjuster and option token of every catalogue row is computed, so a missing or non-numeric
// column shows as a throw naming the row and token.
TEST_F(KteCatalogue, EveryRowComputesForEveryCodeItOffers) {
    // The catalogue holds numbers for every column a code of the row needs.
    QueryRows rows;
    ASSERT_TRUE(DM->QueryToData(QStringLiteral("SELECT * FROM KTE_Z"), {}, rows));
    ASSERT_GE(rows.rows.size(), 40);
    for (int r = 0; r < rows.rows.size(); ++r)
        for (const QString& token : rows.value(r, QStringLiteral("Adjuster")).toString().split(QLatin1Char(';')))
            for (const QString& option : rows.value(r, QStringLiteral("Option")).toString().split(QLatin1Char(';'))) {
                TInput in = zInput();
                // The catalogue lists the plain code as "Z", while the calculation expects "Z;".
                in.Adjuster_in_s = token == QLatin1String("Z") ? QStringLiteral("Z;") : token;
                in.Option_in = option;
                // Using the row's own stroke keeps the input consistent with that row.
                in.Stroke_in = rows.value(r, QStringLiteral("Stroke")).toDouble();
                EXPECT_NO_THROW(ComputeZCandidate(in, rows, r)) << r << " " << token.toStdString();
            }
    ASSERT_TRUE(DM->QueryToData(QStringLiteral("SELECT * FROM KTE_W7KV"), {}, rows));
    for (int r = 0; r < rows.rows.size(); ++r)
        for (const QString& code : rows.value(r, QStringLiteral("Adjuster")).toString().split(QLatin1Char(';'))) {
            TInput in = w7kvInput();
            in.Adjuster_in_s = code;
            // W7KV rows carry no option list, so only the adjuster tokens are looped.
            EXPECT_NO_THROW(ComputeW7KVCandidate(in, rows, r)) << r << " " << code.toStdString();
        }
}

} // namespace
