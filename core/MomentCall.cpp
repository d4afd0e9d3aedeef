#include "core/MomentCall.h"

namespace {

platform::LibraryExport& library() {
    static platform::LibraryExport l("Moment");
    return l;
}

} // namespace

MomentCallResult CallMomentLibrary(const moment::TMomentBlock& in, moment::TMomentBlock& out,
                                   const QString& libraryPath) {
    MomentCallResult status;
    const auto moment = reinterpret_cast<moment::MomentFunction>(library().resolve(libraryPath, status));
    if (!moment)
        return status;
    // The library gets a copy, so the caller's block is untouched whatever the library does.
    const moment::TMomentBlock input = in;
    moment(&out, &input);
    return MomentCallResult::Ok;
}

void UnloadMomentLibrary() { library().unload(); }
