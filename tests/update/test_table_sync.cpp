// Table synchronisation through the web service of the fake server: which tables are copied, how a
// new one is made, what is never touched, one transaction per table, the compaction.
#include "UpdateFixture.h"
#include "support/FaultyDisk.h"
#include "support/FileReads.h"
#include "support/FileSizeLimit.h"

#include "platform/FileReason.h"
#include "platform/FileWriter.h"

#include <cerrno>
#include <optional>
#include <cmath>

using namespace updatetest;

namespace {

QueryRows Rows(TDM& dm, const QString& sql) {
    QueryRows rows;
    EXPECT_TRUE(dm.QueryToData(sql, {}, rows)) << sql.toStdString() << dm.lastError().toStdString();
    return rows;
}

int LocalVersion(TDM& dm, const QString& table) {
    return Rows(dm, QStringLiteral("SELECT VersionID FROM Version WHERE ModelName='%1'").arg(table)).rows.value(0).value(0, -1).toInt();
}

void Exec(TDM& dm, const QStringList& statements) {
    for (const QString& s : statements)
        dm.Execute(s);
}

} // namespace

TEST(TableSql, ServerQueryAndNewTable) {
    EXPECT_EQ(update::BuildServerQuery(QStringLiteral("T"), {"ID", "INDIVIDUAL EXHAUST", "SIZE", "D"}),
              u"SELECT ID, [INDIVIDUAL EXHAUST], [SIZE], D FROM T");
    EXPECT_EQ(update::BuildCreateTable(QStringLiteral("T"), {"ID", "SeriesName", "D"}),
              u"CREATE TABLE \"T\"(\"ID\" INTEGER,\"SeriesName\" CHARACTER,\"D\" DOUBLE)");
    for (const char* bad : {"", "1abc", "a;b", "a\"b", "a ", "a-b", "a\nb", "sqlite_master x"})
        EXPECT_FALSE(update::ValidIdentifier(QString::fromUtf8(bad)) && !update::ProtectedTable(QString::fromUtf8(bad))) << bad;
    for (const char* good : {"KTE_Z", "INDIVIDUAL EXHAUST", "_x1"})
        EXPECT_TRUE(update::ValidIdentifier(QString::fromUtf8(good))) << good;
    for (const char* kept : {"Version", "version", "sqlite_sequence", "CommonValue", "UnitSchemeMaster", "UnitSchemeDetail"})
        EXPECT_TRUE(update::ProtectedTable(QString::fromUtf8(kept))) << kept;
}

class TableSyncTest : public UpdateServerTest {
protected:
    void SetUp() override {
        UpdateServerTest::SetUp();
        serverDb = dir.filePath(QStringLiteral("server.db"));
        ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/data/VorskData.db"), serverDb));
        local = std::make_unique<TDM>(nullptr, folder + QStringLiteral("/data/VorskData.db"));
        ASSERT_TRUE(local->connected());
        TDM server(nullptr, serverDb);
        Exec(*local, {"CREATE TABLE T1 (ID INTEGER, SeriesName TEXT, D DOUBLE)", "INSERT INTO T1 VALUES (1, 'a', 1.0)",
                      "CREATE TABLE T3 (ID INTEGER)", "INSERT INTO T3 VALUES (30)",
                      "CREATE TABLE T4 (ID INTEGER)", "INSERT INTO T4 VALUES (40)",
                      "CREATE TABLE T5 (ID INTEGER, SeriesName TEXT NOT NULL)", "INSERT INTO T5 VALUES (50, 'x')",
                      "DELETE FROM Version",
                      "INSERT INTO Version VALUES ('T1', 3), ('T3', 2), ('T4', 5), ('T5', 1), ('CommonValue', 1)"});
        Exec(server, {"CREATE TABLE T1 (ID INTEGER, SeriesName TEXT, D DOUBLE)",
                      "INSERT INTO T1 VALUES (1, 'a', 2.0), (2, 'b', 3.5)",
                      "CREATE TABLE T2 (ID INTEGER, SeriesName TEXT, \"INDIVIDUAL EXHAUST\" REAL, SIZE REAL)",
                      "INSERT INTO T2 VALUES (7, 'n', 0.25, 16)",
                      "CREATE TABLE T3 (ID INTEGER)", "INSERT INTO T3 VALUES (31)",
                      "CREATE TABLE T4 (ID INTEGER)", "INSERT INTO T4 VALUES (41)",
                      "CREATE TABLE T5 (ID INTEGER, SeriesName TEXT)", "INSERT INTO T5 VALUES (51, NULL)",
                      "DELETE FROM CommonValue", "DELETE FROM Version",
                      "INSERT INTO Version VALUES ('T1', 4), ('T2', 7), ('T3', 2), ('T4', 2), ('CommonValue', 9), "
                      "('bad;name', 3), ('T5', 2)"});
        ASSERT_TRUE(this->server.setCatalogue(serverDb));
    }

