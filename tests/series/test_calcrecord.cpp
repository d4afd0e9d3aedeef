// The calculation record and the member tables: the frame's defaults, the trip through the block,
// the KTN layout against its documented offsets, the definition check, and the look-up statements.
#include "series/engine/CalcRecord.h"
#include "series/engine/SeriesDefinition.h"
#include "series/kt/FrmKTN.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

using namespace series;

namespace {

// Init is given a record with bytes already set, so the test can see what it overwrites: ModelText
// becomes the template, each double from 104 through 456 becomes 1.0 unless kept, and byte 100
// stays as it was.
TEST(CalcRecord, InitSetsTheFrameAndLeavesReservedAndKeptBytes) {
    // 504 bytes is the size the KTN layout declares in the test below.
    TCalcRecord r(504);
    r.data()[100] = 0x5A;   // the reserved bytes are never written by the form
    r.SetDouble(224, 7.5);
    r.SetModelText(QStringLiteral("KTN12-LONG-NAME"));
    RecordInit init;
    init.modelTemplate = QByteArrayLiteral("KTN");
    init.tailText = QByteArrayLiteral("NQO");
    // Offset 224 is kept, so its 7.5 must survive Init while its neighbours go to 1.0.
    init.keptDoubles = {224};
    r.Init(init);

    EXPECT_EQ(r.ModelText(), QStringLiteral("KTN"));
    // The template "KTN" fills bytes 0 to 2; the longer text set before Init must leave nothing in
    // bytes 3 to 99.
    for (std::size_t i = 3; i < 100; ++i)
        ASSERT_EQ(r.data()[i], 0) << "byte " << i << " of ModelText";
    EXPECT_EQ(r.data()[100], 0x5A);
    int ones = 0;
    // Steps of 8 from 104 up to, but not including, 464 visit (464 - 104) / 8 = 45 offsets.
    for (std::size_t off = 104; off < 464; off += 8)
        ones += r.Double(off) == 1.0;
    EXPECT_EQ(ones, 44);   // 45 doubles from 104 through 456, one kept
    EXPECT_EQ(r.Double(224), 7.5);
    EXPECT_EQ(r.CalcStatus(), 1);
    // TailText runs from 468 to 488, 20 bytes: "NQO" is 3 of them and the other 17 are zero.
    EXPECT_EQ(r.TailText(), QByteArray("NQO", 3) + QByteArray(17, '\0'));
    EXPECT_EQ(r.TailOne1(), 1.0);
    EXPECT_EQ(r.TailOne2(), 1.0);
}

// ToBlock writes the series key and copies the record to the front of the block's Data; FromBlock
// reads back only the record's own bytes.
TEST(CalcRecord, TravelsAtTheStartOfTheBlockData) {
    TCalcRecord r(320);
    r.Init({});
    r.SetModelText(QStringLiteral("KTB6-Z"));
    r.SetDouble(152, -2.25);
    const moment::TMomentBlock block = r.ToBlock("KTB");
    EXPECT_EQ(moment::SeriesKeyOf(block), "KTB");
    // Every key byte after "KTB" must be zero, up to SeriesKeySize.
    for (std::size_t i = 3; i < moment::SeriesKeySize; ++i)
        ASSERT_EQ(block.SeriesKey[i], 0);
    EXPECT_EQ(std::memcmp(block.Data, r.data(), r.size()), 0);
    // Data past the record's size stays zero, so nothing else travels in the block.
    for (std::size_t i = r.size(); i < moment::DataSize; ++i)
        ASSERT_EQ(block.Data[i], 0) << "data byte " << i << " after the record";

    // The copy gets one change inside the record (the double at 152) and one outside it (byte 400,
    // past the 320-byte record).
    moment::TMomentBlock back = block;
    moment::WriteDouble(back.Data, 152, 4.0);
    back.Data[400] = 0x77;   // beyond the record: must not reach it
    TCalcRecord copy(320);
    copy.FromBlock(back);
    EXPECT_EQ(copy.ModelText(), QStringLiteral("KTB6-Z"));
    EXPECT_EQ(copy.Double(152), 4.0);
    // 316 + 8 = 324 runs past the 320-byte record, so reading a double there throws.
    EXPECT_THROW(copy.Double(316), std::out_of_range);
}

// The KTN record as the documentation of its form lists it: every field with its offset.
TEST(KtnRecord, FieldsSitAtTheirDocumentedOffsets) {
    const RecordLayout& layout = TFrmKTN::Declaration().record;
    EXPECT_EQ(layout.size, 504u);
    const std::map<std::string, std::size_t> documented = {
        {"ModelText", 0}, {"MS", 104}, {"P", 112}, {"st", 120}, {"Va", 128}, {"m", 136}, {"ks", 144},
        {"Wk", 152}, {"Lx", 160}, {"Ly", 168}, {"Lz", 176}, {"SpeedMin", 184}, {"SpeedMax", 192},
        {"LoadFactorMax", 208}, {"Energy", 224}, {"EnergyMax", 232}, {"MassMax", 248}, {"StaticPitch", 264},
        {"StaticYaw", 272}, {"StaticRoll", 280}, {"DynamicPitch", 288}, {"DynamicYaw", 296},
        {"StaticMomentMax", 320}, {"DynamicMomentMax", 328},
        {"LoadFactor", 384}, {"K", 392}, {"Emax", 400}, {"Wmax", 408}, {"A1", 416}, {"A2", 424},
        {"A3", 432}, {"A4", 440}, {"Mmax", 448}, {"Delta", 456}, {"CalcStatus", 464}, {"TailText", 468},
        {"TailOne1", 488}, {"TailOne2", 496},
    };
    for (const auto& [name, offset] : documented) {
        const RecordField* f = layout.find(name.c_str());
        ASSERT_TRUE(f) << name;
        EXPECT_EQ(f->offset, offset) << name;
    }
    // The reserved bytes 100 to 103 have a field of their own but no documented name, hence the
    // extra one.
    EXPECT_EQ(layout.fields.size(), documented.size() + 1);   // and the reserved bytes
}

TEST(KtnRecord, DefinitionIsSound) {
    // Every fault text is reported, so one run names all the faults at once.
    const std::vector<std::string> faults = CheckDefinition(TFrmKTN::Declaration());
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
}

// The check itself must see the faults it is there for.
TEST(DefinitionCheck, FindsOverlapsStrayOffsetsAndUnsafeNames) {
    // A copy of the sound KTN definition is spoiled once for each kind of fault the check must
    // find.
    SeriesDefinition d = TFrmKTN::Declaration();
    // 396 to 404 crosses both K (392 to 400) and Emax (400 to 408).
    d.record.fields.push_back({"Bad", 396, 8, FieldType::Double});            // overlaps K and Emax
    // 500 + 8 = 508, past the 504-byte record.
    d.record.fields.push_back({"Past", 500, 8, FieldType::Double});           // runs past the end
    d.lookups.push_back({"A1;drop table KTN"});                              // not a plain name
    d.lookups.push_back({"Emax", "Energy"});                                  // qualified by an output
    // Row 10 names no field of the record; row 11 names K, a field that exists but is not a
    // result.
    d.rows.push_back({.number = 10, .field = "Nothing", .fixedUnit = "--", .explainTitle = "x", .explainText = "y"});
    d.rows.push_back({.number = 11, .field = "K", .fixedUnit = "--", .explainTitle = "x", .explainText = "y"});
    const std::vector<std::string> faults = CheckDefinition(d);
    // Only a fragment of each fault text is matched, so the rest of the wording may change.
    auto mentions = [&faults](const char* what) {
        for (const std::string& f : faults)
            if (f.find(what) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(mentions("overlap"));
    EXPECT_TRUE(mentions("outside the record"));
    EXPECT_TRUE(mentions("no plain name"));
    EXPECT_TRUE(mentions("row 10 value names no double"));   // the record has no such field
    EXPECT_TRUE(mentions("row 11 value names field K of another role"));   // a constant is no result
    EXPECT_TRUE(mentions("qualifier of Emax names field Energy of another role"));
}

// Overlays by mounting need the input's own overlay: without it the engine would never show them.
TEST(DefinitionCheck, RefusesOverlaysByMountingWithoutTheInputsOwn) {
    // Each case sets CBLx's own overlay and its overlays per mounting; a sound case must give no
    // fault, and any other exactly one.
    const struct {
        const char* overlay;
        std::vector<const char*> perMounting;
        const char* fault;   // null: sound
    } cases[] = {
        {nullptr, {nullptr, nullptr, "D", "D"}, "overlays by mounting but no overlay of its own"},
        {"D", {nullptr, nullptr, "D", "D"}, nullptr},
        {"D", {nullptr, nullptr, "D", "D", "D"}, "overlays for more mountings"},
        {nullptr, {}, nullptr},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so no fault carries over from the case before.
        SeriesDefinition d = TFrmKTN::Declaration();
        d.input("CBLx")->overlay = c.overlay;
        d.input("CBLx")->overlayPerMounting = c.perMounting;
        const std::vector<std::string> faults = CheckDefinition(d);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.fault;
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
        // The fault must also name the input it is about.
        EXPECT_NE(faults.front().find("CBLx"), std::string::npos) << faults.front();
    }
}

// The column and table come from the definition, while the record's values are bound as
// parameters. A model text holding quotes therefore stays a parameter and never becomes part of
// the SQL.
TEST(LookupStatement, NamesComeFromTheTableAndValuesAreBound) {
    TCalcRecord r(504);
    r.Init({});
    r.SetModelText(QStringLiteral("KTN12' or '1'='1"));
    // The double must reach the parameter exactly as stored, not rounded.
    r.SetDouble(120, 50.000000000000007);
    const SeriesDefinition& d = TFrmKTN::Declaration();
    const ConstantLookup* mmax = nullptr;
    const ConstantLookup* wmax = nullptr;
    for (const ConstantLookup& l : d.lookups) {
        if (std::strcmp(l.column, "Mmax") == 0)
            mmax = &l;
        if (std::strcmp(l.column, "Wmax") == 0)
            wmax = &l;
    }
    ASSERT_TRUE(mmax && wmax);

    // Mmax's lookup is also qualified by st, so it gets a second placeholder; Wmax's lookup has
    // only SeriesName.
    const BoundStatement q = LookupStatement(d, *mmax, r);
    EXPECT_EQ(q.sql, QStringLiteral("select Mmax from KTN where SeriesName=? and st=?"));
    ASSERT_EQ(q.params.size(), 2);
    EXPECT_EQ(q.params[0].toString(), QStringLiteral("KTN12' or '1'='1"));
    EXPECT_EQ(q.params[1].toDouble(), 50.000000000000007);

    const BoundStatement plain = LookupStatement(d, *wmax, r);
    EXPECT_EQ(plain.sql, QStringLiteral("select Wmax from KTN where SeriesName=?"));
    EXPECT_EQ(plain.params.size(), 1);
}

} // namespace
