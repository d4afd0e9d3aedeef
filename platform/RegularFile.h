#pragma once
// Reading a file the program is given from outside (settings, language file, pictures): only a
// regular file is read, a link followed to its target, and never more than the caller's bound. A FIFO,
// a device (a link to /dev/zero), a socket or a folder is refused without being read, so none can
// stall the program or make it allocate without end; the size a file reports is never trusted.
#include "platform/FileTimes.h"

#include <QByteArray>
#include <QString>

namespace platform {

struct RegularFileRead {
    enum Status {
        Read,      // data holds the whole file
        Missing,   // no file of that name (a link to nothing included)
        Refused,   // not a regular file, larger than the bound, or not readable
    };
    Status status = Missing;
    QByteArray data;
    // The file's identity while it was read; unchanged when it was the same before and after.
    FileIdentity identity;
    bool unchanged = false;

    bool ok() const { return status == Read; }
};

// Reads the whole of path when it is a regular file of at most maxBytes bytes.
RegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes);

} // namespace platform
