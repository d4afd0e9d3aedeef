#pragma once
// File time stamps "to the minute" and setting them back.
// A stamp is the local last-write time as "yyyy-mm-dd hh:nn" (no seconds); empty when the file is missing.
// Linux keeps no settable creation time: restoring sets the access and modification times only.
#include <QDateTime>
#include <QString>

namespace platform {

QString fileStamp(const QString& fileName);
// Parses a stamp; an invalid QDateTime when the text is not a stamp.
QDateTime parseStamp(const QString& stamp);
// Sets access and modification time of the file to the stamp (local time, seconds 0).
// Answers false, changing nothing, when the stamp is empty or invalid or the file cannot be touched.
bool restoreFileTime(const QString& fileName, const QString& stamp);

} // namespace platform
