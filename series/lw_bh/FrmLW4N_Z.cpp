/*
 * Builds the LW4N-Z definition on the LW form preset, replacing its names, mountings, models,
 * inputs, lookups and result rows. The calculation comes from LW4NZCalc's Reset and Calculate. The
 * inputs fill pressure, stroke, speed, mass, stop mode, cushion and the three overhangs. The
 * lookups bring ratings from tables keyed by MS or StopMode, and Calculate turns these into the
 * eleven rows' values and limits. Declaration builds the definition on the first call and every
 * form shares it.
 */
#include "series/lw_bh/FrmLW4N_Z.h"

#include "core/units/CommonParameters.h"
#include "series/engine/FamilyPresets.h"
#include "series/lw_bh/LW4NZCalc.h"

using namespace series;

namespace {

// Kept as a double to match the record value row 11's shownWhen compares StopMode with.
constexpr double kExternalStop = 2;   // StopMode: stopped by an external stopper, its energy rated

SeriesDefinition makeDefinition() {
    namespace lw = lwbh::lw4nz;
    // The LW form's model combo and title panel; its own mountings, lists and explanation labels.
    SeriesDefinition d = LWForm("LW4N", lw::Record, 0);
    // These replace the names the preset set up for LW4N, so the form, table, history and printout
    // carry the -Z name.
    d.formName = QStringLiteral("FrmLW4N_Z");
    d.table = QStringLiteral("LW4N_Z");
    d.historyKey = QStringLiteral("LW4N-Z");
    d.printTitle = QStringLiteral("LW4N-Z Series");
    d.pictureCode = QStringLiteral("LW4N-Z");
    d.policy.variantNames = false;
    d.policy.zeroText = nullptr;   // each row writes both ends of its range alike
    d.policy.rangeDecimals = -1;
    d.policy.missingRowMessage = "MsgLW4NZNoRow";
    d.explainLabels = "LabIntor%1";
    d.mountings = {{"rb1", "ImgFirst", "ImgFirst_1", 1},
                   {"rb2", "ImgSecond", "ImgSecond_1", 2},
                   {"rb3", "ImgThird", "ImgThird_1", 3},
                   {"rb4", "ImgForth", "ImgForth_1", 4}};
    // Sizes 6 to 40; the sizes 20 to 32 share a stroke list whose longest stroke depends on the size.
    d.models = {{"LW4N6-Z", 0},
                {"LW4N10-Z", 1},
                {"LW4N15-Z", 2},
                {"LW4N20-Z", 3, {}, {}, 15, 1000},
                {"LW4N25-Z", 3, {}, {}, 15, 1500},
                {"LW4N32-Z", 3, {}, {}, 15, 1500},
                {"LW4N40-Z", 4}};
    // Every typed number input made here checks its range on leaving the combo, records its value
    // through its unit button, and reselects the text after a unit cycle; only the label, control,
    // button, tag, field and key filter differ.
    const auto number = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                           KeyFilter filter) {
        return InputDef{.label = label, .control = control, .unitButton = unit, .unitTag = tag, .filter = filter,
                        .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = field,
                        .selectAfterUnitCycle = true};
    };
    // The overhangs accept a minus sign, which the other numbers do not; Calculate uses only their
    // absolute values.
    d.inputs = {
        number("LBLPress", "CBPress", "SBPress", 1, "Pressure", KeyFilter::Combo),
        number("Lblst", "CBst", "SBSt", 2, "StrokeLength", KeyFilter::Combo),
        number("LblSpeed", "CBSpeed", "SBSpeed", 3, "AvgSpeed", KeyFilter::Combo),
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Combo, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "Mass",
         .gravityButton = true},
        // Vertically the load cannot be stopped by an external stopper (entry 1).
        MountingOption("StopMode", {{}, {}, {}, {0, 2}}),
        {.label = "labmsnType", .control = "cmbmsnType", .kind = InputKind::DropDownList, .languageItems = 3,
         .record = RecordValue::EntryIndexPlusOne, .field = "Cushion", .entriesFollow = "CBmsm",
         .entriesByChoice = {{0, 1}, {0, 1, 2}, {0, 1}}},
        {.label = "LabPos", .kind = InputKind::Heading},
        {.label = "Label5", .kind = InputKind::Heading},
        number("LblLX", "CBLx", "SBLX", 5, "Lx", KeyFilter::ComboMinus),
        number("LblLY", "CBLY", "SBLY", 6, "Ly", KeyFilter::ComboMinus),
        number("LblLZ", "CBLZ", "SBLZ", 7, "Lz", KeyFilter::ComboMinus),
    };
    // d.input finds a control by name among d.inputs, so these adjustments must follow the
    // assignment above.
    d.input("CBst")->strokeList = true;
    d.input("CBst")->strokeGoneEx = true;
    d.input("CBmsm")->resetsOnMounting = true;
    d.input("CBst")->kind = InputKind::EditableCombo;
    // Lx, Ly and Lz take gravity axes 1, 2 and 3 in that order.
    d.input("CBLx")->gravityAxis = 1;
    d.input("CBLY")->gravityAxis = 2;
    d.input("CBLZ")->gravityAxis = 3;
    // allowMinus matches the overhang inputs that take negative values.
    d.compositeLoad = {.offsetY = 100, .allowMinus = true};
    // The longest strokes of the LW4N25-Z bend its rails too far under a load reaching out more
    // than 300 mm across them.
    d.refusals = {{"LW4N25-Z", "StrokeLength", 1400, {1, 2}, "Ly", 300, "MsgLW4NZMsg1"},
                  {"LW4N25-Z", "StrokeLength", 1400, {3}, "Lz", 300, "MsgLW4NZMsg2"}};

    // Reset sets MS and StopMode to 1, the speed factor to 1.4 and the reference speed to 200, and
    // clears the curve coefficients and MassAllowed; Calculate fills every field the rows read.
    d.calculation = {.reset = lw::Reset, .calculate = lw::Calculate};
    // PMax1 and m1max come by mounting, PMax2 by stop mode; Calculate takes the lower of PMax1 and
    // PMax2 as PressureMax and uses m1max for MassAllowed.
    d.lookups = {{.column = "PMax1", .qualifier = "MS", .table = "LW4N_Z_MS"},
                 {.column = "m1max", .qualifier = "MS", .table = "LW4N_Z_MS"},
                 {.column = "PMax2", .qualifier = "StopMode", .table = "LW4N_Z_MSM"}};
    // aN and bN give the allowable mass at overhang N mm as a·exp(b·stroke); Calculate evaluates
    // all seven and interpolates at |Ly| (mountings 1, 2) or |Lz| (mounting 3).
    for (const char* column : {"A",    "m3max", "M1_max", "M2_max", "M3_max", "Emax", "a0",   "b0",
                               "a50",  "b50",   "a100",   "b100",   "a200",   "b200", "a300", "b300",
                               "a400", "b400",  "a500",   "b500"})
        d.lookups.push_back({column});

    using namespace units::common;
    // Rows made this way carry only a maximum from the record, three range decimals and a fixed
    // unit.
    const auto row = [](int n, const char* field, const char* max, const char* unit) {
        return ResultRowDef{.number = n, .field = field, .max = RecordLimit(max), .fixedUnit = unit, .rangeDecimals = 3};
    };
    // Rows 3 and 4 both test Mass: against MassAllowed, the lesser of m1max and the overhang curve
    // (m1max alone in mounting 4), and against m3max, which Calculate scales by 200/va above 200
    // mm/s, e.g. va 400 halves it.
    d.rows = {
        {.number = 1, .field = "Pressure", .decimals = 2, .min = RecordLimit("PressureMin"),
         .max = RecordLimit("PressureMax"), .fixedUnit = "MPa", .commonPara = Pressure, .schemeItem = 9,
         .rangeDecimals = 2},
        {.number = 2, .field = "MaxSpeed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = Speed, .schemeItem = 10, .rangeDecimals = 3},
        {.number = 3, .field = "Mass", .max = RecordLimit("MassAllowed"), .fixedUnit = "kg", .commonPara = Mass,
         .schemeItem = 11, .rangeDecimals = 3},
        {.number = 4, .field = "Mass", .max = RecordLimit("m3max"), .fixedUnit = "kg", .commonPara = Mass,
         .schemeItem = 11, .rangeDecimals = 3},
        row(5, "Moment1", "Moment1Max", "Nm"),
        row(6, "Moment2", "Moment2Max", "Nm"),
        row(7, "Moment3", "Moment3Max", "Nm"),
        row(8, "DynMoment1", "DynMoment1Max", "Nm"),
        row(9, "DynMoment3", "DynMoment3Max", "Nm"),
        row(10, "FactorSum", "FactorSumMax", "--"),
        row(11, "Energy", "Emax", "J"),
    };
    // Rows are indexed by number minus one, so index 9 is FactorSum (row 10) and index 10 is
    // Energy (row 11).
    d.rows[9].decimals = 2;
    d.rows[9].rangeDecimals = 2;
    d.rows[10].shownWhen = {{{"StopMode", kExternalStop}}};
    // Row n takes texts[n - 1], so row 11 gets LW4NZ11; the numbers must stay within 1 to 11.
    static const char* const texts[] = {"LW4NZ1", "LW4NZ2", "LW4NZ3", "LW4NZ4",  "LW4NZ5", "LW4NZ6",
                                        "LW4NZ7", "LW4NZ8", "LW4NZ9", "LW4NZ10", "LW4NZ11"};
    for (ResultRowDef& r : d.rows)
        r.explainText = texts[r.number - 1];
    return d;
}

} // namespace

const SeriesDefinition& TFrmLW4N_Z::Declaration() {
    // Built on the first call and shared by every TFrmLW4N_Z afterwards.
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmLW4N_Z::TFrmLW4N_Z(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
