#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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

int RemoveAtomicWriteLeftovers(const QString& fileName) {
    const QFileInfo target(fileName);
    const QDir folder = target.absoluteDir();
    // QSaveFile's temporary file: the name, a dot and six letters or digits.
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    int removed = 0;
    for (const QFileInfo& f : folder.entryInfoList({target.fileName() + QStringLiteral(".??????")},
                                                   QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (temporary.match(f.fileName()).hasMatch() && QFile::remove(f.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace platform
