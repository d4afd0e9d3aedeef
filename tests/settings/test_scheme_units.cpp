// Every unit scheme the catalogue ships, over every registered series form: opened from its button
// and calculated, the form shows its inputs and its results in the scheme's units.
#include "series/AllFormsFixture.h"

#include "core/BaseClass.h"
#include "core/DataModule.h"
#include "core/XMLLan.h"
#include "core/units/UnitManag.h"
#include "core/widgets/SpeedButtonEx.h"
#include "series/kte_variants/KTEVariantForms.h"

#include <QStackedWidget>

#include <map>

namespace {

// What each shipped scheme promises, by unit category (category -> sub-category); a quantity a scheme
// does not name, or a unit an input does not offer, stays in its catalogue unit.
struct SchemePromise {
    int scheme;
    std::map<int, int> units;
};
const SchemePromise kPromises[] = {
    {0, {}},                                       // catalogue units
    {1, {{1, 4}, {2, 4}, {3, 4}, {4, 3}, {5, 3}, {8, 4}}},   // inch-pound: psi, in, in/s, lb, ft.lbf, lbf
    {2, {{1, 2}, {2, 1}, {3, 2}, {4, 1}}},         // "Metric, bar": bar, mm, m/s, kg
};

class SchemeUnits : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        AllFormsFixture::SetUp();
        RegisterKTEVariantForms();
    }
    // The caption the scheme's unit for the button's quantity has, in the language in use.
    QString expectedCaption(const TSpeedButtonEx* b, const SchemePromise& promise) const {
        const TSinglePara& para = *b->Para;
        const int category = para.SingleUnit ? para.SingleUnit->UnitCategoryId : 0;
        int sub = 0;
        for (const TSinglePop& pop : para.Pops)
            if (pop.IsDefaultUnit == 1 && pop.UnitItem)
                sub = pop.UnitItem->SubUnitCategoryId;
        if (const auto it = promise.units.find(category); it != promise.units.end())
            for (const TSinglePop& pop : para.Pops)
                if (pop.UnitItem && pop.UnitItem->SubUnitCategoryId == it->second)
                    sub = it->second;
        return BaseClass->Lan->GetTableText(QStringLiteral("UnitCategory"),
                                            QString::number(category) + QString::number(sub), QStringLiteral("UnitName"));
    }
    // Every unit button the user sees that is bound to a quantity shows the scheme's unit.
    void expectSchemeUnits(const SeriesLauncher& l, const TSeriesForm* form, const SchemePromise& promise,
                           const char* when) {
        int checked = 0;
        for (const TSpeedButtonEx* b : form->findChildren<TSpeedButtonEx*>()) {
            if (!b->Para || !b->isVisibleTo(form))
                continue;
            ++checked;
            EXPECT_EQ(b->Caption(), expectedCaption(b, promise))
                << l.code << " " << b->objectName().toStdString() << " under scheme " << promise.scheme << ", " << when;
        }
        EXPECT_GT(checked, 0) << l.code;
    }
};

TEST_F(SchemeUnits, EveryFormCalculatesInEachShippedSchemesUnits) {
    showWindow();
    BaseClass->DeBug = false;   // no KTE-Z listing of intermediate values after each run
    QueryRows shipped;
    ASSERT_TRUE(DM->QueryToData(QStringLiteral("select SchemeID from UnitSchemeMaster order by SchemeID"), {}, shipped));
    ASSERT_EQ(shipped.rows.size(), 1);   // "Metric, bar"; a scheme shipped later needs its promise here
    ASSERT_EQ(shipped.rows.first().value(0).toInt(), 2);
    for (const SchemePromise& promise : kPromises) {
        SCOPED_TRACE(promise.scheme);
        // As a confirmed All Settings leaves it: the scheme in use, every form built again.
        window->FreeSeriesForms();
        BaseClass->DefaultSchemeID = promise.scheme;
        BaseClass->UnitFreedom = promise.scheme == 0;
        BaseClass->UnitManager->LoadSchemes();
        BaseClass->UnitManager->ResetParameters();
        for (const SeriesLauncher& l : SeriesLaunchers()) {
            if (!SeriesFormAvailable(l))
                continue;
            boxes.clear();
            QTest::mouseClick(window->SeriesButton(QLatin1String(l.code)), Qt::LeftButton);
            const TSeriesForm* form = window->CurrentSeriesForm.data();
            ASSERT_TRUE(form) << l.code;
            expectSchemeUnits(l, form, promise, "opened");
            auto* calculate = form->findChild<QAbstractButton*>(QStringLiteral("sbcacle"));
            ASSERT_TRUE(calculate) << l.code;
            QTest::mouseClick(calculate, Qt::LeftButton);
            EXPECT_TRUE(boxes.messages().empty()) << l.code << ": " << (boxes.messages().empty() ? std::string() : boxes.messages().front().text.toStdString());
            if (const auto* engine = dynamic_cast<const series::TSeriesFormEngine*>(form)) {
                EXPECT_TRUE(engine->ResultsValid()) << l.code;
                int shown = 0;
                for (int n = 0; n < engine->RowCount(); ++n)
                    shown += !engine->Row(n).value.isEmpty();
                EXPECT_GT(shown, 0) << l.code;
            }
            expectSchemeUnits(l, form, promise, "calculated");
            if (const QString grabs = qEnvironmentVariable("KVS_GRAB_DIR"); !grabs.isEmpty() && promise.scheme == 2 &&
                                                                            QLatin1String(l.code) == QLatin1String("KTE2"))
                window->grab().save(grabs + QStringLiteral("/kte-z-metric-bar.png"));
            // Back to the main page by the return buttons in view (a result page returns to the inputs first).
            for (int step = 0; step < 2 && window->nbMainShell->currentIndex() != 0; ++step) {
                QAbstractButton* back = nullptr;
                for (const char* name : {"SkbReturn", "btnReturn2"})
                    for (QAbstractButton* b : form->findChildren<QAbstractButton*>(QLatin1String(name)))
                        if (b->isVisibleTo(form))
                            back = b;
                ASSERT_TRUE(back) << l.code;
                QTest::mouseClick(back, Qt::LeftButton);
            }
            ASSERT_EQ(window->nbMainShell->currentIndex(), 0) << l.code;
        }
    }
}

} // namespace
