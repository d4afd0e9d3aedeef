#include "core/accessibility/TextBoundaries.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace accessibility {

namespace {

struct Piece {
    int start;
    int end;
    bool holds(int offset) const { return start <= offset && offset < end; }
};

bool IsLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

bool IsBlank(const QString& text, int from, int to) {
    for (int i = from; i < to; ++i)
        if (!text[i].isSpace())
            return false;
    return true;
}

// The text's lines, each with the break that ends it ("\r\n" one break); the text without a break is
// one line, the empty text one empty line.
QList<Piece> Lines(const QString& text) {
    QList<Piece> lines;
    const int n = int(text.size());
    int from = 0;
    for (int i = 0; i < n; ++i) {
        if (!IsLineBreak(text[i]))
            continue;
        int stop = i + 1;
        if (text[i] == QLatin1Char('\r') && stop < n && text[stop] == QLatin1Char('\n'))
            ++stop;
        lines.append({from, stop});
        from = stop;
        i = stop - 1;
    }
    if (from < n || lines.isEmpty())
        lines.append({from, n});
    return lines;
}

// The characters (as the user sees them: a letter with its accents is one), the words or the
// sentences of the text, in order. Words and sentences leave out what is only spaces.
QList<Piece> Items(const QString& text, QAccessible::TextBoundaryType boundary) {
    const QTextBoundaryFinder::BoundaryType type = boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                   : boundary == QAccessible::SentenceBoundary
                                                       ? QTextBoundaryFinder::Sentence
                                                       : QTextBoundaryFinder::Grapheme;
    QList<Piece> items;
    const int n = int(text.size());
    QTextBoundaryFinder finder(type, text);
    int from = 0;
    // Each step moves on by at least one character, or the search is over: never more steps than that.
    for (int steps = 0; steps < n && from < n; ++steps) {
        const int next = int(finder.toNextBoundary());
        if (next <= from || next > n)
            break;
        if (boundary == QAccessible::CharBoundary) {
            // Each character as the caret steps over it; a break of two ("\r\n", one cluster to the
            // finder) is two characters, as the caret is at either.
            int start = from;
            for (int i = from + 1; i < next; ++i)
                if (IsLineBreak(text[i]) || IsLineBreak(text[i - 1])) {
                    items.append({start, i});
                    start = i;
                }
            items.append({start, next});
        } else if (!IsBlank(text, from, next)) {
            items.append({from, next});
        }
        from = next;
    }
    return items;
}

QString Nothing(int at, int* start, int* end) {
    *start = *end = at;
    return QString();
}

} // namespace

QString TextPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side,
                  int* start, int* end) {
    const int n = int(text.size());
    if (offset == -1)
        offset = n;
    if (offset < 0 || offset > n)
        return Nothing(-1, start, end);
    if (boundary == QAccessible::NoBoundary) {
        if (side != TextSide::At)
            return Nothing(offset, start, end);
        *start = 0;
        *end = n;
        return text;
    }

    const bool lines = boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    const QList<Piece> pieces = lines ? Lines(text) : Items(text, boundary);
    const int count = int(pieces.size());

    // The piece the offset is in. Between words, after the last one or at the end, that is the one
    // before (the caret stands after it); a character at the end is none.
    int at = -1;
    for (int i = 0; i < count && at < 0; ++i)
        if (pieces[i].holds(offset))
            at = i;
    if (at < 0 && boundary != QAccessible::CharBoundary) {
        for (int i = 0; i < count; ++i)
            if (pieces[i].end <= offset)
                at = i;
        if (at < 0 && count > 0 && pieces[0].start >= offset)
            at = 0;   // only spaces before the first word
    }
    if (lines && at < 0)
        at = count - 1;   // the end of a text ending in a break: in its last line

    int wanted = at;
    if (side == TextSide::Before)
        wanted = at >= 0 ? at - 1 : count - 1;   // a character at the end: the last one
    else if (side == TextSide::After)
        wanted = at >= 0 ? at + 1 : count;
    if (wanted < 0 || wanted >= count)
        return Nothing(offset, start, end);
    *start = pieces[wanted].start;
    *end = pieces[wanted].end;
    return text.mid(*start, *end - *start);
}

QString WholeRun(int length, int offset, int* start, int* end) {
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return Nothing(-1, start, end);
    *start = 0;
    *end = length;
    return QString();
}

QString AttributesAt(QAccessibleTextInterface* text, int offset, int* start, int* end) {
    const int n = text->characterCount();
    if (offset == -1)
        offset = n;
    if (offset < 0 || offset > n)
        return Nothing(-1, start, end);
    if (n == 0)
        return Nothing(0, start, end);
    const int asked = offset < n ? offset : n - 1;   // the end lies in the last run
    QString attributes = text->attributes(asked, start, end);
    if (!(*start <= asked && asked < *end && *end <= n))
        return WholeRun(n, offset, start, end) + attributes;
    return attributes;
}

QString TextBetween(const QString& text, int start, int end) {
    if (start > end)
        return QString();
    start = std::clamp(start, 0, int(text.size()));
    end = std::clamp(end, start, int(text.size()));
    return text.mid(start, end - start);
}

} // namespace accessibility
