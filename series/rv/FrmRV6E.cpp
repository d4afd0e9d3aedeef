/*
 * Builds the RV6E definition from the cushion preset, then adds one energy row for each end,
 * numbered 10 and 11. Each row is judged against its own record limit, Ea1 or Ea2. A row is shown
 * only while that end's code is not the end stop. Explanation variants swap the texts of rows 2,
 * 10 and 11 for vertical mounting and for ends at the end stop.
 */
#include "series/rv/FrmRV6E.h"

#include "moment/records/RV6E.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV6E::Declaration() {
    static const SeriesDefinition definition = [] {
        // kEndStop is a value of Code1 and Code2, while kVertical is a mounting number; both are 4
        // but they are compared against different things.
        constexpr int kAirCushion = 1;
        constexpr int kEndStop = 4;
        constexpr int kVertical = 4;
        SeriesDefinition d = RVCushionForm("RV6E", moment::rv6e::Record, 4, kEndStop, 12);
        d.models = {{"RV6E16"}, {"RV6E20"}, {"RV6E25"}, {"RV6E32"}, {"RV6E40"}, {"RV6E50"}, {"RV6E63"}};
        // An energy at each end, but at an end stop, whose row then says why it is empty.
        const auto energy = [](int n, const char* field, const char* max, const char* code, const char* title,
                               const char* text) {
            // The row for one end is hidden when its code field equals the end stop, yet its
            // explanation still stays available while the row is hidden.
            return ResultRowDef{.number = n, .field = field, .max = RecordLimit(max), .fixedUnit = "J",
                                .explainTitle = title, .explainText = text, .shownWhen = {{FieldIsNot(code, kEndStop)}},
                                .explainWhenHidden = true};
        };
        // The rows go in just before the final row, so that row stays last, with 10 ahead of 11.
        d.rows.insert(d.rows.end() - 1, {energy(10, "Energy1", "Ea1", "Code1", "RV6E19", "RV6E20"),
                                         energy(11, "Energy2", "Ea2", "Code2", "RV6E23", "RV6E24")});
        d.mountingTexts.push_back({"LblName10"});
        d.mountingTexts.push_back({"LblName11"});
        // Vertically the ends are the lower and upper ones; an end stop's row says why it is empty.
        d.explainVariants = {
            {.row = 2, .anyFieldIs = {"Code1", "Code2"}, .code = kAirCushion, .text = "RV6E40"},
            {.row = 10, .mountings = {kVertical}, .title = "RV6E21", .text = "RV6E22"},
            {.row = 10, .code = kEndStop, .allFieldsAre = {"Code1"}, .text = "RV6E020"},
            {.row = 10, .code = kEndStop, .allFieldsAre = {"Code1"}, .text = "RV6E022", .onlyMountings = {kVertical}},
            {.row = 11, .mountings = {kVertical}, .title = "RV6E25", .text = "RV6E26"},
            {.row = 11, .code = kEndStop, .allFieldsAre = {"Code2"}, .text = "RV6E024"},
            {.row = 11, .code = kEndStop, .allFieldsAre = {"Code2"}, .text = "RV6E026", .onlyMountings = {kVertical}},
        };
        return d;
    }();
    return definition;
}

TFrmRV6E::TFrmRV6E(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
