// The KTB form: its record and component names against the layout, the end-to-end calculation with
// the real library, the inclusive limits, and what clears or stops a calculation.
#include "series/KtbFixture.h"

#include "core/dialogs/FrmMsg.h"
#include "core/synthesis/FrmSynthesis.h"
#include "core/widgets/StdControls.h"
#include "series/engine/SeriesServices.h"

#include <QDialog>

using namespace ktbtest;
using series::SeriesFormHooks;

namespace {

TEST(KtbDefinition, RecordAndNamesFollowTheLayout) {
    const series::SeriesDefinition& def = TFrmKTB::Declaration();
    EXPECT_TRUE(series::CheckDefinition(def).empty());
    EXPECT_EQ(def.record.size, 320u);
    const std::pair<const char*, std::size_t> offsets[] = {
        {"ModelText", 0},   {"MS", 104},         {"P", 112},        {"Va", 120},       {"LoadDistance", 128},
        {"m", 136},         {"Eccentricity", 144}, {"PressureMax", 152}, {"SpeedMax", 160}, {"SpeedMin", 168},
        {"Stroke", 176},    {"RodOut", 184},
        {"Energy", 224},    {"MassMax", 232},    {"Pmin", 240},     {"mN", 248},       {"mG", 256},
        {"BigD", 264},      {"Smalld", 272},     {"CalcStatus", 280}, {"TailText", 284}, {"TailOne1", 304},
        {"TailOne2", 312},
    };
    for (const auto& [name, offset] : offsets)
        EXPECT_EQ(def.record.offsetOf(name), offset) << name;
    // Every input lands where the record says.
    const std::pair<const char*, const char*> inputs[] = {{"CBP", "P"}, {"CBVa", "Va"}, {"CBLL", "LoadDistance"},
                                                          {"CBM", "m"}, {"CBL", "Eccentricity"}};
    for (const auto& [control, field] : inputs)
        EXPECT_STREQ(def.input(control)->field, field) << control;
}

class KtbFormTest : public KtbForm {};

TEST_F(KtbFormTest, ComponentsCarryTheLayoutsSpellings) {
    // Names are part of the history format: each must exist exactly as spelled.
    const char* names[] = {"CBPNo", "LBLPNo", "CBP", "SBP", "LBLP", "CBVa", "SBVa", "LBVa", "CBLL", "SBLL",
                           "LBLLL", "CBM", "SBM", "LBLM", "SBGravity", "CBL", "SBL", "LBLL", "LblMS", "RBMS1",
                           "RBMS2", "ImgMS1", "ImgMs2", "ImgMs1_1", "ImgMs2_1", "Panel29", "panResGrid",
                           "lblqfPic", "LBLRLTJ", "lblCacleResult", "LBItem", "LBLUNit", "LBLCACL", "LblMax",
                           "LblResult", "LBlPR", "LBLVaR", "LBLMR", "SBUnit1", "SBUnit1Min", "SBUnit1Max",
                           "SBUnit2", "SBUnit2min", "SBUnit2Max", "SBUnit3", "SBUnit3min", "SBUnit3max",
                           "EDTMax1", "EdTMax2", "EDTmax3", "EdtMax1Min", "EdtMax1Max", "EdtMax2Min",
                           "EdtMax2Max", "EdtMax3Min", "EdTMax3Max", "edtCalc1", "edtCalc2", "edtCalc3",
                           "EdtResult1", "EdtResult2", "EdtResult3", "Btexplain1", "Btexplain2", "Btexplain3",
                           "sbcacle", "skbPrint", "skbSave", "skbHelp", "SkbReturn"};
    QStringList owned;
    for (int i = 0; i < form->componentCount(); ++i)
        owned << form->component(i)->objectName();
    for (const char* name : names)
        EXPECT_TRUE(owned.contains(QLatin1String(name))) << name;
    // Values, ranges and hidden limits carry their two decimals (saved in history files).
    for (const char* name : {"edtCalc1", "EDTMax1", "EdtMax2Min", "EdTMax3Max"}) {
        auto* e = form->find<TrichEditNew>(QLatin1String(name));
        ASSERT_TRUE(e) << name;
        EXPECT_EQ(e->Dec(), 2) << name;
    }
}

TEST_F(KtbFormTest, ShowsVerticalWithoutTheEccentricity) {
    EXPECT_EQ(form->ModelCombo()->count(), 4);
    EXPECT_EQ(form->ModelCombo()->currentText(), "KTB6-Z");
    EXPECT_EQ(form->MountingMode(), 1);
    EXPECT_FALSE(combo("CBL")->isVisibleTo(form.get()));
    EXPECT_FALSE(anyResultShown());
    // The combos carry the popular values of their parameters.
    EXPECT_GT(combo("CBP")->count(), 0);
    EXPECT_GT(combo("CBLL")->count(), 0);
    mounting(1);
    EXPECT_TRUE(combo("CBL")->isVisibleTo(form.get()));
}

// The worked examples of the library, through the form: record, block key, rows and verdicts.
TEST_F(KtbFormTest, CalculatesAndJudgesTheWorkedExamples) {
    std::string keySent;
    const QString library = dir.filePath(QStringLiteral("libMoment.so"));
    SeriesFormHooks::Calculator = [&keySent, library](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        keySent = moment::SeriesKeyOf(in);
        return CallMomentLibrary(in, out, library);
    };
    const QString sep = msg("MSGLianJie");
    enter(1, 0, "0.5", "200", "50", "1.5");
    calculate();
    EXPECT_EQ(keySent, "KTB");
    EXPECT_EQ(form->Record().ModelText(), "KTB10-Z");
    EXPECT_DOUBLE_EQ(form->Record().MS(), 1);
    EXPECT_DOUBLE_EQ(form->Record().Double(264), 10);   // BigD
    EXPECT_DOUBLE_EQ(form->Record().Double(176), 50);   // the model's longest stroke
    EXPECT_DOUBLE_EQ(form->Record().Double(184), 12);   // rod out of the bushing, retracted
    struct Expect { int row; const char* value; QString range; bool out; };
    const Expect vertical[] = {{1, "0.50", "0.15" + sep + "0.70", false},
                               {2, "200.00", "50.00" + sep + "204.12", false},
                               {3, "1.50", "0.00" + sep + "2.00", false}};
    for (const Expect& e : vertical) {
        const series::RowView r = form->Row(e.row);
        EXPECT_EQ(r.value, e.value) << e.row;
        EXPECT_EQ(r.range, e.range) << e.row;
        EXPECT_EQ(r.outOfRange, e.out) << e.row;
        EXPECT_EQ(r.explainEnabled, e.out) << e.row;
    }
    EXPECT_TRUE(form->PrintButton()->isEnabled());

    // KTB6-Z horizontal with the load 300 mm out: its 3 mm rod stands 40 mm out at the stroke end
    // and does not buckle under the thrust of 0.7 MPa, however far out the load sits.
    enter(0, 1, "0.5", "300", "300", "0.05", "10");
    calculate();
    const Expect horizontal[] = {{1, "0.50", "0.20" + sep + "0.70", false},
                                 {2, "300.00", "50.00" + sep + "500.00", false},
                                 {3, "0.05", "0.00" + sep + "0.09", false}};
    for (const Expect& e : horizontal) {
        const series::RowView r = form->Row(e.row);
        EXPECT_EQ(r.value, e.value) << e.row;
        EXPECT_EQ(r.range, e.range) << e.row;
        EXPECT_EQ(r.outOfRange, e.out) << e.row;
    }
    EXPECT_DOUBLE_EQ(form->Record().Double(144), 10) << "l is written";
}

// The third row explains itself by the mounting of the last calculation.
TEST_F(KtbFormTest, MassExplanationFollowsTheMounting) {
    QStringList seen;
    for (int i = 0; i < 2; ++i)
        boxes.answerExec([&seen](QDialog*) {
            seen << FrmMsg->LblRant->text();
            return int(QDialog::Accepted);
        });
    enter(0, 0, "0.2", "100", "20", "5");   // vertical: the thrust cannot lift 5 kg
    calculate();
    ASSERT_TRUE(form->Row(3).outOfRange);
    form->find<QAbstractButton>(QStringLiteral("Btexplain3"))->click();
    enter(0, 1, "0.2", "100", "20", "5");   // horizontal: the rod cannot carry it
    calculate();
    ASSERT_TRUE(form->Row(3).outOfRange);
    form->find<QAbstractButton>(QStringLiteral("Btexplain3"))->click();
    EXPECT_EQ(seen, QStringList({msg("KTB6"), msg("KTB8")}));
}

// Limits are inclusive; a value that is no number is out of range.
TEST_F(KtbFormTest, LimitsAreInclusive) {
    struct Case { double p, pressureMax, speedMin, massMax; bool pOut, vOut, mOut; };
    const Case cases[] = {
        {0.15, 0.15, 200, 1.5, false, false, false},   // P at Pmin (KTB10-Z) and at Pmax, Va at its minimum, m at its max
        {0.5, 0.49, 200.001, 1.4999, true, true, true},
    };
    for (const Case& c : cases) {
        SeriesFormHooks::Calculator = [c](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            out = in;
            moment::WriteDouble(out.Data, 152, c.pressureMax);
            moment::WriteDouble(out.Data, 160, 500);
            moment::WriteDouble(out.Data, 168, c.speedMin);
            moment::WriteDouble(out.Data, 232, c.massMax);
            return MomentCallResult::Ok;
        };
        enter(1, 0, QByteArray::number(c.p).constData(), "200", "50", "1.5");
        calculate();
        EXPECT_EQ(form->Row(1).outOfRange, c.pOut) << c.p;
        EXPECT_EQ(form->Row(2).outOfRange, c.vOut) << c.speedMin;
        EXPECT_EQ(form->Row(3).outOfRange, c.mOut) << c.massMax;
    }
}

TEST_F(KtbFormTest, ChangesClearTheResultsAndMountingDiscardsTheLoadDialog) {
    InstallSeriesServices();
    boxes.answerExec([](QDialog*) { return int(QDialog::Rejected); });
    const std::function<void()> changes[] = {
        [this] { type("CBP", QStringLiteral("0.4")); },
        [this] { typeMass(QStringLiteral("1")); },
        [this] { chooseModel(2); },
        [this] { mounting(1); },
    };
    for (const auto& change : changes) {
        mounting(0);
        calculate();
        ASSERT_TRUE(anyResultShown());
        change();
        EXPECT_FALSE(anyResultShown());
    }
    // Horizontal: the dialog offers L and l; after a switch to vertical a new dialog offers L only.
    mounting(1);
    form->find<QAbstractButton>(QStringLiteral("SBGravity"))->click();
    ASSERT_TRUE(FrmSynthesis);
    EXPECT_EQ(FrmSynthesis->LblLx->text(), "L");
    EXPECT_EQ(FrmSynthesis->LblLy->text(), "l");
    EXPECT_EQ(FrmSynthesis->axisCount(), 2);
    mounting(0);
    EXPECT_FALSE(FrmSynthesis);
    form->find<QAbstractButton>(QStringLiteral("SBGravity"))->click();
    ASSERT_TRUE(FrmSynthesis);
    EXPECT_EQ(FrmSynthesis->axisCount(), 1);
    SeriesFormHooks::Print = nullptr;
    SeriesFormHooks::Save = nullptr;
    SeriesFormHooks::RestoreFormHistory = nullptr;
    SeriesFormHooks::CompositeLoad = nullptr;
    SeriesFormHooks::Closing = nullptr;
}

// Failures stop silently where the form is silent, never leave results and always restore the cursor;
// only the missing library is reported.
TEST_F(KtbFormTest, FailuresLeaveNoResults) {
    enter(1, 0, "0.5", "200", "50", "1.5");
    calculate();
    ASSERT_TRUE(anyResultShown());

    SeriesFormHooks::LibraryPath = dir.filePath(QStringLiteral("missing/libMoment.so"));
    type("CBP", QStringLiteral("0.5"));
    calculate();
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(messageTexts(), QStringList{msg("MSGMomentMissing")});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    SeriesFormHooks::LibraryPath.clear();

    calculate();
    ASSERT_TRUE(anyResultShown());
    boxes.clear();
    DM->Execute(QStringLiteral("drop table KTB"));
    calculate();
    EXPECT_FALSE(anyResultShown());
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Before a form finished its show nothing is calculated.
    BaseClass->FormReady = false;
    calculate();
    EXPECT_FALSE(anyResultShown());
}

} // namespace
