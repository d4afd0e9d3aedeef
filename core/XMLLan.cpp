#include "core/XMLLan.h"

#include "core/LanguageMisses.h"
#include "platform/ApplicationWorkers.h"
#include "platform/FileTimes.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <QXmlStreamReader>

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <future>
#include <optional>
#include <vector>

namespace {

// One node of the parsed file: an element with its attributes and children, or a run of text.
struct Node {
    bool isElement = false;
    QString name; // element name
    QString text; // text of a text node
    // An element has a few attributes: a list costs a fraction of a hash, and thousands of items
    // stay read once their forms are translated.
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<Node> children;

    // The text of a node: a text node's own text, an element's concatenated text content. Walked
    // with an explicit stack: the text of a file must never cost call depth.
    QString textContent() const {
        if (!isElement)
            return text;
        QString out;
        std::vector<const Node*> pending{this};
        while (!pending.empty()) {
            const Node* n = pending.back();
            pending.pop_back();
            if (!n->isElement) {
                out += n->text;
                continue;
            }
            for (auto it = n->children.rbegin(); it != n->children.rend(); ++it)
                pending.push_back(&*it);
        }
        return out;
    }
    const QString* findAttribute(const QString& attrName) const {
        for (const auto& [key, value] : attributes)
            if (key == attrName)
                return &value;
        return nullptr;
    }
    QString attribute(const QString& attrName) const {
        const QString* value = findAttribute(attrName);
        return value ? *value : QString();
    }
};

bool isBlank(const QString& s) {
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

// Indentation between elements is not content; the text of a text-only element is kept as it
// stands, blanks included (" ~ " is a real message).
void dropIndentation(Node& element) {
    bool hasElementChild = false;
    for (const Node& c : element.children)
        hasElementChild = hasElementChild || c.isElement;
    if (!hasElementChild)
        return;
    std::erase_if(element.children, [](const Node& c) { return !c.isElement && isBlank(c.text); });
}

// Read with an explicit stack of open elements, so nesting costs no call depth while reading; a
// file nested deeper than any language file is refused before its tree grows, which also bounds
// the depth of freeing the tree.
// Element and attribute names repeat on every item ("Item", "Name", "Caption"...): each distinct one
// is stored once and shared by every node that carries it.
QString sharedName(QStringView name) {
    thread_local QSet<QString> names;   // files may be read on a worker thread
    const auto it = names.constFind(name.toString());
    if (it != names.cend())
        return *it;
    return *names.insert(name.toString());
}

std::optional<Node> parseRoot(QXmlStreamReader& xml) {
    std::vector<Node> stack; // open elements, the innermost last
    std::optional<Node> root;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (stack.size() >= size_t(TXMLLan::MaxDepth))
                return std::nullopt;
            Node n;
            n.isElement = true;
            n.name = sharedName(xml.name());
            const QXmlStreamAttributes attributes = xml.attributes();
            n.attributes.reserve(size_t(attributes.size()));
            for (const QXmlStreamAttribute& a : attributes)
                n.attributes.emplace_back(sharedName(a.qualifiedName()), a.value().toString());
            stack.push_back(std::move(n));
            break;
        }
        case QXmlStreamReader::EndElement: {
            Node n = std::move(stack.back());
            stack.pop_back();
            dropIndentation(n);
            if (stack.empty())
                root = std::move(n);
            else
                stack.back().children.push_back(std::move(n));
            break;
        }
        case QXmlStreamReader::Characters:
            if (stack.empty())
                break; // white space around the root
            if (auto& kids = stack.back().children; !kids.empty() && !kids.back().isElement)
                kids.back().text += xml.text(); // the reader may hand one run over in pieces
            else {
                Node t;
                t.text = xml.text().toString();
                kids.push_back(std::move(t));
            }
            break;
        default:
            break; // declaration, comments, processing instructions, DTD
        }
    }
    if (xml.hasError() || !root)
        return std::nullopt;
    return root;
}

const QString kFormTextsFont = QStringLiteral("FontName");
const QString kFormTextsCharSet = QStringLiteral("CharSet");
const QString kItemName = QStringLiteral("ItemName");
const QString kParaId = QStringLiteral("ParaId");
const QString kValue = QStringLiteral("value");

