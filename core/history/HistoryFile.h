#pragma once
// The history file as bytes: the scrambling, the text of one [History] section of key=value lines
// and its parsing. Nothing here touches a window, so the format is tested on its own.
//
// The file is text in the layout of an ini file with one section, lines ending in CR LF, stored
// scrambled. It is written in UTF-8; a file that is not valid UTF-8 is read as Latin-1.
#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The constants of the scrambling. They are part of the file format: every file ever written
// depends on them, so they never change.
namespace history {
constexpr uint8_t SeedEven = 0xA7;    // running key of the bytes at even positions starts here
constexpr uint8_t SeedOdd = 0x3C;     // ... and of those at odd positions here
constexpr uint8_t Multiplier = 0x6D;
constexpr uint8_t Addend = 0x35;

// What a form's string grid can hold, and the largest file the reader takes (the file of the
// largest form is a few kilobytes). A file beyond them is no file of ours: restoring a grid of the
// size it claims would take minutes and gigabytes, so it is refused as unusable.
constexpr int MaxGridRows = 256;
constexpr int MaxGridColumns = 64;
constexpr qint64 MaxFileSize = 1 << 20;
// More entries than any list of a form holds: a choice beyond it is no choice a form ever saved.
constexpr int MaxListEntries = 4096;
} // namespace history

// Transform Count bytes of Buffer in place. Each byte is XORed with the running key of its
// position's parity; that key then becomes (key + scrambled byte) * Multiplier + Addend, modulo
// 256. Both always answer true.
bool ScrambleBuffer(char* Buffer, uint16_t Count, uint8_t SeedEven, uint8_t SeedOdd);
bool UnscrambleBuffer(char* Buffer, uint16_t Count, uint8_t SeedEven, uint8_t SeedOdd);

// The whole content of a file, with the format's seeds. Only the first (size modulo 65536) bytes
// are transformed, so a file of exactly 65536 bytes stays as it is.
void ScrambleHistoryData(QByteArray& data);
void UnscrambleHistoryData(QByteArray& data);

// Rewrite a file scrambled or unscrambled, atomically. False when it cannot be read or written;
// the file is then unchanged.
bool ScrambleHistoryFile(const QString& FileName);
bool UnscrambleHistoryFile(const QString& FileName);

struct HistoryEntry {
    QString key;     // component name + property path ("CBLx.Text")
    QString value;   // written after '=' as it stands
};

// The plain text of a history file: "[History]", one line per entry, then "DecimalSeparator=" and
// the separator. A line break inside a value would end the line early, so it is written as a blank.
QByteArray BuildHistoryText(const QList<HistoryEntry>& entries, QChar decimalSeparator);

// A parsed history text, read like an ini file: section and key names compare without regard to
// letter case, blanks around names and values are dropped, the first occurrence of a key counts.
struct HistoryDocument {
    bool hasSection = false;   // a [History] section with at least one key
    // The last line of the file is the DecimalSeparator line the writer always ends with: a file
    // cut short loses it.
    bool complete = false;
    QString decimalSeparatorValue;           // as read; empty when the key is missing
    QHash<QString, QString> values;          // lower-cased key -> value, section [History] only
    int componentEntries = 0;                // keys other than DecimalSeparator

    std::optional<QString> value(const QString& key) const;
    // False when a grid's row or column count is a number beyond what a form's grid can hold.
    bool withinLimits() const;
    // '.' when the file says "." or has no separator line, ',' for anything else.
    QChar decimalSeparator() const;
};

HistoryDocument ParseHistoryText(const QByteArray& plain);

// The history key of a chosen file: the text after the last '.' of its name (the folders are not
// searched), at most 10 characters; empty when the name has no '.'.
QString HistoryKeyOfFile(const QString& fileName);
