#pragma once
// The print previews as a keyboard and screen-reader user meets them.
#include <QString>

class QPrintPreviewDialog;

namespace printdialogs {

// A print preview says what it shows: in its title, and in the name of its page view, which takes the
// focus (a screen reader announces that name; Qt gives the view none). The view is one Tab stop: the
// dialog focuses Qt's preview widget, which passes the focus on to its inner view, and without a focus
// proxy the first Tab would only move it there. Its zoom and page number fields are named in the
// user's language (Qt names neither), and its tool buttons (print, page set-up, zoom, pages), which a
// tool bar keeps out of the Tab order, are Tab stops that Space and Enter press.
void PreparePreview(QPrintPreviewDialog& preview, const QString& what);

} // namespace printdialogs
