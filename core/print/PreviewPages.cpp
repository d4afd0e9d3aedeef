/*
 * Makes a Qt print preview usable by keyboard and screen reader: it finds the dialog's inner
 * widgets by type, names them, and turns its tool buttons into Tab stops that one shared Enter
 * filter presses.
 */
#include "core/print/PreviewPages.h"

#include "core/BaseClass.h"
#include "core/XMLLan.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolButton>

namespace printdialogs {

namespace {

// Falls back to the English text when no language is loaded or it has no text for the id.
QString MessageText(const char* id, const char* english) {
    const QString text = BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(QLatin1String(id)) : QString();
    return text.isEmpty() ? QLatin1String(english) : text;
}

// Enter presses the tool button that has the focus, as it presses a dialog's push button; Space
// presses it already.
class EnterPresses : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Only an unmodified Enter counts; the keypad flag is masked out because the keypad's
        // Enter key carries it.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The cast holds because the filter is installed only on tool buttons.
        static_cast<QToolButton*>(watched)->click();
        return true;
    }
};

} // namespace

void PreparePreview(QPrintPreviewDialog& preview, const QString& what) {
    preview.setWindowTitle(what);
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
        pages->setAccessibleName(what);
        if (auto* view = pages->findChild<QGraphicsView*>()) {
            view->setAccessibleName(what);
            pages->setFocusProxy(view);
        }
    }
    if (auto* zoom = preview.findChild<QComboBox*>())
        zoom->setAccessibleName(MessageText("MSGPreviewZoom", "Zoom"));
    // A line edit inside a combo box belongs to the zoom field and keeps that field's name.
    for (QLineEdit* line : preview.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(line->parentWidget()))
            line->setAccessibleName(MessageText("MSGPreviewPage", "Page"));   // the page number
    // One filter, owned by the preview, serves every button.
    auto* enter = new EnterPresses(&preview);
    for (QToolButton* button : preview.findChildren<QToolButton*>()) {
        if (!button->defaultAction())
            continue;   // the tool bar's own overflow button
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(enter);
    }
}

} // namespace printdialogs
