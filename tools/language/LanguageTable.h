#pragma once
// Builds a language file from the English one and a translation table (JSON):
//   { "FontName": ..., "CharSet": ..., "glossary": {term: [stems]}, "texts": {English: translation},
//     "keys": {"<Form>/<ItemName>" | "Messages/<ID>[i]" | "Lookup/<Table>/<Name>": translation} }
// The result has exactly the items, messages and lookup elements of the English file, in its order;
// every text with a Latin letter is translated ("keys" first, then "texts"), the others are copied.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace language {

struct BuildResult {
    QByteArray xml;        // the translated file; empty when problems is not empty
    QStringList problems;  // every reason the table cannot be used, one line each
};

// englishXml: the content of English.xml; tableJson: the translation table.
BuildResult BuildLanguageFile(const QByteArray& englishXml, const QByteArray& tableJson);

// The keys of a language file in document order: "F:<form>/<item key>", "M:<message id>",
// "L:<table>/<name>" (what two files must share to be the same program's texts).
QStringList LanguageFileKeys(const QByteArray& xml, QString* error = nullptr);

} // namespace language
