/*
 * Resolves the GetExpValue export through one library handle shared by every call and calls it
 * with the caller's result and parameter. The file path comes from the override when one is set,
 * else from the program folder, and is worked out again at each call.
 */
#include "core/ExpressionCall.h"

#include "core/CommonUnit.h"

namespace {

using GetExpValueFunction = void (*)(TExpResult*, TExpParam);

platform::LibraryExport& library() {
    static platform::LibraryExport l("GetExpValue");
    return l;
}

QString& pathOverride() {
    static QString path;
    return path;
}

} // namespace

QString ExpressionLibraryPath() {
    return pathOverride().isEmpty() ? AppPath + QStringLiteral("libexpress.so") : pathOverride();
}

void SetExpressionLibraryPath(const QString& absolutePath) { pathOverride() = absolutePath; }

platform::LibraryStatus CallExpressionLibrary(TExpResult& result, const TExpParam& param) {
    platform::LibraryStatus status;
    const auto get = reinterpret_cast<GetExpValueFunction>(library().resolve(ExpressionLibraryPath(), status));
    // A null function leaves `result` untouched; the returned status carries the reason.
    if (get)
        get(&result, param);
    return status;
}

void UnloadExpressionLibrary() { library().unload(); }
