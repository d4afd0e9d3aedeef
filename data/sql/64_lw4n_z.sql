-- LW4N-Z: long-stroke slide units, sizes 6 to 40, which the program calculates itself. The series
-- tables, and the unit parameters, popular values and unit-scheme items of series 41.
--
-- LW4N_Z holds a model's constants (the form reads each by model alone); LW4N_Z_MS the pressure and
-- the mass allowed per mounting MS (1 horizontal, 2 ceiling, 3 wall, 4 vertical), LW4N_Z_MSM the
-- pressure allowed per intermediate-stop method StopMode (1 stroke end, 2 external stopper,
-- 3 held by the valves). Meanings and units (docs/calculation-library.md, "LW4N-Z"):
--   A      height of the guide's centre below the table's top, mm
--   m3max  load the guide's rails carry at up to 200 mm/s, kg
--   M1_max, M2_max, M3_max  allowable moments (pitch, yaw, roll) at up to 200 mm/s, N m
--   Emax   energy an external stopper's cushion takes, J
--   a<L>, b<L>  allowable mass a e^(b stroke) in kg at the overhang L mm, stroke in mm
-- The allowable mass halves over 1000 mm of stroke for the size 20 (b = -0.0007): the longer the
-- rails, the more they bend under the same load.

CREATE TABLE LW4N_Z (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    A      REAL NOT NULL CHECK (A > 0),
    m3max  REAL NOT NULL CHECK (m3max > 0),
    M1_max REAL NOT NULL CHECK (M1_max > 0),
    M2_max REAL NOT NULL CHECK (M2_max > 0),
    M3_max REAL NOT NULL CHECK (M3_max > 0),
    Emax   REAL NOT NULL CHECK (Emax > 0),
    a0 REAL NOT NULL, b0 REAL NOT NULL, a50 REAL NOT NULL, b50 REAL NOT NULL,
    a100 REAL NOT NULL, b100 REAL NOT NULL, a200 REAL NOT NULL, b200 REAL NOT NULL,
    a300 REAL NOT NULL, b300 REAL NOT NULL, a400 REAL NOT NULL, b400 REAL NOT NULL,
    a500 REAL NOT NULL, b500 REAL NOT NULL,
    -- the curves fall with the overhang and with the stroke
    CHECK (a0 > a50 AND a50 > a100 AND a100 > a200 AND a200 > a300 AND a300 > a400 AND a400 > a500 AND a500 > 0),
    CHECK (b0 < 0 AND b50 < 0 AND b100 < 0 AND b200 < 0 AND b300 < 0 AND b400 < 0 AND b500 < 0)
);
CREATE TABLE LW4N_Z_MS (
    SeriesName TEXT NOT NULL,
    MS    REAL NOT NULL,
    PMax1 REAL NOT NULL CHECK (PMax1 > 0.18 AND PMax1 <= 1),
    m1max REAL NOT NULL CHECK (m1max > 0),
    PRIMARY KEY (SeriesName, MS)
);
CREATE TABLE LW4N_Z_MSM (
    SeriesName TEXT NOT NULL,
    StopMode REAL NOT NULL,
    PMax2    REAL NOT NULL CHECK (PMax2 > 0.18 AND PMax2 <= 1),
    PRIMARY KEY (SeriesName, StopMode)
);

INSERT INTO LW4N_Z (SeriesName, A, m3max, M1_max, M2_max, M3_max, Emax, a0, b0, a50, b50, a100, b100,
                    a200, b200, a300, b300, a400, b400, a500, b500) VALUES
    ('LW4N6-Z', 10, 1.35, 0.99, 0.99, 0.79, 0.018, 1.08, -0.0015, 0.842, -0.001537, 0.67, -0.001575, 0.454, -0.001613, 0.335, -0.00165, 0.259, -0.001687, 0.205, -0.001725),
    ('LW4N10-Z', 13, 3.75, 3.54, 3.54, 2.83, 0.05, 3, -0.0012, 2.34, -0.00123, 1.86, -0.00126, 1.26, -0.00129, 0.93, -0.00132, 0.72, -0.00135, 0.57, -0.00138),
    ('LW4N15-Z', 16, 8.44, 9.74, 9.74, 7.79, 0.113, 6.75, -0.0009, 5.265, -0.000922, 4.185, -0.000945, 2.835, -0.000967, 2.092, -0.00099, 1.62, -0.001012, 1.282, -0.001035),
    ('LW4N20-Z', 20, 15, 20, 20, 16, 0.2, 12, -0.0007, 9.36, -0.000717, 7.44, -0.000735, 5.04, -0.000752, 3.72, -0.00077, 2.88, -0.000788, 2.28, -0.000805),
    ('LW4N25-Z', 24, 23.44, 34.94, 34.94, 27.95, 0.312, 18.75, -0.0006, 14.625, -0.000615, 11.625, -0.00063, 7.875, -0.000645, 5.812, -0.00066, 4.5, -0.000675, 3.562, -0.00069),
    ('LW4N32-Z', 29, 38.4, 64.76, 64.76, 51.81, 0.512, 30.72, -0.0005, 23.962, -0.000512, 19.046, -0.000525, 12.902, -0.000538, 9.523, -0.00055, 7.373, -0.000563, 5.837, -0.000575),
    ('LW4N40-Z', 35, 60, 113.14, 113.14, 90.51, 0.8, 48, -0.0004, 37.44, -0.00041, 29.76, -0.00042, 20.16, -0.00043, 14.88, -0.00044, 11.52, -0.00045, 9.12, -0.00046);

