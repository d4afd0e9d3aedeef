-- BHE: slide tables with a ball-bushing guide, bores 12 to 40 mm, in the short (BHEM) and long
-- (BHEL) table, which the program calculates itself. The series table, and the unit parameters,
-- popular values and unit-scheme items of series 49.
--
-- The form reads every constant by model alone ("select <column> from BHE where SeriesName=?").
-- Meanings and units (docs/calculation-library.md, "BHE"):
--   BigD   bore, mm                      d      rod diameter, mm
--   mmax1  heaviest load carried on the table (horizontal, ceiling, wall), kg
--   l      height of the table's top above the guide's centre, mm
--   M1a, M2a, M3a  allowable static moments about the guide (pitch, yaw, roll), N m
--   mu     friction coefficient of the guide
--   GP     reference radius of the load's position; beyond it the load-factor sum allowed falls, mm
--   mmax2  heaviest load lifted vertically (half the thrust at 0.5 MPa, and less), kg
--   S      stroke of the shock absorber, m        Ea  energy the shock absorber takes, J
-- The long tables (BHEL) carry 1.4 times the moments and 1.2 times the mass on their longer guide.

CREATE TABLE BHE (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    BigD  REAL NOT NULL CHECK (BigD > 0),
    d     REAL NOT NULL CHECK (d > 0 AND d < BigD),
    mmax1 REAL NOT NULL CHECK (mmax1 > 0),
    l     REAL NOT NULL CHECK (l > 0),
    M1a   REAL NOT NULL CHECK (M1a > 0),
    M2a   REAL NOT NULL CHECK (M2a > 0),
    M3a   REAL NOT NULL CHECK (M3a > 0),
    mu    REAL NOT NULL CHECK (mu > 0 AND mu < 1),
    GP    REAL NOT NULL CHECK (GP > 0),
    mmax2 REAL NOT NULL CHECK (mmax2 > 0 AND mmax2 < 0.5 * 0.5 * 3.14159 / 4 * BigD * BigD / 9.8),
    S     REAL NOT NULL CHECK (S > 0 AND S < 0.05),
    Ea    REAL NOT NULL CHECK (Ea > 0)
);

