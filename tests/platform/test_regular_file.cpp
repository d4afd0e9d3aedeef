// Files given from outside are read only when they are regular files, and never beyond the caller's
// bound: a FIFO must not stall the reader, a link to /dev/zero must not make it allocate without end.
#include "platform/IniFile.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

using platform::ReadRegularFile;
using platform::RegularFileRead;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void makeFifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

// Runs read; when it is still at it after a while (stalled on a FIFO that has no writer), the FIFO
// gets a writer so the reader returns and the test can fail instead of hanging.
template <class T>
T finishedOrFail(const std::function<T()>& read, const QString& fifo) {
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the read stalls on " << fifo.toStdString();
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    return result.get();
}

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

TEST_F(RegularFileTest, OnlyARegularFileWithinTheBoundIsRead) {
    writeFile(path("small"), "0123456789");
    writeFile(path("empty"), "");
    makeFifo(path("fifo"));
    ASSERT_TRUE(QFile::link(path("small"), path("to-small")));
    ASSERT_TRUE(QFile::link(path("fifo"), path("to-fifo")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("to-zero")));
    ASSERT_TRUE(QFile::link(path("nothing"), path("dangling")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    struct Case {
        const char* name;
        qint64 bound;
        RegularFileRead::Status status;
        QByteArray data;
    };
    const Case cases[] = {
        {"small", 10, RegularFileRead::Read, "0123456789"},   // exactly the bound
        {"small", 9, RegularFileRead::Refused, {}},           // one byte beyond it
        {"empty", 10, RegularFileRead::Read, {}},
        {"to-small", 10, RegularFileRead::Read, "0123456789"},   // a link is followed
        {"fifo", 1 << 20, RegularFileRead::Refused, {}},
        {"to-fifo", 1 << 20, RegularFileRead::Refused, {}},
        {"to-zero", 1 << 20, RegularFileRead::Refused, {}},
        {"folder", 1 << 20, RegularFileRead::Refused, {}},
        {"nothing", 1 << 20, RegularFileRead::Missing, {}},
        {"dangling", 1 << 20, RegularFileRead::Missing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.name);
        const RegularFileRead r = finishedOrFail<RegularFileRead>(
            [&] { return ReadRegularFile(file, c.bound); }, path("fifo"));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.data, c.data);
        EXPECT_EQ(r.unchanged, c.status == RegularFileRead::Read);
    }
}

// A regular file that reports no size (the kernel's own files) is read all the same, and one that
// holds more than it reports is still held to the bound.
TEST_F(RegularFileTest, TheSizeAFileReportsIsNotTrusted) {
    const RegularFileRead status = ReadRegularFile(QStringLiteral("/proc/self/status"), 1 << 20);
    ASSERT_EQ(status.status, RegularFileRead::Read);
    EXPECT_TRUE(status.data.contains("Pid:"));
    EXPECT_EQ(ReadRegularFile(QStringLiteral("/proc/self/status"), 16).status, RegularFileRead::Refused);
}

// AppSet.ini that is a FIFO or a link to /dev/zero reads as a missing file: every key its default.
// A write does not replace it with a file of the one key written.
TEST_F(RegularFileTest, ASettingsFileThatIsNoRegularFileGivesDefaultsAndIsNotWritten) {
    makeFifo(path("fifo.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.ini")));
    for (const char* name : {"fifo.ini", "zero.ini"}) {
        SCOPED_TRACE(name);
        platform::IniFile ini(path(name));
        EXPECT_EQ(finishedOrFail<QString>(
                      [&] {
                          return ini.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                                                QStringLiteral("English"));
                      },
                      path("fifo.ini")),
                  QStringLiteral("English"));
        EXPECT_FALSE(finishedOrFail<bool>(
            [&] { return ini.writeString(QStringLiteral("System"), QStringLiteral("DisplayAgree"), QStringLiteral("0")); },
            path("fifo.ini")));
    }
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(path("fifo.ini")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QFile::symLinkTarget(path("zero.ini")), QStringLiteral("/dev/zero"));
}

} // namespace
