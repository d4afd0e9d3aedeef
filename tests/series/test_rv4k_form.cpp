// The RV4K form (and its RV4KW variant) end to end on the real catalogue, language file and
// calculation library: the record and its look-ups, the adjuster lists and codes, the energy rows that
// exist only for some adjusters, the variant's names, mounting captions, explanations, failures.
#include "series/Rv4kFixture.h"

#include "core/MomentCall.h"
#include "core/dialogs/FrmMsg.h"
#include "core/widgets/StdControls.h"
#include "platform/Formats.h"

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include "core/widgets/RichEditNew.h"

#include <array>
#include <cmath>

using namespace rv4ktest;
using series::RowView;

namespace {

// ---- the record against the documented layout

TEST(Rv4kDefinition, RecordFieldsSitAtTheirDocumentedOffsets) {
    // CheckDefinition returns each fault it finds as a string; every fault is reported as its own
    // failure, so the field checks below still run.
    const series::SeriesDefinition& d = TFrmRV4K::Declaration();
    for (const std::string& fault : series::CheckDefinition(d))
        ADD_FAILURE() << fault;
    // The record the form fills is 576 bytes long; every offset checked below must fall inside it.
    EXPECT_EQ(d.record.size, 576u);
    // Each pair is a record field name and the byte offset expected for it; ModelText starts at 0
    // and the next field starts at 104.
    const std::pair<const char*, std::size_t> fields[] = {
        {"ModelText", 0},   {"MS", 104},     {"P", 112},      {"st", 120},     {"Va", 128},
        {"Code1", 136},     {"Code2", 144},  {"Mass", 152},   {"PressureMax", 192}, {"Pmin", 200},
        {"LoadFactorMax", 216}, {"SpeedMin", 224}, {"SpeedMax", 232}, {"MassMax", 248}, {"Pitch", 328},
        {"DynamicYaw", 360}, {"PitchMax", 368}, {"DynamicYawMax", 400}, {"LoadFactor", 408}, {"Energy1", 416},
        {"Energy2", 424},   {"Delta1", 432}, {"Delta2", 440}, {"Bore", 448},   {"Vamax1", 456}, {"Vamax2", 464},
        {"Mmax", 472},      {"M1max", 480},  {"M2max", 488},  {"M3max", 496},  {"Ea1", 504},
        {"Ea2", 512},       {"S1", 520},     {"S2", 528},     {"CalcStatus", 536}, {"TailText", 540},
        {"TailOne1", 560},  {"TailOne2", 568},
    };
    // The name is streamed with the failure, so a wrong offset points at its field.
    for (const auto& [name, offset] : fields)
        EXPECT_EQ(d.record.offsetOf(name), offset) << name;
    // The inputs land where the library reads them: the adjuster codes in the frame's 136 and 144.
    const std::pair<const char*, std::size_t> inputs[] = {{"CBPress", 112}, {"CBst", 120}, {"cbAVGV", 128},
                                                           {"CBSt1", 136},   {"CBSt2", 144}, {"CBLoad", 152},
                                                           {"CBLx", 160},    {"CBLy", 168},  {"CBLz", 176}};
    // Each control is resolved to the field it writes and then to that field's offset; CBLx, CBLy
    // and CBLz land at 160, 168 and 176, which the named field list above does not cover.
    for (const auto& [control, offset] : inputs)
        EXPECT_EQ(d.offset(d.input(control)->field), offset) << control;
}

// ---- calculations on the real library

// The catalogue constants of the models used here (data/sql/30_rv4k.sql).
struct Adjuster {
    // delta scales the dynamic force, vamax caps the mean speed of row 2, ea caps the energy row
    // of its end, and s is multiplied by the thrust (divided by 1000) in that energy row.
    double delta, vamax, ea, s;
};
struct Model {
    // D enters the thrust as D², M1max to M3max divide pitch, roll and yaw in the load factor, and
    // Pmin is the lower bound of row 1.
    double D, M1max, M2max, M3max, Pmin;
    // Indexed by mounting − 1, so mounting 4 (vertical) reads the last entry.
    std::array<double, 4> mmax;   // by mounting
    double A1, m0;                // guide centre to carriage top; carriage and piston mass
};
const Model kRV4K25{25, 9, 2, 5, 0.12, {20, 15, 10, 5}, 25, 0.55};
const Model kRV4K40{40, 35, 8, 20, 0.1, {50, 38, 25, 12}, 36, 1.6};
const Adjuster kAir25{8, 500, 0.55, 0}, kLight25{4, 1000, 5, 10}, kHeavy25{3, 1500, 12, 12};
const Adjuster kAir40{8, 500, 1.8, 0}, kLight40{4, 1000, 15, 14};

// model and left/right are item indices into the form's lists; mounting is 1-based (enter passes
// mounting − 1 to MountingClick); code1 and code2 are the adjuster codes expected at bytes 136 and
// 144 of the sent block.
struct Rv4kCase {
    const char* name;
    int model, mounting;
    double P, Va, m;
    int left, right;   // item index of each adjuster list
    double Lx, Ly, Lz;
    Model c;
    Adjuster a1, a2;
    int code1, code2;
};

// Worked example for the second case: thrust = 0.4·π/4·40² ≈ 502.65, so the vertical load limit is
// min(12, 0.5·502.65/9.8 − 1.6 ≈ 24.04) = 12, and the mass 10 is in range.
const Rv4kCase kCases[] = {
    {"RV4K25 horizontal, light and heavy absorber", 2, 1, 0.5, 300, 2, 1, 2, 20, 10, 30, kRV4K25, kLight25, kHeavy25, 2,
     3},
    // The mean speed sits exactly on the air cushion's limit: in range.
    {"RV4K40 vertical, air cushion below", 4, 4, 0.4, 500, 10, 0, 1, 10, 20, 50, kRV4K40, kAir40, kLight40, 1, 2},
};

// Each array is indexed by row number 1 to 11; entry 0 stays 0 and is never compared.
struct Expected {
    std::array<double, 12> value{}, min{}, max{};
};

// The documented formulas, computed here on their own.
Expected expectRv4k(const Rv4kCase& c) {
    const double g = 9.8, pi = 3.14159265358979323846;
    // Peak speed is 1.4 times the mean speed: a mean of 300 mm/s gives 420 mm/s.
    const double V = 1.4 * c.Va;
    const double W = c.m * g;
    // With P in MPa and D in mm this is the piston force in N.
    const double thrust = c.P * pi / 4 * c.c.D * c.c.D;
    // The vertical overhang Lz is measured from the carriage top, so A1 is added to refer it to
    // the guide centre.
    const double az = c.Lz + c.c.A1;   // about the guide centre
    double pitch = 0, roll = 0, yaw = 0;
    // Mounting 3 turns the load into yaw and roll, mounting 4 into pitch and yaw, and mountings 1
    // and 2 into pitch and roll; dividing by 1000 turns N·mm into N·m.
    switch (c.mounting) {
    case 3: yaw = W * c.Lx / 1000; roll = W * az / 1000; break;
    case 4: pitch = W * az / 1000; yaw = W * c.Ly / 1000; break;
    default: pitch = W * c.Lx / 1000; roll = W * c.Ly / 1000; break;
    }
    // The larger delta of the two ends sets the dynamic force, with V converted to m/s.
    const double F = std::max(c.a1.delta, c.a2.delta) * (V / 1000) * c.m * g;
    const double dpitch = F * az / 3000, dyaw = F * c.Ly / 3000;
    const double mmax = c.c.mmax[std::size_t(c.mounting - 1)];
    // Only the vertical mounting also limits the load by half the thrust, net of the carriage and
    // piston mass, and never below zero.
    const double loadMax = c.mounting == 4 ? std::min(mmax, std::max(0.0, 0.5 * thrust / g - c.c.m0)) : mmax;
    const double moving = c.m + c.c.m0;   // load, carriage and piston
    const double kinetic = 0.5 * moving * (V / 1000) * (V / 1000);
    // Weight acts only in the vertical mounting and only on the left energy row, the lower end.
    const double weight = c.mounting == 4 ? moving * g : 0;
    Expected e;
    // Rows: 1 pressure, 2 mean speed, 3 mass, 4–6 pitch, roll and yaw, 7–8 dynamic pitch and yaw,
    // 9 load factor (the sum of each load over its limit), 10–11 the energy at the left and right
    // ends.
    e.value = {0, c.P, c.Va, c.m, pitch, roll, yaw, dpitch, dyaw,
               c.m / mmax + pitch / c.c.M1max + roll / c.c.M2max + yaw / c.c.M3max + dpitch / c.c.M1max +
                   dyaw / c.c.M3max,
               kinetic + (thrust + weight) * c.a1.s / 1000, kinetic + thrust * c.a2.s / 1000};
    // Only rows 1 and 2 have a non-zero minimum: Pmin and 50 mm/s.
    e.min = {0, c.c.Pmin, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The pressure row is capped at 0.8 whatever the model; row 2 takes the slower adjuster's
    // speed limit.
    e.max = {0, 0.8, std::min(c.a1.vamax, c.a2.vamax), loadMax, c.c.M1max, c.c.M2max, c.c.M3max, c.c.M1max,
             c.c.M3max, 1, c.a1.ea, c.a2.ea};
    return e;
}

class Rv4kCalculation : public Rv4kForm {
protected:
    // Each test starts on an open RV4K form whose Calculator hook calls the real library and keeps
    // a copy of the block sent, so the tests can read the inputs as the library received them.
    void SetUp() override {
        Rv4kForm::SetUp();
        openForm();
        // The real library, with the block it was sent kept for the checks.
        series::SeriesFormHooks::Calculator = [this](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            sent = in;
            return CallMomentLibrary(in, out, dir.filePath(QStringLiteral("libMoment.so")));
        };
    }
    void enter(const Rv4kCase& c) {
        chooseModel(c.model);
        form->MountingClick(c.mounting - 1);
        type("CBPress", platform::floatToStr(c.P));
        choose("CBst", 2);
        type("cbAVGV", platform::floatToStr(c.Va));
        typeLoad(platform::floatToStr(c.m));
        choose("CBSt1", c.left);
        choose("CBSt2", c.right);
        type("CBLx", platform::floatToStr(c.Lx));
        type("CBLy", platform::floatToStr(c.Ly));
        type("CBLz", platform::floatToStr(c.Lz));
    }
    // Reads the double stored at a byte offset of the last block sent; meaningful only after a
    // calculation.
    double sentDouble(std::size_t offset) const { return moment::ReadDouble(sent.Data, offset); }
    moment::TMomentBlock sent{};
};

// The layout holds a row of controls without a role; they are components all the same (history keys),
// never shown and never written by a calculation.
TEST_F(Rv4kCalculation, RoleLessControlsOfTheLayoutExistHiddenAndUntouched) {
    // The check runs after a calculation, so it also proves that calculating neither shows nor
    // writes these controls.
    calculate();
    for (const char* name : {"Label24", "SpeedButtonEx10", "RichEdit10", "RichEdit11", "RichEdit12"}) {
        auto* w = form->find<QWidget>(QLatin1String(name));
        ASSERT_TRUE(w) << name;
        EXPECT_FALSE(w->isVisibleTo(form.get())) << name;
        if (auto* e = qobject_cast<TRichEdit*>(w)) {
            EXPECT_TRUE(e->toPlainText().isEmpty()) << name;
        }
    }
}

TEST_F(Rv4kCalculation, RowsFollowTheDocumentedFormulas) {
    for (const Rv4kCase& c : kCases) {
        SCOPED_TRACE(c.name);
        enter(c);
        calculate();
        ASSERT_TRUE(boxes.messages().empty());
        EXPECT_EQ(moment::SeriesKeyOf(sent), "RV4K");
        EXPECT_EQ(form->Record().ModelText(), form->ModelCombo()->currentText());
        // The mounting travels as its 1-based number at byte 104.
        EXPECT_DOUBLE_EQ(sentDouble(104), c.mounting);
        // Stroke item 2, chosen in enter, is sent as 300.
        EXPECT_DOUBLE_EQ(sentDouble(120), 300);
        EXPECT_DOUBLE_EQ(sentDouble(136), c.code1);
        EXPECT_DOUBLE_EQ(sentDouble(144), c.code2);
        EXPECT_DOUBLE_EQ(sentDouble(184), c.c.A1);
        EXPECT_DOUBLE_EQ(sentDouble(208), c.c.m0);
        // Byte 240 holds no input in these cases and is expected to go out as 1.0.
        EXPECT_DOUBLE_EQ(sentDouble(240), 1.0) << "unused doubles go out as 1.0";
        EXPECT_DOUBLE_EQ(sentDouble(200), c.c.Pmin) << "Pmin travels with the record, looked up before the call";
        EXPECT_DOUBLE_EQ(sentDouble(504), c.a1.ea);
        EXPECT_DOUBLE_EQ(sentDouble(528), c.a2.s);
        EXPECT_DOUBLE_EQ(form->Record().Double(200), c.c.Pmin);

        // Only the vertical case sits on the speed limit: 500 against the air cushion's 500.
        if (c.mounting == 4) {
            EXPECT_EQ(form->Row(2).verdict, InRangeText) << "a speed equal to its maximum is in range";
            EXPECT_EQ(form->Row(10).verdict, OutRangeText) << "the air cushion takes too much energy";
        }
        const Expected e = expectRv4k(c);
        for (int n = 1; n <= 11; ++n) {
            SCOPED_TRACE(n);
            const RowView r = form->Row(n);
            // Results are compared as the form's text, fixed to three decimals.
            EXPECT_EQ(r.value, platform::floatToStrFixed(e.value[n], 20, 3));
            // Rows after 2 show a lower bound of "0.00" whatever the computed minimum is.
            const QString minText = n <= 2 ? platform::floatToStrFixed(e.min[n], 20, 3) : QStringLiteral("0.00");
            EXPECT_EQ(r.range, minText + RangeSeparatorText + platform::floatToStrFixed(e.max[n], 20, 3));
            // The 1e-9 margin keeps a value equal to its limit in range despite rounding.
            const bool in = e.value[n] >= e.min[n] - 1e-9 && e.value[n] <= e.max[n] + 1e-9;
            EXPECT_EQ(r.verdict, in ? InRangeText : OutRangeText);
            // The explanation button is enabled only for rows out of range.
            EXPECT_EQ(r.explainEnabled, !in);
        }
    }
}

TEST_F(Rv4kCalculation, AdjusterListsAndCodesFollowModelAndVariant) {
    // Adjuster names come from the language file, so the test does not depend on the display
    // language.
    const QString air = BaseClass->Lan->GetItemValue(QStringLiteral("FrmRV4K"), QStringLiteral("cbst12.Items.Strings[0]"));
    const QString stopper =
        BaseClass->Lan->GetItemValue(QStringLiteral("FrmRV4K"), QStringLiteral("cbst12.Items.Strings[3]"));
    // The smallest size offers three names: the third is the external stopper, code 4, no energy row.
    chooseModel(0);
    ASSERT_EQ(combo("CBSt1")->count(), 3);
    EXPECT_EQ(combo("CBSt1")->itemText(2), stopper);
    choose("CBSt1", 2);
    calculate();
    // The stopper entry goes out as code 4, and its end gets no energy row; its field is disabled.
    EXPECT_DOUBLE_EQ(sentDouble(136), 4);
    EXPECT_TRUE(form->Row(10).value.isEmpty());
    EXPECT_TRUE(form->Row(10).verdict.isEmpty());
    EXPECT_FALSE(form->find<QWidget>(QStringLiteral("EdtValue10"))->isEnabled());
    EXPECT_FALSE(form->Row(11).verdict.isEmpty()) << "the right end is still judged";

    // A larger size offers four; the stopper stays chosen, as it is in the new list beyond entry 0.
    chooseModel(2);
    ASSERT_EQ(combo("CBSt1")->count(), 4);
    EXPECT_EQ(combo("CBSt1")->currentText(), stopper);
    choose("CBSt1", 2);
    calculate();
    // In the four-entry list item 2 is code 3, the heavy absorber, whose Ea of 12 matches
    // kHeavy25.
    EXPECT_DOUBLE_EQ(sentDouble(136), 3);
    EXPECT_DOUBLE_EQ(form->Record().Double(504), 12) << "Ea1 of RV4K25 with st1=3";
    EXPECT_TRUE(form->find<QWidget>(QStringLiteral("EdtValue10"))->isEnabled());
    EXPECT_FALSE(form->Row(10).verdict.isEmpty());

    // Both ends on stoppers: neither energy row.
    choose("CBSt1", 3);
    choose("CBSt2", 3);
    calculate();
    EXPECT_TRUE(form->Row(10).value.isEmpty());
    EXPECT_TRUE(form->Row(11).value.isEmpty());
    // After choosing stoppers, item 0 of the list is still the air cushion.
    EXPECT_EQ(combo("CBSt1")->itemText(0), air);
}

TEST_F(Rv4kCalculation, VariantShowsItsNamesButAsksWithTheSeriesNames) {
    openForm("RV4KW");
    EXPECT_TRUE(form->TitlePanel()->Caption().contains(QStringLiteral("RV4KW")));
    EXPECT_EQ(items(nullptr), (QStringList{"RV4KW16", "RV4KW20", "RV4KW25", "RV4KW32", "RV4KW40", "RV4KW50",
                                           "RV4KW63"}));
    chooseModel(3);
    EXPECT_EQ(combo("CBSt1")->count(), 3) << "the W variant has no heavy absorber in any size";
    choose("CBSt2", 2);
    calculate();
    EXPECT_EQ(moment::SeriesKeyOf(sent), "RV4K");
    // The block starts with the model name as NUL-terminated Latin-1 text: the catalogue name
    // RV4K32, not the shown RV4KW32.
    EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(sent.Data)), QStringLiteral("RV4K32"));
    // In the W variant's three-entry list item 2 is the stopper, code 4.
    EXPECT_DOUBLE_EQ(sentDouble(144), 4);
    EXPECT_DOUBLE_EQ(form->Record().Double(448), 32) << "D found under RV4K32";
    EXPECT_EQ(form->PrintData().seriesTitle, QStringLiteral("RV4KW Series"));
    EXPECT_EQ(form->PrintData().inputs[1].value, QStringLiteral("RV4KW32"));
    EXPECT_EQ(form->HistoryKey(), QStringLiteral("RV4KW"));

