#pragma once
// Files the program writes are replaced in one step: readers see the old file or the new one,
// never a half-written one.
#include <QByteArray>
#include <QString>

#include <chrono>

namespace platform {

// The marker in the name of the program's own temporary files: "<name>.kvs-tmp-" and six letters
// or digits. No person names a file so, so only the program's own leftovers are ever removed.
inline constexpr char AtomicWriteMarker[] = ".kvs-tmp-";

// What a write does with a symbolic link in the file's place.
enum class LinkInPlace {
    Followed,   // its target is replaced, the link stays (a file the user may keep elsewhere)
    Replaced,   // the link itself is replaced by the file, its target untouched (a file whose every
                // byte is the program's own: written through a link, it would overwrite another file)
};

// A temporary file last changed this long ago belongs to a write that was cut short (the program
// killed): a write in progress, of this copy or of another copy of the program running beside it,
// changes its file within moments and renames it within seconds.
inline constexpr std::chrono::seconds AtomicWriteLeftoverAge{60};

// Writes data to fileName through a temporary file "<name>.kvs-tmp-XXXXXX" in the same folder that
// replaces it on success, once all of it is on the disk. An existing file keeps its permissions; a
// new one (or one in a link's place) gets the usual ones (0666 less the umask). False (with the
// system's reason in *error, the file not named: FileReason names it) when anything fails; the old
// file is then untouched and no temporary file is left. Before writing it removes the folder's
// leftovers of writes cut short (RemoveAtomicWriteLeftovers).
bool WriteFileAtomically(const QString& fileName, const QByteArray& data, QString* error = nullptr,
                         LinkInPlace link = LinkInPlace::Followed);

// Removes from folder what writes that were cut short left there: temporary files
// "<name>.kvs-tmp-XXXXXX" of any name, last changed more than AtomicWriteLeftoverAge ago. A younger
// one (or one dated ahead of this clock) may be a write in progress and stays; so does every other
// file, whatever its name. Answers how many were removed.
int RemoveAtomicWriteLeftovers(const QString& folder);

} // namespace platform
