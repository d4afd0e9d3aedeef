-- LW4D: slide units on a linear guide, driven by a cylinder, bores 10 to 25 mm. The series table and
-- the unit parameters, popular values and unit-scheme items of series 36.
--
-- The form reads every constant by model alone, one row per model. Meanings and units
-- (docs/calculation-library.md, "LW4D"):
--   Pmax2  highest operating pressure, MPa
--   D      bore of the driving cylinder, mm
--   m123   load mass the guide is rated for, centred on the table (horizontal, ceiling, wall), kg
--   m4     load mass the unit may lift, vertical or inclined, kg
--   M1Max  pitch moment the guide is rated for, Nm
--   M2Max  roll moment the guide is rated for, Nm
--   M3Max  yaw moment the guide is rated for, Nm
--   Emax   kinetic energy the rubber bumpers take at the stroke end, J
--   mt     moving mass of table and piston, kg (lifted and stopped with the load)

CREATE TABLE LW4D (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    Pmax2      REAL NOT NULL CHECK (Pmax2 > 0),
    D          REAL NOT NULL CHECK (D > 0),
    m123       REAL NOT NULL CHECK (m123 > 0),
    m4         REAL NOT NULL CHECK (m4 > 0),
    M1Max      REAL NOT NULL CHECK (M1Max > 0),
    M2Max      REAL NOT NULL CHECK (M2Max > 0),
    M3Max      REAL NOT NULL CHECK (M3Max > 0),
    Emax       REAL NOT NULL CHECK (Emax > 0),
    mt         REAL NOT NULL CHECK (mt > 0 AND mt < m123),
    -- the rated lift and the moving parts stay within half the thrust at 0.5 MPa
    CHECK ((m4 + mt) * 9.8 <= 0.5 * 0.5 * 3.14159265358979 / 4 * D * D)
);

INSERT INTO LW4D (SeriesName, Pmax2, D, m123, m4, M1Max, M2Max, M3Max, Emax, mt) VALUES
    ('LW4D10', 0.7, 10, 2, 1, 2, 2.5, 2, 0.05, 0.12),
    ('LW4D15', 0.7, 15, 4, 2, 4, 5, 4, 0.1, 0.25),
    ('LW4D25', 0.7, 25, 10, 5, 12, 15, 12, 0.3, 0.6);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 to 22 the stroke lists by model, 30 mean
-- speed, 40 load mass, 50 the angle theta, 60 to 80 the overhangs Lx, Ly, Lz.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (36, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (36, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (36, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (36, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (36, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (36, 20, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (36, 20, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (36, 21, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (36, 21, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (36, 22, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (36, 22, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (36, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (36, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (36, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (36, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (36, 40, 0, 4, 1, 1, 3, 0, 100, 3, 1033, 1),
    (36, 40, 0, 4, 2, 0, 0, 0, 100000, 3, 1033, 1000),
    (36, 40, 0, 4, 3, 0, 3, 0, 220.462, 3, 1033, 2),
    (36, 50, 0, 9, 1, 1, 1, 0, 90, 3, 1033, 30),
    (36, 50, 0, 9, 2, 0, 4, 0, 1.5707, 3, 1033, 0.5236),
    (36, 60, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (36, 60, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (36, 70, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (36, 70, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (36, 80, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (36, 80, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (36, 10, 'pressure',   NULL),
    (36, 20, 'kt strokes', NULL),
    (36, 21, 'kt strokes', NULL),
    (36, 22, 'kt strokes', NULL),
    (36, 30, 'speed',      NULL),
    (36, 40, 'load mass',  NULL),
    (36, 50, 'LW incline', NULL),
    (36, 60, 'overhang',   NULL),
    (36, 70, 'overhang',   NULL),
    (36, 80, 'overhang',   NULL);

-- Unit-scheme items: inputs by Tag (1 to 8), results 9 pressure, 10 speed, 11 load mass, 18 kinetic
-- energy (the moment and load-factor rows keep their units).
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (36, 1, 'Operating pressure', 1, 1, 1),
    (36, 2, 'Stroke', 2, 2, 1),
    (36, 3, 'Mean speed', 3, 3, 1),
    (36, 4, 'Load mass', 4, 4, 1),
    (36, 5, 'Angle', 54, 9, 1),
    (36, 6, 'Overhang Lx', 5, 2, 1),
    (36, 7, 'Overhang Ly', 6, 2, 1),
    (36, 8, 'Overhang Lz', 7, 2, 1),
    (36, 9, 'Result: pressure', 8, 1, 1),
    (36, 10, 'Result: speed', 9, 3, 1),
    (36, 11, 'Result: load mass', 10, 4, 1),
    (36, 18, 'Result: kinetic energy', 46, 5, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (36, 10, 1), (36, 20, 21), (36, 21, 22), (36, 22, 23), (36, 30, 3), (36, 40, 4), (36, 50, 54), (36, 60, 5),
    (36, 70, 6), (36, 80, 7);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 36, 1, 1, 1), (0, 36, 2, 2, 1), (0, 36, 3, 3, 1), (0, 36, 4, 4, 1), (0, 36, 5, 9, 1), (0, 36, 6, 2, 1),
    (0, 36, 7, 2, 1), (0, 36, 8, 2, 1), (0, 36, 9, 1, 1), (0, 36, 10, 3, 1), (0, 36, 11, 4, 1),
    (0, 36, 18, 5, 1),
    (1, 36, 1, 1, 4), (1, 36, 2, 2, 4), (1, 36, 3, 3, 4), (1, 36, 4, 4, 3), (1, 36, 5, 9, 1), (1, 36, 6, 2, 4),
    (1, 36, 7, 2, 4), (1, 36, 8, 2, 4), (1, 36, 9, 1, 4), (1, 36, 10, 3, 4), (1, 36, 11, 4, 3),
    (1, 36, 18, 5, 3);
