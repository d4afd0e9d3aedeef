// Whole update runs against the fake update server: the list, its signature, the downloads into the
// staging folder, their checks, putting them in place, and what is refused.
#include "UpdateFixture.h"
#include "support/FileSizeLimit.h"
#include "support/Unprivileged.h"

#include "platform/FileReason.h"
#include "platform/FileWriter.h"

#include <cerrno>
#include <functional>
#include <optional>
#include <string>

using namespace updatetest;
using update::RunOutcome;

namespace {

QVariant Scalar(const QString& db, const QString& sql) {
    TDM dm(nullptr, db);
    QueryRows rows;
    dm.QueryToData(sql, {}, rows);
    return rows.rows.value(0).value(0);
}

} // namespace

class UpdateRunTest : public UpdateServerTest {
protected:
    // A new catalogue whose user tables differ from the local one's, to see that the user's survive.
    QByteArray NewCatalogue() {
        const QString path = dir.filePath(QStringLiteral("server.db"));
        QFile::copy(folder + QStringLiteral("/data/VorskData.db"), path);
        {
            TDM dm(nullptr, path);
            dm.Execute(QStringLiteral("DELETE FROM UnitSchemeMaster"));
            dm.Execute(QStringLiteral("CREATE TABLE NewSeries (ID INTEGER)"));
        }
        return ReadFile(path);
    }
};

TEST_F(UpdateRunTest, FullUpdateStagesChecksAndReplacesFilesKeepingTheUsersData) {
    // The user's own scheme must survive the new catalogue.
    {
        TDM dm(nullptr, folder + QStringLiteral("/data/VorskData.db"));
        dm.Execute(QStringLiteral("INSERT INTO UnitSchemeMaster (SchemeID, SchemeName, Memol) VALUES (77, 'Mine', 'kept')"));
    }
    WriteFile(folder + QStringLiteral("/KVS"), "old program");
    WriteFile(folder + QStringLiteral("/Language/German.xml"), "present: never fetched");
    const QByteArray program = Pattern(5000, 1);
    const QByteArray catalogue = NewCatalogue();
    const QByteArray ini = "[System]\nIniFileVersion=6\nDefaultLanguage=English\nNewKey=1\n";
    Publish({{QStringLiteral("KVS"), program},
             {QStringLiteral("data\\VorskData.db"), catalogue, QStringLiteral("2026-11-01 08:00")},
             {QStringLiteral("AppSet.ini"), ini},
             {QStringLiteral("Help\\English\\index.html"), "<html>help</html>", QStringLiteral("2026-11-02 10:15"), true},
             {QStringLiteral("Language\\German.xml"), "new", QStringLiteral("2026-11-02 10:15"), true}},
            "[FileVersion]\nIniFileVersion=6\n[VersionInfo]\nInfoCount=2\nInfoString[1]=System;DefaultLanguage\n"
            "InfoString[2]=System;NotThere\n");

    TDM dm(nullptr, folder + QStringLiteral("/data/VorskData.db"));
    update::RunHooks hooks = Hooks();
    QList<int> phases, logged;
    hooks.status = [&](int phase, const QString&) { phases << phase; };
    hooks.fileDone = [&](int index) { logged << index; };
    bool pending = false;
    ASSERT_EQ(Run(hooks, &dm, &pending), RunOutcome::Finished) << lastError.toStdString();

    EXPECT_TRUE(messages.isEmpty()) << messages.join(u',').toStdString();
    EXPECT_EQ(phases, (QList<int>{0, 1, 2, 3, 3, 3, 3}));
    EXPECT_EQ(logged, (QList<int>{0, 1, 2, 3}));
    // Exactly the pieces of each file, in list order; the AddFile entry that exists is not asked for.
    const QString db = QString::number(catalogue.size());
    QStringList expected{"HEAD /KVSUpdate/KVS", "GET /KVSUpdate/KVS bytes=0-2048", "GET /KVSUpdate/KVS bytes=2048-4096",
                         "GET /KVSUpdate/KVS bytes=4096-5000", "HEAD /KVSUpdate/data/VorskData.db"};
    for (qint64 p = 0; p < catalogue.size(); p += 2048)
        expected << QStringLiteral("GET /KVSUpdate/data/VorskData.db bytes=%1-%2").arg(p).arg(qMin<qint64>(p + 2048, catalogue.size()));
    expected << QStringLiteral("HEAD /KVSUpdate/AppSet.ini")
             << QStringLiteral("GET /KVSUpdate/AppSet.ini bytes=0-%1").arg(ini.size())
             << QStringLiteral("HEAD /KVSUpdate/Help/English/index.html")
             << QStringLiteral("GET /KVSUpdate/Help/English/index.html bytes=0-17");
    EXPECT_EQ(FileRequests(), expected);

    // The running program is not touched; the new one waits beside it.
    EXPECT_TRUE(pending);
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS")), "old program");
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS.bak")), program);
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/Help/English/index.html")), "<html>help</html>");
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/Language/German.xml")), "present: never fetched");
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/.update-staging")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/TmpVersion.ini")));
    // The list's sequence number is kept, without touching the settings file's date.
    EXPECT_EQ(platform::IniFile(folder + QStringLiteral("/AppSet.ini")).readString(QStringLiteral("Update"), QStringLiteral("ListSequence")),
              QString::number(sequence));
    EXPECT_EQ(platform::fileStamp(folder + QStringLiteral("/AppSet.ini")), u"2026-11-02 10:15");
    // Every new file has the list's date.
    EXPECT_EQ(platform::fileStamp(folder + QStringLiteral("/KVS.bak")), u"2026-11-02 10:15");
    EXPECT_EQ(platform::fileStamp(folder + QStringLiteral("/data/VorskData.db")), u"2026-11-01 08:00");
    // The new AppSet.ini with the kept value of the old one; a kept key the old file lacks stays out.
    const platform::IniFile newIni(folder + QStringLiteral("/AppSet.ini"));
    EXPECT_EQ(newIni.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage")), u"German");
    EXPECT_EQ(newIni.readString(QStringLiteral("System"), QStringLiteral("NewKey")), u"1");
    EXPECT_FALSE(newIni.valueExists(QStringLiteral("System"), QStringLiteral("NotThere")));
    // The new catalogue, with the user's schemes carried over, and the connection open again.
    EXPECT_TRUE(dm.connected());
    EXPECT_EQ(Scalar(folder + QStringLiteral("/data/VorskData.db"),
                     QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='NewSeries'")).toInt(), 1);
    EXPECT_EQ(Scalar(folder + QStringLiteral("/data/VorskData.db"),
                     QStringLiteral("SELECT SchemeName FROM UnitSchemeMaster WHERE SchemeID=77")).toString(), u"Mine");

    // At the end of the program the new file takes the old one's place.
    EXPECT_TRUE(update::FinishPendingUpdate(folder, false));
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS")), program);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/KVS")).isExecutable());
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/KVS.bak")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/TmpVersion.ini")));
    EXPECT_FALSE(update::FinishPendingUpdate(folder, false));

    // The same list again fetches nothing: the catalogue is current by its date, though its bytes now
    // carry the user's scheme.
    server.log.clear();
    messages.clear();
    EXPECT_EQ(Run(Hooks(), &dm), RunOutcome::Finished) << lastError.toStdString();
    EXPECT_TRUE(FileRequests().isEmpty()) << FileRequests().join(u'|').toStdString();
    EXPECT_EQ(Scalar(folder + QStringLiteral("/data/VorskData.db"),
                     QStringLiteral("SELECT SchemeName FROM UnitSchemeMaster WHERE SchemeID=77")).toString(), u"Mine");
}

