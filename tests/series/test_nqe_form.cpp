// The NQE form end to end on the real catalogue, language file and calculation library: its record
// against the documented layout, the block sent, the judged rows of each mounting against the
// documented formulas, the mounting layouts, the unrated stroke, the stroke lists, and the quiet
// failures of the compact skeleton.
#include "series/NqeFixture.h"

#include "core/MomentCall.h"
#include "core/dialogs/FrmMsg.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/widgets/StdControls.h"
#include "platform/Formats.h"
#include "series/engine/Registration.h"

#include <QStackedWidget>

#include <cmath>
#include <cstring>
#include <numbers>

using namespace nqetest;
using series::RowView;

namespace {

// ---- the documented formulas, on their own

struct NqeCase {
    // Used only as the SCOPED_TRACE label of each case.
    const char* name;
    // Mounting mode 1, 2 or 3; mode 3 is the only one that reads W and e, the others read F.
    int ms;
    // F is added to the moving weight mp * g in expectNqem20, so it is a force in the same unit as
    // that weight.
    double P, Va, st, F;
    // Adds K::MJ to the moving mass and chooses entry 1 of CBap instead of entry 0.
    bool rearPlate;
    // Read only in mode 3; an e of 0 leaves the lift alone to limit the load.
    double W, e;
    int pressureSteps;        // unit steps from MPa before typing P
    double pressureFactor;    // MPa -> that unit
};

// The values the judged rows should show for one case, in the catalogue's units.
struct NqeExpected {
    double vaMin, vaMax, tipMax, deflection, eccMax;
};

// Recomputes the limits from the Nqem20 constants, which is why enter always chooses model 0.
NqeExpected expectNqem20(const NqeCase& c) {
    using K = Nqem20;
    // E is the elastic modulus used by the rod deflection.
    const double g = 9.8, E = 206000, pi = std::numbers::pi;
    // Moving mass: W1, plus M per mm of stroke, plus MJ with the rear plate; for example the
    // horizontal case adds nothing for the plate.
    const double mp = K::W1 + K::M * c.st + (c.rearPlate ? K::MJ : 0);
    const double G = mp * g;
    // The load counts as extra moving mass: W in mode 3, otherwise F, each divided by g.
    const double mM = mp + (c.ms == 3 ? c.W : c.F) / g;
    // Lever length from the front bushing: L2 plus the stroke.
    const double L = K::L2 + c.st;
    // Second moment of area and section modulus of one round rod of diameter d1.
    const double I = pi * std::pow(K::d1, 4) / 64, Wb = pi * std::pow(K::d1, 3) / 32;
    // Each rod a cantilever from its front bushing, resting on its two bushings.
    const double Fc = K::Z * std::min(K::Mf * Wb / L, K::C1 / (1 + L / K::L1));
    NqeExpected x;
    // The lower speed limit is the catalogue constant I1, unchanged by the inputs.
    x.vaMin = K::I1;
    // The upper limit is the lesser of H and the speed at which the moving mass carries EMax,
    // sqrt(2 * EMax / mM) scaled by 1000 and divided by 1.4.
    x.vaMax = std::min(K::H, 1000 / 1.4 * std::sqrt(2 * K::EMax / mM));
    // Strokes beyond Mst get no allowance. Lateral mounting takes the weight across the load as a
    // vector, sqrt(Fc² - G²); horizontal simply subtracts G. Neither goes below 0.
    x.tipMax = c.st <= K::Mst ? std::max(0.0, c.ms == 2 ? std::sqrt(Fc * Fc - G * G) : Fc - G) : 0.0;
    // Zero in the vertical mounting. Lateral loads each rod with F alone, horizontal with F plus
    // the weight, shared over Z rods.
    x.deflection = c.ms == 3 ? 0 : (c.ms == 2 ? c.F : c.F + G) / K::Z * L * L * (L + K::L1) / (3 * E * I);
    // Half the thrust P * pi * D² / 4, less the moving weight.
    const double lift = 0.5 * c.P * pi / 4 * K::D * K::D - G;
    // Moment capacity of the rods: the lesser of the bending and bushing limits, times Z.
    const double moment = K::Z * std::min(K::Mf * Wb, K::C1 * K::L1);
    // With an eccentricity the moment limit is moment / e. The allowance is the lesser of that and
    // the lift, never below 0.
    x.eccMax = std::max(0.0, std::min(lift, c.e > 0 ? moment / c.e : lift));
    return x;
}

// Two decimals, the text the rows show, such as "10.00".
QString fixed2(double v) { return platform::floatToStrFixed(v, 20, 2); }
// Builds the range text the way the rows show it, low end, separator, high end.
QString range2(double lo, double hi) { return fixed2(lo) + RangeSeparatorText + fixed2(hi); }
// Both ends count as in range.
QString verdictOf(double v, double lo, double hi) { return lo <= v && v <= hi ? InRangeText : OutRangeText; }

// Fields in NqeCase order: name, ms, P, Va, st, F, rearPlate, W, e, pressure steps, pressure
// factor.
const NqeCase kCases[] = {
    // Worked example 1: speed out of range, tip load in range.
    {"horizontal", 1, 0.5, 200, 50, 50, false, 0, 0, 0, 1},
    // The weight acts across the tip load; the rear plate adds moving mass; pressure typed in bar.
    {"lateral", 2, 0.4, 120, 100, 90, true, 0, 0, 1, 10},
    // Worked example 2: the eccentricity decides the allowable load.
    {"vertical", 3, 0.5, 100, 50, 0, true, 40, 200, 0, 1},
    // Lifting more than half the thrust.
    {"vertical, heavy", 3, 0.3, 60, 75, 0, false, 60, 10, 0, 1},
};

class NqeCalculation : public NqeForm {
protected:
    void enter(const NqeCase& c) {
        // Model 0 is NQEM20, whose constants expectNqem20 uses.
        chooseModel(0);
        mounting(c.ms);
        // The unit button is stepped before typing, so the typed number is read in that unit. For
        // example, the lateral case steps once and types 0.4 * 10 = 4.
        for (int i = 0; i < c.pressureSteps; ++i)
            click("SBP");
        type("CBP", platform::floatToStr(c.P * c.pressureFactor));
        type("CBVa", platform::floatToStr(c.Va));
        chooseText("CBSt", platform::floatToStr(c.st));
        choose("CBap", c.rearPlate ? 1 : 0);
        // Only the vertical mounting shows the load and eccentricity inputs; the other two show
        // the tip load.
        if (c.ms == 3) {
            typeLoad(platform::floatToStr(c.W));
            type("CBL1E", platform::floatToStr(c.e));
        } else {
            type("CBFH", platform::floatToStr(c.F));
        }
    }
};

TEST_F(NqeCalculation, RecordAndLookUpsFollowTheDocumentedLayout) {
    const series::SeriesDefinition& def = form->Definition();
    // An empty list from CheckDefinition means the definition passed its own checks.
    EXPECT_TRUE(series::CheckDefinition(def).empty());
    EXPECT_EQ(def.record.size, 560u);
    // Doubles sit 8 bytes apart; CalcStatus is a 4-byte int at 520 and TailText fills the 20 bytes
    // from 524 to 543.
    const std::pair<const char*, std::size_t> fields[] = {
        {"MS", 104},   {"P", 112},    {"Va", 120},   {"St", 128},   {"F", 136},    {"RearPlate", 144},
        {"W", 152},    {"E", 160},    {"SpeedMin", 168}, {"SpeedMax", 176}, {"TipLoadRated", 224},
        {"TipLoadMax", 240}, {"Deflection", 272}, {"EccentricLoadMax", 296}, {"d1", 304}, {"EMax", 312},
        {"Z", 320},    {"AA", 328},   {"AB", 336},   {"T", 344},    {"C", 352},    {"L2_L", 360},
        {"L0", 368},   {"H1", 376},   {"A", 384},    {"WC", 392},   {"WA", 400},   {"L1_M", 408},
        {"L2_M", 416}, {"D", 424},    {"H", 432},    {"L1", 440},   {"L2", 448},   {"C1", 456},
        {"I1", 464},   {"W1", 472},   {"M", 480},    {"L2_MM", 488}, {"MJ", 496},  {"Mf", 504},
        {"Mst", 512},  {"CalcStatus", 520}, {"TailText", 524}, {"TailOne1", 544}, {"TailOne2", 552},
    };
    for (const auto& [name, offset] : fields)
        EXPECT_EQ(def.record.offsetOf(name), offset) << name;
    // Every constant by model alone, in this order, each into the field of its own name.
    const QStringList order = QStringLiteral("EMax d1 T L1 L2 C1 I1 W1 MJ Mf Mst L1_M L2_M D H L2_MM Z AA AB C "
                                             "L2_L L0 H1 A WC WA M").split(QLatin1Char(' '));
    // 27 look-ups, the count the catalogue test multiplies by.
    ASSERT_EQ(int(def.lookups.size()), order.size());
    for (int i = 0; i < order.size(); ++i) {
        EXPECT_EQ(QLatin1String(def.lookups[i].column), order[i]);
        // No qualifier: each constant is looked up by model alone.
        EXPECT_EQ(def.lookups[i].qualifier, nullptr);
        ASSERT_TRUE(def.lookupTarget(def.lookups[i]));
        EXPECT_STREQ(def.lookupTarget(def.lookups[i])->name, def.lookups[i].column);
    }
}

TEST_F(NqeCalculation, BlockCarriesInputsConstantsAndTail) {
    // Zero-initialised so offsets the hook never filled read as 0.
    moment::TMomentBlock sent{};
    const QString library = dir.filePath(QStringLiteral("libMoment.so"));
    // Keeps a copy of the block sent, then still calls the real library so the form gets real
    // results.
    series::SeriesFormHooks::Calculator = [&](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        sent = in;
        return CallMomentLibrary(in, out, library);
    };
    // Index 6 is NQEL25, whose constants the values below expect.
    chooseModel(6);   // NQEL25
    mounting(3);
    type("CBP", QStringLiteral("0.6"));
    type("CBVa", QStringLiteral("150"));
    chooseText("CBSt", QStringLiteral("75"));
    choose("CBap", 1);
    typeLoad(QStringLiteral("30"));
    type("CBL1E", QStringLiteral("25"));
    calculate();
    ASSERT_TRUE(form->ResultsValid());

    const unsigned char* r = sent.Data;
    EXPECT_EQ(moment::SeriesKeyOf(sent), "NQE");
    EXPECT_STREQ(reinterpret_cast<const char*>(r), "NQEL25");
    // RearPlate goes as 2 for list entry 1; the constants at 304 and above are NQEL25's catalogue
    // values.
    const std::pair<std::size_t, double> values[] = {
        {104, 3}, {112, 0.6}, {120, 150}, {128, 75}, {144, 2}, {152, 30}, {160, 25},
        {312, 0.18}, {304, 12}, {440, 41.5}, {448, 18}, {456, 200}, {512, 125}, {424, 25},
        {232, 1.0}, {200, 1.0},   // doubles nobody writes go as 1
    };
    for (const auto& [offset, value] : values)
        EXPECT_DOUBLE_EQ(moment::ReadDouble(r, offset), value) << offset;
    // CalcStatus is still 0 in the block sent to the library.
    EXPECT_EQ(moment::ReadInt32(r, 520), 0);
    for (std::size_t i = 524; i < 544; ++i)
        EXPECT_EQ(r[i], 0) << i;
    // The two tail doubles are always sent as 1.
    EXPECT_DOUBLE_EQ(moment::ReadDouble(r, 544), 1.0);
    EXPECT_DOUBLE_EQ(moment::ReadDouble(r, 552), 1.0);
    // Everything past the 560-byte record up to DataSize stays zero.
    for (std::size_t i = 560; i < moment::DataSize; ++i)
        ASSERT_EQ(r[i], 0) << i;
}

TEST_F(NqeCalculation, DocumentedCasesInEveryMounting) {
    for (const NqeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        enter(c);
        calculate();
        ASSERT_TRUE(form->ResultsValid());
        const NqeExpected x = expectNqem20(c);
        const RowView speed = form->Row(1);
        EXPECT_EQ(speed.value, fixed2(c.Va));
        EXPECT_EQ(speed.range, range2(x.vaMin, x.vaMax));
        EXPECT_EQ(speed.verdict, verdictOf(c.Va, x.vaMin, x.vaMax));
        // The explain button is enabled exactly when the row is out of range.
        EXPECT_EQ(speed.explainEnabled, speed.verdict == OutRangeText);
        // The vertical mounting judges row 3 against the eccentric allowance; the others judge row
        // 2 and show the deflection.
        if (c.ms == 3) {
            const RowView load = form->Row(3);
            EXPECT_EQ(load.value, fixed2(c.W));
            EXPECT_EQ(load.range, range2(0, x.eccMax));
            EXPECT_EQ(load.verdict, verdictOf(c.W, 0, x.eccMax));
        } else {
            const RowView load = form->Row(2);
            EXPECT_EQ(load.value, fixed2(c.F));
            EXPECT_EQ(load.range, range2(0, x.tipMax));
            EXPECT_EQ(load.verdict, verdictOf(c.F, 0, x.tipMax));
            EXPECT_EQ(edit("EDTY0")->toPlainText(), fixed2(x.deflection));
        }
        // Back to the catalogue units for the next case.
        BaseClass->SavedComboText.clear();
        // Reopening starts the next case from model 0 and the catalogue units again.
        openForm();
    }
}

TEST_F(NqeCalculation, MountingDecidesInputsRowsAndDeflection) {
    // isHidden reads the widget's own flag, so the check holds whether or not the form is on
    // screen.
    const auto shown = [this](const char* name) { return !widget(name)->isHidden(); };
    struct Layout {
        int ms;
        bool tipLoad, eccentric, row2, row3, deflection;
    };
    for (const Layout& l : {Layout{1, true, false, true, false, true}, Layout{3, false, true, false, true, false},
                            Layout{2, true, false, true, false, true}}) {
        // There must be results first for the mounting change to empty.
        calculate();
        ASSERT_TRUE(form->ResultsValid());
        mounting(l.ms);
        SCOPED_TRACE(l.ms);
        EXPECT_FALSE(anyResultShown()) << "a mounting change empties the results";
        EXPECT_EQ(form->MountingMode(), l.ms);
        for (const char* name : {"LBLFH", "CBFH", "SBFH"})
            EXPECT_EQ(shown(name), l.tipLoad) << name;
        for (const char* name : {"LBLWH", "CBWH", "SBWH", "SBGravity", "LBLL1e", "CBL1E", "SBL1E"})
            EXPECT_EQ(shown(name), l.eccentric) << name;
        EXPECT_TRUE(shown("CBap"));
        EXPECT_EQ(shown("LBLFHR"), l.row2);
        EXPECT_EQ(shown("EdTMax2"), l.row2);
        EXPECT_EQ(shown("LBLWHR"), l.row3);
        EXPECT_EQ(shown("EDTmax3"), l.row3);
        EXPECT_EQ(shown("Panel25"), l.deflection);
        // Clicking the picture is the same as clicking the radio button.
        form->PictureClick(l.ms == 1 ? 2 : 0);
        EXPECT_EQ(form->MountingMode(), l.ms == 1 ? 3 : 1);
        mounting(l.ms);
    }
}

TEST_F(NqeCalculation, StrokeBeyondTheRatingShowsNoRangeButJudges) {
    chooseModel(0);
    // Beyond Mst the tip allowance is 0 (see expectNqem20), so the row has no range and judges
    // out.
    chooseText("CBSt", QStringLiteral("125"));   // NQEM20 is rated up to 100 mm
    type("CBFH", QStringLiteral("10"));
    calculate();
    const RowView load = form->Row(2);
    EXPECT_EQ(load.value, QStringLiteral("10.00"));
    EXPECT_TRUE(load.range.isEmpty());
    EXPECT_EQ(load.verdict, OutRangeText);
    click("Btexplain2");
    ASSERT_TRUE(FrmMsg);
    EXPECT_EQ(FrmMsg->Lblmsg->text(), msg("NQE3"));
    EXPECT_EQ(FrmMsg->LblRant->text(), msg("NQE7"));
    // The unit button rebuilds the range from the hidden limits, also here.
    const QString newton = form->Row(2).unit;
    // The range is rebuilt in the new unit even though none was shown.
    click("SBUnit2");
    EXPECT_NE(form->Row(2).unit, newton);
    EXPECT_TRUE(form->Row(2).range.contains(RangeSeparatorText)) << form->Row(2).range.toStdString();

    // Within the rating, the same row explains the load itself.
    chooseText("CBSt", QStringLiteral("50"));
    // At 50 mm, within the rating, the row shows a range again and explains with NQE4 instead of
    // NQE7.
    type("CBFH", QStringLiteral("500"));
    calculate();
    EXPECT_FALSE(form->Row(2).range.isEmpty());
    click("Btexplain2");
    EXPECT_EQ(FrmMsg->LblRant->text(), msg("NQE4"));
}

TEST_F(NqeCalculation, SecondCalculationGivesTheSameRowsInTheSchemesUnits) {
    calculate();
    const RowView first = form->Row(1);
    click("SBUnit1");
    EXPECT_NE(form->Row(1).unit, first.unit);
    // Changing the unit converts the range text too.
    EXPECT_NE(form->Row(1).range, first.range);
    // A new calculation shows the rows in the scheme's units again, matching the first run.
    calculate();
    EXPECT_EQ(form->Row(1).unit, first.unit);
    EXPECT_EQ(form->Row(1).value, first.value);
    EXPECT_EQ(form->Row(1).range, first.range);
}

TEST_F(NqeCalculation, NothingHappensBeforeAFormFinishedItsShow) {
    // While FormReady is false, calculate does nothing and no row fills.
    BaseClass->FormReady = false;
    calculate();
    EXPECT_FALSE(anyResultShown());
    BaseClass->FormReady = true;
    calculate();
    EXPECT_TRUE(form->ResultsValid());
}

TEST_F(NqeCalculation, DatabaseFailureEndsQuietlyWithoutStaleResults) {
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    // Disconnecting after a good run checks that the old rows are cleared rather than left
    // standing.
    DM->Disconnect();
    calculate();
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(NqeCalculation, MissingLibraryIsReportedAndNothingIsJudged) {
    series::SeriesFormHooks::LibraryPath = dir.filePath(QStringLiteral("nowhere/libMoment.so"));
    calculate();
    // A missing library gives exactly one message and no judged row.
    EXPECT_EQ(messageTexts(), QStringList{msg("MSGMomentMissing")});
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(NqeCalculation, StrokeListsFollowTheBore) {
    QComboBox* strokes = combo("CBSt");
    const auto listOf = [&](int model) {
        chooseModel(model);
        QStringList l;
        for (int i = 0; i < strokes->count(); ++i)
            l << strokes->itemText(i);
        return l;
    };
    struct Bore {
        int model;
        const char* last;
        int count;
    };
    // Models 0, 1, 2 and 4 are checked here; model n + 5 is the other rod type of the same bore.
    for (const Bore& b : {Bore{0, "150", 10}, Bore{1, "175", 11}, Bore{2, "200", 12}, Bore{4, "200", 12}}) {
        const QStringList l = listOf(b.model);
        ASSERT_EQ(l.size(), b.count) << b.model;
        EXPECT_EQ(l.first(), QStringLiteral("10"));
        EXPECT_EQ(l.last(), QLatin1String(b.last));
        EXPECT_EQ(listOf(b.model + 5), l) << "both rod types of a bore share the list";
    }
    // The stroke chosen stays where the new list has it; otherwise the user is told.
    chooseModel(4);
    chooseText("CBSt", QStringLiteral("200"));
    // NQE model 3's list also reaches 200, so the stroke stays and no message appears.
    chooseModel(3);
    EXPECT_EQ(strokes->currentText(), QStringLiteral("200"));
    EXPECT_TRUE(messageTexts().isEmpty());
    // Model 0's list ends at 150, so the stroke falls back to the first entry, MSGNew02 is shown
    // and the stroke button follows to 10.
    chooseModel(0);
    EXPECT_EQ(strokes->currentIndex(), 0);
    EXPECT_EQ(messageTexts(), QStringList{msg("MSGNew02")});
    EXPECT_DOUBLE_EQ(button("SBSt")->CurNum, 10.0);
}

TEST_F(NqeCalculation, PrintRecordFollowsTheMounting) {
    type("CBFH", QStringLiteral("20"));
    calculate();
    series::SeriesPrintData p = form->PrintData();
    EXPECT_EQ(p.seriesTitle, "NQE Series");
    // The picture key ends in the mounting number.
    EXPECT_EQ(p.pictureKey, "NQE/NQE_1");
    ASSERT_EQ(p.inputs.size(), 7);
    // Each input prints as its text followed by its unit button's caption.
    EXPECT_EQ(p.inputs[5].value, QStringLiteral("20") + button("SBFH")->Caption());
    EXPECT_EQ(p.inputs[6].value, combo("CBap")->currentText());
    ASSERT_EQ(p.results.size(), 3);
    EXPECT_EQ(p.results[1].value, form->Row(2).value);
    // The deflection prints with its label's caption and has neither range nor verdict.
    EXPECT_EQ(p.results[2].name, form->find<QLabel>(QStringLiteral("LBLY0"))->text());
    EXPECT_EQ(p.results[2].value, edit("EDTY0")->toPlainText());
    EXPECT_TRUE(p.results[2].range.isEmpty() && p.results[2].verdict.isEmpty());

    mounting(3);
    typeLoad(QStringLiteral("15"));
    calculate();
    p = form->PrintData();
    EXPECT_EQ(p.pictureKey, "NQE/NQE_3");
    // The vertical mounting prints one input more and one result fewer than the horizontal one.
    ASSERT_EQ(p.inputs.size(), 8);
    EXPECT_EQ(p.inputs[5].value, QStringLiteral("15") + button("SBWH")->Caption());
    ASSERT_EQ(p.results.size(), 2);
    EXPECT_EQ(p.results[1].value, form->Row(3).value);
    EXPECT_EQ(p.results[1].range, form->Row(3).range);
}

// Through the main window: the NQE button opens the docked form, which calculates with the real
// library and goes back to the main page on Return.
class NqeLaunched : public NqeForm {
protected:
    // Opens no form; the main window opens it from its button.
    void SetUp() override { writeProgramFolder(); }
    void TearDown() override {
        // The window goes first, then the registration made in the test is undone.
        window.reset();
        RegisterSeriesForm(QStringLiteral("NQE"), {});
        NqeForm::TearDown();
    }
    std::unique_ptr<TFrmMainShell> window;
};

TEST_F(NqeLaunched, OpensFromItsButtonCalculatesAndReturns) {
    // Registers the form class for the NQE button before the window is built.
    series::RegisterForm<TFrmNQE>();
    window = std::make_unique<TFrmMainShell>();
    window->show();
    TSkinButton* skb = window->SeriesButton(QStringLiteral("NQE"));
    ASSERT_TRUE(skb && skb->isEnabled());
    QTest::mouseClick(skb, Qt::LeftButton);
    auto* nqe = dynamic_cast<TFrmNQE*>(window->CurrentSeriesForm.data());
    ASSERT_TRUE(nqe);
    EXPECT_EQ(nqe->Name(), QStringLiteral("FrmNQE"));
    // Opening the form sets the current series id to 27.
    EXPECT_EQ(CurrentSeriesID, 27);
    // Page 1 holds the docked form; Return goes back to page 0.
    EXPECT_EQ(window->nbMainShell->currentIndex(), 1);
    nqe->CalculateButton()->click();
    EXPECT_TRUE(nqe->ResultsValid());
    EXPECT_FALSE(nqe->Row(1).verdict.isEmpty());
    nqe->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    EXPECT_EQ(window->nbMainShell->currentIndex(), 0);
}

} // namespace
