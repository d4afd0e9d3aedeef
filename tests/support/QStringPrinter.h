#pragma once
// Readable failure output for Qt strings: GoogleTest would print a QString as its raw bytes. The text
// is shown in quotes as UTF-8, with quotes, backslashes and control characters escaped, so an empty
// text, trailing blanks or a line break stand out. A QStringList prints as a list of these.
// Include it before any assertion on a QString in a test source.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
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
