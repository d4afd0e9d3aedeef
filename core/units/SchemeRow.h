#pragma once
// One row of table UnitSchemeDetail: the unit a user's scheme gives one item of a series. The data
// module reads the rows (ahead of the unit manager at start-up); the unit manager keeps them.
struct TSchemeRow {
    int SchemeID = 0;
    int SeriesID = 0;
    int ItemID = 0;
    int UnitCategoryID = 0;
    int SubUnitCategoryID = 0;
};