    // Shown again as RV4K: the plain names.
    form->VariantCode = QStringLiteral("RV4K");
    form->FormShow();
    EXPECT_FALSE(form->TitlePanel()->Caption().contains(QStringLiteral("RV4KW")));
    EXPECT_EQ(form->ModelCombo()->itemText(0), QStringLiteral("RV4K16"));
    EXPECT_EQ(form->HistoryKey(), QStringLiteral("RV4K"));
    EXPECT_EQ(form->PrintData().seriesTitle, QStringLiteral("RV4K Series"));
}

TEST_F(Rv4kCalculation, VerticalMountingRenamesEndsAndClearsResults) {
    const auto item = [](const char* key) {
        return BaseClass->Lan->GetItemValue(QStringLiteral("FrmRV4K"), QLatin1String(key));
    };
    const auto caption = [this](const char* name) { return form->find<QLabel>(QLatin1String(name))->text(); };
    // What a screen reader calls a row's explanation button.
    const auto spoken = [this](const char* name) {
        // The accessible name of an explanation button is expected to follow the row's caption.
        return QAccessible::queryAccessibleInterface(form->find<QWidget>(QLatin1String(name)))->text(QAccessible::Name);
    };
    calculate();
    ASSERT_FALSE(form->Row(1).value.isEmpty());
    // Picture 3 selects the vertical mounting (RBChuizhi), which empties the results and disables
    // Print.
    form->PictureClick(3);
    EXPECT_TRUE(form->find<QRadioButton>(QStringLiteral("RBChuizhi"))->isChecked());
    EXPECT_TRUE(form->Row(1).value.isEmpty());
    EXPECT_FALSE(form->PrintButton()->isEnabled());
    EXPECT_EQ(caption("LblSt1"), item("LblSt1_2.Caption"));
    EXPECT_EQ(caption("LblSt2"), item("LblSt2_2.Caption"));
    EXPECT_EQ(caption("LblName10"), item("LblName10_2.Caption"));
    EXPECT_EQ(caption("LblName11"), item("LblName11_2.Caption"));
    EXPECT_EQ(spoken("SBShuoming10"), item("LblName10_2.Caption"));
    EXPECT_EQ(spoken("SBShuoming11"), item("LblName11_2.Caption"));
    EXPECT_EQ(hintOf(form->find<QLabel>(QStringLiteral("LblSt1"))), item("LblSt1_2.Hint"));
    EXPECT_NE(item("LblSt1_2.Caption"), item("LblSt1_1.Caption"));
    // Mounting index 2 is not vertical, so the captions return to their _1 keys.
    form->MountingClick(2);
    EXPECT_EQ(caption("LblName10"), item("LblName10_1.Caption"));
    EXPECT_EQ(spoken("SBShuoming10"), item("LblName10_1.Caption"));
}

