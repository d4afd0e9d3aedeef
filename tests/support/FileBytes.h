#pragma once
// A file's bytes as they are on disk, to tell a file left byte for byte as it was; empty when it
// cannot be read.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testsupport
