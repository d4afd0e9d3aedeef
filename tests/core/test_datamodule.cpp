// The data module on a tiny catalogue made from SQL text, the catalogue builder, and the shipped
// catalogue.
#include "core/DataModule.h"
#include "platform/DialogService.h"
#include "platform/FileReason.h"
#include "support/FaultyDisk.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Creates <dir>/name from SQL text; answers the path, empty when the SQL failed.
QString createDatabase(const QTemporaryDir& dir, const QString& name, const QString& sql) {
    const QString path = dir.filePath(name);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? path : QString();
}

class TinyCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString sql = readText(QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/db/tiny_catalogue.sql"));
        ASSERT_FALSE(sql.isEmpty());
        path = createDatabase(dir, QStringLiteral("VorskData.db"), sql);
        ASSERT_FALSE(path.isEmpty());
        dm = std::make_unique<TDM>(nullptr, path);
        ASSERT_TRUE(dm->connected()) << dm->lastError().toStdString();
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TDM> dm;
};

struct ScalarCase {
    const char* what;
    const char* sql;
    QVariantList params;
    double expected;
};

TEST_F(TinyCatalogue, QueryScalarAnswersTheFirstFieldAsNumber) {
    const char* forceOf = "select Force from KTN where ModelName = ?";
    const ScalarCase cases[] = {
        {"no row", forceOf, {QStringLiteral("KTN-99")}, 0},
        {"numeric text", "select TextValue from KTN where ModelName = ?", {QStringLiteral("KTN-50")}, 12.5},
        {"numeric text with blanks", "select TextValue from KTN where ModelName = ?",
         {QStringLiteral("O'Brien-50")}, 3.25},
        {"text that only begins with a number", "select TextValue from KTN where ModelName = ?", {QStringLiteral("KTN-63")}, 0},
        {"NULL", "select Note from KTN where ModelName = ?", {QStringLiteral("KTN-50")}, 0},
        {"integer column", "select Stroke from KTN where ModelName = ?", {QStringLiteral("KTN-63")}, 500},
        {"quote in a bound name", forceOf, {QStringLiteral("O'Brien-50")}, 7.0},
        {"quote in a name not there", forceOf, {QStringLiteral("O'Brien-63")}, 0},
        {"SQL text in a bound name", forceOf, {QStringLiteral("x'; drop table KTN; --")}, 0},
        {"double noise rounded away", "select Force from KTN where Bore = ?", {50.000000000000007}, 1178.1},
        {"sum noise rounded away", "select Force from KTN where Bore = ?", {0.1 + 0.2}, 7.0},
        {"int64 parameter", "select Force from KTN where Stroke = ?", {qint64(500)}, 1870.4},
        {"int parameter", "select Force from KTN where Stroke = ?", {300}, 1178.1},
        {"null parameter", "select count(*) from KTN where Note is ?", {QVariant()}, 2},
        {"bool parameter binds 1", "select count(*) from KTN where Stroke > ?", {true}, 3},
        {"no parameters", "select max(Bore) from KTN", {}, 63},
    };
    for (const ScalarCase& c : cases)
        EXPECT_DOUBLE_EQ(dm->QueryScalar(QString::fromLatin1(c.sql), c.params), c.expected) << c.what;

    // The same statement again with other values: no binding of the previous call survives.
    EXPECT_DOUBLE_EQ(dm->QueryScalar(QString::fromLatin1(forceOf), {QStringLiteral("KTN-63")}), 1870.4);
    EXPECT_DOUBLE_EQ(dm->QueryScalar("select count(*) from KTN", {}), 3) << "table harmed";
}

// A session that opens every form runs far more distinct look-ups than are kept prepared: each
// still answers its own question, whether its statement was kept or prepared anew.
TEST_F(TinyCatalogue, ManyDistinctLookUpsEachAnswerTheirOwnQuestion) {
    const auto lookUp = [this](int n) {
        return dm->QueryScalar(QStringLiteral("select Force + %1 from KTN where ModelName = ?").arg(n),
                               {QStringLiteral("KTN-63")});
    };
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < 400; ++n)
            ASSERT_DOUBLE_EQ(lookUp(n), 1870.4 + n) << "look-up " << n << ", round " << round;
    EXPECT_DOUBLE_EQ(dm->QueryScalar("select count(*) from KTN", {}), 3);
}

