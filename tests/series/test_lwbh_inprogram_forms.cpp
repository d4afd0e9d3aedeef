// The BHE and LW4N-Z forms' own rules, through clicks and keys: BHE's mountings (angle locked or
// free, inputs and rows of the vertical mounting), its end-stop row and the speed range the
// expression library answers; LW4N-Z's stop-method and cushion lists, its energy row, the long-stroke
// refusals, the stroke range per size, its explanation labels and a model without catalogue data.
#include "series/SeriesFixture.h"
#include "series/lw_bh/FrmBHE.h"
#include "series/lw_bh/FrmLW4N_Z.h"

#include "core/DataModule.h"
#include "core/dialogs/FrmMsg.h"
#include "core/widgets/StdControls.h"

#include <QAccessible>
#include <QRadioButton>

#include <functional>

using namespace seriestest;

namespace {

class BheForm : public SeriesFormFixture<TFrmBHE> {
protected:
    BheForm() : SeriesFormFixture("BHE", 49) {}

    // On the button's circle: a short caption ("Wall") leaves the middle of the button empty.
    void mounting(int index) {
        QRadioButton* radio = form->Mountings()[std::size_t(index)].radio;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    // BHEM20, 0.5 MPa, 150 mm/s, 2 kg, overhangs 20, 10, 10: the documented example.
    void enterConditions(const char* speed = "150") {
        chooseModel(2);
        type("CBPress", QStringLiteral("0.5"));
        type("cbAVGV", QLatin1String(speed));
        typeLoad(QStringLiteral("2"));
        if (combo("CBLx")->isVisibleTo(form.get())) {
            choose("CBinout", 1);   // extending, on the full bore
            type("CBLx", QStringLiteral("20"));
            type("CBLy", QStringLiteral("10"));
            type("CBLz", QStringLiteral("10"));
        }
    }
};

TEST_F(BheForm, MountingsLockTheAngleAndTheVerticalShowsThreeRows) {
    const struct {
        int mounting;
        const char* angle;   // null: free
        bool inputsShown;
    } cases[] = {{0, "0", true}, {1, "90", true}, {2, nullptr, true}, {3, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mounting);
        mounting(c.mounting);
        EXPECT_EQ(combo("CBtheta")->isVisibleTo(form.get()), c.inputsShown);
        EXPECT_EQ(combo("CBKs")->isVisibleTo(form.get()), c.inputsShown);
        EXPECT_EQ(combo("CBLz")->isVisibleTo(form.get()), c.inputsShown);
        // The vertical load hangs on the rod: nothing for the composite-load dialog to combine.
        EXPECT_EQ(button("SBGravity")->isEnabled(), c.inputsShown);
        if (c.angle) {
            EXPECT_EQ(combo("CBtheta")->currentText(), QLatin1String(c.angle));
            EXPECT_FALSE(combo("CBtheta")->isEnabled());
        } else if (c.inputsShown) {
            EXPECT_TRUE(combo("CBtheta")->isEnabled());
        }
        enterConditions();
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        for (int row = 4; row <= 8; ++row)
            EXPECT_EQ(form->Row(row).value.isEmpty(), !c.inputsShown) << row;
        if (!c.inputsShown) {
            EXPECT_EQ(form->Row(3).range, QStringLiteral("0.00 ~ 5.000"));   // mmax2 of BHEM20
        }
    }
    // Print: the vertical mounting prints neither angle, direction nor overhangs, nor rows 4 to 9.
    const series::SeriesPrintData print = form->PrintData();
    EXPECT_EQ(print.inputs.size(), 6);
    EXPECT_EQ(print.results.size(), 3);
}

TEST_F(BheForm, ShockAbsorbersAddTheEnergyRowAndFourDigitValues) {
    mounting(0);
    enterConditions();
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    EXPECT_TRUE(form->Row(9).value.isEmpty());   // rubber bumpers: the energy is not rated
    const auto energyRowShown = [this] {
        const auto* r = form->RowWidgetsOf(9);
        return r->name->isVisibleTo(form.get()) && r->value->isVisibleTo(form.get()) &&
               r->verdict->isVisibleTo(form.get());
    };
    EXPECT_FALSE(energyRowShown());   // not a greyed row: no row at all
    mounting(1);
    EXPECT_FALSE(energyRowShown());   // a mounting click brings back the rows of its layout only
    EXPECT_EQ(form->Row(8).value, QString());
    mounting(0);
    calculate();
    EXPECT_EQ(form->Row(8).value, QStringLiteral("0.006"));   // load ratio 0.006239 to four digits
    choose("CBKs", 1);
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    EXPECT_TRUE(energyRowShown());
    EXPECT_EQ(form->Row(9).value, QStringLiteral("0.981"));
    EXPECT_EQ(form->Row(9).range, QStringLiteral("0.00 ~ 2.000"));
    EXPECT_FALSE(form->Row(9).outOfRange);
}

TEST_F(BheForm, SpeedOutsideTheExpressionRangesWarnsAndShowsNothing) {
    mounting(0);
    enterConditions("400");   // 560 mm/s at most: no range of the bumpers' expression holds it
    boxes.clear();
    calculate();
    EXPECT_FALSE(form->ResultsValid());
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(messageTexts().front(), msg("BHEVa"));
    EXPECT_FALSE(anyResultShown());
}

// The expression library is loaded at BHE's first calculation. A missing or unusable file gives the
// message of a missing calculation library and no results; the file put back, BHE calculates again.
TEST_F(BheForm, WithoutAUsableExpressionLibraryItSaysSoAndShowsNothing) {
    const QString library = dir.filePath(QStringLiteral("libexpress.so"));
    const auto putBack = [&] {
        QFile::remove(library);
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/libexpress.so"), library));
    };
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"missing", [&] { ASSERT_TRUE(QFile::remove(library)); }},
        {"not a library",
         [&] {
             QFile::remove(library);
             QFile f(library);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("not a shared object\n");
         }},
        {"without the export",
         [&] {
             QFile::remove(library);
             ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("libMoment.so")), library));
         }},
    };
    mounting(0);
    enterConditions();
    calculate();
    ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
    const QStringList results = ShownRows(form.get(), 1, 9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        boxes.clear();
        calculate();
        EXPECT_FALSE(form->ResultsValid());
        EXPECT_EQ(messageTexts(), QStringList{msg("MSGMomentMissing")});
        EXPECT_FALSE(anyResultShown());
        putBack();
        boxes.clear();
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        EXPECT_EQ(ShownRows(form.get(), 1, 9), results);
    }
}