// One child of a section: its name and where its text lies in the file; the element itself is read
// into a node when it is first asked for (a form when it is translated, a message when shown).
struct Entry {
    bool isElement = false;
    QString name;
    qsizetype begin = 0, end = 0;   // the element's bytes in the file
    std::unique_ptr<Node> node;     // read so far; text runs carry theirs from the start
    QHash<QString, int> itemIndex, paraIndex;   // of a form element, once read
};

struct Section {
    std::vector<Entry> entries;
    QHash<QString, int> elementIndex;   // first position of each element name
};

} // namespace

// The file is read in two steps. Opening it checks the whole file (well-formed, MaxDepth, three
// sections) and keeps an index: per section, each child's name and where its text lies. An element's
// content is read when first asked for; a language file holds the texts of every form, and a session
// opens few of them. A file in an encoding other than UTF-8 (or anything the index cannot place) is
// read whole at once instead, with the same result.
struct TXMLLan::Document {
    QByteArray data;   // the file while elements are read on demand; empty once all are read
    Section sections[3];
    bool sectionFound[3] = {false, false, false};
    QString fontName;
    int charSet = 0;

    void setFormTextsAttributes(const QString& font, const QString& charSetText) {
        fontName = font;
        // A CharSet that is no integer is ignored: Qt texts are Unicode, the value has no effect.
        bool ok = false;
        const int cs = charSetText.trimmed().toInt(&ok);
        charSet = ok ? cs : 0;
    }

    void finishSection(int s) {
        auto& entries = sections[s].entries;
        // Indentation between elements is not content (see dropIndentation).
        if (std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.isElement; }))
            std::erase_if(entries, [](const Entry& e) { return !e.isElement && isBlank(e.node->text); });
        for (int i = 0; i < int(entries.size()); ++i)
            if (entries[i].isElement && !sections[s].elementIndex.contains(entries[i].name))
                sections[s].elementIndex.insert(entries[i].name, i);
    }

    // The index of a UTF-8 file; false when the file is refused or cannot be indexed. Expat checks the
    // whole file (well-formed, names bound to their namespaces, as the reader that reads the elements
    // does) at a third of the reader's cost, and tells where each element's bytes lie.
    bool index(const QByteArray& bytes);

    // The whole file read at once (any encoding the reader knows): the old way, every element read.
    bool readWhole(const QByteArray& bytes) {
        data.clear();
        for (int s = 0; s < 3; ++s) {
            sections[s] = Section();
            sectionFound[s] = false;
        }
        QXmlStreamReader xml(bytes);
        std::optional<Node> root = parseRoot(xml);
        if (!root)
            return false;
        int found = 0;
        for (Node& c : root->children) {
            if (!c.isElement)
                continue;
            if (found == 0)
                setFormTextsAttributes(c.attribute(kFormTextsFont), c.attribute(kFormTextsCharSet));
            sectionFound[found] = true;
            for (Node& child : c.children) {
                Entry e;
                e.isElement = child.isElement;
                e.name = child.name;
                e.node = std::make_unique<Node>(std::move(child));
                indexItems(e);
                sections[found].entries.push_back(std::move(e));
            }
            finishSection(found);
            if (++found == 3)
                break;
        }
        return true;
    }

    static void indexItems(Entry& e) {
        const auto& items = e.node->children;
        for (int i = 0; i < int(items.size()); ++i) {
            if (!items[i].isElement)
                continue;
            if (const QString* name = items[i].findAttribute(kItemName))
                if (!e.itemIndex.contains(*name))
                    e.itemIndex.insert(*name, i);
            if (const QString* id = items[i].findAttribute(kParaId))
                if (!e.paraIndex.contains(*id))
                    e.paraIndex.insert(*id, i);
        }
    }

    // The entry at a position with its element read; nullptr when there is none.
    Entry* entry(int section, int index) {
        if (section < 0 || section > 2 || index < 0 || index >= int(sections[section].entries.size()))
            return nullptr;
        Entry& e = sections[section].entries[std::size_t(index)];
        if (!e.node) {
            QXmlStreamReader xml(data.mid(e.begin, e.end - e.begin));
            std::optional<Node> n = parseRoot(xml);
            // The whole file was checked when it was opened; an element that does not read on its own
            // is still never lost: it is read from the file as a whole.
            if (!n)
                return readAllFromText() ? this->entry(section, index) : nullptr;
            e.node = std::make_unique<Node>(std::move(*n));
            indexItems(e);
        }
        return &e;
    }

    bool readAllFromText() {
        if (data.isEmpty())
            return false;
        const QByteArray bytes = data;   // readWhole lets go of the document's copy
        return readWhole(bytes);
    }
};

