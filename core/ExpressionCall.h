#pragma once
// The call of the expression library (libexpress.so, export GetExpValue). It is loaded when a form
// first needs it, not with the program: without it every form but those asking for an expression
// still works. Kept loaded and loaded again when its file changes, as the calculation library is.
#include "express/Express.h"
#include "platform/SharedLibrary.h"

#include <QString>

// The library's file: the program folder's libexpress.so; a test may point elsewhere.
QString ExpressionLibraryPath();
void SetExpressionLibraryPath(const QString& absolutePath);   // empty: the program folder's again

// Fills `result` for `param`. When the library or its export is missing, `result` stays as passed
// and the answer says which.
platform::LibraryStatus CallExpressionLibrary(TExpResult& result, const TExpParam& param);
// Frees the loaded library (the next call loads it again).
void UnloadExpressionLibrary();
