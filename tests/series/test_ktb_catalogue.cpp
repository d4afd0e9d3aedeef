// The catalogue answers everything the KTB form can ask: every model of its list finds a row for
// each constant look-up, and the row holds the model's own values (a missing row would silently
// give 0 and decide the verdicts).
#include "series/KtbFixture.h"

using namespace ktbtest;

namespace {

class KtbCatalogue : public KtbForm {};

TEST_F(KtbCatalogue, EveryModelFindsEveryConstant) {
    const series::SeriesDefinition& def = form->Definition();
    seriestest::EchoLibrary();
    ASSERT_EQ(form->ModelCombo()->count(), 4);
    for (int model = 0; model < form->ModelCombo()->count(); ++model) {
        chooseModel(model);
        const QString name = form->ModelCombo()->currentText();
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(form->Calculate());
        for (const series::ConstantLookup& l : def.lookups) {
            const series::BoundStatement q = series::LookupStatement(def.table, l, form->Record());
            QueryRows rows;
            ASSERT_TRUE(DM->QueryToData(q.sql, q.params, rows)) << q.sql.toStdString();
            ASSERT_EQ(rows.rows.size(), 1) << l.column;
            EXPECT_GT(form->Record().Double(l.offset), 0) << l.column;
        }
        // The bore is the number in the model's name; the rod is thinner.
        const double bore = name.mid(3, name.indexOf(QLatin1Char('-')) - 3).toDouble();
        EXPECT_DOUBLE_EQ(form->Record().Double(264), bore);
        EXPECT_LT(form->Record().Double(272), bore);
    }
}

} // namespace
