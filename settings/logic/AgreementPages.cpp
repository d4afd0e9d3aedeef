/*
 * Cuts a picture's rows into pages: height 2500 with pages of 1025 gives [0,1025), [1025,2050),
 * [2050,2500).
 */
#include "settings/logic/AgreementPages.h"

namespace settings {

QList<std::pair<int, int>> AgreementPageRows(int height, int pageRows) {
    QList<std::pair<int, int>> pages;
    // A non-positive page size gives no pages instead of looping forever.
    if (pageRows <= 0)
        return pages;
    for (int top = 0; top < height; top += pageRows)
        pages.append({top, qMin(height, top + pageRows)});
    return pages;
}

} // namespace settings
