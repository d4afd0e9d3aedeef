// The composite-load dialog on a small calling form bound to a tiny unit catalogue: combining loads,
// what OK and Cancel leave in the calling form, unit columns, hidden axes and the dialog's life.
#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/XMLLan.h"
#include "core/synthesis/FrmSynthesis.h"
#include "core/units/UnitManag.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"
#include "support/QStringPrinter.h"
#include "support/UnnamedStops.h"
#include "support/UseLanguage.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <ostream>

namespace {

// Reads the whole SQL script and runs it through one sqlite3_exec call, which executes every
// statement in turn and stops at the first that fails. Returns false when the script can't be
// read, the database can't be opened or created, or any statement fails.
bool buildDatabase(const QString& sqlFile, const QString& dbPath) {
    QFile f(sqlFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray sql = f.readAll();
    sqlite3* db = nullptr;
    // The && short-circuits, so the script only runs on a handle that opened. The close below runs
    // either way, since sqlite3_open can hand back a handle even when it fails.
    const bool ok = sqlite3_open(dbPath.toUtf8().constData(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The inputs a series form hands to the dialog, bound like a series form binds them; an input
// change reads the value into its unit button.
struct CallerForm {
    // Declared first on purpose. Default member initializers run in declaration order, and every
    // initializer below calls own() on this form, so moving it down would have them use an
    // unconstructed form. Deleting the form deletes every widget below and any dialog parented to
    // it.
    TForm form;
    TLabel* LblLx = label("LblLx", "Lx");
    TLabel* LblLy = label("LblLy", "Ly");
    TLabel* LblLz = label("LblLz", "Lz");
    TComboBox* CBLx = combo("CBLx");
    TSpeedButtonEx* SBLx = button("SBLx");
    TComboBox* CBLy = combo("CBLy");
    TSpeedButtonEx* SBLy = button("SBLy");
    TComboBox* CBLz = combo("CBLz");
    TSpeedButtonEx* SBLz = button("SBLz");
    // The load input is a rich edit rather than a combo, so it is bound with BindEditUnitButton
    // and watched through textChanged below.
    TrichEditNew* CBLoad = form.own(new TrichEditNew(&form), QStringLiteral("CBLoad"), 0);
    TSpeedButtonEx* SBLoad = button("SBLoad");

    // The default object name is that of a series form; the tests pass other names where the
    // dialog's behaviour depends on the calling form. SetUp loads the unit manager's series
    // parameters before it builds this form.
    explicit CallerForm(const char* name = "FrmKTN") : form(QLatin1String(name)) {
        TUnitManag* um = BaseClass->UnitManager;
        um->BindComboUnitButton(1, 50, CBLx, SBLx);
        um->BindComboUnitButton(1, 60, CBLy, SBLy);
        um->BindComboUnitButton(1, 70, CBLz, SBLz);
        um->BindEditUnitButton(1, 4, 40, CBLoad, SBLoad, BaseClass->Lan, false);
        // Each edit of an input re-reads it into its unit button, so CurNum follows the text. The
        // form is the connection's context, so these connections end when the form is deleted.
        for (QComboBox* c : {CBLx, CBLy, CBLz})
            QObject::connect(c, &QComboBox::editTextChanged, &form, [this, c] {
                BaseClass->UnitManager->ReadInputValue(c, &form);
            });
        QObject::connect(CBLoad, &TRichEdit::textChanged, &form,
                         [this] { BaseClass->UnitManager->ReadInputValue(CBLoad, &form); });
    }
    // The caption set here is what axis() later hands to the dialog for that column.
    TLabel* label(const char* name, const char* caption) {
        auto* l = form.own(new TLabel(&form), QLatin1String(name), 0);
        l->setText(QLatin1String(caption));
        return l;
    }
    TComboBox* combo(const char* name) {
        auto* c = form.own(new TComboBox(&form), QLatin1String(name), 0);
        c->setEditable(true);
        return c;
    }
    TSpeedButtonEx* button(const char* name) { return form.own(new TSpeedButtonEx(&form), QLatin1String(name), 0); }

    // Packs one axis for the dialog: the caption text (empty when there is no label, as for the
    // load), the unit button's ItemIndex as it stands now, the input and its button. The index is
    // read at call time, so a dialog built after a unit change starts in the new unit.
    TGravityPara axis(TLabel* caption, QWidget* input, TSpeedButtonEx* unit) const {
        return TGravityPara{caption ? caption->text() : QString(), unit->ItemIndex, input, unit};
    }
    // Returns a dialog parented to the form, which the caller must delete. Passing withLz false
    // hands an empty TGravityPara for Lz, which the dialog takes as a two-axis caller.
    TFrmSynthesis* dialog(bool withLz = true) {
        return new TFrmSynthesis(&form, axis(LblLx, CBLx, SBLx), axis(LblLy, CBLy, SBLy),
                                 withLz ? axis(LblLz, CBLz, SBLz) : TGravityPara{},
                                 axis(nullptr, CBLoad, SBLoad), 10, 10);
    }
};

// Each test gets a fresh temporary program folder holding the English language file and a database
// built from the loads fixture, with the DM and BaseClass globals created over it.
class SynthesisTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Language"));
        root.mkpath(QStringLiteral("data"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_TEST_DATA_DIR "/../Language/English.xml"),
                                dir.filePath(QStringLiteral("Language/English.xml"))));
        ASSERT_TRUE(buildDatabase(QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/history/loads.sql"),
                                  dir.filePath(QStringLiteral("data/VorskData.db"))));
        // Called only once the Language and data folders under this root hold their files.
        InitCommonUnit(dir.path());
        DM = new TDM(nullptr, dir.filePath(QStringLiteral("data/VorskData.db")));
        // An ASSERT inside SetUp only returns from SetUp; gtest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(DM->connected());
        BaseClass = new TBaseClass();
        BaseClass->CacheMessageTexts();
        // Done before the CallerForm is built, since its constructor binds its inputs through this
        // unit manager.
        BaseClass->UnitManager->LoadSeriesParameters(1);
        caller = std::make_unique<CallerForm>();
    }
    // Tears down in reverse order. The calling form, and any dialog still parented to it, goes
    // while the BaseClass its input handlers reach still exists; the globals are nulled so nothing
    // later sees freed objects.
    void TearDown() override {
        caller.reset();
        delete BaseClass;
        BaseClass = nullptr;
        delete DM;
        DM = nullptr;
    }

    // Types into a row field as the user does (key filter and key-up handler included).
    static void type(TFrmSynthesis* f, int row, int column, const QString& text) {
        TrichEditNew* field = f->rowField(row, column);
        field->clear();
        QTest::keyClicks(field, text);
    }
    // Rows of (x, y, z, m).
    static void fillRows(TFrmSynthesis* f, const std::vector<std::array<const char*, 4>>& rows) {
        f->SptLoadNum->setValue(int(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 4; ++c)
                if (rows[r][size_t(c)])
                    type(f, int(r) + 1, c, QLatin1String(rows[r][size_t(c)]));
    }
    // In the order Lx, Ly, Lz, m, so a whole result compares against one QStringList.
    static QStringList totals(const TFrmSynthesis* f) {
        return {f->EdtLx->Text(), f->EdtLy->Text(), f->EdtLz->Text(), f->Edtm->Text()};
    }

    QTemporaryDir dir;
    // Records the message boxes the dialog shows and, through answerExec, answers a modal exec
    // with the scripted result.
    platform::ScriptedDialogService boxes;
    std::unique_ptr<CallerForm> caller;
};

TEST_F(SynthesisTest, ThreeLoadsWithSignedOverhangsCombineAndOkWritesThemBack) {
    // f is declared after the fixture's caller and is deleted at the end of the body, before
    // TearDown deletes the form it is parented to. In the other order the dialog would be deleted
    // twice.
    std::unique_ptr<TFrmSynthesis> f(caller->dialog());
    // Without this the key filter drops the minus signs typed in the rows below.
    f->AllowMinus = true;
    // Row 1 starts with the caller's values.
    EXPECT_EQ(f->rowField(1, 0)->Text(), "10");
    EXPECT_EQ(f->rowField(1, 3)->Text(), "1");
    fillRows(f.get(), {{"10", "-5", "0", "2"}, {"-20", "5", "10", "3"}, {"30", "0", "-4", "5"}});
    // Calculate needs every shown mass filled; OK waits for a Calculate.
    EXPECT_TRUE(f->BtnCount->isEnabled());
    EXPECT_FALSE(f->BtnOk->isEnabled());

    f->BtnCount->click();
    // W = 10; Cx = (20 - 60 + 150) / 10, Cy = (-10 + 15) / 10, Cz = (30 - 20) / 10.
    EXPECT_EQ(totals(f.get()), (QStringList{"11.00", "0.50", "1.00", "10.00"}));
    EXPECT_TRUE(f->BtnOk->isEnabled());
    // Calculate alone leaves the calling form alone.
    EXPECT_EQ(caller->CBLx->currentText(), "10");
    EXPECT_EQ(caller->SBLx->CurNum, 10.0);

    // OK writes each total's text into the caller's inputs. The CurNum checks below read the unit
    // buttons, which the CallerForm handlers also update on any text change.
    f->BtnOk->click();
    EXPECT_EQ(caller->CBLx->currentText(), "11.00");
    EXPECT_EQ(caller->CBLy->currentText(), "0.50");
    EXPECT_EQ(caller->CBLz->currentText(), "1.00");
    EXPECT_EQ(caller->CBLoad->Text(), "10.00");
    EXPECT_DOUBLE_EQ(caller->SBLx->CurNum, 11.0);
    EXPECT_DOUBLE_EQ(caller->SBLy->CurNum, 0.5);
    EXPECT_DOUBLE_EQ(caller->SBLz->CurNum, 1.0);
    EXPECT_DOUBLE_EQ(caller->SBLoad->CurNum, 10.0);
}

TEST_F(SynthesisTest, CalculateRules) {
    std::unique_ptr<TFrmSynthesis> f(caller->dialog());
    f->AllowMinus = true;

    // Every mass 0: nothing to show, nothing to accept.
    fillRows(f.get(), {{"10", "1", "1", "0"}, {"20", "1", "1", "0"}});
    f->BtnCount->click();
    EXPECT_EQ(totals(f.get()), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(f->BtnOk->isEnabled());

    // Two loads, 2 kg at 10 and 3 kg at 20.
    fillRows(f.get(), {{"10", "0", "0", "2"}, {"20", "0", "0", "3"}});
    f->BtnCount->click();
    EXPECT_EQ(f->EdtLx->Text(), "16.00");
    EXPECT_EQ(f->Edtm->Text(), "5.00");

    // An edit empties the totals and takes OK away until the next Calculate.
    type(f.get(), 2, 0, QStringLiteral("40"));
    EXPECT_EQ(totals(f.get()), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(f->BtnOk->isEnabled());
    EXPECT_FALSE(f->resultsValid());

    // Four rows, then two again: rows 3 and 4 hide, keep their texts and are left out.
    fillRows(f.get(), {{"10", "0", "0", "1"}, {"10", "0", "0", "1"}, {"100", "0", "0", "8"}, {"100", "0", "0", "8"}});
    EXPECT_EQ(f->height(), 248 + 22 * 4);
    f->SptLoadNum->setValue(2);
    EXPECT_EQ(f->height(), 248 + 22 * 2);
    EXPECT_TRUE(f->rowField(3, 0)->parentWidget()->isHidden());
    // PnlLoadRow counts from 0, so index 2 is the panel of row 3, which is the parent of
    // rowField(3, 0).
    EXPECT_TRUE(f->PnlLoadRow[2]->isHidden());
    EXPECT_FALSE(f->rowField(2, 0)->parentWidget()->isHidden());
    // Only rows 1 and 2 count: 1 kg at 10 twice gives 10 over 2 kg, although rows 3 and 4 still
    // hold 100 and 8.
    f->BtnCount->click();
    EXPECT_EQ(f->EdtLx->Text(), "10.00");
    EXPECT_EQ(f->Edtm->Text(), "2.00");
    f->SptLoadNum->setValue(4);
    EXPECT_EQ(f->rowField(3, 0)->Text(), "100");
    EXPECT_FALSE(f->rowField(3, 0)->parentWidget()->isHidden());
    EXPECT_EQ(totals(f.get()), (QStringList{"", "", "", ""}));   // a new count needs a new Calculate

    // Emptying a mass disables Calculate and OK.
    f->BtnCount->click();
    TrichEditNew* mass = f->rowField(4, 3);
    // Moves the cursor to the end so the backspace removes the 8, leaving the row 4 mass empty.
    mass->end(false);
    QTest::keyClick(mass, Qt::Key_Backspace);
    EXPECT_EQ(mass->Text(), "");
    EXPECT_FALSE(f->BtnCount->isEnabled());
    EXPECT_FALSE(f->BtnOk->isEnabled());
}

TEST_F(SynthesisTest, MinusSignOnlyWhereTheCallerAllowsIt) {
    std::unique_ptr<TFrmSynthesis> f(caller->dialog());
    // AllowMinus is still false here, so both '-' and 'a' are dropped and only the digits reach
    // the field.
    type(f.get(), 2, 0, QStringLiteral("-1a0"));
    EXPECT_EQ(f->rowField(2, 0)->Text(), "10");
    f->AllowMinus = true;
    type(f.get(), 2, 0, QStringLiteral("-10"));
    EXPECT_EQ(f->rowField(2, 0)->Text(), "-10");
    // 1 kg at -10 and 1 kg at 10 balance out.
    fillRows(f.get(), {{"-10", "0", "0", "1"}, {"10", "0", "0", "1"}});
    f->BtnCount->click();
    EXPECT_EQ(f->EdtLx->Text(), "0.00");
}

TEST_F(SynthesisTest, CancelLeavesTheCallerAsItWas) {
    // Read before the dialog opens, to compare after Cancel.
    const double lxBefore = caller->SBLx->CurNum, loadBefore = caller->SBLoad->CurNum;
    std::unique_ptr<TFrmSynthesis> f(caller->dialog());
    fillRows(f.get(), {{"10", "0", "0", "2"}, {"20", "0", "0", "3"}});
    f->BtnCount->click();
    f->BtnCancel->click();
    EXPECT_EQ(caller->CBLx->currentText(), "10");
    EXPECT_EQ(caller->SBLx->CurNum, lxBefore);
    EXPECT_EQ(caller->CBLoad->Text(), "1");
    EXPECT_EQ(caller->SBLoad->CurNum, loadBefore);
}

TEST_F(SynthesisTest, CallerWithoutLzHidesItsColumnAndIgnoresIt) {
    // Set before the dialog is built, so a leaked Lz column would pick it up; OK must still leave
    // this 33 alone.
    caller->CBLz->setEditText(QStringLiteral("33"));
    std::unique_ptr<TFrmSynthesis> f(caller->dialog(false));
    EXPECT_EQ(f->axisCount(), 2);
    EXPECT_TRUE(f->PnlLz->isHidden());
    EXPECT_FALSE(f->PnlLy->isHidden());
    EXPECT_EQ(f->LblLx->text(), "Lx");
    EXPECT_EQ(f->LblLy->text(), "Ly");
    // The null z entries skip the hidden Lz fields, and Calculate is enabled without them.
    fillRows(f.get(), {{"10", "2", nullptr, "1"}, {"30", "4", nullptr, "1"}});
    EXPECT_TRUE(f->BtnCount->isEnabled());
    // Lx = (10 + 30) / 2 = 20 and Ly = (2 + 4) / 2 = 3, while Lz stays empty.
    f->BtnCount->click();
    EXPECT_EQ(totals(f.get()), (QStringList{"20.00", "3.00", "", "2.00"}));
    f->BtnOk->click();
    EXPECT_EQ(caller->CBLx->currentText(), "20.00");
    EXPECT_EQ(caller->CBLz->currentText(), "33");
}

TEST_F(SynthesisTest, ColumnUnitsConvertTheColumnAndOkSetsTheUnitBeforeTheText) {
    std::unique_ptr<TFrmSynthesis> f(caller->dialog());
    EXPECT_EQ(f->SBLx->Caption(), "mm");
    EXPECT_EQ(f->SBm->Caption(), "kg");
    fillRows(f.get(), {{"100", "0", "0", "1"}, {"200", "0", "0", "1"}});
    f->BtnCount->click();
    EXPECT_EQ(f->EdtLx->Text(), "150.00");

    f->SBLx->click();   // mm -> cm: every shown field of the column, the total too
    EXPECT_EQ(f->SBLx->Caption(), "cm");
    // 10 and 20 are 100 mm and 200 mm divided by 10, shown without the two decimals Calculate
    // gives; the total likewise becomes 15.
    EXPECT_EQ(f->rowField(1, 0)->Text(), "10");
    EXPECT_EQ(f->rowField(2, 0)->Text(), "20");
    EXPECT_EQ(f->EdtLx->Text(), "15");
    EXPECT_TRUE(f->BtnOk->isEnabled());

    // OK switches the caller's unit button to cm before writing "15". Read in mm, that text would
    // give a CurNum of 15, not 150.
    f->BtnOk->click();
    EXPECT_EQ(caller->SBLx->ItemIndex, 1);
    EXPECT_EQ(caller->SBLx->Caption(), "cm");
    EXPECT_EQ(caller->CBLx->currentText(), "15");
    EXPECT_DOUBLE_EQ(caller->SBLx->CurNum, 150.0);   // the default unit is mm
    EXPECT_EQ(caller->CBLx->itemText(0), "1");       // its list follows the unit

    // A caller already in cm starts the column in cm.
    std::unique_ptr<TFrmSynthesis> again(caller->dialog());
    EXPECT_EQ(again->SBLx->Caption(), "cm");
    EXPECT_EQ(again->rowField(1, 0)->Text(), "15");
}

TEST_F(SynthesisTest, OneDialogPerFormShownAgainWithItsRows) {
    // Opens the dialog through ShowFor. The scripted answer runs in place of the modal loop: it
    // checks the host's name, types into row 2 through the global FrmSynthesis when given a text,
    // and returns Cancel.
    auto show = [&](const char* text) {
        boxes.answerExec([text](QDialog* host) {
            EXPECT_EQ(host->objectName(), "FrmSynthesis");
            if (text)
                type(FrmSynthesis.data(), 2, 0, QLatin1String(text));
            return int(platform::mrCancel);
        });
        return TFrmSynthesis::ShowFor(&caller->form, caller->axis(caller->LblLx, caller->CBLx, caller->SBLx),
                                      caller->axis(caller->LblLy, caller->CBLy, caller->SBLy),
                                      caller->axis(caller->LblLz, caller->CBLz, caller->SBLz),
                                      caller->axis(nullptr, caller->CBLoad, caller->SBLoad), 5, 100, true);
    };
    // The typed -42 keeps its minus, and the dialog outlives the call in the global FrmSynthesis.
    EXPECT_EQ(show("-42"), platform::mrCancel);
    const QPointer<TFrmSynthesis> first = FrmSynthesis;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->AllowMinus);
    // The second call reuses that dialog instead of building a new one, so row 2 still holds -42.
    show(nullptr);
    EXPECT_EQ(FrmSynthesis.data(), first.data());
    EXPECT_EQ(first->rowField(2, 0)->Text(), "-42");
    EXPECT_EQ(first->parentWidget(), &caller->form);

    // The dialog goes with its form.
    caller.reset();
    EXPECT_FALSE(first);
    EXPECT_FALSE(FrmSynthesis);
}

TEST_F(SynthesisTest, SeriesFormsOpenItByTheirInputsNames) {
    // Row 1's y field should pick this up through the CBLy name.
    caller->CBLy->setEditText(QStringLiteral("7"));
    boxes.answerExec([](QDialog*) {
        TFrmSynthesis* f = FrmSynthesis.data();
        EXPECT_EQ(f->LblLx->text(), "Lx");
        EXPECT_EQ(f->LblLz->text(), "Lz");
        EXPECT_EQ(f->axisCount(), 3);
        EXPECT_EQ(f->rowField(1, 1)->Text(), "7");
        EXPECT_EQ(f->rowField(1, 3)->Text(), "1");
        EXPECT_TRUE(f->AllowMinus);
        return int(platform::mrCancel);
    });
    // ShowForForm finds the inputs by object name on the form it is given, here the FrmKTN caller.
    EXPECT_EQ(TFrmSynthesis::ShowForForm(&caller->form), platform::mrCancel);
    ASSERT_TRUE(FrmSynthesis);
    // FreeFor deletes the dialog held for this form, which clears FrmSynthesis.
    TFrmSynthesis::FreeFor(&caller->form);
    EXPECT_FALSE(FrmSynthesis);

    // A form without Lz inputs.
    CallerForm noLz("FrmKTB");
    // Deleting the Lz combo and label removes those names from the form, so the dialog gets two
    // axes.
    delete noLz.CBLz;
    delete noLz.LblLz;
    boxes.answerExec([](QDialog*) {
        EXPECT_EQ(FrmSynthesis->axisCount(), 2);
        return int(platform::mrCancel);
    });
    TFrmSynthesis::ShowForForm(&noLz.form);
    // noLz is local, so its form and this dialog are deleted at the end of the body, before
    // TearDown.
    EXPECT_EQ(FrmSynthesis->parentWidget(), &noLz.form);   // the last caller's dialog
}

TEST_F(SynthesisTest, LeavingARowFieldChecksItsRangeInTheColumnsUnit) {
    std::unique_ptr<TFrmSynthesis> f(caller->dialog());
    // Shown and made active so setFocus really moves focus and the field's check on leaving fires.
    f->show();
    QApplication::setActiveWindow(f.get());
    TrichEditNew* x2 = f->rowField(2, 0);
    x2->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(x2, QStringLiteral("600"));   // Lx goes from -500 to 500 mm
    // Moving focus to the row 2 mass is what makes the Lx field lose focus.
    f->rowField(2, 3)->setFocus(Qt::TabFocusReason);
    std::vector<platform::MessageRequest> shown = boxes.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith(BaseClass->Lan->GetMessageText(QStringLiteral("MSG0017"))));
    EXPECT_TRUE(x2->Text().startsWith(QStringLiteral("600")));   // the value stays

    // 40 cm is within range.
    boxes.clear();
    // Switches Lx to cm. 40 cm is 400 mm, inside the -500 to 500 mm range, so no box appears.
    f->SBLx->click();
    x2->setFocus(Qt::TabFocusReason);
    x2->clear();
    QTest::keyClicks(x2, QStringLiteral("40"));
    f->rowField(2, 3)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(boxes.messages().empty());
}

// The form's field takes only what its range allows: a row or a total outside it keeps OK disabled,
// with the range message saying which and why.
TEST_F(SynthesisTest, RowsAndTotalsOutOfTheirRangeKeepOkDisabledAndSayWhy) {
    std::unique_ptr<TFrmSynthesis> f(caller->dialog());
    const QString range = BaseClass->Lan->GetMessageText(QStringLiteral("MSG0017"));
    // For each case: the rows to type, the text the last message starts with before the range
    // message, where focus should land, and the totals left showing.
    struct Case {
        const char* what;
        std::vector<std::array<const char*, 4>> rows;
        const char* said;        // what the box starts with (after the range message's own prefix)
        TrichEditNew* focused;   // where the user is sent, if anywhere
        QStringList totals;
    };
    // In the third case both rows pass but the total fails: (10·30 + 20·30) / 60 = 15, and 60 kg
    // over 50 leaves the totals shown yet not accepted.
    const Case cases[] = {
        {"row Lx of 600 mm (limit 500)", {{"10", "0", "0", "2"}, {"600", "0", "0", "3"}}, "", f->rowField(2, 0),
         {"", "", "", ""}},
        {"row mass of 60 kg (limit 50)", {{"10", "0", "0", "60"}, {"20", "0", "0", "3"}}, "", f->rowField(1, 3),
         {"", "", "", ""}},
        {"total mass of 60 kg (limit 50)", {{"10", "0", "0", "30"}, {"20", "0", "0", "30"}}, "Total m: ", nullptr,
         {"15.00", "0.00", "0.00", "60.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillRows(f.get(), c.rows);
        // Cleared after typing, so only what Calculate shows is checked.
        boxes.clear();
        QTest::mouseClick(f->BtnCount, Qt::LeftButton);
        EXPECT_FALSE(f->BtnOk->isEnabled());
        EXPECT_FALSE(f->resultsValid());
        EXPECT_EQ(totals(f.get()), c.totals);
        ASSERT_FALSE(boxes.messages().empty());
        EXPECT_TRUE(boxes.messages().back().text.startsWith(QLatin1String(c.said) + range))
            << boxes.messages().back().text.toStdString();
        if (c.focused) {
            EXPECT_EQ(f->focusWidget(), c.focused);
        }
        // A click on the disabled OK must change nothing in the caller.
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        EXPECT_EQ(caller->CBLx->currentText(), "10");   // nothing written
        EXPECT_EQ(caller->CBLoad->Text(), "1");
    }

    // Within every range: OK takes the totals.
    fillRows(f.get(), {{"10", "0", "0", "20"}, {"20", "0", "0", "30"}});
    boxes.clear();
    QTest::mouseClick(f->BtnCount, Qt::LeftButton);
    EXPECT_TRUE(boxes.messages().empty());
    ASSERT_TRUE(f->BtnOk->isEnabled());
    QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    EXPECT_EQ(caller->CBLx->currentText(), "16.00");
    EXPECT_EQ(caller->CBLoad->Text(), "50.00");
}

// A screen reader reads every field by its column and the load it stands under, in the form's own
// words and the user's language ("Lx, Last 2", "m, Summe"), each unit button by its column, and
// every stop of the window by a name.
TEST_F(SynthesisTest, EveryFieldIsReadByItsColumnAndLoad) {
    // Runs the same checks under each language file. The expected words come from that language's
    // FrmSynthesis section, so only the German word for load is written out.
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(testsupport::UseLanguage(dir.path(), language));
        const auto item = [](const char* key) {
            return BaseClass->Lan->GetItemValue(QStringLiteral("FrmSynthesis"), QLatin1String(key));
        };
        const QString load = item("LblLoadNo.Caption"), total = item("LblCompose.Caption");
        ASSERT_FALSE(load.isEmpty() || total.isEmpty());
        // Built after the language switch so it takes its texts from the new language; three rows
        // make row 2 shown.
        std::unique_ptr<TFrmSynthesis> f(caller->dialog());
        f->SptLoadNum->setValue(3);
        f->show();
        // The spoken names are read only from a shown, exposed window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        EXPECT_EQ(f->LblLoadNo->text(), load);
        const QLabel* columns[] = {f->LblLx, f->LblLy, f->LblLz, f->Lblm};
        for (int c = 0; c < 4; ++c) {
            const QString column = columns[c]->text();
            EXPECT_EQ(testsupport::SpokenName(f->rowField(2, c)), column + QStringLiteral(", ") + load + QStringLiteral(" 2"));
            EXPECT_EQ(testsupport::SpokenName(f->totalField(c)), column + QStringLiteral(", ") + total);
            EXPECT_EQ(testsupport::SpokenName(f->columnButton(c)), column);
        }
        // No focus stop of the window may be left without a name.
        EXPECT_EQ(testsupport::UnnamedStops(f->window()), QStringList());
        if (QLatin1String(language) == QLatin1String("German"))
            EXPECT_EQ(load, QStringLiteral("Last"));
    }
}

TEST_F(SynthesisTest, MassColumnIsCalledWForTheNqForms) {
    for (const char* name : {"FrmNQE", "FrmNQO", "FrmKTN"}) {
        CallerForm c(name);
        // f is declared after c so it is deleted first; otherwise c's form would delete the dialog
        // before the unique_ptr does.
        std::unique_ptr<TFrmSynthesis> f(c.dialog());
        EXPECT_EQ(f->Lblm->text(), QLatin1String(name) == QLatin1String("FrmKTN") ? "m" : "W") << name;
    }
}

} // namespace
