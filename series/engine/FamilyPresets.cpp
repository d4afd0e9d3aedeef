#include "series/engine/FamilyPresets.h"

#include "core/units/CommonParameters.h"

#include <deque>
#include <string>

namespace series {

namespace {

SeriesDefinition Base(const char* code, LayoutKind layout, const moment::RecordDescription& record) {
    SeriesDefinition d;
    d.code = QLatin1String(code);
    d.formName = QStringLiteral("Frm") + d.code;
    d.layout = layout;
    d.record = RecordLayout::Of(record);
    d.table = d.code;
    d.seriesKey = QLatin1String(record.key);
    d.historyKey = d.code;
    d.printTitle = d.code + QStringLiteral(" Series");
    d.policy = PolicyOf(layout);
    return d;
}

} // namespace

SeriesDefinition KTForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = Base(code, LayoutKind::ModelCombo, record);
    d.init.modelTemplate = QByteArray(code);
    d.mountings = FourMountings();
    d.inputs = {
        {.label = "LBLPress", .control = "CBPress", .kind = InputKind::EditableCombo, .unitButton = "SBpress",
         .unitTag = 1, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .field = "P", .selectAfterUnitCycle = true},
        {.label = "LblSt", .control = "CBst", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 2,
         .strokeList = true, .filter = KeyFilter::Combo, .record = RecordValue::UnitValue, .field = "st",
         .selectAfterUnitCycle = true},
        {.label = "LblAvgv", .control = "cbAVGV", .kind = InputKind::EditableCombo, .unitButton = "SBAvgv",
         .unitTag = 3, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .field = "Va", .selectAfterUnitCycle = true},
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true},
    };
    d.input("cbAVGV")->fixedItems = {"50", "100", "200", "300", "400", "500"};
    for (const InputDef& in : OverhangInputs(KeyFilter::ComboMinus))
        d.inputs.push_back(in);
    d.compositeLoad = {.offsetY = 100, .allowMinus = true};
    return d;
}

InputDef CushionInput(int options, bool perModel) {
    return {.label = "LblKs", .control = "CBKs", .kind = InputKind::DropDownList, .languageItems = options,
            .perModelItems = perModel, .record = RecordValue::EntryIndexPlusOne, .field = "ks",
            .requireChoice = true};
}

InputDef WorkPositionInput() {
    return {.label = "LblWk", .control = "CBWk", .kind = InputKind::DropDownList, .languageItems = 2,
            .record = RecordValue::ItemIndexPlusOne, .field = "Wk", .requireChoice = true};
}

void ThreeDecimalLimits(SeriesDefinition& d) {
    d.policy.zeroText = "0.00";
    d.policy.rangeDecimals = 3;
}

ResultRowDef PressureRow(const char* title, const char* text, double min, double max) {
    return {.number = 0, .field = "P", .min = ConstLimit(min), .max = ConstLimit(max),
            .commonPara = units::common::Pressure, .schemeItem = 8, .explainTitle = title, .explainText = text,
            .rangeDecimals = -1};
}

ResultRowDef SpeedRow(const char* minField, const char* maxField, const char* title, const char* text) {
    return {.number = 1, .field = "Va", .min = RecordLimit(minField), .max = RecordLimit(maxField),
            .fixedUnit = "mm/s", .commonPara = units::common::Speed, .schemeItem = 9, .explainTitle = title,
            .explainText = text};
}

ResultRowDef MassRow(int number, const char* maxField, int schemeItem, const char* title, const char* text) {
    return {.number = number, .field = "m", .max = RecordLimit(maxField), .fixedUnit = "kg",
            .commonPara = units::common::Mass, .schemeItem = schemeItem, .explainTitle = title, .explainText = text};
}

ResultRowDef FixedUnitRow(int number, const char* field, const char* maxField, const char* unit, const char* title,
                          const char* text) {
    return {.number = number, .field = field, .max = RecordLimit(maxField), .fixedUnit = unit,
            .explainTitle = title, .explainText = text};
}

