-- RV4D (and its variant RV4DW, which reads the same rows): rodless cylinders on a double guide, bores
-- 16 to 63 mm, with a stroke adjuster at each end. The series table, and the unit parameters, popular
-- values and unit-scheme items of series 15 (the RV4DW button uses the same identifier).
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed): one row per model and qualifier (st1, st2 or MS), the plain constants repeated in
-- every row of a model. The double guide carries more load and moment than the single one of the
-- same bore; its carriage is heavier and sits higher above the guide centre.
-- Adjuster codes: 1 air cushion, 2 light shock absorber, 3 heavy shock absorber (not in RV4D16 nor in
-- the W variant), 4 external stopper (no energy row, so Ea and s are 0).

CREATE TABLE RV4D (
    SeriesName TEXT    NOT NULL,
    st1        INTEGER NULL,
    st2        INTEGER NULL,
    MS         INTEGER NULL,
    Delta1     REAL    NULL,
    Vamax1     REAL    NULL,
    Ea1        REAL    NULL,
    s1         REAL    NULL,
    Delta2     REAL    NULL,
    Vamax2     REAL    NULL,
    Ea2        REAL    NULL,
    s2         REAL    NULL,
    mmax       REAL    NULL,
    D          REAL    NOT NULL,
    M1max      REAL    NOT NULL,
    M2max      REAL    NOT NULL,
    M3max      REAL    NOT NULL,
    Pmin       REAL    NOT NULL,
    A1         REAL    NOT NULL CHECK (A1 > 0),
    m0         REAL    NOT NULL CHECK (m0 > 0),
    CHECK ((st1 IS NOT NULL) + (st2 IS NOT NULL) + (MS IS NOT NULL) = 1),
    CHECK (st1 IS NULL OR (Delta1 IS NOT NULL AND Vamax1 IS NOT NULL AND Ea1 IS NOT NULL AND s1 IS NOT NULL)),
    CHECK (st2 IS NULL OR (Delta2 IS NOT NULL AND Vamax2 IS NOT NULL AND Ea2 IS NOT NULL AND s2 IS NOT NULL)),
    CHECK (MS IS NULL OR mmax IS NOT NULL),
    UNIQUE (SeriesName, st1),
    UNIQUE (SeriesName, st2),
    UNIQUE (SeriesName, MS)
);

