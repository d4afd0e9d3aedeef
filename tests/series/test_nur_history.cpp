// The NUR form through the main window: opened from its button, calculated in the vertical mounting,
// saved, freed, and reopened through the History button with every input, unit and result as saved.
#include "series/NurFixture.h"

#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/widgets/StdControls.h"
#include "series/engine/SeriesServices.h"
#include "series/nq/NURForm.h"

#include <QStackedWidget>

using namespace nurtest;
using series::SeriesFormHooks;

namespace {

void pick(QComboBox* c, int index) {
    ASSERT_TRUE(c);
    ASSERT_LT(index, c->count());
    c->setCurrentIndex(index);
    emit c->activated(index);
}
void typeInto(TFrmNUR* f, const char* name, const QString& text) {
    auto* c = f->find<QComboBox>(QLatin1String(name));
    ASSERT_TRUE(c && c->lineEdit()) << name;
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(c->lineEdit(), text);
}

// NUR25 vertical with the end lock, 6 bar entered in bar, a load off the rod axis.
void enterSample(TFrmNUR* f) {
    f->MountingClick(1);
    pick(f->ModelCombo(), 4);
    f->find<TSpeedButtonEx>(QStringLiteral("SBP"))->click();   // MPa -> bar
    typeInto(f, "CBP", QStringLiteral("6"));
    pick(f->find<QComboBox>(QStringLiteral("CBst")), 6);
    typeInto(f, "CBVa", QStringLiteral("300"));
    f->find<TRichEdit>(QStringLiteral("CBLoad"))->setPlainText(QStringLiteral("3"));
    pick(f->find<QComboBox>(QStringLiteral("CBendLock")), 1);
    typeInto(f, "CBLx", QStringLiteral("15"));
    typeInto(f, "CBLy", QStringLiteral("-10"));
    f->CalculateButton()->click();
}

QStringList shown(const TFrmNUR* f) {
    QStringList out;
    out << QStringLiteral("model=") + f->ModelCombo()->currentText();
    for (const char* name : {"CBP", "CBst", "CBVa", "CBendLock", "CBL", "CBLx", "CBLy"})
        out << QLatin1String(name) + QLatin1Char('=') + f->find<QComboBox>(QLatin1String(name))->currentText();
    out << QStringLiteral("CBLoad=") + f->find<TRichEdit>(QStringLiteral("CBLoad"))->Text();
    for (const char* name : {"SBP", "SBst", "SBVa", "SBLoad", "SBL", "SBLx", "SBLy"}) {
        const auto* b = f->find<TSpeedButtonEx>(QLatin1String(name));
        out << QLatin1String(name) + QStringLiteral("=%1 %2 %3").arg(b->Caption()).arg(b->ItemIndex).arg(b->CurNum, 0, 'g', 15);
    }
    out << QStringLiteral("mounting=%1").arg(f->MountingMode());
    out << QStringLiteral("CBLx visible=%1, CBL visible=%2")
               .arg(f->find<QWidget>(QStringLiteral("CBLx"))->isVisible())
               .arg(f->find<QWidget>(QStringLiteral("CBL"))->isVisible());
    for (int n = 1; n <= 3; ++n) {
        const series::RowView r = f->Row(n);
        out << QStringLiteral("row%1=%2|%3|%4|%5|%6").arg(n).arg(r.unit, r.value, r.range, r.verdict).arg(r.explainEnabled);
    }
    out << QStringLiteral("save=%1").arg(f->SaveButton()->isEnabled());
    return out;
}

class NurHistoryOpen : public ktntest::KtnForm {
protected:
    void SetUp() override {
        InstallSeriesServices();
        writeProgramFolder();
        HistoryDir = dir.path();
        RegisterNURForm();
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
    }
    void TearDown() override {
        UninstallHistory();
        window.reset();
        RegisterSeriesForm(QStringLiteral("NUR"), {});
        SeriesFormHooks::RestoreFormHistory = nullptr;
        SeriesFormHooks::Save = nullptr;
        SeriesFormHooks::Print = nullptr;
        SeriesFormHooks::CompositeLoad = nullptr;
        SeriesFormHooks::Closing = nullptr;
        SaveHistoryDlg.reset();
        ktntest::KtnForm::TearDown();
    }
    TFrmNUR* current() const { return dynamic_cast<TFrmNUR*>(window->CurrentSeriesForm.data()); }
    std::unique_ptr<TFrmMainShell> window;
};

TEST_F(NurHistoryOpen, SavedCalculationComesBackThroughTheHistoryButton) {
    window->RunSeriesButton(window->SeriesButton(QStringLiteral("NUR")));
    TFrmNUR* f = current();
    ASSERT_TRUE(f);
    EXPECT_EQ(CurrentSeriesID, 35);
    enterSample(f);
    ASSERT_FALSE(f->Row(1).value.isEmpty());
    const QStringList before = shown(f);
    boxes.answerFile(dir.filePath(QStringLiteral("calc")));
    f->SaveButton()->click();
    const QString file = dir.filePath(QStringLiteral("calc.NUR"));
    ASSERT_TRUE(QFile::exists(file));

    f->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    window->FreeSeriesForms();
    ASSERT_EQ(current(), nullptr);

    boxes.clear();
    boxes.answerFile(file);
    window->SkbHistory->click();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    TFrmNUR* again = current();
    ASSERT_TRUE(again);
    EXPECT_EQ(window->nbMainShell->currentIndex(), 1);
    EXPECT_EQ(shown(again), before);

    // Restored results are shown results: the next change empties them.
    pick(again->find<QComboBox>(QStringLiteral("CBendLock")), 0);
    EXPECT_TRUE(again->Row(1).value.isEmpty());
    EXPECT_FALSE(again->SaveButton()->isEnabled());
}

} // namespace
