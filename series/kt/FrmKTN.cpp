/*
 * Builds the KTN series definition once and hands it to the shared engine. Unlike the other KT
 * forms shown, it declares its two extra drop-down inputs and all ten rows inline rather than
 * through row presets. The engine reads the models, inputs, lookups and rows from this one
 * definition for every KTN form.
 */
#include "series/kt/FrmKTN.h"

#include "core/units/CommonParameters.h"

#include "moment/records/KTN.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    // d.input must find CBst and cbAVGV among the KT form's inputs, because its result is
    // dereferenced at once.
    SeriesDefinition d = KTForm("KTN", moment::ktn::Record);
    // Cushion entry 1 does not exist for the smallest model; KTN20 and KTN25 share a stroke list.
    d.models = {
        {"KTN6", 0, {0}}, {"KTN8", 1, {0, 1}}, {"KTN12", 2, {0, 1}},
        {"KTN16", 3, {0, 1}}, {"KTN20", 4, {0, 1}}, {"KTN25", 4, {0, 1}},
    };
    d.input("CBst")->fixedItems = {"10", "20", "30", "40", "50"};
    d.input("cbAVGV")->fixedItems = {"50", "100", "200", "300", "400", "500"};
    // Both lists take their two items from the language texts and write their position plus one to
    // ks and Wk, so the first entry is stored as 1. Only the cushion list is restricted per model,
    // which gives KTN6 entry 0 alone.
    d.insertInputs("LblLxyz", {
        {.label = "LblKs", .control = "CBKs", .kind = InputKind::DropDownList, .languageItems = 2,
         .perModelItems = true, .record = RecordValue::ItemIndexPlusOne, .field = "ks"},
        {.label = "LblWk", .control = "CBWk", .kind = InputKind::DropDownList, .languageItems = 2,
         .record = RecordValue::ItemIndexPlusOne, .field = "Wk"},
    });

    // Where a second name is given, it names an input such as Wk or ks, which ties that constant
    // to the entry chosen there.
    d.lookups = {{"K", "Wk"}, {"Emax", "ks"}, {"Wmax"}, {"A1"}, {"A2"}, {"A3"}, {"A4"}, {"Mmax", "st"},
                 {"Delta", "ks"}};

    // Pressure, mean speed and load mass change unit with the scheme; the rest are shown as the
    // library returns them. The row-2 hidden fields are spelled differently in the layout.
    d.rows = {
        {.number = 0, .field = "P", .min = ConstLimit(0.15), .max = ConstLimit(0.7), .commonPara = units::common::Pressure,
         .schemeItem = 8, .explainTitle = "KTN00", .explainText = "KTN01"},
        {.number = 1, .field = "Va", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = units::common::Speed, .schemeItem = 9, .explainTitle = "KTN1", .explainText = "KTN2"},
        {.number = 2, .field = "Energy", .decimals = 5, .max = RecordLimit("EnergyMax"), .fixedUnit = "J",
         .explainTitle = "KTN3", .explainText = "KTN4", .hiddenMinName = "EdtMax2Min", .hiddenMaxName = "EdtMax2Max"},
        {.number = 3, .field = "m", .max = RecordLimit("MassMax"), .fixedUnit = "kg", .commonPara = units::common::Mass,
         .schemeItem = 11, .explainTitle = "KTN5", .explainText = "KTN6"},
        {.number = 4, .field = "StaticPitch", .max = RecordLimit("StaticMomentMax"), .fixedUnit = "Nm",
         .explainTitle = "KTN7", .explainText = "KTN8"},
        {.number = 5, .field = "StaticYaw", .max = RecordLimit("StaticMomentMax"), .fixedUnit = "Nm",
         .explainTitle = "KTN9", .explainText = "KTN10"},
        {.number = 6, .field = "StaticRoll", .max = RecordLimit("StaticMomentMax"), .fixedUnit = "Nm",
         .explainTitle = "KTN11", .explainText = "KTN12"},
        {.number = 7, .field = "DynamicPitch", .max = RecordLimit("DynamicMomentMax"), .maxTextRounding = 3,
         .fixedUnit = "Nm", .explainTitle = "KTN13", .explainText = "KTN14"},
        {.number = 8, .field = "DynamicYaw", .max = RecordLimit("DynamicMomentMax"), .maxTextRounding = 3,
         .fixedUnit = "Nm", .explainTitle = "KTN15", .explainText = "KTN16"},
        {.number = 9, .field = "LoadFactor", .max = RecordLimit("LoadFactorMax"), .fixedUnit = "--",
         .explainTitle = "KTN17", .explainText = "KTN18"},
    };
    // Pressure is the only row with constant limits, 0.15 and 0.7; every other row reads its
    // maximum, and speed also its minimum, from the record. Energy alone carries five decimals,
    // and rows 7 and 8 round their maximum text to 3.
    return d;
}

} // namespace

// The function-local static is initialized once, even if the first calls arrive concurrently, and
// every TFrmKTN shares it.
const SeriesDefinition& TFrmKTN::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

// The engine receives the definition by reference, so the definition must outlive every form,
// which the function-local static ensures.
TFrmKTN::TFrmKTN(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