namespace {

// What the index keeps while expat reads the file.
struct IndexState {
    TXMLLan::Document* doc = nullptr;
    XML_Parser parser = nullptr;
    int depth = 0, rootChild = -1, section = -1;
    qsizetype startTagBytes = 0;   // of the section child last opened
    bool refused = false;

    void refuse() {
        refused = true;
        XML_StopParser(parser, XML_FALSE);
    }
};

// A name as the namespace-aware parser gives it ("uri<separator>local" or "local"): its local part.
constexpr char kNamespaceSeparator = ' ';   // a local name never holds one
QString localName(const XML_Char* name) {
    const char* local = std::strrchr(name, kNamespaceSeparator);
    return QString::fromUtf8(local ? local + 1 : name);
}

void XMLCALL indexStart(void* user, const XML_Char* name, const XML_Char** attributes) {
    auto& st = *static_cast<IndexState*>(user);
    if (st.depth >= TXMLLan::MaxDepth)
        return st.refuse();
    ++st.depth;
    TXMLLan::Document& doc = *st.doc;
    if (st.depth == 2) {
        ++st.rootChild;
        st.section = st.rootChild < 3 ? st.rootChild : -1;
        if (st.section >= 0)
            doc.sectionFound[st.section] = true;
        if (st.section == 0) {
            // Unprefixed attributes keep their plain name under the namespace-aware parser.
            QString font, charSet;
            for (const XML_Char** a = attributes; *a; a += 2) {
                const QString key = QString::fromUtf8(a[0]);
                if (key == kFormTextsFont)
                    font = QString::fromUtf8(a[1]);
                else if (key == kFormTextsCharSet)
                    charSet = QString::fromUtf8(a[1]);
            }
            doc.setFormTextsAttributes(font, charSet);
        }
    } else if (st.depth == 3 && st.section >= 0) {
        Entry e;
        e.isElement = true;
        e.name = localName(name);
        e.begin = qsizetype(XML_GetCurrentByteIndex(st.parser));
        st.startTagBytes = XML_GetCurrentByteCount(st.parser);
        if (e.begin < 0 || e.begin >= doc.data.size() || doc.data.at(e.begin) != '<')
            return st.refuse();
        doc.sections[st.section].entries.push_back(std::move(e));
    }
}

void XMLCALL indexEnd(void* user, const XML_Char*) {
    auto& st = *static_cast<IndexState*>(user);
    TXMLLan::Document& doc = *st.doc;
    if (st.depth == 3 && st.section >= 0) {
        Entry& e = doc.sections[st.section].entries.back();
        // An empty-element tag ends with its start tag: expat gives its end no bytes of its own.
        const int count = XML_GetCurrentByteCount(st.parser);
        e.end = count > 0 ? qsizetype(XML_GetCurrentByteIndex(st.parser)) + count : e.begin + st.startTagBytes;
        if (e.end <= e.begin || e.end > doc.data.size() || doc.data.at(e.end - 1) != '>')
            return st.refuse();
    } else if (st.depth == 2 && st.section >= 0) {
        doc.finishSection(st.section);
    }
    --st.depth;
}

void XMLCALL indexText(void* user, const XML_Char* text, int length) {
    auto& st = *static_cast<IndexState*>(user);
    if (st.depth != 2 || st.section < 0)
        return;
    auto& entries = st.doc->sections[st.section].entries;
    if (entries.empty() || entries.back().isElement) {
        Entry t;
        t.node = std::make_unique<Node>();
        entries.push_back(std::move(t));
    }
    entries.back().node->text += QString::fromUtf8(text, length);   // one run may come in pieces
}

// Entities a DTD declares belong to the whole file: such a file is read whole.
void XMLCALL indexDoctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<IndexState*>(user)->refuse();
}

void XMLCALL indexDeclaration(void* user, const XML_Char*, const XML_Char* encoding, int) {
    if (encoding && qstricmp(encoding, "UTF-8") != 0)
        static_cast<IndexState*>(user)->refuse();
}

} // namespace

