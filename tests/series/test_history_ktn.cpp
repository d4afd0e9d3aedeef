// History files of the KTN form: the saved file of a calculated form against its golden file, and
// the round trip through the main window's History button after the form was freed.
#include "series/KtnFixture.h"

#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/synthesis/FrmSynthesis.h"
#include "core/widgets/StdControls.h"
#include "series/engine/SeriesServices.h"
#include "series/kt/KTForms.h"

#include <QDialog>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

using namespace ktntest;
using series::SeriesFormHooks;
using series::TSeriesFormEngine;

namespace {

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/history/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the user does to a KTN form, on whichever form is given.
void pick(QComboBox* c, int index) {
    ASSERT_TRUE(c);
    ASSERT_LT(index, c->count());
    c->setCurrentIndex(index);
    emit c->activated(index);
}
void typeInto(TFrmKTN* f, const char* name, const QString& text) {
    auto* c = f->find<QComboBox>(QLatin1String(name));
    ASSERT_TRUE(c && c->lineEdit()) << name;
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(c->lineEdit(), text);
}

// KTN12 on the ceiling, 5 bar in bar, a load of 2 kg (out of range for some rows), signed overhangs.
void enterSample(TFrmKTN* f) {
    pick(f->ModelCombo(), 2);
    f->find<TSpeedButtonEx>(QStringLiteral("SBpress"))->click();   // MPa -> bar
    typeInto(f, "CBPress", QStringLiteral("5"));
    pick(f->find<QComboBox>(QStringLiteral("CBst")), 1);
    typeInto(f, "cbAVGV", QStringLiteral("300"));
    f->find<TRichEdit>(QStringLiteral("CBLoad"))->setPlainText(QStringLiteral("2"));
    typeInto(f, "CBLx", QStringLiteral("-15"));
    typeInto(f, "CBLy", QStringLiteral("25"));
    typeInto(f, "CBLz", QStringLiteral("30"));
    f->MountingClick(1);
    f->CalculateButton()->click();
}

// Everything the user sees of inputs and results, one line per item.
QStringList shown(const TFrmKTN* f) {
    QStringList out;
    out << QStringLiteral("model=") + f->ModelCombo()->currentText();
    for (const char* name : {"CBPress", "CBst", "cbAVGV", "CBKs", "CBLx", "CBLy", "CBLz"})
        out << QLatin1String(name) + QLatin1Char('=') + f->find<QComboBox>(QLatin1String(name))->currentText();
    out << QStringLiteral("CBLoad=") + f->find<TRichEdit>(QStringLiteral("CBLoad"))->Text();
    for (const char* name : {"SBpress", "SBSt", "SBAvgv", "SBLoad", "SBLx", "SBLy", "SBLz"}) {
        const auto* b = f->find<TSpeedButtonEx>(QLatin1String(name));
        out << QLatin1String(name) + QStringLiteral("=%1 %2 %3").arg(b->Caption()).arg(b->ItemIndex).arg(b->CurNum, 0, 'g', 17);
    }
    out << QStringLiteral("mounting=%1").arg(f->MountingIndex());
    for (int n = 0; n < f->RowCount(); ++n) {
        const series::RowView r = f->Row(n);
        out << QStringLiteral("row%1=%2|%3|%4|%5|%6").arg(n).arg(r.unit, r.value, r.range, r.verdict).arg(r.explainEnabled);
    }
    out << QStringLiteral("save=%1").arg(f->SaveButton()->isEnabled());
    return out;
}

// The program's own wiring of the series forms' buttons.
void installHooks() { InstallSeriesServices(); }

void removeHooks() {
    SeriesFormHooks::RestoreFormHistory = nullptr;
    SeriesFormHooks::Save = nullptr;
    SeriesFormHooks::Print = nullptr;
    SeriesFormHooks::CompositeLoad = nullptr;
    SeriesFormHooks::Closing = nullptr;
}

class KtnHistory : public KtnForm {
protected:
    void SetUp() override {
        installHooks();
        KtnForm::SetUp();
        HistoryDir = dir.path();
    }
    void TearDown() override {
        removeHooks();
        SaveHistoryDlg.reset();
        KtnForm::TearDown();
    }
};

TEST_F(KtnHistory, SavedFileIsTheGoldenFile) {
    enterSample(form.get());
    ASSERT_TRUE(form->SaveButton()->isEnabled());
    boxes.answerFile(dir.filePath(QStringLiteral("sample")));
    form->SaveButton()->click();

    const QByteArray written = readAll(dir.filePath(QStringLiteral("sample.KTN")));
    QByteArray plain = written;
    UnscrambleHistoryData(plain);
    EXPECT_EQ(written, fixture("ktn.KTN")) << "written, unscrambled:\n" << plain.constData();
    EXPECT_EQ(plain, fixture("ktn.txt").replace("\n", "\r\n"));
}

// The "..." button of the KTN form opens the composite-load dialog on its own inputs.
TEST_F(KtnHistory, CompositeLoadWritesIntoTheFormsInputs) {
    boxes.answerExec([](QDialog* host) {
        TFrmSynthesis* d = FrmSynthesis.data();
        EXPECT_EQ(d->LblLx->text(), "Lx");
        d->SptLoadNum->setValue(3);
        const char* rows[3][4] = {{"10", "-5", "0", "2"}, {"-20", "5", "10", "3"}, {"30", "0", "-4", "5"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                d->rowField(r + 1, c)->setPlainText(QLatin1String(rows[r][c]));
        d->BtnCountClick();
        d->BtnOkClick();
        return host->result();
    });
    form->find<QAbstractButton>(QStringLiteral("SBGravity"))->click();
    EXPECT_EQ(combo("CBLx")->currentText(), "11.00");
    EXPECT_EQ(combo("CBLy")->currentText(), "0.50");
    EXPECT_EQ(combo("CBLz")->currentText(), "1.00");
    EXPECT_EQ(form->find<TRichEdit>(QStringLiteral("CBLoad"))->Text(), "10.00");
    EXPECT_DOUBLE_EQ(button("SBLx")->CurNum, 11.0);
    EXPECT_DOUBLE_EQ(button("SBLoad")->CurNum, 10.0);
    ASSERT_TRUE(FrmSynthesis);
    form->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    EXPECT_FALSE(FrmSynthesis);
}

class KtnHistoryOpen : public KtnHistory {
protected:
    void SetUp() override {
        installHooks();
        writeProgramFolder();
        HistoryDir = dir.path();
        RegisterKTForms();
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
    }
    void TearDown() override {
        UninstallHistory();
        window.reset();
        RegisterSeriesForm(QStringLiteral("KTN"), {});
        KtnHistory::TearDown();
    }
    TFrmKTN* current() const { return dynamic_cast<TFrmKTN*>(window->CurrentSeriesForm.data()); }
    std::unique_ptr<TFrmMainShell> window;
};

TEST_F(KtnHistoryOpen, SavedCalculationComesBackThroughTheHistoryButton) {
    window->RunSeriesButton(window->SeriesButton(QStringLiteral("KTN")));
    TFrmKTN* ktn = current();
    const QPointer<TFrmKTN> first = ktn;
    ASSERT_TRUE(ktn);
    enterSample(ktn);
    const QStringList before = shown(ktn);
    ASSERT_FALSE(ktn->Row(0).value.isEmpty());
    boxes.answerFile(dir.filePath(QStringLiteral("calc")));
    ktn->SaveButton()->click();
    const QString file = dir.filePath(QStringLiteral("calc.KTN"));
    ASSERT_TRUE(QFile::exists(file));

    ktn->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    window->FreeSeriesForms();
    ASSERT_EQ(current(), nullptr);

    boxes.clear();
    boxes.answerFile(file);
    window->SkbHistory->click();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    TFrmKTN* again = current();
    ASSERT_TRUE(again);
    EXPECT_TRUE(first.isNull()) << "the form was freed, not reused";
    EXPECT_EQ(window->nbMainShell->currentIndex(), 1);
    EXPECT_EQ(shown(again), before);
    EXPECT_FALSE(QFile::exists(HistoryIniPath()));
}

} // namespace
