#include "platform/AtomicFile.h"

#include "platform/FileReason.h"
#include "platform/FileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

constexpr int kSuffixLength = 6;

// The file a write of fileName replaces: a link is followed to its target (a link to a link too),
// so the link stays a link. A loop of links is written over as the name stands.
QString targetOf(const QString& fileName) {
    QFileInfo info(fileName);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : fileName;
}

// A temporary file beside target, created by us (never an existing one): its descriptor and name.
int createTemporary(const QString& target, mode_t mode, QString& name, int& error) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < kSuffixLength; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
        name = target + QLatin1String(AtomicWriteMarker) + suffix;
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
    return -1;
}

} // namespace

bool WriteFileAtomically(const QString& fileName, const QByteArray& data, QString* error, LinkInPlace link) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const bool replacesLink = link == LinkInPlace::Replaced && QFileInfo(fileName).isSymLink();
    const QString target = link == LinkInPlace::Followed ? targetOf(fileName) : fileName;
    const QFileInfo existing(target);
    if (!replacesLink && existing.isDir())
        return fail(SystemReason(EISDIR));
    // A read-only file is not replaced, though the folder would allow it.
    if (!replacesLink && existing.exists() && !existing.isWritable())
        return fail(SystemReason(EACCES));

    // Writes to this folder cut short before, by this copy or another, leave nothing for good.
    RemoveAtomicWriteLeftovers(QFileInfo(target).absolutePath());

    // A new file gets what a plain create gives (0666 less the umask). In place of an existing one
    // the temporary file is the owner's alone until it has the old file's permissions.
    struct stat old {};
    const bool replaces = !replacesLink && ::stat(QFile::encodeName(target).constData(), &old) == 0;
    QString temporary;
    int code = 0;
    const int fd = createTemporary(target, replaces ? 0600 : 0666, temporary, code);
    if (fd < 0)
        return fail(SystemReason(code));
    const QByteArray temporaryPath = QFile::encodeName(temporary);
    const auto abandon = [&](int why) {
        ::close(fd);
        ::unlink(temporaryPath.constData());
        return fail(SystemReason(why));
    };
    if (replaces && ::fchmod(fd, old.st_mode & 07777) != 0)
        return abandon(errno);
    // Every byte written, on the disk, and the file as long as the data: a write cut short by a full
    // disk or a size limit must never replace the old file.
    if (!WriteAll(fd, data) || ::fsync(fd) != 0)
        return abandon(errno);
    if (struct stat st {}; ::fstat(fd, &st) != 0)
        return abandon(errno);
    else if (st.st_size != data.size())
        return abandon(EIO);
    if (::close(fd) != 0) {
        const int why = errno;
        ::unlink(temporaryPath.constData());
        return fail(SystemReason(why));
    }
    if (::rename(temporaryPath.constData(), QFile::encodeName(target).constData()) != 0) {
        const int why = errno;
        ::unlink(temporaryPath.constData());
        return fail(SystemReason(why));
    }
    return true;
}

int RemoveAtomicWriteLeftovers(const QString& folder) {
    static const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QStringLiteral(".+") + QRegularExpression::escape(QLatin1String(AtomicWriteMarker)) +
        QStringLiteral("[A-Za-z0-9]{%1}").arg(kSuffixLength)));
    const QDateTime cutShort = QDateTime::currentDateTimeUtc().addSecs(-AtomicWriteLeftoverAge.count());
    const QStringList pattern{QLatin1String("*") + QLatin1String(AtomicWriteMarker) + QLatin1String("*")};
    int removed = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList(pattern, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (temporary.match(f.fileName()).hasMatch() &&
            f.fileTime(QFileDevice::FileModificationTime).toUTC() < cutShort &&
            QFile::remove(f.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace platform
