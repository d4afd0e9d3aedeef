// The publisher's signing tool against the program: a key pair made here by the tool, a list it
// stamps and signs, served by the fake update server, checked by the run with the key the build
// would be given.
#include "UpdateFixture.h"
#include "support/FileSizeLimit.h"

#include "platform/FileReason.h"

#include <QProcess>

#include <cerrno>
#include <unistd.h>

using namespace updatetest;
using update::RunOutcome;

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out, err;
};

// `fileSizeLimit` not negative: the tool started as a shell with `ulimit -f` would start it.
ToolRun RunTool(const QStringList& args, int fileSizeLimit = -1) {
    QProcess tool;
    if (fileSizeLimit >= 0)
        tool.setChildProcessModifier([fileSizeLimit] {
            if (!testsupport::SetShellFileSizeLimit(rlim_t(fileSizeLimit)))
                ::_exit(126);
        });
    tool.start(QStringLiteral(KVS_UPDATE_SIGN_TOOL), args);
    ToolRun r;
    if (!tool.waitForFinished(30000))
        return r;
    r.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    r.out = tool.readAllStandardOutput();
    r.err = tool.readAllStandardError();
    return r;
}

} // namespace

class SigningToolTest : public UpdateServerTest {
protected:
    void SetUp() override {
        UpdateServerTest::SetUp();
        ASSERT_TRUE(publish.isValid());
        secretKey = keyDir.filePath(QStringLiteral("publisher.key"));
        WriteFile(folder + QStringLiteral("/KVS"), "old program");
    }
    // Puts the signed folder on the server as it stands.
    void Serve() {
        for (const QString& name : {QStringLiteral("Vorsk_VERSION.ini"), QStringLiteral("Vorsk_VERSION.ini.sig"),
                                    QStringLiteral("KVS"), QStringLiteral("Help/English/index.html"), update::ReleaseFileName})
            server.setFile(QStringLiteral("KVSUpdate/") + name, ReadFile(publish.filePath(name)));
    }
    QTemporaryDir publish, keyDir;
    QString secretKey;
};

TEST_F(SigningToolTest, AListSignedByTheToolIsAcceptedWithItsKeyAndNoOther) {
    const ToolRun made = RunTool({QStringLiteral("keygen"), secretKey});
    ASSERT_EQ(made.exitCode, 0) << made.err.constData();
    const QByteArray publicKey = update::PublicKeyFromHex(made.out);
    ASSERT_EQ(publicKey.size(), 32) << made.out.constData();
    EXPECT_EQ(QFile::permissions(secretKey) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                               QFileDevice::WriteOther), QFileDevice::Permissions());
    // A key is never replaced.
    const QByteArray key = ReadFile(secretKey);
    EXPECT_NE(RunTool({QStringLiteral("keygen"), secretKey}).exitCode, 0);
    EXPECT_EQ(ReadFile(secretKey), key);

    // The publisher's list as written by hand: no digests, no sizes, no sequence.
    WriteFile(publish.filePath(QStringLiteral("KVS")), Pattern(5000, 3));
    WriteFile(publish.filePath(QStringLiteral("Help/English/index.html")), "<p>help</p>");
    WriteFile(publish.filePath(QStringLiteral("Vorsk_VERSION.ini")),
              "[FileInfo]\r\nFileCount=1\r\nFileName[1]=KVS;2026-11-02 10:15;5 KB\r\n"
              "[AddFile]\r\nFileCount=2\r\nFileName[1]=Help\\English\\index.html;2026-11-02 10:15;1 KB;stale;0\r\n"
              "FileName[2]=Release.ini;2026-11-02 10:15;1 KB\r\n"
              "[FileVersion]\r\nIniFileVersion=5\r\n");
    const ToolRun signedRun = RunTool({QStringLiteral("sign"), secretKey, publish.path()});
    ASSERT_EQ(signedRun.exitCode, 0) << signedRun.err.constData();
    const update::VersionList list = update::ParseVersionList(ReadFile(publish.filePath(QStringLiteral("Vorsk_VERSION.ini"))));
    ASSERT_EQ(list.Files.size(), 3);
    EXPECT_EQ(list.Files[0].Sha256, update::Sha256(Pattern(5000, 3)));
    EXPECT_EQ(list.Files[0].Length, 5000);
    EXPECT_EQ(list.Files[0].SizeText, u"5 KB");
    EXPECT_EQ(list.Files[1].Sha256, update::Sha256("<p>help</p>"));
    EXPECT_EQ(list.Files[1].Length, 11);
    EXPECT_EQ(list.IniFileVersion, u"5");
    EXPECT_GT(list.Sequence, 0);
    // The release's floor is the list's sequence, written beside it and signed as written.
    const QByteArray release = ReadFile(publish.filePath(update::ReleaseFileName));
    EXPECT_EQ(release, update::ReleaseFileText(list.Sequence));
    EXPECT_EQ(list.Files[2].Sha256, update::Sha256(release));
    EXPECT_EQ(list.Files[2].Length, release.size());
    Serve();

    // Checked against the key the tool made: accepted; against the fixture's and the built-in one: refused.
    const struct {
        const char* name;
        QByteArray key;
        RunOutcome outcome;
    } cases[] = {{"another key", keys.publicKey, RunOutcome::Failed},
                 {"the built-in key", update::BuiltInPublicKey(), RunOutcome::Failed},
                 {"the tool's key", publicKey, RunOutcome::Finished}};
    for (const auto& c : cases) {
        messages.clear();
        update::UpdateRun run(folder, settings, nullptr, Hooks());
        run.PublicKey = c.key;
        EXPECT_EQ(run.Run(), c.outcome) << c.name << run.LastError.toStdString();
        EXPECT_EQ(messages, c.outcome == RunOutcome::Failed ? QStringList{"MSG0076"} : QStringList{}) << c.name;
    }
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS.bak")), Pattern(5000, 3));
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/Help/English/index.html")), "<p>help</p>");
    EXPECT_EQ(ReadFile(folder + u'/' + update::ReleaseFileName), release);

    // Signed again after a change: a higher sequence number, and the program takes the new list.
    WriteFile(publish.filePath(QStringLiteral("KVS")), Pattern(6000, 4));
    ASSERT_EQ(RunTool({QStringLiteral("sign"), secretKey, publish.path()}).exitCode, 0);
    const update::VersionList again = update::ParseVersionList(ReadFile(publish.filePath(QStringLiteral("Vorsk_VERSION.ini"))));
    EXPECT_GT(again.Sequence, list.Sequence);
    EXPECT_EQ(again.Files.value(0).Length, 6000);
    Serve();
    update::UpdateRun run(folder, settings, nullptr, Hooks());
    run.PublicKey = publicKey;
    EXPECT_EQ(run.Run(), RunOutcome::Finished) << run.LastError.toStdString();
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS.bak")), Pattern(6000, 4));
}

