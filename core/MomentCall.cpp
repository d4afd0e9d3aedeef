#include "core/MomentCall.h"

#include "platform/FileTimes.h"
#include "platform/SharedLibrary.h"

namespace {

// The library stays loaded between calculations; its file's identity says whether the file is still
// the one loaded. A file replaced (by an update, or by hand) is loaded again at the next call, exactly
// as when the library was loaded for every call.
struct LoadedLibrary {
    QString path;
    platform::FileIdentity identity;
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
    platform::FileIdentity now;
    if (!platform::identityOf(libraryPath, now)) {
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
