#include "core/MomentCall.h"

#include "platform/SharedLibrary.h"

#include <QFile>
#include <sys/stat.h>

namespace {

// The library stays loaded between calculations; its file's identity says whether the file is still
// the one loaded. A file replaced (by an update, or by hand) is loaded again at the next call, exactly
// as when the library was loaded for every call.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

bool identityOf(const QString& path, FileIdentity& id) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    id = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return true;
}

struct LoadedLibrary {
    QString path;
    FileIdentity identity;
    platform::SharedLibrary library;
    moment::MomentFunction moment = nullptr;

    void forget() {
        library.unload();
        moment = nullptr;
        path.clear();
    }
};

LoadedLibrary& loaded() {
    static LoadedLibrary l;
    return l;
}

} // namespace

MomentCallResult CallMomentLibrary(const moment::TMomentBlock& in, moment::TMomentBlock& out,
                                   const QString& libraryPath) {
    LoadedLibrary& l = loaded();
    FileIdentity now;
    if (!identityOf(libraryPath, now)) {
        l.forget();
        return MomentCallResult::LibraryMissing;
    }
    if (l.path != libraryPath || !(l.identity == now) || !l.library.isLoaded()) {
        // Unloaded first: the loader would otherwise hand back the old object for the same name.
        l.forget();
        if (!l.library.load(libraryPath))
            return MomentCallResult::LibraryMissing;
        l.path = libraryPath;
        l.identity = now;
        l.moment = reinterpret_cast<moment::MomentFunction>(l.library.symbol("Moment"));
    }
    if (!l.moment)
        return MomentCallResult::ExportMissing;
    // The library gets a copy, so the caller's block is untouched whatever the library does.
    const moment::TMomentBlock input = in;
    l.moment(&out, &input);
    return MomentCallResult::Ok;
}

void UnloadMomentLibrary() { loaded().forget(); }
