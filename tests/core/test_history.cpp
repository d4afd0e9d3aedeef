// Saving a form to a history file and restoring it from the file being opened: the golden file of a small form
// with every kind of savable component, the save dialog's paths, and the restore rules (defaults,
// validation, separators, colours, inputs before results).
#include "core/CommonUnit.h"
#include "core/FormBase.h"
#include "core/XMLLan.h"
#include "core/history/History.h"
#include "core/history/HistoryForm.h"
#include "core/units/UnitManag.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"
#include "platform/Formats.h"
#include "support/FileAge.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Reads a golden file from the shared fixture folder. A failed open records a non-fatal failure
// naming the file but does not stop the test. readAll on the unopened file then gives an empty
// array, so the comparison that follows fails as well.
QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/history/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Returns an empty array when the file cannot be opened. A missing output file then shows up as a
// mismatch against the non-empty fixture instead of aborting the test.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fatal assertion in a void helper returns only from this helper, not from the calling test.
// Truncate makes sure an older, longer content is fully replaced.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Both helpers go through the palette's Text role. The restore checks compare exactly this role,
// so setter and getter must use the same one.
QColor textColour(const TRichEdit* e) { return e->palette().color(QPalette::Text); }
void setTextColour(TRichEdit* e, const QColor& c) {
    QPalette p = e->palette();
    p.setColor(QPalette::Text, c);
    e->setPalette(p);
}

// A form with one component of every kind a series form saves, registered in creation order.
struct SampleForm {
    TForm form{QStringLiteral("FrmTest")};
    TSinglePara twoUnits;   // a parameter with two unit variants for SBLx

    // The last argument of the label registrations is the tag the restore test relies on. Tag 5 is
    // saved and restored; tag 0 and tag 8000 are neither.
    TLabel* LblTitle = form.own(new TLabel(&form), QStringLiteral("LblTitle"), vkLabel, 0);
    TLabel* LblLx = form.own(new TLabel(&form), QStringLiteral("LblLx"), vkLabel, 5);
    TLabel* LblWide = form.own(new TLabel(&form), QStringLiteral("LblWide"), vkLabel, 8000);
    TComboBox* CBType = form.own(new TComboBox(&form), QStringLiteral("CBType"), vkComboBox);
    TComboBox* CBLx = form.own(new TComboBox(&form), QStringLiteral("CBLx"), vkComboBox);
    TSpeedButtonEx* SBLx = form.own(new TSpeedButtonEx(&form), QStringLiteral("SBLx"), 0);
    TrichEditNew* CBLoad = form.own(new TrichEditNew(&form), QStringLiteral("CBLoad"), 0);
    TSpeedButtonEx* SBLoad = form.own(new TSpeedButtonEx(&form), QStringLiteral("SBLoad"), 0);
    TRadioButton* RBShuiping = form.own(new TRadioButton(&form), QStringLiteral("RBShuiping"), 0);
    TRadioButton* RBTianjing = form.own(new TRadioButton(&form), QStringLiteral("RBTianjing"), 0);
    TCheckBox* ChkAir = form.own(new TCheckBox(&form), QStringLiteral("ChkAir"), 0);
    TEdit* EdtNote = form.own(new TEdit(&form), QStringLiteral("EdtNote"), 0);
    TrichEditNew* EdtValue0 = form.own(new TrichEditNew(&form), QStringLiteral("EdtValue0"), 0);
    TRichEdit* EdtResult0 = form.own(new TRichEdit(&form), QStringLiteral("EdtResult0"), 0);
    TPanel* PnlUnit0 = form.own(new TPanel(&form), QStringLiteral("PnlUnit0"), 0);
    // Parented to the panel rather than the form. Disabling PnlUnit0 in the golden state therefore
    // disables this button implicitly, while its own enabled flag is left as it was.
    TSpeedButtonEx* SBUnit0 = form.own(new TSpeedButtonEx(PnlUnit0), QStringLiteral("SBUnit0"), 0);
    TSpeedButtonEx* SBShuoming0 = form.own(new TSpeedButtonEx(&form), QStringLiteral("SBShuoming0"), 0);
    TSkinButton* skbPrint = form.own(new TSkinButton(&form), QStringLiteral("skbPrint"), 0);
    TSkinButton* skbSave = form.own(new TSkinButton(&form), QStringLiteral("skbSave"), 0);
    TStringGrid* GrdList = form.own(new TStringGrid(&form), QStringLiteral("GrdList"), 0);
    TPageControl* PgcMain = form.own(new TPageControl(&form), QStringLiteral("PgcMain"), 0);

