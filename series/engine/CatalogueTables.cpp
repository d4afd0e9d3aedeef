/*
 * Gathers the catalogue tables and columns that a series definition's look-ups read, then hands
 * each table to RequireCatalogueTable for the start-up check. Tables keep the order in which they
 * are first seen, and each one opens with SeriesName. Columns are compared without regard to case,
 * so a column named twice is listed once.
 */
#include "series/engine/CatalogueTables.h"

#include "series/engine/SeriesDefinition.h"

#include <algorithm>

namespace series {

std::vector<CatalogueTable> CatalogueTablesOf(const SeriesDefinition& def) {
    std::vector<CatalogueTable> tables;
    // An empty table name or a null column adds nothing, so look-ups with no qualifier or no
    // atLeast column pass through harmlessly.
    const auto add = [&tables](const QString& table, const char* column) {
        if (table.isEmpty() || !column)
            return;
        auto it = std::find_if(tables.begin(), tables.end(), [&](const CatalogueTable& t) { return t.name == table; });
        if (it == tables.end())
            it = tables.insert(tables.end(), CatalogueTable{table, {QStringLiteral("SeriesName")}});
        if (!it->columns.contains(QLatin1String(column), Qt::CaseInsensitive))
            it->columns << QLatin1String(column);
    };
    // Maps a qualifier's record field name to its catalogue column; a null name or one the layout
    // lacks yields nullptr, which add skips.
    const auto columnOf = [&def](const char* field) -> const char* {
        const RecordField* f = field ? def.record.find(field) : nullptr;
        return f ? f->Column() : nullptr;
    };
    // The model count of missingRowMessage reads the series table by SeriesName alone.
    if (!def.table.isEmpty() && (def.policy.missingRowMessage || !def.lookups.empty()))
        add(def.table, "SeriesName");
    for (const ConstantLookup& l : def.lookups) {
        const QString table = LookupTable(def, l);
        add(table, l.column);
        add(table, columnOf(l.qualifier));
        add(table, columnOf(l.qualifier2));
        add(table, l.atLeast);
    }
    return tables;
}

void RequireCatalogueTables(const SeriesDefinition& def) {
    for (const CatalogueTable& t : CatalogueTablesOf(def))
        RequireCatalogueTable(t.name, t.columns);
}

} // namespace series
