-- KTN: the constants the KTN form reads for the calculation library, one column per constant.
--
-- The form asks for each constant by model alone (Wmax, A1..A4) or by model and one qualifier
-- (K by work position wk, Emax and Delta by cushion ks, Mmax by stroke st). Each row answers exactly
-- one qualifier, so every qualified look-up finds exactly one row; the plain constants are repeated
-- in every row of a model with the same values (the catalogue build refuses rows that disagree), so
-- the plain look-up reads the same value from whichever row comes first.
--
-- Meanings and units (docs/calculation-library.md):
--   K      guide moment factor of the work position (share of the rated moment), -
--   Emax   allowable kinetic energy of the cushion, J
--   Wmax   load mass the guide carries centred on the table, kg
--   A1     distance from the guide centre to the table top, normal to the table, mm
--   A2     distance from the guide centre to the load reference, along the stroke, mm
--   A3     bore, mm
--   A4     mass of the moving parts (table, rods, piston), kg
--   Mmax   allowable moment of the guide at the stroke, Nm (falls as the rods overhang further)
--   Delta  cushion coefficient: peak deceleration of the stop in g per m/s of collision speed, s/m
-- Cushions: ks 1 elastic bumper (every model), ks 2 air cushion (KTN8 and larger).
-- Work positions: wk 1 load on the table top, wk 2 load on the end plate.
-- The strokes are those of the models' stroke lists (CommonValue, parameters 20 to 24 below).

CREATE TABLE KTN (
    SeriesName TEXT    NOT NULL,
    wk         INTEGER NULL,
    ks         INTEGER NULL,
    st         REAL    NULL,
    K          REAL    NULL,
    Emax       REAL    NULL,
    Wmax       REAL    NOT NULL,
    A1         REAL    NOT NULL,
    A2         REAL    NOT NULL,
    A3         REAL    NOT NULL,
    A4         REAL    NOT NULL,
    Mmax       REAL    NULL,
    Delta      REAL    NULL,
    CHECK ((wk IS NOT NULL) + (ks IS NOT NULL) + (st IS NOT NULL) = 1),
    CHECK (wk IS NULL OR K IS NOT NULL),
    CHECK (ks IS NULL OR (Emax IS NOT NULL AND Delta IS NOT NULL)),
    CHECK (st IS NULL OR Mmax IS NOT NULL),
    UNIQUE (SeriesName, wk),
    UNIQUE (SeriesName, ks),
    UNIQUE (SeriesName, st)
);

-- The plain constants, once per model; the inserts below copy them into every row of the model.
CREATE TEMP TABLE KtnModel (
    SeriesName TEXT PRIMARY KEY,
    Wmax REAL NOT NULL, A1 REAL NOT NULL, A2 REAL NOT NULL, A3 REAL NOT NULL, A4 REAL NOT NULL
);
INSERT INTO KtnModel (SeriesName, Wmax, A1, A2, A3, A4) VALUES
    ('KTN6',   1.0,  8.0, 11,  6, 0.03),
    ('KTN8',   2.0,  9.5, 13,  8, 0.05),
    ('KTN12',  4.0, 12.0, 17, 12, 0.10),
    ('KTN16',  7.0, 14.5, 21, 16, 0.17),
    ('KTN20', 12.0, 17.0, 25, 20, 0.28),
    ('KTN25', 18.0, 20.5, 30, 25, 0.42);

-- Work positions: the end plate carries the load further from the guide bearings.
INSERT INTO KTN (SeriesName, wk, K, Wmax, A1, A2, A3, A4)
SELECT m.SeriesName, w.wk, w.K, m.Wmax, m.A1, m.A2, m.A3, m.A4
FROM KtnModel m
CROSS JOIN (SELECT 1 AS wk, 1.0 AS K UNION ALL SELECT 2, 0.75) w
ORDER BY m.rowid, w.wk;

-- Cushions: (model, ks, Emax J, Delta s/m).
INSERT INTO KTN (SeriesName, ks, Emax, Delta, Wmax, A1, A2, A3, A4)
SELECT c.column1, c.column2, c.column3, c.column4, m.Wmax, m.A1, m.A2, m.A3, m.A4
FROM (VALUES
    ('KTN6',  1, 0.018, 40),
    ('KTN8',  1, 0.030, 40), ('KTN8',  2, 0.08, 8),
    ('KTN12', 1, 0.060, 40), ('KTN12', 2, 0.16, 8),
    ('KTN16', 1, 0.110, 40), ('KTN16', 2, 0.30, 8),
    ('KTN20', 1, 0.180, 40), ('KTN20', 2, 0.50, 8),
    ('KTN25', 1, 0.280, 40), ('KTN25', 2, 0.80, 8)) c
