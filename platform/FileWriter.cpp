/*
 * Writes a file through a raw descriptor and turns each failure into the system's words through
 * SystemReason. FileWriter holds the descriptor, plus the name of a file that was opened and not
 * yet finished: open or openNewPrivate begins a file, write appends to it, finish syncs and closes
 * it, and discard removes it while it is unfinished. The two size-limit helpers work on state that
 * belongs to the whole process.
 */
#include "platform/FileWriter.h"

#include "platform/FileReason.h"

#include <QFile>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

namespace platform {

namespace {

// Always answers false, so callers can write "return fail(...)"; error may be null when the caller
// wants no reason.
bool fail(QString* error, int code) {
    if (error)
        *error = SystemReason(code);
    return false;
}

} // namespace

void FailWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

bool ExceedsFileSizeLimit(qint64 bytes) {
    rlimit limit{};
    // Zero bytes, a failed query or an unlimited limit never count as exceeding the limit.
    return bytes > 0 && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(bytes) > limit.rlim_cur;
}

bool WriteAll(int fd, const QByteArray& data) {
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        // A short write is followed by another: the one that fails says why.
        done += n;
    }
    return true;
}

FileWriter::~FileWriter() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileWriter::openWith(const QString& fileName, int flags, unsigned mode, QString* error) {
    // A second open on the same writer first removes the file the first open left unfinished.
    discard();
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, mode_t(mode));
    if (fd < 0)
        return fail(error, errno);
    m_fd = fd;
    m_fileName = fileName;
    return true;
}

bool FileWriter::open(const QString& fileName, QString* error) { return openWith(fileName, O_TRUNC, 0666, error); }

bool FileWriter::openNewPrivate(const QString& fileName, QString* error) { return openWith(fileName, O_EXCL, 0600, error); }

bool FileWriter::write(const QByteArray& data, QString* error) {
    if (m_fd < 0)
        return fail(error, EBADF);
    return WriteAll(m_fd, data) || fail(error, errno);
}

bool FileWriter::finish(QString* error) {
    if (m_fd < 0)
        return fail(error, EBADF);
    // A file system that takes the data first and finds the disk full later says so here.
    const int fd = std::exchange(m_fd, -1);
    if (::fsync(fd) != 0) {
        const int why = errno;
        ::close(fd);
        return fail(error, why);
    }
    if (::close(fd) != 0)
        return fail(error, errno);
    m_fileName.clear();   // finished: no longer ours to discard
    return true;
}

void FileWriter::discard() {
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_fileName.isEmpty())
        ::unlink(QFile::encodeName(std::exchange(m_fileName, {})).constData());
}

} // namespace platform
