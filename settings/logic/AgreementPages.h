#pragma once
// How the agreement picture is cut into printed pages: rows of at most one page height, the last
// page taking the rest.
#include <QList>
#include <utility>

namespace settings {

inline constexpr int kAgreementPageRows = 1025;

// [first row, end row) of each page for a picture of `height` rows; none for an empty picture.
QList<std::pair<int, int>> AgreementPageRows(int height, int pageRows = kAgreementPageRows);

} // namespace settings
