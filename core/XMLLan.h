#pragma once
// The language engine: one positional XML language file (declaration, root; in the root the
// form-texts, messages and lookup sections, in this order, names not significant).
#include <QString>
#include <functional>
#include <memory>

class QByteArray;
class QObject;
class TForm;
using MouseMoveHandler = std::function<void(QObject* sender)>;

class TXMLLan {
public:
    // Deepest element nesting a language file may have (real files use five levels).
    static constexpr int MaxDepth = 32;
    // Largest language file (real files are well under 1 MiB) and most attributes one element may
    // carry (real items carry two): beyond them a file is refused before it is parsed.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;
    static constexpr int MaxAttributes = 64;

    // Opens the file; a missing or broken file, one nested deeper than MaxDepth, larger than
    // MaxFileSize, with an element of more than MaxAttributes attributes or without the three
    // sections leaves the engine without a document (isOpen false).
    explicit TXMLLan(const QString& fileName);
    // The same for a file's content already in memory.
    TXMLLan(const QString& fileName, const QByteArray& content);
    ~TXMLLan();

    // Loads another file; nothing happens when fileName equals the loaded name exactly. Answers false
    // when the new file cannot be used: the engine is then without a document.
    bool Reload(const QString& fileName);

    bool isOpen() const;
    // Whether the open file has form texts and messages: a file whose sections are there but empty
    // would leave every window and box without words.
    bool hasTexts() const;
    QString fileName() const;
    QString fontName() const;   // FontName attribute of the form-texts section
    int charSet() const;        // CharSet attribute (kept; Qt texts are Unicode)

    // Applies the file to every component of the form (see the table in XMLLanTranslate.cpp, the
    // engine's only widget code). The popup menu is accepted and not used. handler becomes the mouse-move handler of the hint-showing controls.
    void TranslateForm(TForm* form, QObject* popupMenu, const MouseMoveHandler& handler);
    // Gives a control the file's font face, keeping its size and style; a control that shows the
    // face already is left alone. A window given the face before its controls exist spares them a
    // font change each when it is translated.
    void ApplyFontFace(QObject* obj) const;

    // Missing ID: the ID itself (never a crash). No document: empty text.
    QString GetMessageText(const QString& messageId) const;
    // A list entry (".Items.Strings[i]") left blank in a translation answers the English file's text
    // of that entry (English.xml beside the file), so the list keeps every entry.
    QString GetItemValue(const QString& formName, const QString& itemKey) const;
    QString GetParaValue(const QString& formName, const QString& paraId) const;
    QString GetTableText(const QString& elementName, const QString& key, const QString& prefix) const;

    int FindElementIndex(const QString& name, int section) const;
    int FindItemIndex(int formIndex, const QString& key) const;
    int FindParaIndex(int formIndex, const QString& key) const;

    struct Document;   // parsed file (private)

private:
    QString englishItemValue(const QString& formName, const QString& itemKey) const;

    QString m_fileName;
    std::unique_ptr<Document> m_doc;
    // English.xml beside the file, read when a blank list entry first asks for it.
    mutable std::unique_ptr<TXMLLan> m_english;
    mutable bool m_englishRead = false;
};

// Starts reading and checking a language file on a worker thread, so that start-up can go on
// meanwhile. The next engine to open exactly that file name takes the result when the file is still
// the same (device, inode, size, modification time); otherwise it reads the file itself. Either way
// the engine answers as if it had read the file when it opened it.
void PrefetchLanguageFile(const QString& fileName);
// Returns once the file read ahead has been read and checked (at once when no read-ahead waits).
void WaitForLanguagePrefetch();

// English texts of the few boxes that can appear before or without a language file (the exit
// question, the start-up notices, the history reports); any other ID answers itself.
QString BuiltInMessageText(const QString& messageId);
// The open file's text, else the built-in English text.
QString MessageTextOrBuiltIn(const TXMLLan* lan, const QString& messageId);

// The language texts of the running program, for code below the windows (the data module's
// reports): the application object sets it; unset or answering null, the built-in English is used.
inline std::function<const TXMLLan*()> ProgramTexts;
