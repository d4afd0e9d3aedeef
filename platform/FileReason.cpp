#include "platform/FileReason.h"

#include <system_error>

namespace platform {

QString SystemReason(int code) { return QString::fromStdString(std::generic_category().message(code)); }

QString FileReason(const QString& fileName, const QString& reason) { return fileName + QStringLiteral(": ") + reason; }

} // namespace platform