// What the tool cannot sign or cannot write it refuses, saying why, and it leaves the folders as they
// were: no list changed, no signature, no Release.ini, no key half written, no temporary file. A file
// size limit is met as a shell sets it, the signal at its default action.
TEST_F(SigningToolTest, RefusesWhatItCannotSignOrWriteAndWritesNothing) {
    ASSERT_EQ(RunTool({QStringLiteral("keygen"), secretKey}).exitCode, 0);
    WriteFile(publish.filePath(QStringLiteral("a.html")), "<p>");
    const QStringList sign{QStringLiteral("sign"), secretKey, publish.path()};
    const QString newKey = keyDir.filePath(QStringLiteral("second.key"));
    const QString keyInNoFolder = keyDir.filePath(QStringLiteral("missing/second.key"));
    const QString tooLarge = platform::SystemReason(EFBIG);
    constexpr qint64 sequence = 1800000000;
    const struct {
        const char* name;
        QStringList args;
        QByteArray list;
        int disk;        // the bytes a file may take; -1: as many as it needs
        QString reason;  // what the tool says; empty: any reason
        QStringList written = {};   // the files of the update folder it wrote whole before it stopped
    } cases[] = {
        {"a file the list names missing", sign, "[FileInfo]\nFileCount=1\nFileName[1]=KVS;2026-11-02 10:15;5 KB\n", -1, {}},
        {"a path out of the folder", sign, "[FileInfo]\nFileCount=1\nFileName[1]=..\\KVS;2026-11-02 10:15;5 KB\n", -1, {}},
        {"no secret key", {QStringLiteral("sign"), publish.filePath(QStringLiteral("a.html")), publish.path()},
         "[FileInfo]\nFileCount=1\nFileName[1]=a.html;2026-11-02 10:15;1 KB\n", -1, {}},
        {"a full disk", sign, "[FileInfo]\nFileCount=1\nFileName[1]=a.html;2026-11-02 10:15;1 KB\n", 0,
         platform::FileReason(publish.filePath(update::ReleaseFileName), tooLarge)},
        // Room for Release.ini, not for the list.
        {"a full disk at the list", {QStringLiteral("sign"), secretKey, publish.path(), QString::number(sequence)},
         "[FileInfo]\nFileCount=1\nFileName[1]=a.html;2026-11-02 10:15;1 KB\n",
         int(update::ReleaseFileText(sequence).size()),
         platform::FileReason(publish.filePath(QStringLiteral("Vorsk_VERSION.ini")), tooLarge), {update::ReleaseFileName}},
        // Room for part of the key.
        {"a full disk at a new key", {QStringLiteral("keygen"), newKey}, {}, 10,
         platform::FileReason(newKey, QStringLiteral("not written: ") + tooLarge)},
        {"a key into a folder that is not there", {QStringLiteral("keygen"), keyInNoFolder}, {}, -1,
         platform::FileReason(keyInNoFolder, QStringLiteral("not written: ") + platform::SystemReason(ENOENT))},
        {"a key where one is", {QStringLiteral("keygen"), secretKey}, {}, -1,
         platform::FileReason(secretKey, QStringLiteral("not written (an existing key is never replaced): ") +
                                             platform::SystemReason(EEXIST))},
    };
    for (const auto& c : cases) {
        if (!c.list.isEmpty())
            WriteFile(publish.filePath(QStringLiteral("Vorsk_VERSION.ini")), c.list);
        const QMap<QString, QByteArray> published = Contents(publish.path()), keysBefore = Contents(keyDir.path());
        const ToolRun r = RunTool(c.args, c.disk);
        EXPECT_NE(r.exitCode, 0) << c.name;
        if (c.reason.isEmpty())
            EXPECT_FALSE(r.err.isEmpty()) << c.name;
        else
            EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("kvs_update_sign: ") + c.reason + u'\n') << c.name;
        EXPECT_EQ(ChangedFiles(published, Contents(publish.path())), c.written) << c.name;
        EXPECT_EQ(Contents(keyDir.path()), keysBefore) << c.name;
        QFile::remove(publish.filePath(update::ReleaseFileName));
    }
}

