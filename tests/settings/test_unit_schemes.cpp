// Unit schemes in the catalogue: adding copies the catalogue units, identifiers are never given
// twice, texts with quotes, a failing step leaves nothing, the dialog's transaction undoes all, and
// which row shows the scheme in use. No window.
#include "CatalogueFixture.h"
#include "core/units/UnitManag.h"
#include "settings/logic/UnitSchemes.h"

#include <array>

using namespace settings;

namespace {

// Each test starts from the shipped catalogue, which already holds scheme 2 with details, and
// detailRows counts one scheme's UnitSchemeDetail rows with the identifier bound as a parameter.
class Schemes : public settingstest::CatalogueFixture {
protected:
    void SetUp() override { openShipped(); }
    int detailRows(int schemeId) {
        return count(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeDetail WHERE SchemeID=?"), {schemeId});
    }
};

} // namespace

TEST_F(Schemes, ANewSchemeShowsEveryItemOfEverySeriesInItsCatalogueUnit) {
    const auto id = AddScheme(*db, QStringLiteral("Workshop"), QStringLiteral("bar and mm"));
    ASSERT_TRUE(id.has_value());
    // Scheme 2 already exists in the shipped catalogue, so a newly given identifier must lie above
    // it.
    EXPECT_GT(*id, 2);
    const int items = count(QStringLiteral("SELECT COUNT(*) FROM SeriesDetail"));
    ASSERT_GT(items, 0);
    // One detail per SeriesDetail row, and the join then counts copies whose unit or sub-unit
    // differs from the item's DefUnitCategoryID or DefSubUnitCategoryID; zero means every copy
    // took the catalogue default.
    EXPECT_EQ(detailRows(*id), items);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeDetail a JOIN SeriesDetail b "
                                   "ON a.SeriesID=b.SeriesID AND a.ItemID=b.ItemID WHERE a.SchemeID=? AND "
                                   "(a.UnitCategoryID<>b.DefUnitCategoryID OR a.SubUnitCategoryID<>b.DefSubUnitCategoryID)"),
                    {*id}),
              0);
    const QList<SchemeEntry> schemes = LoadUserSchemes(*db);
    ASSERT_FALSE(schemes.isEmpty());
    // LoadUserSchemes is expected to list the newly added scheme last.
    EXPECT_EQ(schemes.last().schemeId, *id);
    EXPECT_EQ(schemes.last().name, "Workshop");
}

TEST_F(Schemes, IdentifiersAreNeverGivenTwiceAndQuotesAreKept) {
    // Quotes, a semicolon and comment dashes must come back verbatim, and the Series count checked
    // at the end shows none of the text was run as SQL.
    const QString name = QStringLiteral("O'Neil's \"metric\"; DROP TABLE Series; --");
    const QString memo = QStringLiteral("it's ok");
    const auto first = AddScheme(*db, name, memo);
    ASSERT_TRUE(first);
    ASSERT_TRUE(DeleteScheme(*db, *first));
    EXPECT_EQ(detailRows(*first), 0);
    const auto second = AddScheme(*db, QStringLiteral("B"), QStringLiteral("b"));
    ASSERT_TRUE(second);
    // The deleted scheme's identifier is not handed out again, even though its rows are gone.
    EXPECT_GT(*second, *first);

    ASSERT_TRUE(RenameScheme(*db, *second, name, memo));
    const QList<SchemeEntry> schemes = LoadUserSchemes(*db);
    EXPECT_EQ(schemes.last().name, name);
    EXPECT_EQ(schemes.last().memo, memo);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Series")), 0);
}

TEST_F(Schemes, AFailingStepLeavesNothingBehind) {
    const int masters = count(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeMaster"));
    // The trigger aborts every insert into UnitSchemeDetail, so copying the catalogue units fails
    // and the unchanged master count shows no master row survived either.
    db->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON UnitSchemeDetail "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(AddScheme(*db, QStringLiteral("A"), QStringLiteral("a")).has_value());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeMaster")), masters);

    db->execute(QStringLiteral("DROP TRIGGER refuse"));
    // Now the master delete aborts, so DeleteScheme(2) fails after its detail delete and must
    // leave scheme 2's detail count as it was.
    db->execute(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON UnitSchemeMaster "
                               "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    const int shipped = detailRows(2);
    ASSERT_GT(shipped, 0);
    EXPECT_FALSE(DeleteScheme(*db, 2));
    EXPECT_EQ(detailRows(2), shipped);   // the details deleted first came back
}

