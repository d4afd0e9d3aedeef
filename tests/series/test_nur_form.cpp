// The NUR form on the engine: its record table, its lists per model, the inputs of each mounting,
// the calculation against the library with the end lock selecting the minimum pressure, the
// explanation that follows the mounting, and the quiet failures of the generation-A flow.
#include "series/NurFixture.h"

#include "core/mainwindow/SeriesLaunchers.h"
#include "series/engine/Registration.h"

#include "core/dialogs/FrmMsg.h"

#include <QApplication>
#include <sqlite3.h>

using namespace nurtest;
using series::SeriesFormHooks;

namespace {

// The definition must pass CheckDefinition with no findings and give a 352-byte record. Each named
// field and each input control must sit at the listed byte offset.
TEST(NurDefinition, RecordFieldsSitAtTheirOffsets) {
    const series::SeriesDefinition& d = TFrmNUR::Declaration();
    EXPECT_TRUE(series::CheckDefinition(d).empty());
    EXPECT_EQ(d.record.size, 352u);
    const std::pair<const char*, std::size_t> fields[] = {
        {"MS", 104},         {"P", 112},         {"st", 120},          {"Va", 128},       {"m", 136},
        {"EndLock", 144},    {"L", 152},         {"Lx", 160},          {"Ly", 168},       {"PressureMax", 184},
        {"SpeedMin", 192},   {"EndSpeed", 208},  {"MassMax", 240},     {"Pmin", 248},     {"Vmax", 256},
        {"MovingMass", 264}, {"S", 272},         {"Protrusion", 280},  {"E", 288},        {"Bore", 296},
        {"Rod", 304},     {"CalcStatus", 312}, {"TailText", 316},   {"TailOne1", 336}, {"TailOne2", 344},
    };
    for (const auto& [name, offset] : fields)
        EXPECT_EQ(d.record.offsetOf(name), offset) << name;
    // Each input lands where the library reads it.
    const std::pair<const char*, std::size_t> inputs[] = {
        {"CBP", 112}, {"CBst", 120}, {"CBVa", 128}, {"CBLoad", 136}, {"CBendLock", 144},
        {"CBL", 152}, {"CBLx", 160}, {"CBLy", 168},
    };
    // d.input returns a pointer that is used on the next line, so its presence is asserted before
    // it is dereferenced.
    for (const auto& [control, offset] : inputs) {
        ASSERT_TRUE(d.input(control)) << control;
        EXPECT_EQ(d.offset(d.input(control)->field), offset) << control;
    }

    // After Init, each of the 26 double slots from offset 104 to 304 holds 1.0 and CalcStatus is
    // 1. TailText is "NUR" padded with 17 zero bytes, filling the 20 bytes from 316 to 336.
    series::TCalcRecord r(d.record.size);
    r.Init(d.init);
    EXPECT_EQ(r.ModelText(), "NUR");
    EXPECT_EQ(r.TailText(), QByteArray("NUR") + QByteArray(17, 0));
    EXPECT_EQ(r.CalcStatus(), 1);
    for (std::size_t off = 104; off <= 304; off += 8)
        EXPECT_EQ(r.Double(off), 1.0) << off;
    EXPECT_EQ(r.TailOne1(), 1.0);
    EXPECT_EQ(r.TailOne2(), 1.0);
}

// The layout's own spellings are history-file keys: the components carry them exactly.
TEST_F(NurForm, ComponentsCarryTheLayoutsSpellings) {
    // Several of these names have irregular casing (for example "SBUnit3min" beside "SBUnit3Max").
    // Comparing objectName exactly means any change in spelling or case fails.
    for (const char* name : {"EDtMax1Min", "EDtMax1Max", "EDtMax2Min", "EDtMax2Max", "EDtMax3Min", "EDtMax3Max",
                             "SBUnit3min", "SBUnit3Max", "SBUnit1Min", "LBlVaR", "LblER", "LBLFHR"}) {
        const QObject* c = form->findComponent(QLatin1String(name));
        ASSERT_TRUE(c) << name;
        EXPECT_EQ(c->objectName(), QLatin1String(name));
    }
}

TEST_F(NurForm, ListsFollowTheModel) {
    const QStringList models = {"NUR8", "NUR12", "NUR16", "NUR20", "NUR25", "NUR32", "NUR40"};
    ASSERT_EQ(form->ModelCombo()->count(), models.size());
    // Stroke lists: parameter 20, 21 or 22 by model; the smallest model has no end lock.
    const struct {
        int model;
        int strokes;
        QStringList endLocks;
    } cases[] = {
        {0, 6, {"None"}},
        {1, 8, {"None", "Head end lock"}},
        {2, 8, {"None", "Head end lock"}},
        {3, 11, {"None", "Head end lock"}},
        {6, 11, {"None", "Head end lock"}},
        {0, 6, {"None"}},   // back to NUR8: the same short list again
    };
    // The last case goes back to NUR8 to check that its short stroke list returns rather than
    // keeping the eleven entries of the previous model. Each change of model also resets the end
    // lock to its first entry.
    for (const auto& c : cases) {
        chooseModel(c.model);
        EXPECT_EQ(form->ModelCombo()->currentText(), models[c.model]);
        EXPECT_EQ(combo("CBst")->count(), c.strokes) << c.model;
        EXPECT_EQ(items("CBendLock"), c.endLocks) << c.model;
        EXPECT_EQ(combo("CBendLock")->currentIndex(), 0);
    }
}

// Mounting 0 shows the single overhang L, and mounting 1 shows Lx and Ly instead. That adds one
// print row (9 against 10), and MountingMode reports the index plus one.
TEST_F(NurForm, EachMountingShowsItsOwnOverhangsAndPrintRows) {
    const struct {
        int mounting;
        QStringList shown, hidden;
        int printRows;
        QString pictureKey;
    } cases[] = {
        {0, {"CBL", "SBL", "LBLL"}, {"CBLx", "CBLy", "SBLx", "LBLLy"}, 9, "NUR/NUR_1"},
        {1, {"CBLx", "CBLy", "SBLx", "LBLLy"}, {"CBL", "SBL", "LBLL"}, 10, "NUR/NUR_2English"},
    };
    // The form is shown first because Qt's isVisible is false for every widget of a window that is
    // not shown, which would make the "shown" checks fail.
    form->show();
    for (const auto& c : cases) {
        form->MountingClick(c.mounting);
        EXPECT_EQ(form->MountingMode(), c.mounting + 1);
        for (const QString& name : c.shown)
            EXPECT_TRUE(form->find<QWidget>(name)->isVisible()) << name.toStdString();
        for (const QString& name : c.hidden)
            EXPECT_FALSE(form->find<QWidget>(name)->isVisible()) << name.toStdString();
        const series::SeriesPrintData p = form->PrintData();
        EXPECT_EQ(p.inputs.size(), c.printRows);
        EXPECT_EQ(p.pictureKey, c.pictureKey);
        EXPECT_EQ(p.inputs[0].value, p.mountingText);
        EXPECT_EQ(p.inputs[7].name, "Load position (to CG)");
        EXPECT_TRUE(p.inputs[7].value.isEmpty()) << "the heading row has no value";
    }
    // Overlays are not per language.
    EXPECT_EQ(form->OverlayKey(0, "L"), "NUR/NUR_1_L");
    EXPECT_EQ(form->OverlayKey(1, "Lx"), "NUR/NUR_2_Lx");
}

TEST_F(NurForm, CalculatesTheWorkedExampleThroughTheLibrary) {
    enterExample();
    moment::TMomentBlock sent{};
    // The hook keeps a copy of the block that was sent so the test can inspect it, then calls the
    // real library from the application directory.
    SeriesFormHooks::Calculator = [&sent](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        sent = in;
        return CallMomentLibrary(in, out, QDir(QStringLiteral(KVS_APP_DIR)).filePath(QStringLiteral("libMoment.so")));
    };
    calculate();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    EXPECT_EQ(moment::SeriesKeyOf(sent), "NUR");
    // The output data begins with the model name as a zero-terminated string.
    EXPECT_STREQ(reinterpret_cast<const char*>(sent.Data), "NUR16");

    const series::TCalcRecord& r = form->Record();
    // These offsets are MS, EndLock, L, Pmin and Bore in the record layout checked above.
    EXPECT_EQ(r.Double(104), 1);     // horizontal
    EXPECT_EQ(r.Double(144), 1);     // no end lock
    EXPECT_EQ(r.Double(152), 20);
    EXPECT_EQ(r.Double(248), 0.08);  // Pmin of NUR16 without end lock
    EXPECT_EQ(r.Double(296), 16);
    // CalcStatus keeps the 1 written by Init, so the library does not alter the tail.
    EXPECT_EQ(r.CalcStatus(), 1) << "the tail comes back untouched";

    const struct {
        int row;
        QString value, range, verdict;
    } rows[] = {
        {1, "0.50", "0.08 ~ 1.00", "In range"},
        {2, "280.00", "70.00 ~ 700.00", "In range"},
        {3, "0.30", "0.00 ~ 2.25", "In range"},
    };
    for (const auto& c : rows) {
        const series::RowView v = form->Row(c.row);
        EXPECT_EQ(v.value, c.value) << c.row;
        EXPECT_EQ(v.range, c.range) << c.row;
        EXPECT_EQ(v.verdict, c.verdict) << c.row;
        EXPECT_FALSE(v.explainEnabled);
    }
    EXPECT_TRUE(ResultsShown);
    EXPECT_TRUE(form->PrintButton()->isEnabled());

    // The end lock is sent as its entry + 1 and picks its own minimum pressure.
    choose("CBendLock", 1);
    EXPECT_FALSE(anyResultShown()) << "a changed input empties the results";
    calculate();
    // End lock entry 1 is sent as 2, and row 1's lower limit rises from 0.08 to 0.15.
    EXPECT_EQ(form->Record().Double(144), 2);
    EXPECT_EQ(form->Row(1).range, "0.15 ~ 1.00");
}

// NUR8 with a load of 40 puts row 3 out of range in both mountings. The explanation text is NUR06
// for mounting 0 and NUR6 for mounting 1.
TEST_F(NurForm, LoadMassExplanationFollowsTheMounting) {
    const struct {
        int mounting;
        const char* text;
    } cases[] = {{0, "NUR06"}, {1, "NUR6"}};
    for (const auto& c : cases) {
        form->MountingClick(c.mounting);
        chooseModel(0);
        typeLoad(QStringLiteral("40"));
        calculate();
        const series::RowView row = form->Row(3);
        ASSERT_EQ(row.verdict, "Out of range") << c.mounting;
        ASSERT_TRUE(row.explainEnabled);
        form->find<QAbstractButton>(QStringLiteral("Btexplain3"))->click();
        ASSERT_TRUE(FrmMsg);
        EXPECT_EQ(FrmMsg->LblRant->text(), msg(c.text)) << c.mounting;
    }
}

TEST_F(NurForm, DatabaseFailureEndsQuietlyWithoutResults) {
    enterExample();
    calculate();
    ASSERT_FALSE(form->Row(1).value.isEmpty());
    // The series table goes away under the form: every look-up fails.
    {
        sqlite3* db = nullptr;
        // The database file is opened directly and the NUR table is dropped, so the form's next
        // look-ups fail.
        ASSERT_EQ(sqlite3_open(dir.filePath(QStringLiteral("data/VorskData.db")).toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "DROP TABLE NUR", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // The boxes are cleared so that boxes from the first, successful calculation are not counted.
    boxes.clear();
    calculate();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    EXPECT_FALSE(anyResultShown()) << "no stale results after a failed calculation";
    // The failure path must also restore the override cursor; a leftover busy cursor would make
    // this check fail.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back";
}

TEST_F(NurForm, MissingLibraryIsReportedNotJudged) {
    // The library path points to a file that does not exist. The only outcome allowed is the
    // MSGMomentMissing message, with no results shown.
    SeriesFormHooks::LibraryPath = dir.filePath(QStringLiteral("no/libMoment.so"));
    calculate();
    EXPECT_EQ(messageTexts(), QStringList{msg("MSGMomentMissing")});
    EXPECT_FALSE(anyResultShown());
}

TEST_F(NurForm, RegisteredForItsButton) {
    series::RegisterForm<TFrmNUR>();
    const SeriesLauncher* launcher = FindSeriesLauncher(QStringLiteral("NUR"));
    ASSERT_TRUE(launcher && SeriesFormAvailable(*launcher));
    // The form is created with no parent, so the test deletes it itself.
    TSeriesForm* f = CreateSeriesForm(*launcher, nullptr);
    ASSERT_TRUE(f);
    EXPECT_TRUE(dynamic_cast<TFrmNUR*>(f));
    EXPECT_EQ(f->objectName(), "FrmNUR");
    delete f;
    // The NUR registration is overwritten with an empty value, so the registration made here does
    // not carry over into later tests.
    RegisterSeriesForm(QStringLiteral("NUR"), {});
}

} // namespace
