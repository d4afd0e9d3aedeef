-- NQO: guided cylinders with two guide rods and a front plate, bores 20 to 100 mm, slide bearings
-- (NQOM) or ball bushings (NQOL), the stroke-end energy checked. The series table, and the unit
-- parameters, popular values and unit-scheme items of series 28.
--
-- The form reads all 28 constants by model alone ("select <column> from NQO where SeriesName=?"),
-- one row per model. Meanings and units (docs/calculation-library.md):
--   D      bore, mm                     d2     piston-rod diameter, mm
--   d1     guide-rod diameter, mm       Z      number of guide rods
--   L1     span between the two bushings of one rod, mm (this model's bearing)
--   L2     front bushing to the plate centre at stroke 0, mm (this model's bearing); the bushings lie
--          in the body as in NQE (the catalogue build checks it, L1_M/L2_M included)
--   C1     allowable radial load of one bushing, N (this model's bearing)
--   EMax   allowable kinetic energy at the stroke end, J
--   I1     lowest piston speed, mm/s    Vamax  highest piston speed, mm/s
--   st     longest stroke built, mm     Mst    longest stroke the tip-load rating covers, mm
--   W1     mass of plate and guide rods at stroke 0, kg
--   Mj     mass of piston and piston rod at stroke 0, kg
--   M      mass of guide rods and piston rod per mm of stroke (steel), kg/mm
--   outline dimensions, mm, not read by the calculation: T plate thickness, AA rod pitch, AB plate
--   width, C plate height, L0 body length, H1 body height, H axis height, A overall length at stroke
--   0 (L0 + T), WC and WA mounting-hole pitches, L1_M and L2_M the slide-bearing span and overhang,
--   L2_L the ball-bushing overhang.

CREATE TABLE NQO (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    Vamax  REAL NOT NULL CHECK (Vamax >= 0),
    st     REAL NOT NULL CHECK (st >= 0),
    d1     REAL NOT NULL CHECK (d1 >= 0),
    d2     REAL NOT NULL CHECK (d2 >= 0),
    EMax   REAL NOT NULL CHECK (EMax >= 0),
    Z      REAL NOT NULL CHECK (Z >= 0),
    AA     REAL NOT NULL CHECK (AA >= 0),
    AB     REAL NOT NULL CHECK (AB >= 0),
    T      REAL NOT NULL CHECK (T >= 0),
    C      REAL NOT NULL CHECK (C >= 0),
    L2_L   REAL NOT NULL CHECK (L2_L >= 0),
    L0     REAL NOT NULL CHECK (L0 >= 0),
    H1     REAL NOT NULL CHECK (H1 >= 0),
    A      REAL NOT NULL CHECK (A >= 0),
    WC     REAL NOT NULL CHECK (WC >= 0),
    WA     REAL NOT NULL CHECK (WA >= 0),
    L1_M   REAL NOT NULL CHECK (L1_M >= 0),
    L2_M   REAL NOT NULL CHECK (L2_M >= 0),
    D      REAL NOT NULL CHECK (D >= 0),
    H      REAL NOT NULL CHECK (H >= 0),
    L1     REAL NOT NULL CHECK (L1 >= 0),
    L2     REAL NOT NULL CHECK (L2 >= 0),
    C1     REAL NOT NULL CHECK (C1 >= 0),
    I1     REAL NOT NULL CHECK (I1 >= 0),
    W1     REAL NOT NULL CHECK (W1 >= 0),
    M      REAL NOT NULL CHECK (M >= 0),
    Mj     REAL NOT NULL CHECK (Mj >= 0),
    Mst    REAL NOT NULL CHECK (Mst >= 0)
);

INSERT INTO NQO (SeriesName, Vamax, st, d1, d2, EMax, Z, AA, AB, T, C, L2_L, L0, H1, A, WC, WA, L1_M, L2_M, D, H, L1, L2, C1, I1, W1, M, Mj, Mst) VALUES
    ('NQOM20', 500, 100, 10, 10, 0.11, 2, 54, 83, 10, 36, 18, 67, 36, 77, 18, 25, 47, 15, 20, 18, 47, 15, 120, 50, 0.23, 0.00185, 0.05, 100),
    ('NQOM25', 500, 150, 12, 10, 0.18, 2, 64, 93, 10, 42, 18, 67.5, 42, 77.5, 26, 30, 47.5, 15, 25, 21, 47.5, 15, 160, 50, 0.35, 0.002392, 0.07, 125),
    ('NQOM32', 500, 200, 16, 12, 0.29, 2, 78, 112, 12, 48, 21, 70.5, 48, 82.5, 30, 35, 48.5, 17, 32, 24, 48.5, 17, 260, 50, 0.63, 0.004044, 0.12, 150),
    ('NQOM40', 500, 200, 16, 16, 0.52, 2, 86, 120, 12, 54, 22, 74, 54, 86, 30, 40, 50, 18, 40, 27, 50, 18, 300, 50, 0.75, 0.004735, 0.2, 150),
    ('NQOM50', 500, 200, 20, 20, 0.91, 2, 110, 148, 14, 64, 25, 82, 64, 96, 40, 50, 54, 21, 50, 32, 54, 21, 430, 50, 1.25, 0.007398, 0.35, 175),
    ('NQOM63', 500, 200, 20, 20, 1.5, 2, 130, 172, 16, 76, 28, 90, 76, 106, 50, 60, 58, 24, 63, 38, 58, 24, 600, 50, 1.9, 0.007398, 0.5, 200),
    ('NQOM80', 500, 200, 25, 25, 2.5, 2, 156, 208, 18, 92, 31, 100, 92, 118, 60, 74, 64, 27, 80, 46, 64, 27, 850, 50, 3.2, 0.01156, 0.9, 200),
    ('NQOM100', 500, 200, 30, 25, 4, 2, 190, 250, 20, 110, 34, 110, 110, 130, 75, 90, 70, 30, 100, 55, 70, 30, 1200, 50, 5, 0.014951, 1.4, 200),
    ('NQOL20', 500, 100, 10, 10, 0.11, 2, 54, 83, 10, 36, 18, 67, 36, 77, 18, 25, 47, 15, 20, 18, 41, 18, 150, 50, 0.258, 0.00185, 0.05, 100),
    ('NQOL25', 500, 150, 12, 10, 0.18, 2, 64, 93, 10, 42, 18, 67.5, 42, 77.5, 26, 30, 47.5, 15, 25, 21, 41.5, 18, 200, 50, 0.392, 0.002392, 0.07, 125),
    ('NQOL32', 500, 200, 16, 12, 0.29, 2, 78, 112, 12, 48, 21, 70.5, 48, 82.5, 30, 35, 48.5, 17, 32, 24, 40.5, 21, 320, 50, 0.706, 0.004044, 0.12, 150),
    ('NQOL40', 500, 200, 16, 16, 0.52, 2, 86, 120, 12, 54, 22, 74, 54, 86, 30, 40, 50, 18, 40, 27, 42, 22, 380, 50, 0.84, 0.004735, 0.2, 150),
    ('NQOL50', 500, 200, 20, 20, 0.91, 2, 110, 148, 14, 64, 25, 82, 64, 96, 40, 50, 54, 21, 50, 32, 46, 25, 540, 50, 1.4, 0.007398, 0.35, 175),
    ('NQOL63', 500, 200, 20, 20, 1.5, 2, 130, 172, 16, 76, 28, 90, 76, 106, 50, 60, 58, 24, 63, 38, 50, 28, 750, 50, 2.128, 0.007398, 0.5, 200),
    ('NQOL80', 500, 200, 25, 25, 2.5, 2, 156, 208, 18, 92, 31, 100, 92, 118, 60, 74, 64, 27, 80, 46, 56, 31, 1050, 50, 3.584, 0.01156, 0.9, 200),
    ('NQOL100', 500, 200, 30, 25, 4, 2, 190, 250, 20, 110, 34, 110, 110, 130, 75, 90, 70, 30, 100, 55, 62, 34, 1500, 50, 5.6, 0.014951, 1.4, 200);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 piston speed, 30 to 37 the stroke lists of
-- bores 20 to 100 (both rod types of a bore share one, each up to the longest stroke built), 40 tip
-- load F, 50 eccentric load W, 60 eccentricity e.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (28, 10, 0, 1, 1, 1, 3, 0.1, 1, 3, 1033, 0.5),
    (28, 10, 0, 1, 2, 0, 2, 1, 10, 3, 1033, 5),
    (28, 10, 0, 1, 3, 0, 0, 100, 1000, 3, 1033, 500),
    (28, 10, 0, 1, 4, 0, 1, 14.6, 145, 3, 1033, 70),
    (28, 10, 0, 1, 5, 0, 2, 1.02, 10.19, 3, 1033, 5),
    (28, 20, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (28, 20, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (28, 20, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (28, 20, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (28, 30, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (28, 30, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (28, 31, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (28, 31, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (28, 32, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (28, 32, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (28, 33, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (28, 33, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (28, 34, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (28, 34, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (28, 35, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (28, 35, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (28, 36, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (28, 36, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (28, 37, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (28, 37, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (28, 40, 0, 8, 1, 1, 1, 0, 5000, 3, 1033, 50),
    (28, 40, 0, 8, 2, 0, 4, 0, 5, 3, 1033, 0.05),
    (28, 40, 0, 8, 3, 0, 2, 0, 509.86, 3, 1033, 5),
    (28, 40, 0, 8, 4, 0, 2, 0, 1124.04, 3, 1033, 10),
    (28, 50, 0, 8, 1, 1, 1, 0, 5000, 3, 1033, 50),
    (28, 50, 0, 8, 2, 0, 4, 0, 5, 3, 1033, 0.05),
    (28, 50, 0, 8, 3, 0, 2, 0, 509.86, 3, 1033, 5),
    (28, 50, 0, 8, 4, 0, 2, 0, 1124.04, 3, 1033, 10),
    (28, 60, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 20),
    (28, 60, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 2),
    (28, 60, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.02),
    (28, 60, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 1);

-- The eccentricity list is that of NQE; the loads are the NQE loads.
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (28,  10, 'pressure',    NULL),
    (28,  20, 'speed',       NULL),
    (28,  30, 'ktl strokes', 8),
    (28,  31, 'ktl strokes', 10),
    (28,  32, 'ktl strokes', NULL),
    (28,  33, 'ktl strokes', NULL),
    (28,  34, 'ktl strokes', NULL),
    (28,  35, 'ktl strokes', NULL),
    (28,  36, 'ktl strokes', NULL),
    (28,  37, 'ktl strokes', NULL),
    (28,  40, 'NQE loads',   NULL),
    (28,  50, 'NQE loads',   NULL);

INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID)
    select 28, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID from CommonValue
    where SeriesID = 27 and ParaID = 60 order by RecNumber;

-- Unit-scheme items: inputs by Tag (1 to 6), results 7 piston speed, 8 absorbed energy, 9 tip load,
-- 10 eccentric load, 11 deflection. ItemTag 46 captions the result energy.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (28, 1, 'Operating pressure', 1, 1, 1),
    (28, 2, 'Piston speed', 3, 3, 1),
    (28, 3, 'Stroke', 2, 2, 1),
    (28, 4, 'Tip load F', 41, 8, 1),
    (28, 5, 'Eccentric load W', 42, 8, 1),
    (28, 6, 'Eccentricity e', 12, 2, 1),
    (28, 7, 'Result: piston speed', 9, 3, 1),
    (28, 8, 'Result: absorbed energy', 46, 5, 1),
    (28, 9, 'Result: tip load', 43, 8, 1),
    (28, 10, 'Result: eccentric load', 44, 8, 1),
    (28, 11, 'Result: deflection', 45, 2, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (28, 10, 1),
    (28, 20, 3),
    (28, 30, 21),
    (28, 31, 22),
    (28, 32, 23),
    (28, 33, 24),
    (28, 34, 25),
    (28, 35, 25),
    (28, 36, 25),
    (28, 37, 25),
    (28, 40, 41),
    (28, 50, 42),
    (28, 60, 12);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 28, 1, 1, 1),
    (0, 28, 2, 3, 1),
    (0, 28, 3, 2, 1),
    (0, 28, 4, 8, 1),
    (0, 28, 5, 8, 1),
    (0, 28, 6, 2, 1),
    (0, 28, 7, 3, 1),
    (0, 28, 8, 5, 1),
    (0, 28, 9, 8, 1),
    (0, 28, 10, 8, 1),
    (0, 28, 11, 2, 1),
    (1, 28, 1, 1, 4),
    (1, 28, 2, 3, 4),
    (1, 28, 3, 2, 4),
    (1, 28, 4, 8, 4),
    (1, 28, 5, 8, 4),
    (1, 28, 6, 2, 4),
    (1, 28, 7, 3, 4),
    (1, 28, 8, 5, 3),
    (1, 28, 9, 8, 4),
    (1, 28, 10, 8, 4),
    (1, 28, 11, 2, 4);
