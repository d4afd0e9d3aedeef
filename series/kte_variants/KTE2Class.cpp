/*
 * Builds and judges candidate models for the KTE Z adjuster variants from catalogue rows.
 * BuildZCandidates selects the KTE_Z rows that fit the stroke, option and adjuster code, and
 * ComputeZCandidate turns each row into a TKTE2. That TKTE2 holds the limits per stroke end, the
 * moving mass, the impact energy and forces, the static, dynamic and external-actuator moments and
 * a summed load factor. JudgeZCandidate compares each computed value with its limit as one row per
 * key in ZRowKeys order, and ZCandidateOk decides from those rows. The code table links each
 * adjuster code to an extension kind and a retraction kind, and those two kinds steer every column
 * choice.
 */
#include "series/kte_variants/KTE2Class.h"

#include "core/DataModule.h"

#include <cmath>

namespace kte {

namespace {

// The row index is the extension kind and the column is the retraction kind, as ZKindsOf reports
// them. Each of the 30 codes appears once, so the linear search there finds a unique position.
const ZAdjuster kZCodes[6][5] = {
    {{"Z;", 1}, {"ZC", 4}, {"ZF", 7}, {"ZJ", 10}, {"ZM", 13}},
    {{"ZB", 3}, {"ZA", 2}, {"ZBF", 19}, {"ZBJ", 20}, {"ZBM", 21}},
    {{"ZE", 6}, {"ZEC", 22}, {"ZD", 5}, {"ZEJ", 23}, {"ZEM", 24}},
    {{"ZH", 9}, {"ZHC", 25}, {"ZHF", 26}, {"ZG", 8}, {"ZHM", 27}},
    {{"ZL", 12}, {"ZLC", 28}, {"ZLF", 29}, {"ZLJ", 30}, {"ZK", 11}},
    {{"ZN", 14}, {"ZS", 17}, {"ZP", 15}, {"ZQ", 16}, {"ZT", 18}},
};

// Matches whole strings exactly and case-sensitively against each literal; an empty list gives
// false.
bool isOneOf(const QString& s, std::initializer_list<const char*> list) {
    for (const char* v : list)
        if (s == QLatin1String(v))
            return true;
    return false;
}

// The mass, energy and speed limits of one stroke end by its adjuster kind.
struct EndLimits {
    double mass = 0, energy = 0, speed = 0;
};

// Kinds 0 and 5 share the default columns, and the vertical flag changes only the kind 3 mass
// column. For speed, kind 4 always takes V_Max_4 and ignores the option. Otherwise the option
// speed wins, so kind 1 with optionSpeed gets V_Max_3 rather than V_Max_2.
EndLimits endLimits(const CatalogueRow& r, int kind, bool vertical, bool optionSpeed) {
    EndLimits e;
    switch (kind) {
    case 1:
        // A mass limit the row does not give stays 0, which no load passes.
        e.mass = r.tryNum("m_Max_3").value_or(0.0);
        e.energy = r.num("E_Max_3");
        break;
    case 2: e.mass = r.num("m_Max_2"); e.energy = r.num("E_Max_2"); break;
    case 3: e.mass = r.num(vertical ? "m_Max_5" : "m_Max_4"); e.energy = r.num("E_Max_4"); break;
    case 4: e.mass = r.num("m_Max_6"); e.energy = r.num("E_Max_5"); break;
    default: e.mass = r.num("m_Max_1"); e.energy = r.num("E_Max_1"); break;   // 0 and 5
    }
    if (kind == 4)
        e.speed = r.num("V_Max_4");
    else if (optionSpeed)
        e.speed = r.num("V_Max_3");
    else
        e.speed = r.num(kind == 1 ? "V_Max_2" : "V_Max_1");
    return e;
}

// The impact force at a stroke end with the energy E.
double impactForce(const CatalogueRow& r, int kind, double E) {
    // Kind 1 grows from F2 once E passes E2. For example, E=3, E2=1 and K2=100 give an excess of 2
    // and a root of sqrt(400)=20, so the result is max(F2, 20). At E≤E2 the excess is 0 and F2 is
    // returned.
    switch (kind) {
    case 1: {
        // A shock absorber that takes E2 before it stiffens; it never pushes less than F2.
        const double F2 = r.num("F2");
        try {
            const double E2 = r.num("E2");
            const double K2 = r.num("K2");
            const double excess = E > E2 ? E - E2 : 0.0;
            return std::max(F2, Root(2.0 * excess * K2, "the impact force (kind 1)"));
        } catch (const CalcError&) {
            return F2;
        }
    }
    case 2: return Root(2.0 * E * r.num("K3"), "the impact force (kind 2)");
    // Kind 3 uses a linear rule with a floor: E=2 and S4=5 give 2, and an F4 of 10 then lifts the
    // result to 10.
    case 3: return std::max(Quotient(5.0 * E, r.num("S4"), "the impact force (kind 3)"), r.num("F4"));
    case 4: return Root(2.0 * E * r.num("K5"), "the impact force (kind 4)");
    default: return Root(2.0 * E * r.num("K1"), "the impact force");   // 0 and 5
    }
}

} // namespace

ZAdjuster ZAdjusterOf(int i, int j) {
    // An index outside the 6 by 5 table gives a default-constructed ZAdjuster instead of reading
    // past the array.
    if (i < 0 || i > 5 || j < 0 || j > 4)
        return {};
    return kZCodes[i][j];
}

// On success i and j receive the extension and retraction kinds; when nothing matches both are
// left untouched and false is returned.
bool ZKindsOf(const QString& code, int& i, int& j) {
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 5; ++b)
            if (kZCodes[a][b].code == code) {
                i = a;
                j = b;
                return true;
            }
    return false;
}

