// Calculate judges only what the user chose and the catalogue holds, and every verdict it makes is
// shown: a required list left empty is refused on every form, each row judged in a mounting is shown
// there, a catalogue row that is missing gives its message instead of a limit of 0, and a result
// that is not a number reads as a dash, out of range, on screen, in the report and on the HTML page.
#include "series/AllFormsFixture.h"

#include "core/print/HtmlExport.h"
#include "core/widgets/SkinButton.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "series/kte_variants/KteVariantForm.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

class JudgedRows : public seriestest::AllFormsFixture {
protected:
    static bool anyResult(const series::TSeriesFormEngine* f) {
        for (int n = 0; n <= f->RowCount(); ++n) {
            const series::RowView r = f->Row(n);
            if (!r.value.isEmpty() || !r.range.isEmpty() || !r.verdict.isEmpty())
                return true;
        }
        return f->PrintButton()->isEnabled() || f->SaveButton()->isEnabled();
    }
    static bool shown(const series::TSeriesFormEngine* f, int row) {
        return f->RowWidgetsOf(row)->verdict->isVisibleTo(f);
    }
    // Changes the program folder's catalogue copy.
    void changeCatalogue(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.filePath(QStringLiteral("data/VorskData.db")).toUtf8().constData(), &db), SQLITE_OK);
        // The program's read-ahead may still be reading the file: wait for it, as any writer would.
        sqlite3_busy_timeout(db, 5000);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        const std::string why = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << why;
    }
    void clickCalculate(series::TSeriesFormEngine* f) {
        boxes.clear();
        QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
    }
    static void chooseMounting(series::TSeriesFormEngine* f, int index) {
        QWidget* radio = f->Mountings()[std::size_t(index)].radio;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }
};

// Every list shown whose choice the record carries, left without an entry: "choose an entry" naming
// it, the focus on it, no results, nothing to print or save.
TEST_F(JudgedRows, EveryRequiredListLeftEmptyIsRefused) {
    showWindow();
    int lists = 0;
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        for (const series::InputDef& def : form->Definition().inputs) {
            auto* in = def.control ? form->Input(QLatin1String(def.control)) : nullptr;
            if (!in || !in->combo || in->combo->isEditable() || !in->combo->isVisibleTo(form) ||
                (def.record == series::RecordValue::None && !in->unit))
                continue;
            const std::string what = std::string(l.code) + ' ' + def.control;
            clickCalculate(form);
            ASSERT_TRUE(form->ResultsValid()) << what << ": " << messageTexts().join('|').toStdString();
            const int chosen = in->combo->currentIndex();
            in->combo->setCurrentIndex(-1);
            clickCalculate(form);
            EXPECT_EQ(messageTexts(), QStringList{msg("MSGChooseEntry") + in->label->text()}) << what;
            EXPECT_FALSE(anyResult(form)) << what;
            EXPECT_EQ(QApplication::focusWidget(), in->combo) << what;
            seriestest::Pick(in->combo, chosen);
            ++lists;
        }
    });
    EXPECT_GT(lists, 0);
}