    // The list's entries for the server's tables at the versions given.
    QList<update::SignedTable> Signed(const QList<QPair<QString, int>>& names) const {
        return update::ParseVersionList(TablesSection(serverDb, names)).Tables;
    }
    QList<QVariantList> LocalRows(const QString& table) {
        return Rows(*local, QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table)).rows;
    }
    bool LocalHas(const QString& table) {
        return Rows(*local, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='%1'").arg(table)).rows[0][0].toInt() == 1;
    }

    std::unique_ptr<TDM> local;
    QString serverDb;
};

TEST(TableDigest, TheCanonicalFormOfTheRows) {
    // The form written out, as the publishing steps describe it.
    const QByteArray text = "ID\tSeriesName\tD\n"
                            "#1\t'a\\tb\\\\c\\nd\tN\n"
                            "#2\t'b\t#3.5\n";
    const QList<QVariantList> rows{{qint64(2), QStringLiteral("b"), 3.5}, {qint64(1), QStringLiteral("a\tb\\c\nd"), QVariant()}};
    const QStringList columns{"ID", "SeriesName", "D"};
    EXPECT_EQ(update::TableDigest(columns, rows), update::Sha256(text));
    // The README's example, and a real in exponent form.
    EXPECT_EQ(update::TableDigest(columns, {{2, QStringLiteral("b"), 3.5}, {1, QVariant(), 16.0}}),
              update::Sha256("ID\tSeriesName\tD\n#1\tN\t#16\n#2\t'b\t#3.5\n"));
    EXPECT_EQ(update::TableDigest({"A"}, {{-2.5e-7}}), update::Sha256("A\n#-2.5e-07\n"));
    const QByteArray digest = update::TableDigest({"A"}, {{16.0}, {0.1}});
    const struct {
        const char* name;
        QStringList columns;
        QList<QVariantList> rows;
        bool same;
    } cases[] = {
        {"rows in another order", {"A"}, {{0.1}, {16.0}}, true},
        {"a whole real as the integer", {"A"}, {{qint64(16)}, {0.1}}, true},
        {"the real one step away", {"A"}, {{16.0}, {std::nextafter(0.1, 1.0)}}, false},
        {"the number as text", {"A"}, {{QStringLiteral("16")}, {0.1}}, false},
        {"NULL for the number", {"A"}, {{QVariant()}, {0.1}}, false},
        {"another column name", {"B"}, {{16.0}, {0.1}}, false},
        {"one row more", {"A"}, {{16.0}, {0.1}, {0.1}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(update::TableDigest(c.columns, c.rows) == digest, c.same) << c.name;
}

TEST_F(TableSyncTest, CopiesNewerAndNewTablesInOneTransactionAndCompacts) {
    update::UpdateHttp http;
    update::VorskWebService service(http);
    ASSERT_TRUE(service.Bind(QUrl(update::WsdlAddress(server.base()))));
    update::TableSync sync(*local, service);
    ASSERT_EQ(sync.ListTablesToSync(), 3) << sync.lastError.toStdString();
    EXPECT_EQ(sync.Tables[0].TableName, u"T1");
    EXPECT_EQ(sync.Tables[1].TableName, u"T2");
    EXPECT_TRUE(sync.Tables[1].New);
    EXPECT_EQ(sync.Tables[2].TableName, u"T5");

    int rowsSeen = 0;
    update::SyncHooks hooks;
    hooks.rowProgress = [&](int, int) { ++rowsSeen; };
    const QList<update::SignedTable> vouched = Signed({{"T1", 4}, {"T2", 7}, {"T5", 2}});
    const QList<QVariantList> t1Before = LocalRows(QStringLiteral("T1"));
    EXPECT_FALSE(sync.SyncTables(vouched, hooks));   // T5's NULL breaks the local NOT NULL
    EXPECT_TRUE(sync.lastError.startsWith(u"T5")) << sync.lastError.toStdString();
    // Refused at T5: the tables written before it go with it, rows, new tables and versions.
    EXPECT_TRUE(sync.Copied.isEmpty()) << sync.Copied.join(u',').toStdString();
    EXPECT_EQ(LocalRows(QStringLiteral("T1")), t1Before);
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3);
    EXPECT_FALSE(LocalHas(QStringLiteral("T2")));
    EXPECT_EQ(Rows(*local, QStringLiteral("SELECT ID FROM T5")).rows, (QList<QVariantList>{{50}}));
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T5")), 1);
    EXPECT_EQ(rowsSeen, 3);

    // Without the failing table the others are written and the file compacted.
    Exec(*local, {"UPDATE Version SET VersionID = 2 WHERE ModelName = 'T5'", "DELETE FROM SeriesDetail"});
    ASSERT_GT(Rows(*local, QStringLiteral("PRAGMA freelist_count")).rows[0][0].toInt(), 0);
    ASSERT_EQ(sync.ListTablesToSync(), 2);
    // Written but not committed: a rollback leaves the catalogue as it was.
    ASSERT_TRUE(sync.FetchTables(vouched) && sync.WriteTables({}));
    sync.Rollback();
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3);
    EXPECT_FALSE(LocalHas(QStringLiteral("T2")));
    EXPECT_TRUE(sync.SyncTables(vouched, hooks));
    EXPECT_EQ(sync.Copied, (QStringList{"T1", "T2"}));
    // Newer on the server: filled again, new version.
    const QueryRows t1 = Rows(*local, QStringLiteral("SELECT ID, SeriesName, D FROM T1 ORDER BY ID"));
    ASSERT_EQ(t1.rows.size(), 2);
    EXPECT_EQ(t1.rows[1], (QVariantList{2, "b", 3.5}));
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 4);
    // New on the server: made with the fixed types, filled, recorded with the server's version.
    EXPECT_EQ(Rows(*local, QStringLiteral("SELECT type FROM pragma_table_info('T2')")).rows,
              (QList<QVariantList>{{"INTEGER"}, {"CHARACTER"}, {"DOUBLE"}, {"DOUBLE"}}));
    EXPECT_EQ(Rows(*local, QStringLiteral("SELECT \"INDIVIDUAL EXHAUST\", SIZE FROM T2")).rows.value(0), (QVariantList{0.25, 16.0}));
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T2")), 7);
    // Equal, older on the server, the user's tables and a name that is no table name: untouched.
    EXPECT_EQ(Rows(*local, QStringLiteral("SELECT ID FROM T3")).rows, (QList<QVariantList>{{30}}));
    EXPECT_EQ(Rows(*local, QStringLiteral("SELECT ID FROM T4")).rows, (QList<QVariantList>{{40}}));
    EXPECT_GT(Rows(*local, QStringLiteral("SELECT count(*) FROM CommonValue")).rows[0][0].toInt(), 0);
    EXPECT_EQ(Rows(*local, QStringLiteral("SELECT count(*) FROM Version")).rows[0][0].toInt(), 6);
    EXPECT_EQ(Rows(*local, QStringLiteral("PRAGMA freelist_count")).rows[0][0].toInt(), 0);
}

