#pragma once
// The call of the calculation library: the library is loaded from the program folder by absolute
// path and its export `Moment` fills the output block. It stays loaded between calls; when its file
// is no longer the one loaded (device, inode, size or modification time changed), the next call loads
// it again, so a replaced library takes effect at the next calculation.
#include "core/CommonUnit.h"
#include "moment/MomentBlock.h"
#include "platform/SharedLibrary.h"

#include <QString>

using MomentCallResult = platform::LibraryStatus;

// Fills `out` from `in`. When the library or its export is missing, `out` stays as passed and the
// answer says which; the form then reports MSGMomentMissing and shows no results.
MomentCallResult CallMomentLibrary(const moment::TMomentBlock& in, moment::TMomentBlock& out,
                                   const QString& libraryPath = AppPath + QStringLiteral("libMoment.so"));
// Frees the loaded library (the next call loads it again).
void UnloadMomentLibrary();