INSERT INTO LW4N_Z_MS (SeriesName, MS, PMax1, m1max) VALUES
    ('LW4N6-Z', 1, 0.7, 1.08),
    ('LW4N6-Z', 2, 0.7, 0.9),
    ('LW4N6-Z', 3, 0.7, 0.72),
    ('LW4N6-Z', 4, 0.6, 0.45),
    ('LW4N10-Z', 1, 0.7, 3),
    ('LW4N10-Z', 2, 0.7, 2.5),
    ('LW4N10-Z', 3, 0.7, 2),
    ('LW4N10-Z', 4, 0.6, 1.25),
    ('LW4N15-Z', 1, 0.7, 6.75),
    ('LW4N15-Z', 2, 0.7, 5.62),
    ('LW4N15-Z', 3, 0.7, 4.5),
    ('LW4N15-Z', 4, 0.6, 2.81),
    ('LW4N20-Z', 1, 0.7, 12),
    ('LW4N20-Z', 2, 0.7, 10),
    ('LW4N20-Z', 3, 0.7, 8),
    ('LW4N20-Z', 4, 0.6, 5),
    ('LW4N25-Z', 1, 0.7, 18.75),
    ('LW4N25-Z', 2, 0.7, 15.62),
    ('LW4N25-Z', 3, 0.7, 12.5),
    ('LW4N25-Z', 4, 0.6, 7.81),
    ('LW4N32-Z', 1, 0.7, 30.72),
    ('LW4N32-Z', 2, 0.7, 25.6),
    ('LW4N32-Z', 3, 0.7, 20.48),
    ('LW4N32-Z', 4, 0.6, 12.8),
    ('LW4N40-Z', 1, 0.7, 48),
    ('LW4N40-Z', 2, 0.7, 40),
    ('LW4N40-Z', 3, 0.7, 32),
    ('LW4N40-Z', 4, 0.6, 20);

