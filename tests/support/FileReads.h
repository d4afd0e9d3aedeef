#pragma once
// What the kernel tells of the files of some folders (inotify; a file replaced by a rename is still
// told under its name).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

// The names of the files that the events of `mask` happened to in the folders, in order.
class FolderEvents {
public:
    FolderEvents(const QStringList& folders, std::uint32_t mask) {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString& folder : folders)
            if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), mask) < 0) {
                ::close(m_fd);
                m_fd = -1;
            }
    }
    ~FolderEvents() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    bool active() const { return m_fd >= 0; }

    // The names told since the last call.
    QStringList take() {
        QStringList names;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0)
                    names << QFile::decodeName(QByteArray(e->name));
                at += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
        return names;
    }

private:
    int m_fd = -1;
};

// Counts how often files of a folder are opened for reading and closed again, as the kernel sees it.
class FileReads : public FolderEvents {
public:
    explicit FileReads(const QString& folder) : FolderEvents({folder}, IN_CLOSE_NOWRITE) {}

    // Reads of the file of that name since the last call.
    int take(const QString& fileName) { return int(FolderEvents::take().count(fileName)); }
};
