// History files of the KTB form: saved under "KTB-Z", reopened through the main window's History
// button after the form was freed, with inputs, mounting, units and judged results as they were.
#include "series/KtbFixture.h"

#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/widgets/StdControls.h"
#include "series/engine/SeriesServices.h"
#include "series/kt/KTBForm.h"

#include <QStackedWidget>

using namespace ktbtest;
using series::SeriesFormHooks;

namespace {

void pick(QComboBox* c, int index) {
    c->setCurrentIndex(index);
    emit c->activated(index);
}
void typeInto(TFrmKTB* f, const char* name, const QString& text) {
    auto* c = f->find<QComboBox>(QLatin1String(name));
    ASSERT_TRUE(c && c->lineEdit()) << name;
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(c->lineEdit(), text);
}

// KTB16-Z horizontal, the pressure in bar and the load mass out of range.
void enterSample(TFrmKTB* f) {
    pick(f->ModelCombo(), 2);
    f->find<QAbstractButton>(QStringLiteral("RBMS2"))->click();
    f->find<TSpeedButtonEx>(QStringLiteral("SBP"))->click();   // MPa -> bar
    typeInto(f, "CBP", QStringLiteral("5"));
    typeInto(f, "CBVa", QStringLiteral("300"));
    typeInto(f, "CBLL", QStringLiteral("100"));
    typeInto(f, "CBL", QStringLiteral("20"));
    f->find<TRichEdit>(QStringLiteral("CBM"))->setPlainText(QStringLiteral("3"));
    f->CalculateButton()->click();
}

QStringList shown(const TFrmKTB* f) {
    QStringList out;
    out << QStringLiteral("model=") + f->ModelCombo()->currentText();
    for (const char* name : {"CBP", "CBVa", "CBLL", "CBL"})
        out << QLatin1String(name) + QLatin1Char('=') + f->find<QComboBox>(QLatin1String(name))->currentText();
    out << QStringLiteral("CBM=") + f->find<TRichEdit>(QStringLiteral("CBM"))->Text();
    for (const char* name : {"SBP", "SBVa", "SBLL", "SBM", "SBL"}) {
        const auto* b = f->find<TSpeedButtonEx>(QLatin1String(name));
        out << QLatin1String(name) + QStringLiteral("=%1 %2 %3").arg(b->Caption()).arg(b->ItemIndex).arg(b->CurNum, 0, 'g', 17);
    }
    out << QStringLiteral("mounting=%1 l shown=%2")
               .arg(f->MountingMode())
               .arg(f->find<QWidget>(QStringLiteral("CBL"))->isVisibleTo(f));
    for (int n = 1; n <= 3; ++n) {
        const series::RowView r = f->Row(n);
        out << QStringLiteral("row%1=%2|%3|%4|%5|%6").arg(n).arg(r.unit, r.value, r.range, r.verdict).arg(r.explainEnabled);
    }
    out << QStringLiteral("save=%1").arg(f->SaveButton()->isEnabled());
    return out;
}

class KtbHistoryOpen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        InstallSeriesServices();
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
        CreateCoreObjects();
        LoadSeriesList();
        HistoryDir = dir.path();
        RegisterKTBForm();
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
    }
    void TearDown() override {
        UninstallHistory();
        window.reset();
        RegisterSeriesForm(QStringLiteral("KTB"), {});
        SeriesFormHooks::RestoreFormHistory = nullptr;
        SeriesFormHooks::Save = nullptr;
        SeriesFormHooks::Print = nullptr;
        SeriesFormHooks::CompositeLoad = nullptr;
        SeriesFormHooks::Closing = nullptr;
        SaveHistoryDlg.reset();
        DestroyCoreObjects();
    }
    TFrmKTB* current() const { return dynamic_cast<TFrmKTB*>(window->CurrentSeriesForm.data()); }

    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
    std::unique_ptr<TFrmMainShell> window;
};

TEST_F(KtbHistoryOpen, SavedCalculationComesBackThroughTheHistoryButton) {
    window->RunSeriesButton(window->SeriesButton(QStringLiteral("KTB")));
    TFrmKTB* ktb = current();
    ASSERT_TRUE(ktb);
    EXPECT_EQ(CurrentSeriesID, 22);
    enterSample(ktb);
    const QStringList before = shown(ktb);
    ASSERT_FALSE(ktb->Row(1).value.isEmpty());
    ASSERT_TRUE(ktb->Row(3).outOfRange);
    boxes.answerFile(dir.filePath(QStringLiteral("calc")));
    ktb->SaveButton()->click();
    const QString file = dir.filePath(QStringLiteral("calc.KTB-Z"));
    ASSERT_TRUE(QFile::exists(file));
    QByteArray plain;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        plain = f.readAll();
    }
    UnscrambleHistoryData(plain);
    EXPECT_TRUE(plain.contains("edtCalc3.Dec=2\r\n")) << plain.constData();

    ktb->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    window->FreeSeriesForms();
    ASSERT_EQ(current(), nullptr);

    boxes.clear();
    boxes.answerFile(file);
    window->SkbHistory->click();
    EXPECT_TRUE(boxes.messages().empty() || boxes.messages().front().text == QLatin1String("Load Image Error!"));
    TFrmKTB* again = current();
    ASSERT_TRUE(again);
    EXPECT_EQ(shown(again), before);

    // Restored results are shown results: the next change empties them.
    typeInto(again, "CBVa", QStringLiteral("200"));
    EXPECT_TRUE(again->Row(1).value.isEmpty());
    EXPECT_FALSE(again->SaveButton()->isEnabled());
}

} // namespace
