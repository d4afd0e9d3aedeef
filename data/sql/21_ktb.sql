-- KTB: the constants the KTB form reads for the calculation library, one row per model. The model
-- names are those of the form's list, "-Z" included, since the form asks with the name shown.
--
-- Meanings and units (docs/calculation-library.md):
--   Pmin    minimum operating pressure, MPa (the form's lower pressure limit)
--   mN      load mass the rod bushing carries across the rod, kg (horizontal mounting)
--   mG      rated mass of the stop: the load it takes at the top mean speed, kg
--   BigD    bore, mm
--   Smalld  piston rod diameter, mm
--   St      longest stroke of the model, mm: the form offers no stroke, so the rod's buckling is
--           checked where it is most slender
--   Lr      length of the rod out of its bushing with the rod retracted, mm (free length at the
--           stroke end: Lr + St)
-- The unit parameters, popular values and unit-scheme items of series 22 follow the table.

CREATE TABLE KTB (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    Pmin       REAL NOT NULL CHECK (Pmin > 0),
    mN         REAL NOT NULL CHECK (mN > 0),
    mG         REAL NOT NULL CHECK (mG > 0),
    BigD       REAL NOT NULL CHECK (BigD > 0),
    Smalld     REAL NOT NULL CHECK (Smalld > 0 AND Smalld < BigD),
    St         REAL NOT NULL CHECK (St > 0),
    Lr         REAL NOT NULL CHECK (Lr > 0)
);

INSERT INTO KTB (SeriesName, Pmin, mN, mG, BigD, Smalld, St, Lr) VALUES
    ('KTB6-Z',  0.20, 0.3, 0.10,  6, 3, 30, 10),
    ('KTB10-Z', 0.15, 0.6, 0.25, 10, 4, 50, 12),
    ('KTB16-Z', 0.10, 1.2, 0.60, 16, 6, 60, 14),
    ('KTB20-Z', 0.10, 2.0, 1.00, 20, 8, 80, 16);

-- The unit rows of series 22. Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 mean speed, 30 load distance L, 40 load
-- mass, 50 eccentricity l.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (22,  10, 0,  1, 1, 1, 3, 0.15, 0.7, 3, 1033, 0.5),
    (22,  10, 0,  1, 2, 0, 2, 1.5, 7, 3, 1033, 5),
    (22,  10, 0,  1, 3, 0, 0, 150, 700, 3, 1033, 500),
    (22,  10, 0,  1, 4, 0, 1, 21.8, 101.5, 3, 1033, 70),
    (22,  10, 0,  1, 5, 0, 2, 1.53, 7.13, 3, 1033, 5),
    (22,  20, 0,  3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (22,  20, 0,  3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (22,  20, 0,  3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (22,  20, 0,  3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (22,  30, 0,  2, 1, 1, 1, 0, 500, 3, 1033, 20),
    (22,  30, 0,  2, 2, 0, 2, 0, 50, 3, 1033, 2),
    (22,  30, 0,  2, 3, 0, 4, 0, 0.5, 3, 1033, 0.02),
    (22,  30, 0,  2, 4, 0, 2, 0, 19.68, 3, 1033, 1),
    (22,  40, 0,  4, 1, 1, 3, 0, 50, 3, 1033, 1),
    (22,  40, 0,  4, 2, 0, 0, 0, 50000, 3, 1033, 1000),
    (22,  40, 0,  4, 3, 0, 3, 0, 110.231, 3, 1033, 2),
    (22,  50, 0,  2, 1, 1, 1, 0, 200, 3, 1033, 0),
    (22,  50, 0,  2, 2, 0, 2, 0, 20, 3, 1033, 0),
    (22,  50, 0,  2, 3, 0, 4, 0, 0.2, 3, 1033, 0),
    (22,  50, 0,  2, 4, 0, 2, 0, 7.87, 3, 1033, 0);

-- Popular values, in SortNo order: copies of shared lists (PopularCopy, 10_units.sql) and the
-- series' own lists. RecNumber is left to the database.
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (22,  10, 'pressure', NULL),
    (22,  20, 'speed',    NULL);

INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID) VALUES
    (22,  30, 2, 1,  1, 10, 1033),
    (22,  30, 2, 1,  2, 20, 1033),
    (22,  30, 2, 1,  3, 50, 1033),
    (22,  30, 2, 1,  4, 100, 1033),
    (22,  30, 2, 2,  1, 1, 1033),
    (22,  30, 2, 2,  2, 2, 1033),
    (22,  30, 2, 2,  3, 5, 1033),
    (22,  30, 2, 2,  4, 10, 1033),
    (22,  30, 2, 3,  1, 0.01, 1033),
    (22,  30, 2, 3,  2, 0.02, 1033),
    (22,  30, 2, 3,  3, 0.05, 1033),
    (22,  30, 2, 3,  4, 0.1, 1033),
    (22,  30, 2, 4,  1, 0.5, 1033),
    (22,  30, 2, 4,  2, 1, 1033),
    (22,  30, 2, 4,  3, 2, 1033),
    (22,  30, 2, 4,  4, 4, 1033);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (22,  40, 'load mass', NULL);

INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID) VALUES
    (22,  50, 2, 1,  1, 0, 1033),
    (22,  50, 2, 1,  2, 10, 1033),
    (22,  50, 2, 1,  3, 20, 1033),
    (22,  50, 2, 1,  4, 30, 1033),
    (22,  50, 2, 2,  1, 0, 1033),
    (22,  50, 2, 2,  2, 1, 1033),
    (22,  50, 2, 2,  3, 2, 1033),
    (22,  50, 2, 2,  4, 3, 1033),
    (22,  50, 2, 3,  1, 0, 1033),
    (22,  50, 2, 3,  2, 0.01, 1033),
    (22,  50, 2, 3,  3, 0.02, 1033),
    (22,  50, 2, 3,  4, 0.03, 1033),
    (22,  50, 2, 4,  1, 0, 1033),
    (22,  50, 2, 4,  2, 0.5, 1033),
    (22,  50, 2, 4,  3, 1, 1033);

INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (22,  1, 'Operating pressure',  1, 1, 1),
    (22,  2, 'Mean speed',  3, 3, 1),
    (22,  3, 'Load distance L', 11, 2, 1),
    (22,  4, 'Load mass',  4, 4, 1),
    (22,  5, 'Eccentricity l', 12, 2, 1),
    (22,  6, 'Result: pressure',  8, 1, 1),
    (22,  7, 'Result: mean speed',  9, 3, 1),
    (22,  8, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (22,  10,  1),
    (22,  20,  3),
    (22,  30, 11),
    (22,  40,  4),
    (22,  50, 12);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 22,  1, 1, 1),
    (0, 22,  2, 3, 1),
    (0, 22,  3, 2, 1),
    (0, 22,  4, 4, 1),
    (0, 22,  5, 2, 1),
    (0, 22,  6, 1, 1),
    (0, 22,  7, 3, 1),
    (0, 22,  8, 4, 1),
    (1, 22,  1, 1, 4),
    (1, 22,  2, 3, 4),
    (1, 22,  3, 2, 4),
    (1, 22,  4, 4, 3),
    (1, 22,  5, 2, 4),
    (1, 22,  6, 1, 4),
    (1, 22,  7, 3, 4),
    (1, 22,  8, 4, 3),
    (2, 22,  1, 1, 2),
    (2, 22,  2, 3, 2),
    (2, 22,  3, 2, 1),
    (2, 22,  4, 4, 1),
    (2, 22,  5, 2, 1),
    (2, 22,  6, 1, 2),
    (2, 22,  7, 3, 2),
    (2, 22,  8, 4, 1);
