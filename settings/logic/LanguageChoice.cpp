/*
 * Maps language names to rows of the Language page and stored sales areas to shown list entries,
 * and back again.
 */
#include "settings/logic/LanguageChoice.h"

namespace settings {

const std::array<LanguageRow, kLanguageRows> kLanguages = {{
    {"Japanese", 2}, {"Chinese", 3}, {"Korean", 0}, {"English", 4}, {"Spanish", 5},
    {"French", 6}, {"German", 1}, {"Italian", 7}, {"Portuguese", 8}, {"Russian", 9},
}};

int LanguageRowOf(const QString& name) {
    for (int i = 0; i < kLanguageRows; ++i)
        if (name == QLatin1String(kLanguages[size_t(i)].name))
            return i;
    return -1;
}

int ShownAreaIndex(int storedArea, int itemCount) {
    // A stored area outside the list falls back to the first entry: area 5 in a three-item list
    // shows entry 0.
    return storedArea >= 0 && storedArea < itemCount ? storedArea : 0;
}

// No selection (-1) is stored as area 0.
int StoredAreaOf(int shownIndex) { return shownIndex < 0 ? 0 : shownIndex; }

} // namespace settings