    SampleForm() {
        // Exactly two unit variants, so for SBLx unit index 1 is in range and 2 is not, as the
        // validation test expects.
        twoUnits.Pops.resize(2);
        SBLx->Para = &twoUnits;
        // Three items give valid indices 0 to 2. The golden state picks 2, and a file's
        // ItemIndex=3 must be rejected.
        CBType->addItems({QStringLiteral("KTN6"), QStringLiteral("KTN8"), QStringLiteral("KTN12")});
        CBType->setCurrentIndex(0);
        // Editable, so setEditText can show "-12.5", which is not among the items, and
        // editTextChanged fires when the text is restored.
        CBLx->setEditable(true);
        CBLx->addItems({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
        EdtValue0->setReadOnly(true);
        EdtResult0->setReadOnly(true);
        GrdList->setColumnCount(1);
        GrdList->setRowCount(1);
        // Two tabs make ActivePageIndex 1 valid and 2 out of range.
        PgcMain->addTab(new QWidget, QStringLiteral("A"));
        PgcMain->addTab(new QWidget, QStringLiteral("B"));
        // The two radio buttons share a parent and are auto-exclusive. Checking RBTianjing later
        // unchecks this one, and the restore test checks both halves of that pair.
        RBShuiping->setChecked(true);
    }

    // The state of the golden file.
    void fillAsGolden() {
        LblTitle->setText(QStringLiteral("Title"));
        LblLx->setText(QStringLiteral("Lx"));
        LblWide->setText(QStringLiteral("Wide"));
        CBType->setCurrentIndex(2);
        // Not one of CBLx's items, so restoring it goes through the edit text, not an index.
        CBLx->setEditText(QStringLiteral("-12.5"));
        SBLx->setCaption(QStringLiteral("mm"));
        SBLx->CurNum = -12.5;
        SBLx->ItemIndex = 0;
        CBLoad->setText(QStringLiteral("3"));
        // Dec 3 differs from the default of 2 that a file without this key gives.
        CBLoad->setDec(3);
        SBLoad->setCaption(QStringLiteral("lb"));
        SBLoad->CurNum = 1.36077711;
        SBLoad->ItemIndex = 1;
        RBTianjing->setChecked(true);
        ChkAir->setChecked(false);
        EdtNote->setText(QStringLiteral("Näherung 1"));
        EdtValue0->setText(QStringLiteral("0.812"));
        EdtValue0->setDec(3);
        setTextColour(EdtValue0, Qt::red);
        // EdtResult0 gets text but no colour. Only EdtValue0 is coloured, and the restore test
        // expects EdtResult0's own colour to survive.
        EdtResult0->setText(QStringLiteral("In range"));
        PnlUnit0->setEnabled(false);   // the button inside stays enabled itself
        SBUnit0->setCaption(QStringLiteral("MPa"));
        // Compared with == after restoring, so the written text of this small value must read back
        // to the identical double.
        SBUnit0->CurNum = 1e-7;
        SBShuoming0->setCaption(QStringLiteral("?"));
        SBShuoming0->setEnabled(false);
        skbPrint->setEnabled(false);
        skbSave->setEnabled(true);
        // The cell calls take column first, then row. Row 0 (Name, Value) becomes the file's first
        // row. A grid with one fixed row saves its headings there and, on restore, keeps its own
        // headings and takes only the following row as cells.
        GrdList->setColumnCount(2);
        GrdList->setRowCount(2);
        GrdList->setCell(0, 0, QStringLiteral("Name"));
        GrdList->setCell(1, 0, QStringLiteral("Value"));
        GrdList->setCell(0, 1, QStringLiteral("a"));
        GrdList->setCell(1, 1, QStringLiteral("1.5"));
        PgcMain->setCurrentIndex(1);
    }
};

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Started on the temporary folder, so nothing a test writes escapes it.
        InitCommonUnit(dir.path());
        // The save dialog is expected to open in this folder; SavedFileIsTheGoldenFile checks
        // request.directory against it.
        HistoryDir = dir.path();
        // Some tests switch the system separator to ",". Each test starts from "." because the
        // golden text is written with ".".
        platform::setDecimalSeparator(QLatin1Char('.'));
    }
    void TearDown() override {
        // SaveHistoryDlg is global and a save leaves the chosen file name in it. Resetting it, and
        // the separator below, keeps one test's state from reaching the next.
        SaveHistoryDlg.reset();
        platform::setDecimalSeparator(QLatin1Char('.'));
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // The unscrambled text of a file being opened, as the History button holds it for the form.
    void beingOpened(const QByteArray& plain) {
        opening.reset();
        // The previous object is destroyed before the new one is built, so two of them never exist
        // at once.
        opening = std::make_unique<HistoryOpening>(plain);
    }
    // The texts of the boxes shown; without a language engine, the built-in English.
    QStringList messageTexts() const {
        // Collects the text of each message box in the order shown. Tests compare the whole list,
        // so an extra or missing box fails too.
        QStringList texts;
        for (const auto& m : boxes.messages())
            texts << m.text;
        return texts;
    }

    QTemporaryDir dir;
    // Answers file and message requests from answers queued with answerFile and answerMessage, and
    // records every call and message. With no file answer queued, a save dialog counts as
    // cancelled.
    platform::ScriptedDialogService boxes;
    // Null means no file is being opened; the last case of NothingUsableLeavesTheFormAsItWas
    // relies on that.
    std::unique_ptr<HistoryOpening> opening;
};

// The plain fixture is kept with LF endings, while the written text uses CR LF.
QByteArray goldenPlain() { return fixture("form.txt").replace("\n", "\r\n"); }

TEST_F(HistoryTest, SavedFileIsTheGoldenFile) {
    SampleForm s;
    s.fillAsGolden();
    // A name without extension. The save appends the key, so the file lands at calc.KTN.
    boxes.answerFile(path("calc"));
    SaveFormHistory(QStringLiteral("KTN"), &s.form);

    // The written file is the scrambled golden file byte for byte, so scrambling is checked along
    // with the text.
    EXPECT_EQ(readAll(path("calc.KTN")), fixture("form.KTN"));
    ASSERT_EQ(boxes.calls().front().kind, platform::ScriptedDialogService::Call::SaveFile);
    const platform::FileRequest& request = boxes.calls().front().file;
    EXPECT_EQ(request.directory, dir.path());
    EXPECT_EQ(request.filter, QStringLiteral("KTN (*.KTN)"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("KTN"));
    // Exactly one box, the success message. No overwrite question appears because calc.KTN did not
    // exist.
    EXPECT_EQ(messageTexts(), QStringList{BuiltInMessageText(QStringLiteral("SAVEFILESUC"))});
    ASSERT_TRUE(SaveHistoryDlg);
    // The dialog keeps the final name with the key appended, not the name the user typed.
    EXPECT_EQ(SaveHistoryDlg->FileName, path("calc.KTN"));
}

TEST_F(HistoryTest, FormWithoutSavableComponentsWritesTwoLines) {
    TForm empty(QStringLiteral("FrmEmpty"));
    // A panel alone gives no entries. Only the section line and the separator line are left, and
    // the separator line is written even then, with the separator passed in.
    empty.own(new TPanel(&empty), QStringLiteral("Panel1"), 0);
    platform::setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(BuildHistoryText(CollectHistoryEntries(empty), platform::decimalSeparator()),
              QByteArray("[History]\r\nDecimalSeparator=,\r\n"));
}

TEST_F(HistoryTest, SaveDialogPaths) {
    SampleForm s;
    s.fillAsGolden();

    // Cancelled: nothing written, nothing said.
    SaveFormHistory(QStringLiteral("KTN"), &s.form);
    EXPECT_TRUE(boxes.messages().empty());

    // A blank name.
    boxes.answerFile(path("   "));
    SaveFormHistory(QStringLiteral("KTN"), &s.form);
    EXPECT_EQ(messageTexts(), QStringList{BuiltInMessageText(QStringLiteral("INFILENAME"))});
    EXPECT_FALSE(QFile::exists(path("   .KTN")));
    // Clears recorded calls and messages, so each case below counts only its own boxes.
    boxes.clear();

    // Another extension: the key is appended, so the file opens its series again.
    boxes.answerFile(path("calc.v2"));
    SaveFormHistory(QStringLiteral("KTN"), &s.form);
    EXPECT_EQ(readAll(path("calc.v2.KTN")), fixture("form.KTN"));
    boxes.clear();

    // An existing file: No keeps it, Yes replaces it.
    writeFile(path("old.KTN"), "old");
    boxes.answerFile(path("old.KTN"));
    // The overwrite question must be a single Yes/No box. No leaves the old content untouched.
    boxes.answerMessage(platform::mrNo);
    SaveFormHistory(QStringLiteral("KTN"), &s.form);
    EXPECT_EQ(readAll(path("old.KTN")), QByteArray("old"));
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text, BuiltInMessageText(QStringLiteral("FILEOVER")));
    EXPECT_EQ(boxes.messages()[0].buttons, unsigned(platform::mbYes | platform::mbNo));
    boxes.clear();
    boxes.answerFile(path("old.KTN"));
    boxes.answerMessage(platform::mrYes);
    SaveFormHistory(QStringLiteral("KTN"), &s.form);
    EXPECT_EQ(readAll(path("old.KTN")), fixture("form.KTN"));
    boxes.clear();

    // A folder that does not exist: the failure is reported and nothing is left behind.
    boxes.answerFile(path("missing/calc.KTN"));
    SaveFormHistory(QStringLiteral("KTN"), &s.form);
    EXPECT_EQ(messageTexts(), QStringList{BuiltInMessageText(QStringLiteral("SAVEFILEFAIL"))});
    EXPECT_FALSE(QDir(path("missing")).exists());
}

// A save or an export killed midway leaves its temporary file beside the user's file: the next save
// to that folder removes it, and nothing else: not the user's copies that look alike, not the
// temporary file of a save another running copy is making now.
TEST_F(HistoryTest, ASaveRemovesTheFoldersAbandonedTemporaryFilesAndNothingElse) {
    SampleForm s;
    s.fillAsGolden();
    // From these cases, a file is removed when three things hold: it has the .kvs-tmp- marker, it
    // has a six-character tail of letters and digits, and it is as old as AbandonedAge. The name
    // before the marker may be any file, another series file or a page alike.
    const QStringList stale = {QStringLiteral("calc.KTN.kvs-tmp-a1B2c3"), QStringLiteral("calc.KTN.kvs-tmp-ZZ99zz"),
                               QStringLiteral("other.KTN.kvs-tmp-a1B2c3"), QStringLiteral("page.html.kvs-tmp-a1B2c3")};
    // Each of these breaks exactly one of the rules: no marker, or a tail of four characters. They
    // are aged like the stale ones so that only their names decide.
    const QStringList users = {QStringLiteral("calc.KTN.backup"), QStringLiteral("calc.KTN.old123"),
                               QStringLiteral("calc.KTN.a1B2c3"), QStringLiteral("calc.KTN.kvs-tmp-a1B2")};
    // Right shape but never aged, so it looks like the temporary file of a save running now and
    // must stay.
    const QString inProgress = QStringLiteral("calc.KTN.kvs-tmp-Live01");
    // An existing target makes the overwrite question appear; Yes is queued for it below.
    writeFile(path("calc.KTN"), "old");
    for (const QString& f : stale + users) {
        writeFile(dir.filePath(f), "kept by someone");
        // Back-dates each file. Without this, every file would look fresh and the removal would
        // not be tested at all.
        ASSERT_TRUE(testsupport::SetFileAge(dir.filePath(f), testsupport::AbandonedAge));
    }
    writeFile(dir.filePath(inProgress), "kept by someone");
    boxes.answerFile(path("calc.KTN"));
    boxes.answerMessage(platform::mrYes);   // replace the old file
    SaveFormHistory(QStringLiteral("KTN"), &s.form);

    // The cleanup must not get in the way of the save itself, which still writes the golden file.
    EXPECT_EQ(readAll(path("calc.KTN")), fixture("form.KTN"));
    for (const QString& f : stale)
        EXPECT_FALSE(QFile::exists(dir.filePath(f))) << f.toStdString();
    for (const QString& f : users + QStringList{inProgress})
        EXPECT_EQ(readAll(dir.filePath(f)), QByteArray("kept by someone")) << f.toStdString();
}

TEST_F(HistoryTest, RestoreAppliesTheGoldenFile) {
    SampleForm s;
    s.LblTitle->setText(QStringLiteral("Kept"));
    s.LblWide->setText(QStringLiteral("Kept too"));
    // The blue colour, the fixed row and the headings are state the file does not carry. The
    // checks below show which of them the restore leaves alone.
    setTextColour(s.EdtResult0, Qt::blue);
    s.GrdList->setFixedRows(1);
    s.GrdList->setHeading(0, QStringLiteral("Header 0"));
    s.GrdList->setHeading(1, QStringLiteral("Header 1"));
    beingOpened(goldenPlain());

    // True means the file was applied to the form.
    ASSERT_TRUE(RestoreFormHistory(&s.form));
    EXPECT_EQ(s.LblTitle->text(), "Kept");        // Tag 0: not saved, not restored
    EXPECT_EQ(s.LblWide->text(), "Kept too");     // Tag 8000 neither
    EXPECT_EQ(s.LblLx->text(), "Lx");
    EXPECT_EQ(s.CBType->currentIndex(), 2);
    EXPECT_EQ(s.CBLx->currentText(), "-12.5");
    EXPECT_EQ(s.SBLx->Caption(), "mm");
    EXPECT_EQ(s.SBLx->CurNum, -12.5);
    EXPECT_EQ(s.CBLoad->Text(), "3");
    EXPECT_EQ(s.CBLoad->Dec(), 3);
    EXPECT_EQ(s.SBLoad->ItemIndex, 1);
    EXPECT_EQ(s.SBLoad->CurNum, 1.36077711);
    EXPECT_TRUE(s.RBTianjing->isChecked());
    EXPECT_FALSE(s.RBShuiping->isChecked());
    EXPECT_EQ(s.EdtNote->text(), "Näherung 1");
    EXPECT_EQ(s.EdtValue0->Text(), "0.812");
    EXPECT_EQ(textColour(s.EdtValue0), QColor(Qt::red));
    EXPECT_EQ(s.EdtResult0->Text(), "In range");
    EXPECT_EQ(textColour(s.EdtResult0), QColor(Qt::blue));   // no colour line: the form's colour stays
    EXPECT_EQ(s.SBUnit0->CurNum, 1e-7);
    EXPECT_FALSE(s.SBShuoming0->isEnabled());
    EXPECT_FALSE(s.skbPrint->isEnabled());
    // The file's two rows: the fixed row, which keeps the form's headings, and one row of cells.
    EXPECT_EQ(s.GrdList->rowCount(), 1);
    EXPECT_EQ(s.GrdList->Heading(0), "Header 0");
    EXPECT_EQ(s.GrdList->Heading(1), "Header 1");
    EXPECT_EQ(s.GrdList->Cell(0, 0), "a");
    EXPECT_EQ(s.GrdList->Cell(1, 0), "1.5");
    EXPECT_EQ(s.PgcMain->currentIndex(), 1);

    // Saving the restored form gives the golden text again (but for what the form keeps itself).
    SampleForm again;
    again.fillAsGolden();
    beingOpened(BuildHistoryText(CollectHistoryEntries(again.form), QLatin1Char('.')));
    SampleForm copy;
    ASSERT_TRUE(RestoreFormHistory(&copy.form));
    EXPECT_EQ(BuildHistoryText(CollectHistoryEntries(copy.form), QLatin1Char('.')), goldenPlain());

    // A grid with a fixed row saves its headings as the file's first row.
    s.GrdList->setHeading(0, QStringLiteral("Name"));
    s.GrdList->setHeading(1, QStringLiteral("Value"));
    EXPECT_EQ(BuildHistoryText(CollectHistoryEntries(s.form), QLatin1Char('.')), goldenPlain());
}

TEST_F(HistoryTest, KeysMissingFromTheFileTakeTheirDefaults) {
    SampleForm s;
    s.fillAsGolden();
    // Only LblLx's key is present. Every other saved component takes a fixed default instead of
    // keeping its golden state: texts "0", Dec 2, indices 0, empty captions, buttons enabled,
    // checks cleared, first tab.
    beingOpened("[History]\r\nLblLx.Caption=Ly\r\nDecimalSeparator=.\r\n");
    ASSERT_TRUE(RestoreFormHistory(&s.form));
    EXPECT_EQ(s.LblLx->text(), "Ly");
    EXPECT_EQ(s.EdtNote->text(), "0");
    EXPECT_EQ(s.CBLx->currentText(), "0");
    EXPECT_EQ(s.EdtValue0->Text(), "0");
    EXPECT_EQ(s.CBLoad->Dec(), 2);
    EXPECT_EQ(s.CBType->currentIndex(), 0);
    EXPECT_EQ(s.SBLx->Caption(), "");
    EXPECT_EQ(s.SBLx->CurNum, 0.0);
    EXPECT_EQ(s.SBLoad->ItemIndex, 0);
    EXPECT_TRUE(s.skbPrint->isEnabled());
    EXPECT_TRUE(s.SBShuoming0->isEnabled());
    EXPECT_FALSE(s.ChkAir->isChecked());
    EXPECT_EQ(s.PgcMain->currentIndex(), 0);
}

TEST_F(HistoryTest, ValuesThatDoNotParseOrFitAreSkippedAndTheRestApplied) {
    struct Case {
        const char* line;
        std::function<bool(const SampleForm&)> kept;   // the component still shows the golden state
    };
    // Each line breaks one rule for its component. They are: an index past the items, units or
    // tabs; a negative unit index or Dec; a value that is not a number; INF; a boolean word not
    // accepted; zero rows.
    const Case cases[] = {
        {"CBType.ItemIndex=3", [](const SampleForm& s) { return s.CBType->currentIndex() == 2; }},
        {"CBType.ItemIndex=two", [](const SampleForm& s) { return s.CBType->currentIndex() == 2; }},
        {"SBLx.ItemIndex=2", [](const SampleForm& s) { return s.SBLx->ItemIndex == 0; }},   // two units only
        {"SBLoad.ItemIndex=-1", [](const SampleForm& s) { return s.SBLoad->ItemIndex == 1; }},
        {"SBLx.CurNum=12..5", [](const SampleForm& s) { return s.SBLx->CurNum == -12.5; }},
        {"SBLx.CurNum=INF", [](const SampleForm& s) { return s.SBLx->CurNum == -12.5; }},
        {"SBLx.Enabled=yes", [](const SampleForm& s) { return s.SBLx->isEnabled(); }},
        {"CBLoad.Dec=-1", [](const SampleForm& s) { return s.CBLoad->Dec() == 3; }},
        {"RBShuiping.Checked=yes",
         [](const SampleForm& s) { return !s.RBShuiping->isChecked() && s.RBTianjing->isChecked(); }},
        {"PgcMain.ActivePageIndex=2", [](const SampleForm& s) { return s.PgcMain->currentIndex() == 1; }},
        {"GrdList.RowCount=0", [](const SampleForm& s) { return s.GrdList->rowCount() == 2; }},
    };
    for (const Case& c : cases) {
        SampleForm s;
        s.fillAsGolden();
        // The bad line comes first, so it is the one read; everything else is the golden file.
        QByteArray text = goldenPlain();
        // indexOf('\n') + 1 is just past the section line's CR LF. The bad line therefore comes
        // before the golden entry with the same key.
        text.insert(text.indexOf('\n') + 1, QByteArray(c.line) + "\r\n");
        beingOpened(text);
        // One rejected value does not refuse the file. EdtNote shows that the rest of the golden
        // file was still applied.
        EXPECT_TRUE(RestoreFormHistory(&s.form)) << c.line;
        EXPECT_TRUE(c.kept(s)) << c.line;
        EXPECT_EQ(s.EdtNote->text(), "Näherung 1") << c.line;
    }
    // A good unit index within the button's units is taken.
    SampleForm s;
    beingOpened("[History]\r\nSBLx.ItemIndex=1\r\nDecimalSeparator=.\r\n");
    ASSERT_TRUE(RestoreFormHistory(&s.form));
    EXPECT_EQ(s.SBLx->ItemIndex, 1);
}

// A grid claiming more rows or columns than a form's grid holds (the 70-byte file that asks for
// 10^8 cells) is not restored at all, and the form keeps its state; at the limits it is.
TEST_F(HistoryTest, GridSizesBeyondTheLimitsRefuseTheFile) {
    struct Case { int rows, cols; bool taken; };
    const Case cases[] = {
        {10000, 10000, false},
        {history::MaxGridRows + 1, 2, false},
        {2, history::MaxGridColumns + 1, false},
        {history::MaxGridRows, history::MaxGridColumns, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols);
        SampleForm s;
        s.fillAsGolden();
        // EdtNote comes before the grid keys in the file. It staying unchanged shows that an
        // oversized grid refuses the file before any component is touched.
        beingOpened("[History]\r\nEdtNote.Text=changed\r\nGrdList.RowCount=" + QByteArray::number(c.rows) +
                   "\r\nGrdList.ColCount=" + QByteArray::number(c.cols) + "\r\nDecimalSeparator=.\r\n");
        EXPECT_EQ(RestoreFormHistory(&s.form), c.taken);
        // 2 x 2 is the golden grid left in place when the file is refused.
        EXPECT_EQ(s.GrdList->rowCount(), c.taken ? c.rows : 2);
        EXPECT_EQ(s.GrdList->columnCount(), c.taken ? c.cols : 2);
        EXPECT_EQ(s.EdtNote->text(), c.taken ? "changed" : "Näherung 1");
    }
}

TEST_F(HistoryTest, UnitButtonEnabledStates) {
    struct Case {
        const char* value;
        bool enabled;
    };
    // "-1", "True" and "1" enable the button; "0" and "False" disable it. Each value is tried from
    // both starting states, so the result comes from the file alone.
    for (const Case& c : {Case{"-1", true}, Case{"True", true}, Case{"1", true}, Case{"0", false}, Case{"False", false}}) {
        for (bool before : {true, false}) {
            SampleForm s;
            s.SBLx->setEnabled(before);
            beingOpened(QByteArray("[History]\r\nSBLx.Enabled=") + c.value + "\r\nDecimalSeparator=.\r\n");
            ASSERT_TRUE(RestoreFormHistory(&s.form));
            EXPECT_EQ(s.SBLx->isEnabled(), c.enabled) << c.value;
        }
    }
}

TEST_F(HistoryTest, NumbersAreReadWithTheFilesSeparatorWhichIsThenPutBack) {
    struct Case {
        char system;
        const char* file;
    };
    // Each file uses the separator opposite to the system's, yet both read as 1.25.
    for (const Case& c : {Case{'.', "[History]\r\nSBLx.CurNum=1,25\r\nDecimalSeparator=,\r\n"},
                          Case{',', "[History]\r\nSBLx.CurNum=1.25\r\nDecimalSeparator=.\r\n"}}) {
        platform::setDecimalSeparator(QLatin1Char(c.system));
        SampleForm s;
        beingOpened(c.file);
        ASSERT_TRUE(RestoreFormHistory(&s.form)) << c.file;
        EXPECT_EQ(s.SBLx->CurNum, 1.25) << c.file;
        // The system separator is the same after the restore as before it.
        EXPECT_EQ(platform::decimalSeparator(), QLatin1Char(c.system)) << c.file;
    }
    // Saved with ",": the separator line says so and the numbers use it.
    platform::setDecimalSeparator(QLatin1Char(','));
    SampleForm s;
    s.SBLx->CurNum = 2.5;
    const QByteArray text = BuildHistoryText(CollectHistoryEntries(s.form), platform::decimalSeparator());
    EXPECT_TRUE(text.contains("SBLx.CurNum=2,5\r\n"));
    EXPECT_TRUE(text.endsWith("DecimalSeparator=,\r\n"));
}

TEST_F(HistoryTest, NothingUsableLeavesTheFormAsItWas) {
    const QByteArray files[] = {
        "[History]\r\nFrmOther.Text=1\r\nCBUnknown.ItemIndex=1\r\nDecimalSeparator=.\r\n",
        "[History]\r\nCBType.ItemIndex=9\r\nDecimalSeparator=.\r\n",
        "[Other]\r\nCBType.ItemIndex=1\r\n",
        "\x13\x88garbage",
    };
    for (const QByteArray& file : files) {
        SampleForm s;
        s.fillAsGolden();
        // The collected text serves as a snapshot of every saved component, so any change the
        // failed restore made would show.
        const QByteArray before = BuildHistoryText(CollectHistoryEntries(s.form), QLatin1Char('.'));
        beingOpened(file);
        EXPECT_FALSE(RestoreFormHistory(&s.form)) << file.constData();
        EXPECT_EQ(BuildHistoryText(CollectHistoryEntries(s.form), QLatin1Char('.')), before) << file.constData();
    }
    // And with no file being opened at all.
    opening.reset();
    SampleForm s;
    s.fillAsGolden();
    EXPECT_FALSE(RestoreFormHistory(&s.form));
    EXPECT_EQ(s.EdtNote->text(), "Näherung 1");
}

TEST_F(HistoryTest, ResultsComeBackAfterTheInputsWhoseChangeClearsThem) {
    // The result field comes first in the list; the input's change handler clears results, as every
    // series form's does.
    TForm form(QStringLiteral("FrmOrder"));
    auto* EdtValue = form.own(new TrichEditNew(&form), QStringLiteral("EdtValue"), 0);
    auto* skbSave = form.own(new TSkinButton(&form), QStringLiteral("skbSave"), 0);
    auto* CBLx = form.own(new TComboBox(&form), QStringLiteral("CBLx"), 0);
    EdtValue->setReadOnly(true);
    CBLx->setEditable(true);
    int cleared = 0;
    QObject::connect(CBLx, &QComboBox::editTextChanged, &form, [&] {
        ++cleared;
        EdtValue->clear();
        skbSave->setEnabled(false);
    });
    // The file also lists the result and skbSave before CBLx.
    beingOpened("[History]\r\nEdtValue.Text=0.5\r\nskbSave.Enabled=-1\r\nCBLx.Text=25\r\nDecimalSeparator=.\r\n");
    ASSERT_TRUE(RestoreFormHistory(&form));
    // The handler ran, so CBLx really changed. Yet the result text and the enabled save button are
    // the file's values, so these were applied after the inputs.
    EXPECT_GT(cleared, 0);
    EXPECT_EQ(CBLx->currentText(), "25");
    EXPECT_EQ(EdtValue->Text(), "0.5");
    EXPECT_TRUE(skbSave->isEnabled());
}

} // namespace