// A commit the file size limit would stop part-way is not begun: where the limit lies below the
// catalogue's size its pages could not even be written back. It says so naming the catalogue, in the
// system's words, and leaves the catalogue as it was, byte for byte and without a journal.
TEST_F(TableSyncTest, ACommitTheDiskRefusesNamesTheCatalogueAndChangesNothing) {
    update::UpdateHttp http;
    update::VorskWebService service(http);
    ASSERT_TRUE(service.Bind(QUrl(update::WsdlAddress(server.base()))));
    Exec(*local, {"UPDATE Version SET VersionID = 2 WHERE ModelName = 'T5'"});   // T5 current: only T1 and T2 come
    const QList<QVariantList> t1Before = LocalRows(QStringLiteral("T1"));
    const QString catalogue = local->databasePath();
    const QByteArray bytes = ReadFile(catalogue);
    // The first bytes of a file only; just the catalogue's size, which the new tables outgrow.
    for (const rlim_t limit : {rlim_t(100), rlim_t(QFileInfo(catalogue).size())}) {
        SCOPED_TRACE(limit);
        update::TableSync sync(*local, service);
        ASSERT_EQ(sync.ListTablesToSync(), 2) << sync.lastError.toStdString();
        ASSERT_TRUE(sync.FetchTables(Signed({{"T1", 4}, {"T2", 7}})) && sync.WriteTables({})) << sync.lastError.toStdString();
        {
            const FileSizeLimit disk(limit);
            ASSERT_TRUE(disk.active());
            EXPECT_FALSE(sync.Commit());
        }
        EXPECT_EQ(sync.lastError, platform::FileReason(catalogue, QStringLiteral("the tables were not written: ") +
                                                                      platform::SystemReason(EFBIG)));
        EXPECT_TRUE(sync.Copied.isEmpty()) << sync.Copied.join(u',').toStdString();
        EXPECT_EQ(ReadFile(catalogue), bytes);
        EXPECT_FALSE(QFileInfo::exists(catalogue + QStringLiteral("-journal")));
        EXPECT_EQ(LocalRows(QStringLiteral("T1")), t1Before);
        EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3);
        EXPECT_FALSE(LocalHas(QStringLiteral("T2")));
    }
}

