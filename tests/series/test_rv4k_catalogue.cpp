// The catalogue answers everything the RV4K form can ask, in both variants: every model with every
// adjuster its lists offer at either end, in every mounting, finds a row for each constant look-up,
// so "a missing row gives 0" never decides a verdict.
#include "series/Rv4kFixture.h"

using namespace rv4ktest;

namespace {

class Rv4kCatalogue : public Rv4kForm {};

TEST_F(Rv4kCatalogue, EveryChoiceOfTheListsFindsEveryConstant) {
    seriestest::EchoLibrary();
    for (const char* variant : {"RV4K", "RV4KW"}) {
        openForm(variant);
        const series::SeriesDefinition& def = form->Definition();
        int asked = 0;
        for (int model = 0; model < form->ModelCombo()->count(); ++model) {
            chooseModel(model);
            SCOPED_TRACE(form->ModelCombo()->currentText().toStdString());
            const int adjusters = combo("CBSt1")->count();
            ASSERT_EQ(combo("CBSt2")->count(), adjusters);
            for (int left = 0; left < adjusters; ++left)
                for (int right = 0; right < adjusters; ++right)
                    for (int mounting = 0; mounting < 4; ++mounting) {
                        choose("CBSt1", left);
                        choose("CBSt2", right);
                        form->MountingClick(mounting);
                        ASSERT_TRUE(form->Calculate());
                        for (const series::ConstantLookup& l : def.lookups) {
                            const series::BoundStatement q = series::LookupStatement(def.table, l, form->Record());
                            QueryRows rows;
                            ASSERT_TRUE(DM->QueryToData(q.sql, q.params, rows)) << q.sql.toStdString();
                            EXPECT_FALSE(rows.isEmpty()) << l.column << " with " << q.params.last().toString().toStdString();
                            ++asked;
                        }
                    }
        }
        // 16 look-ups; RV4K: 3x3 adjuster pairs for the smallest size, 4x4 for six more; RV4KW 3x3 for all.
        const int pairs = QLatin1String(variant) == QLatin1String("RV4K") ? 9 + 6 * 16 : 7 * 9;
        EXPECT_EQ(asked, 16 * 4 * pairs) << variant;
    }
}

} // namespace
