// The rules of the NQ and compact forms on the library that the conformance suite does not see: the
// lists that follow another input are built for the restored choices before a history file chooses
// in them, and each form's stroke lists.
#include "series/SeriesFixture.h"

#include "core/dialogs/FrmMsg.h"
#include "core/widgets/StdControls.h"
#include "series/nq/NQForms.h"

#include <QTest>

#include <cmath>

namespace {

using namespace seriestest;
using series::TSeriesFormEngine;

class NqLibraryForms : public HistoryFixture<TSeriesFormEngine> {
protected:
    NqLibraryForms() : HistoryFixture("", RegisterNQForms) {}

    TSeriesFormEngine* open(const char* code) {
        TSeriesFormEngine* f = openFromButton(code);
        boxes.clear();
        return f;
    }
    static QComboBox* combo(const TSeriesFormEngine* f, const char* name) {
        return f->find<QComboBox>(QLatin1String(name));
    }
    static QStringList entries(const TSeriesFormEngine* f, const char* name) {
        QStringList out;
        const QComboBox* c = combo(f, name);
        for (int i = 0; c && i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static void pickText(const TSeriesFormEngine* f, const char* name, const char* text) {
        QComboBox* c = combo(f, name);
        ASSERT_TRUE(c) << name;
        const int i = c->findText(QLatin1String(text));
        ASSERT_GE(i, 0) << name << " has no " << text;
        Pick(c, i);
    }
    void pickModel(TSeriesFormEngine* f, const char* model) {
        const int i = f->ModelCombo()->findText(QLatin1String(model));
        ASSERT_GE(i, 0) << model;
        Pick(f->ModelCombo(), i);
    }
    // Saves, frees the form and opens the file again through the History button.
    TSeriesFormEngine* saveAndReopen(TSeriesFormEngine* f, const char* name) {
        const QString file = save(f, name, f->HistoryKey().toLatin1().constData());
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        freeAndReopen(f, file);
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
        return current();
    }
};

// A stroke only the restored model builds comes back in that model's list.
TEST_F(NqLibraryForms, NquRestoresTheStrokeListOfTheSavedModel) {
    TSeriesFormEngine* f = open("NQU");
    ASSERT_TRUE(f);
    EXPECT_EQ(entries(f, "CBLL").last(), QStringLiteral("30"));   // NQU6 up to 30 mm
    pickModel(f, "NQU10");
    ASSERT_EQ(entries(f, "CBLL").last(), QStringLiteral("50"));
    pickText(f, "CBLL", "50");
    TypeInto(f, "CBP", QStringLiteral("0.5"));
    QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(f->ResultsValid());
    const series::RowView mass = f->Row(3);

    TSeriesFormEngine* again = saveAndReopen(f, "nqu10");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ModelCombo()->currentText(), QStringLiteral("NQU10"));
    EXPECT_EQ(entries(again, "CBLL").last(), QStringLiteral("50"));
    EXPECT_EQ(combo(again, "CBLL")->currentText(), QStringLiteral("50"));
    EXPECT_EQ(again->Row(3).range, mass.range);
}

// Two bores share each stroke list; from bore 50 up one list serves all.
TEST_F(NqLibraryForms, VekStrokeListsByBore) {
    TSeriesFormEngine* f = open("VEK");
    ASSERT_TRUE(f);
    const struct {
        const char* model;
        const char* last;
    } cases[] = {{"VEK12", "50"}, {"VEK16", "50"}, {"VEK20", "75"}, {"VEK40", "100"}, {"VEK50", "200"},
                 {"VEK100", "200"}};
    for (const auto& c : cases) {
        pickModel(f, c.model);
        EXPECT_EQ(entries(f, "CBSt").last(), QLatin1String(c.last)) << c.model;
    }
}

// Every value and limit with four significant digits at most; five integer digits or more read in
// exponent form, in whatever unit the row shows.
TEST_F(NqLibraryForms, VekShowsFourSignificantDigits) {
    TSeriesFormEngine* f = open("VEK");
    ASSERT_TRUE(f);
    pickModel(f, "VEK100");
    TypeInto(f, "CBP", QStringLiteral("0.55"));
    TypeInto(f, "CBVa", QStringLiteral("333.3"));   // 466.62 mm/s at the end: 466.6 to four digits
    TRichEdit* load = f->Input(QStringLiteral("CBLoad"))->edit;
    QTest::mouseClick(load, Qt::LeftButton);
    QTest::keyClick(load, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(load, QStringLiteral("12.5"));
    QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(f->ResultsValid()) << messageTexts().join(QLatin1Char('|')).toStdString();
    // Digits that carry the number: no leading zeros, no zeros that only fill the decimals.
    const auto significant = [](QString t) {
        t = t.trimmed();
        if (const int e = int(t.indexOf(QLatin1Char('E'))); e >= 0)
            t = t.left(e);
        t.remove(QLatin1Char('-'));
        if (t.contains(QLatin1Char('.')))
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
        t.remove(QLatin1Char('.'));
        while (t.startsWith(QLatin1Char('0')))
            t.remove(0, 1);
        return int(t.size());
    };
    int exponents = 0;
    const auto check = [&](const QString& text, const std::string& what) {
        EXPECT_LE(significant(text), 4) << what << ": " << text.toStdString();
        if (text.contains(QLatin1Char('E')))
            ++exponents;
        else
            EXPECT_LT(std::abs(text.toDouble()), 10000.0) << what << ": " << text.toStdString();
    };
    // Every row through each unit of its button (in grams the load reads 1.250E+004).
    for (int n = 1; n <= 3; ++n) {
        const auto* row = f->RowWidgetsOf(n);
        ASSERT_TRUE(row && row->unit) << n;
        for (int unit = 0; unit < 5; ++unit) {
            const series::RowView r = f->Row(n);
            const std::string what = "row " + std::to_string(n) + " in " + r.unit.toStdString();
            check(r.value, what);
            for (const QString& end : r.range.split(RangeSeparatorText))
                check(end, what + ", range");
            QTest::mouseClick(row->unit, Qt::LeftButton);
        }
    }
    EXPECT_GT(exponents, 0);
}

// Lists and captions the frame forms' layout has but nothing here reads exist, hidden, with their
// names: the history files of these forms carry them.
TEST_F(NqLibraryForms, FrameFormsKeepTheirUnusedControlsHidden) {
    const struct {
        const char* code;
        std::vector<const char*> hidden;
    } cases[] = {
        {"NQI", {"CBKs", "CBInOut", "LBLKs", "LBLInOut", "LBLMS1", "LBLMS2", "CBL2", "SBL2", "LBLL2"}},
        {"NQAY", {"CBKs", "CBInOut", "LBLKs", "LBLInOut", "LBLMS1", "LBLMS2"}},
        {"NQAX", {"CBKs", "CBInOut", "LBLKs", "LBLInOut", "LBLMS1", "LBLMS2"}},
    };
    for (const auto& c : cases) {
        TSeriesFormEngine* f = open(c.code);
        ASSERT_TRUE(f) << c.code;
        for (int m = 0; m < int(f->Mountings().size()); ++m) {
            QTest::mouseClick(f->Mountings()[std::size_t(m)].radio, Qt::LeftButton, {}, QPoint(5, 5));
            for (const char* name : c.hidden) {
                QWidget* w = f->find<QWidget>(QLatin1String(name));
                ASSERT_TRUE(w) << c.code << " " << name;
                EXPECT_FALSE(w->isVisible()) << c.code << " " << name << " in mounting " << m;
            }
        }
        // Calculating reads nothing hidden: no box about an empty hidden field.
        QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
        EXPECT_TRUE(f->ResultsValid()) << c.code;
        EXPECT_TRUE(messageTexts().isEmpty()) << c.code << ": " << messageTexts().join(QLatin1Char('|')).toStdString();
    }
    // The IN/OUT list is the layout's, with its two entries.
    TSeriesFormEngine* f = open("NQAY");
    ASSERT_TRUE(f);
    EXPECT_EQ(entries(f, "CBInOut"), (QStringList{"IN", "OUT"}));
}

// The stopper has strokes of its own; the transfer speed is typed in either unit of its button and the
// result row shows that one speed in m/min, caption and value agreeing; the file brings back the
// stopper's stroke list.
TEST_F(NqLibraryForms, StoppersTakeTheTransferSpeedInEitherUnitAndComeBackWithTheirStrokes) {
    const struct {
        const char* code;
        const char* model;
        const char* lastStroke;         // of the first mounting's list and of the stopper's
        const char* stopperLastStroke;
        std::size_t stopper;            // mounting index
        int speedRow, massRow;
        std::size_t speedField;         // record offset of the transfer speed
    } cases[] = {
        {"NQAT", "NQAT50", "100", "30", 2, 6, 7, 176},
        {"NQA", "NQAM32-Z", "100", "50", 2, 6, 7, 184},
        {"NQAH", "NQAHM32-Z", "100", "30", 3, 4, 5, 168},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TSeriesFormEngine* f = open(c.code);
        ASSERT_TRUE(f);
        pickModel(f, c.model);
        EXPECT_EQ(entries(f, "CBst").last(), QLatin1String(c.lastStroke));
        QTest::mouseClick(f->Mountings()[c.stopper].radio, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(f->MountingIndex(), int(c.stopper));
        ASSERT_EQ(entries(f, "CBst").last(), QLatin1String(c.stopperLastStroke));
        pickText(f, "CBst", "20");
        TypeInto(f, "CBMh", QStringLiteral("10"));
        TypeInto(f, "CBL", QStringLiteral("30"));
        auto* unit = f->find<QAbstractButton>(QStringLiteral("SBVh"));
        ASSERT_TRUE(unit);
        const struct {
            const char* typed;
            const char* unitShown;
        } speeds[] = {{"250", "mm/s"}, {"15", "m/min"}};
        for (const auto& speed : speeds) {
            SCOPED_TRACE(speed.unitShown);
            for (int i = 0; i < 4 && unit->text() != QLatin1String(speed.unitShown); ++i)
                QTest::mouseClick(unit, Qt::LeftButton);
            ASSERT_EQ(unit->text(), QLatin1String(speed.unitShown));
            TypeInto(f, "CBVh", QLatin1String(speed.typed));
            QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
            ASSERT_TRUE(f->ResultsValid());
            const series::RowView row = f->Row(c.speedRow);
            EXPECT_EQ(row.unit, QStringLiteral("m/min"));
            EXPECT_EQ(row.value, QStringLiteral("15.000"));
            EXPECT_EQ(row.verdict, InRangeText);
            EXPECT_DOUBLE_EQ(f->Record().Double(c.speedField), 15);   // held in m/min, as parameter 931
        }
        EXPECT_EQ(f->Row(c.massRow).verdict, InRangeText);

        TSeriesFormEngine* again = saveAndReopen(f, c.code);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->MountingIndex(), int(c.stopper));
        EXPECT_EQ(entries(again, "CBst").last(), QLatin1String(c.stopperLastStroke));
        EXPECT_EQ(combo(again, "CBst")->currentText(), QStringLiteral("20"));
        EXPECT_EQ(again->Row(c.speedRow).value, QStringLiteral("15.000"));
        QTest::mouseClick(again->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
        window->FreeSeriesForms();
    }
}

// Mode 4 offers the slide-bearing models only and has strokes of its own; a mounting change keeps the
// model where the list has it; beside the plate the load mass is explained by the plate's turning.
TEST_F(NqLibraryForms, NqahModelsStrokesAndExplanationByMounting) {
    TSeriesFormEngine* f = open("NQAH");
    ASSERT_TRUE(f);
    pickModel(f, "NQAHL100-Z");
    EXPECT_EQ(entries(f, "CBst").last(), QStringLiteral("200"));
    QTest::mouseClick(f->Mountings()[1].radio, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->ModelCombo()->currentText(), QStringLiteral("NQAHL100-Z"));
    QTest::mouseClick(f->Mountings()[3].radio, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->ModelCombo()->count(), 8);
    EXPECT_EQ(f->ModelCombo()->currentText(), QStringLiteral("NQAHM20-Z"));
    pickModel(f, "NQAHM100-Z");
    EXPECT_EQ(entries(f, "CBst").last(), QStringLiteral("50"));

    QTest::mouseClick(f->Mountings()[2].radio, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->ModelCombo()->count(), 16);
    EXPECT_EQ(f->ModelCombo()->currentText(), QStringLiteral("NQAHM100-Z"));
    TypeInto(f, "CBPress", QStringLiteral("0.5"));
    TypeInto(f, "CBL2", QStringLiteral("500"));
    f->Input(QStringLiteral("CBLoad"))->edit->setPlainText(QStringLiteral("200"));   // turns the plate too far
    QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(f->ResultsValid());
    ASSERT_EQ(f->Row(3).verdict, OutRangeText);
    QTest::mouseClick(f->find<QAbstractButton>(QStringLiteral("SBShuoming3")), Qt::LeftButton);
    ASSERT_TRUE(FrmMsg);
    EXPECT_EQ(FrmMsg->LblRant->text(), BaseClass->Lan->GetMessageText(QStringLiteral("NQAH06")));
}

// The cushion and the mounting choose the stroke list; the stopper offers the slide-bearing models.
TEST_F(NqLibraryForms, NqaStrokesFollowBoreCushionAndMounting) {
    TSeriesFormEngine* f = open("NQA");
    ASSERT_TRUE(f);
    const auto strokesEndAt = [&](const char* model, int cushion, const char* last) {
        SCOPED_TRACE(std::string(model) + " cushion " + std::to_string(cushion));
        pickModel(f, model);
        Pick(combo(f, "CBKs"), cushion);
        EXPECT_EQ(entries(f, "CBst").last(), QLatin1String(last));
    };
    // Bore 12 has no air cushion: its second entry is the shock absorber.
    pickModel(f, "NQAM12-Z");
    EXPECT_EQ(entries(f, "CBKs").size(), 2);
    strokesEndAt("NQAM12-Z", 1, "50");
    strokesEndAt("NQAM16-Z", 0, "50");
    strokesEndAt("NQAM16-Z", 1, "30");
    strokesEndAt("NQAL25-Z", 1, "100");
    strokesEndAt("NQAM25-Z", 2, "75");
    strokesEndAt("NQAL63-Z", 1, "100");
    strokesEndAt("NQAM80-Z", 0, "100");
    strokesEndAt("NQAM80-Z", 1, "200");

    pickModel(f, "NQAL40-Z");
    QTest::mouseClick(f->Mountings()[2].radio, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->ModelCombo()->count(), 10);
    EXPECT_EQ(f->ModelCombo()->currentText(), QStringLiteral("NQAM12-Z"));
    EXPECT_EQ(entries(f, "CBst").last(), QStringLiteral("20"));
    pickModel(f, "NQAM25-Z");
    EXPECT_EQ(entries(f, "CBst").last(), QStringLiteral("30"));
    pickModel(f, "NQAM100-Z");
    EXPECT_EQ(entries(f, "CBst").last(), QStringLiteral("50"));
    QTest::mouseClick(f->Mountings()[0].radio, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->ModelCombo()->count(), 20);
    EXPECT_EQ(f->ModelCombo()->currentText(), QStringLiteral("NQAM100-Z"));
}

// Sold as NQA-Z: the record and the catalogue know the model without the suffix; the shock absorber
// of bore 12 is cushion 3; a file brings back the cushion and a stroke only that cushion's list has.
TEST_F(NqLibraryForms, NqaSendsTheCatalogueNamesAndComesBackWithTheCushionsStrokes) {
    TSeriesFormEngine* f = open("NQA");
    ASSERT_TRUE(f);
    // The code as sold comes with a blank before it, in the window's title and the printed one.
    EXPECT_TRUE(f->TitlePanel()->Caption().startsWith(QStringLiteral(" NQA-Z "))) << f->TitlePanel()->Caption().toStdString();
    EXPECT_EQ(f->PrintData().seriesTitle, QStringLiteral(" NQA-Z Series"));
    pickModel(f, "NQAM12-Z");
    Pick(combo(f, "CBKs"), 1);
    TypeInto(f, "CBPress", QStringLiteral("0.5"));
    QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(f->ResultsValid());
    EXPECT_EQ(f->Record().ModelText(), QStringLiteral("NQAM12"));
    EXPECT_DOUBLE_EQ(f->Record().Double(144), 3);

    pickModel(f, "NQAM80-Z");
    Pick(combo(f, "CBKs"), 1);
    pickText(f, "CBst", "200");
    QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(f->ResultsValid());
    EXPECT_EQ(f->HistoryKey(), QStringLiteral("NQA-Z"));
    TSeriesFormEngine* again = saveAndReopen(f, "nqa80");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ModelCombo()->currentText(), QStringLiteral("NQAM80-Z"));
    EXPECT_EQ(combo(again, "CBKs")->currentIndex(), 1);
    EXPECT_EQ(entries(again, "CBst").last(), QStringLiteral("200"));
    EXPECT_EQ(combo(again, "CBst")->currentText(), QStringLiteral("200"));
}

// A change of cushion rebuilds the stroke list at once; the file brings back cushion and stroke in the
// lists they were chosen in; the row-4 explanation follows the restored mounting.
TEST_F(NqLibraryForms, NqakCushionRebuildsTheStrokesAndARestoreExplainsAsItsMounting) {
    TSeriesFormEngine* f = open("NQAK");
    ASSERT_TRUE(f);
    pickModel(f, "NQAK80-Z");
    ASSERT_EQ(entries(f, "CBLL").last(), QStringLiteral("100"));
    Pick(combo(f, "CBKs"), 1);
    ASSERT_EQ(entries(f, "CBLL").last(), QStringLiteral("200"));
    pickText(f, "CBLL", "150");
    QTest::mouseClick(f->Mountings()[1].radio, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(f->MountingMode(), 2);
    TypeInto(f, "CBP", QStringLiteral("0.5"));
    f->Input(QStringLiteral("CBM"))->edit->setPlainText(QStringLiteral("400"));   // far beyond the rods
    QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(f->ResultsValid());
    EXPECT_EQ(f->Record().ModelText(), QStringLiteral("NQAK80"));
    ASSERT_EQ(f->Row(4).verdict, OutRangeText);

    TSeriesFormEngine* again = saveAndReopen(f, "nqak80");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->MountingMode(), 2);
    EXPECT_EQ(combo(again, "CBKs")->currentIndex(), 1);
    EXPECT_EQ(combo(again, "CBLL")->currentText(), QStringLiteral("150"));
    EXPECT_EQ(entries(again, "CBLL").last(), QStringLiteral("200"));
    auto* explain = again->find<QAbstractButton>(QStringLiteral("Btexplain4"));
    ASSERT_TRUE(explain && explain->isEnabled());
    QTest::mouseClick(explain, Qt::LeftButton);
    ASSERT_TRUE(FrmMsg);
    EXPECT_EQ(FrmMsg->Lblmsg->text(), BaseClass->Lan->GetMessageText(QStringLiteral("NQAK07")));
    EXPECT_EQ(FrmMsg->LblRant->text(), BaseClass->Lan->GetMessageText(QStringLiteral("NQAK08")));
}

} // namespace
