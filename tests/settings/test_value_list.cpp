// Popular-value lists: the checks at their limits, adding, editing, deleting, and the dialog's
// transaction around them. No window.
#include "CatalogueFixture.h"
#include "settings/logic/ValueList.h"

#include <QSignalSpy>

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
    void openList(int sub = 1) {
        UnitVariant u = Pressure();
        u.subUnitCategoryId = sub;
        model.open(db.get(), 7, 10, u);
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

TEST_F(ValueList, TheSessionTransactionKeepsOrUndoesEveryEdit) {
    for (const bool commit : {false, true}) {
        {
            settings::SessionTransaction session(*db);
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