TEST_F(UpdateRunTest, RefusedListsAndFilesChangeNothing) {
    WriteFile(folder + QStringLiteral("/KVS"), "old program");
    const QByteArray before = ReadFile(folder + QStringLiteral("/AppSet.ini"));
    const KeyPair stranger(42);
    const struct {
        const char* name;
        std::function<void()> publish;
        QStringList messages;
        int fileRequests;
    } cases[] = {
        {"signed by another key", [&] { Publish({{QStringLiteral("KVS"), Pattern(3000)}}, {}, &stranger); }, {"MSG0076"}, 0},
        {"list changed after signing",
         [&] {
             const QByteArray list = Publish({{QStringLiteral("KVS"), Pattern(3000)}});
             server.setFile(QStringLiteral("KVSUpdate/Vorsk_VERSION.ini"), list + "[x]\n");
         },
         {"MSG0076"}, 0},
        {"name leaving the folder", [&] { Publish({{QStringLiteral("..\\KVS"), Pattern(3000)}}); }, {"MSG0076"}, 0},
        {"entry without digest or size",
         [&] {
             Publish({{QStringLiteral("KVS"), Pattern(3000)},
                      {QStringLiteral("Help\\a.html"), "a", QStringLiteral("2026-11-02 10:15"), true, true, true}});
         },
         {"MSG0076"}, 0},
        {"entry with its size but no digest",
         [&] {
             Publish({{QStringLiteral("KVS"), Pattern(3000)},
                      {QStringLiteral("Help\\a.html"), "a", QStringLiteral("2026-11-02 10:15"), true, true, false}});
         },
         {"MSG0076"}, 0},
        {"entry with its digest but no size",
         [&] {
             Publish({{QStringLiteral("KVS"), Pattern(3000)},
                      {QStringLiteral("Help\\a.html"), "a", QStringLiteral("2026-11-02 10:15"), true, false, true}});
         },
         {"MSG0076"}, 0},
        {"list larger than a list may be",
         [&] { Publish({{QStringLiteral("KVS"), Pattern(3000)}}, ";" + QByteArray(update::MaxListBytes, 'x') + "\n"); },
         {"MSG0076"}, 0},
        {"signature larger than a list may be",
         [&] {
             Publish({{QStringLiteral("KVS"), Pattern(3000)}});
             server.setFile(QStringLiteral("KVSUpdate/Vorsk_VERSION.ini.sig"), QByteArray(update::MaxListBytes + 1, 'A'));
         },
         {"MSG0076"}, 0},
        {"list without a sequence number",
         [&] { Publish({{QStringLiteral("KVS"), Pattern(3000)}}, {}, nullptr, 0); }, {"MSG0076"}, 0},
        // Asked for its length only: the server offers more than the list signed.
        {"file larger than signed",
         [&] {
             Publish({{QStringLiteral("KVS"), Pattern(3000)}});
             server.setFile(QStringLiteral("KVSUpdate/KVS"), Pattern(3001));
         },
         {}, 1},
        {"file other than listed",
         [&] {
             Publish({{QStringLiteral("AppSet.ini"), "[System]\nIniFileVersion=9\n"}, {QStringLiteral("KVS"), Pattern(3000)}});
             server.setFile(QStringLiteral("KVSUpdate/KVS"), Pattern(3000, 9));
         },
         {}, 5},
    };
    for (const auto& c : cases) {
        server.log.clear();
        messages.clear();
        c.publish();
        bool pending = true;
        EXPECT_EQ(Run(Hooks(), nullptr, &pending), RunOutcome::Failed) << c.name;
        EXPECT_FALSE(pending) << c.name;
        EXPECT_EQ(messages, c.messages) << c.name;
        EXPECT_EQ(FileRequests().size(), c.fileRequests) << c.name << FileRequests().join(u'|').toStdString();
        // The AppSet.ini that checked is not put in place either when another file fails.
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/AppSet.ini")), before) << c.name;
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS")), "old program") << c.name;
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/KVS.bak"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/.update-staging"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/TmpVersion.ini"))) << c.name;
        EXPECT_FALSE(lastError.isEmpty()) << c.name;
    }
}

