#pragma once
// A program folder in a temporary directory with the real catalogue, the English language file, the
// calculation library and the pictures of the build, the core objects made on it, and a KTN form
// created and shown as its launcher does. Message boxes and modal forms are answered by script.
#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/StartUp.h"
#include "core/XMLLan.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/units/UnitManag.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "platform/DialogService.h"
#include "series/kt/FrmKTN.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace ktntest {

inline void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(dst).path());
        QFile::copy(src, dst);
    }
}

class KtnForm : public ::testing::Test {
protected:
    // The program folder and the core objects on it. scheme: DefaultSchemeID of AppSet.ini (0
    // catalogue units, 1 inch-pound).
    void makeProgram(int scheme = 0) {
        writeProgramFolder(scheme);
        CreateCoreObjects();
        LoadSeriesList();
        CurrentSeriesID = SeriesIDValue(QStringLiteral("KTN")).toInt();
        ASSERT_EQ(CurrentSeriesID, 1);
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
        copyTree(QStringLiteral(KVS_APP_DIR "/img"), dir.filePath(QStringLiteral("img")));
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
        form.reset(series::NewSeriesForm<TFrmKTN>(nullptr));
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
    // Picks a list entry as the user does (the change handler runs).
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
    // Types into an editable combo as the user does.
    void type(const char* name, const QString& text) {
        QComboBox* c = combo(name);
        ASSERT_TRUE(c && c->lineEdit());
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(c->lineEdit(), text);
    }
    void typeLoad(const QString& text) {
        auto* edit = form->find<TRichEdit>(QStringLiteral("CBLoad"));
        ASSERT_TRUE(edit);
        edit->setPlainText(text);
    }
    void click(const char* name) {
        auto* b = form->find<QAbstractButton>(QLatin1String(name));
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    void calculate() { click("sbcacle"); }

    // Texts of message boxes shown since the last clear, pictures' load errors left out.
    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : boxes.messages())
            if (m.text != QLatin1String("Load Image Error!"))
                out << m.text;
        return out;
    }
    QString msg(const char* id) const { return BaseClass->Lan->GetMessageText(QLatin1String(id)); }

    bool anyResultShown() const {
        for (int n = 0; n < form->RowCount(); ++n) {
            const series::RowView r = form->Row(n);
            if (!r.value.isEmpty() || !r.range.isEmpty() || !r.verdict.isEmpty() || r.explainEnabled)
                return true;
        }
        return form->PrintButton()->isEnabled() || form->SaveButton()->isEnabled();
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
    std::unique_ptr<TFrmKTN> form;
};

} // namespace ktntest
