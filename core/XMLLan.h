#pragma once
// The language engine: one positional XML language file (declaration, root; in the root the
// form-texts, messages and lookup sections, in this order, names not significant).
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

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

    // The last places a text is looked for are English.xml beside the file, then the program's own
    // English (Language/English.xml built into the program). A message, or a list's count or entry
    // (".Items."), missing or blank in the file comes from there, so no list loses an entry and no box
    // goes without words; without a usable file every text comes from there.
    // A message ID none of them has: the ID itself (never a crash).
    QString GetMessageText(const QString& messageId) const;
    QString GetItemValue(const QString& formName, const QString& itemKey) const;
    // The item's text, or nothing when there is no such item (a window then keeps its own caption).
    std::optional<QString> ItemText(const QString& formName, const QString& itemKey) const;
    QString GetParaValue(const QString& formName, const QString& paraId) const;
    QString GetTableText(const QString& elementName, const QString& key, const QString& prefix) const;

    int FindElementIndex(const QString& name, int section) const;
    int FindItemIndex(int formIndex, const QString& key) const;
    int FindParaIndex(int formIndex, const QString& key) const;

    struct Document;   // parsed file (private)

private:
    // The file's own texts, nothing where it has none; an item by its ItemName or its ParaId.
    std::optional<QString> ownItem(const QString& formName, const QString& key, bool byParaId = false) const;
    std::optional<QString> ownMessage(const QString& messageId) const;
    std::optional<QString> ownTableText(const QString& elementName, const QString& childName) const;
    // Where a text is looked for after the file: English.xml beside it, the built-in English (null
    // where there is none).
    std::array<const TXMLLan*, 2> fallbacks() const;
    // The file's answer by own(engine), or the first of the fallbacks' when there is no file; needed:
    // a text missing or blank in the file is looked for in the fallbacks as well.
    template <class Own>
    std::optional<QString> lookUp(Own own, bool needed) const;
    const TXMLLan* englishFile() const;

    QString m_fileName;
    std::unique_ptr<Document> m_doc;
    // English.xml beside the file, read when a text first asks for it.
    mutable std::unique_ptr<TXMLLan> m_english;
    mutable bool m_englishRead = false;
};

// Starts reading and checking a language file on a worker thread, so that start-up can go on
// meanwhile. The next engine to open exactly that file name takes the result when the file is still
// the same (device, inode, size, modification time); otherwise it reads the file itself. Either way
// the engine answers as if it had read the file when it opened it. The read is waited for when the
// application object goes.
void PrefetchLanguageFile(const QString& fileName);
// Returns once the file read ahead has been read and checked (at once when no read-ahead waits).
void WaitForLanguagePrefetch();

// The program's own English (Language/English.xml as the program was built with it): the last place
// every look-up goes to, and the texts of the boxes that can appear before any language file is read.
const TXMLLan& BuiltInEnglish();
// A message of the built-in English; an ID it lacks answers itself.
QString BuiltInMessageText(const QString& messageId);
// The engine's text (which falls back on the built-in English itself); without an engine, the
// built-in English text.
QString MessageTextOrBuiltIn(const TXMLLan* lan, const QString& messageId);

// The language texts of the running program, for code below the windows (the data module's
// reports): the application object sets it; unset or answering null, the built-in English is used.
inline std::function<const TXMLLan*()> ProgramTexts;
