#pragma once
// A file read and decoded on a worker thread ahead of the step that needs it, used by that step only
// while the file is still the one read: its identity (FileTimes) is taken before and after the read,
// and again when the result is taken. Anything else, and the step reads the file itself.
#include "platform/FileTimes.h"

#include <QString>

#include <future>
#include <optional>
#include <utility>

namespace platform {

template <class T>
class FileAhead {
public:
    FileAhead() = default;
    // Starts read(path) on a worker thread.
    template <class Read>
    FileAhead(const QString& path, Read read)
        : m_pending(std::async(std::launch::async, [path, read = std::move(read)] {
              Done d;
              FileIdentity after;
              const bool before = identityOf(path, d.identity);
              d.value = read(path);
              d.identified = before && identityOf(path, after) && after == d.identity;
              return d;
          })),
          m_path(path) {}

    bool pending() const { return m_pending.valid(); }
    // Waits for the worker and lets go of what it read: nothing of it outlives this call.
    void drop() {
        if (m_pending.valid())
            m_pending.get();
    }
    // Waits for the worker, then gives its result when it was read from path and the file has not
    // changed since; nothing otherwise. Either way the read-ahead is used up.
    std::optional<T> take(const QString& path) {
        if (!m_pending.valid())
            return std::nullopt;
        Done d = m_pending.get();
        FileIdentity now;
        if (path != m_path || !d.identified || !identityOf(path, now) || !(now == d.identity))
            return std::nullopt;
        return std::move(d.value);
    }

private:
    struct Done {
        bool identified = false;
        FileIdentity identity;
        T value{};
    };
    std::future<Done> m_pending;
    QString m_path;
};

} // namespace platform