JOIN KtnModel m ON m.SeriesName = c.column1;

-- Allowable moment by stroke: (model, st mm, Mmax Nm).
INSERT INTO KTN (SeriesName, st, Mmax, Wmax, A1, A2, A3, A4)
SELECT s.column1, s.column2, s.column3, m.Wmax, m.A1, m.A2, m.A3, m.A4
FROM (VALUES
    ('KTN6',  10,  0.818), ('KTN6',  20,  0.750), ('KTN6',  30,  0.692), ('KTN6',  40,  0.643),
    ('KTN6',  50,  0.600),
    ('KTN8',  10,  1.477), ('KTN8',  20,  1.371), ('KTN8',  30,  1.280), ('KTN8',  40,  1.200),
    ('KTN8',  50,  1.129), ('KTN8',  75,  0.985),
    ('KTN12', 10,  3.388), ('KTN12', 20,  3.200), ('KTN12', 30,  3.032), ('KTN12', 40,  2.880),
    ('KTN12', 50,  2.743), ('KTN12', 75,  2.451), ('KTN12', 100, 2.215),
    ('KTN16', 10,  6.476), ('KTN16', 20,  6.182), ('KTN16', 30,  5.913), ('KTN16', 40,  5.667),
    ('KTN16', 50,  5.440), ('KTN16', 75,  4.945), ('KTN16', 100, 4.533), ('KTN16', 125, 4.185),
    ('KTN20', 10, 11.520), ('KTN20', 20, 11.077), ('KTN20', 30, 10.667), ('KTN20', 40, 10.286),
    ('KTN20', 50,  9.931), ('KTN20', 75,  9.143), ('KTN20', 100, 8.471), ('KTN20', 125, 7.890),
    ('KTN20', 150, 7.385),
    ('KTN25', 10, 19.333), ('KTN25', 20, 18.710), ('KTN25', 30, 18.125), ('KTN25', 40, 17.576),
    ('KTN25', 50, 17.059), ('KTN25', 75, 15.890), ('KTN25', 100, 14.872), ('KTN25', 125, 13.976),
    ('KTN25', 150, 13.182)) s
JOIN KtnModel m ON m.SeriesName = s.column1;

DROP TABLE KtnModel;

