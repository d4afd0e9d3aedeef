/*
 * Turns English.xml plus a JSON translation table into a translated language file, and lists the
 * structural keys of any language file. Walk is the one reader and writer. It copies the XML token
 * by token, tracks the depth and which of the root's first three children it is in, and offers
 * each translatable slot to a hook with a key naming its place. BuildLanguageFile walks the
 * English file twice: first with a checking hook that only collects problems and marks table
 * entries used, then, only when no problem was found, with a translating hook and a rewrite of the
 * font attributes. LanguageFileKeys walks once with a hook that changes nothing, to collect the
 * keys.
 */
#include "LanguageTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>
#include <vector>

namespace language {
namespace {

// Only ASCII letters count. A text of digits, punctuation or other scripts is never offered to the
// hook and is copied as it is, so it needs no table entry.
bool HasLatinLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

// One text of the file that may be translated: where it stands and what it says in English.
using TextHook = std::function<QString(const QString& key, const QString& text)>;

// Walks the positional file (root; form texts, messages, lookup) token by token and writes it again,
// each text slot through hook; the form-texts section's attributes through sectionAttributes. keys
// receives the structural keys in document order. Answers the written file, empty with *error set
// when the file cannot be read.
QByteArray Walk(const QByteArray& xml, const TextHook& hook,
                const std::function<void(QXmlStreamAttributes&)>& sectionAttributes, QStringList* keys,
                QString* error) {
    QXmlStreamReader r(xml);
    QByteArray out;
    QXmlStreamWriter w(&out);
    // Off because the source's own white space arrives as Characters tokens and is written back;
    // automatic indentation would add more.
    w.setAutoFormatting(false);

    // Depth 1 is the root, 2 a section, 3 a form, message or table, and 4 that element's children.
    int depth = 0;
    // Counts depth-2 starts: 0 is form texts, 1 messages, 2 lookup. A file with fewer than three
    // sections ends below 2 and is refused after the walk.
    int section = -1;            // index of the root's child being walked
    QString level3;              // the form, message or table element
    int level3Children = 0;      // element children of the level-3 element so far
    QString level4;
    // Collects consecutive Characters tokens, so a text the reader splits, for example at an
    // entity, reaches the hook whole.
    QString pending;             // text not yet written

    // Sends the collected text through the hook only when the caller names a slot. Start tags,
    // comments and the document end flush with no slot, so text standing before a child element or
    // a comment is copied untranslated; only text ending at an end tag can be translated.
    auto flush = [&](const QString& slotKey) {
        if (pending.isEmpty())
            return;
        const QString text = (!slotKey.isEmpty() && HasLatinLetter(pending)) ? hook(slotKey, pending) : pending;
        w.writeCharacters(text);
        pending.clear();
    };

    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument:
            w.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement: {
            flush({});
            ++depth;
            const QString name = r.name().toString();
            QXmlStreamAttributes attributes = r.attributes();
            if (depth == 2)
                ++section;
            // The second walk of BuildLanguageFile uses this to replace the font values of the
            // form-texts section element itself.
            if (depth == 2 && section == 0 && sectionAttributes)
                sectionAttributes(attributes);
            if (depth == 3) {
                level3 = name;
                level3Children = 0;
                // Messages are keyed by their element name at depth 3, while form and lookup keys
                // are made at depth 4.
                if (section == 1 && keys)
                    keys->append(QStringLiteral("M:") + name);
            }
            if (depth == 4) {
                level4 = name;
                ++level3Children;
                if (section == 0) {
                    // The item is named by ItemName, else by ParaId. For example, a child with
                    // ParaId 7 in form FrmA gets key FrmA/ParaId=7 and, in keys, F:FrmA/ParaId=7.
                    const QString item = attributes.hasAttribute(QStringLiteral("ItemName"))
                                             ? attributes.value(QStringLiteral("ItemName")).toString()
                                             : QStringLiteral("ParaId=") + attributes.value(QStringLiteral("ParaId")).toString();
                    const QString key = level3 + QLatin1Char('/') + item;
                    if (keys)
                        keys->append(QStringLiteral("F:") + key);
                    // In form texts only a value attribute with a Latin letter is translated;
                    // element content there is never offered, since no end-tag slot is made for
                    // section 0.
                    for (auto& a : attributes)
                        if (a.name() == QLatin1String("value") && HasLatinLetter(a.value().toString()))
                            a = QXmlStreamAttribute(a.name().toString(), hook(key, a.value().toString()));
                }
                if (section == 2 && keys)
                    keys->append(QStringLiteral("L:") + level3 + QLatin1Char('/') + name);
            }
            w.writeStartElement(name);
            w.writeAttributes(attributes);
            break;
        }
        case QXmlStreamReader::EndElement: {
            QString slot;
            // A message with no child elements is one slot. A message with children has one slot
            // per child, numbered from 0: the third child of MSG1 ends with level3Children 3 and
            // is Messages/MSG1[2].
            if (section == 1 && depth == 3 && level3Children == 0)
                slot = QStringLiteral("Messages/") + level3;
            else if (section == 1 && depth == 4)
                slot = QStringLiteral("Messages/%1[%2]").arg(level3).arg(level3Children - 1);
            else if (section == 2 && depth == 4)
                slot = QStringLiteral("Lookup/") + level3 + QLatin1Char('/') + level4;
            // Flushed before the end tag is written, so the text stays inside its element.
            flush(slot);
            w.writeEndElement();
            --depth;
            break;
        }
        case QXmlStreamReader::Characters:
            pending += r.text();
            break;
        case QXmlStreamReader::Comment:
            flush({});
            w.writeComment(r.text().toString());
            break;
        case QXmlStreamReader::EndDocument:
            flush({});
            w.writeEndDocument();
            break;
        default:
            break;
        }
    }
    // A malformed file answers an empty array, which callers treat as failure; error is left alone
    // when it is null.
    if (r.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(r.lineNumber()).arg(r.errorString());
        return {};
    }
    // The reader reports no white space outside the root: the root starts on a line of its own.
    if (const qsizetype root = out.indexOf("?><"); root >= 0)
        out.insert(root + 2, '\n');
    // Checked only after the walk, since section counts the sections seen up to the end.
    if (section < 2) {
        if (error)
            *error = QStringLiteral("the file lacks the form-texts, messages or lookup section");
        return {};
    }
    return out;
}

