#pragma once
// The ten languages of the Language page, in the order of its rows, with the flag each row shows,
// and the rules of the sales-area choice.
#include <QString>
#include <array>

namespace settings {

struct LanguageRow {
    const char* name;   // as compared with and stored in the application object
    int flag;           // picture index in the page's flag list
};

inline constexpr int kLanguageRows = 10;
extern const std::array<LanguageRow, kLanguageRows> kLanguages;

// The row of a language name; -1 when it is none of the ten.
int LanguageRowOf(const QString& name);

// The area list's entry shown for a stored area: the stored index when the list has it, else the first.
int ShownAreaIndex(int storedArea, int itemCount);
// The area stored for the shown entry, in memory and in AppSet.ini alike.
int StoredAreaOf(int shownIndex);

} // namespace settings
