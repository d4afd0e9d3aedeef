-- LW4T and LW4TT: slide units on a linear guide, driven by a cylinder, bores 10 to 32 mm. The series
-- table and the unit parameters, popular values and unit-scheme items of series 37.
--
-- Two rows per model, one per cushion (ks 1: rubber bumper, ks 2: shock absorber); they differ in
-- Delta only, which the form reads with "and ks=?". The other constants are read by model alone.
-- Meanings and units (docs/calculation-library.md, "LW4T"):
--   Pmax2  highest operating pressure, MPa
--   D      bore of the driving cylinder, mm
--   mmax   load mass the guide is rated for, centred on the table (horizontal, ceiling), kg
--   mmax3  load mass on the wall, or lifted (vertical, inclined), kg
--   A      height of the table top above the guide's centre, mm
--   M1Max  pitch moment the guide is rated for, Nm
--   M2Max  roll moment the guide is rated for, Nm
--   M3Max  yaw moment the guide is rated for, Nm
--   Delta  stopping distance of the cushion, mm
--   Emax   kinetic energy the unit's stopper takes at the stroke end, J
--   mt     moving mass of table, piston and rod, kg

CREATE TABLE LW4T (
    SeriesName TEXT NOT NULL,
    ks         INTEGER NOT NULL CHECK (ks IN (1, 2)),
    Pmax2      REAL NOT NULL CHECK (Pmax2 > 0),
    D          REAL NOT NULL CHECK (D > 0),
    mmax       REAL NOT NULL CHECK (mmax > 0),
    mmax3      REAL NOT NULL CHECK (mmax3 > 0 AND mmax3 <= mmax),
    A          REAL NOT NULL CHECK (A > 0),
    M1Max      REAL NOT NULL CHECK (M1Max > 0),
    M2Max      REAL NOT NULL CHECK (M2Max > 0),
    M3Max      REAL NOT NULL CHECK (M3Max > 0),
    Delta      REAL NOT NULL CHECK (Delta > 0),
    Emax       REAL NOT NULL CHECK (Emax > 0),
    mt         REAL NOT NULL CHECK (mt > 0),
    PRIMARY KEY (SeriesName, ks)
);