TEST_F(TinyCatalogue, QueryScalarThrowsOnDatabaseFailures) {
    const struct {
        const char* sql;
        QVariantList params;
        const char* message;
    } cases[] = {
        {"select Nope from KTN", {}, "no such column"},
        {"selec Force from KTN", {}, "syntax error"},
        {"select Force from Missing", {}, "no such table"},
        {"select Force from KTN where ModelName = ?", {}, "parameters"},
        {"select Force from KTN", {QStringLiteral("extra")}, "parameters"},
        {"select 1; delete from KTN", {}, "more than one"},
    };
    for (const auto& c : cases) {
        try {
            dm->QueryScalar(QString::fromLatin1(c.sql), c.params);
            ADD_FAILURE() << c.sql << ": no DatabaseError";
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.sql << ": " << e.what();
        }
        // A failed call leaves the connection usable.
        EXPECT_DOUBLE_EQ(dm->QueryScalar("select count(*) from KTN", {}), 3) << c.sql;
    }
}

TEST_F(TinyCatalogue, QueryToDataFailureAnswersFalseAndClears) {
    QueryRows data;
    ASSERT_TRUE(dm->QueryToData("select SeriesID, SeriesName from Series order by SeriesID", {}, data));
    ASSERT_EQ(data.rows.size(), 3);
    EXPECT_EQ(data.value(2, QStringLiteral("seriesname")).toString(), QStringLiteral("LW4N-Z"));
    EXPECT_EQ(data.value(0, QStringLiteral("SeriesID")).toInt(), 1);
    EXPECT_FALSE(data.value(3, QStringLiteral("SeriesID")).isValid());
    EXPECT_FALSE(data.value(0, QStringLiteral("Nope")).isValid());

    EXPECT_FALSE(dm->QueryToData("select Nope from Series", {}, data));
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(data.columns.isEmpty());
}

TEST_F(TinyCatalogue, QueryToXMLResultsAreIndependentAndFailureKeepsRows) {
    QueryRows series, models;
    dm->QueryToXML("select SeriesName, EUROPE from Series where SeriesID = ?", {2}, series);
    dm->QueryToXML("select ModelName, Note from KTN order by Bore", {}, models);

    ASSERT_EQ(series.rows.size(), 1);
    EXPECT_EQ(series.columns, QStringList({"SeriesName", "EUROPE"}));
    EXPECT_EQ(series.value(0, "SeriesName").toString(), QStringLiteral("KTD"));
    EXPECT_FALSE(series.value(0, "EUROPE").toBool());

    ASSERT_EQ(models.rows.size(), 3);
    EXPECT_EQ(models.value(0, "ModelName").toString(), QStringLiteral("O'Brien-50"));
    EXPECT_TRUE(models.value(0, "Note").isNull());
    EXPECT_EQ(models.value(2, "Note").toString(), QStringLiteral("long stroke"));

    dm->QueryToXML("select Nope from KTN", {}, series);
    ASSERT_EQ(series.rows.size(), 1);
    EXPECT_EQ(series.value(0, "SeriesName").toString(), QStringLiteral("KTD"));
}

TEST_F(TinyCatalogue, ReadDisplayDebug) {
    const struct {
        const char* what;
        const char* change;
        int expected;
    } cases[] = {
        {"shipped row", nullptr, 0},
        {"switched on", "update Config set DisplayDebug = 1", 1},
        {"NULL value", "update Config set DisplayDebug = NULL", 0},
        {"empty table", "delete from Config", 0},
        {"missing table", "drop table Config", 0},
    };
    for (const auto& c : cases) {
        if (c.change)
            dm->Execute(QString::fromLatin1(c.change));
        EXPECT_EQ(dm->ReadDisplayDebug(), c.expected) << c.what;
    }
}

TEST_F(TinyCatalogue, ExecuteRunsTransactionsAndThrows) {
    dm->Execute("begin");
    dm->Execute("update Config set DisplayDebug = ?", {1});
    EXPECT_EQ(dm->ReadDisplayDebug(), 1);
    dm->Execute("rollback");
    EXPECT_EQ(dm->ReadDisplayDebug(), 0);

    EXPECT_THROW(dm->Execute("insert into Missing values (?)", {1}), DatabaseError);
    EXPECT_THROW(dm->Execute("insert into Series (SeriesID, SeriesName) values (?, ?)", {99, "KTN"}),
                 DatabaseError);
}

