/*
 * Reads and changes the catalogue's user unit schemes and maps them to rows of the scheme grid.
 * Each user scheme is one UnitSchemeMaster row plus one UnitSchemeDetail row per item of every
 * series. The detail rows are filled from the SeriesDetail defaults when the scheme is added, and
 * they are deleted together with the master row. The two built-in schemes take grid rows 0 and 1,
 * and the user schemes follow from row 2 in the order LoadUserSchemes returns them.
 */
#include "settings/logic/UnitSchemes.h"

namespace settings {

QList<SchemeEntry> LoadUserSchemes(Catalogue& db) {
    QList<SchemeEntry> out;
    for (const QVariantList& r :
         db.rows(QStringLiteral("SELECT SchemeID, SchemeName, Memol FROM UnitSchemeMaster ORDER BY SchemeID")))
        out.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toString()});
    return out;
}

QList<SchemeItem> LoadSchemeItems(Catalogue& db, int schemeId, int seriesId) {
    QList<SchemeItem> out;
    // The join keeps only detail rows whose item is in SeriesDetail for the same series, so an
    // item with no detail row in this scheme is not listed.
    const auto found = db.rows(
        QStringLiteral("SELECT a.ItemID, b.ItemTag, a.UnitCategoryID, a.SubUnitCategoryID "
                       "FROM UnitSchemeDetail AS a, SeriesDetail AS b "
                       "WHERE a.ItemID=b.ItemID AND b.SeriesID=a.SeriesID AND a.SchemeID=? AND b.SeriesID=? "
                       "ORDER BY a.ItemID"),
        {schemeId, seriesId});
    for (const QVariantList& r : found)
        out.append({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt()});
    return out;
}

std::optional<int> AddScheme(Catalogue& db, const QString& name, const QString& memo) {
    try {
        // Release is reached only after both inserts succeed; the empty-identifier return and any
        // CatalogueError leave the savepoint without it.
        Savepoint step(db, "scheme_add");
        db.execute(QStringLiteral("INSERT INTO UnitSchemeMaster (SchemeName, Memol) VALUES (?, ?)"), {name, memo});
        // last_insert_rowid gives the rowid of the master insert just made on this connection, and
        // it is used as the new SchemeID.
        const auto id = db.rows(QStringLiteral("SELECT last_insert_rowid()"));
        if (id.isEmpty())
            return std::nullopt;
        const int schemeId = id.first().value(0).toInt();
        // This copies one detail row for each SeriesDetail row, across all series, with the
        // default unit and sub-unit categories.
        db.execute(QStringLiteral("INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, "
                                  "SubUnitCategoryID) SELECT ?, SeriesID, ItemID, DefUnitCategoryID, "
                                  "DefSubUnitCategoryID FROM SeriesDetail"),
                   {schemeId});
        step.Release();
        return schemeId;
    } catch (const CatalogueError&) {
        return std::nullopt;
    }
}

bool RenameScheme(Catalogue& db, int schemeId, const QString& name, const QString& memo) {
    try {
        Savepoint step(db, "scheme_rename");
        db.execute(QStringLiteral("UPDATE UnitSchemeMaster SET SchemeName=?, Memol=? WHERE SchemeID=?"),
                   {name, memo, schemeId});
        step.Release();
        return true;
    } catch (const CatalogueError&) {
        return false;
    }
}

bool DeleteScheme(Catalogue& db, int schemeId) {
    try {
        Savepoint step(db, "scheme_delete");
        // Detail rows go first, so a failure between the two statements never leaves details
        // without their master row.
        db.execute(QStringLiteral("DELETE FROM UnitSchemeDetail WHERE SchemeID=?"), {schemeId});
        db.execute(QStringLiteral("DELETE FROM UnitSchemeMaster WHERE SchemeID=?"), {schemeId});
        step.Release();
        return true;
    } catch (const CatalogueError&) {
        return false;
    }
}

bool SetSchemeUnit(Catalogue& db, int schemeId, int seriesId, int itemId, int subUnitCategoryId) {
    try {
        // This is a single statement, so it needs no savepoint. An identifier that matches no row
        // changes nothing and still returns true.
        db.execute(QStringLiteral("UPDATE UnitSchemeDetail SET SubUnitCategoryID=? "
                                  "WHERE SchemeID=? AND ItemID=? AND SeriesID=?"),
                   {subUnitCategoryId, schemeId, itemId, seriesId});
        return true;
    } catch (const CatalogueError&) {
        return false;
    }
}

int SchemeRowOf(const QList<SchemeEntry>& userSchemes, int defaultSchemeId) {
    if (defaultSchemeId == kCatalogueUnitsScheme || defaultSchemeId == kInchPoundScheme)
        return defaultSchemeId;
    for (int i = 0; i < userSchemes.size(); ++i)
        if (userSchemes.at(i).schemeId == defaultSchemeId)
            return kBuiltInSchemes + i;
    return 0;
}

int SchemeIdOfRow(const QList<SchemeEntry>& userSchemes, int row) {
    // Rows 0 and 1 are the built-in schemes, whose identifiers are the row numbers themselves.
    if (row == 0 || row == 1)
        return row;
    if (row >= kBuiltInSchemes && row - kBuiltInSchemes < userSchemes.size())
        return userSchemes.at(row - kBuiltInSchemes).schemeId;
    return -1;
}

} // namespace settings
