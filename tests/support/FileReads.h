#pragma once
// Counts how often files of a folder are opened for reading and closed again, as the kernel sees it
// (inotify on the folder: a file replaced by a rename is still counted under its name).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

class FileReads {
public:
    explicit FileReads(const QString& folder) {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FileReads() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileReads(const FileReads&) = delete;
    FileReads& operator=(const FileReads&) = delete;

    bool active() const { return m_fd >= 0; }

    // Reads of the file of that name since the last call.
    int take(const QString& fileName) {
        const QByteArray wanted = QFile::encodeName(fileName);
        int count = 0;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && wanted == QByteArray(e->name))
                    ++count;
                at += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
        return count;
    }

private:
    int m_fd = -1;
};