// The same for the lists of the two KTE variant forms, which stand beside the engine.
TEST_F(JudgedRows, EveryListOfAKteVariantFormLeftEmptyIsRefused) {
    RegisterKTEVariantForms();
    showWindow();
    BaseClass->DeBug = false;   // the candidate debug box is for catalogue work
    const struct {
        const char* code;
        std::vector<std::pair<const char*, const char*>> lists;
    } forms[] = {
        {"KTE2",
         {{"CBst", "LblSt"}, {"CBAdjuste1", "LblAdjuste1"}, {"CBAdjuste2", "LblAdjuste2"}, {"CBOption", "LblOption"},
          {"CBWk", "LblWk"}, {"CBMou", "LblMou"}}},
        {"KTEW7KV",
         {{"CBst", "LblSt"}, {"CBAdjuste1", "LblAdjuste1"}, {"CBAdjuste2", "LblAdjuste2"}, {"CBWk", "LblWk"},
          {"CBMou", "LblMou"}}},
    };
    for (const auto& f : forms) {
        QTest::mouseClick(window->SeriesButton(QLatin1String(f.code)), Qt::LeftButton);
        auto* form = dynamic_cast<kte::TKteVariantForm*>(window->CurrentSeriesForm.data());
        ASSERT_TRUE(form) << f.code;
        for (const auto& [name, label] : f.lists) {
            const std::string what = std::string(f.code) + ' ' + name;
            auto* list = form->find<QComboBox>(QLatin1String(name));
            ASSERT_TRUE(list && list->isVisibleTo(form)) << what;
            boxes.clear();
            QTest::mouseClick(form->sbcacle, Qt::LeftButton);
            ASSERT_EQ(form->ActivePage(), 1) << what << ": " << messageTexts().join('|').toStdString();
            QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("btnReturn2")), Qt::LeftButton);
            const int chosen = list->currentIndex();
            list->setCurrentIndex(-1);
            boxes.clear();
            QTest::mouseClick(form->sbcacle, Qt::LeftButton);
            EXPECT_EQ(messageTexts(), QStringList{msg("MSGChooseEntry") + form->find<QLabel>(QLatin1String(label))->text()})
                << what;
            EXPECT_EQ(form->ActivePage(), 0) << what;
            EXPECT_TRUE(form->ShownRows().isEmpty()) << what;
            EXPECT_FALSE(form->skbPrint->isEnabled() || form->skbSave->isEnabled()) << what;
            EXPECT_EQ(QApplication::focusWidget(), list) << what;
            seriestest::Pick(list, chosen);
        }
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
}

// In every mounting of every form a row carries a verdict only where it is seen, and a row that is
// seen and enabled carries one: no judgement hidden, none dropped.
TEST_F(JudgedRows, EveryRowJudgedInAMountingIsShownThere) {
    showWindow();
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        for (std::size_t m = 0; m < form->Mountings().size(); ++m) {
            if (!form->Mountings()[m].radio->isEnabled())
                continue;
            chooseMounting(form, int(m));
            clickCalculate(form);
            const std::string where = std::string(l.code) + " mounting " + std::to_string(m + 1);
            ASSERT_TRUE(form->ResultsValid()) << where << ": " << messageTexts().join('|').toStdString();
            for (const series::ResultRowDef& def : form->Definition().rows) {
                const auto* r = form->RowWidgetsOf(def.number);
                const bool judged = !form->Row(def.number).verdict.isEmpty();
                EXPECT_TRUE(!judged || shown(form, def.number)) << where << " row " << def.number << " judged unseen";
                EXPECT_TRUE(judged || !shown(form, def.number) || !r->verdict->isEnabled())
                    << where << " row " << def.number << " seen without its verdict";
            }
        }
    });
}

// The two rows that used to be judged out of sight: LW6E's load plus attachment on the horizontal
// mounting, LW4R's stroke on the ceiling-wall mounting.
TEST_F(JudgedRows, LimitsOfHiddenRowsAreShownAndJudged) {
    showWindow();
    series::TSeriesFormEngine* lw6e = open("LW6E");
    ASSERT_TRUE(lw6e);
    seriestest::Pick(lw6e->ModelCombo(), 0);   // LW6E6: load and attachment at most 0.5 kg together
    chooseMounting(lw6e, 0);
    seriestest::TypeInto(lw6e, "CBm", QStringLiteral("2"));
    seriestest::TypeInto(lw6e, "CBmb", QStringLiteral("0.04"));
    clickCalculate(lw6e);
    ASSERT_TRUE(lw6e->ResultsValid()) << messageTexts().join('|').toStdString();
    EXPECT_TRUE(shown(lw6e, 4));
    EXPECT_EQ(lw6e->Row(4).value, QStringLiteral("2.040"));
    EXPECT_EQ(lw6e->Row(4).verdict, OutRangeText);
    EXPECT_TRUE(lw6e->Row(4).explainEnabled);
    QTest::mouseClick(lw6e->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);

    series::TSeriesFormEngine* lw4r = open("LW4R");
    ASSERT_TRUE(lw4r);
    seriestest::Pick(lw4r->ModelCombo(), 0);   // LW4R6: stroke at most 20 mm
    chooseMounting(lw4r, 1);
    auto* stroke = lw4r->find<QComboBox>(QStringLiteral("CBSt"));
    seriestest::Pick(stroke, stroke->findText(QStringLiteral("30")));
    clickCalculate(lw4r);
    ASSERT_TRUE(lw4r->ResultsValid()) << messageTexts().join('|').toStdString();
    EXPECT_TRUE(shown(lw4r, 5));
    EXPECT_EQ(lw4r->Row(5).verdict, OutRangeText);
    EXPECT_EQ(lw4r->Row(5).range, QStringLiteral("0.000 ~ 20.000"));
}

