// Popular-value lists: the checks at their limits, adding, editing, deleting, and the dialog's
// transaction around them. No window.
#include "CatalogueFixture.h"
#include "settings/logic/ValueList.h"
#include "platform/FileReason.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <cerrno>
#include <functional>

using settings::CheckResult;
using settings::UnitVariant;
using settings::ValueListModel;

namespace {

UnitVariant Pressure() {
    UnitVariant u;
    u.unitCategoryId = 1;
    u.subUnitCategoryId = 1;
    u.inputMin = 0.1;
    u.inputMax = 1;
    u.minText = QStringLiteral("0.1");
    u.maxText = QStringLiteral("1");
    return u;
}

// One list (series 7, parameter 10, unit 1/1) and a one-value list (unit 1/2).
const char* const kSchema = R"(
CREATE TABLE CommonValue (
    RecNumber INTEGER PRIMARY KEY, SeriesID INTEGER NOT NULL, ParaID INTEGER NOT NULL,
    UnitCategoryID INTEGER NOT NULL, SubUnitCategoryID INTEGER NOT NULL,
    SortNo INTEGER NOT NULL CHECK (SortNo BETWEEN 1 AND 10000), NumPopData REAL NOT NULL,
    LanID INTEGER NOT NULL DEFAULT 1033, ParaDisName TEXT NOT NULL DEFAULT '',
    UNIQUE (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo));
INSERT INTO CommonValue (RecNumber, SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    (104, 7, 10, 1, 1, 1, 0.2), (109, 7, 10, 1, 1, 2, 0.3), (110, 7, 10, 1, 1, 3, 0.4),
    (651, 7, 10, 1, 1, 4, 0.5), (652, 7, 10, 1, 1, 5, 0.6), (657, 7, 10, 1, 1, 6, 0.7),
    (700, 7, 10, 1, 2, 1, 5);
)";

class ValueList : public settingstest::CatalogueFixture {
protected:
    void SetUp() override { openMade(kSchema); }
    // The list, read and written through `through` (the dialog's session), else the catalogue.
    void openList(int sub = 1, settings::Catalogue* through = nullptr) {
        UnitVariant u = Pressure();
        u.subUnitCategoryId = sub;
        model.open(through ? through : db.get(), 7, 10, u);
    }
    ValueListModel model;
};

} // namespace

TEST(ValueCheck, LimitsAndOrderOfTheChecks) {
    struct Case {
        const char* sortNo;
        const char* value;
        const char* messageId;
        const char* suffix;
    };
    const Case cases[] = {
        {"", "0.5", "MSG0020", ""},          {"3", " ", "MSG0020", ""},
        {"0", "", "MSG0020", ""},            // empty comes first
        {"0", "0.5", "MSG0021", "1-10000"},  {"10001", "0.5", "MSG0021", "1-10000"},
        {"x", "0.5", "MSG0021", "1-10000"},  {"0", "5", "MSG0021", "1-10000"},   // position before value
        {"1", "0.1", "", ""},                {"10000", "1", "", ""},
        {"1", "0.0999999", "MSG0017", "0.1 - 1"}, {"1", "1.0000001", "MSG0017", "0.1 - 1"},
        {"1", "nan", "MSG0017", "0.1 - 1"},  {"1", "inf", "MSG0017", "0.1 - 1"},
        {"1", "abc", "MSG0017", "0.1 - 1"},
    };
    for (const Case& c : cases) {
        const CheckResult r = settings::CheckValueRow(QLatin1String(c.sortNo), QLatin1String(c.value), Pressure());
        EXPECT_EQ(r.messageId, QLatin1String(c.messageId)) << c.sortNo << " / " << c.value;
        EXPECT_EQ(r.suffix, QLatin1String(c.suffix)) << c.sortNo << " / " << c.value;
    }
}

TEST_F(ValueList, AddAppendsTheNextPositionWithTheLowerLimit) {
    UnitVariant empty = Pressure();
    empty.subUnitCategoryId = 3;
    model.open(db.get(), 7, 10, empty);
    ASSERT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.addValue().ok());
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.rows().first().sortNo, 1);
    EXPECT_DOUBLE_EQ(model.rows().first().value, 0.1);
    EXPECT_EQ(model.rows().first().recNumber, 701);   // after the highest row number
    EXPECT_EQ(count("SELECT LanID FROM CommonValue WHERE RecNumber=701"), 1033);

    openList();
    EXPECT_TRUE(model.addValue().ok());
    EXPECT_EQ(model.rows().last().sortNo, 7);
}

