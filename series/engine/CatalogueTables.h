#pragma once
// The catalogue tables and columns a series form reads, named by its definition: the start-up check
// of the catalogue asks for every one of them (RequireCatalogueTable).
#include "core/DataModule.h"

#include <vector>

namespace series {

struct SeriesDefinition;

// The series table with SeriesName and every column a look-up reads or qualifies by, and the other
// tables of the series its look-ups name.
std::vector<CatalogueTable> CatalogueTablesOf(const SeriesDefinition& def);
// Adds them to what the catalogue must hold.
void RequireCatalogueTables(const SeriesDefinition& def);

} // namespace series
