/*
 * Builds the series definitions for the BHN, BHNJ and BHN2 forms on the shared BHN-kind preset and
 * passes each one to the form engine. Each definition gets its own model list. BHNJ drops the
 * after-call step. BHN2 borrows BHN's picture, template, tail text and message, and adds its own
 * row explanation keys and debug field list. Each Declaration builds its definition on the first
 * call and returns that same object afterwards, and each constructor hands it to
 * TSeriesFormEngine.
 */
#include "series/lw_bh/FrmBHN.h"

#include "moment/records/BHN.h"
#include "series/engine/FamilyPresets.h"

#include <deque>
#include <string>

using namespace series;

namespace {

// Slide-bearing (M) and ball-bushing (L) guides, sizes 6 to 32; the stroke list by size.
std::vector<ModelDef> Models(const char* prefix, const std::vector<int>& sizes, const std::vector<int>& strokeLists) {
    // A deque keeps the address of every string it already holds when emplace_back adds more, so
    // the c_str pointers stored in earlier ModelDefs stay valid; being static, the names outlive
    // every definition.
    static std::deque<std::string> names;
    std::vector<ModelDef> models;
    // All M models come first, then all L models; each size takes the stroke list at the same
    // index in strokeLists, e.g. prefix "BHN", guide "L", size 20 gives "BHNL20" with list 2.
    for (const char* guide : {"M", "L"})
        for (std::size_t i = 0; i < sizes.size(); ++i)
            models.push_back({names.emplace_back(prefix + std::string(guide) + std::to_string(sizes[i])).c_str(),
                              strokeLists[i]});
    return models;
}

SeriesDefinition makeBHN() {
    SeriesDefinition d = BHNForm("BHN", moment::bhn::Record, 3);
    d.models = Models("BHN", {6, 10, 15, 20, 25, 32}, {0, 1, 1, 2, 2, 2});
    return d;
}

SeriesDefinition makeBHNJ() {
    SeriesDefinition d = BHNForm("BHNJ", moment::bhnj::Record, 4);
    // Unlike BHN, size 15 here uses stroke list 2 rather than 1.
    d.models = Models("BHNJ", {6, 10, 15, 20, 25, 32}, {0, 1, 2, 2, 2, 2});
    d.calculation.afterCall = nullptr;   // the library returns Wmax itself
    return d;
}

SeriesDefinition makeBHN2() {
    SeriesDefinition d = BHNForm("BHN2", moment::bhn::Record, 3);
    // Size 16 stands where BHN and BHNJ list 15.
    d.models = Models("BHN2", {6, 10, 16, 20, 25, 32}, {0, 1, 2, 2, 2, 2});
    // BHN's pictures, templates, texts and message; its own table, title and history files.
    d.pictureCode = QStringLiteral("BHN");
    d.init.modelTemplate = "BHN";
    d.init.tailText = "BHN";
    d.noResults.message = "BHN_st1";
    static const char* const keys[] = {"BHN1", "BHN2", "BHN3", "BHN4", "BHN5", "BHN6"};
    for (ResultRowDef& r : d.rows) {
        // Row n takes keys 2(n-1) and 2(n-1)+1, so row 1 gets BHN1/BHN2 and row 3 gets BHN5/BHN6;
        // row numbers must lie in 1 to 3 for these six keys.
        r.explainTitle = keys[2 * (r.number - 1)];
        r.explainText = keys[2 * (r.number - 1) + 1];
    }
    d.calculation.debugFields = {"MS", "P",  "st", "Va", "m",  "Lx",  "Ly",  "a",   "V",   "L",
                                 "Pmax", "Vmin", "W1", "W2", "W3", "Wmax", "st1", "Pmin", "Vmax", "M1",
                                 "E",  "m1", "m2", "M3", "k",  "A",   "mk1", "mk2", "mk3", "st1max"};
    return d;
}

} // namespace

const SeriesDefinition& TFrmBHN::Declaration() {
    // A function-local static is built on the first call and then shared by reference by every
    // TFrmBHN for the rest of the program.
    static const SeriesDefinition definition = makeBHN();
    return definition;
}
TFrmBHN::TFrmBHN(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}

const SeriesDefinition& TFrmBHNJ::Declaration() {
    static const SeriesDefinition definition = makeBHNJ();
    return definition;
}
TFrmBHNJ::TFrmBHNJ(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}

const SeriesDefinition& TFrmBHN2::Declaration() {
    static const SeriesDefinition definition = makeBHN2();
    return definition;
}
TFrmBHN2::TFrmBHN2(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
