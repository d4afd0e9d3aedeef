#pragma once
// How the program says why a file could not be read or written: "<file>: <reason>", the reason in
// the system's own words where the system gave one. The platform writers hand out the bare reason;
// the caller, who knows which file the user should hear of, names it.
#include <QString>

namespace platform {

// The system's words for an errno value ("No space left on device").
QString SystemReason(int code);

// "<fileName>: <reason>".
QString FileReason(const QString& fileName, const QString& reason);
inline QString FileReason(const QString& fileName, int code) { return FileReason(fileName, SystemReason(code)); }

} // namespace platform
