#pragma once
// The KTE-Z calculation: every model of table KTE_Z that fits the stroke, option and adjuster code
// becomes one candidate carrying its allowable limits and the quantities that act on it; the
// judgement rows of a candidate, and whether table KTE_Limit bars a combination. Window-free.
#include "series/kte_variants/KteCalc.h"

#include <QString>
#include <vector>

namespace kte {

// One candidate model (fields as the result page and the debug text name them).
struct TKTE2 {
    double m_h_Max = 0, m_Moving = 0, Alpha = 0, E = 0, Mep = 0, Meay = 0, Mey_Exterior_Actuator = 0, P_Max = 0,
           Mr = 0, V = 0, Meap = 0, Mear = 0, My = 0, V_q_Max = 0, May = 0, Mep_Exterior_Actuator = 0, Va = 0,
           P_Min = 0, F_Exterior_Actuator = 0, Mer_Exterior_Actuator = 0, Mp = 0, A2 = 0, m_q_Max = 0, Map = 0,
           Gamma = 0, F = 0, Mey = 0, V_h_Max = 0, Mar = 0;
    QString Type;
    QString Number;
    double E_h_Max = 0, E_q_Max = 0, F_q = 0, F_h = 0, Gamma_e = 0;
    int ID = 0;
    double Mp_Max_3 = 0, My_Max_2 = 0, My_Max_3 = 0, Mp_Max_4 = 0, V_Min = 0;
};

// The adjuster code of extension kind i (0..5) and retraction kind j (0..4), with its selection
// number; {"", 0} outside the table.
struct ZAdjuster {
    QString code;
    int number = 0;
};
ZAdjuster ZAdjusterOf(int extensionKind, int retractionKind);
// The two kinds of a code; false when the code is none of the table's.
bool ZKindsOf(const QString& code, int& extensionKind, int& retractionKind);
// The code as table KTE_Limit and the model numbers spell it ("Z;" is "Z" there).
QString ZCodeToken(const QString& code);

void ClearZInput(TInput& in);

// True when KTE_Limit bars the code with the option (its Limit is not "1"). DatabaseError on a
// database failure.
bool IsCombinationLimited(const TInput& in);

// One candidate per fitting row of KTE_Z, in ID order. CalcError or DatabaseError end the build.
std::vector<TKTE2> BuildZCandidates(const TInput& in);
// The candidate of one catalogue row (rows: a KTE_Z result set).
TKTE2 ComputeZCandidate(const TInput& in, const QueryRows& rows, int row);

// ---- judgement (the detail table and the candidate lists)

// The rows of the detail table in page order: 0..18, Add1, Add2, Add3, 19..24.
enum class ZRowKind { Pressure, Speed1, Speed2, Mass, Plain, LoadFactor };
struct ZRow {
    QString key;          // "0".."24", "Add1".."Add3"
    ZRowKind kind = ZRowKind::Plain;
    const char* unit = "";   // fixed caption; empty for the rows bound to a unit button
    int decimals = 3;
    double value = 0;
    double low = 0;       // 0 for the rows whose range starts at "0"
    double high = 0;      // 1 for the load factor
    bool shown = true;
    bool ok = true;       // a hidden row counts as OK
};
std::vector<ZRow> JudgeZCandidate(const TInput& in, const TKTE2& c);
// The list's verdict: every check of rows 0 to 15, and those of the further rows shown.
bool ZCandidateOk(const TInput& in, const TKTE2& c);
// Whether a row of that key is on the page for these inputs.
bool ZRowShown(const TInput& in, const QString& key);
// The row keys in page order.
const QStringList& ZRowKeys();

} // namespace kte