INSERT INTO LW4T (SeriesName, ks, Pmax2, D, mmax, mmax3, A, M1Max, M2Max, M3Max, Delta, Emax, mt) VALUES
    ('LW4T10',  1, 0.7, 10, 3,  1.5, 8,  3,  3.5, 3,  0.5, 0.1,  0.15),
    ('LW4T10',  2, 0.7, 10, 3,  1.5, 8,  3,  3.5, 3,  4,   0.1,  0.15),
    ('LW4T15',  1, 0.7, 15, 5,  2.5, 10, 6,  7,   6,  0.6, 0.2,  0.3),
    ('LW4T15',  2, 0.7, 15, 5,  2.5, 10, 6,  7,   6,  5,   0.2,  0.3),
    ('LW4T20',  1, 0.7, 20, 8,  4,   12, 10, 12,  10, 0.8, 0.35, 0.5),
    ('LW4T20',  2, 0.7, 20, 8,  4,   12, 10, 12,  10, 6,   0.35, 0.5),
    ('LW4T25',  1, 0.7, 25, 12, 6,   14, 16, 20,  16, 1,   0.5,  0.8),
    ('LW4T25',  2, 0.7, 25, 12, 6,   14, 16, 20,  16, 8,   0.5,  0.8),
    ('LW4TT25', 1, 0.7, 25, 18, 9,   16, 25, 30,  25, 1,   0.8,  1.2),
    ('LW4TT25', 2, 0.7, 25, 18, 9,   16, 25, 30,  25, 8,   0.8,  1.2),
    ('LW4TT32', 1, 0.7, 32, 30, 15,  20, 45, 55,  45, 1.2, 1.5,  2),
    ('LW4TT32', 2, 0.7, 32, 30, 15,  20, 45, 55,  45, 10,  1.5,  2);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 to 24 the stroke lists by model (the two
-- LW4TT models share 24), 30 mean
-- speed, 40 load mass, 50 the angle theta, 60 to 80 the overhangs Lx, Ly, Lz; the cushion has no unit.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (37, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (37, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (37, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (37, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (37, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (37, 20, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (37, 20, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (37, 21, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (37, 21, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (37, 22, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (37, 22, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (37, 23, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (37, 23, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (37, 24, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (37, 24, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (37, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (37, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (37, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (37, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (37, 40, 0, 4, 1, 1, 3, 0, 100, 3, 1033, 1),
    (37, 40, 0, 4, 2, 0, 0, 0, 100000, 3, 1033, 1000),
    (37, 40, 0, 4, 3, 0, 3, 0, 220.462, 3, 1033, 2),
    (37, 50, 0, 9, 1, 1, 1, 0, 90, 3, 1033, 30),
    (37, 50, 0, 9, 2, 0, 4, 0, 1.5707, 3, 1033, 0.5236),
    (37, 60, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (37, 60, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (37, 70, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (37, 70, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (37, 80, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (37, 80, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (37, 10, 'pressure',   NULL),
    (37, 20, 'kt strokes', NULL),
    (37, 21, 'kt strokes', NULL),
    (37, 22, 'kt strokes', NULL),
    (37, 23, 'kt strokes', NULL),
    (37, 24, 'kt strokes', NULL),
    (37, 30, 'speed',      NULL),
    (37, 40, 'load mass',  NULL),
    (37, 50, 'LW incline', NULL),
    (37, 60, 'overhang',   NULL),
    (37, 70, 'overhang',   NULL),
    (37, 80, 'overhang',   NULL);

-- Unit-scheme items: inputs by Tag (1 to 8), results 9 pressure, 10 speed, 11 load mass, 18 kinetic
-- energy (the moment and load-factor rows keep their units).
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (37, 1, 'Operating pressure', 1, 1, 1),
    (37, 2, 'Stroke', 2, 2, 1),
    (37, 3, 'Mean speed', 3, 3, 1),
    (37, 4, 'Load mass', 4, 4, 1),
    (37, 5, 'Angle', 54, 9, 1),
    (37, 6, 'Overhang Lx', 5, 2, 1),
    (37, 7, 'Overhang Ly', 6, 2, 1),
    (37, 8, 'Overhang Lz', 7, 2, 1),
    (37, 9, 'Result: pressure', 8, 1, 1),
    (37, 10, 'Result: speed', 9, 3, 1),
    (37, 11, 'Result: load mass', 10, 4, 1),
    (37, 18, 'Result: kinetic energy', 46, 5, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (37, 10, 1), (37, 20, 21), (37, 21, 22), (37, 22, 23), (37, 23, 24), (37, 24, 25), (37, 30, 3), (37, 40, 4), (37, 50, 54), (37, 60, 5),
    (37, 70, 6), (37, 80, 7);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 37, 1, 1, 1), (0, 37, 2, 2, 1), (0, 37, 3, 3, 1), (0, 37, 4, 4, 1), (0, 37, 5, 9, 1), (0, 37, 6, 2, 1),
    (0, 37, 7, 2, 1), (0, 37, 8, 2, 1), (0, 37, 9, 1, 1), (0, 37, 10, 3, 1), (0, 37, 11, 4, 1),
    (0, 37, 18, 5, 1),
    (1, 37, 1, 1, 4), (1, 37, 2, 2, 4), (1, 37, 3, 3, 4), (1, 37, 4, 4, 3), (1, 37, 5, 9, 1), (1, 37, 6, 2, 4),
    (1, 37, 7, 2, 4), (1, 37, 8, 2, 4), (1, 37, 9, 1, 4), (1, 37, 10, 3, 4), (1, 37, 11, 4, 3),
    (1, 37, 18, 5, 3);
