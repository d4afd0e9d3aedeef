#pragma once
// The call of the calculation library: the library is loaded from the program folder by absolute
// path for each calculation, its export `Moment` fills the output block, and it is freed again.
#include "core/CommonUnit.h"
#include "moment/MomentBlock.h"

#include <QString>

enum class MomentCallResult { Ok, LibraryMissing, ExportMissing };

// Fills `out` from `in`. When the library or its export is missing, `out` stays as passed and the
// answer says which; the form then reports MSGMomentMissing and shows no results.
MomentCallResult CallMomentLibrary(const moment::TMomentBlock& in, moment::TMomentBlock& out,
                                   const QString& libraryPath = AppPath + QStringLiteral("libMoment.so"));