TEST_F(Rv4kCalculation, ExplanationKeysFollowTheCalculatedState) {
    // Air cushion left (code 1), stopper right (code 4); 500 mm/s is over the stopper's 300.
    chooseModel(2);
    choose("CBSt1", 0);
    choose("CBSt2", 3);
    type("cbAVGV", QStringLiteral("500"));
    calculate();
    ASSERT_TRUE(form->Row(2).explainEnabled);
    form->find<QAbstractButton>(QStringLiteral("SBShuoming2"))->click();
    ASSERT_TRUE(FrmMsg);
    EXPECT_EQ(FrmMsg->Lblmsg->text(), msg("RV4K3"));
    EXPECT_EQ(FrmMsg->LblRant->text(), msg("RV4K40") + msg("RV4K4Add"));

    // Vertically the left end is the lower one: its energy explanation says so.
    form->MountingClick(3);
    choose("CBSt1", 1);
    choose("CBSt2", 1);
    type("cbAVGV", QStringLiteral("1000"));
    typeLoad(QStringLiteral("5"));
    calculate();
    ASSERT_TRUE(form->Row(10).explainEnabled);
    form->find<QAbstractButton>(QStringLiteral("SBShuoming10"))->click();
    EXPECT_EQ(FrmMsg->Lblmsg->text(), msg("RV4K23"));
    EXPECT_EQ(FrmMsg->LblRant->text(), msg("RV4K24"));
}

TEST_F(Rv4kCalculation, FailuresLeaveNoResultsAndTheCursorRestored) {
    const auto anyResult = [this] {
        for (int n = 1; n <= 11; ++n)
            if (!form->Row(n).value.isEmpty() || !form->Row(n).verdict.isEmpty())
                return true;
        return form->PrintButton()->isEnabled();
    };
    // With no Calculator hook the form loads the library from LibraryPath, which is pointed at a
    // path with no library, so the call fails.
    series::SeriesFormHooks::Calculator = nullptr;
    series::SeriesFormHooks::LibraryPath = dir.filePath(QStringLiteral("nowhere/libMoment.so"));
    calculate();
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_FALSE(anyResult());
    // The busy cursor set during the calculation must be removed on failure as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    boxes.clear();
    series::SeriesFormHooks::LibraryPath.clear();
    // The second failure comes from the database: LibraryPath is cleared and the catalogue
    // connection is closed before the look-ups run.
    DM->Disconnect();
    calculate();
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_FALSE(anyResult());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