// After a refused write the module judges only what its own connection wrote. A journal beside the
// catalogue that is not its own is neither played back nor taken for a catalogue left changed:
// another connection's, whose change is still to be saved or undone by that connection, and the one a
// writer killed before its commit leaves, which SQLite ignores until a transaction that changes the
// file takes it over and removes it.
TEST_F(TinyCatalogue, ARefusedWriteJudgesOnlyWhatThisConnectionWrote) {
    const QString journal = path + QStringLiteral("-journal");
    const auto bytes = testsupport::FileBytes;
    // The system's reason for the write refused, as the module gives it.
    const auto refusal = [this](const QString& sql) {
        try {
            dm->Execute(sql);
        } catch (const DatabaseError& e) {
            return dm->WriteFailureReason(e);
        }
        return QStringLiteral("taken");
    };
    const QByteArray before = bytes(path);

    // Another connection holds the catalogue with a change made, its journal beside it: this one's
    // transaction is refused before it writes anything.
    {
        TDM other(nullptr, path);
        other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
        other.Execute(QStringLiteral("UPDATE Config SET DisplayDebug = 7"));
        ASSERT_TRUE(QFileInfo::exists(journal));
        const QByteArray othersJournal = bytes(journal);
        EXPECT_EQ(refusal(QStringLiteral("BEGIN IMMEDIATE")), u"database is locked");
        EXPECT_TRUE(dm->RestoreAfterFailedWrite());
        EXPECT_EQ(bytes(path), before);
        EXPECT_EQ(bytes(journal), othersJournal);   // left to its connection
        other.Execute(QStringLiteral("COMMIT"));
        EXPECT_EQ(dm->ReadDisplayDebug(), 7);
        other.Execute(QStringLiteral("UPDATE Config SET DisplayDebug = 0"));
    }

    // A writer killed before its commit: the catalogue as it was, beside a journal SQLite ignores.
    const QByteArray unchanged = bytes(path);
    ASSERT_TRUE(testsupport::LeaveKilledWritersJournal(path, "UPDATE Config SET DisplayDebug = 9"));
    const QByteArray killedWritersJournal = bytes(journal);

    // A catalogue the user may not write: its first write is refused.
    {
        testsupport::FaultyDisk disk(path);
        ASSERT_TRUE(disk.active());
        disk.openReadOnly();
        ASSERT_TRUE(dm->ConnectDatabase());
        ASSERT_EQ(sqlite3_db_readonly(dm->handle(), "main"), 1);
        dm->Execute(QStringLiteral("BEGIN IMMEDIATE"));
        EXPECT_EQ(refusal(QStringLiteral("UPDATE Config SET DisplayDebug = 3")), platform::SystemReason(EACCES));
        EXPECT_TRUE(dm->RestoreAfterFailedWrite());
        EXPECT_EQ(bytes(path), unchanged);
        EXPECT_EQ(dm->ReadDisplayDebug(), 0);
    }
    // What becomes of that journal: every opening and reading leaves it, ignored; the next
    // transaction that changes the catalogue takes it over and removes it at its end.
    ASSERT_TRUE(dm->ConnectDatabase());
    EXPECT_EQ(dm->ReadDisplayDebug(), 0);
    EXPECT_EQ(bytes(journal), killedWritersJournal);
    dm->Execute(QStringLiteral("UPDATE Config SET DisplayDebug = 1"));
    EXPECT_FALSE(QFileInfo::exists(journal));
    EXPECT_EQ(dm->ReadDisplayDebug(), 1);
}