TEST_F(Schemes, TheDialogTransactionUndoesAddRenameUnitAndDelete) {
    const QList<SchemeEntry> before = LoadUserSchemes(*db);
    const int detailsBefore = count(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeDetail"));
    const auto item = db->rows(QStringLiteral("SELECT SeriesID, ItemID, SubUnitCategoryID FROM UnitSchemeDetail "
                                              "WHERE SchemeID=2 LIMIT 1")).first();
    {
        // The session is the dialog's transaction; all four calls run inside it, and after
        // Rollback the closing brace ends the session before anything is read back.
        SessionCatalogue session(*db);
        ASSERT_TRUE(AddScheme(*db, QStringLiteral("New"), QStringLiteral("n")));
        ASSERT_TRUE(RenameScheme(*db, 2, QStringLiteral("Renamed"), QStringLiteral("r")));
        // Adding one to the stored sub-unit (3 would become 4) makes a real change that the
        // rollback must restore.
        ASSERT_TRUE(SetSchemeUnit(*db, 2, item.value(0).toInt(), item.value(1).toInt(), item.value(2).toInt() + 1));
        ASSERT_TRUE(DeleteScheme(*db, 2));
        session.Rollback();
    }
    const QList<SchemeEntry> after = LoadUserSchemes(*db);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.first().name, before.first().name);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeDetail")), detailsBefore);
    EXPECT_EQ(count(QStringLiteral("SELECT SubUnitCategoryID FROM UnitSchemeDetail WHERE SchemeID=2 AND SeriesID=? "
                                   "AND ItemID=?"),
                    {item.value(0), item.value(1)}),
              item.value(2).toInt());
}

// The unit manager's scheme rows are the table as the settings left it. Read ahead with the
// connection at start-up they are the rows the table gives, in its order, taken once; a write by the
// settings, before the first load or between two, is in the rows loaded next.
TEST_F(Schemes, UnitManagerLoadsTheSchemeRowsAsTheSettingsLeftThem) {
    // The path is kept because reopenAhead drops the connection and opens the same file again.
    const QString path = dm->databasePath();
    std::vector<std::array<int, 5>> table;
    // Snapshot of every detail row in the table's own order, which the unit manager's rows must
    // match exactly.
    for (const QVariantList& r : db->rows(QStringLiteral(
             "SELECT SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID FROM UnitSchemeDetail")))
        table.push_back({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt(), r.value(4).toInt()});
    ASSERT_FALSE(table.empty());
    const auto rowsOf = [](const TUnitManag& units) {
        std::vector<std::array<int, 5>> out;
        for (const TSchemeRow& r : units.SchemeRows())
            out.push_back({r.SchemeID, r.SeriesID, r.ItemID, r.UnitCategoryID, r.SubUnitCategoryID});
        return out;
    };
    // The last row read is the item whose sub-unit the settings change below.
    const std::array<int, 5> item = table.back();
    const auto subOf = [&](const TUnitManag& units) {
        int category = -1, sub = -1;
        units.FindSchemeUnit(item[0], item[1], item[2], category, sub);
        return sub;
    };
    // The old data module goes first, then the rows are read ahead, then the file is reopened and
    // DM pointed at the new module, so the unit manager sees the ahead-read rows.
    const auto reopenAhead = [&] {
        dm.reset();
        OpenCatalogueAhead(path);
        open(path);
        DM = dm.get();
    };

    reopenAhead();
    {
        TUnitManag units(TUnitManag::CatalogueLanguage);
        EXPECT_EQ(rowsOf(units), table);
        // A write between two loads: LoadSchemes must pick it up, giving the sub-unit plus one.
        ASSERT_TRUE(SetSchemeUnit(*db, item[0], item[1], item[2], item[4] + 1));
        units.LoadSchemes();
        EXPECT_EQ(subOf(units), item[4] + 1);
    }
    reopenAhead();
    // A write before the first load: the unit manager built afterwards must see the sub-unit plus
    // two.
    ASSERT_TRUE(SetSchemeUnit(*db, item[0], item[1], item[2], item[4] + 2));
    TUnitManag units(TUnitManag::CatalogueLanguage);
    EXPECT_EQ(subOf(units), item[4] + 2);
    dm.reset();   // DM with it
}

TEST(SchemeRow, TheSchemeInUseAndTheFallbackForOneThatIsGone) {
    // Row 0 is for scheme 0, row 1 for scheme 1, and the three user schemes follow in list order
    // at rows 2 to 4; identifiers that are not listed, such as 3, 42 or -1, fall back to row 0.
    const QList<SchemeEntry> users = {{2, "a", ""}, {5, "b", ""}, {9, "c", ""}};
    const struct {
        int schemeId;
        int row;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {9, 4}, {3, 0}, {4, 0}, {42, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SchemeRowOf(users, c.schemeId), c.row) << c.schemeId;
        // The reverse mapping is checked only where the row is not a fallback: row 3 gives back 5,
        // but fallback row 0 gives 0, not 42.
        if (c.row > 0 || c.schemeId == 0) {
            EXPECT_EQ(SchemeIdOfRow(users, c.row), c.schemeId) << c.schemeId;
        }
    }
    // Row 5 lies past the last row, 4, and yields -1.
    EXPECT_EQ(SchemeIdOfRow(users, 5), -1);
}
