// The real program started as a process, from a program folder, as a user starts it: its end is a
// normal exit however early it comes, and a settings, language or agreement file that is no regular
// file is refused at once, never waited on.
#include "core/XMLLan.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct StartResult {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QStringList messages;   // the texts of the message boxes, in order
    QString output;
};

// The build's program folder with the start driver (tests/app/support/StartDriver.cpp) in place of the
// executable: catalogue, pictures and help linked, the language folder's files linked one by one (so
// one can be replaced), and AppSet.ini a copy, as shipped (the agreement shown).
class StartFolder {
public:
    StartFolder() {
        EXPECT_TRUE(m_dir.isValid());
        const QDir app(QStringLiteral(KVS_APP_DIR));
        EXPECT_TRUE(QFile::copy(QStringLiteral(KVS_START_DRIVER), path("start_driver")));
        EXPECT_TRUE(QFile::setPermissions(path("start_driver"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        for (const char* linked : {"img", "data", "Help", "libMoment.so", "libexpress.so"})
            EXPECT_TRUE(QFile::link(app.filePath(QLatin1String(linked)), path(linked))) << linked;
        EXPECT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Language")));
        for (const QString& f : QDir(app.filePath(QStringLiteral("Language"))).entryList(QDir::Files))
            EXPECT_TRUE(QFile::link(app.filePath(QStringLiteral("Language/") + f), path("Language/") + f));
        EXPECT_TRUE(QFile::copy(app.filePath(QStringLiteral("AppSet.ini")), path("AppSet.ini")));
        EXPECT_TRUE(QFile::setPermissions(path("AppSet.ini"), QFile::ReadOwner | QFile::WriteOwner));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString path(const char* name) const { return path(QLatin1String(name)); }

    // Puts a FIFO without a writer, or a link to the endless /dev/zero, in place of a file.
    void replaceWithFifo(const QString& name) const {
        QFile::remove(path(name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
    }
    void replaceWithZeroes(const QString& name) const {
        QFile::remove(path(name));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(name)));
    }

    // `fileSizeLimit`: a shell's `ulimit -f` in bytes (0: none), its signal at the default action.
    StartResult start(const char* agreement, rlim_t fileSizeLimit = 0) const {
        return run(path("start_driver"), {QLatin1String(agreement)}, fileSizeLimit);
    }

    StartResult run(const QString& program, const QStringList& arguments, rlim_t fileSizeLimit = 0) const {
        StartResult r;
        QProcess p;
        if (fileSizeLimit)
            p.setChildProcessModifier([fileSizeLimit] {
                if (!testsupport::SetShellFileSizeLimit(fileSizeLimit))
                    ::_exit(2);
            });
        p.start(program, arguments);
        r.finished = p.waitForFinished(60000);
        if (!r.finished) {
            p.kill();
            p.waitForFinished();
        }
        r.status = p.exitStatus();
        r.code = p.exitCode();
        r.output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        for (const QString& line : r.output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("message: ")))
                r.messages << line.mid(9);
        return r;
    }

private:
    QTemporaryDir m_dir;
};

// main() left at once, while the workers start-up began (pictures, language file, catalogue, fonts)
// may still be at work: every one of twenty starts ends as a normal exit with code 0. Declined
// agreement, and an agreement picture that cannot be read (a FIFO: refused, not waited on).
TEST(ProgramStart, AnEarlyEndIsANormalExitEveryTime) {
    StartFolder folder;
    for (int i = 0; i < 20; ++i) {
        const StartResult run = folder.start("decline");
        ASSERT_TRUE(run.finished) << "start " << i << " hangs";
        ASSERT_EQ(run.status, QProcess::NormalExit) << "start " << i << ":\n" << run.output.toStdString();
        ASSERT_EQ(run.code, 0) << "start " << i << ":\n" << run.output.toStdString();
        EXPECT_TRUE(run.messages.isEmpty()) << run.output.toStdString();
    }

    folder.replaceWithFifo(QStringLiteral("Language/English.bmp"));
    for (int i = 0; i < 20; ++i) {
        const StartResult run = folder.start("decline");
        ASSERT_TRUE(run.finished) << "start " << i << " hangs";
        ASSERT_EQ(run.status, QProcess::NormalExit) << "start " << i << ":\n" << run.output.toStdString();
        ASSERT_EQ(run.code, 0) << "start " << i << ":\n" << run.output.toStdString();
        ASSERT_EQ(run.messages.size(), 1) << run.output.toStdString();
        EXPECT_EQ(run.messages.front(),
                  QStringLiteral("The user agreement could not be read: ") + folder.path("Language/English.bmp"));
    }
}

// AppSet.ini or Language/English.xml that is a FIFO or a link to /dev/zero: the program neither hangs
// nor runs out of memory. The settings read as a missing file does (every key its default, no
// message); the language file is refused with the message for a language file that cannot be read.
// Either way the main window opens and the program ends when the user leaves it.
TEST(ProgramStart, ASettingsOrLanguageFileThatIsNoRegularFileIsRefused) {
    const TXMLLan english(QStringLiteral(KVS_APP_DIR "/Language/English.xml"));
    ASSERT_TRUE(english.isOpen());
    struct Case {
        const char* file;
        bool fifo;
    };
    for (const Case c : {Case{"AppSet.ini", true}, Case{"AppSet.ini", false}, Case{"Language/English.xml", true},
                         Case{"Language/English.xml", false}}) {
        SCOPED_TRACE(std::string(c.file) + (c.fifo ? " as a FIFO" : " as a link to /dev/zero"));
        StartFolder folder;
        const QString file = folder.path(c.file);
        if (c.fifo)
            folder.replaceWithFifo(QLatin1String(c.file));
        else
            folder.replaceWithZeroes(QLatin1String(c.file));
        const StartResult run = folder.start("agree");
        ASSERT_TRUE(run.finished) << "the start hangs:\n" << run.output.toStdString();
        ASSERT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
        EXPECT_EQ(run.code, 0) << run.output.toStdString();
        QStringList messages = run.messages;
        ASSERT_FALSE(messages.isEmpty());
        messages.removeFirst();   // the agreement's own question, show it again next time
        const bool language = file.endsWith(QLatin1String(".xml"));
        const QStringList expected =
            language ? QStringList{QStringLiteral("No language file could be read: ") + file,
                                   BuiltInMessageText(QStringLiteral("MSG0034"))}
                     : QStringList{english.GetMessageText(QStringLiteral("MSG0034"))};
        EXPECT_EQ(messages, expected) << run.output.toStdString();
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(file).constData(), &st), 0);
        EXPECT_TRUE(c.fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode)) << "the file was replaced";
    }
}