// A commit the disk stops part-way (a disk that cannot give the catalogue room to grow: the pages it
// holds written in place, the new table's refused), not refused before it begins as under a file
// size limit: rolled back and the file put back at once, byte for byte, without a journal, the
// reason in the system's words, and the connection writes again once there is room.
TEST_F(TableSyncTest, ACommitTheDiskStopsPartWayIsPutBackAtOnce) {
    update::UpdateHttp http;
    update::VorskWebService service(http);
    ASSERT_TRUE(service.Bind(QUrl(update::WsdlAddress(server.base()))));
    Exec(*local, {"UPDATE Version SET VersionID = 2 WHERE ModelName = 'T5'"});   // T5 current: only T1 and T2 come
    const QString catalogue = local->databasePath();
    const QByteArray bytes = ReadFile(catalogue);
    testsupport::FaultyDisk disk(catalogue);
    ASSERT_TRUE(disk.active());
    ASSERT_TRUE(local->ConnectDatabase());   // through the faulty disk
    update::TableSync sync(*local, service);
    ASSERT_EQ(sync.ListTablesToSync(), 2) << sync.lastError.toStdString();
    ASSERT_TRUE(sync.FetchTables(Signed({{"T1", 4}, {"T2", 7}})) && sync.WriteTables({})) << sync.lastError.toStdString();
    disk.refuseWritesPast(bytes.size());
    const int writtenBefore = disk.written();
    EXPECT_FALSE(sync.Commit());
    // Part-way: pages were written in place before the disk refused one.
    EXPECT_GT(disk.written(), writtenBefore);
    EXPECT_GT(disk.refused(), 0);
    EXPECT_EQ(sync.lastError, platform::FileReason(catalogue, QStringLiteral("the tables were not written: ") +
                                                                  platform::SystemReason(ENOSPC)));
    EXPECT_TRUE(sync.CatalogueRestored);
    EXPECT_TRUE(sync.Copied.isEmpty()) << sync.Copied.join(u',').toStdString();
    EXPECT_EQ(ReadFile(catalogue), bytes);
    EXPECT_FALSE(QFileInfo::exists(catalogue + QStringLiteral("-journal")));
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3);
    EXPECT_FALSE(LocalHas(QStringLiteral("T2")));
    disk.refuseWritesPast(-1);
    EXPECT_TRUE(sync.WriteTables({}) && sync.Commit()) << sync.lastError.toStdString();
    EXPECT_EQ(sync.Copied, (QStringList{"T1", "T2"}));
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 4);
}

