-- LW4R: slide units on a linear guide, driven by a cylinder, sizes 6 to 40. The series tables, and the
-- unit parameters, popular values and unit-scheme items of series 38.
--
-- LW4R holds a model's constants (read by model alone), LW4R_MS where the load sits in each mounting
-- MS (1 to 8), LW4R_MHF what the end cushion mhf (1 rubber bumpers, 2 shock absorbers; the sizes 6
-- and 10 have bumpers only) allows. Meanings and units (docs/calculation-library.md, "LW4R"):
--   D      bore of the driving cylinder, mm
--   A      pitch and yaw moment the guide is rated for, Nm
--   B      roll moment the guide is rated for, Nm
--   mmax4  heaviest load the unit is rated for in any mounting, kg
--   stmax  longest stroke with the load on the table (mounting 1), mm
--   X, Y, Z  from the guide's centre to the load's centre of gravity without reach: along the stroke,
--          across it, above the guide, mm (the table top in mounting 1, the end plate in the others)
--   Pmax2  highest operating pressure, MPa
--   mv     moving parts of the unit (table, end plate, rods, piston, cushion), kg
--   Emax   kinetic energy the end cushion takes at the stroke end, J

CREATE TABLE LW4R (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    D     REAL NOT NULL CHECK (D > 0),
    A     REAL NOT NULL CHECK (A > 0),
    B     REAL NOT NULL CHECK (B > 0),
    mmax4 REAL NOT NULL CHECK (mmax4 > 0),
    stmax REAL NOT NULL CHECK (stmax > 0)
);
CREATE TABLE LW4R_MS (
    SeriesName TEXT NOT NULL,
    MS REAL NOT NULL CHECK (MS BETWEEN 1 AND 8),
    X  REAL NOT NULL CHECK (X >= 0),
    Y  REAL NOT NULL CHECK (Y >= 0),
    Z  REAL NOT NULL CHECK (Z > 0),
    PRIMARY KEY (SeriesName, MS)
);
CREATE TABLE LW4R_MHF (
    SeriesName TEXT NOT NULL,
    mhf   REAL NOT NULL CHECK (mhf IN (1, 2)),
    Pmax2 REAL NOT NULL CHECK (Pmax2 > 0.1 AND Pmax2 <= 1),
    mv    REAL NOT NULL CHECK (mv > 0),
    Emax  REAL NOT NULL CHECK (Emax > 0),
    PRIMARY KEY (SeriesName, mhf)
);

-- mmax4 stays below what half the thrust lifts at 0.5 MPa (0.5 * 0.5 * pi/4 * D^2 / 9.8) with the
-- moving parts.
INSERT INTO LW4R (SeriesName, D, A, B, mmax4, stmax) VALUES
    ('LW4R6',  6,  0.5, 0.6,  0.3, 20),
    ('LW4R10', 10, 1.5, 1.8,  1,   30),
    ('LW4R15', 15, 4,   5,    2,   50),
    ('LW4R20', 20, 8,   10,   4,   75),
    ('LW4R25', 25, 14,  18,   6,   75),
    ('LW4R32', 32, 25,  32,   10,  100),
    ('LW4R40', 40, 45,  55,   16,  125);

-- Mounting 1 carries the load on the table top above the guide's centre; the others hold it at the
-- end plate, ahead of the guide's centre by X and at the plate's mid-height Z.
CREATE TEMP TABLE Lw4rSize (SeriesName TEXT, TableTop REAL, Plate REAL, PlateMid REAL);
INSERT INTO Lw4rSize VALUES
    ('LW4R6', 9, 20, 6), ('LW4R10', 12, 28, 8), ('LW4R15', 15, 36, 10), ('LW4R20', 19, 45, 12),
    ('LW4R25', 23, 55, 15), ('LW4R32', 28, 70, 18), ('LW4R40', 34, 90, 22);
INSERT INTO LW4R_MS (SeriesName, MS, X, Y, Z)
SELECT SeriesName, 1, 0, 0, TableTop FROM Lw4rSize;
WITH RECURSIVE Ms(n) AS (SELECT 2 UNION ALL SELECT n + 1 FROM Ms WHERE n < 8)
INSERT INTO LW4R_MS (SeriesName, MS, X, Y, Z)
SELECT SeriesName, n, Plate, 0, PlateMid FROM Lw4rSize, Ms;
DROP TABLE Lw4rSize;

