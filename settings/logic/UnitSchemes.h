#pragma once
// The user's unit schemes in the catalogue (UnitSchemeMaster with its UnitSchemeDetail rows). Two
// schemes are built in and have no master row: 0 shows every item in its catalogue unit, 1 in
// inch-pound units. Adding, renaming and deleting each run in a savepoint of their own inside the
// dialog's transaction, so a failing step leaves nothing half done.
#include "settings/logic/Catalogue.h"

#include <QList>
#include <QString>
#include <optional>

namespace settings {

inline constexpr int kCatalogueUnitsScheme = 0;
inline constexpr int kInchPoundScheme = 1;
inline constexpr int kBuiltInSchemes = 2;

struct SchemeEntry {
    int schemeId = 0;
    QString name;
    QString memo;
};

// One item of a series in a scheme.
struct SchemeItem {
    int itemId = 0;
    int itemTag = 0;
    int unitCategoryId = 0;
    int subUnitCategoryId = 0;
};

// User schemes in the order of their identifiers; throws CatalogueError.
QList<SchemeEntry> LoadUserSchemes(Catalogue& db);
// The items of a series in a scheme, by ItemID; throws CatalogueError.
QList<SchemeItem> LoadSchemeItems(Catalogue& db, int schemeId, int seriesId);

// A new scheme with the default unit of every item of every series; its identifier, or nothing
// when the catalogue refused (then nothing was added). Identifiers are never given twice.
std::optional<int> AddScheme(Catalogue& db, const QString& name, const QString& memo);
bool RenameScheme(Catalogue& db, int schemeId, const QString& name, const QString& memo);
bool DeleteScheme(Catalogue& db, int schemeId);
// The unit of one item of a user scheme.
bool SetSchemeUnit(Catalogue& db, int schemeId, int seriesId, int itemId, int subUnitCategoryId);

// The grid row (0: catalogue units, 1: inch-pound, 2 and on: the user schemes in order) of the
// scheme in use. A scheme that no longer exists falls back to the catalogue units.
int SchemeRowOf(const QList<SchemeEntry>& userSchemes, int defaultSchemeId);
// The SchemeID of a grid row as above; -1 outside.
int SchemeIdOfRow(const QList<SchemeEntry>& userSchemes, int row);

} // namespace settings
