#include "series/rv/FrmRV4K.h"

#include "core/units/CommonParameters.h"

#include "moment/records/RV4K.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

// The adjuster without an energy row of its own (the user's external stopper), and the air cushion.
constexpr int kNoEnergyCode = 4;
constexpr int kAirCushionCode = 1;
constexpr int kVertical = 4;

SeriesDefinition makeDefinition() {
    SeriesDefinition d = RVForm("RV4K", moment::rv4k::Record);
    // The smallest size has no heavy shock absorber (adjuster name 2); nor has the W variant in any size.
    d.models = {
        {"RV4K16", 0, {0, 1, 3}}, {"RV4K20"}, {"RV4K25"}, {"RV4K32"}, {"RV4K40"}, {"RV4K50"}, {"RV4K63"},
    };
    d.variants = {{"RV4KW", {0, 1, 3}}};
    d.input("CBst")->fixedItems = {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1200",
                                   "1400", "1600", "1800", "2000"};
    d.input("cbAVGV")->fixedItems = {"100", "300", "500", "1000"};
    d.input("CBLoad")->field = "Mass";
    const auto adjuster = [](const char* label, const char* control, const char* field) {
        return InputDef{.label = label, .control = control, .kind = InputKind::DropDownList, .languageItems = 4,
                        .perModelItems = true, .record = RecordValue::EntryIndexPlusOne, .field = field,
                        .languageList = "cbst12", .keepChoice = true};
    };
    d.insertInputs("LblLxyz", {{.label = "Lblst12", .kind = InputKind::Heading},
                               adjuster("LblSt1", "CBSt1", "Code1"), adjuster("LblSt2", "CBSt2", "Code2")});
    // Vertically the left and right ends become the lower and upper ends.
    d.mountingTexts = {{"LblSt1", true}, {"LblSt2", true}, {"LblName10"}, {"LblName11"}};

    d.lookups = {
        {"Delta1", "Code1"}, {"Delta2", "Code2"}, {"D"}, {"Vamax1", "Code1"}, {"Vamax2", "Code2"},
        {"mmax", "MS"}, {"M1max"}, {"M2max"}, {"M3max"}, {"Ea1", "Code1"}, {"Ea2", "Code2"},
        {"s1", "Code1"}, {"s2", "Code2"}, {"A1"}, {"m0"},
        // By the model name the library hands back.
        {"Pmin", nullptr, true},
    };

    // Pressure, mean speed and load mass change unit with the scheme; moments, the load factor and
    // the energies are shown as the library returns them.
    const auto moment = [](int n, const char* field, const char* max, const char* title, const char* text) {
        return ResultRowDef{.number = n, .field = field, .max = RecordLimit(max), .fixedUnit = "Nm",
                            .explainTitle = title, .explainText = text};
    };
    const auto energy = [](int n, const char* field, const char* max, const char* code, const char* title,
                           const char* text) {
        return ResultRowDef{.number = n, .field = field, .max = RecordLimit(max), .fixedUnit = "J",
                            .explainTitle = title, .explainText = text, .shownUnless = code,
                            .hideCode = kNoEnergyCode};
    };
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("Pmin"), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = units::common::Pressure, .schemeItem = 8, .explainTitle = "RV4K1", .explainText = "RV4K2"},
        {.number = 2, .field = "Va", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = units::common::Speed, .schemeItem = 9, .explainTitle = "RV4K3", .explainText = "RV4K4",
         .hiddenMinName = "EdtMax2Min", .hiddenMaxName = "EdtMax2Max"},
        {.number = 3, .field = "Mass", .max = RecordLimit("MassMax"), .fixedUnit = "kg", .commonPara = units::common::Mass,
         .schemeItem = 10, .explainTitle = "RV4K5", .explainText = "RV4K6"},
        moment(4, "Pitch", "PitchMax", "RV4K7", "RV4K8"),
        moment(5, "Roll", "RollMax", "RV4K9", "RV4K10"),
        moment(6, "Yaw", "YawMax", "RV4K11", "RV4K12"),
        moment(7, "DynamicPitch", "DynamicPitchMax", "RV4K13", "RV4K14"),
        moment(8, "DynamicYaw", "DynamicYawMax", "RV4K15", "RV4K16"),
        {.number = 9, .field = "LoadFactor", .max = RecordLimit("LoadFactorMax"), .fixedUnit = "--",
         .explainTitle = "RV4K17", .explainText = "RV4K18"},
        energy(10, "Energy1", "Ea1", "Code1", "RV4K19", "RV4K20"),
        energy(11, "Energy2", "Ea2", "Code2", "RV4K21", "RV4K22"),
    };
    // The air cushion limits the speed range on its own terms; an external stopper at either end
    // adds what it must meet; vertically the energies are those of the lower and upper ends.
    d.explainVariants = {
        {.row = 2, .anyFieldIs = {"Code1", "Code2"}, .code = kAirCushionCode, .text = "RV4K40"},
        {.row = 2, .anyFieldIs = {"Code1", "Code2"}, .code = kNoEnergyCode, .addText = "RV4K4Add"},
        {.row = 10, .mountings = {kVertical}, .title = "RV4K23", .text = "RV4K24"},
        {.row = 11, .mountings = {kVertical}, .title = "RV4K25", .text = "RV4K26"},
    };
    return d;
}

} // namespace

const SeriesDefinition& TFrmRV4K::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmRV4K::TFrmRV4K(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
