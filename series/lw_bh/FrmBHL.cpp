/*
 * Declares the BHL and BH7P forms, both built from the ReachSlideTableForm preset with their own
 * record and model list. BH7P adds a cushion choice whose catalogue speed becomes the upper limit
 * of its second result row. Each declaration is built once, on first use, and passed to the engine
 * by its form's constructor.
 */
#include "series/lw_bh/FrmBHL.h"

#include "moment/records/BH7P.h"
#include "moment/records/BHL.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeBHL() {
    SeriesDefinition d = ReachSlideTableForm("BHL", moment::bhl::Record);
    // The 10 mm tables have the short stroke list (parameter 20), the others the long one (21).
    d.models = {{"BHLM10", 0}, {"BHLM16", 1}, {"BHLM20", 1}, {"BHLM25", 1}, {"BHLM32", 1},
                {"BHLL10", 0}, {"BHLL16", 1}, {"BHLL20", 1}, {"BHLL25", 1}, {"BHLL32", 1}};
    return d;
}

SeriesDefinition makeBH7P() {
    SeriesDefinition d = ReachSlideTableForm("BH7P", moment::bh7p::Record);
    d.models = {{"BH7P10", 0}, {"BH7P15", 1}, {"BH7P25", 1}};
    // The cushion list has two items, stored in ks as item index plus one, so 1 or 2.
    d.insertInputs("LblLxyz", {{.label = "Lblks", .control = "CBks", .kind = InputKind::DropDownList,
                                .languageItems = 2, .record = RecordValue::ItemIndexPlusOne, .field = "ks"}});
    // The cushion chosen bounds the speed from the catalogue.
    d.lookups.insert(d.lookups.begin(), {"Vmax", "ks"});
    // Replaces the preset's upper limit of the second result row.
    d.rows[1].max = RecordLimit("Vmax");
    return d;
}

} // namespace

const SeriesDefinition& TFrmBHL::Declaration() {
    static const SeriesDefinition definition = makeBHL();
    return definition;
}

TFrmBHL::TFrmBHL(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}

// Built once like the BHL declaration and kept apart from it.
const SeriesDefinition& TFrmBH7P::Declaration() {
    static const SeriesDefinition definition = makeBH7P();
    return definition;
}

TFrmBH7P::TFrmBH7P(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
