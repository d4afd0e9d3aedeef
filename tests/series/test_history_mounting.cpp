// A history file saved with another mounting than the first comes back with everything that
// mounting's click sets: the picture frame on its picture, its own inputs and rows shown and the
// others hidden. Run over every registered form with more than one mounting; a result row's
// switched unit comes back on every form.
#include "series/AllFormsFixture.h"

#include "core/history/History.h"
#include "core/units/UnitManag.h"
#include "core/widgets/SpeedButtonEx.h"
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
    // Saves the form's calculation through Save as <prefix><code>: the file, empty when none was written.
    QString save(series::TSeriesFormEngine* form, const SeriesLauncher& l, const char* prefix) {
        const QString name = dir.filePath(QLatin1String(prefix) + QLatin1String(l.code));
        boxes.answerFile(name);
        form->SaveButton()->click();
        const QString file = name + QLatin1Char('.') + form->HistoryKey();
        return QFile::exists(file) ? file : QString();
    }
    // Leaves and frees the form and opens the file through the History button: the form it came back into.
    series::TSeriesFormEngine* leaveAndReopen(series::TSeriesFormEngine* form, const QString& file) {
        form->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
        window->FreeSeriesForms();
        boxes.clear();
        boxes.answerFile(file);
        window->SkbHistory->click();
        return dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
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

        const QString file = save(form, l, "m_");
        ASSERT_FALSE(file.isEmpty()) << l.code;

        series::TSeriesFormEngine* again = leaveAndReopen(form, file);
        ASSERT_TRUE(again) << l.code << ": " << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(messageTexts().isEmpty()) << l.code << ": " << messageTexts().join('|').toStdString();
        EXPECT_EQ(mountingState(again).join('\n').toStdString(), before.join('\n').toStdString()) << l.code;
        EXPECT_TRUE(again->ResultsValid()) << l.code;
        ++checked;
    });
    EXPECT_GT(checked, 0);
}

// A result row switched to another unit before saving comes back in that unit, value and range as
// they were, and steps on from it: the file's unit stands, not the one a calculation would choose.
TEST_F(HistoryMounting, SwitchedResultUnitComesBack) {
    int checked = 0;
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
        ASSERT_TRUE(form->ResultsValid()) << l.code;
        int number = -1;   // the first shown row with a unit to switch to

        for (int n = 0; n <= form->RowCount() && number < 0; ++n)
            if (const auto* r = form->RowWidgetsOf(n); r && r->bound() && r->unit->isVisibleTo(form) &&
                                                        r->unit->isEnabled() && r->unit->Para &&
                                                        r->unit->Para->Pops.size() > 1)
                number = n;
        if (number < 0)
            return;   // no row of this form has another unit
        const QString unitBefore = form->Row(number).unit;
        QTest::mouseClick(form->RowWidgetsOf(number)->unit, Qt::LeftButton);
        ASSERT_NE(form->Row(number).unit, unitBefore) << l.code << " row " << number;
        const QStringList before = seriestest::ShownRows(form, 0, form->RowCount());

        const QString file = save(form, l, "u_");
        ASSERT_FALSE(file.isEmpty()) << l.code;
        QTest::mouseClick(form->RowWidgetsOf(number)->unit, Qt::LeftButton);   // where the next click leads
        const QStringList next = seriestest::ShownRows(form, number, number);
        series::TSeriesFormEngine* again = leaveAndReopen(form, file);
        ASSERT_TRUE(again) << l.code << ": " << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(messageTexts().isEmpty()) << l.code << ": " << messageTexts().join('|').toStdString();
        EXPECT_EQ(seriestest::ShownRows(again, 0, again->RowCount()).join('\n').toStdString(),
                  before.join('\n').toStdString())
            << l.code;
        QTest::mouseClick(again->RowWidgetsOf(number)->unit, Qt::LeftButton);
        EXPECT_EQ(seriestest::ShownRows(again, number, number), next) << l.code;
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

namespace {

using seriestest::Pick;
using seriestest::TypeInto;

// A KTN file whose cushion choice no list holds (far beyond any list, or past the two entries of
// KTN12) is refused with the history message: nothing is calculated, and a form the file gave
// nothing to keeps what the user left in it.
TEST_F(HistoryMounting, FileNamingAChoiceNoListHoldsIsRefused) {
    series::TSeriesFormEngine* form = open("KTN");
    ASSERT_TRUE(form);
    Pick(form->ModelCombo(), 2);
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(form->ResultsValid());
    const QString saved = dir.filePath(QStringLiteral("ktn_choice"));
    boxes.answerFile(saved);
    form->SaveButton()->click();
    QFile file(saved + QStringLiteral(".KTN"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray plain = file.readAll();
    file.close();
    UnscrambleHistoryData(plain);
    ASSERT_TRUE(plain.contains("\r\nCBKs.ItemIndex=0\r\n"));

    TypeInto(form, "CBPress", QStringLiteral("0.4"));   // what the user has now: another input, no results
    form->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    // The form as showing it again leaves it, which is all a refused file may do to it.
    form = open("KTN");
    ASSERT_TRUE(form);
    const QString pressureBefore = form->Input(QStringLiteral("CBPress"))->text();
    const QString modelBefore = form->ModelCombo()->currentText();
    const QStringList rowsBefore = seriestest::ShownRows(form, 0, form->RowCount());
    form->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();

    for (const char* index : {"2147483647", "2"}) {
        SCOPED_TRACE(index);
        QByteArray edited = plain;
        edited.replace("\r\nCBKs.ItemIndex=0\r\n", "\r\nCBKs.ItemIndex=" + QByteArray(index) + "\r\n");
        ScrambleHistoryData(edited);
        const QString path = dir.filePath(QStringLiteral("ktn_choice_%1.KTN").arg(QLatin1String(index)));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(edited);
        out.close();

        boxes.clear();
        boxes.answerFile(path);
        QTest::mouseClick(window->SkbHistory, Qt::LeftButton);
        ASSERT_EQ(messageTexts().size(), 1);
        EXPECT_EQ(messageTexts().first(), msg("MSG0040") + QFileInfo(path).fileName() + msg("MSG0041"));
        EXPECT_EQ(window->nbMainShell->currentIndex(), 0);
        EXPECT_FALSE(QFile::exists(HistoryIniPath()));
        auto* shown = dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
        if (!shown)
            continue;
        EXPECT_TRUE(shown->isHidden());
        EXPECT_FALSE(shown->ResultsValid());
        if (QLatin1String(index) == QLatin1String("2147483647")) {
            EXPECT_EQ(shown->Input(QStringLiteral("CBPress"))->text(), pressureBefore);
            EXPECT_EQ(shown->ModelCombo()->currentText(), modelBefore);
            EXPECT_EQ(seriestest::ShownRows(shown, 0, shown->RowCount()), rowsBefore);
        }
    }
}

} // namespace
