-- RV4K (and its variant RV4KW, which reads the same rows): guided rodless cylinders, bores 16 to
-- 63 mm, with a stroke adjuster at each end. The series table, and the unit parameters, popular values
-- and unit-scheme items of series 11 (the RV4KW button uses the same identifier).
--
-- The form asks for each constant by model alone (D, M1max..M3max, Pmin, A1, m0) or by model and one
-- qualifier: the left adjuster code st1 (Delta1, Vamax1, Ea1, s1), the right adjuster code st2
-- (Delta2, Vamax2, Ea2, s2) or the mounting MS (mmax). Each row answers exactly one qualifier; the
-- plain constants are repeated in every row of a model with the same values (the catalogue build
-- refuses rows that disagree), so a plain look-up reads the same value from whichever row comes first.
--
-- Meanings and units (docs/calculation-library.md):
--   D              bore, mm
--   M1max          allowable pitch moment of the carriage, Nm
--   M2max          allowable roll moment of the carriage, Nm
--   M3max          allowable yaw moment of the carriage, Nm
--   Pmin           lowest operating pressure, MPa
--   A1             distance from the guide centre to the carriage top, normal to it, mm (added to Lz)
--   m0             mass of the moving parts (carriage, piston and their magnets), kg
--   mmax           load mass the carriage carries in this mounting (MS 1 horizontal, 2 ceiling,
--                  3 wall, 4 vertical), kg
--   Delta1/Delta2  stop coefficient of the adjuster: peak deceleration in g per m/s of collision
--                  speed, s/m
--   Vamax1/Vamax2  highest mean speed the adjuster is rated for, mm/s
--   Ea1/Ea2        energy the adjuster may absorb per stop, J
--   s1/s2          stroke of the adjuster over which the drive keeps pushing, mm (0: the rating
--                  already allows for the drive)
-- Adjuster codes: 1 air cushion, 2 light shock absorber, 3 heavy shock absorber (not in RV4K16 nor in
-- the W variant), 4 external stopper (the user's own stop; it has no energy row, so Ea and s are 0).

CREATE TABLE RV4K (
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

-- The RV family's carriage catalogues (this one and those of the RV files after it) are written into
-- temporary tables, one row per model, adjuster or mounting; the view RvCarriageTable turns them
-- into the row scheme above, the plain constants copied into every row of a model, so each later
-- series makes its table from its rows with one CREATE TABLE ... AS SELECT (the temporary tables'
-- keys and NOT NULLs hold what the checks above hold for RV4K).
CREATE TEMP TABLE RvCarriageModel (
    Series TEXT NOT NULL, SeriesName TEXT PRIMARY KEY,
    D REAL NOT NULL, M1max REAL NOT NULL, M2max REAL NOT NULL, M3max REAL NOT NULL, Pmin REAL NOT NULL,
    A1 REAL NOT NULL, m0 REAL NOT NULL
);
-- Adjusters: (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); both ends offer the same ones.
CREATE TEMP TABLE RvCarriageAdjuster (
    SeriesName TEXT NOT NULL, code INTEGER NOT NULL, Delta REAL NOT NULL, Vamax REAL NOT NULL, Ea REAL NOT NULL,
    s REAL NOT NULL, UNIQUE (SeriesName, code)
);
-- Load mass by mounting: (model, MS, mmax kg). Hanging or on the wall the carriage bearings carry less.
CREATE TEMP TABLE RvCarriageMounting (
    SeriesName TEXT NOT NULL, MS INTEGER NOT NULL, mmax REAL NOT NULL, UNIQUE (SeriesName, MS)
);
CREATE TEMP VIEW RvCarriageTable AS
SELECT m.SeriesName, a.code AS st1, NULL AS st2, NULL AS MS, a.Delta AS Delta1, a.Vamax AS Vamax1,
       a.Ea AS Ea1, a.s AS s1, NULL AS Delta2, NULL AS Vamax2, NULL AS Ea2, NULL AS s2, NULL AS mmax,
       m.D, m.M1max, m.M2max, m.M3max, m.Pmin, m.A1, m.m0
FROM RvCarriageAdjuster a JOIN RvCarriageModel m ON m.SeriesName = a.SeriesName
UNION ALL
SELECT m.SeriesName, NULL, a.code, NULL, NULL, NULL, NULL, NULL, a.Delta, a.Vamax, a.Ea, a.s, NULL,
       m.D, m.M1max, m.M2max, m.M3max, m.Pmin, m.A1, m.m0
FROM RvCarriageAdjuster a JOIN RvCarriageModel m ON m.SeriesName = a.SeriesName
UNION ALL
SELECT m.SeriesName, NULL, NULL, r.MS, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, r.mmax,
       m.D, m.M1max, m.M2max, m.M3max, m.Pmin, m.A1, m.m0
FROM RvCarriageMounting r JOIN RvCarriageModel m ON m.SeriesName = r.SeriesName;

INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV4K', 'RV4K16', 16,   2.5,  0.5,  1.5, 0.15, 18, 0.22),
    ('RV4K', 'RV4K20', 20,   4.5,  1.0,  2.5, 0.15, 21, 0.35),
    ('RV4K', 'RV4K25', 25,   9.0,  2.0,  5.0, 0.12, 25, 0.55),
    ('RV4K', 'RV4K32', 32,  18.0,  4.0, 10.0, 0.1,  30, 0.95),
    ('RV4K', 'RV4K40', 40,  35.0,  8.0, 20.0, 0.1,  36, 1.6),
    ('RV4K', 'RV4K50', 50,  60.0, 14.0, 35.0, 0.08, 43, 2.6),
    ('RV4K', 'RV4K63', 63, 110.0, 25.0, 60.0, 0.08, 52, 4.2);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV4K16', 1, 8, 500, 0.15, 0),
    ('RV4K16', 2, 4, 1000, 1.5, 6),
    ('RV4K16', 4, 20, 300, 0, 0),
    ('RV4K20', 1, 8, 500, 0.3, 0),
    ('RV4K20', 2, 4, 1000, 3, 8),
    ('RV4K20', 3, 3, 1500, 6, 10),
    ('RV4K20', 4, 20, 300, 0, 0),
    ('RV4K25', 1, 8, 500, 0.55, 0),
    ('RV4K25', 2, 4, 1000, 5, 10),
    ('RV4K25', 3, 3, 1500, 12, 12),
    ('RV4K25', 4, 20, 300, 0, 0),
    ('RV4K32', 1, 8, 500, 1.0, 0),
    ('RV4K32', 2, 4, 1000, 10, 12),
    ('RV4K32', 3, 3, 1500, 20, 15),
    ('RV4K32', 4, 20, 300, 0, 0),
    ('RV4K40', 1, 8, 500, 1.8, 0),
    ('RV4K40', 2, 4, 1000, 15, 14),
    ('RV4K40', 3, 3, 1500, 35, 20),
    ('RV4K40', 4, 20, 300, 0, 0),
    ('RV4K50', 1, 8, 500, 3.2, 0),
    ('RV4K50', 2, 4, 1000, 30, 17),
    ('RV4K50', 3, 3, 1500, 60, 25),
    ('RV4K50', 4, 20, 300, 0, 0),
    ('RV4K63', 1, 8, 500, 5.5, 0),
    ('RV4K63', 2, 4, 1000, 50, 20),
    ('RV4K63', 3, 3, 1500, 100, 30),
    ('RV4K63', 4, 20, 300, 0, 0);

INSERT INTO RvCarriageMounting VALUES
    ('RV4K16', 1, 8), ('RV4K16', 2, 6), ('RV4K16', 3, 4), ('RV4K16', 4, 2),
    ('RV4K20', 1, 12), ('RV4K20', 2, 9), ('RV4K20', 3, 6), ('RV4K20', 4, 3),
    ('RV4K25', 1, 20), ('RV4K25', 2, 15), ('RV4K25', 3, 10), ('RV4K25', 4, 5),
    ('RV4K32', 1, 32), ('RV4K32', 2, 24), ('RV4K32', 3, 16), ('RV4K32', 4, 8),
    ('RV4K40', 1, 50), ('RV4K40', 2, 38), ('RV4K40', 3, 25), ('RV4K40', 4, 12),
    ('RV4K50', 1, 80), ('RV4K50', 2, 60), ('RV4K50', 3, 40), ('RV4K50', 4, 20),
    ('RV4K63', 1, 120), ('RV4K63', 2, 90), ('RV4K63', 3, 60), ('RV4K63', 4, 30);

INSERT INTO RV4K SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV4K');

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 stroke (a drop-down list: entry i is the
-- same stroke in every unit), 30 mean speed, 40 load mass, 50 to 70 overhangs Lx, Ly, Lz.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (11, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (11, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (11, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (11, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (11, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (11, 20, 0, 2, 1, 1, 0, 1, 5000, 3, 1033, 100),
    (11, 20, 0, 2, 4, 0, 2, 0.04, 196.85, 3, 1033, 3.94),
    (11, 30, 0, 3, 1, 1, 0, 10, 2000, 3, 1033, 100),
    (11, 30, 0, 3, 2, 0, 3, 0.01, 2, 3, 1033, 0.1),
    (11, 30, 0, 3, 3, 0, 2, 0.6, 120, 3, 1033, 6),
    (11, 30, 0, 3, 4, 0, 2, 0.4, 78.74, 3, 1033, 4),
    (11, 40, 0, 4, 1, 1, 3, 0, 500, 3, 1033, 1),
    (11, 40, 0, 4, 2, 0, 0, 0, 500000, 3, 1033, 1000),
    (11, 40, 0, 4, 3, 0, 3, 0, 1102.311, 3, 1033, 2),
    (11, 50, 0, 2, 1, 1, 1, -1000, 1000, 3, 1033, 10),
    (11, 50, 0, 2, 2, 0, 2, -100, 100, 3, 1033, 1),
    (11, 50, 0, 2, 3, 0, 4, -1, 1, 3, 1033, 0.01),
    (11, 50, 0, 2, 4, 0, 2, -39.37, 39.37, 3, 1033, 0.5),
    (11, 60, 0, 2, 1, 1, 1, -1000, 1000, 3, 1033, 10),
    (11, 60, 0, 2, 2, 0, 2, -100, 100, 3, 1033, 1),
    (11, 60, 0, 2, 3, 0, 4, -1, 1, 3, 1033, 0.01),
    (11, 60, 0, 2, 4, 0, 2, -39.37, 39.37, 3, 1033, 0.5),
    (11, 70, 0, 2, 1, 1, 1, -1000, 1000, 3, 1033, 10),
    (11, 70, 0, 2, 2, 0, 2, -100, 100, 3, 1033, 1),
    (11, 70, 0, 2, 3, 0, 4, -1, 1, 3, 1033, 0.01),
    (11, 70, 0, 2, 4, 0, 2, -39.37, 39.37, 3, 1033, 0.5);

-- The RV family's popular values, in SortNo order: written once here, copied by RV4K and the RV
-- members after it (the files load in name order). Strokes are a drop-down list: entry i is the same
-- stroke in every unit.
INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('rv pressure', 1, 1,  1, 0.2),
    ('rv pressure', 1, 1,  2, 0.3),
    ('rv pressure', 1, 1,  3, 0.4),
    ('rv pressure', 1, 1,  4, 0.5),
    ('rv pressure', 1, 1,  5, 0.6),
    ('rv pressure', 1, 1,  6, 0.7),
    ('rv pressure', 1, 1,  7, 0.8),
    ('rv pressure', 1, 2,  1, 2),
    ('rv pressure', 1, 2,  2, 3),
    ('rv pressure', 1, 2,  3, 4),
    ('rv pressure', 1, 2,  4, 5),
    ('rv pressure', 1, 2,  5, 6),
    ('rv pressure', 1, 2,  6, 7),
    ('rv pressure', 1, 2,  7, 8),
    ('rv pressure', 1, 3,  1, 200),
    ('rv pressure', 1, 3,  2, 300),
    ('rv pressure', 1, 3,  3, 400),
    ('rv pressure', 1, 3,  4, 500),
    ('rv pressure', 1, 3,  5, 600),
    ('rv pressure', 1, 3,  6, 700),
    ('rv pressure', 1, 3,  7, 800),
    ('rv pressure', 1, 4,  1, 30),
    ('rv pressure', 1, 4,  2, 40),
    ('rv pressure', 1, 4,  3, 50),
    ('rv pressure', 1, 4,  4, 60),
    ('rv pressure', 1, 4,  5, 70),
    ('rv pressure', 1, 4,  6, 80),
    ('rv pressure', 1, 4,  7, 90),
    ('rv pressure', 1, 4,  8, 100),
    ('rv pressure', 1, 4,  9, 110),
    ('rv pressure', 1, 5,  1, 2),
    ('rv pressure', 1, 5,  2, 3),
    ('rv pressure', 1, 5,  3, 4),
    ('rv pressure', 1, 5,  4, 5),
    ('rv pressure', 1, 5,  5, 6),
    ('rv pressure', 1, 5,  6, 7),
    ('rv pressure', 1, 5,  7, 8),
    ('rv strokes', 2, 1,  1, 100),
    ('rv strokes', 2, 1,  2, 200),
    ('rv strokes', 2, 1,  3, 300),
    ('rv strokes', 2, 1,  4, 400),
    ('rv strokes', 2, 1,  5, 500),
    ('rv strokes', 2, 1,  6, 600),
    ('rv strokes', 2, 1,  7, 700),
    ('rv strokes', 2, 1,  8, 800),
    ('rv strokes', 2, 1,  9, 900),
    ('rv strokes', 2, 1, 10, 1000),
    ('rv strokes', 2, 1, 11, 1200),
    ('rv strokes', 2, 1, 12, 1400),
    ('rv strokes', 2, 1, 13, 1600),
    ('rv strokes', 2, 1, 14, 1800),
    ('rv strokes', 2, 1, 15, 2000),
    ('rv strokes', 2, 4,  1, 3.94),
    ('rv strokes', 2, 4,  2, 7.87),
    ('rv strokes', 2, 4,  3, 11.81),
    ('rv strokes', 2, 4,  4, 15.75),
    ('rv strokes', 2, 4,  5, 19.69),
    ('rv strokes', 2, 4,  6, 23.62),
    ('rv strokes', 2, 4,  7, 27.56),
    ('rv strokes', 2, 4,  8, 31.50),
    ('rv strokes', 2, 4,  9, 35.43),
    ('rv strokes', 2, 4, 10, 39.37),
    ('rv strokes', 2, 4, 11, 47.24),
    ('rv strokes', 2, 4, 12, 55.12),
    ('rv strokes', 2, 4, 13, 62.99),
    ('rv strokes', 2, 4, 14, 70.87),
    ('rv strokes', 2, 4, 15, 78.74),
    ('rv speed', 3, 1,  1, 100),
    ('rv speed', 3, 1,  2, 300),
    ('rv speed', 3, 1,  3, 500),
    ('rv speed', 3, 1,  4, 1000),
    ('rv speed', 3, 2,  1, 0.1),
    ('rv speed', 3, 2,  2, 0.3),
    ('rv speed', 3, 2,  3, 0.5),
    ('rv speed', 3, 2,  4, 1),
    ('rv speed', 3, 3,  1, 6),
    ('rv speed', 3, 3,  2, 18),
    ('rv speed', 3, 3,  3, 30),
    ('rv speed', 3, 3,  4, 60),
    ('rv speed', 3, 4,  1, 4),
    ('rv speed', 3, 4,  2, 12),
    ('rv speed', 3, 4,  3, 20),
    ('rv speed', 3, 4,  4, 40),
    ('rv load mass', 4, 1,  1, 1),
    ('rv load mass', 4, 1,  2, 2),
    ('rv load mass', 4, 1,  3, 5),
    ('rv load mass', 4, 1,  4, 10),
    ('rv load mass', 4, 1,  5, 20),
    ('rv load mass', 4, 2,  1, 1000),
    ('rv load mass', 4, 2,  2, 2000),
    ('rv load mass', 4, 2,  3, 5000),
    ('rv load mass', 4, 2,  4, 10000),
    ('rv load mass', 4, 2,  5, 20000),
    ('rv load mass', 4, 3,  1, 2),
    ('rv load mass', 4, 3,  2, 5),
    ('rv load mass', 4, 3,  3, 10),
    ('rv load mass', 4, 3,  4, 20),
    ('rv load mass', 4, 3,  5, 50);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (11, 10, 'rv pressure', NULL),
    (11, 20, 'rv strokes', NULL),
    (11, 30, 'rv speed', NULL),
    (11, 40, 'rv load mass', NULL),
    (11,  50, 'overhang', NULL),
    (11,  60, 'overhang', NULL),
    (11,  70, 'overhang', NULL);

-- Unit-scheme items: inputs by Tag (1 to 7), results 8 pressure, 9 mean speed, 10 load mass.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (11,  1, 'Operating pressure',  1, 1, 1),
    (11,  2, 'Stroke',  2, 2, 1),
    (11,  3, 'Mean speed',  3, 3, 1),
    (11,  4, 'Load mass',  4, 4, 1),
    (11,  5, 'Overhang Lx',  5, 2, 1),
    (11,  6, 'Overhang Ly',  6, 2, 1),
    (11,  7, 'Overhang Lz',  7, 2, 1),
    (11,  8, 'Result: pressure',  8, 1, 1),
    (11,  9, 'Result: mean speed',  9, 3, 1),
    (11, 10, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (11, 10, 1),
    (11, 20, 2),
    (11, 30, 3),
    (11, 40, 4),
    (11, 50, 5),
    (11, 60, 6),
    (11, 70, 7);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 11,  1, 1, 1),
    (0, 11,  2, 2, 1),
    (0, 11,  3, 3, 1),
    (0, 11,  4, 4, 1),
    (0, 11,  5, 2, 1),
    (0, 11,  6, 2, 1),
    (0, 11,  7, 2, 1),
    (0, 11,  8, 1, 1),
    (0, 11,  9, 3, 1),
    (0, 11, 10, 4, 1),
    (1, 11,  1, 1, 4),
    (1, 11,  2, 2, 4),
    (1, 11,  3, 3, 4),
    (1, 11,  4, 4, 3),
    (1, 11,  5, 2, 4),
    (1, 11,  6, 2, 4),
    (1, 11,  7, 2, 4),
    (1, 11,  8, 1, 4),
    (1, 11,  9, 3, 4),
    (1, 11, 10, 4, 3);

-- The RV series after RV4K that share its inputs take its input parameters, unit-scheme items and
-- scheme units: a row of RvUnitCopy copies those of series 11 to the series named (the popular
-- values come by PopularCopy, as each series' stroke list may differ).
CREATE TEMP TABLE RvUnitCopy (SeriesID INTEGER NOT NULL);
CREATE TEMP TRIGGER RvUnitCopyRows AFTER INSERT ON RvUnitCopy
BEGIN
    INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                          Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum)
    SELECT NEW.SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit, Avail_DecPoint,
           InputMin, InputMax, Confine, LanId, DefNum
    FROM ParaInfo WHERE SeriesID = 11;
    INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID)
    SELECT NEW.SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID
    FROM SeriesDetail WHERE SeriesID = 11;
    INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag)
    SELECT NEW.SeriesID, ParaID, ItemTag FROM SeriesItems WHERE SeriesID = 11;
    INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID)
    SELECT SchemeID, NEW.SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID
    FROM UnitSchemeDetail WHERE SeriesID = 11;
END;