INSERT INTO BHE (SeriesName, BigD, d, mmax1, l, M1a, M2a, M3a, mu, GP, mmax2, S, Ea) VALUES
    ('BHEM12', 12, 6, 2, 18, 4, 4, 3, 0.05, 40, 1.5, 0.004, 0.6),
    ('BHEM16', 16, 8, 4, 22, 8, 8, 6, 0.05, 50, 3, 0.005, 1),
    ('BHEM20', 20, 10, 6, 26, 14, 14, 11, 0.05, 60, 5, 0.006, 2),
    ('BHEM25', 25, 10, 10, 30, 25, 25, 20, 0.05, 75, 8, 0.007, 3),
    ('BHEM32', 32, 12, 15, 36, 45, 45, 36, 0.05, 90, 13, 0.008, 5),
    ('BHEM40', 40, 16, 25, 44, 80, 80, 64, 0.05, 110, 20, 0.01, 9),
    ('BHEL12', 12, 6, 2.4, 18, 5.6, 5.6, 4.2, 0.05, 40, 1.5, 0.004, 0.6),
    ('BHEL16', 16, 8, 4.8, 22, 11.2, 11.2, 8.4, 0.05, 50, 3, 0.005, 1),
    ('BHEL20', 20, 10, 7.2, 26, 19.6, 19.6, 15.4, 0.05, 60, 5, 0.006, 2),
    ('BHEL25', 25, 10, 12, 30, 35, 35, 28, 0.05, 75, 8, 0.007, 3),
    ('BHEL32', 32, 12, 18, 36, 63, 63, 50.4, 0.05, 90, 13, 0.008, 5),
    ('BHEL40', 40, 16, 30, 44, 112, 112, 89.6, 0.05, 110, 20, 0.01, 9);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 to 22 the stroke lists (bores 12 and 16,
-- 20, 25 to 40), 30 mean speed, 40 load mass, 50 wall angle, 60 to 80 overhangs Lx, Ly, Lz.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (49, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (49, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (49, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (49, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (49, 10, 0, 1, 5, 0, 2, 0.51, 10.2, 3, 1033, 5),
    (49, 20, 0, 2, 1, 1, 0, 5, 75, 3, 1033, 10),
    (49, 20, 0, 2, 4, 0, 2, 0.2, 2.95, 3, 1033, 0.39),
    (49, 21, 0, 2, 1, 1, 0, 5, 100, 3, 1033, 10),
    (49, 21, 0, 2, 4, 0, 2, 0.2, 3.93, 3, 1033, 0.39),
    (49, 22, 0, 2, 1, 1, 0, 5, 150, 3, 1033, 10),
    (49, 22, 0, 2, 4, 0, 2, 0.2, 5.9, 3, 1033, 0.39),
    (49, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (49, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (49, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (49, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 3.94),
    (49, 40, 0, 4, 1, 1, 3, 0, 100, 3, 1033, 1),
    (49, 40, 0, 4, 2, 0, 0, 0, 100000, 3, 1033, 1000),
    (49, 40, 0, 4, 3, 0, 3, 0, 220.462, 3, 1033, 2),
    (49, 50, 0, 9, 1, 1, 1, 0, 90, 3, 1033, 30),
    (49, 50, 0, 9, 2, 0, 4, 0, 1.5707, 3, 1033, 0.5236),
    (49, 60, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (49, 60, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.39),
    (49, 70, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (49, 70, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.39),
    (49, 80, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (49, 80, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.39);

INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('BHE wall angle', 9, 1, 1, 15),
    ('BHE wall angle', 9, 1, 2, 30),
    ('BHE wall angle', 9, 1, 3, 45),
    ('BHE wall angle', 9, 1, 4, 60),
    ('BHE wall angle', 9, 2, 1, 0.2618),
    ('BHE wall angle', 9, 2, 2, 0.5236),
    ('BHE wall angle', 9, 2, 3, 0.7854),
    ('BHE wall angle', 9, 2, 4, 1.0472);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (49, 10, 'pressure',       NULL),
    (49, 20, 'kt strokes',     6),
    (49, 21, 'kt strokes',     7),
    (49, 22, 'kt strokes',     NULL),
    (49, 30, 'speed',          NULL),
    (49, 40, 'load mass',      NULL),
    (49, 50, 'BHE wall angle', NULL),
    (49, 60, 'overhang',       NULL),
    (49, 70, 'overhang',       NULL),
    (49, 80, 'overhang',       NULL);

INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (49,  1, 'Operating pressure', 1, 1, 1),
    (49,  2, 'Stroke', 2, 2, 1),
    (49,  3, 'Mean speed', 3, 3, 1),
    (49,  4, 'Load mass', 4, 4, 1),
    (49,  5, 'Wall angle', 54, 9, 1),
    (49,  6, 'Overhang Lx', 5, 2, 1),
    (49,  7, 'Overhang Ly', 6, 2, 1),
    (49,  8, 'Overhang Lz', 7, 2, 1),
    (49,  9, 'Result: pressure', 8, 1, 1),
    (49, 10, 'Result: speed', 9, 3, 1),
    (49, 11, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (49, 10, 1), (49, 20, 21), (49, 21, 22), (49, 22, 23), (49, 30, 3), (49, 40, 4), (49, 50, 54),
    (49, 60, 5), (49, 70, 6), (49, 80, 7);

-- Scheme 0 shows every item in its catalogue unit, scheme 1 in inch-pound units, scheme 2 in bar and m/s.
INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID)
    SELECT s.SchemeID, 49, d.ItemID, d.DefUnitCategoryID,
           CASE s.SchemeID
               WHEN 0 THEN 1
               WHEN 1 THEN CASE d.DefUnitCategoryID WHEN 4 THEN 3 WHEN 9 THEN 1 ELSE 4 END
               ELSE CASE d.DefUnitCategoryID WHEN 1 THEN 2 WHEN 3 THEN 2 ELSE 1 END
           END
    FROM SeriesDetail d, (SELECT 0 AS SchemeID UNION ALL SELECT 1 UNION ALL SELECT 2) s
    WHERE d.SeriesID = 49;
