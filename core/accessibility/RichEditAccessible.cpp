#include "core/accessibility/RichEditAccessible.h"

#include "core/accessibility/AccessibleGate.h"
#include "core/accessibility/InputAccessible.h"
#include "core/accessibility/TextBoundaries.h"
#include "core/widgets/RichEditNew.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace accessibility {

namespace {

// What screen readers learn of a field: an editable text, or a read-only one, holding its line,
// read through the text interface. While the field has an editor, the editor answers (it lies over
// the whole field and knows the cursor and the selection); it is no object of its own to them.
// A text set, inserted or deleted by assistive technology (dictation, on-screen keyboards) is typed
// into the editor, so the form sees it as it sees the keyboard's; a read-only field takes none.
class FieldAccessible : public TypedTextAccessible {
public:
    explicit FieldAccessible(TRichEdit* field) : TypedTextAccessible(field, QAccessible::EditableText) {}

    void replaceText(int startOffset, int endOffset, const QString& text) override {
        EditAsTyped(field()->editor(), startOffset, endOffset, text);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return field()->text();
        if (t == QAccessible::Name && field()->accessibleName().isEmpty() && field()->rowCaption()) {
            const QString row = field()->rowCaption()->text().trimmed();
            const QString column = field()->columnCaption() ? field()->columnCaption()->text().trimmed() : QString();
            return column.isEmpty() ? row : row + QStringLiteral(", ") + column;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = field()->isReadOnly();
        s.editable = !s.readOnly;
        s.multiLine = false;
        return s;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // ---- the text interface
    QString text(int startOffset, int endOffset) const override {
        if (QAccessibleTextInterface* e = editor())
            return e->text(startOffset, endOffset);
        return TextBetween(field()->text(), startOffset, endOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    // Without an editor the cursor is where setting a text leaves it: at the end; nothing is selected.
    int cursorPosition() const override {
        if (QAccessibleTextInterface* e = editor())
            return e->cursorPosition();
        return characterCount();
    }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (QAccessibleTextInterface* e = editor())
            e->selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override {
        QAccessibleTextInterface* e = editor();
        return e ? e->selectionCount() : 0;
    }
    // Selecting or moving the cursor is what a pointer does: it makes the editor of any field.
    void addSelection(int startOffset, int endOffset) override {
        if (QAccessibleTextInterface* e = made())
            e->addSelection(startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (QAccessibleTextInterface* e = editor())
            e->removeSelection(selectionIndex);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (QAccessibleTextInterface* e = made())
            e->setSelection(selectionIndex, startOffset, endOffset);
    }
    void setCursorPosition(int position) override {
        if (QAccessibleTextInterface* e = made())
            e->setCursorPosition(position);
    }
    QRect characterRect(int offset) const override {
        if (QAccessibleTextInterface* e = editor())
            return e->characterRect(offset);
        const QRect r = field()->characterRect(offset);
        return r.isValid() ? QRect(field()->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }
    int offsetAtPoint(const QPoint& point) const override {
        if (QAccessibleTextInterface* e = editor())
            return e->offsetAtPoint(point);
        return field()->offsetAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        if (QAccessibleTextInterface* e = editor())
            e->scrollToSubstring(startIndex, endIndex);
    }
private:
    TRichEdit* field() const { return static_cast<TRichEdit*>(widget()); }
    QAccessibleTextInterface* editor() const {
        if (!field()->hasEditor())
            return nullptr;
        QAccessibleInterface* e = QAccessible::queryAccessibleInterface(field()->editor());
        return e ? e->textInterface() : nullptr;
    }
    QAccessibleTextInterface* made() {
        field()->editor();
        return editor();
    }
};

QAccessibleInterface* fieldAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TRichEdit"))
        if (auto* field = qobject_cast<TRichEdit*>(object))
            return new FieldAccessible(field);
    return nullptr;
}

} // namespace

void InstallRichEditAccessibility() {
    static const bool installed = (QAccessible::installFactory(fieldAccessible), RaiseAccessibleGate(), true);
    Q_UNUSED(installed);
}

} // namespace accessibility
