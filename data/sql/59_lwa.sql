-- LWA/LWO: slide tables on a linear guide, bores 15 and 32 mm; one button and one table for both
-- series, each model named "LWA<n>/LWO<n>". The series table and the unit parameters, popular values
-- and unit-scheme items of series 40.
--
-- The form reads every constant by model alone, one row per model. Meanings and units
-- (docs/calculation-library.md, "LWA"):
--   D      bore of the driving cylinder, mm
--   mmax   load mass the guide is rated for, centred on the table, kg
--   M1max  pitch moment the guide is rated for, Nm
--   M2max  roll moment the guide is rated for, Nm
--   M3max  yaw moment the guide is rated for, Nm
--   A      kinetic energy the stoppers take at the stroke end, J
--   B      moving mass of table and piston, kg

CREATE TABLE LWA (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    D          REAL NOT NULL CHECK (D > 0),
    mmax       REAL NOT NULL CHECK (mmax > 0),
    M1max      REAL NOT NULL CHECK (M1max > 0),
    M2max      REAL NOT NULL CHECK (M2max > 0),
    M3max      REAL NOT NULL CHECK (M3max > 0),
    A          REAL NOT NULL CHECK (A > 0),
    B          REAL NOT NULL CHECK (B > 0)
);

INSERT INTO LWA (SeriesName, D, mmax, M1max, M2max, M3max, A, B) VALUES
    ('LWA15/LWO15', 15, 3, 3, 4, 3, 0.05, 0.15),
    ('LWA32/LWO32', 32, 12, 20, 25, 20, 0.3, 0.8);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 stroke, 30 mean speed, 40 load mass,
-- 50 to 70 the overhangs Lx, Ly, Lz.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (40, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (40, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (40, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (40, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (40, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (40, 20, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (40, 20, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (40, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (40, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (40, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (40, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (40, 40, 0, 4, 1, 1, 3, 0, 100, 3, 1033, 1),
    (40, 40, 0, 4, 2, 0, 0, 0, 100000, 3, 1033, 1000),
    (40, 40, 0, 4, 3, 0, 3, 0, 220.462, 3, 1033, 2),
    (40, 50, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (40, 50, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (40, 50, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (40, 50, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (40, 60, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (40, 60, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (40, 60, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (40, 60, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (40, 70, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (40, 70, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (40, 70, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (40, 70, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (40, 10, 'pressure',   NULL),
    (40, 20, 'kt strokes', NULL),
    (40, 30, 'speed',      NULL),
    (40, 40, 'load mass',  NULL),
    (40, 50, 'overhang',   NULL),
    (40, 60, 'overhang',   NULL),
    (40, 70, 'overhang',   NULL);

-- Unit-scheme items: inputs by Tag (1 to 7), results 8 pressure, 9 speed, 10 load mass.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (40, 1, 'Operating pressure', 1, 1, 1),
    (40, 2, 'Stroke', 2, 2, 1),
    (40, 3, 'Mean speed', 3, 3, 1),
    (40, 4, 'Load mass', 4, 4, 1),
    (40, 5, 'Overhang Lx', 5, 2, 1),
    (40, 6, 'Overhang Ly', 6, 2, 1),
    (40, 7, 'Overhang Lz', 7, 2, 1),
    (40, 8, 'Result: pressure', 8, 1, 1),
    (40, 9, 'Result: speed', 9, 3, 1),
    (40, 10, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (40, 10, 1), (40, 20, 2), (40, 30, 3), (40, 40, 4), (40, 50, 5), (40, 60, 6), (40, 70, 7);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 40, 1, 1, 1), (0, 40, 2, 2, 1), (0, 40, 3, 3, 1), (0, 40, 4, 4, 1), (0, 40, 5, 2, 1), (0, 40, 6, 2, 1),
    (0, 40, 7, 2, 1), (0, 40, 8, 1, 1), (0, 40, 9, 3, 1), (0, 40, 10, 4, 1),
    (1, 40, 1, 1, 4), (1, 40, 2, 2, 4), (1, 40, 3, 3, 4), (1, 40, 4, 4, 3), (1, 40, 5, 2, 4), (1, 40, 6, 2, 4),
    (1, 40, 7, 2, 4), (1, 40, 8, 1, 4), (1, 40, 9, 3, 4), (1, 40, 10, 4, 3);
