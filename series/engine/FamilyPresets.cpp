#include "series/engine/FamilyPresets.h"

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
