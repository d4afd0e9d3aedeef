// The unit manager on a small catalogue: loading rules, binding of unit buttons on a test form,
// unit cycling, reading inputs, results and the range checks with their messages.
#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/FormBase.h"
#include "core/XMLLan.h"
#include "core/units/UnitConvert.h"
#include "core/units/UnitManag.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SpeedButtonEx.h"
#include "platform/DialogService.h"
#include "support/QStringPrinter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <ostream>

namespace {

// KVS_TEST_DATA_DIR must be defined by the build, and the name is appended unchanged.
QString fixture(const char* name) {
    return QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/units/") + QLatin1String(name);
}

// Runs the whole script in one sqlite3_exec call. It returns false when the file cannot be read,
// the database cannot be opened or any statement fails. The handle is closed on every path,
// including after a failed open.
bool buildDatabase(const QString& sqlFile, const QString& dbPath) {
    QFile f(sqlFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray sql = f.readAll();
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(dbPath.toUtf8().constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A series form in miniature: every field with its unit button, registered in creation order.
struct TestForm {
    TForm form{QStringLiteral("FrmTest")};
    QLabel* title = form.own(new QLabel(&form), QStringLiteral("LblTitle"), vkLabel);
    // The combo, button and edit helpers use form, so form must stay the first member; members
    // then register in the order listed.
    QComboBox* CBPress = combo(QStringLiteral("CBPress"), true);
    TSpeedButtonEx* SBpress = button(QStringLiteral("SBpress"), 1);
    QComboBox* CBst = combo(QStringLiteral("CBst"), false);
    TSpeedButtonEx* SBSt = button(QStringLiteral("SBSt"), 2);
    // The load field is a rich edit, so it is bound with BindEditUnitButton and checked with
    // CheckEditRange rather than the combo calls.
    TrichEditNew* CBLoad = edit(QStringLiteral("CBLoad"), false);
    TSpeedButtonEx* SBLoad = button(QStringLiteral("SBLoad"), 4);
    QComboBox* CBLx = combo(QStringLiteral("CBLx"), true);
    TSpeedButtonEx* SBLx = button(QStringLiteral("SBLx"), 5);
    QComboBox* CBTemp = combo(QStringLiteral("CBTemp"), true);
    TSpeedButtonEx* SBTemp = button(QStringLiteral("SBTemp"), 6);
    // The read-only rich edit is the result field for the SetResultValue tests.
    TrichEditNew* EdtValue0 = edit(QStringLiteral("EdtValue0"), true);
    TSpeedButtonEx* SBUnit0 = button(QStringLiteral("SBUnit0"), 0);

    QComboBox* combo(const QString& name, bool editable) {
        auto* c = form.own(new QComboBox(&form), name, vkComboBox);
        c->setEditable(editable);
        return c;
    }
    TSpeedButtonEx* button(const QString& name, int tag) {
        // Each button is registered under both speed-button kinds and gets its own tag.
        return form.own(new TSpeedButtonEx(&form), name, vkSpeedButtonEx | vkSpeedButton, tag);
    }
    TrichEditNew* edit(const QString& name, bool readOnly) {
        auto* e = form.own(new TrichEditNew(&form), name, vkrichEditNew | vkRichEdit);
        e->setReadOnly(readOnly);
        return e;
    }
};

// Each test gets a fresh temporary directory holding the language file and a database built from
// units.sql. The global DM and BaseClass are built on top of it, with series 1 already loaded.
class UnitManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Language"));
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        ASSERT_TRUE(
            QFile::copy(fixture("English.xml"), dir.filePath(QStringLiteral("Language/English.xml"))));
        ASSERT_TRUE(buildDatabase(fixture("units.sql"), dir.filePath(QStringLiteral("data/VorskData.db"))));
        // Runs on the new directory before the data module opens the database that was just built.
        InitCommonUnit(dir.path());
        DM = new TDM(nullptr, dir.filePath(QStringLiteral("data/VorskData.db")));
        ASSERT_TRUE(DM->connected());
        BaseClass = new TBaseClass();
        um = BaseClass->UnitManager;
        lan = BaseClass->Lan;
        ASSERT_TRUE(um && lan && lan->isOpen());
        // Series 1 is loaded here, so test bodies can look up its parameters without loading them
        // first.
        um->LoadSeriesParameters(1);
        // UnitHintSink is global. One test replaces it with a lambda that captures a local list,
        // so it is saved here and restored in TearDown.
        savedSink = UnitHintSink;
    }
    void TearDown() override {
        UnitHintSink = savedSink;
        // The test form is destroyed first, while the BaseClass and DM it was bound against still
        // exist.
        f.reset();
        delete BaseClass;
        BaseClass = nullptr;
        delete DM;
        DM = nullptr;
    }

    TestForm& form() {
        // The form is built on first use and kept for the rest of the test.
        if (!f)
            f = std::make_unique<TestForm>();
        return *f;
    }
    // Messages shown so far, as "caption|text".
    QStringList messages() const {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.caption + QLatin1Char('|') + m.text;
        return out;
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService dialogs;
    TUnitManag* um = nullptr;
    TXMLLan* lan = nullptr;
    std::unique_ptr<TestForm> f;
    std::function<void(const QString&)> savedSink;
};

// Gives one entry per pop: the sub-unit id of its unit item, or -1 when the pop has none. This
// lets a parameter's unit order be compared as a plain vector.
std::vector<double> subsOf(const TSinglePara* p) {
    std::vector<double> subs;
    for (const TSinglePop& pop : p->Pops)
        subs.push_back(pop.UnitItem ? pop.UnitItem->SubUnitCategoryId : -1);
    return subs;
}

// ---------------------------------------------------------------------------------------------
// Loading

TEST_F(UnitManagerTest, LoadsCategoriesAndCommonParametersOfTheCatalogueLanguage) {
    // The catalogue has four categories and pressure has three units. Sub-unit 3 is absent, so
    // FindUnitRecord returns null rather than a neighbouring unit.
    ASSERT_EQ(um->Units().size(), 4u);
    const TSingleUnit* pressure = um->FindUnitCategory(1);
    ASSERT_TRUE(pressure);
    EXPECT_EQ(pressure->Count, 3);
    // The factor is compared exactly, so it must reach the record as stored in the catalogue.
    EXPECT_EQ(um->FindUnitRecord(1, 4)->MultiPlier, 0.006894757293168361);
    EXPECT_EQ(um->FindUnitRecord(6, 2)->UnitName, "degF");
    EXPECT_EQ(um->FindUnitRecord(1, 3), nullptr);

    const TSinglePara* p900 = um->FindParameter(0, 900);
    ASSERT_TRUE(p900);
    EXPECT_EQ(p900->SeriesID, 0);
    // Common parameters are kept under series 0.
    EXPECT_EQ(subsOf(p900), (std::vector<double>{1, 2, 4}));
    for (const TSinglePop& pop : p900->Pops) {
        EXPECT_EQ(pop.Confine, 0);   // common parameters take no limit kind from the row
        EXPECT_TRUE(pop.PopData.empty());
        EXPECT_EQ(pop.SingleUnit, pressure);
    }
    EXPECT_EQ(um->FindParameter(0, 950), nullptr);   // a row of another language
}

TEST_F(UnitManagerTest, SeriesParametersComeWithTheirPopularValues) {
    const TSinglePara* p10 = um->FindParameter(1, 10);
    ASSERT_TRUE(p10);
    EXPECT_EQ(p10->SeriesID, 1);
    ASSERT_EQ(subsOf(p10), (std::vector<double>{1, 2, 4}));
    EXPECT_EQ(p10->Pops[0].PopData, (std::vector<double>{0.3, 0.5}));   // ascending, other language left out
    EXPECT_EQ(p10->Pops[1].PopData, (std::vector<double>{3, 5, 7}));
    // For a series parameter the limit kind and count come from the row, unlike the common
    // parameter above.
    EXPECT_EQ(p10->Pops[1].Confine, 3);
    EXPECT_EQ(p10->Pops[1].PopCount, 3);

    EXPECT_EQ(um->FindParameter(1, 50)->Pops[0].PopData,
              (std::vector<double>{10, 20, 20}));                            // duplicates kept
    EXPECT_EQ(subsOf(um->FindParameter(1, 70)), (std::vector<double>{1}));   // inch has no popular value

    const TSinglePara* p90 = um->FindParameter(1, 90);
    ASSERT_EQ(p90->Pops.size(), 2u);
    EXPECT_EQ(p90->Pops[0].IsDefaultUnit, 0);   // mm stays first: the base unit
    EXPECT_EQ(p90->Pops[1].IsDefaultUnit, 1);
}

TEST_F(UnitManagerTest, ParameterLookUpAndRepeatedLoads) {
    // Series 2 brings its own parameter 900. A lookup under series 0 still returns the common one.
    um->LoadSeriesParameters(2);
    EXPECT_EQ(um->FindParameter(0, 900)->SeriesID, 0);   // the common one, loaded first
    EXPECT_EQ(um->FindParameter(2, 900)->SeriesID, 2);
    // A lookup under series 0 for 10 finds series 1's parameter, so series 0 does not limit the
    // search to common parameters.
    EXPECT_EQ(um->FindParameter(0, 10)->SeriesID, 1);
    // Series 2 keeps its own limits for parameter 10.
    EXPECT_EQ(um->FindParameter(2, 10)->Pops[0].InputMin, 0.2);

    // Series 2 has a parameter 1: a second load changes nothing.
    const int count = um->ParameterCount();
    um->LoadSeriesParameters(2);
    EXPECT_EQ(um->ParameterCount(), count);

    // Series 1 has none: loaded once all the same, every form build and show asking again.
    const TSinglePara* first = um->FindParameter(1, 10);
    for (int i = 0; i < 3; ++i)
        um->LoadSeriesParameters(1);
    EXPECT_EQ(um->ParameterCount(), count);
    // The same pointer comes back, so repeated loads neither rebuild nor move the parameter.
    EXPECT_EQ(um->FindParameter(1, 10), first);

    // ResetParameters drops the parameters of every series, 1 and 2 alike, and keeps the common
    // ones. Series 1 can then be loaded again.
    um->ResetParameters();
    EXPECT_EQ(um->FindParameter(1, 10), nullptr);
    EXPECT_EQ(um->FindParameter(2, 1), nullptr);
    ASSERT_TRUE(um->FindParameter(0, 900));
    um->LoadSeriesParameters(1);
    EXPECT_TRUE(um->FindParameter(1, 10));
}

TEST_F(UnitManagerTest, SchemeLookUpLeavesOutputsWhenTheItemIsMissing) {
    // -7 is a sentinel value that shows whether the call wrote the outputs.
    int cat = -7;
    int sub = -7;
    // When the scheme has no row for the item, the call still returns true and leaves cat and sub
    // untouched, so the caller's preset values act as the fallback.
    EXPECT_TRUE(um->FindSchemeUnit(1, 1, 5, cat, sub));
    EXPECT_EQ(cat, -7);
    EXPECT_EQ(sub, -7);
    EXPECT_TRUE(um->FindSchemeUnit(1, 1, 2, cat, sub));
    EXPECT_EQ(cat, 2);
    EXPECT_EQ(sub, 4);
}

TEST_F(UnitManagerTest, WithoutCatalogueEveryTableIsEmpty) {
    delete DM;
    // DM is swapped for one opened on a file that does not exist.
    DM = new TDM(nullptr, dir.filePath(QStringLiteral("data/missing.db")));
    ASSERT_FALSE(DM->connected());
    for (int pass = 0; pass < 2; ++pass) {
        // On the first pass the DM is not connected, and on the second pass DM is null.
        // Construction, loading and lookup work in both cases, and InputValid starts true.
        TUnitManag empty(1033);
        EXPECT_TRUE(empty.Units().empty());
        EXPECT_EQ(empty.ParameterCount(), 0);
        EXPECT_TRUE(empty.SchemeRows().empty());
        empty.LoadSeriesParameters(1);
        empty.LoadSchemes();
        EXPECT_EQ(empty.FindParameter(1, 10), nullptr);
        EXPECT_TRUE(empty.InputValid);
        delete DM;   // second pass: no data module at all
        DM = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Binding and cycling

TEST_F(UnitManagerTest, BindingPutsTheButtonIndexIntoTheFieldTag) {
    TestForm& t = form();
    um->BindComboUnitButton(1, 50, t.CBLx, t.SBLx);
    // After binding, the field's tag holds the component index of its button, so component() leads
    // from the field to its button.
    EXPECT_EQ(tagOf(t.CBLx), t.form.componentIndex(t.SBLx));
    EXPECT_EQ(t.form.component(tagOf(t.CBLx)), t.SBLx);
    EXPECT_EQ(t.SBLx->Para, um->FindParameter(1, 50));
    EXPECT_EQ(t.SBLx->InputControl, t.CBLx);
    EXPECT_EQ(t.SBLx->text(), "mm");
    // The combo lists all three popular values, including the repeated 20, while ItemNums holds
    // only 10 and 20.
    EXPECT_EQ(t.CBLx->count(), 3);
    EXPECT_EQ(t.CBLx->currentText(), "10");
    // CurNum holds 10 in mm, the unit shown first.
    EXPECT_EQ(t.SBLx->CurNum, 10);
    EXPECT_EQ(t.SBLx->ItemNums, (QStringList{"10", "20"}));
}

TEST_F(UnitManagerTest, CyclingShowsTheSameValueInEachUnit) {
    TestForm& t = form();
    um->BindComboUnitButton(1, 50, t.CBLx, t.SBLx);
    // One click moves from mm to in. The list is rebuilt from the inch popular value 0.5, and the
    // current 10 mm is converted and shown with four significant digits as 0.3937. CurNum keeps
    // 10.
    um->CycleUnit(t.SBLx, lan);
    EXPECT_EQ(t.SBLx->text(), "in");
    EXPECT_EQ(t.CBLx->itemText(0), "0.5");   // the list in the new unit
    EXPECT_EQ(t.CBLx->currentText(), "0.3937");
    EXPECT_EQ(t.SBLx->CurNum, 10);

    // The typed value is read in the unit shown: 2 in is stored as 50.8. Two more clicks show 50.8
    // and then 2 again.
    t.CBLx->setCurrentText(QStringLiteral("2"));
    ASSERT_TRUE(um->ReadInputValue(t.CBLx, &t.form));
    EXPECT_DOUBLE_EQ(t.SBLx->CurNum, 50.8);
    um->CycleUnit(t.SBLx, lan);
    EXPECT_EQ(t.CBLx->currentText(), "50.8");
    um->CycleUnit(t.SBLx, lan);
    EXPECT_EQ(t.CBLx->currentText(), "2");
}

TEST_F(UnitManagerTest, FahrenheitByFixedRuleOutAndByFactorsIn) {
    TestForm& t = form();
    um->BindComboUnitButton(1, 60, t.CBTemp, t.SBTemp);
    t.CBTemp->setCurrentText(QStringLiteral("100"));
    // Reads 100 in the base. The click then shows 212 by the fixed rule.
    um->ReadInputValue(t.CBTemp, &t.form);
    um->CycleUnit(t.SBTemp, lan);
    EXPECT_EQ(t.SBTemp->text(), QString::fromUtf8("°F"));
    EXPECT_EQ(t.CBTemp->currentText(), "212");
    t.CBTemp->setCurrentText(QStringLiteral("212"));
    um->ReadInputValue(t.CBTemp, &t.form);
    // Reading goes back through the stored factors, so CurNum equals this exact product minus the
    // offset, which need not be exactly 100.
    EXPECT_EQ(t.SBTemp->CurNum, 212 * 0.5555555555555556 - 17.77777777777778);
}

TEST_F(UnitManagerTest, WithoutUnitFreedomButtonsNeitherCycleNorHint) {
    TestForm& t = form();
    QStringList hints;
    UnitHintSink = [&](const QString& h) { hints << h; };
    um->BindComboUnitButton(1, 50, t.CBLx, t.SBLx);

    // While UnitFreedom is true, one mouse move over a bound button sends one hint.
    fireMouseMove(t.SBLx);
    EXPECT_EQ(hints, QStringList{"Click for the next unit"});

    // With UnitFreedom off, the cycle, the selection and the mouse move leave the unit, the field
    // text and the hint list as they were.
    BaseClass->UnitFreedom = false;
    um->CycleUnit(t.SBLx, lan);
    um->SelectUnit(t.SBLx, 1, lan);
    fireMouseMove(t.SBLx);
    EXPECT_EQ(t.SBLx->ItemIndex, 0);
    EXPECT_EQ(t.SBLx->text(), "mm");
    EXPECT_EQ(t.CBLx->currentText(), "10");
    EXPECT_EQ(hints.size(), 1);
}

TEST_F(UnitManagerTest, SchemeChoosesTheUnitShownFirst) {
    // Scheme 1 opens the pressure field in bar, at index 1, while the default unit stays at index
    // 0. The first bar value 3 is stored as 0.3, and ItemNums keeps the default unit's popular
    // values.
    BaseClass->DefaultSchemeID = 1;
    TestForm& t = form();
    um->BindComboUnitButton(1, 10, t.CBPress, t.SBpress);
    EXPECT_EQ(t.SBpress->ItemIndex, 1);
    EXPECT_EQ(t.SBpress->DefaultItemIndex, 0);
    EXPECT_EQ(t.SBpress->text(), "bar");
    EXPECT_EQ(t.CBPress->currentText(), "3");
    EXPECT_DOUBLE_EQ(t.SBpress->CurNum, 0.3);
    EXPECT_EQ(t.SBpress->ItemNums, (QStringList{"0.3", "0.5"}));

    // The load mass in lb: the rich edit shows the first popular value of the unit shown.
    um->BindEditUnitButton(1, 4, 40, t.CBLoad, t.SBLoad, lan, false);
    um->RefreshUnitButton(t.SBLoad, lan);
    EXPECT_EQ(t.SBLoad->text(), "lb");
    EXPECT_EQ(t.CBLoad->Text(), "2");
    // Shown in lb, the 2 is stored times 0.45359237, in the unit of the parameter's first pop.
    EXPECT_DOUBLE_EQ(t.SBLoad->CurNum, 2 * 0.45359237);
}

TEST_F(UnitManagerTest, DropDownListReadsTheDefaultValueAtTheSamePosition) {
    BaseClass->DefaultSchemeID = 1;   // stroke shown in inch
    TestForm& t = form();
    um->BindComboUnitButton(1, 20, t.CBst, t.SBSt);
    EXPECT_EQ(t.SBSt->text(), "in");
    ASSERT_EQ(t.CBst->count(), 3);
    // The third item is the inch text of the third popular value.
    EXPECT_EQ(t.CBst->itemText(2), "1.97");
    t.CBst->setCurrentIndex(2);
    ASSERT_TRUE(um->ReadInputValue(t.CBst, &t.form));
    EXPECT_EQ(t.SBSt->CurNum, 50);   // not 1.97 in converted back
    // With no item selected nothing is read, and CurNum keeps the previous 50.
    t.CBst->setCurrentIndex(-1);
    EXPECT_FALSE(um->ReadInputValue(t.CBst, &t.form));
    EXPECT_EQ(t.SBSt->CurNum, 50);
}

// ---------------------------------------------------------------------------------------------
// Results

TEST_F(UnitManagerTest, ResultValueAndUnitStayTogetherWhenCycling) {
    BaseClass->DefaultSchemeID = 1;   // the pressure row starts in bar
    TestForm& t = form();
    // Parameter 900 is common, but binding under series 1 still finds it.
    um->BindEditUnitButton(1, 8, 900, t.EdtValue0, t.SBUnit0, lan, true);
    ASSERT_EQ(t.SBUnit0->Para, um->FindParameter(0, 900));
    EXPECT_EQ(t.SBUnit0->text(), "bar");

    um->SetResultValue(t.SBUnit0, 0.5);   // MPa in, shown unit out
    // For a result, CurNum holds the value in the unit shown: 0.5 MPa becomes 5 bar. Each click
    // converts it on to the next unit, so the psi text is 5 bar, not 5 MPa.
    EXPECT_DOUBLE_EQ(t.SBUnit0->CurNum, 5);
    um->CycleUnit(t.SBUnit0, lan);
    EXPECT_EQ(t.SBUnit0->text(), "psi");
    EXPECT_EQ(t.EdtValue0->Text(), "72.52");   // 5 bar, not 5 MPa
    um->CycleUnit(t.SBUnit0, lan);
    EXPECT_EQ(t.SBUnit0->text(), "MPa");
    EXPECT_EQ(t.EdtValue0->Text(), "0.5");
    EXPECT_DOUBLE_EQ(t.SBUnit0->CurNum, 0.5);
}

TEST_F(UnitManagerTest, ResultOnItsDefaultUnitIsStoredUnchanged) {
    TestForm& t = form();
    um->BindEditUnitButton(1, 8, 900, t.EdtValue0, t.SBUnit0, lan, true);
    um->SetResultValue(t.SBUnit0, 0.123456789);
    // On the default unit the value is stored bit for bit, without a conversion round trip.
    EXPECT_EQ(t.SBUnit0->CurNum, 0.123456789);
}

// ---------------------------------------------------------------------------------------------
// Reading and checking inputs

TEST_F(UnitManagerTest, SevenBarIsInRangeAtSevenTenthsMPa) {
    BaseClass->DefaultSchemeID = 1;
    TestForm& t = form();
    um->BindComboUnitButton(1, 10, t.CBPress, t.SBpress);
    t.CBPress->setCurrentText(QStringLiteral("7"));
    ASSERT_TRUE(um->ReadInputValue(t.CBPress, &t.form));
    // Reading converts with the bar factor, so CurNum is 7 * 0.1, just above the 0.7 maximum.
    EXPECT_EQ(t.SBpress->CurNum, 7 * 0.1);
    EXPECT_NE(t.SBpress->CurNum, 0.7);

    // The check accepts it through WithinLimits' tolerance, shows no message, and rewrites the
    // field to two decimals.
    EXPECT_TRUE(um->CheckComboRange(t.CBPress, &t.form, lan));
    EXPECT_TRUE(um->InputValid);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(t.CBPress->currentText(), "7.00");
    EXPECT_TRUE(WithinLimits(t.SBpress->CurNum, 0.15, 0.7));   // the pressure row's verdict
}

TEST_F(UnitManagerTest, RangeMessageNamesTheRangeInTheUnitShown) {
    BaseClass->DefaultSchemeID = 1;
    TestForm& t = form();
    um->BindComboUnitButton(1, 10, t.CBPress, t.SBpress);
    t.CBPress->setCurrentText(QStringLiteral("7.1"));
    EXPECT_FALSE(um->CheckComboRange(t.CBPress, &t.form, lan));
    EXPECT_FALSE(um->InputValid);
    // The limits are given in bar with the unit appended without a space. '<=' on both ends comes
    // from the pop's limit kind 3. A refused value is still rewritten to two decimals.
    EXPECT_EQ(messages(), QStringList{"Warning|Out of range: 1.5<= value <= 7bar"});
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].okText, "Fine");
    EXPECT_EQ(dialogs.messages()[0].kind, platform::MsgKind::Warning);
    EXPECT_EQ(t.CBPress->currentText(), "7.10");

    // Limit kind 1 of the load mass, in lb (the scheme's unit) and after a click in kg.
    um->BindEditUnitButton(1, 4, 40, t.CBLoad, t.SBLoad, lan, false);
    for (const char* unit : {"lb", "kg"}) {
        dialogs.clear();
        t.CBLoad->setText(QStringLiteral("200"));
        EXPECT_FALSE(um->CheckEditRange(t.CBLoad, &t.form, lan));
        // 110.231 lb is the 50 kg maximum, and kind 1 prints '<' before the maximum.
        const QString max = QLatin1String(unit) == QLatin1String("kg") ? "50" : "110.231";
        EXPECT_EQ(messages(), QStringList{"Warning|Out of range: 0<= value < " + max + unit});
        // The click at the end of each pass switches from lb to kg for the next pass.
        um->CycleUnit(t.SBLoad, lan);
    }
}

TEST_F(UnitManagerTest, LeavingAFieldUsesTheValueItShows) {
    TestForm& t = form();
    um->BindComboUnitButton(1, 10, t.CBPress, t.SBpress);
    // Four decimals are typed into a field shown with three. The check rewrites the text as 0.500,
    // and CurNum follows the shown text rather than the 0.5004 read before.
    t.CBPress->setCurrentText(QStringLiteral("0.5004"));
    um->ReadInputValue(t.CBPress, &t.form);
    EXPECT_TRUE(um->CheckComboRange(t.CBPress, &t.form, lan));
    EXPECT_EQ(t.CBPress->currentText(), "0.500");
    EXPECT_EQ(t.SBpress->CurNum, 0.5);

    // An empty overhang is no value yet: leaving it says nothing and writes no number into it.
    um->BindComboUnitButton(1, 50, t.CBLx, t.SBLx);
    t.CBLx->setCurrentText(QString());
    dialogs.clear();
    EXPECT_TRUE(um->CheckComboRange(t.CBLx, &t.form, lan));
    EXPECT_TRUE(t.CBLx->currentText().isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(UnitManagerTest, TextThatIsNotANumber) {
    TestForm& t = form();
    um->BindComboUnitButton(1, 10, t.CBPress, t.SBpress);
    t.CBPress->setCurrentText(QStringLiteral(" 1.2.3 "));
    // For a combo, reading bad text returns true, warns with the trimmed text and sets CurNum to
    // 0.
    EXPECT_TRUE(um->ReadInputValue(t.CBPress, &t.form));
    EXPECT_EQ(messages(), QStringList{"Warning|1.2.3 is no number"});
    EXPECT_EQ(t.SBpress->CurNum, 0);

    // A rich edit reports nothing and keeps its value; the caller decides.
    um->BindEditUnitButton(1, 4, 40, t.CBLoad, t.SBLoad, lan, false);
    um->RefreshUnitButton(t.SBLoad, lan);
    dialogs.clear();
    t.CBLoad->setText(QStringLiteral("1.2.3"));
    EXPECT_FALSE(um->ReadInputValue(t.CBLoad, &t.form));
    EXPECT_TRUE(dialogs.messages().empty());
    // CurNum keeps the value that RefreshUnitButton stored.
    EXPECT_EQ(t.SBLoad->CurNum, 1);
    // Leaving the field reports it and refuses it as typed: never taken as 0.
    EXPECT_FALSE(um->CheckEditRange(t.CBLoad, &t.form, lan));
    EXPECT_FALSE(um->InputValid);
    EXPECT_EQ(messages(), QStringList{"Warning|1.2.3 is no number"});
    EXPECT_EQ(t.CBLoad->Text(), "1.2.3");
}

TEST_F(UnitManagerTest, ExChecksDifferAtTwoLimitKinds) {
    TestForm& t = form();
    um->BindComboUnitButton(1, 10, t.CBPress, t.SBpress);
    um->BindEditUnitButton(1, 4, 40, t.CBLoad, t.SBLoad, lan, false);
    TSinglePop& pressure = um->FindParameter(1, 10)->Pops[0];
    TSinglePop& mass = um->FindParameter(1, 40)->Pops[0];

    struct Case {
        int confine;
        int decimals;
        double max;
        const char* text;
        bool plain, comboEx, editEx;
    };
    // At kind 1, 10 fails the plain checks but passes the combo Ex check; the edit Ex check
    // rejects it. 0.54 at one decimal passes only the combo Ex check. 0.50000005 fails both plain
    // checks and passes both Ex checks. 0.7000000000000001 at kind 3 passes all of them.
    const Case cases[] = {
        {1, 3, 10, "0", true, true, true},
        {1, 3, 10, "10", false, true, false},
        {3, 1, 0.5, "0.54", false, true, false},
        {3, 1, 0.5, "0.50000005", false, true, true},
        {3, 3, 0.7, "0.7000000000000001", true, true, true},
    };
    for (const Case& c : cases) {
        for (TSinglePop* pop : {&pressure, &mass}) {
            // Both pops get the same limits, so combo and edit are compared on equal terms. Each
            // field is set again before each check because a check may rewrite its text.
            pop->Confine = c.confine;
            pop->Avail_DecPoint = int8_t(c.decimals);
            pop->InputMin = 0;
            pop->InputMax = c.max;
        }
        const QString text = QLatin1String(c.text);
        t.CBPress->setCurrentText(text);
        EXPECT_EQ(um->CheckComboRange(t.CBPress, &t.form, lan), c.plain) << c.text;
        t.CBPress->setCurrentText(text);
        EXPECT_EQ(um->CheckComboRangeEx(QStringLiteral("Pressure"), t.CBPress, &t.form, lan), c.comboEx)
            << c.text;
        t.CBLoad->setText(text);
        EXPECT_EQ(um->CheckEditRange(t.CBLoad, &t.form, lan), c.plain) << c.text;
        t.CBLoad->setText(text);
        EXPECT_EQ(um->CheckEditRangeEx(QStringLiteral("Load"), t.CBLoad, &t.form, lan), c.editEx) << c.text;
    }
    // The Ex boxes carry the caller's caption; kind 1 still reads "<=" and "<".
    dialogs.clear();
    pressure.Confine = 0;
    t.CBPress->setCurrentText(QStringLiteral("0.9"));
    um->CheckComboRangeEx(QStringLiteral("Pressure"), t.CBPress, &t.form, lan);
    // Kind 0 prints '<' on both sides, and the caller's caption replaces Warning.
    EXPECT_EQ(messages(), QStringList{"Pressure|Out of range: 0< value < 0.7MPa"});
}

TEST_F(UnitManagerTest, AccelerationTakesWholeNumbersOneToFive) {
    TestForm& t = form();
    struct Case {
        const char* text;
        bool ok;
        const char* shown;
    };
    for (const Case& c : {Case{"3", true, "3"}, Case{"5", true, "5"}, Case{"6", false, "6"},
                          Case{"", true, ""}, Case{"2.5", false, "0"}}) {
        dialogs.clear();
        t.CBPress->setCurrentText(QLatin1String(c.text));
        EXPECT_EQ(um->CheckAccelInput(QStringLiteral("Accel"), t.CBPress, &t.form, lan), c.ok) << c.text;
        EXPECT_EQ(um->InputValid, c.ok);
        EXPECT_EQ(t.CBPress->currentText(), QLatin1String(c.shown));
        EXPECT_EQ(messages(), c.ok ? QStringList() : QStringList{"Accel|Out of range: 1<= value <=5 G"})
            << c.text;
    }
}

TEST_F(UnitManagerTest, RunTimeLimitsReachEveryUnit) {
    TSinglePara* p10 = um->FindParameter(1, 10);
    // The limits are given in the base unit, and kind 2 is written to every pop. Each other pop
    // gets the limits divided by its multiplier, so the psi maximum is 0.6 over the psi factor.
    um->SetParaLimits(p10, 2, 0.2, 0.6, true, true);
    EXPECT_EQ(p10->Pops[0].InputMin, 0.2);
    EXPECT_EQ(p10->Pops[0].InputMax, 0.6);
    EXPECT_DOUBLE_EQ(p10->Pops[1].InputMin, 2);
    EXPECT_DOUBLE_EQ(p10->Pops[2].InputMax, 0.6 / 0.006894757293168361);
    for (const TSinglePop& pop : p10->Pops)
        EXPECT_EQ(pop.Confine, 2);

    // Default unit second: the base unit takes the limit converted, the kinds stay.
    TSinglePara* p90 = um->FindParameter(1, 90);
    // Kind -1 leaves each pop's kind as it was, so pop 0 stays at 3. With the last flag false the
    // maximum stays 10 in inch, and the base pop gets 10 × 25.4 = 254.
    um->SetParaLimits(p90, -1, 1, 2, true, false);
    EXPECT_EQ(p90->Pops[1].InputMin, 1);
    EXPECT_EQ(p90->Pops[1].InputMax, 10);
    EXPECT_DOUBLE_EQ(p90->Pops[0].InputMin, 25.4);
    EXPECT_EQ(p90->Pops[0].InputMax, 254);
    EXPECT_EQ(p90->Pops[0].Confine, 3);
}

TEST_F(UnitManagerTest, DefaultUnitSecondConvertsThroughTheBase) {
    TestForm& t = form();
    // The default unit of parameter 90 comes second, so binding starts at index 1 (inch) and
    // CurNum is 1 in inch. A value typed in mm, 50.8, is converted through the base back to 2.
    um->BindComboUnitButton(1, 90, t.CBLx, t.SBLx);
    EXPECT_EQ(t.SBLx->DefaultItemIndex, 1);
    EXPECT_EQ(t.SBLx->ItemIndex, 1);
    EXPECT_EQ(t.SBLx->CurNum, 1);   // inch, the default unit
    um->CycleUnit(t.SBLx, lan);
    EXPECT_EQ(t.CBLx->currentText(), "25.4");
    t.CBLx->setCurrentText(QStringLiteral("50.8"));
    um->ReadInputValue(t.CBLx, &t.form);
    EXPECT_DOUBLE_EQ(t.SBLx->CurNum, 2);
}

} // namespace