// A table write the disk refuses names the catalogue and the system's words, as a refused commit
// does; a row the catalogue refuses names its table and SQLite's words. Either way the catalogue
// stays as it was, without a journal beside it.
TEST_F(TableSyncTest, ATableWriteTheDiskRefusesNamesTheCatalogueARefusedRowItsTable) {
    update::UpdateHttp http;
    update::VorskWebService service(http);
    ASSERT_TRUE(service.Bind(QUrl(update::WsdlAddress(server.base()))));
    const QString catalogue = local->databasePath();
    const QString notWritten = QStringLiteral("the tables were not written: ");
    const qint64 catalogueSize = QFileInfo(catalogue).size();
    const struct {
        const char* name;
        rlim_t limit;       // a shell's file size limit while the tables are written; 0: none
        bool catalogueFull;  // the catalogue may take no page more
        QList<QPair<QString, int>> tables;
        QString reason;
        int cachePages = 0;  // a page cache this small spills the new rows into the file as they come
        // Another program holds the catalogue with a row written, its journal beside it: not even
        // begun, and that journal is the other program's.
        bool lockedByAnother = false;
    } cases[] = {
        // The journal, written before any page of the catalogue, gets its first bytes only.
        {"a file size limit", 100, false, {{"T1", 4}, {"T2", 7}},
         platform::FileReason(catalogue, notWritten + platform::SystemReason(EFBIG))},
        // A limit just the catalogue's size, which the new rows outgrow: the catalogue is written
        // part-way, its first pages changed beside the journal, before the limit stops it.
        {"a file size limit the new rows outgrow", rlim_t(catalogueSize), false, {{"T1", 4}, {"T2", 7}},
         platform::FileReason(catalogue, notWritten + platform::SystemReason(EFBIG)), 2},
        {"a catalogue another program writes", 0, false, {{"T1", 4}, {"T2", 7}},
         platform::FileReason(catalogue, notWritten + QStringLiteral("database is locked")), 0, true},
        // SQLite answers SQLITE_FULL, as on a full disk, when the new table T2 needs a page.
        {"a full disk", 0, true, {{"T1", 4}, {"T2", 7}},
         platform::FileReason(catalogue, notWritten + platform::SystemReason(ENOSPC))},
        {"a row the catalogue refuses", 0, false, {{"T1", 4}, {"T2", 7}, {"T5", 2}},
         QStringLiteral("T5: NOT NULL constraint failed: T5.SeriesName")},
    };
    const QList<QVariantList> t1Before = LocalRows(QStringLiteral("T1"));
    for (const auto& c : cases) {
        Exec(*local, {QStringLiteral("UPDATE Version SET VersionID = %1 WHERE ModelName = 'T5'").arg(c.tables.size() > 2 ? 1 : 2)});
        update::TableSync sync(*local, service);
        ASSERT_EQ(sync.ListTablesToSync(), c.tables.size()) << c.name << ": " << sync.lastError.toStdString();
        ASSERT_TRUE(sync.FetchTables(Signed(c.tables))) << c.name << ": " << sync.lastError.toStdString();
        if (c.catalogueFull)
            Exec(*local, {QStringLiteral("PRAGMA max_page_count = %1").arg(Rows(*local, QStringLiteral("PRAGMA page_count")).rows[0][0].toInt())});
        if (c.cachePages > 0)
            Exec(*local, {QStringLiteral("PRAGMA cache_size = %1").arg(c.cachePages)});
        const QByteArray bytes = ReadFile(catalogue);
        std::optional<TDM> other;
        if (c.lockedByAnother) {
            other.emplace(nullptr, catalogue);
            other->Execute(QStringLiteral("BEGIN IMMEDIATE"));
            other->Execute(QStringLiteral("UPDATE T1 SET D = 0"));
            ASSERT_TRUE(QFileInfo::exists(catalogue + QStringLiteral("-journal"))) << c.name;
        }
        const auto write = [&] {
            EXPECT_FALSE(sync.WriteTables({})) << c.name;
            EXPECT_EQ(sync.lastError, c.reason) << c.name;
            EXPECT_TRUE(sync.CatalogueRestored) << c.name;
        };
        if (c.limit > 0)
            testsupport::RunUnderShellFileSizeLimit(c.limit, [&] {
                platform::FailWritesPastFileSizeLimit();   // as the program's start does
                write();
            });
        else
            write();
        other.reset();
        // Put back at once, before anyone is told: byte for byte, no journal beside it.
        EXPECT_EQ(ReadFile(catalogue), bytes) << c.name;
        EXPECT_FALSE(QFileInfo::exists(catalogue + QStringLiteral("-journal"))) << c.name;
        ASSERT_TRUE(local->ConnectDatabase()) << c.name;   // no page limit or small cache left behind
        EXPECT_EQ(LocalRows(QStringLiteral("T1")), t1Before) << c.name;
        EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3) << c.name;
        EXPECT_FALSE(LocalHas(QStringLiteral("T2"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(catalogue + QStringLiteral("-journal"))) << c.name;
    }
}

// Where the refused write cannot be undone at once (a limit below the catalogue's size, which a run
// refuses before it writes), the reason and CatalogueRestored say that the catalogue is left changed
// beside its journal; it is whole again at its next opening, once the limit is gone.
TEST_F(TableSyncTest, ACatalogueThatCannotBePutBackIsToldSo) {
    update::UpdateHttp http;
    update::VorskWebService service(http);
    ASSERT_TRUE(service.Bind(QUrl(update::WsdlAddress(server.base()))));
    Exec(*local, {"UPDATE Version SET VersionID = 2 WHERE ModelName = 'T5'"});   // T5 current: only T1 and T2 come
    const QString catalogue = local->databasePath();
    const QByteArray bytes = ReadFile(catalogue);
    update::TableSync sync(*local, service);
    ASSERT_EQ(sync.ListTablesToSync(), 2) << sync.lastError.toStdString();
    ASSERT_TRUE(sync.FetchTables(Signed({{"T1", 4}, {"T2", 7}}))) << sync.lastError.toStdString();
    Exec(*local, {"PRAGMA cache_size = 2"});   // the new rows spill into the file as they come
    {
        const FileSizeLimit limit{rlim_t(bytes.size() / 2)};
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(sync.WriteTables({}));
    }
    EXPECT_FALSE(sync.CatalogueRestored);
    EXPECT_EQ(sync.lastError, platform::FileReason(catalogue, QStringLiteral("the tables were not written: ") +
                                                                  platform::SystemReason(EFBIG)) +
                                  QStringLiteral("; it could not be put back as it was: its journal is left beside it"));
    EXPECT_TRUE(QFileInfo::exists(catalogue + QStringLiteral("-journal")));
    ASSERT_TRUE(local->ConnectDatabase());
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3);
    EXPECT_EQ(ReadFile(catalogue), bytes);
    EXPECT_FALSE(QFileInfo::exists(catalogue + QStringLiteral("-journal")));
}

// Under a shell's file size limit below the catalogue's size a refused commit could not be rolled
// back (its pages lie past the limit): the run is refused before it writes anything, file or table.
TEST_F(TableSyncTest, ARunUnderAFileSizeLimitBelowTheCataloguesSizeWritesNothing) {
    settings.DownloadModle = 1;
    Exec(*local, {"UPDATE Version SET VersionID = 2 WHERE ModelName = 'T5'"});   // T5 current: only T1 and T2 come
    Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}},
            TablesSection(serverDb, {{"T1", 4}, {"T2", 7}}));
    const QString catalogue = local->databasePath();
    constexpr rlim_t limit = 10 * 1024;   // `ulimit -f 10`
    ASSERT_GT(QFileInfo(catalogue).size(), qint64(limit));
    const QMap<QString, QByteArray> before = Contents(folder);
    // Nothing is made even for a moment (the local list, a journal) in the folder or its data folder.
    FolderEvents made({folder, QFileInfo(catalogue).absolutePath()}, IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
    ASSERT_TRUE(made.active());
    testsupport::RunUnderShellFileSizeLimit(limit, [&] {
        platform::FailWritesPastFileSizeLimit();   // as the program's start does
        EXPECT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Failed);
        EXPECT_EQ(lastError, platform::FileReason(catalogue, QStringLiteral("cannot be written, so the tables could not be copied: ") +
                                                                 platform::SystemReason(EFBIG)));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u',').toStdString();
    });
    // Byte for byte as before, without a journal beside the catalogue.
    EXPECT_EQ(made.take(), QStringList());
    EXPECT_EQ(ChangedFiles(before, Contents(folder)), QStringList());
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3);
    EXPECT_FALSE(LocalHas(QStringLiteral("T2")));
}

