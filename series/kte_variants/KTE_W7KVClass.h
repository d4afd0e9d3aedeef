#pragma once
// The KTE-W7KV calculation: both stroke directions apart (suffix _q extension, _h retraction) and
// the checks of a workpiece mounted at the end (suffix _end), one candidate per fitting row of table
// KTE_W7KV; and the judgement rows of the result page. Window-free.
#include "series/kte_variants/KteCalc.h"

#include <QString>
#include <vector>

namespace kte {

struct TKTE_W7KV {
    double m_h_Max = 0, m_Moving = 0, Alpha = 0, E = 0, Mep = 0, Meay = 0, Mey_Exterior_Actuator = 0, P_Max = 0,
           Mr = 0, V = 0, Meap = 0, Mear = 0, My = 0, V_q_Max = 0, May = 0, Mep_Exterior_Actuator = 0, Va = 0,
           P_Min = 0, F_Exterior_Actuator = 0, Mer_Exterior_Actuator = 0, Mp = 0, A2 = 0, m_q_Max = 0, Map = 0,
           Gamma = 0, F = 0, Mey = 0, V_h_Max = 0, Mar = 0;
    QString Type;
    QString Number;
    double E_h_Max = 0, E_q_Max = 0, F_q = 0, F_h = 0, Gamma_e = 0;
    int ID = 0;
    double Mp_Max_3 = 0, My_Max_3 = 0, Mr_Max_3 = 0, Mp_Max_4 = 0, My_Max_4 = 0, Mr_Max_4 = 0, V_Min = 0;
    double V_q = 0, V_h = 0, Va_q = 0, Va_h = 0, E_q = 0, E_h = 0, Gamma_e_q = 0, Gamma_e_h = 0, Gamma_q = 0,
           Gamma_h = 0, A1e = 0, Mp_end = 0, My_end = 0, Mr_end = 0, Mep_end = 0, Mey_end = 0, F_end = 0, Map_q = 0,
           May_q = 0, Mar_q = 0, Map_h = 0, May_h = 0, Mar_h = 0, Mep_q = 0, Mey_q = 0, Mep_h = 0, Mey_h = 0,
           Alpha_q = 0, Alpha_h = 0, A2e_q = 0, A2e_h = 0;
};

// The code of extension kind i and retraction kind j (0..2 each: none, A, B); empty outside.
QString W7KVAdjusterOf(int extensionKind, int retractionKind);
bool W7KVKindsOf(const QString& code, int& extensionKind, int& retractionKind);

void ClearW7KVInput(TInput& in);

// One candidate per fitting row, in ID order; the last one is the candidate the page judges.
std::vector<TKTE_W7KV> BuildW7KVCandidates(const TInput& in);
TKTE_W7KV ComputeW7KVCandidate(const TInput& in, const QueryRows& rows, int row);

// ---- the result page

enum class W7KVRowKind { Pressure, Speed, Mass, Plain, LoadFactor };
struct W7KVRow {
    int number = 0;
    W7KVRowKind kind = W7KVRowKind::Plain;
    const char* unit = "";   // fixed caption; empty for rows bound to a unit button
    int decimals = 3;
    double value = 0, low = 0, high = 0;
    bool shown = true;
    bool ok = true;          // a hidden row counts as OK
};
// The rows in page order: 0, 1, 3, 5, 7..15 (extension), 24..35 (retraction), 16..23 (at the end).
std::vector<W7KVRow> JudgeW7KVCandidate(const TInput& in, const TKTE_W7KV& c);
bool W7KVRowShown(const TInput& in, int number);
// The model number as the heading shows it: the first "Nil" taken out.
QString W7KVHeadingNumber(const QString& number);

} // namespace kte