TEST_F(UpdateRunTest, TheListInstalledAsksBeforeFetchingAgainAndAnOlderOneIsRefused) {
    WriteFile(folder + QStringLiteral("/KVS"), "old program");
    const QString ini = folder + QStringLiteral("/AppSet.ini");
    auto installed = [&] { return platform::IniFile(ini).readString(QStringLiteral("Update"), QStringLiteral("ListSequence")); };
    const QByteArray firstList = Publish({{QStringLiteral("KVS"), Pattern(3000, 1)}});
    const QByteArray firstSignature = keys.sign(firstList);
    ASSERT_EQ(Run(Hooks()), RunOutcome::Finished) << lastError.toStdString();
    EXPECT_EQ(installed(), QString::number(sequence));
    const QByteArray secondList = Publish({{QStringLiteral("KVS"), Pattern(3000, 2)}});
    ASSERT_EQ(Run(Hooks()), RunOutcome::Finished) << lastError.toStdString();
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS.bak")), Pattern(3000, 2));
    const QString second = installed();
    EXPECT_EQ(second, QString::number(sequence));
    ASSERT_TRUE(update::FinishPendingUpdate(folder, false));   // the program ended and started again
    auto serve = [&](const QByteArray& list, const QByteArray& program) {
        server.setFile(QStringLiteral("KVSUpdate/Vorsk_VERSION.ini"), list);
        server.setFile(QStringLiteral("KVSUpdate/Vorsk_VERSION.ini.sig"), keys.sign(list));
        server.setFile(QStringLiteral("KVSUpdate/KVS"), program);
        server.log.clear();
        messages.clear();
    };

    // The first list, validly signed, offered again: refused with its own message, nothing fetched.
    serve(firstList, Pattern(3000, 1));
    ASSERT_EQ(keys.sign(firstList), firstSignature);
    EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
    EXPECT_EQ(messages, QStringList{"MSG0077"});
    EXPECT_TRUE(lastError.contains(QStringLiteral("older than the one installed"))) << lastError.toStdString();
    EXPECT_TRUE(FileRequests().isEmpty()) << FileRequests().join(u'|').toStdString();
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS")), Pattern(3000, 2));
    EXPECT_EQ(installed(), second);

    // The list installed, offered again, every file as it names it: nothing new.
    serve(secondList, Pattern(3000, 2));
    answers = {platform::mrNo};
    EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
    EXPECT_EQ(messages, QStringList{"MSG0066"});
    EXPECT_TRUE(FileRequests().isEmpty()) << FileRequests().join(u'|').toStdString();
    // Yes fetches the files again, each checked against the digest and size the list signs.
    serve(secondList, Pattern(3000, 9));
    answers = {platform::mrYes};
    EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
    EXPECT_EQ(messages, QStringList{"MSG0066"});
    EXPECT_EQ(lastError, u"KVS: the file is not the one the list names");
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/KVS.bak")));
    serve(secondList, Pattern(3001, 2));
    answers = {platform::mrYes};
    EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
    EXPECT_EQ(FileRequests(), QStringList{"HEAD /KVSUpdate/KVS"});   // another size: refused before any piece
    serve(secondList, Pattern(3000, 2));
    answers = {platform::mrYes};
    EXPECT_EQ(Run(Hooks()), RunOutcome::Finished) << lastError.toStdString();
    EXPECT_EQ(messages, QStringList{"MSG0066"});
    EXPECT_EQ(FileRequests().size(), 3) << FileRequests().join(u'|').toStdString();
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/KVS.bak")), Pattern(3000, 2));
    EXPECT_EQ(installed(), second);
}

TEST_F(UpdateRunTest, WritesNeverFollowALinkOutOfTheProgramFolder) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    WriteFile(outside.filePath(QStringLiteral("keep.txt")), "outside");
    // Beside the program folder, its name the program folder's and more: outside all the same.
    const QString sibling = folder + QStringLiteral("-sibling");
    ASSERT_TRUE(QDir().mkpath(sibling));
    const QString keep = outside.filePath(QStringLiteral("keep.txt"));
    const struct {
        const char* name;
        QString link;   // in the program folder, to the outside folder or a file in it
        QString target;
        QString refused;   // the file the reason names, below the program folder
        bool listNamesRelease = false;
    } cases[] = {
        {"a folder of the list", QStringLiteral("Help"), outside.path(), QStringLiteral("Help/index.html")},
        {"a folder named like the program folder", QStringLiteral("Help"), sibling, QStringLiteral("Help/index.html")},
        {"the staging folder", QStringLiteral(".update-staging"), outside.path(), {}},
        {"the local list", QStringLiteral("TmpVersion.ini"), keep, QStringLiteral("TmpVersion.ini")},
        {"a file of the list", QStringLiteral("keep.txt"), keep, QStringLiteral("keep.txt")},
        {"a dangling link", QStringLiteral("Help"), outside.filePath(QStringLiteral("gone")), QStringLiteral("Help/index.html")},
        // Where the run stores the list's sequence before the files are placed, whether the list names it or not.
        {"Release.ini", update::ReleaseFileName, keep, update::ReleaseFileName},
        {"a Release.ini the list names", update::ReleaseFileName, keep, update::ReleaseFileName, true},
        // The last case: it takes the file away.
        {"the settings file", QStringLiteral("AppSet.ini"), keep, QStringLiteral("AppSet.ini")},
    };
    for (const auto& c : cases) {
        QFile::remove(folder + QStringLiteral("/keep.txt"));
        WriteFile(folder + QStringLiteral("/keep.txt"), "local");
        QFile::remove(folder + u'/' + c.link);   // the local file, or the list a finished run leaves
        ASSERT_TRUE(QFile::link(c.target, folder + u'/' + c.link)) << c.name;
        server.log.clear();
        messages.clear();
        QList<Entry> entries{{QStringLiteral("Help\\index.html"), "<p>", QStringLiteral("2026-11-02 10:15"), true},
                             {QStringLiteral("keep.txt"), "replaced"}};
        if (c.listNamesRelease)
            entries << Entry{update::ReleaseFileName, update::ReleaseFileText(1), QStringLiteral("2026-11-02 10:15"), true};
        Publish(entries);
        const RunOutcome outcome = Run(Hooks());
        EXPECT_EQ(ReadFile(outside.filePath(QStringLiteral("keep.txt"))), "outside") << c.name;
        EXPECT_FALSE(QFileInfo::exists(outside.filePath(QStringLiteral("index.html")))) << c.name;
        EXPECT_TRUE(QDir(sibling).isEmpty()) << c.name;
        if (c.link == u".update-staging") {
            // Its own link is removed as a link; the run goes on in a folder of its own.
            EXPECT_EQ(outcome, RunOutcome::Finished) << lastError.toStdString();
            EXPECT_EQ(ReadFile(folder + QStringLiteral("/keep.txt")), "replaced");
        } else {
            EXPECT_EQ(outcome, RunOutcome::Failed) << c.name;
            EXPECT_EQ(lastError, platform::FileReason(folder + u'/' + c.refused, QStringLiteral("leads out of the program folder")))
                << c.name;
            // The list checked: no box says it could not be verified.
            EXPECT_TRUE(messages.isEmpty()) << c.name << ": " << messages.join(u',').toStdString();
            EXPECT_TRUE(FileRequests().isEmpty()) << c.name << FileRequests().join(u'|').toStdString();
        }
        QFile::remove(folder + u'/' + c.link);
        QDir(folder + QStringLiteral("/Help")).removeRecursively();
    }
    QDir(sibling).removeRecursively();
}

