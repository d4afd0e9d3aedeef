#include "core/XMLLan.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// One node of the parsed file: an element with its attributes and children, or a run of text.
struct Node {
    bool isElement = false;
    QString name; // element name
    QString text; // text of a text node
    QHash<QString, QString> attributes;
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
    QString attribute(const QString& attrName) const { return attributes.value(attrName); }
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
std::optional<Node> parseRoot(const QByteArray& data) {
    QXmlStreamReader xml(data);
    std::vector<Node> stack; // open elements, the innermost last
    std::optional<Node> root;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (stack.size() >= size_t(TXMLLan::MaxDepth))
                return std::nullopt;
            Node n;
            n.isElement = true;
            n.name = xml.name().toString();
            for (const QXmlStreamAttribute& a : xml.attributes())
                n.attributes.insert(a.qualifiedName().toString(), a.value().toString());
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

} // namespace

struct TXMLLan::Document {
    Node root;
    const Node* sections[3] = {nullptr, nullptr, nullptr};
    // First position of each element name in each section, and per form element the first
    // position of each ItemName and ParaId: look-ups are by exact key and first match wins.
    QHash<QString, int> elementIndex[3];
    std::vector<QHash<QString, int>> itemIndex;
    std::vector<QHash<QString, int>> paraIndex;
    QString fontName;
    int charSet = 0;

    // sections point into root: the document stays where it was built
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    explicit Document(Node r) : root(std::move(r)) {
        int found = 0;
        for (const Node& c : root.children) {
            if (!c.isElement)
                continue;
            sections[found++] = &c;
            if (found == 3)
                break;
        }
        for (int s = 0; s < 3; ++s) {
            if (!sections[s])
                continue;
            const auto& kids = sections[s]->children;
            for (int i = 0; i < int(kids.size()); ++i)
                if (kids[i].isElement && !elementIndex[s].contains(kids[i].name))
                    elementIndex[s].insert(kids[i].name, i);
        }
        if (const Node* texts = sections[0]) {
            fontName = texts->attribute(kFormTextsFont);
            // A CharSet that is no integer is ignored: Qt texts are Unicode, the value has no effect.
            bool ok = false;
            const int cs = texts->attribute(kFormTextsCharSet).trimmed().toInt(&ok);
            charSet = ok ? cs : 0;
            itemIndex.resize(texts->children.size());
            paraIndex.resize(texts->children.size());
            for (size_t f = 0; f < texts->children.size(); ++f) {
                const auto& items = texts->children[f].children;
                for (int i = 0; i < int(items.size()); ++i) {
                    if (!items[i].isElement)
                        continue;
                    if (auto it = items[i].attributes.constFind(kItemName); it != items[i].attributes.cend())
                        if (!itemIndex[f].contains(*it))
                            itemIndex[f].insert(*it, i);
                    if (auto it = items[i].attributes.constFind(kParaId); it != items[i].attributes.cend())
                        if (!paraIndex[f].contains(*it))
                            paraIndex[f].insert(*it, i);
                }
            }
        }
    }