const QRegularExpression& Placeholder() {
    // Matches printf-style conversions with optional flags, width and precision, such as %s, %-5d
    // or %.2f, and numbered ones such as %1 or %12.
    static const QRegularExpression re(QStringLiteral(R"(%[-+ #0-9.]*[dsfgxuc]|%\d+)"));
    return re;
}

QStringList Placeholders(const QString& text) {
    QStringList found;
    for (auto it = Placeholder().globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorted so that a translation may reorder placeholders but not change which ones it has: "%s
    // of %d" and "%d de %s" compare equal, while a dropped or doubled one does not.
    found.sort();
    return found;
}

QString Quoted(const QString& text) {
    QString q = text;
    // Escapes CR and LF so each problem stays on one output line.
    q.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// english matches the term as a whole word, ignoring case. A translation keeps the term when it
// contains any of stems, also ignoring case. term is the key as written, for reports.
struct GlossaryTerm {
    QRegularExpression english;
    QStringList stems;
    QString term;
};

} // namespace

BuildResult BuildLanguageFile(const QByteArray& englishXml, const QByteArray& tableJson) {
    BuildResult result;
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(tableJson, &parseError);
    if (!doc.isObject()) {
        result.problems.append(QStringLiteral("the table is not a JSON object: %1 (offset %2)")
                                   .arg(parseError.errorString()).arg(parseError.offset));
        return result;
    }
    const QJsonObject table = doc.object();
    // A missing key is reported but the build goes on, so later problems are listed in the same
    // run; "keys" is optional.
    for (const char* required : {"FontName", "CharSet", "glossary", "texts"})
        if (!table.contains(QLatin1String(required)))
            result.problems.append(QStringLiteral("missing top-level key %1").arg(QLatin1String(required)));
    const QString fontName = table.value(QStringLiteral("FontName")).toString();
    // Read through QVariant so CharSet may be a JSON number or a string: 134 and "134" both give
    // "134", while 1.5 or "abc" fail toInt below.
    const QString charSet = table.value(QStringLiteral("CharSet")).toVariant().toString();
    bool charSetOk = false;
    charSet.toInt(&charSetOk);
    if (table.contains(QStringLiteral("FontName")) && fontName.trimmed().isEmpty())
        result.problems.append(QStringLiteral("FontName is empty"));
    if (table.contains(QStringLiteral("CharSet")) && !charSetOk)
        result.problems.append(QStringLiteral("CharSet %1 is not a whole number").arg(Quoted(charSet)));
    const QJsonObject texts = table.value(QStringLiteral("texts")).toObject();
    const QJsonObject overrides = table.value(QStringLiteral("keys")).toObject();

    std::vector<GlossaryTerm> glossary;
    const QJsonObject glossaryObject = table.value(QStringLiteral("glossary")).toObject();
    for (auto it = glossaryObject.begin(); it != glossaryObject.end(); ++it) {
        // Word boundaries around the escaped key: the term Save matches "Save file" but not
        // "Saved".
        GlossaryTerm g{QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(it.key())),
                                          QRegularExpression::CaseInsensitiveOption),
                       {}, it.key()};
        for (const auto& stem : it.value().toArray())
            if (!stem.toString().isEmpty())
                g.stems.append(stem.toString());
        // A term with no non-empty stem can never be kept, so besides this report each text
        // containing it is reported again by check.
        if (g.stems.isEmpty())
            result.problems.append(QStringLiteral("glossary term %1 has no stem").arg(Quoted(it.key())));
        glossary.push_back(std::move(g));
    }

    // First walk: which texts the English file has and where; every problem of the table.
    QSet<QString> usedTexts, usedKeys, reported;
    // Takes the keys entry for the slot's key first, else the texts entry for its English, marks
    // that entry used, and judges it. A text with neither is reported once per English text and
    // returned unchanged so the walk goes on.
    auto check = [&](const QString& key, const QString& english) -> QString {
        QString translation;
        if (overrides.contains(key)) {
            usedKeys.insert(key);
            translation = overrides.value(key).toString();
        } else if (texts.contains(english)) {
            usedTexts.insert(english);
            translation = texts.value(english).toString();
        } else {
            if (!reported.contains(english)) {
                reported.insert(english);
                result.problems.append(QStringLiteral("untranslated: %1 (%2)").arg(Quoted(english), key));
            }
            return english;
        }
        // A text shared by many places is judged once; an override is judged in its place.
        const QString seen = overrides.contains(key) ? QStringLiteral("key ") + key : english;
        if (reported.contains(seen))
            return translation;
        reported.insert(seen);
        if (translation.trimmed().isEmpty()) {
            result.problems.append(QStringLiteral("empty translation: %1 (%2)").arg(Quoted(english), key));
            return translation;
        }
        if (Placeholders(english) != Placeholders(translation))
            result.problems.append(QStringLiteral("placeholders differ: %1 -> %2 (%3)")
                                       .arg(Quoted(english), Quoted(translation), key));
        // Both strings are non-empty here: the walk offers only texts with a Latin letter, and a
        // blank translation returned above. So front() and back() have a character. " Save" ->
        // "Speichern" is reported.
        const auto edges = [](const QString& s) { return std::pair(s.front().isSpace(), s.back().isSpace()); };
        if (edges(english) != edges(translation))
            result.problems.append(QStringLiteral("leading/trailing space differs: %1 -> %2 (%3)")
                                       .arg(Quoted(english), Quoted(translation), key));
        for (const auto& g : glossary) {
            if (!g.english.match(english).hasMatch())
                continue;
            // Any one stem is enough, so inflected forms can be listed as separate stems.
            const bool kept = std::any_of(g.stems.begin(), g.stems.end(), [&](const QString& stem) {
                return translation.contains(stem, Qt::CaseInsensitive);
            });
            if (!kept)
                result.problems.append(QStringLiteral("glossary %1 not kept (%2): %3 -> %4 (%5)")
                                           .arg(Quoted(g.term), g.stems.join(QLatin1Char('/')), Quoted(english),
                                                Quoted(translation), key));
        }
        return translation;
    };
    QString error;
    // The first walk's output is discarded; only its calls to check matter. A read failure is put
    // ahead of the problems the table already produced.
    if (Walk(englishXml, check, {}, nullptr, &error).isEmpty()) {
        result.problems.prepend(QStringLiteral("the English file cannot be read: ") + error);
        return result;
    }
    // A texts entry counts as used only when some slot without a keys entry reached it.
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (!usedTexts.contains(it.key()))
            result.problems.append(QStringLiteral("unused entry in texts: %1").arg(Quoted(it.key())));
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        if (!usedKeys.contains(it.key()))
            result.problems.append(QStringLiteral("unused entry in keys: %1").arg(Quoted(it.key())));
    // Any problem leaves xml empty, so the second walk runs only for a table that passed every
    // check.
    if (!result.problems.isEmpty())
        return result;

    // Second walk: the translated file.
    auto translate = [&](const QString& key, const QString& english) {
        // No fallback is needed, since the first walk showed that every slot has an entry.
        return overrides.contains(key) ? overrides.value(key).toString() : texts.value(english).toString();
    };
    // Rewrites the FontName and CharSet values in place and keeps the attribute order; an
    // attribute the English file lacks is not added.
    auto fontAttributes = [&](QXmlStreamAttributes& attributes) {
        QXmlStreamAttributes replaced;
        for (const auto& a : attributes) {
            if (a.name() == QLatin1String("FontName"))
                replaced.append(a.name().toString(), fontName);
            else if (a.name() == QLatin1String("CharSet"))
                replaced.append(a.name().toString(), charSet);
            else
                replaced.append(a);
        }
        attributes = replaced;
    };
    // The first walk already read these same bytes without error.
    result.xml = Walk(englishXml, translate, fontAttributes, nullptr, &error);
    return result;
}

QStringList LanguageFileKeys(const QByteArray& xml, QString* error) {
    QStringList keys;
    // The hook returns each text unchanged, so the file is walked only for its keys. An unreadable
    // file or one with too few sections answers an empty list and sets error.
    if (Walk(xml, [](const QString&, const QString& text) { return text; }, {}, &keys, error).isEmpty())
        return {};
    return keys;
}

} // namespace language