TEST_F(TableSyncTest, RunWithTablesLiveServiceAndProxyOffer) {
    settings.DownloadModle = 1;
    Publish({{QStringLiteral("data\\VorskData.db"), "never fetched"}, {QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}},
            TablesSection(serverDb, {{"T1", 4}, {"T2", 7}, {"T5", 2}}));
    // T5's row, vouched for by the list, is refused by the local catalogue: that is known before the
    // first file is placed, so nothing is, file or table.
    EXPECT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Failed);
    EXPECT_TRUE(lastError.startsWith(u"T5")) << lastError.toStdString();
    EXPECT_TRUE(replaced.isEmpty()) << replaced.join(u',').toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Help/new.html")));
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3);
    EXPECT_FALSE(LocalHas(QStringLiteral("T2")));
    EXPECT_FALSE(platform::IniFile(folder + QStringLiteral("/AppSet.ini")).valueExists(QStringLiteral("Update"), QStringLiteral("ListSequence")));
    EXPECT_FALSE(FileRequests().join(u' ').contains(QStringLiteral("VorskData")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u',').toStdString();

    messages.clear();
    server.serviceAnswersOne = true;
    EXPECT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Failed);
    EXPECT_EQ(messages, QStringList{"MSG0074:2"});

    // Not reached at all: the proxy dialog is offered first.
    messages.clear();
    settings.UrlInfo.Url = QStringLiteral("http://127.0.0.1:1/");
    EXPECT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Failed);
    EXPECT_EQ(messages, (QStringList{"proxy dialog", "MSG0074:2"}));
}

TEST_F(TableSyncTest, AnswersAboveTheBoundAreRefused) {
    update::UpdateHttp http;
    update::VorskWebService service(http);
    ASSERT_TRUE(service.Bind(QUrl(update::WsdlAddress(server.base()))));
    const QString sql = QStringLiteral("SELECT * FROM SeriesDetail");
    QueryRows rows;
    ASSERT_EQ(service.GetDataSetBySql(sql, &rows), 0) << service.lastError().toStdString();
    ASSERT_GT(rows.rows.size(), 20);
    service.maxAnswer = 4096;
    EXPECT_FALSE(service.GetDataSetBySql(sql, &rows).has_value());
    EXPECT_TRUE(service.lastError().contains(QStringLiteral("larger than 4096"))) << service.lastError().toStdString();
    // Small answers still pass under the same bound.
    EXPECT_EQ(service.GetDataSetBySql(QStringLiteral("SELECT ParaID FROM CommonValue WHERE ParaID = 1")), 0);
}