// A write stores the very value given: a real that needs 17 digits is not cut to 15, an integer
// beyond a double's 53 bits stays that integer (look-ups still compare on 15 digits, above).
TEST_F(TinyCatalogue, ExecuteStoresExactlyTheValuesGiven) {
    const QVariantList values{0.44999999999999996, 0.1 + 0.2, 1.0 / 3.0, 50.000000000000007, -2.5e-7,
                              5e-324, 1.7976931348623157e308, qint64(9007199254740993), 16.0};
    // A column without a declared type keeps each value as it was bound.
    dm->Execute("create table Exact (V)");
    for (const QVariant& v : values) {
        dm->Execute("delete from Exact");
        dm->Execute("insert into Exact values (?)", {v});
        QueryRows rows;
        ASSERT_TRUE(dm->QueryToData("select V, typeof(V) from Exact", {}, rows));
        ASSERT_EQ(rows.rows.size(), 1);
        const QVariant stored = rows.value(0, 0);
        if (v.typeId() == QMetaType::Double) {
            EXPECT_EQ(stored.toDouble(), v.toDouble()) << v.toString().toStdString() << " stored as " << stored.toDouble();
            EXPECT_EQ(rows.value(0, 1).toString(), QStringLiteral("real"));
        } else {
            EXPECT_EQ(stored.toLongLong(), v.toLongLong()) << stored.toString().toStdString();
            EXPECT_EQ(rows.value(0, 1).toString(), QStringLiteral("integer"));
        }
    }
}

// What the program reads must be there: a table or column gone closes the connection, names what is
// missing and is reported once like a missing catalogue, at this and every later opening.
TEST_F(TinyCatalogue, TablesAndColumnsTheProgramReadsMustBeThere) {
    platform::ScriptedDialogService dialogs;
    // Names compare as SQLite compares them: letter case ignored.
    EXPECT_TRUE(dm->RequireTables({{"series", {"SeriesID", "seriesname", "ASIA"}}, {"KTN", {"Bore", "Force"}}}));
    EXPECT_TRUE(dm->connected());
    EXPECT_TRUE(dm->ConnectDatabase());

    struct Case {
        const char* what;
        std::vector<CatalogueTable> tables;
        const char* missing;
    };
    const Case cases[] = {
        {"a table", {{"Series", {"SeriesID"}}, {"CommonValue", {"ParaID"}}}, "table CommonValue"},
        {"a column", {{"KTN", {"Bore", "Mmax"}}}, "column KTN.Mmax"},
        {"a name that is no table", {{"KTN'; drop table KTN; --", {"Bore"}}}, "table KTN'; drop table KTN; --"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        ASSERT_TRUE(dm->ConnectDatabase());
        EXPECT_FALSE(dm->RequireTables(c.tables));
        EXPECT_FALSE(dm->connected());
        EXPECT_TRUE(dm->lastError().contains(QLatin1String(c.missing))) << dm->lastError().toStdString();
        dm->reportPendingFailure();
        dm->reportPendingFailure();
        EXPECT_EQ(dialogs.messages().size(), 1u);
        EXPECT_FALSE(dm->ConnectDatabase());   // and so at every later opening
        EXPECT_FALSE(dm->connected());
        dm->RequireTables({});
    }
    ASSERT_TRUE(dm->ConnectDatabase());
    EXPECT_DOUBLE_EQ(dm->QueryScalar("select Force from KTN where ModelName = ?", {QStringLiteral("KTN-50")}), 1178.1);
}

// The shipped catalogue holds everything the program reads of it.
TEST(ShippedCatalogue, HoldsTheCommonTablesTheProgramReads) {
    TDM dm(nullptr, QStringLiteral(KVS_APP_DIR "/data/VorskData.db"));
    EXPECT_TRUE(dm.RequireTables(ProgramCatalogue())) << dm.lastError().toStdString();
}

TEST_F(TinyCatalogue, ReconnectsAfterDisconnect) {
    const QString sql = QStringLiteral("select Force from KTN where ModelName = ?");
    EXPECT_DOUBLE_EQ(dm->QueryScalar(sql, {QStringLiteral("KTN-50")}), 1178.1);

    dm->Disconnect();
    EXPECT_FALSE(dm->connected());
    EXPECT_THROW(dm->QueryScalar(sql, {QStringLiteral("KTN-50")}), DatabaseError);
    QueryRows rows;
    EXPECT_FALSE(dm->QueryToData("select * from Series", {}, rows));

    ASSERT_TRUE(dm->ConnectDatabase());
    EXPECT_DOUBLE_EQ(dm->QueryScalar(sql, {QStringLiteral("KTN-50")}), 1178.1);
}

// The statements a connection runs from now on, by their text.
class StatementLog {
public:
    explicit StatementLog(sqlite3* db) {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, [](unsigned, void* log, void*, void* sql) {
            static_cast<StatementLog*>(log)->texts << QString::fromUtf8(static_cast<const char*>(sql));
            return 0;
        }, this);
    }
    QStringList texts;
};