bool TXMLLan::Document::index(const QByteArray& bytes) {
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE"))
        return false;   // UTF-16 or UTF-32: read whole
    if (bytes.size() > std::numeric_limits<int>::max())
        return false;
    data = bytes;
    IndexState st;
    st.doc = this;
    st.parser = XML_ParserCreateNS("UTF-8", kNamespaceSeparator);
    if (!st.parser)
        return false;
    XML_SetUserData(st.parser, &st);
    XML_SetElementHandler(st.parser, indexStart, indexEnd);
    XML_SetCharacterDataHandler(st.parser, indexText);
    XML_SetStartDoctypeDeclHandler(st.parser, indexDoctype);
    XML_SetXmlDeclHandler(st.parser, indexDeclaration);
    const bool parsed = XML_Parse(st.parser, data.constData(), int(data.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(st.parser);
    return parsed && !st.refused && st.rootChild >= 0;
}

namespace {

// Whether `what` (ASCII markup) stands in text at `at`.
template <class Char>
bool startsAt(const Char* text, qsizetype n, qsizetype at, std::string_view what) {
    if (n - at < qsizetype(what.size()))
        return false;
    for (std::size_t k = 0; k < what.size(); ++k)
        if (text[at + qsizetype(k)] != Char(what[k]))
            return false;
    return true;
}

// The first position after `end` at or after `from`; n when there is none.
template <class Char>
qsizetype skipTo(const Char* text, qsizetype n, qsizetype from, std::string_view end) {
    for (qsizetype at = from; at < n; ++at)
        if (text[at] == Char(end[0]) && startsAt(text, n, at, end))
            return at + qsizetype(end.size());
    return n;
}

// True when no element of the markup carries more than `most` attributes. Counted in one pass over
// the text before the XML reader sees it: the reader's own check of an element's attributes grows
// with the square of their number. Comments, CDATA and processing instructions are skipped; a
// quoted value may hold any character but its quote. The markup characters are ASCII in every
// encoding a language file may have, so the text is scanned in its code units (bytes, or UTF-16 and
// UTF-32 decoded by their byte order mark).
template <class Char>
bool attributesWithin(const Char* text, qsizetype n, int most) {
    qsizetype i = 0;
    while (i < n) {
        if (text[i] != Char('<')) {
            ++i;
        } else if (startsAt(text, n, i, "<!--")) {
            i = skipTo(text, n, i + 4, "-->");
        } else if (startsAt(text, n, i, "<![CDATA[")) {
            i = skipTo(text, n, i + 9, "]]>");
        } else if (startsAt(text, n, i, "<?")) {
            i = skipTo(text, n, i + 2, "?>");
        } else if (startsAt(text, n, i, "<!")) {
            i += 2;   // a declaration: what it holds is scanned as it comes
        } else {
            int count = 0;
            Char quote = 0;
            for (++i; i < n; ++i) {
                const Char c = text[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == Char('"') || c == Char('\'')) {
                    quote = c;
                } else if (c == Char('=')) {
                    if (++count > most)
                        return false;
                } else if (c == Char('>')) {
                    break;
                }
            }
        }
    }
    return true;
}

bool attributesWithin(const QByteArray& data, int most) {
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(data);
    if (bom && *bom != QStringConverter::Utf8) {
        QStringDecoder decode(*bom);
        const QString text = decode(data);
        return attributesWithin(text.utf16(), text.size(), most);
    }
    return attributesWithin(reinterpret_cast<const uchar*>(data.constData()), data.size(), most);
}

// A file without the form-texts, messages and lookup sections would leave every window blank:
// it is refused like an unreadable one; so is one beyond the size or attribute bounds.
std::unique_ptr<TXMLLan::Document> parseDocument(const QByteArray& data) {
    if (data.size() > TXMLLan::MaxFileSize || !attributesWithin(data, TXMLLan::MaxAttributes))
        return nullptr;
    auto doc = std::make_unique<TXMLLan::Document>();
    if (!doc->index(data) && !doc->readWhole(data))
        return nullptr;
    if (!doc->sectionFound[2])
        return nullptr;
    return doc;
}

// A file read and parsed, with the identity it had while it was read (not known when it changed
// meanwhile).
struct ReadDocument {
    bool identified = false;
    platform::FileIdentity identity;
    std::unique_ptr<TXMLLan::Document> doc;
};

ReadDocument readDocument(const QString& fileName) {
    ReadDocument r;
    // Only a regular file, never read beyond MaxFileSize: a FIFO or a device is no language file.
    const platform::RegularFileRead file = platform::ReadRegularFile(fileName, TXMLLan::MaxFileSize);
    if (!file.ok())
        return r;
    r.identified = file.unchanged;
    r.identity = file.identity;
    r.doc = parseDocument(file.data);
    return r;
}

// The file read ahead on a worker thread (PrefetchLanguageFile), taken by the next opening of it.
struct Prefetch {
    QString fileName;
    std::future<ReadDocument> result;
};

Prefetch& prefetched() {
    static Prefetch p;
    return p;
}

std::unique_ptr<TXMLLan::Document> loadDocument(const QString& fileName) {
    Prefetch& p = prefetched();
    if (p.result.valid() && p.fileName == fileName) {
        ReadDocument r = p.result.get();
        p.fileName.clear();
        // Used only while the file is still the one that was read; otherwise it is read again.
        platform::FileIdentity now;
        if (r.identified && platform::identityOf(fileName, now) && now == r.identity)
            return std::move(r.doc);
    }
    return readDocument(fileName).doc;
}

} // namespace

void WaitForLanguagePrefetch() {
    if (Prefetch& p = prefetched(); p.result.valid())
        p.result.wait();
}

void PrefetchLanguageFile(const QString& fileName) {
    Prefetch& p = prefetched();
    WaitForLanguagePrefetch();   // one read ahead at a time
    p.fileName = fileName;
    p.result = std::async(std::launch::async, [fileName] { return readDocument(fileName); });
    platform::FinishWithApplication(WaitForLanguagePrefetch);
}

TXMLLan::TXMLLan(const QString& fileName) : m_fileName(fileName), m_doc(loadDocument(fileName)) {}

TXMLLan::TXMLLan(const QString& fileName, const QByteArray& content)
    : m_fileName(fileName), m_doc(parseDocument(content)) {}

TXMLLan::~TXMLLan() = default;

bool TXMLLan::Reload(const QString& fileName) {
    if (fileName == m_fileName)
        return isOpen();
    m_doc.reset();
    m_english.reset();
    m_englishRead = false;
    m_fileName = fileName;
    m_doc = loadDocument(fileName);
    return isOpen();
}

bool TXMLLan::isOpen() const { return m_doc != nullptr; }

bool TXMLLan::hasTexts() const {
    const auto hasElement = [this](int section) {
        const auto& entries = m_doc->sections[section].entries;
        return std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.isElement; });
    };
    return m_doc && hasElement(0) && hasElement(1);
}
QString TXMLLan::fileName() const { return m_fileName; }
QString TXMLLan::fontName() const {
    if (m_doc)
        return m_doc->fontName;
    const TXMLLan& builtIn = BuiltInEnglish();   // whose texts the engine answers
    return &builtIn != this ? builtIn.fontName() : QString();
}
int TXMLLan::charSet() const { return m_doc ? m_doc->charSet : 0; }

