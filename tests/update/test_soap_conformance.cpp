// The web-service client against a real SOAP server: PHP's SoapServer (php-cli, php-soap) on
// 127.0.0.1, started here, answering from the small catalogue of php/soap_server.php.
#include "UpdateFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

using namespace updatetest;

// Starts PHP's built-in web server for each test, with `soap_server.php` as the script it runs.
class PhpSoapServer : public ::testing::Test {
protected:
    void SetUp() override {
        const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
        ASSERT_FALSE(php.isEmpty()) << "php-cli is missing: scripts/setup.sh installs it";
        {
            // The listener closes at the end of this block, freeing the port so PHP can bind it.
            QTcpServer probe;   // a free port on 127.0.0.1
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        // Merged channels let the failure message show everything PHP printed.
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(php, {QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(port),
                           QStringLiteral(KVS_TEST_DATA_DIR "/update/php/soap_server.php")});
        // Started only means launched; PHP may not listen yet, so the loop below polls.
        ASSERT_TRUE(server.waitForStarted(5000));
        // At most 100 tries of a 100 ms connect wait plus a 50 ms pause, about 15 seconds.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            if (s.waitForConnected(100))
                return;
            QThread::msleep(50);
        }
        FAIL() << "php did not listen: " << server.readAll().toStdString();
    }
    void TearDown() override {
        // Waiting after the kill lets the process end before the next test starts another one.
        server.kill();
        server.waitForFinished(5000);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port); }

    QProcess server;
    quint16 port = 0;
};

TEST_F(PhpSoapServer, OperationsFaultsAndTheTableCopy) {
    update::UpdateHttp http;
    update::VorskWebService service(http);
    // Binding reads the WSDL from PHP.
    ASSERT_TRUE(service.Bind(QUrl(update::WsdlAddress(base())))) << service.lastError().toStdString();
    EXPECT_EQ(service.GetDataSetBySql(QStringLiteral("SELECT ParaID FROM CommonValue WHERE ParaID = 1")), 0)
        << service.lastError().toStdString();

    QueryRows rows;
    ASSERT_EQ(service.GetDataSetBySql(QStringLiteral("SELECT ID, SeriesName, D FROM T1"), &rows), 0);
    EXPECT_EQ(rows.columns, (QStringList{"ID", "SeriesName", "D"}));
    ASSERT_EQ(rows.rows.size(), 2);
    // The markup characters and the real 2.5 come back as they were stored.
    EXPECT_EQ(rows.rows[0], (QVariantList{1, QStringLiteral("a<&>\"b"), 2.5}));
    EXPECT_TRUE(rows.rows[1][1].isNull());
    EXPECT_EQ(rows.rows[1][2].toDouble(), -0.125);

    QString fields;
    EXPECT_EQ(service.GetDataTableFields(QStringLiteral("T2"), fields), 0);
    EXPECT_EQ(fields, u"ID,SeriesName,INDIVIDUAL EXHAUST");
    // An unknown table answers 1, and SQL that fails answers 3, as the fake server does.
    EXPECT_EQ(service.GetDataTableFields(QStringLiteral("nope"), fields), 1);
    EXPECT_EQ(service.GetDataSetBySql(QStringLiteral("SELECT 1 FROM nowhere")), 3);
    // A SOAP fault gives no value, and its fault string ends up in `lastError`.
    EXPECT_FALSE(service.GetDataSetBySql(QStringLiteral("FAULT")).has_value());
    EXPECT_TRUE(service.lastError().contains(QStringLiteral("asked for a fault"))) << service.lastError().toStdString();

    // The synchronisation over this server: T1 newer there, T2 new, CommonValue never copied.
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("local.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/data/VorskData.db"), db));
    // Write permission is set on the copy, which can keep the source's permissions.
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    TDM local(nullptr, db);
    local.Execute(QStringLiteral("CREATE TABLE T1 (ID INTEGER, SeriesName TEXT, D DOUBLE)"));
    local.Execute(QStringLiteral("DELETE FROM Version"));
    // T1 stands at version 1 here; T2 is absent, so two tables are listed.
    local.Execute(QStringLiteral("INSERT INTO Version VALUES ('T1', 1), ('CommonValue', 0)"));
    update::TableSync sync(local, service);
    ASSERT_EQ(sync.ListTablesToSync(), 2) << sync.lastError.toStdString();
    // Signed from the values the PHP catalogue holds: the rows that crossed the wire must read back as them.
    const QList<update::SignedTable> vouched{
        {QStringLiteral("T1"), 2,
         update::TableDigest({"ID", "SeriesName", "D"}, {{1, QStringLiteral("a<&>\"b"), 2.5}, {2, QVariant(), -0.125}})},
        {QStringLiteral("T2"), 5, update::TableDigest({"ID", "SeriesName", "INDIVIDUAL EXHAUST"}, {{9, QStringLiteral("n"), 0.75}})}};
    // The versions signed here, 2 and 5, are those the Version table must show afterwards.
    ASSERT_TRUE(sync.SyncTables(vouched, {})) << sync.lastError.toStdString();
    QueryRows t1, t2, versions;
    ASSERT_TRUE(local.QueryToData(QStringLiteral("SELECT SeriesName FROM T1 ORDER BY ID"), {}, t1));
    EXPECT_EQ(t1.rows.value(0).value(0).toString(), u"a<&>\"b");
    ASSERT_TRUE(local.QueryToData(QStringLiteral("SELECT \"INDIVIDUAL EXHAUST\" FROM T2"), {}, t2));
    EXPECT_EQ(t2.rows.value(0).value(0).toDouble(), 0.75);
    ASSERT_TRUE(local.QueryToData(QStringLiteral("SELECT ModelName, VersionID FROM Version ORDER BY ModelName"), {}, versions));
    EXPECT_EQ(versions.rows, (QList<QVariantList>{{"CommonValue", 0}, {"T1", 2}, {"T2", 5}}));
}