// Under a shell's file size limit smaller than the settings file, the first start cannot write the
// A test program that prepared the program (tests/app/support/PrepareDriver.cpp) lets its application
// object go while the skin pictures' worker is inside a read, and nothing waits for the worker: it is
// stopped as the application object goes, after that picture, the rest of its pictures left unread.
// Every run ends as a normal exit with code 0; a worker that went on would read into Qt's objects
// destroyed at the process's end.
TEST(ProgramStart, APictureWorkerIsStoppedWhenTheApplicationGoesWhoeverStartedIt) {
    StartFolder folder;
    ASSERT_GT(QDir(folder.path("img")).entryList({QStringLiteral("*.png"), QStringLiteral("*.ppm")}, QDir::Files).size(), 10);
    for (int i = 0; i < 5; ++i) {
        const StartResult run = folder.run(QStringLiteral(KVS_PREPARE_DRIVER), {folder.path("")});
        ASSERT_TRUE(run.finished) << "run " << i << " hangs";
        ASSERT_EQ(run.status, QProcess::NormalExit) << "run " << i << ":\n" << run.output.toStdString();
        ASSERT_EQ(run.code, 0) << "run " << i << ":\n" << run.output.toStdString();
        const QRegularExpressionMatch begun = QRegularExpression(QStringLiteral("pictures begun: (\\d+)")).match(run.output);
        ASSERT_TRUE(begun.hasMatch()) << run.output.toStdString();
        // The one it was reading (a second only when this machine held the main thread up for 300 ms).
        EXPECT_LE(begun.captured(1).toInt(), 2) << "run " << i;
    }
}

// language the installer left: the write fails and the program runs on and ends as a normal exit,
// instead of being ended by the signal in the middle of the write; the settings stay whole and the
// installer's choice is kept for the next start.
TEST(ProgramStart, AShellsFileSizeLimitNeverEndsTheProgram) {
    StartFolder folder;
    QFile installer(folder.path("install-language"));
    ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
    installer.write("1031\n");   // German
    installer.close();
    QFile settings(folder.path("AppSet.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    QByteArray before = settings.readAll();
    settings.close();
    ASSERT_TRUE(before.contains("StartNum=0\n") && before.contains("InstallLanPath=\n"));
    before.replace("InstallLanPath=\n", "InstallLanPath=" + QFile::encodeName(installer.fileName()) + '\n');
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(before);
    settings.close();
    ASSERT_GT(before.size(), 1024);

    const StartResult run = folder.start("agree", 1024);
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
    EXPECT_EQ(run.code, 0) << run.output.toStdString();
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), before) << "the settings file was cut";
    EXPECT_TRUE(installer.exists());
    EXPECT_TRUE(QDir(folder.path("")).entryList({QStringLiteral("AppSet.ini.kvs-tmp-*")}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
