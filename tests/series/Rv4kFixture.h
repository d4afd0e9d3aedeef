#pragma once
// The RV4K form on a program folder of the build (catalogue, English texts, library, pictures),
// created and shown as its launchers do: VariantCode set between creation and show.
#include "series/KtnFixture.h"
#include "series/rv/FrmRV4K.h"

namespace rv4ktest {

class Rv4kForm : public ::testing::Test {
protected:
    void SetUp() override { makeProgram(); }
    void makeProgram(int scheme = 0) {
        writeProgramFolder(scheme);
        CreateCoreObjects();
        LoadSeriesList();
        CurrentSeriesID = SeriesIDValue(QStringLiteral("RV4K")).toInt();
        ASSERT_EQ(CurrentSeriesID, 11);
        BaseClass->SavedComboText.clear();
    }
    void openForm(const char* variant = "RV4K") {
        form.reset(series::NewSeriesForm<TFrmRV4K>(nullptr));
        form->VariantCode = QLatin1String(variant);
        form->resize(1100, 700);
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
    void choose(const char* name, int index) {
        QComboBox* c = name == nullptr ? form->ModelCombo() : combo(name);
        ASSERT_TRUE(c);
        ASSERT_LT(index, c->count()) << (name ? name : "model");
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
    void typeLoad(const QString& text) { form->find<TRichEdit>(QStringLiteral("CBLoad"))->setPlainText(text); }
    void calculate() { form->CalculateButton()->click(); }
    QStringList items(const char* name) const {
        QStringList out;
        QComboBox* c = name ? combo(name) : form->ModelCombo();
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    QString msg(const char* id) const { return BaseClass->Lan->GetMessageText(QLatin1String(id)); }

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

    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
    std::unique_ptr<TFrmRV4K> form;
};

} // namespace rv4ktest