std::vector<ResultRowDef> AxisMomentRows(int first, const std::vector<const char*>& keys) {
    static const char* const fields[5][2] = {{"StaticPitch", "StaticPitchMax"},
                                             {"StaticYaw", "StaticYawMax"},
                                             {"StaticRoll", "StaticRollMax"},
                                             {"DynamicPitch", "DynamicPitchMax"},
                                             {"DynamicYaw", "DynamicYawMax"}};
    std::vector<ResultRowDef> rows;
    for (std::size_t i = 0; i < 5; ++i)
        rows.push_back(FixedUnitRow(first + int(i), fields[i][0], fields[i][1], "Nm", keys.at(2 * i),
                                    keys.at(2 * i + 1)));
    return rows;
}

namespace {
// Keys made from a series code live as long as the definitions that point at them.
const char* Key(const char* code, const std::string& suffix) {
    static std::deque<std::string> keys;
    return keys.emplace_back(code + suffix).c_str();
}
} // namespace

std::vector<ResultRowDef> RowsWithoutEnergy(const char* code, const char* speedMax, double pMin, double pMax) {
    const auto key = [code](int n) { return Key(code, std::to_string(n)); };
    ResultRowDef mass = MassRow(2, "MassMax", 10, key(3), key(4));
    mass.hiddenMinName = "EdtMax2Min";
    mass.hiddenMaxName = "EdtMax2Max";
    std::vector<ResultRowDef> rows = {PressureRow(Key(code, "01"), Key(code, "02"), pMin, pMax),
                                      SpeedRow("SpeedMin", speedMax, key(1), key(2)), mass};
    std::vector<const char*> momentKeys;
    for (int n = 5; n <= 14; ++n)
        momentKeys.push_back(key(n));
    for (const ResultRowDef& r : AxisMomentRows(3, momentKeys))
        rows.push_back(r);
    rows.push_back(FixedUnitRow(8, "LoadFactor", "LoadFactorMax", "--", key(15), key(16)));
    return rows;
}

SeriesDefinition RVForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = KTForm(code, record);
    d.layout = LayoutKind::RVSkeleton;
    d.policy = PolicyOf(d.layout);
    d.init = {};
    d.historyKey.clear();
    d.input("CBst")->strokeList = false;
    d.compositeLoad = {.offsetY = 88, .allowMinus = false};
    d.inertComponents = {{"Label24", InertKind::Label},
                         {"SpeedButtonEx10", InertKind::UnitButton},
                         {"RichEdit10", InertKind::RichEdit},
                         {"RichEdit11", InertKind::RichEdit},
                         {"RichEdit12", InertKind::RichEdit}};
    for (InputDef& in : d.inputs)
        if (in.gravityAxis != 0)
            in.filter = KeyFilter::Combo;
    return d;
}

