#pragma once
// Dates a file's last change back, as a write the program was killed in long ago leaves it, or
// ahead. Tells the clean-up of such leftovers from a write another running copy is making now.
#include <QFile>
#include <QString>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace testsupport {

// The file's access and change times set to `seconds` before now (negative: after). False when the
// system refused.
inline bool SetFileAge(const QString& path, long seconds) {
    const std::time_t when = std::time(nullptr) - seconds;
    const timespec times[2] = {{when, 0}, {when, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Two minutes: past the age at which a temporary file counts as left behind.
inline constexpr long AbandonedAge = 120;

} // namespace testsupport