class Lw4nzForm : public SeriesFormFixture<TFrmLW4N_Z> {
protected:
    Lw4nzForm() : SeriesFormFixture("LW4N-Z", 41) {}

    // On the button's circle: a short caption ("Wall") leaves the middle of the button empty.
    void mounting(int index) {
        QRadioButton* radio = form->Mountings()[std::size_t(index)].radio;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    void enterConditions(int model = 3, const char* stroke = "300", const char* ly = "50", const char* lz = "10") {
        chooseModel(model);
        type("CBPress", QStringLiteral("0.5"));
        type("CBst", QLatin1String(stroke));
        type("CBSpeed", QStringLiteral("250"));
        typeLoad(QStringLiteral("3"));
        type("CBLx", QStringLiteral("20"));
        type("CBLY", QLatin1String(ly));
        type("CBLZ", QLatin1String(lz));
    }
};

TEST_F(Lw4nzForm, StopMethodDecidesTheCushionsAndTheEnergyRow) {
    const struct {
        int mounting, method;
        int methods, cushions;
        bool energyRow;
    } cases[] = {{0, 0, 3, 2, false}, {0, 1, 3, 3, true}, {2, 1, 3, 3, true}, {3, 1, 2, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mounting * 10 + c.method);
        mounting(c.mounting);
        EXPECT_EQ(combo("CBmsm")->count(), c.methods);
        choose("CBmsm", c.method);
        EXPECT_EQ(combo("cmbmsnType")->count(), c.cushions);
        enterConditions();
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        EXPECT_EQ(form->Row(11).value.isEmpty(), !c.energyRow);
        EXPECT_EQ(form->RowWidgetsOf(11)->value->isEnabled(), c.energyRow);
        // Both ends of a range in the row's one format: "0.000 ~ 0.619", not "0 ~ 0.619".
        for (int row = 1; row <= 11; ++row) {
            const QStringList ends = form->Row(row).range.split(RangeSeparatorText);
            if (ends.size() != 2)
                continue;
            const auto decimals = [](const QString& t) { return t.contains('.') ? t.size() - t.indexOf('.') - 1 : 0; };
            EXPECT_EQ(decimals(ends[0]), decimals(ends[1])) << "row " << row << ": " << form->Row(row).range.toStdString();
            EXPECT_GT(decimals(ends[0]), 0) << "row " << row;
        }
    }
}

// Only BHE asks the expression library: the other forms calculate without its file.
TEST_F(Lw4nzForm, CalculatesWithoutTheExpressionLibrary) {
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("libexpress.so"))));
    mounting(0);
    enterConditions();
    calculate();
    EXPECT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
}

TEST_F(Lw4nzForm, LongStrokesOfTheSize25RefuseFarOverhangs) {
    const struct {
        int mounting;
        const char* stroke;
        const char* ly;
        const char* lz;
        const char* refusal;   // null: calculated
    } cases[] = {
        {0, "1450", "301", "10", "MsgLW4NZMsg1"}, {0, "1450", "300", "10", nullptr},
        {1, "1450", "301", "10", "MsgLW4NZMsg1"}, {0, "1400", "301", "10", nullptr},
        {2, "1450", "10", "301", "MsgLW4NZMsg2"}, {2, "1450", "301", "300", nullptr},
        {3, "1450", "301", "301", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mounting) + " " + c.stroke + " " + c.ly + " " + c.lz);
        mounting(c.mounting);
        enterConditions(4, c.stroke, c.ly, c.lz);
        boxes.clear();
        calculate();
        if (c.refusal) {
            EXPECT_FALSE(anyResultShown());
            ASSERT_FALSE(messageTexts().isEmpty());
            EXPECT_EQ(messageTexts().front(), msg(c.refusal));
        } else {
            EXPECT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        }
    }
}