SeriesDefinition TransferForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = RVForm(code, record);
    d.inertComponents.clear();
    d.mountings = LWMountings(3);
    d.mountings[1].languagePicture = true;   // the horizontal picture carries words
    const std::vector<int> carried = {1, 2};
    const std::vector<int> stopper = {3};
    const auto length = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                           const std::vector<int>& modes, int axis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .readEmpty = true,
                        .fixedItems = {"10", "20", "30"}, .overlay = field, .record = RecordValue::UnitValue,
                        .field = field, .selectAfterUnitCycle = true, .modes = modes, .gravityAxis = axis};
    };
    d.inputs = {
        {.label = "LBLPress", .control = "CBPress", .kind = InputKind::EditableCombo, .unitButton = "SBpress",
         .unitTag = 1, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "P",
         .selectAfterUnitCycle = true, .modes = carried},
        {.label = "LblSt", .control = "CBst", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 2,
         .strokeList = true, .record = RecordValue::UnitValue, .field = "st", .selectAfterUnitCycle = true},
        {.label = "LblAvgv", .control = "cbAVGV", .kind = InputKind::EditableCombo, .unitButton = "SBAvgv",
         .unitTag = 3, .exit = ExitCheck::ComboRange, .fixedItems = {"100", "150", "200", "250"},
         .record = RecordValue::UnitValue, .field = "Va", .selectAfterUnitCycle = true, .modes = carried},
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true, .modes = carried},
        {.label = "LblInOut", .control = "CBInOut", .kind = InputKind::DropDownList, .fixedItems = {"IN", "OUT"},
         .record = RecordValue::ItemIndexPlusOne, .field = "Direction", .modes = carried},
        {.label = "LblL1L2", .kind = InputKind::Heading, .modes = carried},
        length("LblL1", "CBL1", "SBL1", 5, "L1", carried, 1),
        length("LblL2", "CBL2", "SBL2", 6, "L2", carried, 2),
        {.label = "LblMh", .control = "CBMh", .kind = InputKind::EditableCombo, .unitButton = "SBMh", .unitTag = 7,
         .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .overlay = "m", .record = RecordValue::UnitValue,
         .field = "Mh", .modes = stopper},
        // Each unit button acts on its own field: this one re-selects the transfer speed's entry.
        {.label = "LblVh", .control = "CBVh", .kind = InputKind::EditableCombo, .unitButton = "SBVh", .unitTag = 8,
         .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .overlay = "v", .record = RecordValue::UnitValue,
         .field = "Vh", .selectAfterUnitCycle = true, .modes = stopper},
        length("LblL", "CBL", "SBL", 9, "L", stopper, 0),
    };
    const auto key = [code](int n) { return Key(code, std::to_string(n)); };
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("PressureMin"), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = units::common::Pressure, .schemeItem = 10, .explainTitle = key(1),
         .explainText = key(2), .modes = carried},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = units::common::Speed, .schemeItem = 11, .explainTitle = key(3),
         .explainText = key(4), .hiddenMinName = "EdtMax2Min", .hiddenMaxName = "EdtMax2Max", .modes = carried},
        {.number = 3, .field = "Energy", .max = RecordLimit("Ea"), .fixedUnit = "J", .explainTitle = key(5),
         .explainText = key(6), .modes = carried},
        {.number = 4, .field = "m", .max = RecordLimit("MassMax"), .fixedUnit = "kg", .commonPara = units::common::Mass,
         .schemeItem = 13, .explainTitle = key(7), .explainText = key(8), .modes = carried},
        {.number = 5, .field = "Moment", .max = RecordLimit("Wa"), .fixedUnit = "Nm", .explainTitle = key(9),
         .explainText = key(10), .modes = {1}},
        // The transfer speed in the unit of parameter 931 (m/min unless the scheme says otherwise).
        {.number = 6, .field = "Vh", .max = RecordLimit("TransferSpeedMax"), .fixedUnit = "m/min",
         .commonPara = units::common::SpeedPerMinute, .schemeItem = 15, .explainTitle = key(11),
         .explainText = key(12), .modes = stopper},
        {.number = 7, .field = "Mh", .max = RecordLimit("TransferMassMax"), .fixedUnit = "kg",
         .commonPara = units::common::Mass, .schemeItem = 16, .explainTitle = key(13), .explainText = key(14),
         .modes = stopper},
    };
    // Beside the vertical mounting the load mass is limited by the guide rods, not by the thrust.
    d.explainVariants = {{.row = 4, .mountings = {2, 3}, .text = Key(code, "08")}};
    d.compositeLoad = {.offsetY = 87, .allowMinus = false};
    return d;
}

std::vector<InputDef> PressureAndSpeed(KeyFilter filter) {
    return {
        {.label = "LBLP", .control = "CBP", .kind = InputKind::EditableCombo, .unitButton = "SBP", .unitTag = 1,
         .filter = filter, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "P"},
        {.label = "LBVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 2,
         .filter = filter, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "Va"},
    };
}

std::vector<InputDef> FrameLoadInputs() {
    return {
        {.label = "LBLP", .control = "CBP", .kind = InputKind::EditableCombo, .unitButton = "SBP", .unitTag = 1,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "P"},
        {.label = "LBLLL", .control = "CBLL", .kind = InputKind::DropDownList, .unitButton = "SBLL", .unitTag = 2,
         .strokeList = true, .record = RecordValue::UnitValue, .field = "st"},
        {.label = "LBVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 3,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "Va"},
        {.label = "LBLM", .control = "CBM", .kind = InputKind::RichEdit, .unitButton = "SBM", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true},
    };
}

std::vector<InputDef> PlateOffsetInputs() {
    const auto offset = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                           int axis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = field,
                        .record = RecordValue::UnitValue, .field = field, .gravityAxis = axis};
    };
    return {offset("LBLL1", "CBL1", "SBL1", 5, "L1", 1), offset("LBLL2", "CBL2", "SBL2", 6, "L2", 2)};
}

