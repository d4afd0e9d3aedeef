#pragma once
// Files the program writes are replaced in one step: readers see the old file or the new one,
// never a half-written one.
#include <QByteArray>
#include <QString>

namespace platform {

// Writes data to fileName through a temporary file that replaces it on success. False (with the
// reason in *error) when anything fails; the old file is then untouched.
bool WriteFileAtomically(const QString& fileName, const QByteArray& data, QString* error = nullptr);

} // namespace platform
