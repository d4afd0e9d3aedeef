#pragma once
// The print previews' page view as a keyboard and screen-reader user meets it.
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QString>

namespace printdialogs {

// A print preview says what it shows: in its title, and in the name of its page view, which takes the
// focus (a screen reader announces that name; Qt gives the view none). The view is one Tab stop: the
// dialog focuses Qt's preview widget, which passes the focus on to its inner view, and without a focus
// proxy the first Tab would only move it there.
inline void PreparePreview(QPrintPreviewDialog& preview, const QString& what) {
    preview.setWindowTitle(what);
    auto* pages = preview.findChild<QPrintPreviewWidget*>();
    if (!pages)
        return;
    pages->setAccessibleName(what);
    if (auto* view = pages->findChild<QGraphicsView*>()) {
        view->setAccessibleName(what);
        pages->setFocusProxy(view);
    }
}

} // namespace printdialogs