int TXMLLan::FindElementIndex(const QString& name, int section) const {
    if (!m_doc || section < 0 || section > 2)
        return -1;
    return m_doc->sections[section].elementIndex.value(name, -1);
}

int TXMLLan::FindItemIndex(int formIndex, const QString& key) const {
    const Entry* form = m_doc ? m_doc->entry(0, formIndex) : nullptr;
    return form ? form->itemIndex.value(key, -1) : -1;
}

int TXMLLan::FindParaIndex(int formIndex, const QString& key) const {
    const Entry* form = m_doc ? m_doc->entry(0, formIndex) : nullptr;
    return form ? form->paraIndex.value(key, -1) : -1;
}

namespace {

// A list's count and entries: a blank one would take entries from the list.
bool isListText(const QString& itemKey) { return itemKey.contains(QLatin1String(".Items.")); }

} // namespace

std::array<const TXMLLan*, 2> TXMLLan::fallbacks() const {
    const TXMLLan* builtIn = &BuiltInEnglish();
    if (this == builtIn)
        return {nullptr, nullptr};
    return {englishFile(), builtIn};
}

const TXMLLan* TXMLLan::englishFile() const {
    if (!m_englishRead) {
        m_englishRead = true;
        const QFileInfo own(m_fileName);
        const QFileInfo english(own.dir(), QStringLiteral("English.xml"));
        if (english.absoluteFilePath() != own.absoluteFilePath() && english.isFile()) {
            m_english = std::make_unique<TXMLLan>(english.absoluteFilePath());
            if (!m_english->isOpen())
                m_english.reset();
        }
    }
    return m_english.get();
}

