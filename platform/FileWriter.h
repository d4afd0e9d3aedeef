#pragma once
// A file written as its data arrives (a download, piece by piece). Every piece goes straight to the
// system, unbuffered: a write that fails (a full disk, a size limit) fails at that piece with the
// system's reason, not later in a flush that has lost it.
#include <QByteArray>
#include <QString>

namespace platform {

class FileWriter {
public:
    FileWriter() = default;
    ~FileWriter();   // a file not finished is closed as it stands
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Every writer answers false with the system's reason in *error (the file not named: FileReason
    // names it).
    // Creates fileName, or empties it; a new file gets the usual permissions (0666 less the umask).
    bool open(const QString& fileName, QString* error = nullptr);
    // Creates fileName readable and writable by its owner alone; an existing file is left alone.
    bool openNewPrivate(const QString& fileName, QString* error = nullptr);
    // Appends all of data.
    bool write(const QByteArray& data, QString* error = nullptr);
    // Everything on the disk, then the file closed.
    bool finish(QString* error = nullptr);
    // Closes and removes the file unless it was finished: a write that failed or was stopped leaves
    // nothing.
    void discard();

private:
    bool openWith(const QString& fileName, int flags, unsigned mode, QString* error);

    int m_fd = -1;
    QString m_fileName;   // opened and not finished
};

// From here on a write past the process's file size limit (a shell's `ulimit -f`) fails with EFBIG,
// as on a full disk, and every writer says "File too large" and leaves nothing half-written; at the
// signal's default action the system would end the process in the middle of the write. The
// disposition belongs to the whole process, so a program sets it once, at the start of its main routine.
void FailWritesPastFileSizeLimit();

// True when a file of `bytes` reaches past the process's file size limit (the soft limit a shell's
// `ulimit -f` sets): its last bytes could not be written again. A file changed in place and put
// right by writing its old bytes back (SQLite's catalogue, rolling back) must not be written at all.
bool ExceedsFileSizeLimit(qint64 bytes);

// Writes all of data to fd, again after an interrupted call. False with errno set (EIO when the
// system took nothing and said nothing).
bool WriteAll(int fd, const QByteArray& data);

} // namespace platform