// A size change keeps the stroke its list still has; one it drops is said with this form's own text.
TEST_F(Lw4nzForm, ASizeChangeThatDropsTheStrokeSaysSoInItsOwnWords) {
    const struct {
        const char* stroke;
        bool told;
        const char* after;
    } cases[] = {{"500", true, "50"}, {"200", false, "200"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stroke);
        chooseModel(6);   // LW4N40-Z: strokes up to 1000 mm
        chooseText("CBst", QLatin1String(c.stroke));
        boxes.clear();
        chooseModel(0);   // LW4N6-Z: up to 300 mm
        EXPECT_EQ(messageTexts(), c.told ? QStringList{msg("MSGNew03")} : QStringList());
        EXPECT_EQ(combo("CBst")->currentText(), QLatin1String(c.after));
    }
}

TEST_F(Lw4nzForm, StrokeRangeFollowsTheSize) {
    const struct {
        int model;
        const char* stroke;
        bool accepted;
    } cases[] = {{3, "1000", true}, {3, "1001", false}, {4, "1500", true}, {4, "1501", false}, {5, "14", false},
                 {5, "15", true},   {3, "1200", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + c.stroke);
        mounting(3);
        enterConditions(c.model, c.stroke);
        boxes.clear();
        calculate();
        EXPECT_EQ(form->ResultsValid(), c.accepted) << messageTexts().join('|').toStdString();
    }
}

TEST_F(Lw4nzForm, ExplanationLabelsOpenOnlyForRowsOutOfRange) {
    form->show();   // on screen: assistive technology presses only what a pointer could reach
    mounting(0);
    choose("CBmsm", 1);
    choose("cmbmsnType", 1);   // rubber bumper: four times the dynamic moments
    enterConditions(3, "300", "120");
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    auto* inRange = form->template find<TLabel>(QStringLiteral("LabIntor1"));
    auto* outOfRange = form->template find<TLabel>(QStringLiteral("LabIntor9"));
    ASSERT_TRUE(inRange && outOfRange);
    EXPECT_FALSE(form->Row(1).outOfRange);
    EXPECT_TRUE(form->Row(9).outOfRange);   // dynamic M3 16.46 Nm above 9.14 Nm
    EXPECT_FALSE(inRange->isEnabled());
    EXPECT_TRUE(outOfRange->isEnabled());
    QStringList seen;
    boxes.answerExec([&seen](QDialog*) {
        seen << FrmMsg->LblRant->text();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(inRange, Qt::LeftButton);
    QTest::mouseClick(outOfRange, Qt::LeftButton);
    EXPECT_EQ(seen, QStringList({msg("LW4NZ9")}));

    // A screen reader hears each label as its row's button and presses it as the pointer clicks it:
    // only the row out of range offers the press.
    boxes.answerExec([&seen](QDialog*) {
        seen << FrmMsg->LblRant->text();
        return int(QDialog::Accepted);
    });
    const QString press = QAccessibleActionInterface::pressAction();
    const auto offersPress = [&press](QAccessibleInterface* a) {
        return a->actionInterface() && a->actionInterface()->actionNames().contains(press);
    };
    QAccessibleInterface* a1 = QAccessible::queryAccessibleInterface(inRange);
    QAccessibleInterface* a9 = QAccessible::queryAccessibleInterface(outOfRange);
    ASSERT_TRUE(a1 && a9);
    EXPECT_EQ(a9->role(), QAccessible::Button);
    EXPECT_EQ(a9->text(QAccessible::Name), form->RowWidgetsOf(9)->name->text());
    EXPECT_FALSE(offersPress(a1));
    ASSERT_TRUE(offersPress(a9));
    if (a1->actionInterface())
        a1->actionInterface()->doAction(press);   // refused, as the pointer's click is
    // The call returns before the explanation's window is shown: a screen reader waits for its
    // answer and would give up while the window is up. Then the window opens, on its row.
    a9->actionInterface()->doAction(press);
    EXPECT_EQ(seen, QStringList({msg("LW4NZ9")}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&seen] { return seen.size() > 1; }, 2000));
    EXPECT_EQ(seen, QStringList({msg("LW4NZ9"), msg("LW4NZ9")}));
}

TEST_F(Lw4nzForm, ModelWithoutCatalogueDataIsNotJudged) {
    DM->Execute(QStringLiteral("delete from LW4N_Z where SeriesName=?"), {QStringLiteral("LW4N6-Z")});
    mounting(0);
    enterConditions(0, "100");
    boxes.clear();
    calculate();
    EXPECT_FALSE(anyResultShown());
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(messageTexts().front(), msg("MsgLW4NZNoRow"));
}

} // namespace
