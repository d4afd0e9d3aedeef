#pragma once
// Readable failure output for Qt strings: GoogleTest would print a QString as its raw bytes, a
// QLatin1String or QStringView as a list of characters, and a literal compared with a QString as its
// address. The text is shown in quotes as UTF-8, with quotes, backslashes and control characters
// escaped, so an empty text, trailing blanks or a line break stand out. A QStringList prints as a list
// of these. Include it before any assertion on a QString in a test source.
#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <gtest/gtest-printers.h>

#include <ostream>
#include <string>

inline void PrintTo(QStringView s, std::ostream* os) {
    QString shown;
    shown.reserve(s.size() + 2);
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\')
            shown += QLatin1Char('\\') + c;
        else if (u == u'\n')
            shown += QLatin1String("\\n");
        else if (u == u'\t')
            shown += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7F)
            shown += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    *os << '"' << shown.toStdString() << '"';
}

inline void PrintTo(const QString& s, std::ostream* os) { PrintTo(QStringView(s), os); }
inline void PrintTo(QLatin1String s, std::ostream* os) { PrintTo(QString(s), os); }

// A C string compared with a QString (EXPECT_EQ(text, "German"), u"German") is text: printed as the
// QString beside it prints, not as the address GoogleTest shows for any other pairing than std::string.
namespace testsupport {
template <class Char>
class CStringBesideQString {
public:
    static std::string Format(const Char* text) { return ::testing::PrintToString(QAnyStringView(text).toString()); }
};
} // namespace testsupport

namespace testing::internal {
template <>
class FormatForComparison<const char*, QString> : public testsupport::CStringBesideQString<char> {};
template <>
class FormatForComparison<char*, QString> : public testsupport::CStringBesideQString<char> {};
template <>
class FormatForComparison<const char16_t*, QString> : public testsupport::CStringBesideQString<char16_t> {};
template <>
class FormatForComparison<char16_t*, QString> : public testsupport::CStringBesideQString<char16_t> {};
} // namespace testing::internal