// A look-up without its catalogue row (KTV6's air cushion, KTN12's moment at 10 mm) is no limit of
// 0: the catalogue-row message and nothing judged.
TEST_F(JudgedRows, MissingCatalogueRowGivesItsMessageAndNoResults) {
    changeCatalogue("delete from KTV where SeriesName='KTV6' and ks=2;"
                    "delete from KTN where SeriesName='KTN12' and st=10;");
    showWindow();
    const struct {
        const char* code;
        int model;
        const char* list;
        int entry;
    } cases[] = {{"KTV", 1, "CBKs", 1}, {"KTN", 2, "CBst", 0}};
    for (const auto& c : cases) {
        series::TSeriesFormEngine* form = open(c.code);
        ASSERT_TRUE(form) << c.code;
        seriestest::Pick(form->ModelCombo(), c.model);
        seriestest::Pick(form->find<QComboBox>(QLatin1String(c.list)), c.entry);
        clickCalculate(form);
        EXPECT_EQ(messageTexts(), QStringList{msg("MSGCatalogueRowMissing")}) << c.code;
        EXPECT_FALSE(anyResult(form)) << c.code;
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
}

class NotANumber : public seriestest::WiredFixture<ktntest::KtnForm> {};

// A library answer that is not a number (the energy, the mass, and the moment limit of rows 4 and 5)
// shows a dash where the number would be, also after a click on the row's unit; the rows are out of range with their explanation, and neither the
// form nor the print record, the report or the HTML page holds "nan" or "inf".
TEST_F(NotANumber, ShowsADashOutOfRangeEverywhere) {
    const series::SeriesDefinition& d = form->Definition();
    const std::size_t energy = d.offset("Energy");
    const std::size_t momentMax = d.offset("StaticMomentMax");
    const std::size_t mass = d.offset("m");
    series::SeriesFormHooks::Calculator = [=](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        const MomentCallResult result = CallMomentLibrary(in, out, QStringLiteral(KVS_APP_DIR "/libMoment.so"));
        for (const std::size_t offset : {energy, momentMax, mass})
            moment::WriteDouble(out.Data, offset, std::numeric_limits<double>::quiet_NaN());
        return result;
    };
    enterPrintableInputs();
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(form->Row(2).value, QStringLiteral("-"));
    EXPECT_EQ(form->Row(3).value, QStringLiteral("-"));
    // Another unit makes no number of it either.
    QTest::mouseClick(form->RowWidgetsOf(3)->unit, Qt::LeftButton);
    EXPECT_EQ(form->Row(3).value, QStringLiteral("-"));
    for (int row : {2, 3, 4, 5}) {
        EXPECT_EQ(form->Row(row).verdict, OutRangeText) << row;
        EXPECT_TRUE(form->Row(row).explainEnabled) << row;
    }
    EXPECT_TRUE(form->Row(4).range.endsWith(RangeSeparatorText + QStringLiteral("-"))) << form->Row(4).range.toStdString();

    const QRegularExpression noNumber(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    for (int row = 0; row < form->RowCount(); ++row) {
        const series::RowView r = form->Row(row);
        EXPECT_FALSE((r.value + r.range).contains(noNumber)) << row << ": " << (r.value + r.range).toStdString();
    }
    QString pdfText;
    const TPrintPara printed = print(&pdfText);
    ASSERT_FALSE(printed.Results.isEmpty());
    for (const TResultValue& r : printed.Results)
        EXPECT_FALSE((r.Value + r.Range).contains(noNumber)) << (r.Value + r.Range).toStdString();
    const QString page = BuildHtmlPage(printed, QStringLiteral("KVS"), QStringLiteral("KTN")).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(HtmlText(OutRangeText)));
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("\\bnan\\b|\\binf\\b"),
                                                  QRegularExpression::CaseInsensitiveOption)));
    EXPECT_FALSE(pdfText.contains(QRegularExpression(QStringLiteral("\\bnan\\b|\\binf\\b"),
                                                     QRegularExpression::CaseInsensitiveOption)));
}

} // namespace
