// Calculate, by click or Enter, takes every input exactly as the screen shows it: an empty required
// input, a text that is not a number and a value out of range each stop it with their box, the focus
// goes to that field, and no result of another input stays on screen. Run over every registered form.
#include "series/AllFormsFixture.h"

#include "core/units/UnitConvert.h"

#include "core/widgets/RichEditNew.h"

namespace {

class CalculateInputs : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        AllFormsFixture::SetUp();
        showWindow();
    }
    // The text of an input as the user leaves it.
    static void setText(series::TSeriesFormEngine::InputWidgets* in, const QString& text) {
        if (in->combo) {
            seriestest::TypeInto(in->combo, text);
            if (text.isEmpty())   // a backspace on an empty line leaves it empty
                in->combo->lineEdit()->clear();
        } else {
            in->edit->setPlainText(text);
        }
    }
    static bool hasFocus(const series::TSeriesFormEngine::InputWidgets* in) {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == in->control() || in->control()->isAncestorOf(f));
    }
    static bool anyShown(const series::TSeriesFormEngine* f) {
        for (int n = 0; n <= f->RowCount(); ++n)
            if (!f->Row(n).value.isEmpty() || !f->Row(n).verdict.isEmpty())
                return true;
        return f->PrintButton()->isEnabled() || f->SaveButton()->isEnabled();
    }
};

// Each numeric input shown, with each kind of bad text, by mouse click on Calculate and by Enter in
// another field; after each refusal a good value calculates again.
TEST_F(CalculateInputs, EveryBadInputStopsCalculateWithItsBoxAndFocus) {
    struct Bad {
        const char* text;
        const char* message;   // the start of the box text
    };
    int checked = 0;
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        for (const series::InputDef& def : form->Definition().inputs) {
            auto* in = def.control ? form->Input(QLatin1String(def.control)) : nullptr;
            // A locked input (its mounting fixes it) takes no typing.
            if (!in || !in->unit || !in->control()->isVisibleTo(form) || !in->control()->isEnabled() ||
                (in->combo && !in->combo->isEditable()))
                continue;
            const QString good = in->text();
            const QString where = QLatin1String(l.code) + QLatin1Char(' ') + QLatin1String(def.control);
            std::vector<Bad> cases = {{"1-", "1-"}, {"-", "-"}, {"9999999", "The value is out of"},
                                      {"-9999999", "The value is out of"}};
            if (!def.readEmpty)
                cases.push_back({"", "The value is out of"});
            for (const Bad& bad : cases) {
                for (const bool byEnter : {false, true}) {
                    // Results of the good value first: a refusal must take them away.
                    setText(in, good);
                    boxes.clear();
                    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
                    ASSERT_TRUE(form->ResultsValid()) << where.toStdString();

                    setText(in, QLatin1String(bad.text));
                    // A key filter may have refused part of it: then the text shown is what counts.
                    QString expected = QLatin1String(bad.message);
                    if (in->text() != QLatin1String(bad.text)) {
                        double v = 0;
                        if (units::ReadNumber(in->text(), v) || (in->text().isEmpty() && def.readEmpty))
                            continue;
                        expected = in->text();
                    }
                    boxes.clear();
                    if (byEnter) {
                        // Enter from the model list: the bad field is not the one left.
                        form->ModelCombo()->setFocus();
                        QTest::keyClick(form->ModelCombo(), Qt::Key_Return);
                    } else {
                        QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
                    }
                    const QString what = where + QStringLiteral(" \"%1\"").arg(QLatin1String(bad.text)) +
                                         (byEnter ? QStringLiteral(" Enter") : QStringLiteral(" click"));
                    EXPECT_FALSE(anyShown(form)) << what.toStdString();
                    ASSERT_EQ(messageTexts().size(), 1) << what.toStdString() << ": " << messageTexts().join('|').toStdString();
                    EXPECT_TRUE(messageTexts().front().startsWith(expected))
                        << what.toStdString() << ": " << messageTexts().front().toStdString();
                    EXPECT_TRUE(hasFocus(in)) << what.toStdString();
                    ++checked;
                }
            }
            setText(in, good);
        }
    });
    EXPECT_GT(checked, 0);
}

// A field that may be left empty reads as 0, and the rows are those of 0, not of the last value.
TEST_F(CalculateInputs, EmptyOverhangCalculatesWithZeroNotTheLastValue) {
    series::TSeriesFormEngine* form = open("KTN");
    ASSERT_TRUE(form);
    auto* lx = form->Input(QStringLiteral("CBLx"));
    setText(lx, QStringLiteral("0"));
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    const QStringList atZero = seriestest::ShownRows(form, 0, 9);

    setText(lx, QStringLiteral("200"));
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    EXPECT_NE(seriestest::ShownRows(form, 0, 9), atZero);

    boxes.clear();
    setText(lx, QString());
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_EQ(seriestest::ShownRows(form, 0, 9), atZero);
}

} // namespace