TEST_F(TableSyncTest, TablesAreCopiedOnlyAsTheSignedListNamesThem) {
    settings.DownloadModle = 1;
    Exec(*local, {"UPDATE Version SET VersionID = 2 WHERE ModelName = 'T5'"});   // T5 current: only T1 and T2 come
    const QList<QVariantList> t1Before = LocalRows(QStringLiteral("T1"));
    TDM serverSide(nullptr, serverDb);
    const QByteArray vouched = TablesSection(serverDb, {{"T1", 4}, {"T2", 7}});
    const struct {
        const char* name;
        QByteArray tables;
        QString change;   // on the server, after signing
        const char* reason;
    } refused[] = {
        {"a table the list does not name", TablesSection(serverDb, {{"T1", 4}}), {}, "T2: the signed version list does not name this table"},
        {"another version signed", TablesSection(serverDb, {{"T1", 4}, {"T2", 6}}), {}, "T2: the server offers version 7, the signed version list version 6"},
        {"a value changed after signing", vouched, QStringLiteral("UPDATE T2 SET SIZE = 17"), "T2: the rows are not those the signed version list names"},
        {"a row added after signing", vouched, QStringLiteral("INSERT INTO T1 VALUES (3, 'c', 1.5)"), "T1: the rows are not those the signed version list names"},
    };
    for (const auto& c : refused) {
        messages.clear();
        Publish({{QStringLiteral("Help\\a.html"), "a", QStringLiteral("2026-11-02 10:15"), true}}, c.tables);
        if (!c.change.isEmpty())
            serverSide.Execute(c.change);
        EXPECT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Failed) << c.name;
        EXPECT_EQ(lastError, QString::fromUtf8(c.reason)) << c.name;
        EXPECT_TRUE(messages.isEmpty()) << c.name;
        // Nothing written: not T1 before the refused T2, not the file, not the sequence.
        EXPECT_TRUE(replaced.isEmpty()) << c.name;
        EXPECT_EQ(LocalRows(QStringLiteral("T1")), t1Before) << c.name;
        EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3) << c.name;
        EXPECT_FALSE(LocalHas(QStringLiteral("T2"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Help/a.html"))) << c.name;
        if (!c.change.isEmpty())
            serverSide.Execute(c.change.startsWith(u"UPDATE") ? QStringLiteral("UPDATE T2 SET SIZE = 16") : QStringLiteral("DELETE FROM T1 WHERE ID = 3"));
    }

    // Signed as served: copied, and the list counts as installed.
    messages.clear();
    Publish({{QStringLiteral("Help\\a.html"), "a", QStringLiteral("2026-11-02 10:15"), true}}, vouched);
    ASSERT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Finished) << lastError.toStdString();
    EXPECT_EQ(replaced, (QStringList{"Help/a.html", "data/VorskData.db (table T1)", "data/VorskData.db (table T2)"}));
    EXPECT_EQ(LocalRows(QStringLiteral("T1")), Rows(serverSide, QStringLiteral("SELECT * FROM T1 ORDER BY ID")).rows);
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 4);
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T2")), 7);

    // The same list again: nothing new among the files, but a table behind it is still brought up to it.
    Exec(*local, {"UPDATE Version SET VersionID = 3 WHERE ModelName = 'T1'", "DELETE FROM T1"});
    server.log.clear();
    messages.clear();
    ASSERT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Finished) << lastError.toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u',').toStdString();
    EXPECT_TRUE(FileRequests().isEmpty()) << FileRequestsPerFile().join(u'|').toStdString();
    EXPECT_EQ(replaced, QStringList{"data/VorskData.db (table T1)"});
    EXPECT_EQ(LocalRows(QStringLiteral("T1")).size(), 2);

    // The server changes a table under that list: refused, nothing of it written.
    serverSide.Execute(QStringLiteral("UPDATE T1 SET D = 99 WHERE ID = 1"));
    serverSide.Execute(QStringLiteral("UPDATE Version SET VersionID = 5 WHERE ModelName = 'T1'"));
    EXPECT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Failed);
    EXPECT_EQ(lastError, u"T1: the server offers version 5, the signed version list version 4");
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 4);
    EXPECT_EQ(Rows(*local, QStringLiteral("SELECT D FROM T1 WHERE ID = 1")).rows, (QList<QVariantList>{{2.0}}));
    // Published with a new list signed for it: copied.
    Publish({{QStringLiteral("Help\\a.html"), "a", QStringLiteral("2026-11-02 10:15"), true}}, TablesSection(serverDb, {{"T1", 5}, {"T2", 7}}));
    ASSERT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Finished) << lastError.toStdString();
    EXPECT_EQ(Rows(*local, QStringLiteral("SELECT D FROM T1 WHERE ID = 1")).rows, (QList<QVariantList>{{99.0}}));
    EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 5);
}

// The rows written are the rows verified: reals that need all 17 digits arrive as the same doubles,
// so the catalogue's digest of each table copied is the one the list signs.
TEST_F(TableSyncTest, ACopiedTableHasTheDigestTheListSigns) {
    const QList<double> reals{0.44999999999999996, 0.30000000000000004, 123456.78901234567, 1.0000000000000002,
                              2.2250738585072014e-308, -2.5e-7};
    {
        TDM serverSide(nullptr, serverDb);
        Exec(serverSide, {"CREATE TABLE T6 (ID INTEGER, SeriesName TEXT, D REAL)",
                          "INSERT INTO T6 VALUES (9007199254740993, 'a', 0.44999999999999996), (2, 'b', 0.30000000000000004), "
                          "(3, 'c', 123456.78901234567), (4, 'd', 1.0000000000000002), (5, 'e', 2.2250738585072014e-308), "
                          "(6, 'f', -2.5e-7)",
                          "UPDATE T1 SET D = 0.44999999999999996 WHERE ID = 2",
                          "INSERT INTO Version VALUES ('T6', 1)"});
        // The server holds exactly these doubles.
        const QueryRows held = Rows(serverSide, QStringLiteral("SELECT D FROM T6 ORDER BY rowid"));
        ASSERT_EQ(held.rows.size(), reals.size());
        for (int i = 0; i < reals.size(); ++i)
            ASSERT_EQ(held.rows[i][0].toDouble(), reals[i]) << i;
    }
    Exec(*local, {"UPDATE Version SET VersionID = 2 WHERE ModelName = 'T5'"});
    update::UpdateHttp http;
    update::VorskWebService service(http);
    ASSERT_TRUE(service.Bind(QUrl(update::WsdlAddress(server.base()))));
    update::TableSync sync(*local, service);
    ASSERT_EQ(sync.ListTablesToSync(), 3) << sync.lastError.toStdString();
    const QList<update::SignedTable> vouched = Signed({{"T1", 4}, {"T2", 7}, {"T6", 1}});
    ASSERT_TRUE(sync.SyncTables(vouched, {})) << sync.lastError.toStdString();
    ASSERT_EQ(sync.Copied, (QStringList{"T1", "T2", "T6"}));

    QList<update::SignedTable> here;
    QString error;
    local.reset();   // the signing tool's reading opens the file itself
    ASSERT_TRUE(update::SignCatalogueTables(folder + QStringLiteral("/data/VorskData.db"), here, error)) << error.toStdString();
    for (const update::SignedTable& table : vouched) {
        const update::SignedTable* copied = update::FindSignedTable(here, table.Name);
        ASSERT_NE(copied, nullptr) << table.Name.toStdString();
        EXPECT_EQ(copied->Version, table.Version) << table.Name.toStdString();
        EXPECT_EQ(QString::fromLatin1(copied->Sha256.toHex()), QString::fromLatin1(table.Sha256.toHex())) << table.Name.toStdString();
    }
}

