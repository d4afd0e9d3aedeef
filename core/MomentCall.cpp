#include "core/MomentCall.h"

#include "platform/SharedLibrary.h"

MomentCallResult CallMomentLibrary(const moment::TMomentBlock& in, moment::TMomentBlock& out,
                                   const QString& libraryPath) {
    platform::SharedLibrary library;
    if (!library.load(libraryPath))
        return MomentCallResult::LibraryMissing;
    const auto moment = reinterpret_cast<moment::MomentFunction>(library.symbol("Moment"));
    if (!moment)
        return MomentCallResult::ExportMissing;
    // The library gets a copy, so the caller's block is untouched whatever the library does.
    const moment::TMomentBlock input = in;
    moment(&out, &input);
    return MomentCallResult::Ok;
}
