// A history file saved with another mounting than the first comes back with everything that
// mounting's click sets: the picture frame on its picture, its own inputs and rows shown and the
// others hidden. Run over every registered form with more than one mounting.
#include "series/AllFormsFixture.h"

#include "core/history/History.h"
#include "core/widgets/StdControls.h"
#include "series/engine/SeriesServices.h"

#include <QLabel>
#include <QRadioButton>

namespace {

class HistoryMounting : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        InstallSeriesServices();
        AllFormsFixture::SetUp();
        HistoryDir = dir.path();
        InstallHistory();
        showWindow();
    }
    void TearDown() override {
        UninstallHistory();
        window.reset();
        seriestest::RemoveSeriesHooks();
        SaveHistoryDlg.reset();
        AllFormsFixture::TearDown();
    }
    // What the mounting decides: the framed picture, and which inputs and rows are shown.
    static QStringList mountingState(series::TSeriesFormEngine* f) {
        QStringList out;
        out << QStringLiteral("mounting=%1").arg(f->MountingIndex());
        QWidget* frame = BaseClass->HighlightShape;
        for (const auto& m : f->Mountings())
            if (frame && frame->isVisible() && frame->parentWidget() == m.picture->parentWidget() &&
                frame->geometry().contains(m.picture->geometry()))
                out << QStringLiteral("framed=") + m.picture->objectName();
        // Captions and hints that follow the mounting (the hints are not in the file).
        for (const series::MountingText& t : f->Definition().mountingTexts)
            if (auto* label = f->find<QLabel>(QLatin1String(t.component)))
                out << QLatin1String(t.component) + QLatin1Char('=') + label->text() + QLatin1Char('|') + hintOf(label);
        for (const series::InputDef& def : f->Definition().inputs)
            if (def.control)
                out << QLatin1String(def.control) + QStringLiteral("=%1").arg(f->Input(QLatin1String(def.control))->control()->isVisibleTo(f));
        for (int n = 0; n <= f->RowCount(); ++n)
            if (const auto* r = f->RowWidgetsOf(n))
                out << QStringLiteral("row%1=%2").arg(n).arg(r->value->isVisibleTo(f));
        return out;
    }
};

TEST_F(HistoryMounting, RestoredMountingRunsItsClick) {
    int checked = 0;
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        if (form->Mountings().size() < 2)
            return;
        QTest::mouseClick(form->Mountings().back().radio, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(form->MountingIndex(), int(form->Mountings().size()) - 1) << l.code;
        QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
        ASSERT_TRUE(form->ResultsValid()) << l.code;
        const QStringList before = mountingState(form);
        ASSERT_TRUE(before.contains(QStringLiteral("framed=") + form->Mountings().back().picture->objectName()))
            << l.code;

        const QString name = dir.filePath(QStringLiteral("m_") + QLatin1String(l.code));
        boxes.answerFile(name);
        form->SaveButton()->click();
        const QString file = name + QLatin1Char('.') + form->HistoryKey();
        ASSERT_TRUE(QFile::exists(file)) << l.code;

        form->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
        window->FreeSeriesForms();
        boxes.clear();
        boxes.answerFile(file);
        window->SkbHistory->click();
        auto* again = dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
        ASSERT_TRUE(again) << l.code << ": " << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(messageTexts().isEmpty()) << l.code << ": " << messageTexts().join('|').toStdString();
        EXPECT_EQ(mountingState(again).join('\n').toStdString(), before.join('\n').toStdString()) << l.code;
        EXPECT_TRUE(again->ResultsValid()) << l.code;
        ++checked;
    });
    EXPECT_GT(checked, 0);
}

} // namespace

namespace {

// A history file of a series whose button the sales area disables still opens that series: the file
// names the launcher, and the launcher runs whatever the button's state.
TEST_F(HistoryMounting, FileOfASeriesDisabledForTheSalesAreaStillOpens) {
    series::TSeriesFormEngine* form = open("NUR");
    ASSERT_TRUE(form);
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    const QStringList rows = seriestest::ShownRows(form, 1, 3);
    const QString name = dir.filePath(QStringLiteral("nur_europe"));
    boxes.answerFile(name);
    form->SaveButton()->click();
    const QString file = name + QStringLiteral(".NUR");
    ASSERT_TRUE(QFile::exists(file));
    form->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    window->FreeSeriesForms();

    BaseClass->AreaProduct = 2;   // Europe: NUR is not sold there
    window->EnableSeriesByArea();
    ASSERT_FALSE(window->SeriesButton(QStringLiteral("NUR"))->isEnabled());

    boxes.clear();
    boxes.answerFile(file);
    QTest::mouseClick(window->SkbHistory, Qt::LeftButton);
    auto* again = dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Definition().code, QStringLiteral("NUR"));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(seriestest::ShownRows(again, 1, 3), rows);
}

} // namespace
