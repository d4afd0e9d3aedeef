#include "platform/FileTimes.h"

#include "platform/Formats.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace platform {

QString fileStamp(const QString& fileName) {
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists())
        return {};
    return formatStamp(info.lastModified().toLocalTime());
}

QDateTime parseStamp(const QString& stamp) {
    // Lenient about leading zeros, strict about the separators; the time of day may be left out.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*([0-9]{4})%1([0-9]{1,2})%1([0-9]{1,2})(?:\s+([0-9]{1,2})%2([0-9]{1,2}))?\s*$)")
            .arg(QRegularExpression::escape(QString(dateSeparator())),
                 QRegularExpression::escape(QString(timeSeparator()))));
    const auto m = re.match(stamp);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time =
        m.captured(4).isEmpty() ? QTime(0, 0) : QTime(m.captured(4).toInt(), m.captured(5).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime dt(date, time); // local time
    return dt.isValid() ? dt : QDateTime();
}

bool restoreFileTime(const QString& fileName, const QString& stamp) {
    const QDateTime dt = parseStamp(stamp);
    if (!dt.isValid())
        return false;
    // Opening for writing is the test for a read-only or locked file: such files are left alone.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    // Only a file's times are ours to set: never a device's or a FIFO's a link may lead to.
    if (struct stat st {}; ::fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    struct timespec times[2];
    times[0].tv_sec = time_t(dt.toSecsSinceEpoch());
    times[0].tv_nsec = 0;
    times[1] = times[0];
    FileIdentity before, after;
    const bool known = identityOf(file.handle(), before);
    if (::futimens(file.handle(), times) != 0)
        return false;
    if (known && identityOf(file.handle(), after))
        IniFileRetimed(fileName, before, after);
    return true;
}

namespace {
FileIdentity identityFrom(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim}; }
} // namespace

bool identityOf(const QString& path, FileIdentity& id) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    id = identityFrom(st);
    return true;
}

bool identityOf(int fd, FileIdentity& id) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    id = identityFrom(st);
    return true;
}

} // namespace platform
