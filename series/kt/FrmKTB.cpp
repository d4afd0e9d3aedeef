#include "series/kt/FrmKTB.h"

#include "core/units/CommonParameters.h"

#include "moment/records/KTB.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

// Mounting codes sent as MS.
constexpr int kVertical = 1;
constexpr int kHorizontal = 2;

SeriesDefinition makeDefinition() {
    // As the frame form, except: nothing before the form finished its show, results in decimal
    // fields, the model trimmed, no model template or tail text, files and print as "KTB-Z".
    SeriesDefinition d = FrameForm("KTB", moment::ktb::Record);
    d.policy.readinessGuard = true;
    d.policy.resultDec = 2;
    d.policy.trimModelText = true;
    d.init = {};
    d.historyKey = QStringLiteral("KTB-Z");
    d.printTitle = QStringLiteral("KTB-Z Series");
    d.models = {{"KTB6-Z"}, {"KTB10-Z"}, {"KTB16-Z"}, {"KTB20-Z"}};

    // The combos keep the popular values their binding fills in and take digits only. The
    // eccentricity is written in both mountings; only the horizontal one shows it. The composite-load
    // dialog takes L and, horizontally, the eccentricity l.
    d.inputs = PressureAndSpeed();
    d.inputs.insert(d.inputs.end(), {
        {.label = "LBLLL", .control = "CBLL", .kind = InputKind::EditableCombo, .unitButton = "SBLL", .unitTag = 3,
         .exit = ExitCheck::ComboRange, .overlay = "L", .record = RecordValue::UnitValue, .field = "LoadDistance",
         .overlayPerMounting = {"L", "LL"}, .gravityAxis = 1, .gravityCaption = "L"},
        {.label = "LBLM", .control = "CBM", .kind = InputKind::RichEdit, .unitButton = "SBM", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .overlay = "M", .record = RecordValue::UnitValue,
         .field = "m", .gravityButton = true},
        {.label = "LBLL", .control = "CBL", .kind = InputKind::EditableCombo, .unitButton = "SBL", .unitTag = 5,
         .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L", .record = RecordValue::UnitValue,
         .field = "Eccentricity", .modes = {kHorizontal}, .overlayPerMounting = {nullptr, "L"}, .gravityAxis = 2,
         .gravityCaption = "l"},
    });
    d.compositeLoad = {.offsetY = 88, .allowMinus = false, .perMounting = true};

    // The slot at 224 keeps what the previous calculation returned; the two diameters are read
    // again before every call anyway.
    d.keptFields = {"Energy", "BigD", "Smalld"};
    d.lookups = {{"Pmin"}, {"mN"}, {"mG"}, {"BigD"}, {"Smalld"}, {"St"}, {"Lr"}};

    // All three rows change unit with the scheme; the layout spells several of their parts its own way.
    d.rows = {
        {.number = 1, .field = "P", .decimals = 2, .min = RecordLimit("Pmin"), .max = RecordLimit("PressureMax"),
         .commonPara = units::common::Pressure, .schemeItem = 6, .explainTitle = "KTB1", .explainText = "KTB2", .nameLabelName = "LBlPR",
         .rangeName = "EDTMax1"},
        {.number = 2, .field = "Va", .decimals = 2, .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .commonPara = units::common::Speed, .schemeItem = 7, .explainTitle = "KTB3", .explainText = "KTB4", .nameLabelName = "LBLVaR",
         .rangeName = "EdTMax2", .unitMinName = "SBUnit2min"},
        {.number = 3, .field = "m", .decimals = 2, .max = RecordLimit("MassMax"), .commonPara = units::common::Mass, .schemeItem = 8,
         .explainTitle = "KTB5", .explainText = "KTB6", .hiddenMaxName = "EdTMax3Max", .nameLabelName = "LBLMR",
         .rangeName = "EDTmax3", .unitMinName = "SBUnit3min", .unitMaxName = "SBUnit3max"},
    };
    // The load-mass limit means another thing hanging on the rod than lifted by it.
    d.explainVariants = {{.row = 3, .mountings = {kHorizontal}, .title = "KTB7", .text = "KTB8"}};
    return d;
}

} // namespace

const SeriesDefinition& TFrmKTB::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmKTB::TFrmKTB(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
