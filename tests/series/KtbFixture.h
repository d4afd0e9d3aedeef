#pragma once
// The KTB form on a program folder like the KTN tests' (KtnFixture.h): the real catalogue, the
// English language file, the calculation library and the pictures of the build; message boxes and
// modal forms are answered by script.
#include "series/KtnFixture.h"
#include "series/kt/FrmKTB.h"

#include <QApplication>

namespace ktbtest {

class KtbForm : public ::testing::Test {
protected:
    void SetUp() override {
        writeProgramFolder();
        CreateCoreObjects();
        LoadSeriesList();
        CurrentSeriesID = 22;   // the KTB launcher's fixed number while its caption is "KTB-Z"
        ASSERT_EQ(SeriesIDValue(QStringLiteral("KTB")).toInt(), 22);
        openForm();
    }
    void writeProgramFolder() {
        ASSERT_TRUE(dir.isValid());
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Language"));
        root.mkpath(QStringLiteral("data"));
        for (const char* f : {"Language/English.xml", "data/VorskData.db", "libMoment.so"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/") + QLatin1String(f), dir.filePath(QLatin1String(f))));
        ktntest::copyTree(QStringLiteral(KVS_APP_DIR "/img"), dir.filePath(QStringLiteral("img")));
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[System]\nDefaultLanguage=English\nDisplayAgree=0\nUnitFreedom=1\nDefaultSchemeID=0\n");
        ini.close();
        PrepareProgram(dir.path());
    }
    void openForm() {
        form.reset(series::NewSeriesForm<TFrmKTB>(nullptr));
        form->resize(1000, 660);
        form->FormShow();
        boxes.clear();
    }
    void TearDown() override {
        form.reset();
        series::SeriesFormHooks::Calculator = nullptr;
        series::SeriesFormHooks::LibraryPath.clear();
        DestroyCoreObjects();
    }

    QComboBox* combo(const char* name) const { return form->find<QComboBox>(QLatin1String(name)); }
    TSpeedButtonEx* button(const char* name) const { return form->find<TSpeedButtonEx>(QLatin1String(name)); }
    void chooseModel(int index) {
        QComboBox* c = form->ModelCombo();
        ASSERT_LT(index, c->count());
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    void type(const char* name, const QString& text) {
        QComboBox* c = combo(name);
        ASSERT_TRUE(c && c->lineEdit()) << name;
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(c->lineEdit(), text);
    }
    void typeMass(const QString& text) { form->find<TRichEdit>(QStringLiteral("CBM"))->setPlainText(text); }
    void mounting(int index) { form->find<QAbstractButton>(index == 0 ? "RBMS1" : "RBMS2")->click(); }
    void calculate() { form->CalculateButton()->click(); }
    // The inputs of a case: model index, mounting index, P, Va, L, m, l (catalogue units).
    void enter(int model, int mountingIndex, const char* p, const char* va, const char* ll, const char* m,
               const char* l = "0") {
        chooseModel(model);
        mounting(mountingIndex);
        type("CBP", QLatin1String(p));
        type("CBVa", QLatin1String(va));
        type("CBLL", QLatin1String(ll));
        typeMass(QLatin1String(m));
        type("CBL", QLatin1String(l));
    }
    bool anyResultShown() const {
        for (int n = 1; n <= 3; ++n) {
            const series::RowView r = form->Row(n);
            if (!r.value.isEmpty() || !r.range.isEmpty() || !r.verdict.isEmpty() || r.explainEnabled)
                return true;
        }
        return form->PrintButton()->isEnabled() || form->SaveButton()->isEnabled();
    }
    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : boxes.messages())
            if (m.text != QLatin1String("Load Image Error!"))
                out << m.text;
        return out;
    }
    QString msg(const char* id) const { return BaseClass->Lan->GetMessageText(QLatin1String(id)); }

    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
    std::unique_ptr<TFrmKTB> form;
};

} // namespace ktbtest
