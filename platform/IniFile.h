#pragma once
// Ini files with the semantics of the Windows profile functions:
//  - sections and keys are found without regard to letter case;
//  - a missing file, section or key gives the caller's default; so does a file that cannot be read
//    (not a regular file, larger than MaxFileSize, unreadable), which a write then leaves alone;
//  - writing a key keeps every other line of the file (comments, order, blank lines) as it was;
//    a new key goes to the end of its section, a new section to the end of the file;
//  - values are the text after the first '=' with surrounding blanks trimmed; no escaping;
//  - every write is saved at once and atomically (WriteFileAtomically), in UTF-8;
//  - a file is read from disk once and again only when it changed (its identity: device, inode, size,
//    modification time), not for every key.
#include "platform/FileTimes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace platform {

class IniFile {
public:
    // Far beyond any settings file: a larger one is not read.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    explicit IniFile(QString fileName);
    // An ini text held in memory (a downloaded file before it is trusted); its writers answer false.
    static IniFile fromText(const QByteArray& text);

    const QString& fileName() const { return m_fileName; }

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    // Decimal integers; text that is not an integer (or a missing key) gives the default.
    int readInteger(const QString& section, const QString& key, int def) const;
    // True when the integer value is not 0; written as 1 or 0.
    bool readBool(const QString& section, const QString& key, bool def) const;

    // A section without keys counts as missing, as with the profile functions.
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSection(const QString& section) const;   // key names, in file order
    QStringList readSections() const;

    // Writers answer false when the file could not be written; the file is then unchanged. `error`,
    // when given, receives the reason (the system's where it gave one; FileReason names the file).
    bool writeString(const QString& section, const QString& key, const QString& value, QString* error = nullptr);
    // Several keys of one section in one write: all of them or none.
    bool writeStrings(const QString& section, const QList<std::pair<QString, QString>>& values,
                      QString* error = nullptr);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool deleteKey(const QString& section, const QString& key);
    bool eraseSection(const QString& section);

private:
    // Nothing when the file exists but cannot be read; an empty list when it is missing.
    std::optional<QStringList> loadLines() const;
    bool saveLines(const QStringList& lines, QString* error = nullptr) const;

    QString m_fileName;
    QStringList m_lines;   // of an ini text held in memory
    bool m_inMemory = false;
};

// A file's times were set by us (restoreFileTime) and nothing else changed: what was read of it
// still holds.
void IniFileRetimed(const QString& fileName, const FileIdentity& before, const FileIdentity& after);

} // namespace platform
