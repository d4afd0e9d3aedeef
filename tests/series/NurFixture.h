#pragma once
// The program folder of the KTN tests (real catalogue, English language file, calculation library,
// pictures) with a NUR form created and shown as its launcher does.
#include "series/KtnFixture.h"
#include "core/FormServices.h"
#include "core/widgets/StdControls.h"
#include "series/nq/FrmNUR.h"

namespace nurtest {

class NurForm : public ktntest::KtnForm {
protected:
    void SetUp() override {
        writeProgramFolder();
        CreateCoreObjects();
        LoadSeriesList();
        CurrentSeriesID = SeriesIDValue(QStringLiteral("NUR")).toInt();
        ASSERT_EQ(CurrentSeriesID, 35);
        BaseClass->SavedComboText.clear();
        ResultsShown = false;
        openNur();
    }
    void openNur() {
        nur.reset(series::NewSeriesForm<TFrmNUR>(nullptr));
        nur->resize(1000, 660);
        nur->FormShow();
        boxes.clear();
    }
    void TearDown() override {
        nur.reset();
        ktntest::KtnForm::TearDown();
    }

    QComboBox* combo(const char* name) const { return nur->find<QComboBox>(QLatin1String(name)); }
    TSpeedButtonEx* button(const char* name) const { return nur->find<TSpeedButtonEx>(QLatin1String(name)); }
    void choose(const char* name, int index) {
        QComboBox* c = name == nullptr ? nur->ModelCombo() : combo(name);
        ASSERT_TRUE(c);
        ASSERT_LT(index, c->count());
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    void chooseModel(int index) { choose(nullptr, index); }
    void type(const char* name, const QString& text) {
        QComboBox* c = combo(name);
        ASSERT_TRUE(c && c->lineEdit());
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(c->lineEdit(), text);
    }
    void typeLoad(const QString& text) { nur->find<TRichEdit>(QStringLiteral("CBLoad"))->setPlainText(text); }
    void calculate() { nur->CalculateButton()->click(); }
    QStringList comboItems(const char* name) const {
        QStringList out;
        for (int i = 0; i < combo(name)->count(); ++i)
            out << combo(name)->itemText(i);
        return out;
    }
    bool anyNurResultShown() const {
        for (int n = 1; n <= 3; ++n) {
            const series::RowView r = nur->Row(n);
            if (!r.value.isEmpty() || !r.range.isEmpty() || !r.verdict.isEmpty() || r.explainEnabled)
                return true;
        }
        return nur->PrintButton()->isEnabled() || nur->SaveButton()->isEnabled();
    }

    // NUR16, horizontal, 0.5 MPa, stroke 30 mm, 200 mm/s, 0.3 kg, no end lock, L 20 mm: the first
    // worked example of the calculation library.
    void enterExample() {
        chooseModel(2);
        type("CBP", QStringLiteral("0.5"));
        choose("CBst", comboItems("CBst").indexOf(QStringLiteral("30")));
        type("CBVa", QStringLiteral("200"));
        typeLoad(QStringLiteral("0.3"));
        choose("CBendLock", 0);
        type("CBL", QStringLiteral("20"));
    }

    std::unique_ptr<TFrmNUR> nur;
};

} // namespace nurtest