// Whatever DownloadModle holds, the catalogue comes from one source in a run: 0 replaces the file and
// brings no table through the service; 1, and every other value, brings the tables through the
// service and never fetches the file. Either way the run finishes with a sound catalogue.
TEST_F(TableSyncTest, EveryDownloadModleEndsInACatalogueFromOneSource) {
    const QString db = folder + QStringLiteral("/data/VorskData.db");
    Exec(*local, {"UPDATE Version SET VersionID = 2 WHERE ModelName = 'T5'"});   // T5 stays out of it
    local->Disconnect();
    const QString pristine = dir.filePath(QStringLiteral("pristine.db"));
    const QString offered = dir.filePath(QStringLiteral("offered.db"));
    ASSERT_TRUE(QFile::copy(db, pristine));
    ASSERT_TRUE(QFile::copy(db, offered));
    Exec(*std::make_unique<TDM>(nullptr, offered), {"CREATE TABLE FromTheFile (ID INTEGER)"});
    const QByteArray offeredBytes = ReadFile(offered);
    for (const int mode : {0, 1, 2, -1}) {
        const std::string name = "DownloadModle " + std::to_string(mode);
        QFile::remove(db);
        ASSERT_TRUE(QFile::copy(pristine, db));
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(local->ConnectDatabase()) << name;
        QDir(folder + QStringLiteral("/Help")).removeRecursively();
        settings.DownloadModle = mode;
        server.log.clear();
        messages.clear();
        Publish({{QStringLiteral("data\\VorskData.db"), offeredBytes, QStringLiteral("2026-11-01 08:00")},
                 {QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}},
                TablesSection(serverDb, {{"T1", 4}, {"T2", 7}}));
        ASSERT_EQ(Run(Hooks(), local.get()), update::RunOutcome::Finished) << name << ": " << lastError.toStdString();
        EXPECT_TRUE(messages.isEmpty()) << name << ": " << messages.join(u',').toStdString();
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/Help/new.html")), "new") << name;
        ASSERT_TRUE(local->connected()) << name;
        EXPECT_EQ(Rows(*local, QStringLiteral("PRAGMA integrity_check")).rows, (QList<QVariantList>{{"ok"}})) << name;
        const bool fetched = FileRequests().join(u' ').contains(QStringLiteral("VorskData.db"));
        if (mode == 0) {
            EXPECT_TRUE(fetched) << name;
            EXPECT_TRUE(LocalHas(QStringLiteral("FromTheFile"))) << name;
            EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 3) << name;
            EXPECT_FALSE(LocalHas(QStringLiteral("T2"))) << name;
            EXPECT_EQ(platform::fileStamp(db), u"2026-11-01 08:00") << name;
        } else {
            EXPECT_FALSE(fetched) << name << ": " << FileRequestsPerFile().join(u'|').toStdString();
            EXPECT_FALSE(LocalHas(QStringLiteral("FromTheFile"))) << name;
            TDM serverSide(nullptr, serverDb);
            EXPECT_EQ(LocalRows(QStringLiteral("T1")), Rows(serverSide, QStringLiteral("SELECT * FROM T1 ORDER BY ID")).rows) << name;
            EXPECT_EQ(LocalVersion(*local, QStringLiteral("T1")), 4) << name;
            EXPECT_EQ(LocalVersion(*local, QStringLiteral("T2")), 7) << name;
            EXPECT_EQ(replaced, (QStringList{"Help/new.html", "data/VorskData.db (table T1)", "data/VorskData.db (table T2)"})) << name;
        }
        local->Disconnect();
    }
}
