/*
 * Calculates the KTE-W7KV candidates. BuildW7KVCandidates selects the KTE_W7KV rows of the input
 * stroke that list the input adjuster code, then ComputeW7KVCandidate turns each row into its
 * limits and acting quantities, computing extension and retraction separately. JudgeW7KVCandidate
 * pairs each quantity with its allowable range in page order, and W7KVRowShown hides the
 * external-actuator and end-mounting rows that the inputs make irrelevant. All divisions, roots
 * and results go through Quotient, Root and Finite, so one bad value throws CalcError and ends the
 * whole build.
 */
#include "series/kte_variants/KTE_W7KVClass.h"

#include "core/DataModule.h"

#include <cmath>

namespace kte {

namespace {

// The row index is the extension kind and the column index is the retraction kind, each 0 none, 1
// A, 2 B. For example, [1][2] is an A on extension with a B on retraction.
const char* const kW7KVCodes[3][3] = {
    {"Nil", "AT", "BT"},
    {"AS", "A", "ASBT"},
    {"BS", "BSAT", "B"},
};

// Kind 1 gives the square root of 2·E·K2. Kind 2 gives the larger of 5·E/S3 and F3. Any other
// kind, including 0 (no adjuster), gives the square root of 2·E·K1.
double impactForce(const CatalogueRow& r, int kind, double E) {
    switch (kind) {
    case 1: return Root(2.0 * E * r.num("K2"), "the impact force (kind A)");
    case 2: {
        // An empty stroke or force of the stopper counts as 0.
        const double S3 = r.tryNum("S3").value_or(0.0);
        const double F3 = r.tryNum("F3").value_or(0.0);
        // Because an empty S3 reads as 0, a kind-B row without S3 makes Quotient throw CalcError;
        // an empty F3 only removes the floor. For example, E = 0.2 J, S3 = 5 and F3 = 0.1 give
        // max(0.2, 0.1) = 0.2.
        return std::max(Quotient(5.0 * E, S3, "the impact force (kind B)"), F3);
    }
    default: return Root(2.0 * E * r.num("K1"), "the impact force");
    }
}

} // namespace

// Any index outside 0..2 gives an empty QString rather than a code.
QString W7KVAdjusterOf(int i, int j) {
    if (i < 0 || i > 2 || j < 0 || j > 2)
        return {};
    return QLatin1String(kW7KVCodes[i][j]);
}

// Compares exactly and case-sensitively against the nine codes. When nothing matches, i and j keep
// the values the caller passed in.
bool W7KVKindsOf(const QString& code, int& i, int& j) {
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            if (code == QLatin1String(kW7KVCodes[a][b])) {
                i = a;
                j = b;
                return true;
            }
    return false;
}

// Resets every field to the defaults declared in TInput.
void ClearW7KVInput(TInput& in) { in = TInput{}; }

std::vector<TKTE_W7KV> BuildW7KVCandidates(const TInput& in) {
    // Without a data module there is no catalogue, so this throws DatabaseError rather than
    // returning an empty list.
    if (!DM)
        throw DatabaseError("no catalogue");
    // Whole tokens: the code "A" must not find the rows of "ASBT".
    QueryRows rows;
    // Both the column and the code are wrapped in ';'. For example, a row "A;ASBT" becomes
    // ";A;ASBT;" and contains ";A;", while a row "ASBT" becomes ";ASBT;" and does not.
    if (!DM->QueryToData(QStringLiteral("SELECT * FROM KTE_W7KV WHERE Stroke=? AND "
                                        "INSTR(';' || Adjuster || ';', ';' || ? || ';')>0 ORDER BY ID"),
                         {in.Stroke_in, in.Adjuster_in_s}, rows))
        throw DatabaseError(DM->lastError().toStdString());
    std::vector<TKTE_W7KV> out;
    out.reserve(std::size_t(rows.rows.size()));
    // A throw from any row propagates out of this loop, so the caller gets either every candidate
    // or none.
    for (int r = 0; r < rows.rows.size(); ++r)
        out.push_back(ComputeW7KVCandidate(in, rows, r));
    return out;
}

TKTE_W7KV ComputeW7KVCandidate(const TInput& in, const QueryRows& rows, int row) {
    const CatalogueRow r(rows, row);
    int ext = 0, ret = 0;
    // The kinds decide which energy and offset columns are read and which impact formula applies,
    // so an unknown code cannot go on.
    if (!W7KVKindsOf(in.Adjuster_in_s, ext, ret))
        throw CalcError("unknown adjuster code");
    TKTE_W7KV c;
    c.ID = int(r.num("ID"));
    c.Number = r.text("Number");
    // The catalogue's number carries a "[Adjuster]" placeholder, which is filled with the code in
    // use.
    c.Number.replace(QLatin1String("[Adjuster]"), in.Adjuster_in_s);

    // Limits.
    c.P_Min = r.num("P_min_1");
    c.P_Max = r.num("P_max_1");
    c.V_Min = r.num("V_min_1");
    c.V_q_Max = c.V_h_Max = r.num("V_Max_1");
    c.m_q_Max = c.m_h_Max = r.num("m_Max_1");
    // A B adjuster in a direction takes the E_Max_2 limit; none or A takes E_Max_1.
    c.E_q_Max = r.num(ext == 2 ? "E_Max_2" : "E_Max_1");
    c.E_h_Max = r.num(ret == 2 ? "E_Max_2" : "E_Max_1");

    // The table and the moving parts of each adjuster fitted.
    c.m_Moving = r.num("m_1") + (ext != 0 ? r.num("m_2") : 0.0) + (ret != 0 ? r.num("m_3") : 0.0);
    // The moving mass in kg is the load plus the table's own moving parts, including the adjuster
    // parts fitted in each direction.
    const double moving = in.m_in + c.m_Moving;

    // Each direction with its own mean speed; impact at 1.4 times it.
    c.Va_q = in.v_Extension_in;
    // The impact speed is 1.4 times the mean speed. For example, Va = 500 mm/s gives V = 700 mm/s.
    c.V_q = 1.4 * c.Va_q;
    // Speeds are in mm/s, so they are divided by 1000 to give joules. For example, 2 kg at 700
    // mm/s gives 0.5·2·0.7·0.7 = 0.49 J.
    c.E_q = Finite(moving * 0.5 * (c.V_q / 1000.0) * (c.V_q / 1000.0), "the kinetic energy (extension)");
    c.Va_h = in.v_Retraction_in;
    c.V_h = 1.4 * c.Va_h;
    c.E_h = Finite(moving * 0.5 * (c.V_h / 1000.0) * (c.V_h / 1000.0), "the kinetic energy (retraction)");
    // Above 300 mm/s the allowable moments shrink by 300/speed. For example, Va = 500 gives 0.6,
    // and Va ≤ 300 gives 1.
    c.Gamma_q = c.Va_q > 300.0 ? Quotient(300.0, c.Va_q, "the speed factor") : 1.0;
    c.Gamma_h = c.Va_h > 300.0 ? Quotient(300.0, c.Va_h, "the speed factor") : 1.0;
    c.Gamma_e_q = c.V_q > 300.0 ? Quotient(300.0, c.V_q, "the speed factor") : 1.0;
    c.Gamma_e_h = c.V_h > 300.0 ? Quotient(300.0, c.V_h, "the speed factor") : 1.0;

    // Arm offsets from the guide centre.
    const double A2_1 = r.num("A2_1"), A2_2 = r.num("A2_2"), A2_3 = r.num("A2_3"), A3 = r.num("A3");
    // The extension offset A1 counts only when an extension adjuster is fitted. The p-arm switches
    // from A2_1 to A2_2 in each direction that has one.
    c.A1e = ext == 0 ? 0.0 : r.num("A1");
    c.A2e_q = ext == 0 ? A2_1 : A2_2;
    c.A2e_h = ret == 0 ? A2_1 : A2_2;

    // Static moments of the load's weight, on the table and with the workpiece at the end.
    const double w = in.m_in * kGravity / 1000.0;
    // Orientation 1..4 chooses which static moments the weight makes. For example, with m = 2 kg
    // and Lz + A2_1 = 50 mm, case 4 gives Mp = 2·9.8/1000·50 = 0.98 Nm. An orientation of 0 or an
    // unlisted value leaves all static moments at 0.
    switch (in.Mounting_Orientation_in) {
    case 4:
        c.Mp = std::abs(in.Lz_in + A2_1) * w;
        c.My = c.My_end = std::abs(in.Ly_in) * w;
        c.Mp_end = std::abs(in.Lz_in + A2_3) * w;
        break;
    case 1:
    case 2:
        c.Mp = c.Mp_end = std::abs(in.Lx_in + A3) * w;
        c.Mr = c.Mr_end = std::abs(in.Ly_in) * w;
        break;
    case 3:
        c.My = c.My_end = std::abs(in.Lx_in + A3) * w;
        c.Mr = std::abs(in.Lz_in + A2_1) * w;
        c.Mr_end = std::abs(in.Lz_in + A2_3) * w;
        break;
    default: break;
    }
    const double MpMax1 = r.num("Mp_Max_1"), MyMax1 = r.num("My_Max_1"), MrMax1 = r.num("Mr_Max_1");
    // The static allowances of each direction are the catalogue's Max_1 limits scaled by that
    // direction's speed factor.
    c.Map_q = c.Gamma_q * MpMax1;
    c.May_q = c.Gamma_q * MyMax1;
    c.Mar_q = c.Gamma_q * MrMax1;
    c.Map_h = c.Gamma_h * MpMax1;
    c.May_h = c.Gamma_h * MyMax1;
    c.Mar_h = c.Gamma_h * MrMax1;

    // Each direction uses its own adjuster kind and energy. The end checks take the larger of the
    // two forces.
    c.F_q = impactForce(r, ext, c.E_q);
    c.F_h = impactForce(r, ret, c.E_h);
    c.F_end = std::max(c.F_q, c.F_h);

    // Arms are in mm and forces in N, so the division by 1000 gives Nm.
    c.Mep_q = std::abs(in.Lz_in + c.A2e_q) * c.F_q / 1000.0;
    c.Mey_q = std::abs(in.Ly_in + c.A1e) * c.F_q / 1000.0;
    c.Mep_h = std::abs(in.Lz_in + c.A2e_h) * c.F_h / 1000.0;
    c.Mey_h = std::abs(in.Ly_in) * c.F_h / 1000.0;
    c.Mep_end = std::abs(in.Lz_in + A2_3) * c.F_end / 1000.0;
    c.Mey_end = std::abs(in.Ly_in) * c.F_end / 1000.0;
    // The allowable dynamic moments are a fixed multiple of the catalogue's static limits and do
    // not depend on speed.
    c.Meap = 35000.0 * MpMax1;
    c.Meay = 35000.0 * MyMax1;
    c.Mear = 35000.0 * MrMax1;

    c.Mp_Max_3 = r.num("Mp_Max_3");
    c.My_Max_3 = r.num("My_Max_3");
    c.Mr_Max_3 = r.num("Mr_Max_3");
    c.Mp_Max_4 = r.num("Mp_Max_4");
    c.My_Max_4 = r.num("My_Max_4");
    c.Mr_Max_4 = r.num("Mr_Max_4");

    // The external actuator moves load and moving parts; a moment on Lz acts about the guide centre
    // with the table's own offset A2_1, as the static p moment does.
    c.F_Exterior_Actuator = Finite(moving * in.a_Exterior_Actuator_in * kGravity, "the force of the external actuator");
    const double FE = c.F_Exterior_Actuator;
    // Attitude 0 (no external actuator) leaves all three external moments at 0, so their
    // load-factor terms are 0.
    switch (in.Mounting_Orientation_Exterior_Actuator_in) {
    case 1:
        c.Mep_Exterior_Actuator = std::abs(in.Lx_in + A3) * FE / 1000.0;
        c.Mer_Exterior_Actuator = std::abs(in.Ly_in) * FE / 1000.0;
        break;
    case 2:
        c.Mey_Exterior_Actuator = std::abs(in.Lx_in + A3) * FE / 1000.0;
        c.Mer_Exterior_Actuator = std::abs(in.Lz_in + A2_1) * FE / 1000.0;
        break;
    case 3:
        c.Mep_Exterior_Actuator = std::abs(in.Lz_in + A2_1) * FE / 1000.0;
        c.Mey_Exterior_Actuator = std::abs(in.Ly_in) * FE / 1000.0;
        break;
    default: break;
    }

    // Quotient throws on a zero divisor even when the numerator is 0. A catalogue row with
    // Mp_Max_1, My_Max_1 or Mr_Max_1 at 0 therefore stops the build.
    const double external = Quotient(c.Mep_Exterior_Actuator, c.Meap, "the load factor (external p)") +
                            Quotient(c.Mey_Exterior_Actuator, c.Meay, "the load factor (external y)") +
                            Quotient(c.Mer_Exterior_Actuator, c.Mear, "the load factor (external r)");
    // Each load factor is the sum of its moment ratios, with the external share added to both
    // directions. The page passes a sum up to 1.001.
    c.Alpha_q = Quotient(c.Mp, c.Map_q, "the load factor (Mp)") + Quotient(c.My, c.May_q, "the load factor (My)") +
                Quotient(c.Mr, c.Mar_q, "the load factor (Mr)") + Quotient(c.Mep_q, c.Meap, "the load factor (Mep)") +
                Quotient(c.Mey_q, c.Meay, "the load factor (Mey)") + external;
    c.Alpha_h = Quotient(c.Mp, c.Map_h, "the load factor (Mp)") + Quotient(c.My, c.May_h, "the load factor (My)") +
                Quotient(c.Mr, c.Mar_h, "the load factor (Mr)") + Quotient(c.Mep_h, c.Meap, "the load factor (Mep)") +
                Quotient(c.Mey_h, c.Meay, "the load factor (Mey)") + external;
    // Each term is already finite, but their sum can still overflow. This check throws in that
    // case; the returned value itself is discarded.
    Finite(c.Alpha_q + c.Alpha_h, "the load factor");
    return c;
}

// Rows 12–14, 32–34 and 21–23 carry the external actuator's moments. Rows 16–23 carry the
// workpiece mounted at the end. For example, an end mounting with no actuator shows 16–20 and
// hides 21–23.
bool W7KVRowShown(const TInput& in, int n) {
    const bool external = in.Mounting_Orientation_Exterior_Actuator_in != 0;
    const bool atEnd = in.Mounting_Orientation_Workpiece_in != 0;
    if (!external && ((n >= 12 && n <= 14) || (n >= 32 && n <= 34) || (n >= 21 && n <= 23)))
        return false;
    if (!atEnd && n >= 16 && n <= 23)
        return false;
    return true;
}

std::vector<W7KVRow> JudgeW7KVCandidate(const TInput& in, const TKTE_W7KV& c) {
    using K = W7KVRowKind;
    // The order of this array is the page order given in the header. Pressure and speed have a
    // lower limit; every other range starts at 0.
    const W7KVRow defs[] = {
        {0, K::Pressure, "", 2, in.P_in, c.P_Min, c.P_Max},
        {1, K::Speed, "", 0, in.v_Extension_in, c.V_Min, c.V_q_Max},
        {3, K::Mass, "", 3, in.m_in, 0, c.m_q_Max},
        {5, K::Plain, "J", 3, c.E_q, 0, c.E_q_Max},
        {7, K::Plain, "Nm", 3, c.Mp, 0, c.Map_q},
        {8, K::Plain, "Nm", 3, c.My, 0, c.May_q},
        {9, K::Plain, "Nm", 3, c.Mr, 0, c.Mar_q},
        {10, K::Plain, "Nm", 3, c.Mep_q, 0, c.Meap},
        {11, K::Plain, "Nm", 3, c.Mey_q, 0, c.Meay},
        {12, K::Plain, "Nm", 3, c.Mep_Exterior_Actuator, 0, c.Meap},
        {13, K::Plain, "Nm", 3, c.Mey_Exterior_Actuator, 0, c.Meay},
        {14, K::Plain, "Nm", 3, c.Mer_Exterior_Actuator, 0, c.Mear},
        {15, K::LoadFactor, "-", 3, c.Alpha_q, 0, 1},
        {24, K::Speed, "", 0, in.v_Retraction_in, c.V_Min, c.V_h_Max},
        {25, K::Mass, "", 3, in.m_in, 0, c.m_h_Max},
        {26, K::Plain, "J", 3, c.E_h, 0, c.E_h_Max},
        {27, K::Plain, "Nm", 3, c.Mp, 0, c.Map_h},
        {28, K::Plain, "Nm", 3, c.My, 0, c.May_h},
        {29, K::Plain, "Nm", 3, c.Mr, 0, c.Mar_h},
        {30, K::Plain, "Nm", 3, c.Mep_h, 0, c.Meap},
        {31, K::Plain, "Nm", 3, c.Mey_h, 0, c.Meay},
        {32, K::Plain, "Nm", 3, c.Mep_Exterior_Actuator, 0, c.Meap},
        {33, K::Plain, "Nm", 3, c.Mey_Exterior_Actuator, 0, c.Meay},
        {34, K::Plain, "Nm", 3, c.Mer_Exterior_Actuator, 0, c.Mear},
        {35, K::LoadFactor, "-", 3, c.Alpha_h, 0, 1},
        {16, K::Plain, "Nm", 3, c.Mp_end, 0, c.Mp_Max_3},
        {17, K::Plain, "Nm", 3, c.My_end, 0, c.My_Max_3},
        {18, K::Plain, "Nm", 3, c.Mr_end, 0, c.Mr_Max_3},
        {19, K::Plain, "Nm", 3, c.Mep_end, 0, c.Mp_Max_4},
        {20, K::Plain, "Nm", 3, c.Mey_end, 0, c.My_Max_4},
        {21, K::Plain, "Nm", 3, c.Mep_Exterior_Actuator, 0, c.Mp_Max_4},
        {22, K::Plain, "Nm", 3, c.Mey_Exterior_Actuator, 0, c.My_Max_4},
        {23, K::Plain, "Nm", 3, c.Mer_Exterior_Actuator, 0, c.Mr_Max_4},
    };
    std::vector<W7KVRow> out;
    // Each row is a copy, so the table above stays unchanged. A hidden row is marked OK so it
    // cannot fail the candidate.
    for (W7KVRow row : defs) {
        row.shown = W7KVRowShown(in, row.number);
        // Load-factor rows use the 1.001 allowance. All other rows use InRange with the shared
        // tolerance.
        const bool pass = row.kind == K::LoadFactor ? LoadFactorInRange(row.value) : InRange(row.value, row.low, row.high);
        row.ok = pass || !row.shown;
        out.push_back(row);
    }
    return out;
}

QString W7KVHeadingNumber(const QString& number) {
    QString n = number;
    // Only the first "Nil" is removed. For example, "XNilYNil" becomes "XYNil".
    const int at = n.indexOf(QLatin1String("Nil"));
    if (at >= 0)
        n.remove(at, 3);
    return n;
}

} // namespace kte