// The table stores the plain code as "Z;", but queries and model numbers need the token "Z"; every
// other code is used as it is.
QString ZCodeToken(const QString& code) { return code == QLatin1String("Z;") ? QStringLiteral("Z") : code; }

void ClearZInput(TInput& in) { in = TInput{}; }

// Throws DatabaseError when there is no catalogue or the query fails. With no row the pair is not
// limited; otherwise only the first row counts, and it is limited unless its trimmed Limit is
// exactly "1" (so "1 " is not limited and "0" is).
bool IsCombinationLimited(const TInput& in) {
    if (!DM)
        throw DatabaseError("no catalogue");
    QueryRows rows;
    if (!DM->QueryToData(QStringLiteral("SELECT \"Limit\" FROM KTE_Limit WHERE Adjuster=? AND \"Option\"=? ORDER BY rowid"),
                         {ZCodeToken(in.Adjuster_in_s), in.Option_in}, rows))
        throw DatabaseError(DM->lastError().toStdString());
    if (rows.isEmpty())
        return false;
    return rows.rows.first().value(0).toString().trimmed() != QLatin1String("1");
}

std::vector<TKTE2> BuildZCandidates(const TInput& in) {
    if (!DM)
        throw DatabaseError("no catalogue");
    // Options and codes are matched as whole ';'-separated tokens: "ZB" must not find "ZBF" rows.
    QueryRows rows;
    // Both sides are wrapped in ';' before INSTR, so an Adjuster column "ZB;ZBF" becomes
    // ";ZB;ZBF;", which contains ";ZB;" and also ";ZBF;".
    if (!DM->QueryToData(QStringLiteral("SELECT * FROM KTE_Z WHERE Stroke=? AND INSTR(';' || \"Option\" || ';', "
                                        "';' || ? || ';')>0 AND INSTR(';' || Adjuster || ';', ';' || ? || ';')>0 "
                                        "ORDER BY ID"),
                         {in.Stroke_in, in.Option_in, ZCodeToken(in.Adjuster_in_s)}, rows))
        throw DatabaseError(DM->lastError().toStdString());
    std::vector<TKTE2> out;
    out.reserve(std::size_t(rows.rows.size()));
    // One candidate per row in ID order; a throw from any row aborts the whole build, and no
    // matching rows give an empty vector.
    for (int r = 0; r < rows.rows.size(); ++r)
        out.push_back(ComputeZCandidate(in, rows, r));
    return out;
}

