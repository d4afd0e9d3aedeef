#include "core/XMLLan.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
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

// ---------------------------------------------------------------------------------------------
// Translating a form

namespace {

const QStringList kTranslatedMemos = {
    QStringLiteral("mem2Welcome"), QStringLiteral("mem5Install"), QStringLiteral("mem6Install"),
    QStringLiteral("mem7Ok"),      QStringLiteral("mem7Cancel"),  QStringLiteral("Mem1Url"),
};

class FormTranslator {
  public:
    FormTranslator(const TXMLLan& lan, TForm* form, const MouseMoveHandler& handler)
        : m_lan(lan), m_form(form), m_handler(handler) {
        // The third print-detail window shares the texts of the first.
        m_elementName = form->Name() == QLatin1String("Frmpringdetael3") ? QStringLiteral("Frmpringdetael")
                                                                         : form->Name();
        m_formIndex = lan.FindElementIndex(m_elementName, 0);
    }

    void run() {
        applyFont(m_form);
        for (int i = 0; i < m_form->componentCount(); ++i)
            if (QObject* obj = m_form->component(i))
                translate(obj, vclKinds(obj));
    }

  private:
    std::optional<QString> item(const QString& key) const {
        const int index = m_lan.FindItemIndex(m_formIndex, key);
        if (index < 0)
            return std::nullopt;
        return m_lan.GetItemValue(m_elementName, key);
    }
    // A count item that is missing or no integer: the list is left as it is. A count beyond any list
    // of the program is read as the largest: a file saying two thousand million must not hang the
    // window looking for entries it cannot have.
    std::optional<int> countItem(const QString& key) const {
        constexpr int kMaxListEntries = 10000;
        const auto text = item(key);
        if (!text)
            return std::nullopt;
        bool ok = false;
        const int n = text->trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        return std::min(n, kMaxListEntries);
    }

    void applyFont(QObject* obj) const {
        const QString face = m_lan.fontName();
        if (face.isEmpty())
            return;
        if (auto* w = qobject_cast<QWidget*>(obj)) {
            QFont f = w->font(); // size and style stay
            f.setFamily(face);
            w->setFont(f);
        } else if (const QVariant v = obj->property("font"); v.canConvert<QFont>()) {
            QFont f = v.value<QFont>();
            f.setFamily(face);
            obj->setProperty("font", f);
        }
    }
    void applyHandler(QObject* obj) const {
        if (!m_handler)
            return;
        if (auto* w = qobject_cast<QWidget*>(obj))
            setMouseMoveHandler(w, m_handler);
    }
    void applyHint(QObject* obj) const {
        if (auto text = item(obj->objectName() + QStringLiteral(".Hint")))
            setHint(obj, *text);
    }
    void applyCaption(QObject* obj) const {
        const auto text = item(obj->objectName() + QStringLiteral(".Caption"));
        if (!text)
            return;
        if (auto* l = qobject_cast<QLabel*>(obj)) {
            l->setTextFormat(Qt::PlainText);   // a language file sets words, not markup or links
            l->setText(*text);
        }
        else if (auto* b = qobject_cast<QAbstractButton*>(obj))
            b->setText(*text);
        else if (auto* g = qobject_cast<QGroupBox*>(obj))
            g->setTitle(*text);
        else
            obj->setProperty("Caption", *text);
    }
    // Caption, hint, font, and the handler where the control shows hints on the main window.
    void captionControl(QObject* obj, bool withHandler) const {
        if (withHandler)
            applyHandler(obj);
        applyCaption(obj);
        applyHint(obj);
        applyFont(obj);
    }

    void translate(QObject* obj, unsigned kinds) const {
        const QString name = obj->objectName();
        if (kinds & vkLabel)
            captionControl(obj, true);
        if (kinds & vkSkinButton) {
            captionControl(obj, true);
            if (m_form->Name() == QLatin1String("FrmMainShell") && tagOf(obj) == 5)
                if (auto text = item(QStringLiteral("SeriesButton.Hint")))
                    setHint(obj, *text);
        }
        if (kinds & vkPanel) {
            applyHandler(obj);
            if (auto text = item(name + QStringLiteral(".Caption")))
                obj->setProperty("Caption", *text);
            applyFont(obj);
        }
        if (kinds & vkBitBtn)
            captionControl(obj, true);
        if (kinds & vkCheckBox)
            captionControl(obj, true);
        if (kinds & vkRadioButton)
            captionControl(obj, false);
        if (kinds & (vkSpeedButton | vkSpeedButtonEx))
            captionControl(obj, true);
        if (kinds & (vkButton | vkBitBtn))
            captionControl(obj, true);
        if (kinds & vkGroupBox)
            captionControl(obj, true);
        if (kinds & (vkRichEdit | vkrichEditNew)) {
            applyHandler(obj);
            applyHint(obj);
            applyFont(obj);
        }
        if (kinds & vkMemo)
            translateMemo(obj);
        if (kinds & vkEdit)
            applyFont(obj);
        if (kinds & vkComboBox)
            translateCombo(obj);
        if (kinds & vkStringGrid)
            translateGrid(obj);
        if (kinds & vkPageControl)
            applyFont(obj);
        if (kinds & vkTabSheet)
            translateTabSheet(obj);
        if (kinds & vkShellTreeView) {
            applyHandler(obj);
            applyFont(obj);
            applyHint(obj);
        }
        if (kinds & vkReport)
            applyFont(obj);
        if (kinds & vkDBGrid)
            translateDBGrid(obj);
        if (kinds & vkListView)
            translateListView(obj);
        if (kinds & (vkLabel | vkSkinButton | vkPanel | vkBitBtn | vkCheckBox | vkRadioButton |
                     vkSpeedButton | vkSpeedButtonEx | vkButton | vkGroupBox))
            if (auto* w = qobject_cast<QWidget*>(obj))
                w->update();
    }