// Release.ini and the local list are the run's own files, every byte of them: a link in their place,
// here to the settings file, becomes a file of its own, and the settings file keeps every setting.
TEST_F(UpdateRunTest, ALinkInPlaceOfTheRunsOwnFilesBecomesAFileAndNoSettingIsLost) {
    const QString ini = folder + QStringLiteral("/AppSet.ini");
    const QString release = folder + u'/' + update::ReleaseFileName;
    const QString local = folder + QStringLiteral("/TmpVersion.ini");
    const QByteArray settingsText = ReadFile(ini);
    const struct {
        const char* name;
        QString link;
        bool listNamesRelease;
    } cases[] = {
        {"Release.ini", update::ReleaseFileName, false},
        {"a Release.ini the list brings", update::ReleaseFileName, true},
        {"the local list", QStringLiteral("TmpVersion.ini"), false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QFile::link(QStringLiteral("AppSet.ini"), folder + u'/' + c.link)) << c.name;
        QList<Entry> entries{{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}};
        if (c.listNamesRelease)
            entries << Entry{update::ReleaseFileName, update::ReleaseFileText(1), QStringLiteral("2026-11-02 10:15"), true};
        Publish(entries);
        EXPECT_EQ(Run(Hooks()), RunOutcome::Finished) << c.name << ": " << lastError.toStdString();
        const platform::IniFile settings(ini);
        EXPECT_EQ(settings.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage")), u"German") << c.name;
        EXPECT_EQ(settings.readString(QStringLiteral("System"), QStringLiteral("IniFileVersion")), u"5") << c.name;
        EXPECT_EQ(settings.readString(update::SequenceIniSection, update::SequenceIniKey), QString::number(sequence)) << c.name;
        EXPECT_FALSE(QFileInfo(release).isSymLink()) << c.name;
        EXPECT_EQ(ReadFile(release), update::ReleaseFileText(sequence)) << c.name;
        EXPECT_FALSE(QFileInfo::exists(local) || QFileInfo(local).isSymLink()) << c.name;
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/Help/new.html")), "new") << c.name;
        QFile::remove(release);
        QFile::remove(local);
        QDir(folder + QStringLiteral("/Help")).removeRecursively();
        WriteFile(ini, settingsText);
    }
}

// Under a file size limit as a shell sets it (`ulimit -f`, its signal at the default action) the
// program, from its start, has a write past the limit fail: the run says "File too large" of the file
// it was fetching and leaves nothing behind, where the system would end the program in mid-piece.
TEST_F(UpdateRunTest, UnderAShellsFileSizeLimitTheRunSaysFileTooLargeAndLeavesNothingBehind) {
    const QByteArray list = Publish({{QStringLiteral("Help\\new.html"), Pattern(3000, 1), QStringLiteral("2026-11-02 10:15"), true}});
    const QMap<QString, QByteArray> before = Contents(folder);
    // Room for the local list, not for the file.
    testsupport::RunUnderShellFileSizeLimit(rlim_t(list.size()), [&] {
        platform::FailWritesPastFileSizeLimit();   // as the program's start does
        EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
        EXPECT_EQ(lastError, platform::FileReason(folder + QStringLiteral("/Help/new.html"), platform::SystemReason(EFBIG)));
        EXPECT_EQ(Contents(folder), before);
    });
}

TEST_F(UpdateRunTest, CurrentFilesAskBeforeFetchingAgainAndMissingFilesSendBackToTheFolder) {
    WriteFile(folder + QStringLiteral("/Help/a.html"), "a2");
    ASSERT_TRUE(platform::restoreFileTime(folder + QStringLiteral("/Help/a.html"), QStringLiteral("2026-11-02 10:15")));
    Publish({{QStringLiteral("Help\\a.html"), "a2"}, {QStringLiteral("AppSet.ini"), "[System]\nIniFileVersion=5\nDefaultLanguage=English\n"}},
            "[FileVersion]\nIniFileVersion=5\n[VersionInfo]\nInfoCount=1\nInfoString[1]=System;DefaultLanguage\n");
    // The folder already records the list's sequence: nothing about it is new.
    WriteFile(folder + u'/' + update::ReleaseFileName, update::ReleaseFileText(sequence));
    answers = {platform::mrNo};
    EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
    EXPECT_EQ(messages, QStringList{"MSG0066"});
    EXPECT_TRUE(FileRequests().isEmpty());

    // Yes fetches everything again; the new AppSet.ini keeps the listed values all the same.
    messages.clear();
    answers = {platform::mrYes};
    EXPECT_EQ(Run(Hooks()), RunOutcome::Finished) << lastError.toStdString();
    EXPECT_TRUE(FileRequests().contains(QStringLiteral("GET /KVSUpdate/Help/a.html bytes=0-2"))) << FileRequests().join(u'|').toStdString();
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/Help/a.html")), "a2");
    EXPECT_EQ(platform::IniFile(folder + QStringLiteral("/AppSet.ini")).readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage")),
              u"German");

    messages.clear();
    Publish({{QStringLiteral("Help\\gone.html"), "x"}});
    EXPECT_EQ(Run(Hooks()), RunOutcome::BackToFolder);
    EXPECT_EQ(messages, QStringList{"MSG0071"});
}

// A folder that never ran an update still refuses a list signed before the release it came with:
// the release's floor is built into the program and written beside it (Release.ini), and both the
// running program's and the updated folder's count.
TEST_F(UpdateRunTest, AFreshFolderRefusesAListOlderThanTheRelease) {
    constexpr qint64 release = 1700000000;
    const QByteArray floorFile = update::ReleaseFileText(release);
    QTemporaryDir otherDir;
    ASSERT_TRUE(otherDir.isValid());
    const QString other = otherDir.path();   // chosen with Change: no settings file at all
    const struct {
        const char* name;
        QString target;
        qint64 builtIn;
        QString floorIn;   // the folder given Release.ini
    } cases[] = {
        {"the program's folder, its Release.ini", folder, 0, folder},
        {"the program's folder, the floor built in", folder, release, {}},
        {"a folder chosen with Change, the running program's Release.ini", other, 0, folder},
        {"a folder chosen with Change, the floor built in", other, release, {}},
        {"a folder chosen with Change, its own Release.ini", other, 0, other},
    };
    for (const auto& c : cases) {
        for (const QString& f : {folder, other}) {
            QFile::remove(f + u'/' + update::ReleaseFileName);
            WriteFile(f + QStringLiteral("/KVS"), "old program");
        }
        if (!c.floorIn.isEmpty())
            WriteFile(c.floorIn + u'/' + update::ReleaseFileName, floorFile);
        const QMap<QString, QByteArray> before = Contents(c.target);
        const auto run = [&] {
            server.log.clear();
            messages.clear();
            update::UpdateRun r(c.target, settings, nullptr, Hooks());
            r.ProgramFolder = folder;
            r.PublicKey = keys.publicKey;
            r.ReleaseSequence = c.builtIn;
            r.Http.timeoutMs = 2000;
            const RunOutcome outcome = r.Run();
            lastError = r.LastError;
            return outcome;
        };

        // Signed correctly, but before the release: refused, nothing fetched or changed.
        Publish({{QStringLiteral("KVS"), Pattern(3000, 1)}, {QStringLiteral("img\\a.bin"), "a", QStringLiteral("2026-11-02 10:15"), true}},
                {}, nullptr, release - 1);
        EXPECT_EQ(run(), RunOutcome::Failed) << c.name;
        EXPECT_EQ(messages, QStringList{"MSG0077"}) << c.name;
        EXPECT_TRUE(lastError.contains(QString::number(release))) << c.name << ": " << lastError.toStdString();
        EXPECT_TRUE(FileRequests().isEmpty()) << c.name;
        EXPECT_EQ(Contents(c.target), before) << c.name;

        // The release's own list is taken.
        Publish({{QStringLiteral("KVS"), Pattern(3000, 1)}, {QStringLiteral("img\\a.bin"), "a", QStringLiteral("2026-11-02 10:15"), true}},
                {}, nullptr, release);
        EXPECT_EQ(run(), RunOutcome::Finished) << c.name << ": " << lastError.toStdString();
        EXPECT_EQ(ReadFile(c.target + QStringLiteral("/img/a.bin")), "a") << c.name;

        for (const QString& f : {folder, other}) {
            QDir(f + QStringLiteral("/img")).removeRecursively();
            QFile::remove(f + QStringLiteral("/KVS.bak"));
            QFile::remove(f + QStringLiteral("/TmpVersion.ini"));
        }
        platform::IniFile(folder + QStringLiteral("/AppSet.ini")).deleteKey(QStringLiteral("Update"), QStringLiteral("ListSequence"));
    }
}

// A folder chosen with Change has no settings file to keep the sequence in: it remembers the list it
// holds in its Release.ini, so a list signed before that one is refused there from then on, and still
// no settings file is made.
TEST_F(UpdateRunTest, AFolderWithoutSettingsRefusesAListOlderThanTheOneItHolds) {
    QTemporaryDir otherDir;
    ASSERT_TRUE(otherDir.isValid());
    const QString other = otherDir.path();
    const auto run = [&] {
        server.log.clear();
        messages.clear();
        update::UpdateRun r(other, settings, nullptr, Hooks());
        r.ProgramFolder = folder;
        r.PublicKey = keys.publicKey;
        r.ReleaseSequence = 0;
        r.Http.timeoutMs = 2000;
        const RunOutcome outcome = r.Run();
        lastError = r.LastError;
        return outcome;
    };
    constexpr qint64 held = 1800000000;
    WriteFile(other + QStringLiteral("/KVS"), "old program");
    Publish({{QStringLiteral("KVS"), Pattern(3000, 1)}, {QStringLiteral("img\\a.bin"), "new", QStringLiteral("2026-11-02 10:15"), true}},
            {}, nullptr, held);
    ASSERT_EQ(run(), RunOutcome::Finished) << lastError.toStdString();
    EXPECT_EQ(ReadFile(other + QStringLiteral("/KVS")), Pattern(3000, 1));
    EXPECT_EQ(ReadFile(other + QStringLiteral("/img/a.bin")), "new");
    EXPECT_EQ(ReadFile(other + u'/' + update::ReleaseFileName), update::ReleaseFileText(held));
    EXPECT_FALSE(QFileInfo::exists(other + QStringLiteral("/AppSet.ini")));

    // Signed correctly, newer than any release, older than what the folder holds: refused.
    Publish({{QStringLiteral("KVS"), Pattern(3000, 2)}, {QStringLiteral("img\\a.bin"), "old", QStringLiteral("2026-10-01 09:00"), true}},
            {}, nullptr, held - 1);
    const QMap<QString, QByteArray> before = Contents(other);
    EXPECT_EQ(run(), RunOutcome::Failed);
    EXPECT_EQ(messages, QStringList{"MSG0077"});
    EXPECT_TRUE(FileRequests().isEmpty());
    EXPECT_EQ(Contents(other), before);
}

// The list installed, offered again, is still compared file by file: a file with another date or
// other bytes than the list signs is fetched, alone; only when every file matches is the user asked.
TEST_F(UpdateRunTest, TheListInstalledFetchesTheFileThatDiffersAndOnlyIt) {
    const QList<Entry> files{{QStringLiteral("img\\a.bin"), Pattern(2500, 1)},
                             {QStringLiteral("img\\b.bin"), Pattern(900, 2)},
                             {QStringLiteral("Help\\index.html"), "<p>help</p>"}};
    for (const Entry& e : files)
        WriteFile(folder + u'/' + QString(e.path).replace(u'\\', u'/'), "older");
    Publish(files);
    ASSERT_EQ(Run(Hooks()), RunOutcome::Finished) << lastError.toStdString();
    const QString a = folder + QStringLiteral("/img/a.bin");
    ASSERT_EQ(ReadFile(a), Pattern(2500, 1));

    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"nothing differs", [] {}},
        {"another date", [&] { platform::restoreFileTime(a, QStringLiteral("2026-11-03 09:00")); }},
        {"other bytes, same size and date",
         [&] {
             WriteFile(a, Pattern(2500, 7));
             platform::restoreFileTime(a, QStringLiteral("2026-11-02 10:15"));
         }},
        {"cut short, same date",
         [&] {
             WriteFile(a, Pattern(2000, 1));
             platform::restoreFileTime(a, QStringLiteral("2026-11-02 10:15"));
         }},
    };
    for (const auto& c : cases) {
        c.damage();
        const bool intact = std::string(c.name) == "nothing differs";
        server.log.clear();
        messages.clear();
        answers = {platform::mrNo};
        EXPECT_EQ(Run(Hooks()), intact ? RunOutcome::Failed : RunOutcome::Finished) << c.name << ": " << lastError.toStdString();
        if (intact) {
            EXPECT_EQ(messages, QStringList{"MSG0066"}) << c.name;
            EXPECT_TRUE(FileRequests().isEmpty()) << c.name;
            continue;
        }
        EXPECT_TRUE(messages.isEmpty()) << c.name << ": " << messages.join(u',').toStdString();
        EXPECT_EQ(FileRequests(), (QStringList{"HEAD /KVSUpdate/img/a.bin", "GET /KVSUpdate/img/a.bin bytes=0-2048",
                                               "GET /KVSUpdate/img/a.bin bytes=2048-2500"}))
            << c.name;
        EXPECT_EQ(ReadFile(a), Pattern(2500, 1)) << c.name;
        EXPECT_EQ(platform::fileStamp(a), u"2026-11-02 10:15") << c.name;
    }

    // The file fetched is checked as any other: the server's damaged copy is refused.
    WriteFile(a, "damaged");
    server.setFile(QStringLiteral("KVSUpdate/img/a.bin"), Pattern(2500, 9));
    server.log.clear();
    EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
    EXPECT_EQ(lastError, u"img/a.bin: the file is not the one the list names");
    EXPECT_EQ(ReadFile(a), "damaged");
}

