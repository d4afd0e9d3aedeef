/*
 * Scrambles history bytes with two interleaved running keys, writes a [History] section as UTF-8
 * text and parses such text back into a HistoryDocument. Saving runs BuildHistoryText and then
 * ScrambleHistoryData; opening runs UnscrambleHistoryData and then ParseHistoryText. The file
 * wrappers read a whole file, apply one transform and replace the file atomically.
 */
#include "core/history/HistoryFile.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const QString kSection = QStringLiteral("History");
const QString kSeparatorKey = QStringLiteral("DecimalSeparator");

// The key advances from the scrambled byte, which the scrambler has just after its XOR and the
// unscrambler just before it. Both directions therefore walk the same key sequence, and the result
// is cut to 8 bits.
uint8_t nextKey(uint8_t key, uint8_t scrambled) {
    return uint8_t((unsigned(key) + scrambled) * history::Multiplier + history::Addend);
}

// Only the low 16 bits of the size fit Count, so a 65537-byte array has just its first byte
// transformed.
uint16_t transformedCount(const QByteArray& data) {
    return uint16_t(data.size() & 0xFFFF);
}

bool rewriteFile(const QString& fileName, void (*transform)(QByteArray&)) {
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    in.close();
    transform(data);
    return platform::WriteFileAtomically(fileName, data);
}

// One invalid UTF-8 sequence anywhere makes the whole text Latin-1, which maps each byte to one
// character.
QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

bool ScrambleBuffer(char* Buffer, uint16_t Count, uint8_t SeedEven, uint8_t SeedOdd) {
    uint8_t keys[2] = {SeedEven, SeedOdd};
    // Bytes 0, 2, 4 chain through keys[0] starting from SeedEven, and bytes 1, 3, 5 through
    // keys[1] starting from SeedOdd. Each key changes only after a byte of its own parity.
    for (unsigned i = 0; i < Count; ++i) {
        uint8_t& key = keys[i & 1u];
        const auto s = uint8_t(uint8_t(Buffer[i]) ^ key);
        Buffer[i] = char(s);
        key = nextKey(key, s);
    }
    return true;
}

bool UnscrambleBuffer(char* Buffer, uint16_t Count, uint8_t SeedEven, uint8_t SeedOdd) {
    uint8_t keys[2] = {SeedEven, SeedOdd};
    for (unsigned i = 0; i < Count; ++i) {
        uint8_t& key = keys[i & 1u];
        const auto s = uint8_t(Buffer[i]);
        Buffer[i] = char(s ^ key);
        key = nextKey(key, s);
    }
    return true;
}

void ScrambleHistoryData(QByteArray& data) {
    ScrambleBuffer(data.data(), transformedCount(data), history::SeedEven, history::SeedOdd);
}

void UnscrambleHistoryData(QByteArray& data) {
    UnscrambleBuffer(data.data(), transformedCount(data), history::SeedEven, history::SeedOdd);
}

bool ScrambleHistoryFile(const QString& FileName) { return rewriteFile(FileName, ScrambleHistoryData); }

bool UnscrambleHistoryFile(const QString& FileName) { return rewriteFile(FileName, UnscrambleHistoryData); }

QByteArray BuildHistoryText(const QList<HistoryEntry>& entries, QChar decimalSeparator) {
    QString text = QLatin1Char('[') + kSection + QLatin1String("]\r\n");
    for (const HistoryEntry& e : entries)
        text += oneLine(e.key) + QLatin1Char('=') + oneLine(e.value) + QLatin1String("\r\n");
    // Written last because ParseHistoryText marks a document complete only when this key is its
    // final non-empty line.
    text += kSeparatorKey + QLatin1Char('=') + decimalSeparator + QLatin1String("\r\n");
    return text.toUtf8();
}

std::optional<QString> HistoryDocument::value(const QString& key) const {
    const auto it = values.constFind(key.toLower());
    if (it == values.cend())
        return std::nullopt;
    return *it;
}

bool HistoryDocument::withinLimits() const {
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Keys are already lower-case, so the suffix test needs no folding. A value that is not a
        // number passes: "g.rowcount=abc" is within limits, while "g.rowcount=300" is not.
        const bool rows = it.key().endsWith(QLatin1String(".rowcount"));
        if (!rows && !it.key().endsWith(QLatin1String(".colcount")))
            continue;
        bool ok = false;
        const qlonglong n = it.value().toLongLong(&ok);
        if (ok && n > (rows ? history::MaxGridRows : history::MaxGridColumns))
            return false;
    }
    return true;
}

QChar HistoryDocument::decimalSeparator() const {
    return decimalSeparatorValue.isEmpty() || decimalSeparatorValue == QLatin1String(".") ? QLatin1Char('.')
                                                                                         : QLatin1Char(',');
}

HistoryDocument ParseHistoryText(const QByteArray& plain) {
    HistoryDocument doc;
    enum class Where { Before, Inside, After } where = Where::Before;
    QString lastLineKey;
    bool lastLineInside = false;
    for (QString line : decode(plain).split(QLatin1Char('\n'))) {
        line = line.trimmed();   // also drops the CR of CR LF
        if (line.isEmpty())
            continue;
        // Cleared on every non-empty line, including headers and lines outside the section. Only a
        // separator line that is the file's last non-empty line makes the document complete.
        lastLineKey.clear();
        lastLineInside = false;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // A header of another name met before [History] is passed over; once Inside, any
            // header ends reading for good.
            if (where == Where::Inside)
                where = Where::After;   // a repeated section is not read, as with profile files
            else if (where == Where::Before && name.compare(kSection, Qt::CaseInsensitive) == 0)
                where = Where::Inside;
            continue;
        }
        if (where != Where::Inside)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // Drops lines without '=' and lines that start with it, such as "=5".
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key.isEmpty())
            continue;
        // A repeated key still counts as the last line, so a duplicate DecimalSeparator at the end
        // keeps the file complete even though its value is ignored.
        lastLineKey = key;
        lastLineInside = true;
        const QString lower = key.toLower();
        if (doc.values.contains(lower))
            continue;
        doc.values.insert(lower, value);
        if (key.compare(kSeparatorKey, Qt::CaseInsensitive) == 0)
            doc.decimalSeparatorValue = value;
        else
            ++doc.componentEntries;
    }
    // True only when a key was stored, so a [History] header with no usable lines gives false.
    doc.hasSection = !doc.values.isEmpty();
    doc.complete = lastLineInside && lastLineKey.compare(kSeparatorKey, Qt::CaseInsensitive) == 0;
    return doc;
}

QString HistoryKeyOfFile(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    // For "run.v2.abcdefghijkl" the key is "abcdefghij": the text after the last dot counts, and
    // it is cut to 10 characters.
    return name.mid(dot + 1).left(10);
}