using SchemeRows = std::vector<std::array<int, 5>>;
SchemeRows schemeRowsOf(TDM& dm) {
    std::vector<TSchemeRow> rows;
    if (!dm.UnitSchemeRows(rows))
        return {};
    SchemeRows out;
    for (const TSchemeRow& r : rows)
        out.push_back({r.SchemeID, r.SeriesID, r.ItemID, r.UnitCategoryID, r.SubUnitCategoryID});
    return out;
}

// A catalogue opened ahead is used only while it is still the file at its path: replaced or
// removed meanwhile, the data module opens what is there when it opens, and what was read ahead with
// the connection (columns, scheme rows) is not used either.
TEST_F(TinyCatalogue, CatalogueOpenedAheadIsTheFileAtItsPathWhenTheModuleOpens) {
    dm.reset();
    const QString tiny = readText(QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/db/tiny_catalogue.sql")) +
                         QStringLiteral(";CREATE TABLE UnitSchemeDetail (SchemeID INTEGER, SeriesID INTEGER, "
                                        "ItemID INTEGER, UnitCategoryID INTEGER, SubUnitCategoryID INTEGER);"
                                        "INSERT INTO UnitSchemeDetail VALUES (2, 1, 3, 1, 2), (2, 1, 1, 2, 4);");
    const QString force = QStringLiteral("select Force from KTN where ModelName = ?");
    const std::vector<CatalogueTable> ktn = {{"KTN", {"Bore", "Note"}}};
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        std::optional<double> expected;   // nullopt: not connected
        bool readAhead = false;           // the first scheme rows come without a statement
        SchemeRows rows = {};
        bool holds = false;               // the check of KTN's columns
    } cases[] = {
        {"unchanged", [] {}, 1178.1, true, {{2, 1, 3, 1, 2}, {2, 1, 1, 2, 4}}, true},
        {"replaced by another catalogue",
         [&] {
             const QString other = createDatabase(
                 dir, QStringLiteral("other.db"),
                 tiny + QStringLiteral(";update KTN set Force = 99.5 where ModelName = 'KTN-50';"
                                       "update UnitSchemeDetail set SubUnitCategoryID = 3 where ItemID = 1;"
                                       "alter table KTN drop column Note;"));
             ASSERT_FALSE(other.isEmpty());
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(other, path));
         },
         99.5, false, {{2, 1, 3, 1, 2}, {2, 1, 1, 2, 3}}, false},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path)); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        ASSERT_EQ(createDatabase(dir, QStringLiteral("VorskData.db"), tiny), path);
        OpenCatalogueAhead(path);
        c.meanwhile();
        TDM module(nullptr, path);
        ASSERT_EQ(module.connected(), c.expected.has_value()) << module.lastError().toStdString();
        if (!c.expected)
            continue;
        StatementLog log(module.handle());
        EXPECT_EQ(schemeRowsOf(module), c.rows);
        EXPECT_EQ(log.texts.isEmpty(), c.readAhead);
        EXPECT_EQ(schemeRowsOf(module), c.rows);   // taken once: read from the table, the same
        EXPECT_FALSE(log.texts.isEmpty());
        EXPECT_DOUBLE_EQ(module.QueryScalar(force, {QStringLiteral("KTN-50")}), *c.expected);
        EXPECT_EQ(module.RequireTables(ktn), c.holds);
        EXPECT_EQ(module.lastError().contains(QLatin1String("column KTN.Note")), !c.holds);
    }
    // Taken by the module of another path, it is not left to a later one.
    ASSERT_EQ(createDatabase(dir, QStringLiteral("VorskData.db"), tiny), path);
    OpenCatalogueAhead(path);
    const QString other = createDatabase(dir, QStringLiteral("elsewhere.db"), tiny);
    TDM elsewhere(nullptr, other);
    ASSERT_TRUE(elsewhere.connected());
    ASSERT_TRUE(QFile::remove(path));
    TDM later(nullptr, path);
    EXPECT_FALSE(later.connected());
}