TEST_F(ValueList, AddAfterPositionTenThousandIsRefusedAndWaitsForCorrection) {
    db->execute(QStringLiteral("UPDATE CommonValue SET SortNo=10000 WHERE RecNumber=657"));
    openList();
    const int before = model.rowCount();
    const CheckResult r = model.addValue();
    EXPECT_EQ(r.messageId, "MSG0021");
    EXPECT_EQ(r.suffix, "1-10000");
    EXPECT_TRUE(model.hasPending());
    EXPECT_EQ(model.rowCount(), before + 1);   // the new row stays, as typed
    EXPECT_EQ(model.data(model.index(before, 0)).toString(), "10001");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE SubUnitCategoryID=1"), before);

    // Corrected, it is stored.
    QSignalSpy failures(&model, &ValueListModel::checkFailed);
    EXPECT_TRUE(model.setData(model.index(before, 0), QStringLiteral("9")));
    EXPECT_EQ(failures.count(), 0);
    EXPECT_FALSE(model.hasPending());
    EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE SortNo=9"), 1);
}

TEST_F(ValueList, EditingKeepsOrRefusesThePosition) {
    openList();
    QSignalSpy failures(&model, &ValueListModel::checkFailed);
    // Only the value changes: its own position is no duplicate.
    EXPECT_TRUE(model.setData(model.index(2, ValueListModel::ValueColumn), QStringLiteral("0.45")));
    EXPECT_EQ(failures.count(), 0);
    EXPECT_EQ(db->rows(QStringLiteral("SELECT NumPopData FROM CommonValue WHERE RecNumber=110")).first().first().toDouble(),
              0.45);

    // Another row's position is refused; the typed text stays for correction.
    model.setData(model.index(2, ValueListModel::SortNoColumn), QStringLiteral("1"));
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.first().first().value<CheckResult>().messageId, "MSG0019");
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), "1");
    EXPECT_EQ(count("SELECT SortNo FROM CommonValue WHERE RecNumber=110"), 3);

    // A value out of range in the same pending row: the range comes before the duplicate.
    model.setData(model.index(2, ValueListModel::ValueColumn), QStringLiteral("1.5"));
    EXPECT_EQ(failures.last().first().value<CheckResult>().messageId, "MSG0017");
    EXPECT_EQ(failures.last().first().value<CheckResult>().suffix, "0.1 - 1");
    model.cancelPending();
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), "3");
}

TEST_F(ValueList, DeleteSparesProtectedRowsAndTheLastValue) {
    openList();
    const struct {
        int row;
        ValueListModel::DeleteOutcome outcome;
        qint64 recNumber;
    } cases[] = {
        {0, ValueListModel::DeleteOutcome::Protected, 104}, {1, ValueListModel::DeleteOutcome::Protected, 109},
        {4, ValueListModel::DeleteOutcome::Protected, 652}, {5, ValueListModel::DeleteOutcome::Protected, 657},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(model.rows().at(c.row).recNumber, c.recNumber);
        EXPECT_EQ(model.deleteRow(c.row), c.outcome) << c.recNumber;
    }
    EXPECT_EQ(model.deleteRow(2), ValueListModel::DeleteOutcome::Deleted);   // 110
    EXPECT_EQ(model.rows().at(2).recNumber, 651);
    EXPECT_EQ(model.deleteRow(2), ValueListModel::DeleteOutcome::Deleted);   // 651
    EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE RecNumber IN (110, 651)"), 0);

    openList(2);
    EXPECT_EQ(model.deleteRow(0), ValueListModel::DeleteOutcome::LastRow);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE RecNumber=700"), 1);
}

TEST_F(ValueList, TheSessionCatalogueKeepsOrUndoesEveryEdit) {
    for (const bool commit : {false, true}) {
        {
            settings::SessionCatalogue session(*db);
            openList();
            ASSERT_TRUE(model.addValue().ok());
            ASSERT_TRUE(model.setData(model.index(0, ValueListModel::ValueColumn), QStringLiteral("0.25")));
            ASSERT_EQ(model.deleteRow(2), ValueListModel::DeleteOutcome::Deleted);
            if (commit)
                session.Commit();
        }   // left without Commit: rolled back
        EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue"), 7) << commit;   // one added, one deleted
        EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE RecNumber=110"), commit ? 0 : 1) << commit;
        EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE NumPopData=0.25"), commit ? 1 : 0) << commit;
    }
}

// ---- writes the catalogue file refuses

