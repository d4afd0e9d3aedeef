#pragma once
// Look-ups the language file could not answer: a message ID, item, parameter or unit text it lacks,
// and a caption a window shows in words that the file does not translate. Unset in the program; a
// check that every text a window uses exists in the English file records them while it opens each
// window.
#include <QString>
#include <functional>

// "<what>: <where>", e.g. "message: MSG0099", "item: FrmPrint/lblUser.Caption",
// "caption: FrmPrint/lblUser.Caption shows \"User\"" (the last quoted text is what the control shows).
inline std::function<void(const QString& miss)> LanguageMissSink;