// The sequence is kept in AppSet.ini once everything is in place: a settings file that cannot be
// written is found out before anything is placed.
TEST_F(UpdateRunTest, ASettingsFileThatCannotBeWrittenStopsTheRunBeforeAnythingIsPlaced) {
    const QString ini = folder + QStringLiteral("/AppSet.ini");
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_TRUE(QDir().mkpath(ini));
    Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}});
    EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
    EXPECT_EQ(lastError, platform::FileReason(ini, QStringLiteral("cannot be written, so the list's sequence number could not be kept: ") +
                                                       platform::SystemReason(EISDIR)));
    EXPECT_TRUE(recorded.isEmpty()) << recorded.join(u',').toStdString();
    EXPECT_TRUE(replaced.isEmpty()) << replaced.join(u',').toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Help/new.html")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/.update-staging")));
}

// The list's sequence is kept before the first file is placed. A run that stops once placing has
// begun (here the second file cannot take its place, a folder stands there; a kill leaves the same
// folder) has raised the floor already: a correctly signed older list can no longer roll back the
// file placed, and the same list offered again fetches what still differs and only that.
TEST_F(UpdateRunTest, ARunStoppedWhilePlacingKeepsTheFloorAndTheSameListPutsTheFolderRight) {
    const QString a = folder + QStringLiteral("/img/a.bin");
    const QString b = folder + QStringLiteral("/img/b.bin");
    WriteFile(a, "old a");
    WriteFile(b + QStringLiteral("/inside"), "in the way");
    constexpr qint64 newer = 1800000000;
    const QList<Entry> files{{QStringLiteral("img\\a.bin"), Pattern(900, 1)}, {QStringLiteral("img\\b.bin"), Pattern(700, 2)}};
    Publish(files, {}, nullptr, newer);
    EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
    EXPECT_EQ(lastError, platform::FileReason(b, QStringLiteral("not replaced: ") + platform::SystemReason(EISDIR)));
    EXPECT_EQ(recorded, (QStringList{update::ReleaseFileName, QStringLiteral("AppSet.ini")}));
    ASSERT_EQ(replaced, QStringList{"img/a.bin"});
    EXPECT_EQ(ReadFile(a), Pattern(900, 1));
    EXPECT_EQ(ReadFile(folder + u'/' + update::ReleaseFileName), update::ReleaseFileText(newer));
    EXPECT_EQ(platform::IniFile(folder + QStringLiteral("/AppSet.ini")).readString(QStringLiteral("Update"), QStringLiteral("ListSequence")),
              QString::number(newer));

    server.log.clear();
    messages.clear();
    Publish({{QStringLiteral("img\\a.bin"), "old a"}, {QStringLiteral("img\\b.bin"), "old b"}}, {}, nullptr, newer - 1);
    EXPECT_EQ(Run(Hooks()), RunOutcome::Failed);
    EXPECT_EQ(messages, QStringList{"MSG0077"});
    EXPECT_TRUE(FileRequests().isEmpty()) << FileRequests().join(u'|').toStdString();
    EXPECT_EQ(ReadFile(a), Pattern(900, 1));

    QDir(b).removeRecursively();
    WriteFile(b, "damaged");
    server.log.clear();
    messages.clear();
    Publish(files, {}, nullptr, newer);
    EXPECT_EQ(Run(Hooks()), RunOutcome::Finished) << lastError.toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u',').toStdString();
    EXPECT_EQ(FileRequests(), (QStringList{"HEAD /KVSUpdate/img/b.bin", "GET /KVSUpdate/img/b.bin bytes=0-700"}));
    EXPECT_EQ(ReadFile(a), Pattern(900, 1));
    EXPECT_EQ(ReadFile(b), Pattern(700, 2));
}