TKTE2 ComputeZCandidate(const TInput& in, const QueryRows& rows, int row) {
    const CatalogueRow r(rows, row);
    const QString& code = in.Adjuster_in_s;
    const QString& option = in.Option_in;
    int ext = 0, ret = 0;
    // An unknown code throws before any field is filled.
    if (!ZKindsOf(code, ext, ret))
        throw CalcError("unknown adjuster code");
    TKTE2 c;

    // Identity and model number.
    c.ID = int(r.num("ID"));
    c.Number = r.text("Number");
    c.Type = r.text("Type");
    const QString d = r.text("D");
    c.Number.replace(QLatin1String("[Series]"), QLatin1String("KTE"));
    c.Number.replace(QLatin1String("[D]"), d);
    // A Type or Option of "Nil" drops out of the model number entirely rather than printing the
    // word.
    c.Number.replace(QLatin1String("[Type]"), c.Type == QLatin1String("Nil") ? QString() : c.Type);
    c.Number.replace(QLatin1String("[Stroke]"), StrokeText(in.Stroke_in));
    c.Number.replace(QLatin1String("[Adjuster]"), ZCodeToken(code));
    c.Number.replace(QLatin1String("[Option]"), option == QLatin1String("Nil") ? QString() : option);

    c.My_Max_2 = r.num("My_Max_2");
    c.My_Max_3 = r.num("My_Max_3");
    c.Mp_Max_3 = r.num("Mp_Max_3");
    c.Mp_Max_4 = r.num("Mp_Max_4");
    c.V_Min = r.num("V_Min");

    // Pressure range.
    if (isOneOf(option, {"2", "4"}))
        c.P_Min = r.tryNum("P_Min_3").value_or(0.0);
    else if (isOneOf(code, {"ZA", "ZB", "ZC", "ZS", "ZBF", "ZBJ", "ZEC", "ZHC"}))
        c.P_Min = r.tryNum("P_Min_2").value_or(0.0);
    else
        c.P_Min = r.tryNum("P_Min_1").value_or(0.0);
    // The second maximum applies when either end is kind 3.
    c.P_Max = r.num(ext == 3 || ret == 3 ? "P_Max_2" : "P_Max_1");

    // Limits per stroke end.
    const int mounting = in.Mounting_Orientation_in;
    // The option speed applies only for mountings 1 to 3, and mounting 4 is what endLimits
    // receives as its vertical flag.
    const bool optionSpeed = isOneOf(option, {"1", "4", "5", "8", "9"}) && mounting >= 1 && mounting <= 3;
    const EndLimits q = endLimits(r, ext, mounting == 4, optionSpeed);
    const EndLimits h = endLimits(r, ret, mounting == 4, optionSpeed);
    c.m_q_Max = q.mass;
    c.E_q_Max = q.energy;
    c.V_q_Max = q.speed;
    c.m_h_Max = h.mass;
    c.E_h_Max = h.energy;
    c.V_h_Max = h.speed;

    // Every part that moves with the table: its body, the adjusters' moving parts and the option's.
    c.m_Moving = r.num("m_1");
    if (ext >= 1 && ext <= 4)
        c.m_Moving += r.num("m_3");
    else if (ext == 5)
        c.m_Moving += r.num("m_2");
    if (ret == 1 || ret == 2 || ret == 4)
        c.m_Moving += r.num("m_4");
    else if (ret == 3)
        c.m_Moving += r.num("m_5");
    if (option == QLatin1String("4"))
        c.m_Moving += r.num("m_6") + r.num("m_7");
    else if (isOneOf(option, {"1", "5", "8", "9"}))
        c.m_Moving += r.num("m_7");
    else if (option == QLatin1String("2"))
        c.m_Moving += r.num("m_6");

    // Speed and energy: the impact speed is taken as 1.4 times the mean speed.
    c.Va = in.v_Extension_in > in.v_Retraction_in ? in.v_Extension_in : in.v_Retraction_in;
    c.V = 1.4 * c.Va;
    c.E = Finite((in.m_in + c.m_Moving) * 0.5 * (c.V / 1000.0) * (c.V / 1000.0), "the kinetic energy");
    c.Gamma = c.Va >= 300.0 ? Quotient(300.0, c.Va, "the speed factor") : 1.0;
    c.Gamma_e = c.V >= 300.0 ? Quotient(300.0, c.V, "the speed factor") : 1.0;
    c.A2 = isOneOf(code, {"Z;", "ZN"}) ? r.num("A2_1") : r.num("A2_2");
    const double A3 = r.num("A3");

    // Static moments of the load's weight about the guide centre (arms in mm).
    const double w = in.m_in * kGravity / 1000.0;
    // Mounting 4 has no roll moment and mounting 3 no pitch moment; any other value, including 0,
    // is handled like a horizontal mounting with no yaw.
    if (mounting == 4) {
        c.Mp = std::abs(in.Lz_in + c.A2) * w;
        c.My = std::abs(in.Ly_in) * w;
        c.Mr = 0;
    } else if (mounting == 3) {
        c.Mp = 0;
        c.My = std::abs(in.Lx_in + A3) * w;
        c.Mr = std::abs(in.Lz_in + c.A2) * w;
    } else {
        c.Mp = std::abs(in.Lx_in + A3) * w;
        c.My = 0;
        c.Mr = std::abs(in.Ly_in) * w;
    }
    const double MpMax1 = r.num("Mp_Max_1"), MyMax1 = r.num("My_Max_1"), MrMax1 = r.num("Mr_Max_1");
    // Below a mean speed of 300 Gamma is 1, so the catalogue maxima apply unscaled; faster motion
    // lowers all three static limits in proportion.
    c.Map = c.Gamma * MpMax1;
    c.May = c.Gamma * MyMax1;
    c.Mar = c.Gamma * MrMax1;

    // Impact forces at both ends; the larger one loads the guide.
    c.F_q = impactForce(r, ext, c.E);
    c.F_h = impactForce(r, ret, c.E);
    c.F = c.F_q >= c.F_h ? c.F_q : c.F_h;

    // Dynamic moments of the impact force.
    c.Mep = std::abs(in.Lz_in + c.A2) * c.F / 1000.0;
    c.Mey = std::abs(in.Ly_in) * c.F / 1000.0;
    // The dynamic limits scale the unreduced static maxima by 38000; Gamma does not enter them.
    c.Meap = 38000.0 * MpMax1;
    c.Meay = 38000.0 * MyMax1;
    c.Mear = 38000.0 * MrMax1;

    // An external actuator carrying the whole table accelerates load and moving parts together.
    c.F_Exterior_Actuator =
        Finite((in.m_in + c.m_Moving) * in.a_Exterior_Actuator_in * kGravity, "the force of the external actuator");
    const double FE = c.F_Exterior_Actuator;
    // Orientations other than 1 to 3 leave the external moments as TKTE2 initialises them.
    switch (in.Mounting_Orientation_Exterior_Actuator_in) {
    case 1:
        c.Mep_Exterior_Actuator = std::abs(in.Lx_in + A3) * FE / 1000.0;
        c.Mer_Exterior_Actuator = std::abs(in.Ly_in) * FE / 1000.0;
        break;
    case 2:
        c.Mey_Exterior_Actuator = std::abs(in.Lx_in + A3) * FE / 1000.0;
        c.Mer_Exterior_Actuator = std::abs(in.Lz_in + c.A2) * FE / 1000.0;
        break;
    case 3:
        c.Mep_Exterior_Actuator = std::abs(in.Lz_in + c.A2) * FE / 1000.0;
        c.Mey_Exterior_Actuator = std::abs(in.Ly_in) * FE / 1000.0;
        break;
    default: break;
    }

    // For example, Mp/Map=0.2, My/May=0.1 and Mep/Meap=0.3 with the other ratios at 0 give
    // Alpha=0.6. The external moments share the dynamic limits Meap, Meay and Mear.
    c.Alpha = Quotient(c.Mp, c.Map, "the load factor (Mp)") + Quotient(c.My, c.May, "the load factor (My)") +
              Quotient(c.Mr, c.Mar, "the load factor (Mr)") + Quotient(c.Mep, c.Meap, "the load factor (Mep)") +
              Quotient(c.Mey, c.Meay, "the load factor (Mey)") +
              Quotient(c.Mep_Exterior_Actuator, c.Meap, "the load factor (external p)") +
              Quotient(c.Mey_Exterior_Actuator, c.Meay, "the load factor (external y)") +
              Quotient(c.Mer_Exterior_Actuator, c.Mear, "the load factor (external r)");
    // Called only for its check on the sum; the returned value is not kept.
    Finite(c.Alpha, "the load factor");
    return c;
}