INSERT INTO LW4R_MHF (SeriesName, mhf, Pmax2, mv, Emax) VALUES
    ('LW4R6',  1, 0.7, 0.05, 0.01),
    ('LW4R10', 1, 0.7, 0.1,  0.03),
    ('LW4R15', 1, 0.7, 0.2,  0.07), ('LW4R15', 2, 0.7, 0.23, 0.5),
    ('LW4R20', 1, 0.7, 0.35, 0.12), ('LW4R20', 2, 0.7, 0.4,  1),
    ('LW4R25', 1, 0.7, 0.5,  0.2),  ('LW4R25', 2, 0.7, 0.57, 1.5),
    ('LW4R32', 1, 0.7, 0.8,  0.3),  ('LW4R32', 2, 0.7, 0.9,  3),
    ('LW4R40', 1, 0.7, 1.3,  0.45), ('LW4R40', 2, 0.7, 1.45, 5);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 to 24 the stroke lists (sizes 6, 10, 15,
-- 20 to 32, 40), 30 mean speed, 40 load mass, 50 reach L0, 60 angle theta, 70 friction coefficient mu
-- (no unit).
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (38, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (38, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (38, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (38, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (38, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (38, 20, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (38, 20, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (38, 21, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (38, 21, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (38, 22, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (38, 22, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (38, 23, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (38, 23, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (38, 24, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (38, 24, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (38, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (38, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (38, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (38, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (38, 40, 0, 4, 1, 1, 3, 0, 100, 3, 1033, 1),
    (38, 40, 0, 4, 2, 0, 0, 0, 100000, 3, 1033, 1000),
    (38, 40, 0, 4, 3, 0, 3, 0, 220.462, 3, 1033, 2),
    (38, 50, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (38, 50, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.39),
    (38, 60, 0, 9, 1, 1, 1, 0, 90, 3, 1033, 30),
    (38, 60, 0, 9, 2, 0, 4, 0, 1.5707, 3, 1033, 0.5236),
    -- a work without friction is no load for the thrust: the smallest coefficient is 0.01
    (38, 70, 0, 99, 1, 1, 2, 0.01, 1, 3, 1033, 0.2);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (38, 10, 'pressure',      NULL),
    (38, 20, 'short strokes', 6),
    (38, 21, 'short strokes', 8),
    (38, 22, 'short strokes', 10),
    (38, 23, 'short strokes', NULL),
    (38, 24, 'kt strokes',    NULL),
    (38, 30, 'speed',         NULL),
    (38, 40, 'load mass',     NULL),
    (38, 50, 'overhang',      NULL),
    (38, 60, 'LW incline',    NULL),
    (38, 70, 'LW friction',   NULL);

-- Unit-scheme items: inputs by Tag (1 to 7), results 8 pressure, 9 speed, 10 load mass, 11 kinetic
-- energy, 12 stroke, 13 pushed mass.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (38, 1, 'Operating pressure', 1, 1, 1),
    (38, 2, 'Stroke', 2, 2, 1),
    (38, 3, 'Mean speed', 3, 3, 1),
    (38, 4, 'Load mass', 4, 4, 1),
    (38, 5, 'Reach L0', 53, 2, 1),
    (38, 6, 'Angle', 54, 9, 1),
    (38, 7, 'Friction coefficient', 52, 99, 1),
    (38, 8, 'Result: pressure', 8, 1, 1),
    (38, 9, 'Result: speed', 9, 3, 1),
    (38, 10, 'Result: load mass', 10, 4, 1),
    (38, 11, 'Result: kinetic energy', 46, 5, 1),
    (38, 12, 'Result: stroke', 2, 2, 1),
    (38, 13, 'Result: pushed mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (38, 10, 1), (38, 20, 21), (38, 21, 22), (38, 22, 23), (38, 23, 24), (38, 24, 25), (38, 30, 3),
    (38, 40, 4), (38, 50, 53), (38, 60, 54), (38, 70, 52);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 38, 1, 1, 1), (0, 38, 2, 2, 1), (0, 38, 3, 3, 1), (0, 38, 4, 4, 1), (0, 38, 5, 2, 1), (0, 38, 6, 9, 1),
    (0, 38, 7, 99, 1), (0, 38, 8, 1, 1), (0, 38, 9, 3, 1), (0, 38, 10, 4, 1), (0, 38, 11, 5, 1),
    (0, 38, 12, 2, 1), (0, 38, 13, 4, 1),
    (1, 38, 1, 1, 4), (1, 38, 2, 2, 4), (1, 38, 3, 3, 4), (1, 38, 4, 4, 3), (1, 38, 5, 2, 4), (1, 38, 6, 9, 1),
    (1, 38, 7, 99, 1), (1, 38, 8, 1, 4), (1, 38, 9, 3, 4), (1, 38, 10, 4, 3), (1, 38, 11, 5, 3),
    (1, 38, 12, 2, 4), (1, 38, 13, 4, 3);