TEST_F(SigningToolTest, TablesSignedFromACatalogueAreTakenAndAChangedValueRefused) {
    const ToolRun made = RunTool({QStringLiteral("keygen"), secretKey});
    ASSERT_EQ(made.exitCode, 0) << made.err.constData();
    // The catalogue the web service answers from: T1 newer than the installed one, values of every kind.
    const QString catalogue = keyDir.filePath(QStringLiteral("catalogue.db"));
    ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/data/VorskData.db"), catalogue));
    TDM published(nullptr, catalogue);
    for (const char* sql : {"CREATE TABLE T1 (ID INTEGER, SeriesName TEXT, D DOUBLE, \"INDIVIDUAL EXHAUST\" DOUBLE)",
                            "INSERT INTO T1 VALUES (1, 'a\tb', 0.1, 16), (2, NULL, -2.5e-7, 3)",
                            "INSERT INTO Version VALUES ('T1', 4)"})
        published.Execute(QLatin1String(sql));
    TDM local(nullptr, folder + QStringLiteral("/data/VorskData.db"));
    for (const char* sql : {"CREATE TABLE T1 (ID INTEGER, SeriesName TEXT, D DOUBLE, \"INDIVIDUAL EXHAUST\" DOUBLE)",
                            "INSERT INTO T1 VALUES (1, 'old', 0, 0)", "INSERT INTO Version VALUES ('T1', 3)"})
        local.Execute(QLatin1String(sql));

    WriteFile(publish.filePath(QStringLiteral("Vorsk_VERSION.ini")), "[FileInfo]\nFileCount=0\n[Tables]\nTableCount=1\nTable[1]=stale;1;x\n");
    const ToolRun signedRun = RunTool({QStringLiteral("sign"), secretKey, publish.path(), QStringLiteral("--catalogue"), catalogue});
    ASSERT_EQ(signedRun.exitCode, 0) << signedRun.err.constData();
    const update::VersionList list = update::ParseVersionList(ReadFile(publish.filePath(QStringLiteral("Vorsk_VERSION.ini"))));
    EXPECT_TRUE(list.Refused.isEmpty()) << list.Refused.join(u'|').toStdString();
    const update::SignedTable* t1 = update::FindSignedTable(list.Tables, QStringLiteral("T1"));
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->Version, 4);
    EXPECT_EQ(update::FindSignedTable(list.Tables, QStringLiteral("stale")), nullptr);   // the section written anew
    EXPECT_EQ(update::FindSignedTable(list.Tables, QStringLiteral("CommonValue")), nullptr);   // never replaced, never signed
    Serve();
    ASSERT_TRUE(server.setCatalogue(catalogue));
    settings.DownloadModle = 1;
    auto run = [&] {
        update::UpdateRun r(folder, settings, &local, Hooks());
        r.PublicKey = update::PublicKeyFromHex(made.out);
        const RunOutcome outcome = r.Run();
        lastError = r.LastError;
        return outcome;
    };
    const QString rows = QStringLiteral("SELECT * FROM T1 ORDER BY ID");
    auto read = [&](TDM& db) {
        QueryRows out;
        EXPECT_TRUE(db.QueryToData(rows, {}, out));
        return out.rows;
    };
    const QList<QVariantList> before = read(local);

    // One value changed on the server after signing: refused, nothing of the table written.
    published.Execute(QStringLiteral("UPDATE T1 SET D = 0.11 WHERE ID = 1"));
    EXPECT_EQ(run(), RunOutcome::Failed);
    EXPECT_EQ(lastError, u"T1: the rows are not those the signed version list names");
    EXPECT_EQ(read(local), before);
    // As signed: taken, value for value.
    published.Execute(QStringLiteral("UPDATE T1 SET D = 0.1 WHERE ID = 1"));
    EXPECT_EQ(run(), RunOutcome::Finished) << lastError.toStdString();
    EXPECT_EQ(read(local), read(published));
    EXPECT_EQ(local.QueryScalar(QStringLiteral("SELECT VersionID FROM Version WHERE ModelName = 'T1'"), {}), 4);
}