// ---- judgement

const QStringList& ZRowKeys() {
    // Builds 28 keys once: 0 to 18, then Add1 to Add3, then 19 to 24. This is the order of defs in
    // JudgeZCandidate, and ZCandidateOk relies on that order through its index 15.
    static const QStringList keys = [] {
        QStringList k;
        for (int i = 0; i <= 18; ++i)
            k << QString::number(i);
        k << QStringLiteral("Add1") << QStringLiteral("Add2") << QStringLiteral("Add3");
        for (int i = 19; i <= 24; ++i)
            k << QString::number(i);
        return k;
    }();
    return keys;
}

bool ZRowShown(const TInput& in, const QString& key) {
    const bool external = in.Mounting_Orientation_Exterior_Actuator_in != 0;
    const bool atEnd = in.Mounting_Orientation_Workpiece_in == 2;
    // Without an external actuator its rows are hidden, and without the workpiece at the end rows
    // 19 to 24 are hidden. With the workpiece at the end but no external actuator, rows 21 and 24
    // are still hidden.
    if (!external && isOneOf(key, {"12", "13", "14", "Add3", "18", "21", "24"}))
        return false;
    if (!atEnd && isOneOf(key, {"19", "20", "21", "22", "23", "24"}))
        return false;
    return true;
}