// The writes that keep the sequence are checked as the user who runs the program may make them,
// before anything is placed: a refusal changes nothing in the folder. A read-only Release.ini that
// already holds the list's floor needs no write and stops nothing.
TEST_F(UpdateRunTest, ASequenceThatCannotBeKeptStopsTheRunBeforeAnythingIsPlaced) {
    constexpr qint64 listed = 1800000000;
    const QString ini = folder + QStringLiteral("/AppSet.ini");
    const QString release = folder + u'/' + update::ReleaseFileName;
    const QString conf = folder + QStringLiteral("/conf");
    const auto readOnly = [](const QString& path) {
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)) << path.toStdString();
    };
    const struct {
        const char* name;
        std::function<void()> prepare;
        const char* refusedAt;   // the file named in the reason; null when the run goes through
    } cases[] = {
        {"a read-only settings file", [&] { readOnly(ini); }, "/AppSet.ini"},
        {"a settings file in a folder that cannot be written",
         [&] {
             // The program folder itself must take the staged files: the settings file lies elsewhere.
             WriteFile(conf + QStringLiteral("/AppSet.ini"), ReadFile(ini));
             ASSERT_TRUE(QFile::remove(ini));
             ASSERT_TRUE(QFile::link(QStringLiteral("conf/AppSet.ini"), ini));
             ASSERT_TRUE(QFile::setPermissions(conf, QFile::ReadOwner | QFile::ExeOwner));
         },
         "/AppSet.ini"},
        {"a read-only Release.ini below the list",
         [&] {
             WriteFile(release, update::ReleaseFileText(listed - 1));
             readOnly(release);
         },
         "/Release.ini"},
        {"a read-only Release.ini at the list's floor",
         [&] {
             WriteFile(release, update::ReleaseFileText(listed));
             readOnly(release);
         },
         nullptr},
    };
    const QByteArray settingsText = ReadFile(ini);
    testsupport::RunUnprivileged({folder}, [&] {
        for (const auto& c : cases) {
            c.prepare();
            if (::testing::Test::HasFatalFailure())
                return;
            const QMap<QString, QByteArray> before = Contents(folder);
            server.log.clear();
            messages.clear();
            Publish({{QStringLiteral("Help\\new.html"), "new", QStringLiteral("2026-11-02 10:15"), true}}, {}, nullptr, listed);
            const RunOutcome outcome = Run(Hooks());
            if (c.refusedAt) {
                EXPECT_EQ(outcome, RunOutcome::Failed) << c.name;
                EXPECT_EQ(lastError, platform::FileReason(folder + QLatin1String(c.refusedAt),
                                                          QStringLiteral("cannot be written, so the list's sequence number "
                                                                         "could not be kept: ") +
                                                              platform::SystemReason(EACCES)))
                    << c.name;
                EXPECT_TRUE(replaced.isEmpty()) << c.name << ": " << replaced.join(u',').toStdString();
                EXPECT_EQ(Contents(folder), before) << c.name;
            } else {
                EXPECT_EQ(outcome, RunOutcome::Finished) << c.name << ": " << lastError.toStdString();
                EXPECT_EQ(ReadFile(folder + QStringLiteral("/Help/new.html")), "new") << c.name;
                EXPECT_EQ(ReadFile(release), update::ReleaseFileText(listed)) << c.name;
            }
            QFile::setPermissions(conf, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QDir(conf).removeRecursively();
            QFile::remove(release);
            QFile::remove(ini);
            WriteFile(ini, settingsText);
            QDir(folder + QStringLiteral("/Help")).removeRecursively();
            QFile::remove(folder + QStringLiteral("/TmpVersion.ini"));
        }
    });
}

