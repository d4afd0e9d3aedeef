// The widget half of the language engine: applying a language file to a form's components. The
// file's parsing and text look-ups (XMLLan.cpp) need no window.
#include "core/XMLLan.h"

#include "core/FormBase.h"
#include "core/LanguageMisses.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include "core/widgets/RichEditNew.h"
#include <QTreeWidget>

#include <optional>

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
    }

    void run() {
        applyFont(m_form);
        for (int i = 0; i < m_form->componentCount(); ++i)
            if (QObject* obj = m_form->component(i))
                translate(obj, vclKinds(obj));
    }

  private:
    std::optional<QString> item(const QString& key) const { return m_lan.ItemText(m_elementName, key); }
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

    void applyFont(QObject* obj) const { m_lan.ApplyFontFace(obj); }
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
        if (!text) {
            reportUntranslated(obj);
            return;
        }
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
    // A control that shows words of its own while the file has no caption for it would show them
    // in every language.
    void reportUntranslated(QObject* obj) const {
        // Unit buttons take their captions from the unit table, which reports its own misses.
        if (!LanguageMissSink || (vclKinds(obj) & vkSpeedButtonEx))
            return;
        QString shown;
        if (auto* l = qobject_cast<QLabel*>(obj))
            shown = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(obj))
            shown = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(obj))
            shown = g->title();
        else
            shown = obj->property("Caption").toString();
        // A word, not a symbol or a series code ("Lx", "MPa", "KTN-32").
        static const QRegularExpression word(QStringLiteral("[A-Za-z][a-z]{2,}"));
        if (word.match(shown).hasMatch())
            LanguageMissSink(QStringLiteral("caption: %1/%2.Caption shows \"%3\"")
                                 .arg(m_elementName, obj->objectName(), shown));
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
        // A control that stands without a caption of its own (a path the form shows, a tree) takes
        // its screen-reader name from the file, in the user's language.
        if (auto* w = qobject_cast<QWidget*>(obj))
            if (auto text = item(name + QStringLiteral(".AccessibleName")))
                w->setAccessibleName(*text);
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
        else if (auto* t = qobject_cast<TRichEdit*>(obj))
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
};

} // namespace

void TXMLLan::ApplyFontFace(QObject* obj) const {
    const QString face = fontName();
    if (face.isEmpty() || !obj)
        return;
    if (auto* w = qobject_cast<QWidget*>(obj)) {
        // A control showing the face already (most inherit it from their panel) is left as it
        // is: setting a font sends a change through it and its children, and makes a list
        // build its drop-down before it is ever opened.
        if (w->font().family() == face)
            return;
        QFont f = w->font(); // size and style stay
        f.setFamily(face);
        w->setFont(f);
    } else if (const QVariant v = obj->property("font"); v.canConvert<QFont>()) {
        QFont f = v.value<QFont>();
        f.setFamily(face);
        obj->setProperty("font", f);
    }
}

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
    // Without a usable file the form takes the built-in English.
    if (!form)
        return;
    FormTranslator(*this, form, handler).run();
}