std::vector<ZRow> JudgeZCandidate(const TInput& in, const TKTE2& c) {
    struct Def {
        const char* key;
        ZRowKind kind;
        const char* unit;
        int decimals;
        double value, low, high;
    };
    // The speed rows take V_Min as their lower bound and every other bound starts at 0. The load
    // factor row ignores low and high because it goes through LoadFactorInRange.
    const Def defs[] = {
        {"0", ZRowKind::Pressure, "", 2, in.P_in, c.P_Min, c.P_Max},
        {"1", ZRowKind::Speed1, "", 0, in.v_Extension_in, c.V_Min, c.V_q_Max},
        {"2", ZRowKind::Speed2, "", 0, in.v_Retraction_in, c.V_Min, c.V_h_Max},
        {"3", ZRowKind::Mass, "", 3, in.m_in, 0, c.m_q_Max},
        {"4", ZRowKind::Mass, "", 3, in.m_in, 0, c.m_h_Max},
        {"5", ZRowKind::Plain, "J", 3, c.E, 0, c.E_q_Max},
        {"6", ZRowKind::Plain, "J", 3, c.E, 0, c.E_h_Max},
        {"7", ZRowKind::Plain, "Nm", 3, c.Mp, 0, c.Map},
        {"8", ZRowKind::Plain, "Nm", 3, c.My, 0, c.May},
        {"9", ZRowKind::Plain, "Nm", 3, c.Mr, 0, c.Mar},
        {"10", ZRowKind::Plain, "Nm", 3, c.Mep, 0, c.Meap},
        {"11", ZRowKind::Plain, "Nm", 3, c.Mey, 0, c.Meay},
        {"12", ZRowKind::Plain, "Nm", 3, c.Mep_Exterior_Actuator, 0, c.Meap},
        {"13", ZRowKind::Plain, "Nm", 3, c.Mey_Exterior_Actuator, 0, c.Meay},
        {"14", ZRowKind::Plain, "Nm", 3, c.Mer_Exterior_Actuator, 0, c.Mear},
        {"15", ZRowKind::LoadFactor, "-", 3, c.Alpha, 0, 1},
        {"16", ZRowKind::Plain, "Nm", 3, c.My, 0, c.My_Max_2},
        {"17", ZRowKind::Plain, "Nm", 3, c.Mey, 0, c.My_Max_2},
        {"18", ZRowKind::Plain, "Nm", 3, c.Mey_Exterior_Actuator, 0, c.My_Max_2},
        {"Add1", ZRowKind::Plain, "Nm", 3, c.Mp, 0, c.Mp_Max_4},
        {"Add2", ZRowKind::Plain, "Nm", 3, c.Mep, 0, c.Mp_Max_4},
        {"Add3", ZRowKind::Plain, "Nm", 3, c.Mep_Exterior_Actuator, 0, c.Mp_Max_4},
        {"19", ZRowKind::Plain, "Nm", 3, c.Mp, 0, c.Mp_Max_3},
        {"20", ZRowKind::Plain, "Nm", 3, c.Mep, 0, c.Mp_Max_3},
        {"21", ZRowKind::Plain, "Nm", 3, c.Mep_Exterior_Actuator, 0, c.Mp_Max_3},
        {"22", ZRowKind::Plain, "Nm", 3, c.My, 0, c.My_Max_3},
        {"23", ZRowKind::Plain, "Nm", 3, c.Mey, 0, c.My_Max_3},
        {"24", ZRowKind::Plain, "Nm", 3, c.Mey_Exterior_Actuator, 0, c.My_Max_3},
    };
    std::vector<ZRow> out;
    for (const Def& d : defs) {
        ZRow row;
        row.key = QLatin1String(d.key);
        row.kind = d.kind;
        row.unit = d.unit;
        row.decimals = d.decimals;
        row.value = d.value;
        row.low = d.low;
        row.high = d.high;
        row.shown = ZRowShown(in, row.key);
        const bool pass = d.kind == ZRowKind::LoadFactor ? LoadFactorInRange(d.value) : InRange(d.value, d.low, d.high);
        // A hidden row is marked ok whatever its value, so the page never shows it as failing.
        row.ok = pass || !row.shown;
        out.push_back(row);
    }
    return out;
}

bool ZCandidateOk(const TInput& in, const TKTE2& c) {
    // Rows 0 to 15 count whether shown or not (the hidden ones hold 0 then); the further rows
    // count only where the page shows them.
    const std::vector<ZRow> rows = JudgeZCandidate(in, c);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ZRow& r = rows[i];
        const bool pass = r.kind == ZRowKind::LoadFactor ? LoadFactorInRange(r.value) : InRange(r.value, r.low, r.high);
        // Index 15 is the load factor row. Beyond it a hidden row is skipped even when out of
        // range; for example, without an external actuator Add3 is ignored.
        if (i <= 15 ? !pass : !r.ok)
            return false;
    }
    return true;
}

} // namespace kte