// Opened ahead, the first check compares against the columns read with the connection and runs no
// statement; its verdict and message are those of the check that reads the columns itself.
TEST_F(TinyCatalogue, CheckAgainstColumnsReadAheadGivesTheVerdictsOfTheOneReadingThem) {
    const struct {
        const char* what;
        std::vector<CatalogueTable> tables;
        bool holds;
    } cases[] = {
        {"letter case differs", {{"series", {"SeriesID", "seriesname", "ASIA"}}, {"ktn", {"BORE", "Force"}}}, true},
        {"a table missing", {{"Series", {"SeriesID"}}, {"CommonValue", {"ParaID"}}}, false},
        {"a column missing", {{"KTN", {"Bore", "Mmax"}}}, false},
        {"several, in order", {{"KTN", {"mmax"}}, {"Missing", {}}, {"config", {"DisplayDebug", "Other"}}}, false},
    };
    platform::ScriptedDialogService dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TDM direct(nullptr, path);
        OpenCatalogueAhead(path);
        TDM ahead(nullptr, path);
        ASSERT_TRUE(direct.connected() && ahead.connected());
        StatementLog log(ahead.handle());
        EXPECT_EQ(direct.RequireTables(c.tables), c.holds) << direct.lastError().toStdString();
        EXPECT_EQ(ahead.RequireTables(c.tables), c.holds);
        EXPECT_EQ(ahead.lastError(), direct.lastError());
        EXPECT_TRUE(log.texts.isEmpty()) << log.texts.join(QLatin1Char('|')).toStdString();
        // Taken once: a later check reads the columns, with the same verdict.
        if (c.holds) {
            EXPECT_TRUE(ahead.RequireTables(c.tables));
            EXPECT_FALSE(log.texts.isEmpty());
        }
    }
}

TEST(DataModuleWithoutCatalogue, UnconnectedModuleFailsSafelyAndReportsOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile garbage(dir.filePath("garbage.db"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();

    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"missing file", dir.filePath("VorskData.db")},
        {"missing folder", dir.filePath("data/VorskData.db")},
        {"not a database", dir.filePath("garbage.db")},
        {"a folder", dir.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptedDialogService dialogs;
        TDM dm(nullptr, c.path);
        EXPECT_FALSE(dm.connected());
        EXPECT_FALSE(dm.lastError().isEmpty());
        EXPECT_TRUE(dialogs.calls().empty()) << "reported before the language texts are there";

        EXPECT_THROW(dm.QueryScalar("select 1", {}), DatabaseError);
        EXPECT_THROW(dm.Execute("select 1"), DatabaseError);
        EXPECT_EQ(dm.ReadDisplayDebug(), 0);
        QueryRows rows;
        rows.columns << "kept";
        dm.QueryToXML("select 1", {}, rows);
        EXPECT_EQ(rows.columns, QStringList{"kept"});
        EXPECT_FALSE(dm.QueryToData("select 1", {}, rows));
        EXPECT_TRUE(rows.columns.isEmpty());

        dm.reportPendingFailure();
        dm.reportPendingFailure();
        const auto shown = dialogs.messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, platform::MsgKind::Warning);
        EXPECT_EQ(shown[0].buttons, unsigned(platform::mbOK));
        EXPECT_EQ(shown[0].caption, QStringLiteral("Information"));
        EXPECT_TRUE(shown[0].text.contains(c.path)) << shown[0].text.toStdString();

        // A later reconnect (after the settings dialog) reports its failure at once.
        EXPECT_FALSE(dm.ConnectDatabase());
        EXPECT_EQ(dialogs.messages().size(), 2u);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("VorskData.db"))) << "opening must not create the file";
}

// --- the catalogue builder

QString catalogueTool() {
    return QDir(QStringLiteral(KVS_APP_DIR "/../tools")).filePath(QStringLiteral("kvs_catalogue"));
}

