#pragma once
// What a screen reader asks of any text the program shows: the character, word, sentence, line or
// paragraph before, at or after an offset, and the run of equal attributes an offset lies in. Qt's
// default answers for a word or a sentence at the very end of a text never return (its search for the
// item's end goes on past the text), and most of Qt's text interfaces answer an empty attribute run
// at every offset, which a reader merges into a run one character short of the text. These answers
// work on the text alone, every boundary, every offset, in one pass over the text.
#include <QAccessible>
#include <QString>

namespace accessibility {

enum class TextSide { Before, At, After };

// The piece of `text` of the kind `boundary` before, at or after `offset` (-1 means the end), with
// its span in [*start, *end). The end of the text belongs to the last piece for words, sentences,
// lines and paragraphs (a caret after "0.5" is in "0.5"); a character there is nothing. Words and
// sentences are the text's own (Unicode's rules: "12.25" is one word, "1.." three); spaces between
// words belong to no word: a caret on them is in the word before it, on blanks before the first word
// in that word. A character is what the caret steps over, a space too ("\r\n" is two; a letter with
// its accents one); "\r\n" is one line break. An offset outside the text
// answers nothing with both offsets -1; a text without the piece asked for answers nothing at the
// offset.
QString TextPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side,
                  int* start, int* end);

// A text of one font and one colour: the whole text is the run at every offset in it, the end
// included; an offset outside it has none (both offsets -1). Answers no attributes.
QString WholeRun(int length, int offset, int* start, int* end);

// The text from `start` to `end`, both cut to the text: any span a client asks for, INT_MIN to INT_MAX
// too; none where the span runs backwards.
QString TextBetween(const QString& text, int start, int end);

// The attributes at `offset` and the run [*start, *end) of equal attributes it lies in, as `text`
// tells them, unless the run it tells is empty or does not hold the offset: then the whole text is one
// run (one font, one colour). The offset at the end of the text lies in the last run; one outside the
// text has no run (both offsets -1).
QString AttributesAt(QAccessibleTextInterface* text, int offset, int* start, int* end);

// A text interface over a plain text (one font, one colour): its one attribute run answered from
// the length of the text it tells. Its pieces are answered over every text by the gate
// (AccessibleGate), which stands over each interface.
class PlainTextInterface : public QAccessibleTextInterface {
public:
    QString attributes(int offset, int* start, int* end) const override {
        return WholeRun(characterCount(), offset, start, end);
    }
};

} // namespace accessibility
