-- NQE: guided cylinders with two guide rods and a front plate; bores 20 to 50 mm, slide bearings
-- (NQEM) or ball bushings (NQEL). The series table, and the unit parameters, popular values and
-- unit-scheme items of series 27.
--
-- The form reads all 27 constants by model alone ("select <column> from NQE where SeriesName=?"),
-- one row per model. Meanings and units (docs/calculation-library.md):
--   D      bore, mm
--   d1     guide-rod diameter, mm
--   Z      number of guide rods
--   L1     span between the two bushings of one rod, mm (this model's bearing)
--   L2     front bushing to the plate centre at stroke 0, mm (this model's bearing)
--   Both bushings lie in the body: at stroke 0 the plate rests on the body's front face, so the
--   front bushing sits L2 - T/2 deep in the body and the rear one L1 further, inside the body's
--   length L0 (here about half a bushing short of its rear face). The catalogue build refuses
--   geometry that does not close, the slide-bearing outline L1_M, L2_M included.
--   C1     allowable radial load of one bushing, N (this model's bearing)
--   Mf     allowable bending stress of the guide rods, N/mm2
--   EMax   allowable kinetic energy at the stroke end, J
--   I1     lowest piston speed, mm/s
--   H      highest piston speed, mm/s
--   W1     mass of plate, guide rods and piston rod at stroke 0, kg
--   M      mass of the guide rods per mm of stroke, kg/mm
--   MJ     mass of the rear plate (option), kg
--   Mst    longest stroke the tip-load rating covers, mm
--   outline dimensions for the drawings, mm, not read by the calculation: T plate thickness,
--   AA rod pitch, AB plate width, C plate height, L0 body length, H1 body height, A overall length
--   at stroke 0 (L0 + T), WC and WA mounting-hole pitches, L1_M and L2_M the slide-bearing span and
--   overhang, L2_L the ball-bushing overhang, L2_MM the rod-end thread length.

CREATE TABLE NQE (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    EMax   REAL NOT NULL CHECK (EMax >= 0),
    d1     REAL NOT NULL CHECK (d1 >= 0),
    T      REAL NOT NULL CHECK (T >= 0),
    L1     REAL NOT NULL CHECK (L1 >= 0),
    L2     REAL NOT NULL CHECK (L2 >= 0),
    C1     REAL NOT NULL CHECK (C1 >= 0),
    I1     REAL NOT NULL CHECK (I1 >= 0),
    W1     REAL NOT NULL CHECK (W1 >= 0),
    MJ     REAL NOT NULL CHECK (MJ >= 0),
    Mf     REAL NOT NULL CHECK (Mf >= 0),
    Mst    REAL NOT NULL CHECK (Mst >= 0),
    L1_M   REAL NOT NULL CHECK (L1_M >= 0),
    L2_M   REAL NOT NULL CHECK (L2_M >= 0),
    D      REAL NOT NULL CHECK (D >= 0),
    H      REAL NOT NULL CHECK (H >= 0),
    L2_MM  REAL NOT NULL CHECK (L2_MM >= 0),
    Z      REAL NOT NULL CHECK (Z >= 0),
    AA     REAL NOT NULL CHECK (AA >= 0),
    AB     REAL NOT NULL CHECK (AB >= 0),
    C      REAL NOT NULL CHECK (C >= 0),
    L2_L   REAL NOT NULL CHECK (L2_L >= 0),
    L0     REAL NOT NULL CHECK (L0 >= 0),
    H1     REAL NOT NULL CHECK (H1 >= 0),
    A      REAL NOT NULL CHECK (A >= 0),
    WC     REAL NOT NULL CHECK (WC >= 0),
    WA     REAL NOT NULL CHECK (WA >= 0),
    M      REAL NOT NULL CHECK (M >= 0)
);

INSERT INTO NQE (SeriesName, EMax, d1, T, L1, L2, C1, I1, W1, MJ, Mf, Mst, L1_M, L2_M, D, H, L2_MM, Z, AA, AB, C, L2_L, L0, H1, A, WC, WA, M) VALUES
    ('NQEM20', 0.11, 10, 10, 47, 15, 120, 50, 0.28, 0.09, 100, 100, 47, 15, 20, 500, 12, 2, 54, 83, 36, 18, 67, 36, 77, 18, 25, 0.001233),
    ('NQEM25', 0.18, 12, 10, 47.5, 15, 160, 50, 0.42, 0.12, 100, 125, 47.5, 15, 25, 500, 15, 2, 64, 93, 42, 18, 67.5, 42, 77.5, 26, 30, 0.001776),
    ('NQEM32', 0.29, 16, 12, 48.5, 17, 260, 50, 0.75, 0.2, 100, 150, 48.5, 17, 32, 500, 18, 2, 78, 112, 48, 21, 70.5, 48, 82.5, 30, 35, 0.003157),
    ('NQEM40', 0.52, 16, 12, 50, 18, 300, 50, 0.95, 0.26, 100, 150, 50, 18, 40, 500, 18, 2, 86, 120, 54, 22, 74, 54, 86, 30, 40, 0.003157),
    ('NQEM50', 0.91, 20, 14, 54, 21, 430, 50, 1.6, 0.42, 100, 175, 54, 21, 50, 500, 22, 2, 110, 148, 64, 25, 82, 64, 96, 40, 50, 0.004932),
    ('NQEL20', 0.11, 10, 10, 41, 18, 150, 50, 0.32, 0.09, 100, 100, 47, 15, 20, 500, 12, 2, 54, 83, 36, 18, 67, 36, 77, 18, 25, 0.001233),
    ('NQEL25', 0.18, 12, 10, 41.5, 18, 200, 50, 0.48, 0.12, 100, 125, 47.5, 15, 25, 500, 15, 2, 64, 93, 42, 18, 67.5, 42, 77.5, 26, 30, 0.001776),
    ('NQEL32', 0.29, 16, 12, 40.5, 21, 320, 50, 0.85, 0.2, 100, 150, 48.5, 17, 32, 500, 18, 2, 78, 112, 48, 21, 70.5, 48, 82.5, 30, 35, 0.003157),
    ('NQEL40', 0.52, 16, 12, 42, 22, 380, 50, 1.08, 0.26, 100, 150, 50, 18, 40, 500, 18, 2, 86, 120, 54, 22, 74, 54, 86, 30, 40, 0.003157),
    ('NQEL50', 0.91, 20, 14, 46, 25, 540, 50, 1.8, 0.42, 100, 175, 54, 21, 50, 500, 22, 2, 110, 148, 64, 25, 82, 64, 96, 40, 50, 0.004932);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 piston speed, 30 to 34 the stroke lists of
-- bores 20 to 50 (both rod types of a bore share one), 40 tip load F, 50 eccentric load W, 60
-- eccentricity e. The tip-load rating stops at Mst; longer strokes are offered and judged as unrated.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (27, 10, 0, 1, 1, 1, 3, 0.1, 1, 3, 1033, 0.5),
    (27, 10, 0, 1, 2, 0, 2, 1, 10, 3, 1033, 5),
    (27, 10, 0, 1, 3, 0, 0, 100, 1000, 3, 1033, 500),
    (27, 10, 0, 1, 4, 0, 1, 14.6, 145, 3, 1033, 70),
    (27, 10, 0, 1, 5, 0, 2, 1.02, 10.19, 3, 1033, 5),
    (27, 20, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (27, 20, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (27, 20, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (27, 20, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (27, 30, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (27, 30, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (27, 31, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (27, 31, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (27, 32, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (27, 32, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (27, 33, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (27, 33, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (27, 34, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (27, 34, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (27, 40, 0, 8, 1, 1, 1, 0, 2000, 3, 1033, 50),
    (27, 40, 0, 8, 2, 0, 4, 0, 2, 3, 1033, 0.05),
    (27, 40, 0, 8, 3, 0, 2, 0, 203.94, 3, 1033, 5),
    (27, 40, 0, 8, 4, 0, 2, 0, 449.61, 3, 1033, 10),
    (27, 50, 0, 8, 1, 1, 1, 0, 2000, 3, 1033, 50),
    (27, 50, 0, 8, 2, 0, 4, 0, 2, 3, 1033, 0.05),
    (27, 50, 0, 8, 3, 0, 2, 0, 203.94, 3, 1033, 5),
    (27, 50, 0, 8, 4, 0, 2, 0, 449.61, 3, 1033, 10),
    (27, 60, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 20),
    (27, 60, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 2),
    (27, 60, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.02),
    (27, 60, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 1);

-- Popular values, in SortNo order; RecNumber is left to the database.
INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('NQE loads', 8, 1,  1, 10),
    ('NQE loads', 8, 1,  2, 20),
    ('NQE loads', 8, 1,  3, 50),
    ('NQE loads', 8, 1,  4, 100),
    ('NQE loads', 8, 1,  5, 200),
    ('NQE loads', 8, 2,  1, 0.01),
    ('NQE loads', 8, 2,  2, 0.02),
    ('NQE loads', 8, 2,  3, 0.05),
    ('NQE loads', 8, 2,  4, 0.1),
    ('NQE loads', 8, 2,  5, 0.2),
    ('NQE loads', 8, 3,  1, 1),
    ('NQE loads', 8, 3,  2, 2),
    ('NQE loads', 8, 3,  3, 5),
    ('NQE loads', 8, 3,  4, 10),
    ('NQE loads', 8, 3,  5, 20),
    ('NQE loads', 8, 4,  1, 2),
    ('NQE loads', 8, 4,  2, 5),
    ('NQE loads', 8, 4,  3, 10),
    ('NQE loads', 8, 4,  4, 20),
    ('NQE loads', 8, 4,  5, 50);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (27,  10, 'pressure',    NULL),
    (27,  20, 'speed',       NULL),
    (27,  30, 'ktl strokes', 10),
    (27,  31, 'ktl strokes', 11),
    (27,  32, 'ktl strokes', NULL),
    (27,  33, 'ktl strokes', NULL),
    (27,  34, 'ktl strokes', NULL),
    (27,  40, 'NQE loads',   NULL),
    (27,  50, 'NQE loads',   NULL);

INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID) VALUES
    (27,  60, 2, 1,  1, 0, 1033),
    (27,  60, 2, 1,  2, 10, 1033),
    (27,  60, 2, 1,  3, 20, 1033),
    (27,  60, 2, 1,  4, 50, 1033),
    (27,  60, 2, 1,  5, 100, 1033),
    (27,  60, 2, 2,  1, 0, 1033),
    (27,  60, 2, 2,  2, 1, 1033),
    (27,  60, 2, 2,  3, 2, 1033),
    (27,  60, 2, 2,  4, 5, 1033),
    (27,  60, 2, 2,  5, 10, 1033),
    (27,  60, 2, 3,  1, 0, 1033),
    (27,  60, 2, 3,  2, 0.01, 1033),
    (27,  60, 2, 3,  3, 0.02, 1033),
    (27,  60, 2, 3,  4, 0.05, 1033),
    (27,  60, 2, 3,  5, 0.1, 1033),
    (27,  60, 2, 4,  1, 0, 1033),
    (27,  60, 2, 4,  2, 0.5, 1033),
    (27,  60, 2, 4,  3, 1, 1033),
    (27,  60, 2, 4,  4, 2, 1033),
    (27,  60, 2, 4,  5, 4, 1033);

-- Unit-scheme items: inputs by Tag (1 to 6), results 7 piston speed, 8 tip load, 9 eccentric load,
-- 10 deflection. ItemTags 41 to 45 caption the new items: tip load, eccentric load, result tip load,
-- result eccentric load, result deflection.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (27, 1, 'Operating pressure', 1, 1, 1),
    (27, 2, 'Piston speed', 3, 3, 1),
    (27, 3, 'Stroke', 2, 2, 1),
    (27, 4, 'Tip load F', 41, 8, 1),
    (27, 5, 'Eccentric load W', 42, 8, 1),
    (27, 6, 'Eccentricity e', 12, 2, 1),
    (27, 7, 'Result: piston speed', 9, 3, 1),
    (27, 8, 'Result: tip load', 43, 8, 1),
    (27, 9, 'Result: eccentric load', 44, 8, 1),
    (27, 10, 'Result: deflection', 45, 2, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (27, 10, 1),
    (27, 20, 3),
    (27, 30, 21),
    (27, 31, 22),
    (27, 32, 23),
    (27, 33, 24),
    (27, 34, 25),
    (27, 40, 41),
    (27, 50, 42),
    (27, 60, 12);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 27, 1, 1, 1),
    (0, 27, 2, 3, 1),
    (0, 27, 3, 2, 1),
    (0, 27, 4, 8, 1),
    (0, 27, 5, 8, 1),
    (0, 27, 6, 2, 1),
    (0, 27, 7, 3, 1),
    (0, 27, 8, 8, 1),
    (0, 27, 9, 8, 1),
    (0, 27, 10, 2, 1),
    (1, 27, 1, 1, 4),
    (1, 27, 2, 3, 4),
    (1, 27, 3, 2, 4),
    (1, 27, 4, 8, 4),
    (1, 27, 5, 8, 4),
    (1, 27, 6, 2, 4),
    (1, 27, 7, 3, 4),
    (1, 27, 8, 8, 4),
    (1, 27, 9, 8, 4),
    (1, 27, 10, 2, 4);