INSERT INTO LW4N_Z_MSM (SeriesName, StopMode, PMax2) VALUES
    ('LW4N6-Z', 1, 0.7),
    ('LW4N6-Z', 2, 0.5),
    ('LW4N6-Z', 3, 0.6),
    ('LW4N6-Z', 4, 0.5),
    ('LW4N10-Z', 1, 0.7),
    ('LW4N10-Z', 2, 0.5),
    ('LW4N10-Z', 3, 0.6),
    ('LW4N10-Z', 4, 0.5),
    ('LW4N15-Z', 1, 0.7),
    ('LW4N15-Z', 2, 0.5),
    ('LW4N15-Z', 3, 0.6),
    ('LW4N15-Z', 4, 0.5),
    ('LW4N20-Z', 1, 0.7),
    ('LW4N20-Z', 2, 0.5),
    ('LW4N20-Z', 3, 0.6),
    ('LW4N20-Z', 4, 0.5),
    ('LW4N25-Z', 1, 0.7),
    ('LW4N25-Z', 2, 0.5),
    ('LW4N25-Z', 3, 0.6),
    ('LW4N25-Z', 4, 0.5),
    ('LW4N32-Z', 1, 0.7),
    ('LW4N32-Z', 2, 0.5),
    ('LW4N32-Z', 3, 0.6),
    ('LW4N32-Z', 4, 0.5),
    ('LW4N40-Z', 1, 0.7),
    ('LW4N40-Z', 2, 0.5),
    ('LW4N40-Z', 3, 0.6),
    ('LW4N40-Z', 4, 0.5);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 to 24 the stroke lists (sizes 6, 10, 15,
-- 20 to 32, 40; the form sets the longest stroke of the sizes 20 to 32 by size), 30 mean speed,
-- 40 load mass, 50 to 70 overhangs Lx, Ly, Lz (either side of the table's centre).
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (41, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (41, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (41, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (41, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (41, 10, 0, 1, 5, 0, 2, 0.51, 10.2, 3, 1033, 5),
    (41, 20, 0, 2, 1, 1, 0, 10, 300, 3, 1033, 50),
    (41, 20, 0, 2, 4, 0, 2, 0.4, 11.81, 3, 1033, 1.97),
    (41, 21, 0, 2, 1, 1, 0, 10, 400, 3, 1033, 50),
    (41, 21, 0, 2, 4, 0, 2, 0.4, 15.74, 3, 1033, 1.97),
    (41, 22, 0, 2, 1, 1, 0, 10, 600, 3, 1033, 50),
    (41, 22, 0, 2, 4, 0, 2, 0.4, 23.62, 3, 1033, 1.97),
    (41, 23, 0, 2, 1, 1, 0, 15, 1500, 3, 1033, 100),
    (41, 23, 0, 2, 4, 0, 2, 0.6, 59.05, 3, 1033, 3.94),
    (41, 24, 0, 2, 1, 1, 0, 15, 1500, 3, 1033, 100),
    (41, 24, 0, 2, 4, 0, 2, 0.6, 59.05, 3, 1033, 3.94),
    (41, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (41, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (41, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (41, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 3.94),
    (41, 40, 0, 4, 1, 1, 3, 0, 200, 3, 1033, 1),
    (41, 40, 0, 4, 2, 0, 0, 0, 200000, 3, 1033, 1000),
    (41, 40, 0, 4, 3, 0, 3, 0, 440.924, 3, 1033, 2),
    (41, 50, 0, 2, 1, 1, 1, -1000, 1000, 3, 1033, 10),
    (41, 50, 0, 2, 4, 0, 2, -39.37, 39.37, 3, 1033, 0.39),
    (41, 60, 0, 2, 1, 1, 1, -600, 600, 3, 1033, 10),
    (41, 60, 0, 2, 4, 0, 2, -23.62, 23.62, 3, 1033, 0.39),
    (41, 70, 0, 2, 1, 1, 1, -600, 600, 3, 1033, 10),
    (41, 70, 0, 2, 4, 0, 2, -23.62, 23.62, 3, 1033, 0.39);

INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('LW4N strokes', 2, 1, 1, 50),
    ('LW4N strokes', 2, 1, 2, 100),
    ('LW4N strokes', 2, 1, 3, 150),
    ('LW4N strokes', 2, 1, 4, 200),
    ('LW4N strokes', 2, 1, 5, 250),
    ('LW4N strokes', 2, 1, 6, 300),
    ('LW4N strokes', 2, 1, 7, 400),
    ('LW4N strokes', 2, 1, 8, 500),
    ('LW4N strokes', 2, 1, 9, 600),
    ('LW4N strokes', 2, 1, 10, 800),
    ('LW4N strokes', 2, 1, 11, 1000),
    ('LW4N strokes', 2, 4, 1, 1.97),
    ('LW4N strokes', 2, 4, 2, 3.94),
    ('LW4N strokes', 2, 4, 3, 5.91),
    ('LW4N strokes', 2, 4, 4, 7.87),
    ('LW4N strokes', 2, 4, 5, 9.84),
    ('LW4N strokes', 2, 4, 6, 11.81),
    ('LW4N strokes', 2, 4, 7, 15.75),
    ('LW4N strokes', 2, 4, 8, 19.69),
    ('LW4N strokes', 2, 4, 9, 23.62),
    ('LW4N strokes', 2, 4, 10, 31.5),
    ('LW4N strokes', 2, 4, 11, 39.37);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (41, 10, 'pressure',     NULL),
    (41, 20, 'LW4N strokes', 6),
    (41, 21, 'LW4N strokes', 7),
    (41, 22, 'LW4N strokes', 9),
    (41, 23, 'LW4N strokes', NULL),
    (41, 24, 'LW4N strokes', NULL),
    (41, 30, 'speed',        NULL),
    (41, 40, 'load mass',    NULL),
    (41, 50, 'overhang',     NULL),
    (41, 60, 'overhang',     NULL),
    (41, 70, 'overhang',     NULL);

INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (41,  1, 'Operating pressure', 1, 1, 1),
    (41,  2, 'Stroke', 2, 2, 1),
    (41,  3, 'Mean speed', 3, 3, 1),
    (41,  4, 'Load mass', 4, 4, 1),
    (41,  5, 'Overhang Lx', 5, 2, 1),
    (41,  6, 'Overhang Ly', 6, 2, 1),
    (41,  7, 'Overhang Lz', 7, 2, 1),
    (41,  9, 'Result: pressure', 8, 1, 1),
    (41, 10, 'Result: speed', 9, 3, 1),
    (41, 11, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (41, 10, 1), (41, 20, 21), (41, 21, 22), (41, 22, 23), (41, 23, 24), (41, 24, 25), (41, 30, 3), (41, 40, 4),
    (41, 50, 5), (41, 60, 6), (41, 70, 7);

-- Scheme 0 shows every item in its catalogue unit, scheme 1 in inch-pound units, scheme 2 in bar and m/s.
INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID)
    SELECT s.SchemeID, 41, d.ItemID, d.DefUnitCategoryID,
           CASE s.SchemeID
               WHEN 0 THEN 1
               WHEN 1 THEN CASE d.DefUnitCategoryID WHEN 4 THEN 3 WHEN 9 THEN 1 ELSE 4 END
               ELSE CASE d.DefUnitCategoryID WHEN 1 THEN 2 WHEN 3 THEN 2 ELSE 1 END
           END
    FROM SeriesDetail d, (SELECT 0 AS SchemeID UNION ALL SELECT 1 UNION ALL SELECT 2) s
    WHERE d.SeriesID = 41;