-- The unit rows of series 1. Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 to 24 the stroke lists of the model
-- sizes, 30 mean speed, 40 load mass, 50 to 70 overhangs Lx, Ly, Lz.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    ( 1,  10, 0,  1, 1, 1, 3, 0.15, 0.7, 3, 1033, 0.5),
    ( 1,  10, 0,  1, 2, 0, 2, 1.5, 7, 3, 1033, 5),
    ( 1,  10, 0,  1, 3, 0, 0, 150, 700, 3, 1033, 500),
    ( 1,  10, 0,  1, 4, 0, 1, 21.8, 101.5, 3, 1033, 70),
    ( 1,  10, 0,  1, 5, 0, 2, 1.53, 7.13, 3, 1033, 5),
    ( 1,  20, 0,  2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    ( 1,  20, 0,  2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    ( 1,  21, 0,  2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    ( 1,  21, 0,  2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    ( 1,  22, 0,  2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    ( 1,  22, 0,  2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    ( 1,  23, 0,  2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    ( 1,  23, 0,  2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    ( 1,  24, 0,  2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    ( 1,  24, 0,  2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    ( 1,  30, 0,  3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    ( 1,  30, 0,  3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    ( 1,  30, 0,  3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    ( 1,  30, 0,  3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    ( 1,  40, 0,  4, 1, 1, 3, 0, 50, 3, 1033, 1),
    ( 1,  40, 0,  4, 2, 0, 0, 0, 50000, 3, 1033, 1000),
    ( 1,  40, 0,  4, 3, 0, 3, 0, 110.231, 3, 1033, 2),
    ( 1,  50, 0,  2, 1, 1, 1, -500, 500, 3, 1033, 10),
    ( 1,  50, 0,  2, 2, 0, 2, -50, 50, 3, 1033, 1),
    ( 1,  50, 0,  2, 3, 0, 4, -0.5, 0.5, 3, 1033, 0.01),
    ( 1,  50, 0,  2, 4, 0, 2, -19.68, 19.68, 3, 1033, 0.5),
    ( 1,  60, 0,  2, 1, 1, 1, -500, 500, 3, 1033, 10),
    ( 1,  60, 0,  2, 2, 0, 2, -50, 50, 3, 1033, 1),
    ( 1,  60, 0,  2, 3, 0, 4, -0.5, 0.5, 3, 1033, 0.01),
    ( 1,  60, 0,  2, 4, 0, 2, -19.68, 19.68, 3, 1033, 0.5),
    ( 1,  70, 0,  2, 1, 1, 1, -500, 500, 3, 1033, 10),
    ( 1,  70, 0,  2, 2, 0, 2, -50, 50, 3, 1033, 1),
    ( 1,  70, 0,  2, 3, 0, 4, -0.5, 0.5, 3, 1033, 0.01),
    ( 1,  70, 0,  2, 4, 0, 2, -19.68, 19.68, 3, 1033, 0.5);

-- Popular values, in SortNo order: copies of shared lists (PopularCopy, 10_units.sql) and the
-- series' own lists. RecNumber is left to the database.
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    ( 1,  10, 'pressure',   NULL),
    ( 1,  20, 'kt strokes', 5),
    ( 1,  21, 'kt strokes', 6),
    ( 1,  22, 'kt strokes', 7),
    ( 1,  23, 'kt strokes', 8),
    ( 1,  24, 'kt strokes', NULL),
    ( 1,  30, 'speed',      NULL),
    ( 1,  40, 'load mass',  NULL),
    ( 1,  50, 'overhang',   NULL),
    ( 1,  60, 'overhang',   NULL),
    ( 1,  70, 'overhang',   NULL);

INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    ( 1,  1, 'Operating pressure',  1, 1, 1),
    ( 1,  2, 'Stroke',  2, 2, 1),
    ( 1,  3, 'Mean speed',  3, 3, 1),
    ( 1,  4, 'Load mass',  4, 4, 1),
    ( 1,  5, 'Overhang Lx',  5, 2, 1),
    ( 1,  6, 'Overhang Ly',  6, 2, 1),
    ( 1,  7, 'Overhang Lz',  7, 2, 1),
    ( 1,  8, 'Result: pressure',  8, 1, 1),
    ( 1,  9, 'Result: mean speed',  9, 3, 1),
    ( 1, 11, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    ( 1,  10,  1),
    ( 1,  20, 21),
    ( 1,  21, 22),
    ( 1,  22, 23),
    ( 1,  23, 24),
    ( 1,  24, 25),
    ( 1,  30,  3),
    ( 1,  40,  4),
    ( 1,  50,  5),
    ( 1,  60,  6),
    ( 1,  70,  7);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0,  1,  1, 1, 1),
    (0,  1,  2, 2, 1),
    (0,  1,  3, 3, 1),
    (0,  1,  4, 4, 1),
    (0,  1,  5, 2, 1),
    (0,  1,  6, 2, 1),
    (0,  1,  7, 2, 1),
    (0,  1,  8, 1, 1),
    (0,  1,  9, 3, 1),
    (0,  1, 11, 4, 1),
    (1,  1,  1, 1, 4),
    (1,  1,  2, 2, 4),
    (1,  1,  3, 3, 4),
    (1,  1,  4, 4, 3),
    (1,  1,  5, 2, 4),
    (1,  1,  6, 2, 4),
    (1,  1,  7, 2, 4),
    (1,  1,  8, 1, 4),
    (1,  1,  9, 3, 4),
    (1,  1, 11, 4, 3),
    (2,  1,  1, 1, 2),
    (2,  1,  2, 2, 1),
    (2,  1,  3, 3, 2),
    (2,  1,  4, 4, 1),
    (2,  1,  5, 2, 1),
    (2,  1,  6, 2, 1),
    (2,  1,  7, 2, 1),
    (2,  1,  8, 1, 2),
    (2,  1,  9, 3, 2),
    (2,  1, 11, 4, 1);
