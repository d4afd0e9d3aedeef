// The catalogue answers everything the NQE form can ask: every model with every stroke and rear-plate
// choice its lists offer finds a row for each constant look-up, and the constants give usable limits.
#include "series/NqeFixture.h"

using namespace nqetest;

namespace {

class NqeCatalogue : public NqeForm {};

TEST_F(NqeCatalogue, EveryChoiceOfTheListsFindsEveryConstant) {
    const series::SeriesDefinition& def = form->Definition();
    QComboBox* strokes = combo("CBSt");
    QComboBox* plates = combo("CBap");
    ASSERT_EQ(plates->count(), 2);
    seriestest::EchoLibrary();
    int asked = 0;
    for (int model = 0; model < form->ModelCombo()->count(); ++model) {
        chooseModel(model);
        SCOPED_TRACE(form->ModelCombo()->currentText().toStdString());
        ASSERT_GT(strokes->count(), 0);
        for (int s = 0; s < strokes->count(); ++s)
            for (int k = 0; k < plates->count(); ++k) {
                choose("CBSt", s);
                choose("CBap", k);
                ASSERT_TRUE(form->Calculate());
                for (const series::ConstantLookup& l : def.lookups) {
                    const series::BoundStatement q = series::LookupStatement(def.table, l, form->Record());
                    QueryRows rows;
                    ASSERT_TRUE(DM->QueryToData(q.sql, q.params, rows)) << q.sql.toStdString();
                    ASSERT_EQ(rows.rows.size(), 1) << l.column;
                    EXPECT_FALSE(rows.rows[0].value(0).isNull()) << l.column;
                    ++asked;
                }
                // The constants the calculation divides by are never zero.
                for (const char* c : {"d1", "Z", "L1", "C1", "Mf", "EMax", "D", "H"})
                    EXPECT_GT(form->Record().Double(def.record.offsetOf(c)), 0) << c;
            }
    }
    // 10 models; strokes 10, 11, 12, 12, 12 per bore, twice; 2 rear-plate choices; 27 look-ups each.
    EXPECT_EQ(asked, 27 * 2 * 2 * (10 + 11 + 12 + 12 + 12));
}

} // namespace
