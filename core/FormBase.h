#pragma once
// The plain form of this program: a QWidget that keeps the list of components it owns, in creation
// order, each with its exact name and its Tag. Names are part of the language file and of the
// history-file format; a bound numeric field's Tag is the index of its unit button in this list.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// What a component is, in the vocabulary of the language file and the history files. A component
// can be several kinds at once (a TBitBtn is also a TButton, a TrichEditNew also a TRichEdit).
enum VclKind : unsigned {
    vkNone = 0,
    vkLabel = 1u << 0,        // TLabel: QLabel
    vkSkinButton = 1u << 1,   // TSkinButton
    vkPanel = 1u << 2,        // TPanel: TPanel (QFrame with a caption)
    vkBitBtn = 1u << 3,       // TBitBtn: QPushButton
    vkCheckBox = 1u << 4,     // TCheckBox: QCheckBox
    vkRadioButton = 1u << 5,  // TRadioButton: QRadioButton
    vkSpeedButton = 1u << 6,  // TSpeedButton: QAbstractButton
    vkButton = 1u << 7,       // TButton: QAbstractButton
    vkGroupBox = 1u << 8,     // TGroupBox: QGroupBox
    vkRichEdit = 1u << 9,     // TRichEdit: a one-line edit (text not translated)
    vkMemo = 1u << 10,        // TMemo: QPlainTextEdit
    vkEdit = 1u << 11,        // TEdit: QLineEdit
    vkComboBox = 1u << 12,    // TComboBox: QComboBox
    vkStringGrid = 1u << 13,  // TStringGrid: QTableWidget
    vkPageControl = 1u << 14, // TPageControl: QTabWidget
    vkTabSheet = 1u << 15,    // TTabSheet: a page of a QTabWidget
    vkImage = 1u << 16,       // TImage
    vkShape = 1u << 17,       // TShape
    vkListView = 1u << 18,    // TListView: QTreeWidget
    vkDBGrid = 1u << 19,      // TDBGrid: QTableView
    vkShellTreeView = 1u << 20,
    vkReport = 1u << 21,      // report components (TQuickRep, TQRLabel, ...)
    vkSpeedButtonEx = 1u << 22,
    vkrichEditNew = 1u << 23,
    vkDatePicker = 1u << 24,
};

// Kind flags and Tag live as dynamic properties, so every QObject can carry them.
unsigned vclKinds(const QObject* obj);
void setVclKinds(QObject* obj, unsigned kinds);
int tagOf(const QObject* obj);
void setTag(QObject* obj, int tag);

// The hint of a control (shown in the main window's hint line, not as a tool tip).
QString hintOf(const QObject* obj);
void setHint(QObject* obj, const QString& hint);

// The first control inside `form` a Tab reaches (enabled, shown with the form, taking Tab itself
// rather than through a stand-in); nullptr when it has none.
QWidget* FirstTabStop(QWidget* form);

// The OnMouseMove handler of a control: runs with the control as sender when the mouse enters or
// moves over it. An empty handler removes it.
using MouseMoveHandler = std::function<void(QObject* sender)>;
void setMouseMoveHandler(QWidget* w, MouseMoveHandler handler);
bool hasMouseMoveHandler(const QWidget* w);
void fireMouseMove(QWidget* w);   // runs the handler as a mouse move would (tests, synthetic moves)

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(const QString& name, QWidget* parent = nullptr);
    ~TForm() override;

    QString Name() const { return objectName(); }

    // Registers a component this form owns: sets its name, kinds and Tag and appends it to the
    // list. Answers the component for chaining.
    template <class T>
    T* own(T* component, const QString& name, unsigned kinds, int tag = 0) {
        registerComponent(component, name, kinds, tag);
        return component;
    }
    void registerComponent(QObject* component, const QString& name, unsigned kinds, int tag = 0);

    int componentCount() const { return int(m_components.size()); }
    QObject* component(int index) const;                 // nullptr out of range or when deleted
    int componentIndex(const QObject* component) const;  // -1 when not owned
    // Look-up by name: letter case ignored, as the original component look-up did.
    QObject* findComponent(const QString& name) const;
    template <class T>
    T* find(const QString& name) const { return qobject_cast<T*>(findComponent(name)); }

    // Set while the program fills controls itself: change handlers that must only react to the
    // user test this (Qt emits change signals on programmatic changes; the original did not).
    bool loading() const { return m_loading > 0; }
    class LoadingGuard {
    public:
        explicit LoadingGuard(TForm* f) : m_f(f) { ++m_f->m_loading; }
        ~LoadingGuard() { --m_f->m_loading; }
    private:
        TForm* m_f;
    };

private:
    QList<QPointer<QObject>> m_components;
    int m_loading = 0;
};