std::vector<InputDef> GuidedLoadInputs(KeyFilter filter) {
    const std::vector<int> lateralLoad = {1, 2};
    const std::vector<int> vertical = {3};
    return {
        {.label = "LBLst", .control = "CBSt", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 3,
         .strokeList = true, .filter = filter, .record = RecordValue::UnitValue, .field = "St"},
        {.label = "LBLFH", .control = "CBFH", .kind = InputKind::EditableCombo, .unitButton = "SBFH", .unitTag = 4,
         .filter = filter, .exit = ExitCheck::ComboRange, .overlay = "F", .record = RecordValue::UnitValue,
         .field = "F", .modes = lateralLoad},
        {.label = "LBLWH", .control = "CBWH", .kind = InputKind::RichEdit, .unitButton = "SBWH", .unitTag = 5,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .overlay = "W", .record = RecordValue::UnitValue,
         .field = "W", .gravityButton = true, .modes = vertical},
        {.label = "LBLL1e", .control = "CBL1E", .kind = InputKind::EditableCombo, .unitButton = "SBL1E",
         .unitTag = 6, .filter = filter, .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L",
         .record = RecordValue::UnitValue, .field = "E", .modes = vertical, .gravityAxis = 1, .gravityCaption = "l"},
    };
}

ValueLineDef GuidedDeflectionLine(int schemeItem) {
    return {.panel = "Panel25", .label = "LBLY0", .value = "EDTY0", .unitButton = "SBY0", .field = "Deflection",
            .decimals = 2, .commonPara = units::common::Length, .schemeItem = schemeItem, .modes = {1, 2}};
}

SeriesDefinition CompactForm(const char* code, const moment::RecordDescription& record, int mountings) {
    SeriesDefinition d = Base(code, LayoutKind::Compact, record);
    d.mountings = NumberedMountings(mountings);
    d.inputs = PressureAndSpeed();
    d.compositeLoad.offsetY = 88;
    return d;
}

SeriesDefinition FrameForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = Base(code, LayoutKind::ModelList, record);
    d.init.modelTemplate = QByteArray(code);
    d.init.tailText = QByteArray(code);
    d.mountings = NumberedMountings(2);
    return d;
}

SeriesDefinition LWForm(const char* code, const moment::RecordDescription& record, int mountings) {
    SeriesDefinition d = Base(code, LayoutKind::ModelCombo, record);
    d.policy.titlePanel = true;
    d.policy.variantNames = true;
    // Limits with three decimals, like the values.
    d.policy.rangeDecimals = 3;
    d.policy.zeroText = "0.000";
    d.mountings = LWMountings(mountings);
    return d;
}

std::vector<MountingDef> LWMountings(int count) {
    static const char* const radios[] = {"RBMs1", "RBMs2", "RBMs3", "RBMs4", "RBMs5", "RBMs6", "RBMs7", "RBMs8"};
    static const char* const pictures[] = {"ImgFirst", "ImgSecond", "ImgThird",   "ImgFourth",
                                           "ImgFifth", "ImgSixth",  "ImgSeventh", "ImgEighth"};
    static const char* const overlays[] = {"ImgFirst_1", "ImgSecond_1", "ImgThird_1",   "ImgFourth_1",
                                           "ImgFifth_1", "ImgSixth_1",  "ImgSeventh_1", "ImgEighth_1"};
    std::vector<MountingDef> out;
    for (int i = 0; i < count && i < 8; ++i)
        out.push_back({radios[i], pictures[i], overlays[i], i + 1});
    return out;
}

std::vector<InputDef> LWPressureStrokeSpeed(const char* pressureButton, const char* strokeList) {
    return {
        {.label = "LBLPress", .control = "CBPress", .kind = InputKind::EditableCombo, .unitButton = pressureButton,
         .unitTag = 1, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .field = "P", .selectAfterUnitCycle = true},
        {.label = "LblSt", .control = strokeList, .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 2,
         .strokeList = true, .record = RecordValue::UnitValue, .field = "st", .selectAfterUnitCycle = true},
        {.label = "LblVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 3,
         .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "Va",
         .selectAfterUnitCycle = true},
    };
}

InputDef MountingOption(const char* field, std::vector<std::vector<int>> entriesByMounting) {
    return {.label = "Lblmsm", .control = "CBmsm", .kind = InputKind::DropDownList, .languageItems = 3,
            .record = RecordValue::EntryIndexPlusOne, .field = field, .mountingEntries = std::move(entriesByMounting)};
}

} // namespace series
