/*
 * Builds the NQAY definition in two layers. NQAYForm sets up what the NQAY and NQAX forms share,
 * and makeDefinition adds the eighteen NQAY models, the in-program calculation hooks and the
 * lookup columns, all read by model and stroke. Declaration builds the result once.
 */
#include "series/nq/FrmNQAY.h"

#include "core/units/CommonParameters.h"
#include "series/engine/FamilyPresets.h"
#include "series/nq/FrmNQI.h"
#include "series/nq/NQAYCalc.h"

namespace series {

SeriesDefinition NQAYForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = InProgramFrameForm(code, record);
    // Vertical (1) first, horizontal (2) with words in its picture, per language.
    d.pictureCode = QStringLiteral("NQAK");
    d.mountings[1].languagePicture = true;
    for (const InputDef& in : PlateOffsetInputs())
        d.inputs.push_back(in);
    d.input("CBL2")->overlayOutlivesExit = true;   // L1 takes the overlay down when left, L2 does not

    // The energy row goes in at the third place, which needs the frame preset to supply at least
    // two rows before it.
    d.rows.insert(d.rows.begin() + 2, {.number = 3, .field = "E", .decimals = 2, .max = RecordLimit("Ea"),
                                       .fixedUnit = "J"});
    // Appended last, so the row numbers read 1 to 5 in order, which is what the key loop below
    // expects.
    d.rows.push_back({.number = 5, .field = "I", .decimals = 2, .max = RecordLimit("Ia"), .fixedUnit = "Nm",
                      .modes = {1}});
    static const char* const keys[] = {"NQAY1", "NQAY2", "NQAY3", "NQAY4", "NQAY5",
                                       "NQAY6", "NQAY7", "NQAY8", "NQAY9", "NQAY10"};
    // Each row takes keys 2n-1 and 2n: row 3 gets keys[4] "NQAY5" and keys[5] "NQAY6". Row numbers
    // must stay between 1 and 5 to index the ten keys.
    for (ResultRowDef& row : d.rows) {
        row.explainTitle = keys[2 * row.number - 2];
        row.explainText = keys[2 * row.number - 1];
    }
    return d;
}

} // namespace series

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = NQAYForm("NQAY", nq::nqay::Record);
    // Slide bearings (M), then the two ball-bushing types (L, A); one stroke list for all.
    d.models = {{"NQAYM20"}, {"NQAYM25"}, {"NQAYM32"}, {"NQAYM40"}, {"NQAYM50"}, {"NQAYM63"},
                {"NQAYL20"}, {"NQAYL25"}, {"NQAYL32"}, {"NQAYL40"}, {"NQAYL50"}, {"NQAYL63"},
                {"NQAYA20"}, {"NQAYA25"}, {"NQAYA32"}, {"NQAYA40"}, {"NQAYA50"}, {"NQAYA63"}};
    d.calculation = {.reset = nq::nqay::Reset, .calculate = nq::nqay::Calculate,
                     .debugFields = nq::nqay::DebugFields()};
    d.keptFields = nq::nqay::KeptFields();
    // Every constant by model and stroke.
    for (const char* column : {"BigD", "r", "Ea", "L3", "Lo", "H", "d", "T", "S", "FA", "mk", "Ia", "BigIA", "BigA",
                               "B", "C", "L"})
        d.lookups.push_back({column, "st"});
    return d;
}

} // namespace

// Built once on the first call, with thread-safe static initialisation; every NQAY form shares it.
const SeriesDefinition& TFrmNQAY::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQAY::TFrmNQAY(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
