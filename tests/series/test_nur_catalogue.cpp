// The catalogue answers everything the NUR form can ask: every model with every stroke and end lock
// its lists offer finds a row for each constant look-up, and the plain constants agree across the
// rows of a model, so "a missing row gives 0" never decides a verdict.
#include "series/NurFixture.h"

using namespace nurtest;

namespace {

TEST_F(NurForm, EveryChoiceOfTheListsFindsEveryConstant) {
    const series::SeriesDefinition& def = form->Definition();
    QComboBox* strokes = combo("CBst");
    QComboBox* locks = combo("CBendLock");
    seriestest::EchoLibrary();
    int asked = 0;
    for (int model = 0; model < form->ModelCombo()->count(); ++model) {
        chooseModel(model);
        SCOPED_TRACE(form->ModelCombo()->currentText().toStdString());
        ASSERT_GT(strokes->count(), 0);
        ASSERT_GT(locks->count(), 0);
        for (int s = 0; s < strokes->count(); ++s)
            for (int k = 0; k < locks->count(); ++k) {
                choose("CBst", s);
                choose("CBendLock", k);
                ASSERT_TRUE(form->Calculate());
                for (const series::ConstantLookup& l : def.lookups) {
                    const series::BoundStatement q = series::LookupStatement(def.table, l, form->Record());
                    QueryRows rows;
                    ASSERT_TRUE(DM->QueryToData(q.sql, q.params, rows)) << q.sql.toStdString();
                    ASSERT_FALSE(rows.isEmpty()) << l.column << " for stroke " << strokes->currentText().toStdString()
                                                 << ", end lock " << k + 1;
                    // A plain constant repeated in every row of the model reads the same from each.
                    for (const QVariantList& row : rows.rows)
                        EXPECT_EQ(row.value(0), rows.rows[0].value(0)) << l.column;
                    ++asked;
                }
            }
    }
    // 7 models; 6, 8, 8, 11, 11, 11, 11 strokes; 1 or 2 end locks; 8 look-ups each.
    EXPECT_EQ(asked, 8 * (6 * 1 + (8 + 8 + 11 * 4) * 2));
}

// The stroke entries are the same strokes in millimetres and in inches, so a unit switch keeps the
// stroke chosen.
TEST_F(NurForm, StrokeListsMatchAcrossUnits) {
    for (int para : {20, 21, 22}) {
        QueryRows mm, in;
        const QString sql = QStringLiteral(
            "select NumPopData from CommonValue where SeriesID=? and ParaID=? and SubUnitCategoryID=? order by SortNo");
        ASSERT_TRUE(DM->QueryToData(sql, {35, para, 1}, mm));
        ASSERT_TRUE(DM->QueryToData(sql, {35, para, 4}, in));
        ASSERT_EQ(mm.rows.size(), in.rows.size()) << para;
        for (int i = 0; i < mm.rows.size(); ++i)
            EXPECT_NEAR(mm.rows[i].value(0).toDouble() / 25.4, in.rows[i].value(0).toDouble(), 0.005) << para << " entry " << i;
    }
}

} // namespace
