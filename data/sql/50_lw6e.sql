-- LW6E and LW6E-Z: pusher cylinders with a rod-end attachment, bores 6 to 63 mm. The series table,
-- and the unit parameters, popular values and unit-scheme items of series 8 (LW6E); the LW6E-Z
-- button opens the same form as series 9, whose unit rows are copied from series 8 at the end.
--
-- The form reads every constant by model alone ("select <column> from LW6E where SeriesName=?"), one
-- row per model; the -Z models are looked up under their LW6E names. Meanings and units
-- (docs/calculation-library.md):
--   Pmax2          highest operating pressure, MPa
--   Pmin           lowest operating pressure, MPa
--   D              bore, mm
--   mbmax          heaviest rod-end attachment, kg
--   Emax           kinetic energy the cushion takes at the stroke end, J
--   mmax           heaviest load and attachment lifted vertically, kg
--   PictureNumber  drawing of the size, passed on to the library
--   Smalld         piston rod diameter, mm
--   RodOut         rod out of its bushing with the rod retracted, mm (free length at the stroke end:
--                  RodOut + st)

CREATE TABLE LW6E (
    SeriesName    TEXT NOT NULL PRIMARY KEY,
    Pmax2         REAL NOT NULL CHECK (Pmax2 > 0),
    Pmin          REAL NOT NULL CHECK (Pmin > 0 AND Pmin < Pmax2),
    D             REAL NOT NULL CHECK (D > 0),
    mbmax         REAL NOT NULL CHECK (mbmax > 0),
    Emax          REAL NOT NULL CHECK (Emax > 0),
    mmax          REAL NOT NULL CHECK (mmax > 0),
    PictureNumber REAL NOT NULL,
    Smalld        REAL NOT NULL CHECK (Smalld > 0 AND Smalld < D),
    RodOut        REAL NOT NULL CHECK (RodOut > 0)
);

