#pragma once
// Readable failure output for Qt values GoogleTest would print as raw bytes: a QVariant shows its
// type and value (a text in quotes, as QStringPrinter prints it), so a row of a catalogue reads
// {#1, "b", 3.5} and a number stored as text stands out; a QByteArray or QByteArrayView (and a C
// string compared with a QByteArray) shows as escaped text, a QMap with its keys. Lists of variants
// and lists of rows print through GoogleTest's own container printing. Every test source gets this
// header (and through it QStringPrinter.h) from the build, so no comparison of Qt values prints bytes.
#include "support/QStringPrinter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QVariant>
#include <gtest/gtest-printers.h>

#include <algorithm>
#include <ostream>
#include <string>

// Bytes as text in quotes, with anything that is not printable ASCII escaped; a long array (a whole
// file) shows its first 200 bytes and its size.
inline void PrintTo(QByteArrayView bytes, std::ostream* os) {
    constexpr qsizetype shownAtMost = 200;
    std::string shown;
    static const char hex[] = "0123456789abcdef";
    for (const char ch : bytes.first(std::min(bytes.size(), shownAtMost))) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += char(c);
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c < 0x20 || c >= 0x7F) {
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 15];
        } else {
            shown += char(c);
        }
    }
    *os << "b\"" << shown << '"';
    if (bytes.size() > shownAtMost)
        *os << "... (" << bytes.size() << " bytes)";
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os) { PrintTo(QByteArrayView(bytes), os); }

namespace testing::internal {
// A C string compared with a QByteArray is bytes to read, printed as the array beside it prints.
template <>
class FormatForComparison<const char*, QByteArray> {
public:
    static std::string Format(const char* bytes) { return PrintToString(QByteArrayView(bytes)); }
};
template <>
class FormatForComparison<char*, QByteArray> : public FormatForComparison<const char*, QByteArray> {};
} // namespace testing::internal

// A map with its keys: GoogleTest would print its values alone.
template <class Key, class Value>
void PrintTo(const QMap<Key, Value>& map, std::ostream* os) {
    *os << '{';
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        *os << (it == map.cbegin() ? " " : ", ") << ::testing::PrintToString(it.key()) << ": "
            << ::testing::PrintToString(it.value());
    }
    *os << " }";
}

inline void PrintTo(const QVariant& v, std::ostream* os) {
    if (!v.isValid()) {
        *os << "(invalid)";
        return;
    }
    if (v.isNull()) {
        *os << "NULL(" << v.typeName() << ')';
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QString:
        PrintTo(v.toString(), os);
        return;
    case QMetaType::QByteArray:
        PrintTo(v.toByteArray(), os);
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        // Every digit a double has: two values that print alike are alike.
        *os << QString::number(v.toDouble(), 'g', 17).toStdString();
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        *os << '#' << v.toString().toStdString();
        return;
    default:
        break;
    }
    *os << v.typeName() << '(';
    PrintTo(v.toString(), os);
    *os << ')';
}
