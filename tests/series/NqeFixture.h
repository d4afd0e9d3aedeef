#pragma once
// A program folder with the real catalogue, language file, calculation library and pictures of the
// build, the core objects on it, and an NQE form created and shown as its launcher does. Boxes and
// modal forms are answered by script.
#include "series/KtnFixture.h"
#include "series/nq/FrmNQE.h"

#include <QApplication>

namespace nqetest {

// NQEM20 (model 0): the constants of data/sql/40_nqe.sql that the documented examples use.
struct Nqem20 {
    static constexpr double EMax = 0.11, d1 = 10, Z = 2, L1 = 50, L2 = 45, C1 = 120, Mf = 100, I1 = 50, H = 500,
                            W1 = 0.28, M = 0.001233, MJ = 0.09, Mst = 100, D = 20;
};

class NqeForm : public ::testing::Test {
protected:
    void makeProgram(int scheme = 0) {
        writeProgramFolder(scheme);
        CreateCoreObjects();
        LoadSeriesList();
        CurrentSeriesID = SeriesIDValue(QStringLiteral("NQE")).toInt();
        ASSERT_EQ(CurrentSeriesID, 27);
        BaseClass->SavedComboText.clear();
    }
    void writeProgramFolder(int scheme = 0) {
        ASSERT_TRUE(dir.isValid());
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Language"));
        root.mkpath(QStringLiteral("data"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/Language/English.xml"),
                                dir.filePath(QStringLiteral("Language/English.xml"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/data/VorskData.db"),
                                dir.filePath(QStringLiteral("data/VorskData.db"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/libMoment.so"),
                                dir.filePath(QStringLiteral("libMoment.so"))));
        ktntest::copyTree(QStringLiteral(KVS_APP_DIR "/img"), dir.filePath(QStringLiteral("img")));
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[System]\nDefaultLanguage=English\nDisplayAgree=0\nUnitFreedom=1\nDefaultSchemeID=" +
                  QByteArray::number(scheme) + "\n");
        ini.close();
        PrepareProgram(dir.path());
    }

    void SetUp() override {
        makeProgram();
        openForm();
    }
    void openForm() {
        form.reset(series::NewSeriesForm<TFrmNQE>(nullptr));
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

    // ---- user actions
    QComboBox* combo(const char* name) const { return form->find<QComboBox>(QLatin1String(name)); }
    TSpeedButtonEx* button(const char* name) const { return form->find<TSpeedButtonEx>(QLatin1String(name)); }
    TRichEdit* edit(const char* name) const { return form->find<TRichEdit>(QLatin1String(name)); }
    QWidget* widget(const char* name) const { return form->find<QWidget>(QLatin1String(name)); }
    void choose(const char* name, int index) {
        QComboBox* c = name == nullptr ? form->ModelCombo() : combo(name);
        ASSERT_TRUE(c);
        ASSERT_LT(index, c->count());
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    void chooseModel(int index) { choose(nullptr, index); }
    void chooseText(const char* name, const QString& text) {
        QComboBox* c = combo(name);
        ASSERT_TRUE(c);
        const int index = c->findText(text);
        ASSERT_GE(index, 0) << name << " has no entry " << text.toStdString();
        choose(name, index);
    }
    void type(const char* name, const QString& text) {
        QComboBox* c = combo(name);
        ASSERT_TRUE(c && c->lineEdit());
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(c->lineEdit(), text);
    }
    void typeLoad(const QString& text) {
        ASSERT_TRUE(edit("CBWH"));
        edit("CBWH")->setPlainText(text);
    }
    void click(const char* name) {
        auto* b = form->find<QAbstractButton>(QLatin1String(name));
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    void mounting(int code) { form->MountingClick(code - 1); }
    void calculate() { click("sbcacle"); }

    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : boxes.messages())
            if (m.text != QLatin1String("Load Image Error!"))
                out << m.text;
        return out;
    }
    QString msg(const char* id) const { return BaseClass->Lan->GetMessageText(QLatin1String(id)); }

    bool anyResultShown() const {
        for (int n = 1; n <= 3; ++n) {
            const series::RowView r = form->Row(n);
            if (!r.value.isEmpty() || !r.range.isEmpty() || !r.verdict.isEmpty() || r.explainEnabled)
                return true;
        }
        return !edit("EDTY0")->toPlainText().isEmpty() || form->PrintButton()->isEnabled() ||
               form->SaveButton()->isEnabled();
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
    std::unique_ptr<TFrmNQE> form;
};

} // namespace nqetest
