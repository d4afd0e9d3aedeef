// The catalogue answers everything the KTN form can ask: every model with every stroke, cushion and
// work position its lists offer finds a row for each constant look-up, so "a missing row gives 0"
// never decides a verdict.
#include "series/KtnFixture.h"

using namespace ktntest;

namespace {

class KtnCatalogue : public KtnForm {};

TEST_F(KtnCatalogue, EveryChoiceOfTheListsFindsEveryConstant) {
    const series::SeriesDefinition& def = form->Definition();
    QComboBox* strokes = combo("CBst");
    QComboBox* cushions = combo("CBKs");
    QComboBox* positions = combo("CBWk");
    ASSERT_GT(positions->count(), 0);
    int asked = 0;
    for (int model = 0; model < form->ModelCombo()->count(); ++model) {
        chooseModel(model);
        SCOPED_TRACE(form->ModelCombo()->currentText().toStdString());
        ASSERT_GT(strokes->count(), 0);
        ASSERT_GT(cushions->count(), 0);
        for (int s = 0; s < strokes->count(); ++s)
            for (int k = 0; k < cushions->count(); ++k)
                for (int w = 0; w < positions->count(); ++w) {
                    choose("CBst", s);
                    choose("CBKs", k);
                    choose("CBWk", w);
                    // The record as the calculation fills it, then every look-up it would run.
                    series::SeriesFormHooks::Calculator = [](const moment::TMomentBlock& in,
                                                             moment::TMomentBlock& out) {
                        out = in;
                        return MomentCallResult::Ok;
                    };
                    ASSERT_TRUE(form->Calculate());
                    for (const series::ConstantLookup& l : def.lookups) {
                        const series::BoundStatement q = series::LookupStatement(def.table, l, form->Record());
                        QueryRows rows;
                        ASSERT_TRUE(DM->QueryToData(q.sql, q.params, rows)) << q.sql.toStdString();
                        EXPECT_FALSE(rows.isEmpty())
                            << l.column << " for stroke " << strokes->currentText().toStdString() << ", ks "
                            << k + 1 << ", wk " << w + 1;
                        ++asked;
                    }
                }
    }
    // 6 models; 5, 6, 7, 8, 9, 9 strokes; 1 or 2 cushions; 2 work positions; 9 look-ups each.
    EXPECT_EQ(asked, 9 * 2 * (5 * 1 + (6 + 7 + 8 + 9 + 9) * 2));
}

} // namespace