TEST(CatalogueBuilder, BuildsOnlyWhenEverySqlFileAndCheckPasses) {
    ASSERT_TRUE(QFile::exists(catalogueTool())) << catalogueTool().toStdString();
    const char* schema = "create table Series (SeriesID integer primary key, SeriesName text not null unique);\n";
    const struct {
        const char* what;
        const char* second;   // the second SQL file; the first holds the schema
        bool builds;
        const char* error;    // part of the error output
    } cases[] = {
        {"good", "-- rows\ninsert into Series values (1, 'KTN'), (2, 'KTD');\n", true, ""},
        {"syntax error", "insert into Series values (1, 'KTN');\n\ninsert into Series valus (2, 'KTD');\n", false,
         "02.sql:3: "},
        {"constraint", "insert into Series values (1, 'KTN'), (1, 'KTD');\n", false, "02.sql:1: "},
        {"names equal but for case", "insert into Series values (1, 'KTN'), (2, 'ktn');\n", false,
         "more than once"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const auto write = [&](const QString& name, const QByteArray& text) {
            QFile f(dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
            return f.fileName();
        };
        const QString first = write("01.sql", schema);
        const QString second = write("02.sql", c.second);
        // A stale catalogue from an earlier build never survives a failed one.
        const QString out = write("out.db", "stale");

        QProcess tool;
        tool.start(catalogueTool(), {out, first, second});
        ASSERT_TRUE(tool.waitForFinished(60000));
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        EXPECT_EQ(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, c.builds) << errors.toStdString();
        EXPECT_EQ(QFile::exists(out), c.builds);
        EXPECT_FALSE(QFile::exists(out + ".tmp"));
        EXPECT_TRUE(errors.contains(QString::fromLatin1(c.error))) << errors.toStdString();
        if (c.builds) {
            TDM dm(nullptr, out);
            EXPECT_DOUBLE_EQ(dm.QueryScalar("select count(*) from Series", {}), 2);
        }
    }
}

// --- the shipped catalogue

TEST(ShippedCatalogue, SeriesTableServesEveryLauncher) {
    TDM dm(nullptr, QStringLiteral(KVS_APP_DIR "/data/VorskData.db"));
    ASSERT_TRUE(dm.connected()) << dm.lastError().toStdString();

    // Launchers that open their form with a fixed identifier.
    const struct {
        int id;
        const char* name;
    } fixed[] = {{9, "LW6EZ"}, {22, "KTB"}, {25, "KTE2"}, {43, "KTEW7KV"},
                 {44, "NQI"},  {45, "NQAY"}, {46, "NQAX"}, {47, "BHN2"}};
    QueryRows rows;
    for (const auto& f : fixed) {
        ASSERT_TRUE(dm.QueryToData("select SeriesName from Series where SeriesID = ?", {f.id}, rows));
        ASSERT_EQ(rows.rows.size(), 1) << f.id;
        EXPECT_EQ(rows.rows[0][0].toString(), QString::fromLatin1(f.name)) << f.id;
    }

    // One row per series button, spelled as the buttons are named ("LW4N-Z" for SkbLW4N), and no name
    // twice: the launchers look names up without regard to case.
    const QStringList buttons = QStringLiteral(
        "VEK BH7P BHN BHN2 BHNJ BHE BHL LW4D LW4T LW4R LW4N-Z LW6E LW6EZ LW6K LWA NQE NQI NQO NQU NQA NQAX "
        "NQAK NQAT NQAY RZ4K NQAH NUR KTD KTB KTV KTR KTE2 KTEW7KV KTE KTN KTL KTU RV4E RV4EZ1 RV4K RV4KW "
        "RV4T RV4TT RV4D RV4DW RV5K RV5T RV5TT RV6U RV6E RV6D").split(' ');
    ASSERT_EQ(buttons.size(), 51);
    ASSERT_TRUE(dm.QueryToData("select SeriesName from Series order by SeriesID", {}, rows));
    QSet<QString> names;
    for (int i = 0; i < rows.rows.size(); ++i) {
        const QString name = rows.value(i, "SeriesName").toString();
        EXPECT_FALSE(names.contains(name.toUpper())) << name.toStdString();
        names.insert(name.toUpper());
    }
    for (const QString& b : buttons)
        EXPECT_TRUE(names.contains(b)) << b.toStdString();
    EXPECT_EQ(dm.ReadDisplayDebug(), 0);
}

} // namespace
