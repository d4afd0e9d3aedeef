-- LW6K: pusher cylinders with a non-rotating rod and a rod-end attachment, bores 6 to 63 mm. The
-- series table and the unit parameters, popular values and unit-scheme items of series 39.
--
-- Two rows per model, one per load option (load 1: the machine guides the load, load 2: the load is
-- fixed to the rod end); they differ in mmax only, which the form reads with "and load=?". The other
-- constants are read by model alone. Meanings and units (docs/calculation-library.md, "LW6K"):
--   Pmax2, Pmin    highest and lowest operating pressure, MPa
--   D              bore, mm
--   mbmax          heaviest rod-end attachment, kg
--   Emax           kinetic energy the cushion takes at the stroke end, J
--   mmax           heaviest load and attachment the rod carries along its axis (load 1) or fixed to
--                  its end (load 2), kg
--   PictureNumber  drawing of the size, passed on to the library
--   stmax          longest stroke over which the non-rotating rod keeps its torque rating, mm
--   BigMmax        torque the non-rotating rod takes about its axis, Nm
--   Smalld         piston rod diameter, mm
--   RodOut         rod out of its bushing with the rod retracted, mm (free length at the stroke end:
--                  RodOut + st)

CREATE TABLE LW6K (
    SeriesName    TEXT NOT NULL,
    load          INTEGER NOT NULL CHECK (load IN (1, 2)),
    Pmax2         REAL NOT NULL CHECK (Pmax2 > 0),
    Pmin          REAL NOT NULL CHECK (Pmin > 0 AND Pmin < Pmax2),
    D             REAL NOT NULL CHECK (D > 0),
    mbmax         REAL NOT NULL CHECK (mbmax > 0),
    Emax          REAL NOT NULL CHECK (Emax > 0),
    mmax          REAL NOT NULL CHECK (mmax > 0),
    PictureNumber REAL NOT NULL,
    stmax         REAL NOT NULL CHECK (stmax > 0),
    BigMmax       REAL NOT NULL CHECK (BigMmax > 0),
    Smalld        REAL NOT NULL CHECK (Smalld > 0 AND Smalld < D),
    RodOut        REAL NOT NULL CHECK (RodOut > 0),
    PRIMARY KEY (SeriesName, load)
);

-- A load fixed to the rod end also loads the rod's bushing: 40 % of what the rod lifts along its axis.
INSERT INTO LW6K (SeriesName, load, Pmax2, Pmin, D, mbmax, Emax, mmax, PictureNumber, stmax, BigMmax, Smalld, RodOut) VALUES
    ('LW6K6', 1, 0.7, 0.15, 6, 0.05, 0.01, 0.5, 1, 50, 0.02, 3, 10),
    ('LW6K6', 2, 0.7, 0.15, 6, 0.05, 0.01, 0.2, 1, 50, 0.02, 3, 10),
    ('LW6K10', 1, 0.7, 0.12, 10, 0.1, 0.02, 1.5, 1, 75, 0.05, 4, 12),
    ('LW6K10', 2, 0.7, 0.12, 10, 0.1, 0.02, 0.6, 1, 75, 0.05, 4, 12),
    ('LW6K15', 1, 0.7, 0.1, 15, 0.2, 0.04, 3, 1, 100, 0.1, 6, 14),
    ('LW6K15', 2, 0.7, 0.1, 15, 0.2, 0.04, 1.2, 1, 100, 0.1, 6, 14),
    ('LW6K20', 1, 0.7, 0.1, 20, 0.3, 0.07, 6, 2, 150, 0.2, 8, 16),
    ('LW6K20', 2, 0.7, 0.1, 20, 0.3, 0.07, 2.4, 2, 150, 0.2, 8, 16),
    ('LW6K25', 1, 0.7, 0.08, 25, 0.5, 0.12, 10, 2, 150, 0.3, 10, 18),
    ('LW6K25', 2, 0.7, 0.08, 25, 0.5, 0.12, 4, 2, 150, 0.3, 10, 18),
    ('LW6K32', 1, 0.7, 0.08, 32, 0.8, 0.2, 15, 2, 200, 0.5, 12, 20),
    ('LW6K32', 2, 0.7, 0.08, 32, 0.8, 0.2, 6, 2, 200, 0.5, 12, 20),
    ('LW6K40', 1, 0.7, 0.05, 40, 1.2, 0.35, 25, 3, 200, 0.8, 16, 24),
    ('LW6K40', 2, 0.7, 0.05, 40, 1.2, 0.35, 10, 3, 200, 0.8, 16, 24),
    ('LW6K50', 1, 0.7, 0.05, 50, 2, 0.6, 40, 3, 250, 1.2, 20, 26),
    ('LW6K50', 2, 0.7, 0.05, 50, 2, 0.6, 16, 3, 250, 1.2, 20, 26),
    ('LW6K63', 1, 0.7, 0.05, 63, 3, 1, 60, 3, 300, 2, 20, 28),
    ('LW6K63', 2, 0.7, 0.05, 63, 3, 1, 24, 3, 300, 2, 20, 28);

