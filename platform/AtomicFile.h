#pragma once
// Files the program writes are replaced in one step: readers see the old file or the new one,
// never a half-written one.
#include <QByteArray>
#include <QString>

namespace platform {

// Writes data to fileName through a temporary file that replaces it on success. False (with the
// reason in *error) when anything fails; the old file is then untouched.
bool WriteFileAtomically(const QString& fileName, const QByteArray& data, QString* error = nullptr);

// Removes what a write of fileName that was cut short (the program killed) can leave beside it: the
// temporary "<name>.XXXXXX" (six letters or digits). Answers how many files were removed.
int RemoveAtomicWriteLeftovers(const QString& fileName);

} // namespace platform
