#include "platform/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

RegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes) {
    RegularFileRead r;
    if (path.isEmpty())
        return r;
    // Non-blocking, so opening a FIFO without a writer returns at once; it is refused below. The
    // flag has no effect on the reads of a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.status = errno == ENOENT || errno == ENOTDIR ? RegularFileRead::Missing : RegularFileRead::Refused;
        return r;
    }
    r.status = RegularFileRead::Refused;
    struct stat st {};
    FileIdentity before;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes || !identityOf(fd, before)) {
        ::close(fd);
        return r;
    }
    // The size is a hint for the buffer only: a file may grow while it is read, and some report 0.
    QByteArray data;
    data.resize(qsizetype(std::min<qint64>(st.st_size, maxBytes)) + 1);
    qint64 total = 0;
    for (;;) {
        if (total == data.size()) {
            if (total > maxBytes)
                break;   // one byte beyond the bound is enough to know
            data.resize(qsizetype(std::min<qint64>(std::max<qint64>(total * 2, 4096), maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, data.data() + total, size_t(data.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return r;
        }
        if (n == 0)
            break;
        total += n;
    }
    FileIdentity after;
    r.unchanged = identityOf(fd, after) && after == before;
    ::close(fd);
    if (total > maxBytes)
        return r;
    data.truncate(qsizetype(total));
    r.status = RegularFileRead::Read;
    r.data = std::move(data);
    r.identity = before;
    return r;
}

} // namespace platform
