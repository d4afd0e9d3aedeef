// File stamps to the minute, in local time, and setting them back.
#include "platform/FileTimes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Local time is 8 hours ahead of UTC here, so a stamp written in UTC would show.
class FileTimes : public ::testing::Test {
  protected:
    // Runs once before this suite's tests. Passing 1 to setenv replaces any TZ the process
    // inherited, and tzset makes the C library take up the new zone before any test converts a
    // time.
    static void SetUpTestSuite() {
        ::setenv("TZ", "XST-8", 1);
        ::tzset();
    }

    // Each test gets its own fresh temporary folder holding an AppSet.ini with one line, so the
    // file exists and has content. The QFile closes when it leaves scope, before the test body
    // runs.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("AppSet.ini"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[System]\n");
    }

    // Turns a UTC wall time into epoch seconds, so the expected values do not depend on the local
    // zone. For example, utc(2026, 12, 12, 6, 5, 59) is 14:05:59 in the eight-hours-ahead zone.
    static qint64 utc(int y, int mo, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch();
    }
    // Slot 0 is the access time and slot 1 the modification time, both in whole seconds. An ASSERT
    // here leaves only this helper, not the calling test.
    void setTimes(qint64 accessSecs, qint64 modifySecs) const {
        struct timespec t[2] = {{time_t(accessSecs), 0}, {time_t(modifySecs), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), t, 0), 0);
    }
    // The stat result is not checked; if the call fails, the zero-initialised struct comes back.
    struct stat stats() const {
        struct stat st {};
        ::stat(QFile::encodeName(file).constData(), &st);
        return st;
    }

    QTemporaryDir dir;
    QString file;
};

// The stamp drops the 59 seconds. Restoring writes the start of that minute (seconds and
// nanoseconds zero) to both times, and reading the stamp again gives the same text.
TEST_F(FileTimes, StampIsLocalTimeToTheMinuteAndRestoreSetsSecondsZero) {
    setTimes(utc(2026, 1, 1, 0, 0, 0), utc(2026, 12, 12, 6, 5, 59)); // 14:05:59 local
    const QString stamp = fileStamp(file);
    EXPECT_EQ(stamp, "2026-12-12 14:05");

    // Moving both times away first makes the restore have to change them.
    setTimes(utc(2027, 3, 1, 10, 0, 0), utc(2027, 3, 1, 10, 0, 0)); // a later write
    ASSERT_TRUE(restoreFileTime(file, stamp));
    const struct stat st = stats();
    EXPECT_EQ(st.st_mtim.tv_sec, utc(2026, 12, 12, 6, 5, 0));
    EXPECT_EQ(st.st_atim.tv_sec, utc(2026, 12, 12, 6, 5, 0));
    EXPECT_EQ(st.st_mtim.tv_nsec, 0);
    EXPECT_EQ(fileStamp(file), stamp);
}

// The 7 seconds matter: any restore would zero the seconds, so even a partial change would show in
// tv_sec.
TEST_F(FileTimes, BadStampOrUntouchableFileChangesNothing) {
    const qint64 before = utc(2027, 3, 1, 10, 0, 7);
    setTimes(before, before);
    const QString badStamps[] = {
        QString(),
        QStringLiteral("abc"),
        QStringLiteral("2026-13-01 10:00"),
        QStringLiteral("2026-02-30 10:00"),
        QStringLiteral("2026-12-12 25:00"),
        QStringLiteral("2026/12/12 14:05"),
        QStringLiteral("2026-12-12 14.05"),
        QStringLiteral("2026-12-12 14:05 x"),
    };
    for (const QString& s : badStamps) {
        EXPECT_FALSE(parseStamp(s).isValid()) << s.toStdString();
        EXPECT_FALSE(restoreFileTime(file, s)) << s.toStdString();
        EXPECT_EQ(stats().st_mtim.tv_sec, before) << s.toStdString();
    }

    const QString good = QStringLiteral("2026-12-12 14:05");
    // A missing file is refused and not created, a folder is refused, and the stamp of a missing
    // file is empty.
    EXPECT_FALSE(restoreFileTime(dir.filePath(QStringLiteral("missing.ini")), good));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing.ini")))); // not created
    EXPECT_FALSE(restoreFileTime(dir.path(), good));                              // a folder
    EXPECT_EQ(fileStamp(dir.filePath(QStringLiteral("missing.ini"))), "");

    if (::geteuid() != 0) { // root opens read-only files for writing all the same
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
        EXPECT_FALSE(restoreFileTime(file, good));
        EXPECT_EQ(stats().st_mtim.tv_sec, before);
    }
}

// Surrounding spaces and one-digit fields are accepted, and a date without a time reads as
// midnight.
TEST_F(FileTimes, ParseStamp) {
    EXPECT_EQ(parseStamp(QStringLiteral("2026-12-12 14:05")), QDateTime(QDate(2026, 12, 12), QTime(14, 5)));
    EXPECT_EQ(parseStamp(QStringLiteral(" 2026-1-5 9:05 ")), QDateTime(QDate(2026, 1, 5), QTime(9, 5)));
    EXPECT_EQ(parseStamp(QStringLiteral("2026-12-12")), QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
}

} // namespace
