// The program folder as a release ships it: it holds no other program or library, runs wherever it
// is copied, and a start reads its settings file once and clears what a killed settings write left
// behind.
#include "series/SeriesFixture.h"
#include "support/FileAge.h"
#include "support/FileReads.h"

#include "app/Program.h"
#include "settings/FrmAgreement.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QStringList kFolderBinaries = {QStringLiteral("KVS"), QStringLiteral("libMoment.so"),
                                     QStringLiteral("libexpress.so"), QStringLiteral("libKVSUpdate.so")};

QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<failed: ") + program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) +
               QStringLiteral(">\n") + QString::fromLocal8Bit(p.readAll());
    return QString::fromLocal8Bit(p.readAll());
}

// A publisher copies the folder whole: no executable or library of the build other than the program's
// own (a benchmark, a tool, object files) lies anywhere below it.
TEST(ProgramFolder, HoldsNoOtherExecutableOrLibrary) {
    const QDir folder(QStringLiteral(KVS_APP_DIR));
    QStringList strays;
    for (QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        const QString name = folder.relativeFilePath(file.fileName());
        if (file.open(QIODevice::ReadOnly) && file.read(4) == "\x7f" "ELF" && !kFolderBinaries.contains(name))
            strays << name;
    }
    EXPECT_TRUE(strays.isEmpty()) << strays.join(QLatin1String(", ")).toStdString();
}

// The folder copied elsewhere: each file's run path names its own folder only, and what the dynamic
// loader resolves for it lies in the copy or the system, never in the build tree. The executable needs
// none of the folder's libraries to start: the expression library is loaded when BHE asks for it.
TEST(ProgramFolder, ACopyRunsOnItsOwnLibrariesAndNotTheBuildTree) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().mkpath(copy));
    for (const QString& f : kFolderBinaries)
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/") + f, copy + QLatin1Char('/') + f)) << f.toStdString();
    ASSERT_TRUE(QFile::setPermissions(copy + QStringLiteral("/KVS"), QFile::permissions(QStringLiteral(KVS_APP_DIR "/KVS"))));
    const QString buildTree = QDir(QStringLiteral(KVS_APP_DIR)).absolutePath();
    static const QRegularExpression runPath(QStringLiteral(R"(\((RPATH|RUNPATH)\)\s+Library r\w*path: \[(.*)\])"));
    static const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[(.*)\])"));
    for (const QString& f : kFolderBinaries) {
        SCOPED_TRACE(f.toStdString());
        const QString file = copy + QLatin1Char('/') + f;
        const QString dynamic = RunTool(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
        QStringList paths, libraries;
        for (auto it = runPath.globalMatch(dynamic); it.hasNext();) {
            const auto m = it.next();
            paths << m.captured(1) + QLatin1Char('=') + m.captured(2);
        }
        for (auto it = needed.globalMatch(dynamic); it.hasNext();)
            libraries << it.next().captured(1);
        EXPECT_EQ(paths, QStringList{QStringLiteral("RUNPATH=$ORIGIN")}) << dynamic.toStdString();
        if (f == QLatin1String("KVS")) {
            for (const QString& own : kFolderBinaries)
                EXPECT_FALSE(libraries.contains(own)) << own.toStdString();
        }
        ASSERT_FALSE(libraries.isEmpty()) << dynamic.toStdString();
        const QString resolved = RunTool(QStringLiteral("ldd"), {file});
        EXPECT_FALSE(resolved.contains(QStringLiteral("not found"))) << resolved.toStdString();
        EXPECT_FALSE(resolved.contains(buildTree)) << resolved.toStdString();
        EXPECT_FALSE(resolved.startsWith(QLatin1String("<failed"))) << resolved.toStdString();
    }
}

// main()'s start, up to the shown main window, on a folder whose AppSet.ini is the build's: the file
// is read from disk once, and temporary files of a settings write cut short are gone, the user's
// backups of the file not.
TEST(ProgramFolder, AStartReadsTheSettingsFileOnceAndClearsLeftovers) {
    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
    ASSERT_NO_FATAL_FAILURE(seriestest::WriteProgramFolder(dir));
    DestroyCoreObjects();
    {   // The shipped settings, the agreement already accepted.
        QFile shipped(QStringLiteral(KVS_APP_DIR "/AppSet.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QByteArray text = shipped.readAll();
        ASSERT_TRUE(text.contains("DisplayAgree=1"));
        text.replace("DisplayAgree=1", "DisplayAgree=0");
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text);
    }
    // The temporary files of writes cut short long ago go; a user's copies stay, whatever they look
    // like, and so does the temporary file of a write another running copy is making now.
    const QStringList leftovers = {QStringLiteral("AppSet.ini.kvs-tmp-a1B2c3"), QStringLiteral("AppSet.ini.kvs-tmp-ZZZZZZ"),
                                   QStringLiteral("History.ini.kvs-tmp-a1B2c3")};
    const QStringList kept = {QStringLiteral("AppSet.ini.backup"), QStringLiteral("AppSet.ini.old123"),
                              QStringLiteral("AppSet.ini.240115"), QStringLiteral("AppSet.ini.a1B2c3"),
                              QStringLiteral("AppSet.ini.1234567")};
    const QString inProgress = QStringLiteral("AppSet.ini.kvs-tmp-Live01");
    for (const QString& f : leftovers + kept + QStringList{inProgress}) {
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[System]\n");
        file.close();
        if (f != inProgress)
            ASSERT_TRUE(testsupport::SetFileAge(file.fileName(), testsupport::AbandonedAge));
    }

    FileReads reads(dir.path());
    ASSERT_TRUE(reads.active());
    PrepareProgram(dir.path());
    ASSERT_TRUE(RunAgreement());
    OpenMainWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(reads.take(QStringLiteral("AppSet.ini")), 1);

    for (const QString& f : leftovers)
        EXPECT_FALSE(QFile::exists(dir.filePath(f))) << f.toStdString();
    for (const QString& f : kept + QStringList{inProgress})
        EXPECT_TRUE(QFile::exists(dir.filePath(f))) << f.toStdString();

    CloseProgram();
    TFrmMainShell::SettingsHandler = nullptr;
    for (const SeriesLauncher& l : SeriesLaunchers())
        RegisterSeriesForm(QLatin1String(l.code), {});
    seriestest::RemoveSeriesHooks();
}

} // namespace
