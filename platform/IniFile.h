#pragma once
// Ini files with the semantics of the Windows profile functions:
//  - sections and keys are found without regard to letter case;
//  - a missing file, section or key gives the caller's default;
//  - writing a key keeps every other line of the file (comments, order, blank lines) as it was;
//    a new key goes to the end of its section, a new section to the end of the file;
//  - values are the text after the first '=' with surrounding blanks trimmed; no escaping;
//  - every write is saved at once and atomically (QSaveFile), in UTF-8.
#include <QString>
#include <QStringList>

namespace platform {

class IniFile {
public:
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

    // Writers answer false when the file could not be written; the file is then unchanged.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool deleteKey(const QString& section, const QString& key);
    bool eraseSection(const QString& section);

private:
    QStringList loadLines() const;
    bool saveLines(const QStringList& lines) const;

    QString m_fileName;
    QByteArray m_text;
    bool m_inMemory = false;
};

} // namespace platform