-- The plain constants, once per model; the inserts below copy them into every row of the model.
CREATE TEMP TABLE Rv4dModel (
    SeriesName TEXT PRIMARY KEY,
    D REAL NOT NULL, M1max REAL NOT NULL, M2max REAL NOT NULL, M3max REAL NOT NULL, Pmin REAL NOT NULL,
    A1 REAL NOT NULL, m0 REAL NOT NULL
);
INSERT INTO Rv4dModel (SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV4D16', 16,   4.0,  1.2,  2.5, 0.15, 22, 0.32),
    ('RV4D20', 20,   7.5,  2.2,  4.0, 0.15, 26, 0.5),
    ('RV4D25', 25,  15.0,  4.5,  8.0, 0.12, 30, 0.8),
    ('RV4D32', 32,  30.0,  9.0, 16.0, 0.1,  36, 1.35),
    ('RV4D40', 40,  56.0, 18.0, 32.0, 0.1,  43, 2.3),
    ('RV4D50', 50, 100.0, 32.0, 56.0, 0.08, 51, 3.7),
    ('RV4D63', 63, 180.0, 55.0, 95.0, 0.08, 61, 6.0);

-- Adjusters: (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); both ends offer the same ones.
CREATE TEMP TABLE Rv4dAdjuster (SeriesName TEXT, code INTEGER, Delta REAL, Vamax REAL, Ea REAL, s REAL);
INSERT INTO Rv4dAdjuster VALUES
    ('RV4D16', 1, 8, 500, 0.15, 0),
    ('RV4D16', 2, 4, 1000, 1.5, 6),
    ('RV4D16', 4, 20, 300, 0, 0),
    ('RV4D20', 1, 8, 500, 0.3, 0),
    ('RV4D20', 2, 4, 1000, 3, 8),
    ('RV4D20', 3, 3, 1500, 6, 10),
    ('RV4D20', 4, 20, 300, 0, 0),
    ('RV4D25', 1, 8, 500, 0.55, 0),
    ('RV4D25', 2, 4, 1000, 5, 10),
    ('RV4D25', 3, 3, 1500, 12, 12),
    ('RV4D25', 4, 20, 300, 0, 0),
    ('RV4D32', 1, 8, 500, 1.0, 0),
    ('RV4D32', 2, 4, 1000, 10, 12),
    ('RV4D32', 3, 3, 1500, 20, 15),
    ('RV4D32', 4, 20, 300, 0, 0),
    ('RV4D40', 1, 8, 500, 1.8, 0),
    ('RV4D40', 2, 4, 1000, 15, 14),
    ('RV4D40', 3, 3, 1500, 35, 20),
    ('RV4D40', 4, 20, 300, 0, 0),
    ('RV4D50', 1, 8, 500, 3.2, 0),
    ('RV4D50', 2, 4, 1000, 30, 17),
    ('RV4D50', 3, 3, 1500, 60, 25),
    ('RV4D50', 4, 20, 300, 0, 0),
    ('RV4D63', 1, 8, 500, 5.5, 0),
    ('RV4D63', 2, 4, 1000, 50, 20),
    ('RV4D63', 3, 3, 1500, 100, 30),
    ('RV4D63', 4, 20, 300, 0, 0);

INSERT INTO RV4D (SeriesName, st1, Delta1, Vamax1, Ea1, s1, D, M1max, M2max, M3max, Pmin, A1, m0)
SELECT a.SeriesName, a.code, a.Delta, a.Vamax, a.Ea, a.s, m.D, m.M1max, m.M2max, m.M3max, m.Pmin, m.A1, m.m0
FROM Rv4dAdjuster a JOIN Rv4dModel m ON m.SeriesName = a.SeriesName
ORDER BY m.rowid, a.code;

INSERT INTO RV4D (SeriesName, st2, Delta2, Vamax2, Ea2, s2, D, M1max, M2max, M3max, Pmin, A1, m0)
SELECT a.SeriesName, a.code, a.Delta, a.Vamax, a.Ea, a.s, m.D, m.M1max, m.M2max, m.M3max, m.Pmin, m.A1, m.m0
FROM Rv4dAdjuster a JOIN Rv4dModel m ON m.SeriesName = a.SeriesName
ORDER BY m.rowid, a.code;

-- Load mass by mounting: (model, MS, mmax kg). Hanging or on the wall the carriage bearings carry less.
INSERT INTO RV4D (SeriesName, MS, mmax, D, M1max, M2max, M3max, Pmin, A1, m0)
SELECT r.column1, r.column2, r.column3, m.D, m.M1max, m.M2max, m.M3max, m.Pmin, m.A1, m.m0
FROM (VALUES
    ('RV4D16', 1, 12), ('RV4D16', 2, 9), ('RV4D16', 3, 6), ('RV4D16', 4, 3),
    ('RV4D20', 1, 18), ('RV4D20', 2, 13.5), ('RV4D20', 3, 9), ('RV4D20', 4, 4.5),
    ('RV4D25', 1, 30), ('RV4D25', 2, 22.5), ('RV4D25', 3, 15), ('RV4D25', 4, 7.5),
    ('RV4D32', 1, 48), ('RV4D32', 2, 36), ('RV4D32', 3, 24), ('RV4D32', 4, 12),
    ('RV4D40', 1, 75), ('RV4D40', 2, 57), ('RV4D40', 3, 37.5), ('RV4D40', 4, 18),
    ('RV4D50', 1, 120), ('RV4D50', 2, 90), ('RV4D50', 3, 60), ('RV4D50', 4, 30),
    ('RV4D63', 1, 180), ('RV4D63', 2, 135), ('RV4D63', 3, 90), ('RV4D63', 4, 45)) r
JOIN Rv4dModel m ON m.SeriesName = r.column1;

DROP TABLE Rv4dAdjuster;
DROP TABLE Rv4dModel;

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 stroke (a drop-down list: entry i is the
-- same stroke in every unit), 30 mean speed, 40 load mass, 50 to 70 overhangs Lx, Ly, Lz.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (15, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (15, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (15, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (15, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (15, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (15, 20, 0, 2, 1, 1, 0, 1, 5000, 3, 1033, 100),
    (15, 20, 0, 2, 4, 0, 2, 0.04, 196.85, 3, 1033, 3.94),
    (15, 30, 0, 3, 1, 1, 0, 10, 2000, 3, 1033, 100),
    (15, 30, 0, 3, 2, 0, 3, 0.01, 2, 3, 1033, 0.1),
    (15, 30, 0, 3, 3, 0, 2, 0.6, 120, 3, 1033, 6),
    (15, 30, 0, 3, 4, 0, 2, 0.4, 78.74, 3, 1033, 4),
    (15, 40, 0, 4, 1, 1, 3, 0, 500, 3, 1033, 1),
    (15, 40, 0, 4, 2, 0, 0, 0, 500000, 3, 1033, 1000),
    (15, 40, 0, 4, 3, 0, 3, 0, 1102.311, 3, 1033, 2),
    (15, 50, 0, 2, 1, 1, 1, -1000, 1000, 3, 1033, 10),
    (15, 50, 0, 2, 2, 0, 2, -100, 100, 3, 1033, 1),
    (15, 50, 0, 2, 3, 0, 4, -1, 1, 3, 1033, 0.01),
    (15, 50, 0, 2, 4, 0, 2, -39.37, 39.37, 3, 1033, 0.5),
    (15, 60, 0, 2, 1, 1, 1, -1000, 1000, 3, 1033, 10),
    (15, 60, 0, 2, 2, 0, 2, -100, 100, 3, 1033, 1),
    (15, 60, 0, 2, 3, 0, 4, -1, 1, 3, 1033, 0.01),
    (15, 60, 0, 2, 4, 0, 2, -39.37, 39.37, 3, 1033, 0.5),
    (15, 70, 0, 2, 1, 1, 1, -1000, 1000, 3, 1033, 10),
    (15, 70, 0, 2, 2, 0, 2, -100, 100, 3, 1033, 1),
    (15, 70, 0, 2, 3, 0, 4, -1, 1, 3, 1033, 0.01),
    (15, 70, 0, 2, 4, 0, 2, -39.37, 39.37, 3, 1033, 0.5);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (15, 10, 'rv pressure', NULL),
    (15, 20, 'rv strokes', NULL),
    (15, 30, 'rv speed', NULL),
    (15, 40, 'rv load mass', NULL),
    (15,  50, 'overhang', NULL),
    (15,  60, 'overhang', NULL),
    (15,  70, 'overhang', NULL);

-- Unit-scheme items: inputs by Tag (1 to 7), results 8 pressure, 9 mean speed, 10 load mass.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (15,  1, 'Operating pressure',  1, 1, 1),
    (15,  2, 'Stroke',  2, 2, 1),
    (15,  3, 'Mean speed',  3, 3, 1),
    (15,  4, 'Load mass',  4, 4, 1),
    (15,  5, 'Overhang Lx',  5, 2, 1),
    (15,  6, 'Overhang Ly',  6, 2, 1),
    (15,  7, 'Overhang Lz',  7, 2, 1),
    (15,  8, 'Result: pressure',  8, 1, 1),
    (15,  9, 'Result: mean speed',  9, 3, 1),
    (15, 10, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (15, 10, 1),
    (15, 20, 2),
    (15, 30, 3),
    (15, 40, 4),
    (15, 50, 5),
    (15, 60, 6),
    (15, 70, 7);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 15,  1, 1, 1),
    (0, 15,  2, 2, 1),
    (0, 15,  3, 3, 1),
    (0, 15,  4, 4, 1),
    (0, 15,  5, 2, 1),
    (0, 15,  6, 2, 1),
    (0, 15,  7, 2, 1),
    (0, 15,  8, 1, 1),
    (0, 15,  9, 3, 1),
    (0, 15, 10, 4, 1),
    (1, 15,  1, 1, 4),
    (1, 15,  2, 2, 4),
    (1, 15,  3, 3, 4),
    (1, 15,  4, 4, 3),
    (1, 15,  5, 2, 4),
    (1, 15,  6, 2, 4),
    (1, 15,  7, 2, 4),
    (1, 15,  8, 1, 4),
    (1, 15,  9, 3, 4),
    (1, 15, 10, 4, 3);
