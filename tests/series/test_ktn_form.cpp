// The KTN form end to end on the real catalogue, language file and calculation library: inputs in
// the user's units, the record sent, ten judged rows checked against the documented formulas, result
// units, clearing, Enter, the remembered stroke, a missing library, a database failure.
#include "series/KtnFixture.h"

#include "core/FormServices.h"
#include "core/dialogs/FrmMsg.h"
#include "core/units/UnitConvert.h"
#include "core/widgets/StdControls.h"
#include "platform/Formats.h"
#include "core/mainwindow/FrmMainShell.h"
#include "series/kt/KTForms.h"

#include <QApplication>
#include <QRadioButton>
#include <QStackedWidget>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

using namespace ktntest;
using series::RowView;

namespace {

// One case: what the user enters, and the catalogue constants of its model, stroke, cushion and work
// position as docs/calculation-library.md lists them.
struct KtnCase {
    const char* name;
    int model;              // index in CBType
    int mounting;           // 1 horizontal .. 4 vertical
    double P, st, Va, m;    // MPa, mm, mm/s, kg
    int ks, wk;
    double Lx, Ly, Lz;      // mm
    // How the user types pressure and speed: the unit steps from the default unit and the factor
    // from the default unit into that unit.
    int pressureSteps;
    double pressureFactor;
    int speedSteps;
    double speedFactor;
    double K, Emax, Wmax, A1, A2, A3, A4, Mmax, Delta;
};

struct Expected {
    std::array<double, 10> value{}, min{}, max{};
};

// The documented formulas, computed here on their own.
Expected expectKtn(const KtnCase& c) {
    const double g = 9.8;
    const double V = 1.4 * std::fabs(c.Va);
    const double M = c.m + c.A4;
    const double ax = std::fabs(c.Lx + c.A2), ay = std::fabs(c.Ly), az = std::fabs(c.Lz + c.A1);
    auto derate = [](double v) { return v <= 300 ? 1.0 : 300 / v; };
    const double Ms = c.K * c.Mmax * derate(std::fabs(c.Va));
    const double Md = c.K * c.Mmax * derate(V);
    const double vmax = std::min(500.0, 1000 / 1.4 * std::sqrt(2 * c.Emax / M));
    const double W = c.m * g;
    double pitch = 0, yaw = 0, roll = 0;
    if (c.mounting <= 2) {
        pitch = W * ax / 1000;
        roll = W * ay / 1000;
    } else if (c.mounting == 3) {
        yaw = W * ax / 1000;
        roll = W * az / 1000;
    } else {
        pitch = W * az / 1000;
        yaw = W * ay / 1000;
    }
    const double F = c.Delta * (V / 1000) * c.m * g;
    const double dpitch = F * az / 3000, dyaw = F * ay / 3000;
    double loadMax = c.Wmax;
    if (c.mounting == 4)   // half the thrust holds the load and the moving parts
        loadMax = std::min(c.Wmax, std::max(0.0, 0.5 * c.P * (std::numbers::pi / 4 * c.A3 * c.A3) / g - c.A4));
    auto ratio = [](double v, double a) { return a > 0 ? v / a : 0; };
    const double factor = (c.mounting == 4 ? 0 : ratio(c.m, c.Wmax)) + ratio(pitch, Ms) + ratio(yaw, Ms) +
                          ratio(roll, Ms) + ratio(dpitch, Md) + ratio(dyaw, Md);
    Expected e;
    e.value = {c.P, c.Va, 0.5 * M * (V / 1000) * (V / 1000), c.m, pitch, yaw, roll, dpitch, dyaw, factor};
    e.min = {0.15, 50, 0, 0, 0, 0, 0, 0, 0, 0};
    e.max = {0.7, vmax, c.Emax, loadMax, Ms, Ms, Ms, Md, Md, 1.0};
    return e;
}

const KtnCase kCases[] = {
    // Worked example 1: 5 bar and 0.2 m/s.
    {"KTN12 horizontal", 2, 1, 0.5, 50, 200, 0.5, 1, 1, 10, 20, 20, 1, 10, 1, 0.001,
     1.0, 0.06, 4.0, 12, 17, 12, 0.10, 2.743, 40},
    // The same with a heavy load: speed, energy, mass, both dynamic moments and the load factor fail.
    {"KTN12 overloaded", 2, 1, 0.5, 50, 200, 5.0, 1, 1, 10, 20, 20, 1, 10, 1, 0.001,
     1.0, 0.06, 4.0, 12, 17, 12, 0.10, 2.743, 40},
    // Worked example 2: 400 kPa and 24 m/min, vertical, air cushion, end plate.
    {"KTN20 vertical", 4, 4, 0.4, 100, 400, 2.0, 2, 2, 10, 20, 30, 2, 1000, 2, 0.06,
     0.75, 0.50, 12, 17, 25, 20, 0.28, 8.471, 8},
};

// "min ~ max" of a range text.
std::pair<double, double> rangeOf(const QString& text) {
    const QStringList parts = text.split(RangeSeparatorText);
    double lo = NAN, hi = NAN;
    if (parts.size() == 2) {
        platform::strToFloat(parts[0], lo);
        platform::strToFloat(parts[1], hi);
    }
    return {lo, hi};
}

bool near(double a, double b, double rel = 1e-9) {
    return std::fabs(a - b) <= rel * std::max({1.0, std::fabs(a), std::fabs(b)});
}

class KtnCalculation : public KtnForm {
protected:
    void enter(const KtnCase& c) {
        chooseModel(c.model);
        for (int i = 0; i < c.pressureSteps; ++i)
            click("SBpress");
        type("CBPress", platform::floatToStr(c.P * c.pressureFactor));
        chooseText("CBst", platform::floatToStr(c.st));
        for (int i = 0; i < c.speedSteps; ++i)
            click("SBAvgv");
        type("cbAVGV", platform::floatToStr(c.Va * c.speedFactor));
        typeLoad(platform::floatToStr(c.m));
        choose("CBKs", c.ks - 1);
        choose("CBWk", c.wk - 1);
        type("CBLx", platform::floatToStr(c.Lx));
        type("CBLy", platform::floatToStr(c.Ly));
        type("CBLz", platform::floatToStr(c.Lz));
        form->MountingClick(c.mounting - 1);
    }
};

TEST_F(KtnCalculation, DocumentedCasesFromInputsInOtherUnits) {
    for (const KtnCase& c : kCases) {
        SCOPED_TRACE(c.name);
        openForm();
        enter(c);
        calculate();
        ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();

        // The record went out in default units and came back with the inputs unchanged.
        const series::TCalcRecord& r = form->Record();
        EXPECT_EQ(r.ModelText(), QLatin1String(TFrmKTN::Declaration().models[std::size_t(c.model)].name));
        EXPECT_EQ(r.MS(), c.mounting);
        EXPECT_TRUE(near(r.P(), c.P)) << r.P();
        EXPECT_EQ(r.st(), c.st);
        EXPECT_TRUE(near(r.Va(), c.Va)) << r.Va();
        EXPECT_EQ(r.m(), c.m);
        EXPECT_EQ(r.ks(), c.ks);
        EXPECT_EQ(r.Double(152), c.wk);
        EXPECT_EQ(r.Double(160), c.Lx);
        EXPECT_EQ(r.Double(176), c.Lz);
        // The constants the form looked up for this model, stroke, cushion and work position.
        const std::array<std::pair<std::size_t, double>, 9> constants = {{{392, c.K}, {400, c.Emax}, {408, c.Wmax},
            {416, c.A1}, {424, c.A2}, {432, c.A3}, {440, c.A4}, {448, c.Mmax}, {456, c.Delta}}};
        for (const auto& [offset, value] : constants)
            EXPECT_TRUE(near(r.Double(offset), value)) << "constant at " << offset << ": " << r.Double(offset);

        const Expected e = expectKtn(c);
        bool anyOut = false;
        for (int n = 0; n < 10; ++n) {
            SCOPED_TRACE("row " + std::to_string(n));
            const RowView row = form->Row(n);
            const int decimals = n == 2 ? 5 : 3;
            EXPECT_EQ(row.value, platform::floatToStrFixed(e.value[std::size_t(n)], 20, decimals));
            const auto [lo, hi] = rangeOf(row.range);
            EXPECT_TRUE(near(lo, e.min[std::size_t(n)])) << row.range.toStdString();
            if (n == 7 || n == 8) {
                EXPECT_EQ(hi, units::RoundHalfEven(e.max[std::size_t(n)], 3)) << row.range.toStdString();
            } else {
                EXPECT_TRUE(near(hi, e.max[std::size_t(n)])) << row.range.toStdString();
            }
            if (n >= 2) {
                EXPECT_TRUE(row.range.startsWith(QStringLiteral("0") + RangeSeparatorText));
            }
            const bool out = !WithinLimits(e.value[std::size_t(n)], e.min[std::size_t(n)], e.max[std::size_t(n)]);
            anyOut = anyOut || out;
            EXPECT_EQ(row.verdict, out ? OutRangeText : InRangeText);
            EXPECT_EQ(row.explainEnabled, out);
        }
        EXPECT_EQ(anyOut, std::string(c.name) == "KTN12 overloaded");
        EXPECT_TRUE(form->PrintButton()->isEnabled());
        EXPECT_TRUE(form->SaveButton()->isEnabled());
    }
}

TEST_F(KtnCalculation, ResultUnitsChangeValueAndRangeTogether) {
    enter(kCases[0]);
    calculate();
    // Row, and the factor from its default unit into the next one (bar, m/s, g).
    const struct {
        int row;
        double factor;
    } rows[] = {{0, 10}, {1, 0.001}, {3, 1000}};
    for (const auto& [n, factor] : rows) {
        SCOPED_TRACE("row " + std::to_string(n));
        const RowView before = form->Row(n);
        const auto [lo, hi] = rangeOf(before.range);
        double value = 0;
        ASSERT_TRUE(platform::strToFloat(before.value, value));
        click(QStringLiteral("SBUnit%1").arg(n).toLatin1().constData());

        const RowView after = form->Row(n);
        EXPECT_NE(after.unit, before.unit);
        double shown = 0;
        ASSERT_TRUE(platform::strToFloat(after.value, shown)) << after.value.toStdString();
        EXPECT_NEAR(shown, value * factor, 1e-3 * std::fabs(value * factor));
        const auto [lo2, hi2] = rangeOf(after.range);
        EXPECT_NEAR(lo2, lo * factor, 1e-3 * std::max(1.0, lo * factor)) << after.range.toStdString();
        EXPECT_NEAR(hi2, hi * factor, 2e-3 * hi * factor) << after.range.toStdString();
        EXPECT_EQ(after.verdict, before.verdict);
    }
}

TEST_F(KtnCalculation, AnyInputChangeEmptiesTheResults) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"model", [this] { chooseModel(3); }},
        {"pressure", [this] { type("CBPress", QStringLiteral("0.6")); }},
        {"stroke", [this] { choose("CBst", 1); }},
        {"speed", [this] { type("cbAVGV", QStringLiteral("150")); }},
        {"load", [this] { typeLoad(QStringLiteral("0.7")); }},
        {"cushion", [this] { choose("CBKs", 1); }},
        {"work position", [this] { choose("CBWk", 1); }},
        {"overhang", [this] { type("CBLy", QStringLiteral("5")); }},
        {"mounting", [this] { click("RBBi"); }},
        {"mounting picture", [this] { form->find<TImage>(QStringLiteral("ImgForth"))->clicked(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        openForm();
        enter(kCases[1]);
        calculate();
        ASSERT_TRUE(form->Row(3).explainEnabled);
        change();
        EXPECT_FALSE(anyResultShown());
        EXPECT_FALSE(form->ResultsValid());
    }
}

TEST_F(KtnCalculation, EnterChecksTheFieldLeftAndCalculatesOnlyWhenItPasses) {
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QComboBox* press = combo("CBPress");
    press->setFocus();
    type("CBPress", QStringLiteral("0.1"));   // below 0.15 MPa
    QTest::keyClick(press->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().front().startsWith(msg("MSG0017"))) << messageTexts().front().toStdString();
    EXPECT_FALSE(anyResultShown());
    EXPECT_FALSE(BaseClass->UnitManager->InputValid);

    boxes.clear();
    press->setFocus();
    type("CBPress", QStringLiteral("0.15"));   // the limit itself is allowed
    QTest::keyClick(press->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->Row(0).verdict, InRangeText);
    EXPECT_EQ(form->Record().P(), 0.15);
}

TEST_F(KtnCalculation, RememberedStrokeFollowsTheModel) {
    const struct {
        int fromModel;
        const char* stroke;
        int toModel;
        bool told;
        const char* strokeAfter;
    } cases[] = {
        {2, "100", 0, true, "10"},    // KTN6 offers no 100 mm stroke
        {4, "100", 5, false, "100"},  // KTN20 and KTN25 share their list
        {1, "40", 3, false, "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stroke);
        openForm();
        chooseModel(c.fromModel);
        chooseText("CBst", QLatin1String(c.stroke));
        boxes.clear();
        chooseModel(c.toModel);
        const QStringList texts = messageTexts();
        EXPECT_EQ(texts.size(), c.told ? 1 : 0);
        if (c.told && !texts.isEmpty()) {
            EXPECT_EQ(texts.front(), msg("MSGNew02"));
        }
        EXPECT_EQ(combo("CBst")->currentText(), QLatin1String(c.strokeAfter));
        double stroke = 0;
        platform::strToFloat(QLatin1String(c.strokeAfter), stroke);
        EXPECT_EQ(button("SBSt")->CurNum, stroke);
    }
}

TEST_F(KtnCalculation, CushionListFollowsTheModel) {
    chooseModel(0);
    EXPECT_EQ(combo("CBKs")->count(), 1);
    chooseModel(1);
    ASSERT_EQ(combo("CBKs")->count(), 2);
    EXPECT_EQ(combo("CBKs")->itemData(1).toString(), QStringLiteral("CBKs.Items.Strings[1]"));
}

TEST_F(KtnCalculation, MissingLibraryIsReportedAndNothingIsJudged) {
    series::SeriesFormHooks::LibraryPath = dir.filePath(QStringLiteral("nowhere/libMoment.so"));
    enter(kCases[0]);
    calculate();
    EXPECT_EQ(messageTexts(), QStringList{msg("MSGMomentMissing")});
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(KtnCalculation, DatabaseFailureIsReportedAndNothingIsJudged) {
    enter(kCases[0]);
    DM->Disconnect();
    calculate();
    EXPECT_EQ(messageTexts().size(), 1);
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(KtnCalculation, NoModelAsksForOne) {
    form->ModelCombo()->setCurrentIndex(-1);
    calculate();
    EXPECT_EQ(messageTexts(), QStringList{SelectTypeText});
    EXPECT_FALSE(anyResultShown());
}

TEST_F(KtnCalculation, ExplanationShowsTheRowsTwoTexts) {
    enter(kCases[1]);
    calculate();
    click("SBShuoming3");
    ASSERT_TRUE(FrmMsg);
    EXPECT_EQ(FrmMsg->Lblmsg->text(), msg("KTN5"));
    EXPECT_EQ(FrmMsg->LblRant->text(), msg("KTN6"));
}

TEST_F(KtnCalculation, PrintRecordFollowsTheForm) {
    enter(kCases[0]);
    calculate();
    const series::SeriesPrintData p = form->PrintData();
    EXPECT_EQ(p.seriesTitle, QStringLiteral("KTN Series"));
    EXPECT_EQ(p.pictureKey, QStringLiteral("KTN/KTN_1"));
    ASSERT_EQ(p.inputs.size(), 12);
    EXPECT_EQ(p.inputs[0].value, form->find<QRadioButton>(QStringLiteral("RBShuiping"))->text());
    EXPECT_EQ(p.inputs[1].value, QStringLiteral("KTN12"));
    EXPECT_EQ(p.inputs[2].value, combo("CBPress")->currentText() + button("SBpress")->text());
    EXPECT_TRUE(p.inputs[8].value.isEmpty());
    ASSERT_EQ(p.results.size(), 10);
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(p.results[n].value, form->Row(n).value);
        EXPECT_EQ(p.results[n].verdict, form->Row(n).verdict);
    }
}

// Showing the form again after Return runs the whole show on the same form: lists, units, stroke and
// mounting start afresh, and the value of every list is the entry it shows.
TEST_F(KtnCalculation, ShowingAgainStartsAfresh) {
    form->show();
    chooseModel(2);
    chooseText("CBst", QStringLiteral("40"));
    click("SBAvgv");
    type("cbAVGV", QStringLiteral("0.3"));
    click("RBBi");
    calculate();
    click("SkbReturn");
    EXPECT_TRUE(form->isHidden());

    form->FormShow();
    EXPECT_EQ(form->ModelCombo()->currentIndex(), 0);
    EXPECT_EQ(combo("CBst")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(button("SBSt")->CurNum, 10);
    EXPECT_EQ(combo("cbAVGV")->currentText(), QStringLiteral("50"));
    EXPECT_EQ(button("SBAvgv")->CurNum, 50);
    EXPECT_TRUE(form->find<QRadioButton>(QStringLiteral("RBShuiping"))->isChecked());
    EXPECT_FALSE(anyResultShown());
}

TEST_F(KtnCalculation, LauncherRegistrationBuildsTheForm) {
    RegisterKTForms();
    const SeriesLauncher* l = FindSeriesLauncher(QStringLiteral("KTN"));
    ASSERT_TRUE(l && SeriesFormAvailable(*l));
    std::unique_ptr<TSeriesForm> made(CreateSeriesForm(*l, nullptr));
    ASSERT_TRUE(dynamic_cast<TFrmKTN*>(made.get()));
    EXPECT_EQ(made->Name(), QStringLiteral("FrmKTN"));
    RegisterSeriesForm(QStringLiteral("KTN"), {});
}

// Through the main window: the series button opens the docked form, which calculates with the real
// library, shows its hints in the main window's hint line and goes back to the main page on Return.
class KtnLaunched : public KtnForm {
protected:
    void SetUp() override { writeProgramFolder(); }
    void TearDown() override {
        window.reset();
        RegisterSeriesForm(QStringLiteral("KTN"), {});
        KtnForm::TearDown();
    }
    std::unique_ptr<TFrmMainShell> window;
};

TEST_F(KtnLaunched, OpensFromItsButtonCalculatesAndReturns) {
    RegisterKTForms();
    window = std::make_unique<TFrmMainShell>();
    window->show();
    TSkinButton* skb = window->SeriesButton(QStringLiteral("KTN"));
    ASSERT_TRUE(skb && skb->isEnabled());
    QTest::mouseClick(skb, Qt::LeftButton);
    auto* ktn = dynamic_cast<TFrmKTN*>(window->CurrentSeriesForm.data());
    ASSERT_TRUE(ktn);
    EXPECT_EQ(ktn->parentWidget(), window->panWorkPage);
    EXPECT_EQ(window->nbMainShell->currentIndex(), 1);

    auto* mounting = ktn->find<QWidget>(QStringLiteral("GBQFZS"));
    fireMouseMove(mounting);
    EXPECT_FALSE(hintOf(mounting).isEmpty());
    EXPECT_EQ(window->labHint->text(), hintOf(mounting));

    ktn->CalculateButton()->click();
    EXPECT_TRUE(ktn->ResultsValid());
    EXPECT_EQ(ktn->Row(0).verdict, InRangeText);
    EXPECT_FALSE(ktn->Row(9).value.isEmpty());

    ktn->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    EXPECT_EQ(window->nbMainShell->currentIndex(), 0);
    EXPECT_TRUE(ktn->isHidden());
    QTest::mouseClick(skb, Qt::LeftButton);
    EXPECT_EQ(window->CurrentSeriesForm.data(), ktn);   // the same form, shown afresh
    EXPECT_FALSE(ktn->ResultsValid());
}

// Names and Tags are the history-file format: bound inputs find their unit button through the Tag.
TEST_F(KtnCalculation, ComponentsCarryTheirNamesAndTags) {
    const struct {
        const char* input;
        const char* unit;
        int tag;
    } bound[] = {{"CBPress", "SBpress", 1}, {"CBst", "SBSt", 2}, {"cbAVGV", "SBAvgv", 3}, {"CBLoad", "SBLoad", 4},
                 {"CBLx", "SBLx", 5},       {"CBLy", "SBLy", 6}, {"CBLz", "SBLz", 7}};
    for (const auto& b : bound) {
        QObject* input = form->findComponent(QLatin1String(b.input));
        QObject* unit = form->findComponent(QLatin1String(b.unit));
        ASSERT_TRUE(input && unit) << b.input;
        EXPECT_EQ(tagOf(unit), b.tag) << b.unit;
        EXPECT_EQ(form->component(tagOf(input)), unit) << b.input;
        EXPECT_EQ(unit->objectName(), QLatin1String(b.unit));
    }
    for (const char* name : {"EDtMax0Min", "EDtMax1Max", "EdtMax2Min", "EdtMax2Max", "EDtMax3Max", "SBUnit9Max",
                             "PnlUnit0", "SBShuoming9", "LblValueResult", "Panel17", "GBQFZS", "ImgForth_1",
                             "SBGravity", "LblLxyz"})
        EXPECT_TRUE(form->findComponent(QLatin1String(name))) << name;
    EXPECT_LT(form->componentIndex(form->findComponent(QStringLiteral("CBLz"))),
              form->componentIndex(form->findComponent(QStringLiteral("panResGrid"))));
    EXPECT_LT(form->componentIndex(form->findComponent(QStringLiteral("SBShuoming9"))),
              form->componentIndex(form->findComponent(QStringLiteral("sbcacle"))));
}

// Judging on made-up library answers: limits inclusive with the shared tolerance, NaN and +-infinity
// out of range,
// rows 7 and 8 judged by the exact limit whatever their range text shows.
TEST_F(KtnCalculation, JudgingAtTheLimits) {
    struct Case {
        const char* what;
        int row;
        std::size_t valueOffset;
        double value;
        std::size_t limitOffset;
        double limit;
        bool out;
        const char* rangeText;
    };
    const Case cases[] = {
        {"energy equal to its limit", 2, 224, 0.06, 232, 0.06, false, nullptr},
        {"energy a last bit above", 2, 224, 0.06 * (1 + 1e-15), 232, 0.06, false, nullptr},
        {"energy clearly above", 2, 224, 0.0601, 232, 0.06, true, nullptr},
        {"moment not a number", 4, 264, NAN, 320, 5.0, true, nullptr},
        {"moment infinite", 4, 264, INFINITY, 320, 5.0, true, nullptr},
        {"moment minus infinite", 4, 264, -INFINITY, 320, 5.0, true, nullptr},
        {"negative moment", 5, 272, -0.001, 320, 5.0, true, nullptr},
        {"between rounded and exact limit", 7, 288, 1.2349, 328, 1.23496, false, "1.235"},
        {"above the exact limit", 8, 296, 1.2346, 328, 1.23456, true, "1.235"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        series::SeriesFormHooks::Calculator = [&c](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            out = in;
            for (std::size_t off = 184; off < 392; off += 8)
                moment::WriteDouble(out.Data, off, 1000.0);   // every other limit wide open
            moment::WriteDouble(out.Data, 184, 0.0);
            for (std::size_t off : {224u, 264u, 272u, 280u, 288u, 296u, 384u})
                moment::WriteDouble(out.Data, off, 0.0);
            moment::WriteDouble(out.Data, c.valueOffset, c.value);
            moment::WriteDouble(out.Data, c.limitOffset, c.limit);
            return MomentCallResult::Ok;
        };
        calculate();
        const RowView row = form->Row(c.row);
        EXPECT_EQ(row.verdict, c.out ? OutRangeText : InRangeText);
        EXPECT_EQ(row.explainEnabled, c.out);
        if (c.rangeText) {
            EXPECT_EQ(row.range, QStringLiteral("0") + RangeSeparatorText + QLatin1String(c.rangeText));
        }
        for (int n = 0; n < 10; ++n) {
            if (n != c.row) {
                EXPECT_EQ(form->Row(n).verdict, InRangeText) << "row " << n;
            }
        }
    }
}

// What the user sees is what is calculated: in the inch-pound scheme the fixed lists show "50" and
// "10" in inch units, and those are the values the form calculates with.
// The lists the form fills itself hold values in the parameter's default unit: under a unit scheme they
// are shown in the scheme's unit, and the value calculated is the value shown.
class KtnScheme : public KtnForm, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        makeProgram(GetParam());
        openForm();
    }
};

TEST_P(KtnScheme, ListsFilledByTheFormShowTheirValuesInTheSchemesUnit) {
    boxes.clear();
    form->FormShow();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
    // Each entry, read in the unit shown, is the default-unit value it stands for.
    const auto expectShownAs = [this](const char* list, const char* unit, std::vector<double> values) {
        TSpeedButtonEx* b = button(unit);
        ASSERT_EQ(combo(list)->count(), int(values.size())) << list;
        const TSinglePop& shown = b->Para->Pops[std::size_t(b->ItemIndex)];
        const TSinglePop& def = b->Para->Pops[std::size_t(b->DefaultItemIndex)];
        for (int i = 0; i < combo(list)->count(); ++i) {
            double v = 0;
            ASSERT_TRUE(platform::strToFloat(combo(list)->itemText(i), v)) << list;
            EXPECT_NEAR(TUnitManag::ConvertUnit(shown, def, v), values[std::size_t(i)], values[std::size_t(i)] * 1e-3)
                << list << " " << i << ": " << combo(list)->itemText(i).toStdString() << " " << b->text().toStdString();
        }
        // The bound value is the first entry as shown.
        double first = 0;
        ASSERT_TRUE(platform::strToFloat(combo(list)->currentText(), first));
        EXPECT_DOUBLE_EQ(b->CurNum, TUnitManag::ConvertUnit(shown, def, first)) << list;
    };
    expectShownAs("cbAVGV", "SBAvgv", {50, 100, 200, 300, 400, 500});
    expectShownAs("CBLx", "SBLx", {10, 20, 30});
    double stroke = 0;
    ASSERT_TRUE(platform::strToFloat(combo("CBst")->currentText(), stroke));
    EXPECT_GT(stroke, 0);

    // The calculation takes the speed shown: 50 mm/s, in range, not 50 of the scheme's unit.
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_NEAR(form->Record().Va(), 50, 0.05);
    EXPECT_EQ(form->Row(1).verdict, InRangeText);
}

INSTANTIATE_TEST_SUITE_P(Schemes, KtnScheme, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "InchPound" : "MetricBar"; });

} // namespace
