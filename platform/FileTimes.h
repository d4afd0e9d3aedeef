#pragma once
// File time stamps "to the minute" and setting them back.
// A stamp is the local last-write time as "yyyy-mm-dd hh:nn" (no seconds); empty when the file is missing.
// Linux keeps no settable creation time: restoring sets the access and modification times only.
#include <QDateTime>
#include <QString>

#include <sys/types.h>
#include <ctime>

namespace platform {

QString fileStamp(const QString& fileName);
// Parses a stamp; an invalid QDateTime when the text is not a stamp.
QDateTime parseStamp(const QString& stamp);
// Sets access and modification time of the file to the stamp (local time, seconds 0).
// Answers false, changing nothing, when the stamp is empty or invalid or the file cannot be touched.
bool restoreFileTime(const QString& fileName, const QString& stamp);

// What tells one state of a file from another: device, inode, size, modification time and status
// change time (to the nanosecond). A file replaced or rewritten has another identity; the status
// change time also moves when a writer sets the modification time back.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};
// False when the file cannot be examined.
bool identityOf(const QString& path, FileIdentity& id);
// The identity of an open file (a descriptor).
bool identityOf(int fd, FileIdentity& id);

} // namespace platform
