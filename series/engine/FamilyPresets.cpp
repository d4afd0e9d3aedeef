#include "series/engine/FamilyPresets.h"

#include "core/units/CommonParameters.h"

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
    for (const InputDef& in : OverhangInputs(KeyFilter::ComboMinus))
        d.inputs.push_back(in);
    d.compositeLoad = {.offsetY = 100, .allowMinus = true};
    return d;
}

SeriesDefinition RVForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = KTForm(code, record);
    d.layout = LayoutKind::RVSkeleton;
    d.policy = PolicyOf(d.layout);
    d.init = {};
    d.historyKey.clear();
    d.input("CBst")->strokeList = false;
    d.compositeLoad = {.offsetY = 88, .allowMinus = false};
    for (InputDef& in : d.inputs)
        if (in.gravityAxis != 0)
            in.filter = KeyFilter::Combo;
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

} // namespace series