// A full disk at each write of the run's own: the reason names the file the user knows (a file being
// fetched or prepared by the file in the folder it is for, never its staging copy, which is gone by
// then) and gives the system's words, and the run says where it had recorded the list's sequence by
// then. Past the first record the floor stays raised, in exactly the files named, and nothing else
// differs.
TEST_F(UpdateRunTest, AFullDiskIsReportedAtTheFileItStoppedAndWhatWasRecordedBefore) {
    constexpr qint64 listed = 1800000000;
    const QString ini = folder + QStringLiteral("/AppSet.ini");
    const QString release = folder + u'/' + update::ReleaseFileName;
    const QString full = platform::SystemReason(EFBIG);
    const QString notWritten = QStringLiteral("the list's sequence number not written: ") + full;
    // More than one piece, so that the disk fills while it comes.
    const Entry fetched{QStringLiteral("Help\\new.html"), Pattern(3000, 1), QStringLiteral("2026-11-02 10:15"), true};
    const Entry newSettings{QStringLiteral("AppSet.ini"), "[System]\nIniFileVersion=6\n"};
    const QByteArray newVersion = "[FileVersion]\nIniFileVersion=6\n";
    enum When { AtTheStart, WhileFetching, OnceFetched };
    const struct {
        const char* name;
        When when;
        rlim_t bytes;   // what a file may still take
        QList<Entry> entries;
        QByteArray extra;
        QString reason;
        QStringList recorded;
    } cases[] = {
        {"the local list", AtTheStart, 0, {fetched}, {}, platform::FileReason(folder + QStringLiteral("/TmpVersion.ini"), full), {}},
        {"a file fetched", WhileFetching, 100, {fetched}, {}, platform::FileReason(folder + QStringLiteral("/Help/new.html"), full), {}},
        {"the user's tables copied into a new catalogue", OnceFetched, 0,
         {fetched, {QStringLiteral("data\\VorskData.db"), NewCatalogue()}}, {},
         platform::FileReason(folder + QStringLiteral("/data/VorskData.db"), QStringLiteral("the user's own tables not carried over: ") + full),
         {}},
        {"the kept values of a new AppSet.ini", OnceFetched, 0, {fetched, newSettings},
         newVersion + "[VersionInfo]\nInfoCount=1\nInfoString[1]=System;DefaultLanguage\n",
         platform::FileReason(ini, QStringLiteral("kept values not written: ") + full), {}},
        {"the sequence in a new AppSet.ini", OnceFetched, 0, {fetched, newSettings}, newVersion, platform::FileReason(ini, notWritten), {}},
        {"the sequence in a Release.ini the list brings", OnceFetched, 0,
         {fetched, {update::ReleaseFileName, update::ReleaseFileText(listed - 5), QStringLiteral("2026-11-02 10:15"), true}}, {},
         platform::FileReason(release, notWritten), {}},
        {"Release.ini", OnceFetched, 0, {fetched}, {}, platform::FileReason(release, notWritten), {}},
        {"AppSet.ini, after Release.ini", OnceFetched, rlim_t(update::ReleaseFileText(listed).size()), {fetched}, {},
         platform::FileReason(ini, notWritten), {update::ReleaseFileName}},
    };
    for (const auto& c : cases) {
        const QMap<QString, QByteArray> before = Contents(folder);
        Publish(c.entries, c.extra, nullptr, listed);
        std::optional<FileSizeLimit> disk;
        if (c.when == AtTheStart)
            disk.emplace(c.bytes);
        update::RunHooks hooks = Hooks();
        hooks.fileProgress = [&](qint64, qint64) {
            if (c.when == WhileFetching && !disk)
                disk.emplace(c.bytes);
        };
        hooks.totalProgress = [&](int done, int total) {
            if (c.when == OnceFetched && done > 0 && done == total)
                disk.emplace(c.bytes);
        };
        const RunOutcome outcome = Run(hooks);
        disk.reset();
        EXPECT_EQ(outcome, RunOutcome::Failed) << c.name;
        EXPECT_EQ(lastError, c.reason) << c.name;
        EXPECT_EQ(recorded, c.recorded) << c.name;
        EXPECT_TRUE(replaced.isEmpty()) << c.name;
        EXPECT_EQ(ChangedFiles(before, Contents(folder)), c.recorded) << c.name;
        if (!c.recorded.isEmpty()) {
            EXPECT_EQ(ReadFile(release), update::ReleaseFileText(listed)) << c.name;
        }
        QFile::remove(release);
    }
}