std::optional<QString> TXMLLan::ownItem(const QString& formName, const QString& key, bool byParaId) const {
    const int form = FindElementIndex(formName, 0);
    const int item = byParaId ? FindParaIndex(form, key) : FindItemIndex(form, key);
    if (item < 0)
        return std::nullopt;
    return m_doc->entry(0, form)->node->children[std::size_t(item)].attribute(kValue);
}

template <class Own>
std::optional<QString> TXMLLan::lookUp(Own own, bool needed) const {
    std::optional<QString> first;
    if (m_doc) {
        first = own(*this);
        if (!needed || (first && !isBlank(*first)))
            return first;
    }
    for (const TXMLLan* next : fallbacks())
        if (next)
            if (std::optional<QString> text = own(*next)) {
                if (!needed || !isBlank(*text))
                    return text;
                first = first ? first : text;
            }
    return first;   // blank everywhere: as it stands
}

std::optional<QString> TXMLLan::ItemText(const QString& formName, const QString& itemKey) const {
    // Any other text the file lacks or leaves blank stays so: the window keeps its own.
    return lookUp([&](const TXMLLan& lan) { return lan.ownItem(formName, itemKey); }, isListText(itemKey));
}

QString TXMLLan::GetItemValue(const QString& formName, const QString& itemKey) const {
    if (LanguageMissSink && m_doc && !ownItem(formName, itemKey))
        LanguageMissSink(QStringLiteral("item: ") + formName + QLatin1Char('/') + itemKey);
    return ItemText(formName, itemKey).value_or(QString());
}

QString TXMLLan::GetParaValue(const QString& formName, const QString& paraId) const {
    if (LanguageMissSink && m_doc && !ownItem(formName, paraId, true))
        LanguageMissSink(QStringLiteral("parameter: ") + formName + QLatin1Char('/') + paraId);
    return lookUp([&](const TXMLLan& lan) { return lan.ownItem(formName, paraId, true); }, false).value_or(QString());
}

std::optional<QString> TXMLLan::ownMessage(const QString& messageId) const {
    const int index = FindElementIndex(messageId, 1);
    const Entry* message = index >= 0 ? m_doc->entry(1, index) : nullptr;
    if (!message)
        return std::nullopt;
    QStringList parts;
    for (const Node& c : message->node->children)
        parts << c.textContent();
    return parts.join(QChar('\r'));
}

QString TXMLLan::GetMessageText(const QString& messageId) const {
    if (LanguageMissSink && m_doc && !ownMessage(messageId))
        LanguageMissSink(QStringLiteral("message: ") + messageId);
    // Missing everywhere: the ID rather than nothing.
    return lookUp([&](const TXMLLan& lan) { return lan.ownMessage(messageId); }, true).value_or(messageId);
}

std::optional<QString> TXMLLan::ownTableText(const QString& elementName, const QString& childName) const {
    const int index = FindElementIndex(elementName, 2);
    const Entry* table = index >= 0 ? m_doc->entry(2, index) : nullptr;
    if (!table)
        return std::nullopt;
    for (const Node& c : table->node->children)
        if (c.isElement && c.name == childName)
            return c.textContent();
    return std::nullopt;
}

QString TXMLLan::GetTableText(const QString& elementName, const QString& key, const QString& prefix) const {
    const QString childName = prefix + key;
    if (LanguageMissSink && m_doc && FindElementIndex(elementName, 2) >= 0 && !ownTableText(elementName, childName))
        LanguageMissSink(QStringLiteral("table text: ") + elementName + QLatin1Char('/') + childName);
    return lookUp([&](const TXMLLan& lan) { return lan.ownTableText(elementName, childName); }, false)
        .value_or(QString());
}

const TXMLLan& BuiltInEnglish() {
    // Read when first needed (most runs never need it) and kept: the engine is used on the
    // user-interface thread only.
    static const TXMLLan english(QStringLiteral(":/builtin/English.xml"), [] {
        QFile f(QStringLiteral(":/builtin/English.xml"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    return english;
}

QString BuiltInMessageText(const QString& messageId) { return BuiltInEnglish().GetMessageText(messageId); }

QString MessageTextOrBuiltIn(const TXMLLan* lan, const QString& messageId) {
    return lan ? lan->GetMessageText(messageId) : BuiltInMessageText(messageId);
}