// A statement the file refuses (a full disk, a size limit) after which SQLite ended the whole
// transaction, or one it stopped part-way with the file changed beside a hot journal: the file is
// put back at once, and the session goes on with every change made before, which OK still saves.
TEST_F(ValueList, ARefusedWriteKeepsTheChangesMadeBeforeIt) {
    const QString file = dm->databasePath();
    const QString journal = file + QStringLiteral("-journal");
    // A table without an index: SQLite undoes a refused insert into it with the whole transaction.
    // The file a few pages larger than the journal of such an insert.
    dm->Execute(QStringLiteral("CREATE TABLE Notes (Text BLOB)"));
    dm->Execute(QStringLiteral("CREATE TABLE Filler AS SELECT zeroblob(60000) AS Bytes"));
    const QByteArray before = testsupport::FileBytes(file);
    const struct {
        const char* what;
        std::function<void()> refuse;   // from here on the file takes no more
        std::function<void()> allow;
        QString reason;
    } cases[] = {
        {"a full disk", [&] { dm->Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(count("PRAGMA page_count"))); },
         [&] { dm->Execute(QStringLiteral("PRAGMA max_page_count = 1073741823")); }, platform::SystemReason(ENOSPC)},
        // A small page cache spills the new pages into the file, past the limit: the write stops
        // part-way, with the file's first pages changed beside the journal.
        {"a file size limit", [&] { dm->Execute(QStringLiteral("PRAGMA cache_size = 4")); }, [&] {
             dm->Execute(QStringLiteral("PRAGMA cache_size = -2000"));
         }, platform::SystemReason(EFBIG)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings::SessionCatalogue session(*db);
        openList(1, &session);
        ASSERT_TRUE(model.setData(model.index(0, ValueListModel::ValueColumn), QStringLiteral("0.25")));
        c.refuse();
        {
            const FileSizeLimit limit(QFileInfo(file).size());
            ASSERT_TRUE(limit.active());
            EXPECT_THROW(session.execute(QStringLiteral("INSERT INTO Notes VALUES (zeroblob(200000))")),
                         settings::CatalogueError);
        }
        c.allow();
        // The file as it was, at once; the transaction open again with the change made before (its
        // journal holds no page of the file yet).
        EXPECT_EQ(testsupport::FileBytes(file), before);
        EXPECT_TRUE(dm->InTransaction());
        const auto refusal = session.takeRefusal();
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->reason, c.reason);
        EXPECT_FALSE(refusal->changesLost);
        EXPECT_FALSE(session.takeRefusal().has_value());   // told once
        EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE NumPopData=0.25"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Notes"), 0);
        // Cancel undoes it; the next opening's OK saves it.
        session.Rollback();
        EXPECT_EQ(testsupport::FileBytes(file), before);
        EXPECT_FALSE(QFileInfo::exists(journal));
    }
    settings::SessionCatalogue session(*db);
    openList(1, &session);
    ASSERT_TRUE(model.setData(model.index(0, ValueListModel::ValueColumn), QStringLiteral("0.25")));
    session.Commit();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE NumPopData=0.25"), 1);
}

// A save the file size limit would refuse part-way is refused before it writes: where the file
// already reaches past the limit its pages could not be written back, and it would stay half-written
// and unreadable under the same limit. The session keeps its changes for a save once the limit is
// gone; a value the catalogue file refuses stays as typed, to be stored then.
TEST_F(ValueList, ASaveAndAValueTheFileRefusesAreToldAndKept) {
    const QString file = dm->databasePath();
    const QByteArray before = testsupport::FileBytes(file);
    const qint64 size = QFileInfo(file).size();
    for (const qint64 limit : {size / 2, size}) {
        SCOPED_TRACE(limit);
        settings::SessionCatalogue session(*db);
        openList(1, &session);
        ASSERT_TRUE(model.addValue().ok());
        // Enough for the file to grow by a page or more once committed.
        session.execute(QStringLiteral("UPDATE CommonValue SET ParaDisName=zeroblob(6000) WHERE RecNumber=700"));
        {
            const FileSizeLimit limited{rlim_t(limit)};
            ASSERT_TRUE(limited.active());
            EXPECT_THROW(session.Commit(), settings::CatalogueError);
        }
        EXPECT_EQ(testsupport::FileBytes(file), before);
        const auto refusal = session.takeRefusal();
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->reason, platform::SystemReason(EFBIG));
        EXPECT_TRUE(session.open());
        EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE SortNo=7"), 1);
        session.Rollback();
        EXPECT_EQ(testsupport::FileBytes(file), before);
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
    }
    // Then the last one saves.
    {
        settings::SessionCatalogue session(*db);
        openList(1, &session);
        ASSERT_TRUE(model.addValue().ok());
        session.Commit();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE SortNo=7"), 1);

    // A typed value the file refuses (here its journal gets its first bytes only) stays in its cell
    // as typed, with the refusal told, and is stored once the catalogue takes it.
    settings::SessionCatalogue session(*db);
    openList(1, &session);
    QSignalSpy told(&model, &ValueListModel::checkFailed);
    {
        const FileSizeLimit limited(100);
        ASSERT_TRUE(limited.active());
        EXPECT_TRUE(model.setData(model.index(1, ValueListModel::ValueColumn), QStringLiteral("0.35")));
    }
    ASSERT_EQ(told.count(), 1);
    EXPECT_TRUE(told.at(0).at(0).value<CheckResult>().fileRefused);
    EXPECT_EQ(session.takeRefusal().value_or(settings::SessionCatalogue::Refusal{}).reason, platform::SystemReason(EFBIG));
    EXPECT_TRUE(model.hasPending());
    EXPECT_EQ(model.data(model.index(1, ValueListModel::ValueColumn)).toString(), u"0.35");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE NumPopData=0.35"), 0);
    EXPECT_TRUE(model.postPending().ok());
    session.Commit();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CommonValue WHERE NumPopData=0.35"), 1);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
}
