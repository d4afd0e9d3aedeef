// History files of the NQE form: a calculated form saved, freed, and brought back through the main
// window's History button shows the same inputs, mounting layout and results.
#include "series/NqeFixture.h"

#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/widgets/StdControls.h"
#include "series/engine/SeriesServices.h"
#include "series/nq/NQEForm.h"

#include <QPointer>
#include <QStackedWidget>

using namespace nqetest;
using series::SeriesFormHooks;

namespace {

void pick(QComboBox* c, int index) {
    ASSERT_TRUE(c);
    ASSERT_LT(index, c->count());
    c->setCurrentIndex(index);
    emit c->activated(index);
}
void typeInto(TFrmNQE* f, const char* name, const QString& text) {
    auto* c = f->find<QComboBox>(QLatin1String(name));
    ASSERT_TRUE(c && c->lineEdit()) << name;
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(c->lineEdit(), text);
}

// NQEM40 vertical, pressure in bar, the eccentric load in kgf, a rear plate, a stroke of 125.
void enterVertical(TFrmNQE* f) {
    pick(f->ModelCombo(), 3);
    f->MountingClick(2);
    f->find<TSpeedButtonEx>(QStringLiteral("SBP"))->click();
    typeInto(f, "CBP", QStringLiteral("5"));
    typeInto(f, "CBVa", QStringLiteral("250"));
    pick(f->find<QComboBox>(QStringLiteral("CBSt")), 8);
    pick(f->find<QComboBox>(QStringLiteral("CBap")), 1);
    f->find<TSpeedButtonEx>(QStringLiteral("SBWH"))->click();
    f->find<TSpeedButtonEx>(QStringLiteral("SBWH"))->click();
    f->find<TRichEdit>(QStringLiteral("CBWH"))->setPlainText(QStringLiteral("6"));
    typeInto(f, "CBL1E", QStringLiteral("35"));
    f->CalculateButton()->click();
}

QStringList shown(const TFrmNQE* f) {
    QStringList out;
    out << QStringLiteral("model=") + f->ModelCombo()->currentText();
    for (const char* name : {"CBP", "CBVa", "CBSt", "CBFH", "CBL1E", "CBap"})
        out << QLatin1String(name) + QLatin1Char('=') + f->find<QComboBox>(QLatin1String(name))->currentText();
    out << QStringLiteral("CBWH=") + f->find<TRichEdit>(QStringLiteral("CBWH"))->toPlainText();
    for (const char* name : {"SBP", "SBVa", "SBSt", "SBFH", "SBWH", "SBL1E"}) {
        const auto* b = f->find<TSpeedButtonEx>(QLatin1String(name));
        out << QLatin1String(name) + QStringLiteral("=%1 %2 %3").arg(b->Caption()).arg(b->ItemIndex).arg(b->CurNum, 0, 'g', 17);
    }
    out << QStringLiteral("mounting=%1").arg(f->MountingMode());
    for (int n = 1; n <= 3; ++n) {
        const series::RowView r = f->Row(n);
        out << QStringLiteral("row%1=%2|%3|%4|%5|%6").arg(n).arg(r.unit, r.value, r.range, r.verdict).arg(r.explainEnabled);
    }
    for (const char* name : {"CBFH", "CBWH", "CBL1E", "LBLFHR", "LBLWHR", "Panel25"})
        out << QLatin1String(name) + QStringLiteral(" hidden=%1").arg(f->find<QWidget>(QLatin1String(name))->isHidden());
    out << QStringLiteral("save=%1 print=%2").arg(f->SaveButton()->isEnabled()).arg(f->PrintButton()->isEnabled());
    return out;
}

class NqeHistoryOpen : public NqeForm {
protected:
    void SetUp() override {
        InstallSeriesServices();
        writeProgramFolder();
        HistoryDir = dir.path();
        RegisterNQEForm();
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
    }
    void TearDown() override {
        UninstallHistory();
        window.reset();
        RegisterSeriesForm(QStringLiteral("NQE"), {});
        SeriesFormHooks::RestoreFormHistory = nullptr;
        SeriesFormHooks::Save = nullptr;
        SeriesFormHooks::Print = nullptr;
        SeriesFormHooks::CompositeLoad = nullptr;
        SeriesFormHooks::Closing = nullptr;
        SaveHistoryDlg.reset();
        NqeForm::TearDown();
    }
    TFrmNQE* current() const { return dynamic_cast<TFrmNQE*>(window->CurrentSeriesForm.data()); }
    std::unique_ptr<TFrmMainShell> window;
};

TEST_F(NqeHistoryOpen, SavedCalculationComesBackThroughTheHistoryButton) {
    window->RunSeriesButton(window->SeriesButton(QStringLiteral("NQE")));
    TFrmNQE* nqe = current();
    const QPointer<TFrmNQE> first = nqe;
    ASSERT_TRUE(nqe);
    enterVertical(nqe);
    ASSERT_TRUE(nqe->ResultsValid());
    const QStringList before = shown(nqe);
    boxes.answerFile(dir.filePath(QStringLiteral("lift")));
    nqe->SaveButton()->click();
    const QString file = dir.filePath(QStringLiteral("lift.NQE"));
    ASSERT_TRUE(QFile::exists(file));

    nqe->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    window->FreeSeriesForms();
    ASSERT_EQ(current(), nullptr);

    boxes.clear();
    boxes.answerFile(file);
    window->SkbHistory->click();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    TFrmNQE* again = current();
    ASSERT_TRUE(again);
    EXPECT_TRUE(first.isNull()) << "the form was freed, not reused";
    EXPECT_EQ(window->nbMainShell->currentIndex(), 1);
    EXPECT_EQ(shown(again), before);
    EXPECT_FALSE(QFile::exists(HistoryIniPath()));

    // The restored results are as good as calculated ones: a second calculation agrees with them.
    const series::RowView restored = again->Row(3);
    again->CalculateButton()->click();
    EXPECT_EQ(again->Row(3).value, restored.value);
    EXPECT_EQ(again->Row(3).verdict, restored.verdict);
}

} // namespace