-- mmax stays below half the thrust at 0.5 MPa (0.5 * 0.5 * pi/4 * D^2 / 9.8).
INSERT INTO LW6E (SeriesName, Pmax2, Pmin, D, mbmax, Emax, mmax, PictureNumber, Smalld, RodOut) VALUES
    ('LW6E6',  0.7, 0.15,  6, 0.05, 0.01, 0.5, 1, 3, 10),
    ('LW6E10', 0.7, 0.12, 10, 0.1,  0.02, 1.5, 1, 4, 12),
    ('LW6E15', 0.7, 0.1,  15, 0.2,  0.04, 3,   1, 6, 14),
    ('LW6E20', 0.7, 0.1,  20, 0.3,  0.07, 6,   2, 8, 16),
    ('LW6E25', 0.7, 0.08, 25, 0.5,  0.12, 10,  2, 10, 18),
    ('LW6E32', 0.7, 0.08, 32, 0.8,  0.2,  15,  2, 12, 20),
    ('LW6E40', 0.7, 0.05, 40, 1.2,  0.35, 25,  3, 16, 24),
    ('LW6E50', 0.7, 0.05, 50, 2,    0.6,  40,  3, 20, 26),
    ('LW6E63', 0.7, 0.05, 63, 3,    1,    60,  3, 20, 28);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 to 24 the stroke lists (sizes 6, 10, 15,
-- 20 to 32, 40 to 63), 30 mean speed, 40 load mass m, 50 attachment mass mb, 60 friction coefficient
-- mu (no unit), 70 reach L0, 80 incline theta.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (8, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (8, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (8, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (8, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (8, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (8, 20, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (8, 20, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (8, 21, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (8, 21, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (8, 22, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (8, 22, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (8, 23, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (8, 23, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (8, 24, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (8, 24, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (8, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (8, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (8, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (8, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (8, 40, 0, 4, 1, 1, 3, 0, 100, 3, 1033, 1),
    (8, 40, 0, 4, 2, 0, 0, 0, 100000, 3, 1033, 1000),
    (8, 40, 0, 4, 3, 0, 3, 0, 220.462, 3, 1033, 2),
    (8, 50, 0, 4, 1, 1, 3, 0, 20, 3, 1033, 0.1),
    (8, 50, 0, 4, 2, 0, 0, 0, 20000, 3, 1033, 100),
    (8, 50, 0, 4, 3, 0, 3, 0, 44.092, 3, 1033, 0.2),
    (8, 60, 0, 99, 1, 1, 2, 0, 1, 3, 1033, 0.2),
    (8, 70, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (8, 70, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.39),
    (8, 80, 0, 9, 1, 1, 1, 0, 90, 3, 1033, 30),
    (8, 80, 0, 9, 2, 0, 4, 0, 1.5707, 3, 1033, 0.5236);

INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('LW attachment mass', 4, 1, 1, 0.05),
    ('LW attachment mass', 4, 1, 2, 0.1),
    ('LW attachment mass', 4, 1, 3, 0.2),
    ('LW attachment mass', 4, 1, 4, 0.5),
    ('LW attachment mass', 4, 2, 1, 50),
    ('LW attachment mass', 4, 2, 2, 100),
    ('LW attachment mass', 4, 2, 3, 200),
    ('LW attachment mass', 4, 2, 4, 500),
    ('LW attachment mass', 4, 3, 1, 0.1),
    ('LW attachment mass', 4, 3, 2, 0.2),
    ('LW attachment mass', 4, 3, 3, 0.5),
    ('LW attachment mass', 4, 3, 4, 1),
    ('LW friction', 99, 1, 1, 0.1),
    ('LW friction', 99, 1, 2, 0.2),
    ('LW friction', 99, 1, 3, 0.3),
    ('LW friction', 99, 1, 4, 0.5),
    ('LW incline', 9, 1, 1, 0),
    ('LW incline', 9, 1, 2, 15),
    ('LW incline', 9, 1, 3, 30),
    ('LW incline', 9, 1, 4, 45),
    ('LW incline', 9, 1, 5, 60),
    ('LW incline', 9, 2, 1, 0),
    ('LW incline', 9, 2, 2, 0.2618),
    ('LW incline', 9, 2, 3, 0.5236),
    ('LW incline', 9, 2, 4, 0.7854),
    ('LW incline', 9, 2, 5, 1.0472);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (8, 10, 'pressure',           NULL),
    (8, 20, 'short strokes',      6),
    (8, 21, 'short strokes',      8),
    (8, 22, 'short strokes',      10),
    (8, 23, 'short strokes',      NULL),
    (8, 24, 'kt strokes',         NULL),
    (8, 30, 'speed',              NULL),
    (8, 40, 'load mass',          NULL),
    (8, 50, 'LW attachment mass', NULL),
    (8, 60, 'LW friction',        NULL),
    (8, 70, 'overhang',           NULL),
    (8, 80, 'LW incline',         NULL);

-- Unit-scheme items: inputs by Tag (1 to 8), results 9 pressure, 10 speed, 11 force, 12 lifted mass,
-- 13 attachment mass. ItemTags 51 to 55 caption the new items: attachment mass, friction coefficient,
-- reach L0, incline, result force.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (8, 1, 'Operating pressure', 1, 1, 1),
    (8, 2, 'Stroke', 2, 2, 1),
    (8, 3, 'Mean speed', 3, 3, 1),
    (8, 4, 'Load mass', 4, 4, 1),
    (8, 5, 'Attachment mass', 51, 4, 1),
    (8, 6, 'Friction coefficient', 52, 99, 1),
    (8, 7, 'Reach L0', 53, 2, 1),
    (8, 8, 'Incline', 54, 9, 1),
    (8, 9, 'Result: pressure', 8, 1, 1),
    (8, 10, 'Result: speed', 9, 3, 1),
    (8, 11, 'Result: force', 55, 8, 1),
    (8, 12, 'Result: lifted mass', 10, 4, 1),
    (8, 13, 'Result: attachment mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (8, 10, 1), (8, 20, 21), (8, 21, 22), (8, 22, 23), (8, 23, 24), (8, 24, 25), (8, 30, 3), (8, 40, 4),
    (8, 50, 51), (8, 60, 52), (8, 70, 53), (8, 80, 54);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 8, 1, 1, 1), (0, 8, 2, 2, 1), (0, 8, 3, 3, 1), (0, 8, 4, 4, 1), (0, 8, 5, 4, 1), (0, 8, 6, 99, 1),
    (0, 8, 7, 2, 1), (0, 8, 8, 9, 1), (0, 8, 9, 1, 1), (0, 8, 10, 3, 1), (0, 8, 11, 8, 1), (0, 8, 12, 4, 1),
    (0, 8, 13, 4, 1),
    (1, 8, 1, 1, 4), (1, 8, 2, 2, 4), (1, 8, 3, 3, 4), (1, 8, 4, 4, 3), (1, 8, 5, 4, 3), (1, 8, 6, 99, 1),
    (1, 8, 7, 2, 4), (1, 8, 8, 9, 1), (1, 8, 9, 1, 4), (1, 8, 10, 3, 4), (1, 8, 11, 8, 4), (1, 8, 12, 4, 3),
    (1, 8, 13, 4, 3);

-- LW6E-Z (series 9): the same parameters, values and scheme items.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum)
SELECT 9, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit, Avail_DecPoint, InputMin,
       InputMax, Confine, LanId, DefNum FROM ParaInfo WHERE SeriesID = 8;
INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID, ParaDisName)
SELECT 9, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID, ParaDisName
FROM CommonValue WHERE SeriesID = 8 ORDER BY RecNumber;
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID)
SELECT 9, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID FROM SeriesDetail WHERE SeriesID = 8;
INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) SELECT 9, ParaID, ItemTag FROM SeriesItems WHERE SeriesID = 8;
INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID)
SELECT SchemeID, 9, ItemID, UnitCategoryID, SubUnitCategoryID FROM UnitSchemeDetail WHERE SeriesID = 8;