// A folder that holds every file of the list is asked before anything is fetched again, also when
// the list names Release.ini, as a published list does: the folder's own Release.ini, written by the
// build or by the last run and never with the list's date, counts when it holds the list's floor.
// A list that brings nothing new but its sequence raises the folder's floor without a question, and
// a Release.ini it brings is placed holding at least the list's sequence.
TEST_F(UpdateRunTest, AFolderHoldingEveryFileOfTheListAsksBeforeFetchingAgain) {
    constexpr qint64 listed = 1800000000;
    const QString a = folder + QStringLiteral("/img/a.bin");
    const QString release = folder + u'/' + update::ReleaseFileName;
    const QString ini = folder + QStringLiteral("/AppSet.ini");
    const auto holds = [](const QString& file, const QString& section, const QString& key) {
        return platform::IniFile(file).readString(section, key);
    };
    const struct {
        const char* name;
        bool named;          // the list names Release.ini
        bool whenMissing;    // as an AddFile entry
        qint64 brings;       // the sequence of the Release.ini it brings
    } cases[] = {
        {"Release.ini fetched when missing", true, true, listed},
        {"Release.ini among the files", true, false, listed},
        {"Release.ini among the files, holding less than the list", true, false, listed - 5},
        {"Release.ini not named", false, false, 0},
    };
    for (const auto& c : cases) {
        QList<Entry> entries{{QStringLiteral("img\\a.bin"), Pattern(900, 1)}};
        if (c.named)
            entries << Entry{update::ReleaseFileName, update::ReleaseFileText(c.brings), QStringLiteral("2026-11-02 10:15"), c.whenMissing};
        Publish(entries, {}, nullptr, listed);
        const auto offer = [&](int answer) {
            server.log.clear();
            messages.clear();
            answers = {answer};
            return Run(Hooks());
        };

        // As the release's build left it: every file as the list signs it, Release.ini of today.
        WriteFile(a, Pattern(900, 1));
        ASSERT_TRUE(platform::restoreFileTime(a, QStringLiteral("2026-11-02 10:15")));
        WriteFile(release, update::ReleaseFileText(listed));
        EXPECT_EQ(offer(platform::mrNo), RunOutcome::Failed) << c.name;
        EXPECT_EQ(messages, QStringList{"MSG0066"}) << c.name;
        EXPECT_TRUE(FileRequests().isEmpty()) << c.name << ": " << FileRequests().join(u'|').toStdString();

        // Only the sequence is new to the folder: its floor is raised, no file but Release.ini fetched.
        WriteFile(release, update::ReleaseFileText(listed - 1));
        EXPECT_EQ(offer(platform::mrNo), RunOutcome::Finished) << c.name << ": " << lastError.toStdString();
        EXPECT_TRUE(messages.isEmpty()) << c.name << ": " << messages.join(u',').toStdString();
        EXPECT_TRUE(FileRequests().filter(QStringLiteral("img/a.bin")).isEmpty()) << c.name;
        EXPECT_EQ(holds(release, update::ReleaseSection, update::SequenceKey), QString::number(listed)) << c.name;
        EXPECT_EQ(holds(ini, QStringLiteral("Update"), QStringLiteral("ListSequence")), QString::number(listed)) << c.name;

        // An older release's folder is brought up to the list; then it holds the list as well.
        WriteFile(a, "older");
        WriteFile(release, update::ReleaseFileText(listed - 1));
        EXPECT_EQ(offer(platform::mrNo), RunOutcome::Finished) << c.name << ": " << lastError.toStdString();
        EXPECT_TRUE(messages.isEmpty()) << c.name << ": " << messages.join(u',').toStdString();
        EXPECT_EQ(ReadFile(a), Pattern(900, 1)) << c.name;
        EXPECT_EQ(holds(release, update::ReleaseSection, update::SequenceKey), QString::number(listed)) << c.name;
        EXPECT_EQ(offer(platform::mrNo), RunOutcome::Failed) << c.name;
        EXPECT_EQ(messages, QStringList{"MSG0066"}) << c.name;
        EXPECT_TRUE(FileRequests().isEmpty()) << c.name << ": " << FileRequests().join(u'|').toStdString();
        platform::IniFile(ini).deleteKey(QStringLiteral("Update"), QStringLiteral("ListSequence"));
    }
}