    // Only the update wizard's text memos come from the file; they are emptied even when the file
    // has no lines for them, so no design-time text of another language shows through.
    void translateMemo(QObject* obj) const {
        applyFont(obj);
        const QString name = obj->objectName();
        if (!kTranslatedMemos.contains(name))
            return;
        QStringList lines;
        if (const auto n = countItem(name + QStringLiteral(".Lines.Count")))
            for (int i = 0; i < *n; ++i)
                if (auto line = item(name + QStringLiteral(".Lines.Strings[%1]").arg(i)))
                    lines << *line;
        const QString text = lines.join(QChar('\n'));
        if (auto* p = qobject_cast<QPlainTextEdit*>(obj))
            p->setPlainText(text);
        else if (auto* t = qobject_cast<QTextEdit*>(obj))
            t->setPlainText(text);
    }

    // Each entry carries the key it came from, so later code can tell which item was chosen
    // whatever the language.
    void translateCombo(QObject* obj) const {
        auto* combo = qobject_cast<QComboBox*>(obj);
        if (combo && combo->isEditable())
            combo->setCompleter(nullptr);
        applyFont(obj);
        applyHint(obj);
        if (!combo)
            return;
        const QString name = obj->objectName();
        const auto n = countItem(name + QStringLiteral(".Items.Count"));
        if (!n)
            return;
        const QSignalBlocker block(combo);
        combo->clear();
        for (int i = 0; i < *n; ++i) {
            const QString key = name + QStringLiteral(".Items.Strings[%1]").arg(i);
            if (auto text = item(key))
                combo->addItem(*text, QVariant(key));
        }
        combo->setCurrentIndex(-1); // a refilled list has no choice until the form makes one
    }

    void translateGrid(QObject* obj) const {
        applyFont(obj);
        auto* grid = qobject_cast<QTableWidget*>(obj);
        if (!grid)
            return;
        const QString name = obj->objectName();
        const QSignalBlocker block(grid);
        for (int c = 0; c < grid->columnCount(); ++c)
            for (int r = 0; r < grid->rowCount(); ++r) {
                const auto text = item(name + QStringLiteral(".Cells[%1,%2]").arg(c).arg(r));
                if (!text)
                    continue;
                if (QTableWidgetItem* cell = grid->item(r, c))
                    cell->setText(*text);
                else
                    grid->setItem(r, c, new QTableWidgetItem(*text));
            }
    }

    void translateTabSheet(QObject* obj) const {
        const auto text = item(obj->objectName() + QStringLiteral(".Caption"));
        if (text) {
            obj->setProperty("Caption", *text);
            if (auto* page = qobject_cast<QWidget*>(obj))
                for (QWidget* p = page->parentWidget(); p; p = p->parentWidget())
                    if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                        if (const int index = tabs->indexOf(page); index >= 0)
                            tabs->setTabText(index, *text);
                        break;
                    }
        }
        applyFont(obj);
    }

    void translateDBGrid(QObject* obj) const {
        applyFont(obj);
        auto* view = qobject_cast<QTableView*>(obj);
        if (!view)
            return;
        if (QHeaderView* header = view->horizontalHeader())
            applyFont(header);
        QAbstractItemModel* model = view->model();
        if (!model)
            return;
        const QString name = obj->objectName();
        for (int i = 0; i < model->columnCount(); ++i)
            if (auto text = item(name + QStringLiteral(".Columns.Items[%1].Title.Caption").arg(i)))
                model->setHeaderData(i, Qt::Horizontal, *text);
    }

    void translateListView(QObject* obj) const {
        applyFont(obj);
        auto* tree = qobject_cast<QTreeWidget*>(obj);
        if (!tree)
            return;
        const QString name = obj->objectName();
        const QSignalBlocker block(tree);
        if (QTreeWidgetItem* header = tree->headerItem())
            for (int i = 0; i < tree->columnCount(); ++i)
                if (auto text = item(name + QStringLiteral(".Column[%1].Caption").arg(i)))
                    header->setText(i, *text);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (auto text = item(name + QStringLiteral(".Items.Item[%1].SubItems[0]").arg(i)))
                tree->topLevelItem(i)->setText(1, *text);
    }

    const TXMLLan& m_lan;
    TForm* m_form;
    const MouseMoveHandler& m_handler;
    QString m_elementName;
    int m_formIndex = -1;
};

} // namespace

// Which property of which control comes from the file, by the kinds a component has (a component
// of several kinds is treated by each in turn; each step is harmless to repeat):
//   label, skin/bit/speed/plain button, check box, group box: caption, hint, font, hint handler
//   radio button: caption, hint, font (no handler)
//   panel: caption, font, handler        tab sheet: caption (tab text), font
//   rich edit: hint, font, handler       shell tree view: hint, font, handler
//   memo: font; the update wizard's memos also their lines
//   combo box: no completion, hint, font, the list when the file gives a count
//   string grid: cells by [column,row]   list view: column captions, first sub-item
//   data grid: column titles             edit, page control, report parts: font only
// On the main window the series launch buttons (Tag 5) share one hint.
void TXMLLan::TranslateForm(TForm* form, QObject* popupMenu, const MouseMoveHandler& handler) {
    Q_UNUSED(popupMenu);
    if (!m_doc || !form)
        return;
    FormTranslator(*this, form, handler).run();
}
