#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace platform {

bool WriteFileAtomically(const QString& fileName, const QByteArray& data, QString* error) {
    QSaveFile out(fileName);
    const auto fail = [&]() {
        if (error)
            *error = out.errorString();
        out.cancelWriting();
        return false;
    };
    if (!out.open(QIODevice::WriteOnly))
        return fail();
    if (out.write(data) != data.size())
        return fail();
    // A write cut short by a full disk or a size limit can leave the buffer flushed in part without
    // an error; commit would then put a truncated file in place of the old one.
    if (!out.flush() || out.size() != data.size())
        return fail();
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace platform