    const Node* formElement(int formIndex) const {
        if (!sections[0] || formIndex < 0 || formIndex >= int(sections[0]->children.size()))
            return nullptr;
        return &sections[0]->children[formIndex];
    }
};

namespace {

// A file without the form-texts, messages and lookup sections would leave every window blank:
// it is refused like an unreadable one.
std::unique_ptr<TXMLLan::Document> parseDocument(const QByteArray& data) {
    std::optional<Node> root = parseRoot(data);
    if (!root)
        return nullptr;
    auto doc = std::make_unique<TXMLLan::Document>(std::move(*root));
    if (!doc->sections[2])
        return nullptr;
    return doc;
}

std::unique_ptr<TXMLLan::Document> loadDocument(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    return parseDocument(f.readAll());
}

} // namespace

TXMLLan::TXMLLan(const QString& fileName) : m_fileName(fileName), m_doc(loadDocument(fileName)) {}

TXMLLan::TXMLLan(const QString& fileName, const QByteArray& content)
    : m_fileName(fileName), m_doc(parseDocument(content)) {}

TXMLLan::~TXMLLan() = default;

bool TXMLLan::Reload(const QString& fileName) {
    if (fileName == m_fileName)
        return isOpen();
    m_doc.reset();
    m_fileName = fileName;
    m_doc = loadDocument(fileName);
    return isOpen();
}

bool TXMLLan::isOpen() const { return m_doc != nullptr; }
QString TXMLLan::fileName() const { return m_fileName; }
QString TXMLLan::fontName() const { return m_doc ? m_doc->fontName : QString(); }
int TXMLLan::charSet() const { return m_doc ? m_doc->charSet : 0; }

int TXMLLan::FindElementIndex(const QString& name, int section) const {
    if (!m_doc || section < 0 || section > 2)
        return -1;
    return m_doc->elementIndex[section].value(name, -1);
}

int TXMLLan::FindItemIndex(int formIndex, const QString& key) const {
    if (!m_doc || !m_doc->formElement(formIndex))
        return -1;
    return m_doc->itemIndex[formIndex].value(key, -1);
}

int TXMLLan::FindParaIndex(int formIndex, const QString& key) const {
    if (!m_doc || !m_doc->formElement(formIndex))
        return -1;
    return m_doc->paraIndex[formIndex].value(key, -1);
}

QString TXMLLan::GetItemValue(const QString& formName, const QString& itemKey) const {
    const int form = FindElementIndex(formName, 0);
    const int item = FindItemIndex(form, itemKey);
    if (item < 0)
        return QString();
    return m_doc->formElement(form)->children[item].attribute(kValue);
}

QString TXMLLan::GetParaValue(const QString& formName, const QString& paraId) const {
    const int form = FindElementIndex(formName, 0);
    const int item = FindParaIndex(form, paraId);
    if (item < 0)
        return QString();
    return m_doc->formElement(form)->children[item].attribute(kValue);
}

QString TXMLLan::GetMessageText(const QString& messageId) const {
    if (!m_doc)
        return QString();
    const int index = FindElementIndex(messageId, 1);
    if (index < 0)
        return messageId; // a missing text shows its ID rather than nothing
    const auto& kids = m_doc->sections[1]->children[index].children;
    QStringList parts;
    for (const Node& c : kids)
        parts << c.textContent();
    return parts.join(QChar('\r'));
}

QString TXMLLan::GetTableText(const QString& elementName, const QString& key, const QString& prefix) const {
    const int index = FindElementIndex(elementName, 2);
    if (index < 0)
        return QString();
    const QString childName = prefix + key;
    for (const Node& c : m_doc->sections[2]->children[index].children)
        if (c.isElement && c.name == childName)
            return c.textContent();
    return QString();
}

QString BuiltInMessageText(const QString& messageId) {
    static const QHash<QString, QString> texts = {
        {QStringLiteral("INFORMATION"), QStringLiteral("Information")},
        {QStringLiteral("MSG001"), QStringLiteral("Message")},
        {QStringLiteral("MSG0034"), QStringLiteral("Do you really want to exit the program?")},
        {QStringLiteral("MSG0040"), QStringLiteral("The history file ")},
        {QStringLiteral("MSG0041"), QStringLiteral(" could not be opened.")},
        {QStringLiteral("MSGLanFallback"),
         QStringLiteral("The language file could not be read; English is used instead.")},
        {QStringLiteral("CONNDATABASE"), QStringLiteral("The catalogue database could not be opened. The program "
                                                        "goes on without it; series data will be missing.")},
    };
    return texts.value(messageId, messageId);
}

QString MessageTextOrBuiltIn(const TXMLLan* lan, const QString& messageId) {
    return lan && lan->isOpen() ? lan->GetMessageText(messageId) : BuiltInMessageText(messageId);
}