-- Inputs by unit item (ParaId = Tag x 10): those of LW6E (10 to 80) and 90 the side offset L1.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (39, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (39, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (39, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (39, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (39, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (39, 20, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (39, 20, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (39, 21, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (39, 21, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (39, 22, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (39, 22, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (39, 23, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (39, 23, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (39, 24, 0, 2, 1, 1, 0, 1, 300, 3, 1033, 10),
    (39, 24, 0, 2, 4, 0, 2, 0.04, 11.81, 3, 1033, 0.39),
    (39, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (39, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (39, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (39, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (39, 40, 0, 4, 1, 1, 3, 0, 100, 3, 1033, 1),
    (39, 40, 0, 4, 2, 0, 0, 0, 100000, 3, 1033, 1000),
    (39, 40, 0, 4, 3, 0, 3, 0, 220.462, 3, 1033, 2),
    (39, 50, 0, 4, 1, 1, 3, 0, 20, 3, 1033, 0.1),
    (39, 50, 0, 4, 2, 0, 0, 0, 20000, 3, 1033, 100),
    (39, 50, 0, 4, 3, 0, 3, 0, 44.092, 3, 1033, 0.2),
    (39, 60, 0, 99, 1, 1, 2, 0, 1, 3, 1033, 0.2),
    (39, 70, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (39, 70, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.39),
    (39, 80, 0, 9, 1, 1, 1, 0, 90, 3, 1033, 30),
    (39, 80, 0, 9, 2, 0, 4, 0, 1.5707, 3, 1033, 0.5236),
    (39, 90, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 20),
    (39, 90, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.79);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (39, 10, 'pressure',           NULL),
    (39, 20, 'short strokes',      6),
    (39, 21, 'short strokes',      8),
    (39, 22, 'short strokes',      10),
    (39, 23, 'short strokes',      NULL),
    (39, 24, 'kt strokes',         NULL),
    (39, 30, 'speed',              NULL),
    (39, 40, 'load mass',          NULL),
    (39, 50, 'LW attachment mass', NULL),
    (39, 60, 'LW friction',        NULL),
    (39, 70, 'overhang',           NULL),
    (39, 80, 'LW incline',         NULL),
    (39, 90, 'overhang',           NULL);

-- Unit-scheme items: inputs by Tag (1 to 9), results 10 pressure, 11 speed, 12 force, 13 attachment
-- mass, 16 stroke, 17 carried mass (rows 5 and 6, energy and torque, keep their units).
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (39, 1, 'Operating pressure', 1, 1, 1),
    (39, 2, 'Stroke', 2, 2, 1),
    (39, 3, 'Mean speed', 3, 3, 1),
    (39, 4, 'Load mass', 4, 4, 1),
    (39, 5, 'Attachment mass', 51, 4, 1),
    (39, 6, 'Friction coefficient', 52, 99, 1),
    (39, 7, 'Reach L0', 53, 2, 1),
    (39, 8, 'Incline', 54, 9, 1),
    (39, 9, 'Side offset L1', 56, 2, 1),
    (39, 10, 'Result: pressure', 8, 1, 1),
    (39, 11, 'Result: speed', 9, 3, 1),
    (39, 12, 'Result: force', 55, 8, 1),
    (39, 13, 'Result: attachment mass', 10, 4, 1),
    (39, 16, 'Result: stroke', 2, 2, 1),
    (39, 17, 'Result: carried mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (39, 10, 1), (39, 20, 21), (39, 21, 22), (39, 22, 23), (39, 23, 24), (39, 24, 25), (39, 30, 3), (39, 40, 4),
    (39, 50, 51), (39, 60, 52), (39, 70, 53), (39, 80, 54), (39, 90, 56);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 39, 1, 1, 1), (0, 39, 2, 2, 1), (0, 39, 3, 3, 1), (0, 39, 4, 4, 1), (0, 39, 5, 4, 1), (0, 39, 6, 99, 1),
    (0, 39, 7, 2, 1), (0, 39, 8, 9, 1), (0, 39, 9, 2, 1), (0, 39, 10, 1, 1), (0, 39, 11, 3, 1),
    (0, 39, 12, 8, 1), (0, 39, 13, 4, 1), (0, 39, 16, 2, 1), (0, 39, 17, 4, 1),
    (1, 39, 1, 1, 4), (1, 39, 2, 2, 4), (1, 39, 3, 3, 4), (1, 39, 4, 4, 3), (1, 39, 5, 4, 3), (1, 39, 6, 99, 1),
    (1, 39, 7, 2, 4), (1, 39, 8, 9, 1), (1, 39, 9, 2, 4), (1, 39, 10, 1, 4), (1, 39, 11, 3, 4),
    (1, 39, 12, 8, 4), (1, 39, 13, 4, 3), (1, 39, 16, 2, 4), (1, 39, 17, 4, 3);
