#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileReason.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <optional>
#include <utility>

namespace platform {

namespace {

// The file is kept as the list of its lines split at '\n'. A CR of a CRLF file stays at the end of
// its line, and a file ending in a line break has an empty last element, so joining the list with
// '\n' gives back the very bytes that were read.

QString lineText(const QStringList& lines, qsizetype i) {
    QString t = lines[i];
    if (i == 0 && t.startsWith(QChar(0xFEFF)))
        t.remove(0, 1);
    return t.trimmed();
}

std::optional<QString> sectionName(const QString& text) {
    if (!text.startsWith(u'['))
        return std::nullopt;
    qsizetype close = text.indexOf(u']');
    if (close < 0)
        close = text.size();
    return text.mid(1, close - 1).trimmed();
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> keyLine(const QString& text) {
    if (text.startsWith(u';') || text.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = text.indexOf(u'=');
    if (eq <= 0)
        return std::nullopt;
    KeyLine k{text.left(eq).trimmed(), text.mid(eq + 1).trimmed()};
    if (k.key.isEmpty())
        return std::nullopt;
    return k;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Lines [header, end) of a section: its header and everything up to the next header.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
    bool found() const { return header >= 0; }
};

// Number of lines that hold content: the empty element after a final line break is not a line.
qsizetype contentCount(const QStringList& lines) {
    return !lines.isEmpty() && lines.last().isEmpty() ? lines.size() - 1 : lines.size();
}

SectionRange findSection(const QStringList& lines, const QString& section, qsizetype from = 0) {
    SectionRange r;
    const qsizetype n = contentCount(lines);
    for (qsizetype i = from; i < n; ++i) {
        const auto name = sectionName(lineText(lines, i));
        if (!name)
            continue;
        if (r.found()) {
            r.end = i;
            return r;
        }
        if (sameName(*name, section))
            r.header = i;
    }
    if (r.found())
        r.end = n;
    return r;
}

struct FoundKey {
    qsizetype line = -1;
    KeyLine entry;
};

std::optional<FoundKey> findKey(const QStringList& lines, const SectionRange& r, const QString& key) {
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        if (auto k = keyLine(lineText(lines, i)); k && sameName(k->key, key))
            return FoundKey{i, *k};
    }
    return std::nullopt;
}

QString lineEnd(const QStringList& lines) {
    for (const QString& l : lines)
        if (l.endsWith(u'\r'))
            return QStringLiteral("\r");
    return {};
}

std::optional<int> parseInteger(const QString& text) {
    QString t = text.trimmed();
    if (t.startsWith(u'+'))
        t.remove(0, 1);
    const qsizetype first = t.startsWith(u'-') ? 1 : 0;
    if (first == t.size())
        return std::nullopt;
    for (qsizetype i = first; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok, 10); // fails on overflow
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The lines of a file's bytes (see above).
QStringList splitText(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    // The decoder drops a byte order mark; it is kept as the first character so a write puts it back.
    if (bytes.startsWith("\xef\xbb\xbf"))
        return (QChar(0xFEFF) + QString::fromUtf8(bytes.mid(3))).split(u'\n');
    return QString::fromUtf8(bytes).split(u'\n');
}

// Files as read, so that a file is read from disk once and not for every key asked (a start reads
// dozens of keys; with a large file that cost seconds). A file is read again only when it is no
// longer the one read: replaced, rewritten or changed in size or time by anyone else. Our own writes
// and our own restores of its time keep what we hold in step without reading it back.
class Readings {
public:
    std::optional<QStringList> lookup(const QString& fileName, const FileIdentity& now) {
        const QMutexLocker lock(&m_mutex);
        const auto it = m_files.constFind(fileName);
        if (it == m_files.cend() || !(it->identity == now))
            return std::nullopt;
        return it->lines;
    }
    void store(const QString& fileName, const FileIdentity& identity, const QStringList& lines) {
        const QMutexLocker lock(&m_mutex);
        m_files.insert(fileName, {identity, lines});
    }
    void forget(const QString& fileName) {
        const QMutexLocker lock(&m_mutex);
        m_files.remove(fileName);
    }
    void retimed(const QString& fileName, const FileIdentity& before, const FileIdentity& after) {
        const QMutexLocker lock(&m_mutex);
        const auto it = m_files.find(fileName);
        if (it != m_files.end() && it->identity == before)
            it->identity = after;
    }

private:
    struct File {
        FileIdentity identity;
        QStringList lines;
    };
    QMutex m_mutex;
    QHash<QString, File> m_files;
};

Readings& readings() {
    static Readings r;
    return r;
}

// Sets a key in the lines of a file: the line keeps its key's spelling and line end; a new key goes
// to the end of its section, a new section to the end of the file.
void setValue(QStringList& lines, const QString& section, const QString& key, const QString& value) {
    const QString cr = lineEnd(lines);
    const SectionRange r = findSection(lines, section);

    if (!r.found()) {
        // A new file ends in a line break; an existing one keeps whether it had one.
        const bool finalBreak = lines.isEmpty() || lines.last().isEmpty();
        if (!lines.isEmpty()) {
            if (finalBreak)
                lines.removeLast();
            else
                lines.last() += cr;
        }
        lines << QLatin1Char('[') + section + QLatin1Char(']') + cr << key + QLatin1Char('=') + value + cr;
        if (finalBreak)
            lines << QString();
        else
            lines.last().chop(cr.size());
        return;
    }

    if (const auto k = findKey(lines, r, key)) {
        // The line keeps its key's spelling and its own line end.
        const QString end = lines[k->line].endsWith(u'\r') ? QStringLiteral("\r") : QString();
        lines[k->line] = k->entry.key + QLatin1Char('=') + value + end;
        return;
    }

    // New key: after the section's last non-blank line, so the blank lines before the next section
    // stay where they are.
    qsizetype at = r.end;
    while (at - 1 > r.header && lineText(lines, at - 1).isEmpty())
        --at;
    const bool lastLineOfFile = at == lines.size(); // the file's last line had no line break
    if (lastLineOfFile) {
        lines[at - 1] += cr;
        lines << key + QLatin1Char('=') + value;
    } else {
        lines.insert(at, key + QLatin1Char('=') + value + cr);
    }
}

} // namespace

IniFile::IniFile(QString fileName) : m_fileName(std::move(fileName)) {}

IniFile IniFile::fromText(const QByteArray& text) {
    IniFile ini{QString()};
    ini.m_lines = splitText(text);   // split once: its keys are read one by one
    ini.m_inMemory = true;
    return ini;
}

std::optional<QStringList> IniFile::loadLines() const {
    if (m_inMemory)
        return m_lines;
    FileIdentity now;
    if (identityOf(m_fileName, now))
        if (std::optional<QStringList> lines = readings().lookup(m_fileName, now))
            return lines;
    const RegularFileRead file = ReadRegularFile(m_fileName, MaxFileSize);
    if (file.status == RegularFileRead::Missing)
        return QStringList();
    if (!file.ok())
        return std::nullopt;
    QStringList lines = splitText(file.data);
    // Kept only when the file did not change while it was read.
    if (file.unchanged)
        readings().store(m_fileName, file.identity, lines);
    return lines;
}

bool IniFile::saveLines(const QStringList& lines, QString* error) const {
    const auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_inMemory)
        return refuse(QStringLiteral("an ini text held in memory"));
    // The profile functions refuse a read-only file; a rename over it would not.
    const QFileInfo info(m_fileName);
    if (info.exists() && !info.isWritable())
        return refuse(SystemReason(EACCES));
    const QByteArray data = lines.join(u'\n').toUtf8();
    if (!WriteFileAtomically(m_fileName, data, error)) {
        readings().forget(m_fileName);
        return false;
    }
    // What we wrote is what the next reader would read: no need to read it back.
    FileIdentity written;
    if (identityOf(m_fileName, written))
        readings().store(m_fileName, written, splitText(data));
    else
        readings().forget(m_fileName);
    return true;
}

void IniFileRetimed(const QString& fileName, const FileIdentity& before, const FileIdentity& after) {
    readings().retimed(fileName, before, after);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    const QStringList lines = loadLines().value_or(QStringList());
    const SectionRange r = findSection(lines, section);
    if (!r.found())
        return def;
    const auto k = findKey(lines, r, key);
    return k ? k->entry.value : def;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
    return parseInteger(readString(section, key)).value_or(def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString& section) const {
    // As with the profile functions, a section without keys reads like a missing one.
    return !readSection(section).isEmpty();
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    const QStringList lines = loadLines().value_or(QStringList());
    const SectionRange r = findSection(lines, section);
    return r.found() && findKey(lines, r, key).has_value();
}

QStringList IniFile::readSection(const QString& section) const {
    const QStringList lines = loadLines().value_or(QStringList());
    const SectionRange r = findSection(lines, section);
    QStringList keys;
    if (!r.found())
        return keys;
    for (qsizetype i = r.header + 1; i < r.end; ++i)
        if (auto k = keyLine(lineText(lines, i)))
            keys << k->key;
    return keys;
}

QStringList IniFile::readSections() const {
    const QStringList lines = loadLines().value_or(QStringList());
    QStringList names;
    const qsizetype n = contentCount(lines);
    for (qsizetype i = 0; i < n; ++i) {
        const auto name = sectionName(lineText(lines, i));
        if (name && !names.contains(*name, Qt::CaseInsensitive))
            names << *name;
    }
    return names;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value, QString* error) {
    return writeStrings(section, {{key, value}}, error);
}

bool IniFile::writeStrings(const QString& section, const QList<std::pair<QString, QString>>& values, QString* error) {
    std::optional<QStringList> read = loadLines();
    if (!read) {
        // A file that cannot be read is never replaced by the one key written.
        if (error)
            *error = QStringLiteral("cannot be read (not a regular file, too large or not readable)");
        return false;
    }
    QStringList& lines = *read;
    for (const auto& [key, value] : values)
        setValue(lines, section, key, value);
    return saveLines(lines, error);
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    std::optional<QStringList> read = loadLines();
    if (!read)
        return false;
    QStringList& lines = *read;
    const SectionRange r = findSection(lines, section);
    if (!r.found())
        return true;
    const auto k = findKey(lines, r, key);
    if (!k)
        return true;
    lines.removeAt(k->line);
    return saveLines(lines);
}

bool IniFile::eraseSection(const QString& section) {
    std::optional<QStringList> read = loadLines();
    if (!read)
        return false;
    QStringList& lines = *read;
    bool changed = false;
    // Every copy of the section goes, else a later duplicate would take its place.
    for (SectionRange r = findSection(lines, section); r.found(); r = findSection(lines, section, r.header)) {
        lines.remove(r.header, r.end - r.header);
        changed = true;
    }
    if (!changed)
        return true;
    return saveLines(lines);
}

} // namespace platform
