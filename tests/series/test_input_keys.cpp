// What the keyboard can put into a form's numeric inputs and the composite-load dialog: a numeric
// input never holds letters, and a minus sign only where the input's values can be negative. Run over
// every registered form.
#include "series/AllFormsFixture.h"

#include "core/synthesis/FrmSynthesis.h"

#include <QDialog>
#include "core/widgets/RichEditNew.h"

namespace {

class InputKeys : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        InstallSeriesServices();
        AllFormsFixture::SetUp();
        showWindow();
    }
    void TearDown() override {
        seriestest::RemoveSeriesHooks();
        AllFormsFixture::TearDown();
    }
    static bool minusAllowed(series::KeyFilter f) {
        return f == series::KeyFilter::ComboMinus || f == series::KeyFilter::EditMinus ||
               f == series::KeyFilter::SeparatorMinus;
    }
};

TEST_F(InputKeys, NumericInputsTakeNoLettersAndAMinusOnlyWhereValuesMayBeNegative) {
    int checked = 0;
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        for (const series::InputDef& def : form->Definition().inputs) {
            auto* in = def.control ? form->Input(QLatin1String(def.control)) : nullptr;
            // A locked input (its mounting fixes it) takes no typing.
            if (!in || !in->unit || (in->combo && !in->combo->isEditable()) || !in->control()->isEnabled())
                continue;
            const std::string where = std::string(l.code) + " " + def.control;
            QWidget* target = in->combo ? static_cast<QWidget*>(in->combo->lineEdit()) : in->edit;
            if (in->combo)
                in->combo->lineEdit()->clear();
            else
                in->edit->clear();
            target->setFocus();
            QTest::keyClicks(target, QStringLiteral("-a1x2e3"));
            const QString text = in->text();
            EXPECT_EQ(text.contains(QLatin1Char('-')), minusAllowed(def.filter)) << where << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << where << ": " << text.toStdString();
            EXPECT_TRUE(text.endsWith(QLatin1String("123"))) << where << ": " << text.toStdString();
            // A minus is offered only where the parameter's range reaches below zero.
            if (minusAllowed(def.filter) && in->unit->Para) {
                bool negative = false;
                for (const TSinglePop& pop : in->unit->Para->Pops)
                    negative = negative || pop.InputMin < 0;
                EXPECT_TRUE(negative) << where;
            }
            ++checked;
        }
    });
    EXPECT_GT(checked, 0);
}

// The "..." button opens the composite-load dialog; its rows take a minus sign in the KT forms only,
// whose overhangs are measured either side of the carriage.
TEST_F(InputKeys, CompositeLoadDialogTakesAMinusInTheKtFormsOnly) {
    // LW4N-Z's overhangs lie either side of the table's centre, as the KT forms' do; VEK's overhangs off
    // the rod axis are signed.
    const QStringList minusForms = {"KTN", "KTD", "KTV", "KTR", "KTL", "KTU", "KTE", "LW4N", "VEK"};
    int checked = 0;
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        auto* gravity = form->find<QAbstractButton>(QStringLiteral("SBGravity"));
        if (!gravity || !gravity->isVisibleTo(form))
            return;
        const bool overhangMinus = minusForms.contains(QLatin1String(l.code));
        bool seen = false;
        boxes.answerExec([&](QDialog* dialog) {
            auto* synthesis = dialog->findChild<TFrmSynthesis*>();
            if (synthesis) {
                seen = true;
                EXPECT_EQ(synthesis->AllowMinus, overhangMinus) << l.code;
            }
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(gravity, Qt::LeftButton);
        EXPECT_TRUE(seen) << l.code;
        ++checked;
    });
    EXPECT_GT(checked, 0);
}

} // namespace
