-- NUR: the series table the NUR form reads its constants from, and the numeric parameters, popular
-- values and unit-scheme items of series 35.
--
-- The form asks for Pmin by model and end lock (endlock = the end-lock list's entry number + 1 as the
-- list stands for the model: NUR8 offers only entry 1, "none"); the other constants by model alone.
-- Each row answers one end lock; the plain constants are repeated in every row of a model with the
-- same values, so the plain look-up reads the same value from whichever row comes first.
--
-- Meanings and units (docs/calculation-library.md):
--   Pmin    lowest working pressure; the end lock needs more to release, MPa
--   Vmax    highest speed at the stroke end the bumper is rated for, mm/s
--   m       mass of the moving parts (piston and rod), kg
--   S       kinetic energy the bumper takes at the stroke end, J
--   l       rod length out of the bush with the rod retracted, to the rod end, mm
--   E       modulus of elasticity of the rod, N/mm2
--   BigD    bore, mm
--   Smalld  rod diameter, mm
-- End locks: 1 none, 2 lock at the head end (not in NUR8).
-- Strokes: parameter 20 (NUR8), 21 (NUR12, NUR16), 22 (NUR20 and larger).

CREATE TABLE NUR (
    SeriesName TEXT    NOT NULL,
    endlock    INTEGER NOT NULL,
    Pmin       REAL    NOT NULL,
    Vmax       REAL    NOT NULL,
    m          REAL    NOT NULL,
    S          REAL    NOT NULL,
    l          REAL    NOT NULL,
    E          REAL    NOT NULL,
    BigD       REAL    NOT NULL,
    Smalld     REAL    NOT NULL,
    UNIQUE (SeriesName, endlock)
);

INSERT INTO NUR (SeriesName, endlock, Pmin, Vmax, m, S, l, E, BigD, Smalld) VALUES
    ('NUR8', 1, 0.10, 700, 0.012, 0.02, 8, 206000, 8, 4),
    ('NUR12', 1, 0.10, 700, 0.03, 0.05, 10, 206000, 12, 6),
    ('NUR12', 2, 0.15, 700, 0.03, 0.05, 10, 206000, 12, 6),
    ('NUR16', 1, 0.08, 700, 0.05, 0.09, 12, 206000, 16, 8),
    ('NUR16', 2, 0.15, 700, 0.05, 0.09, 12, 206000, 16, 8),
    ('NUR20', 1, 0.07, 700, 0.09, 0.16, 14, 206000, 20, 10),
    ('NUR20', 2, 0.15, 700, 0.09, 0.16, 14, 206000, 20, 10),
    ('NUR25', 1, 0.07, 700, 0.15, 0.25, 16, 206000, 25, 12),
    ('NUR25', 2, 0.15, 700, 0.15, 0.25, 16, 206000, 25, 12),
    ('NUR32', 1, 0.05, 700, 0.26, 0.45, 18, 206000, 32, 16),
    ('NUR32', 2, 0.12, 700, 0.26, 0.45, 18, 206000, 32, 16),
    ('NUR40', 1, 0.05, 700, 0.4, 0.7, 20, 206000, 40, 16),
    ('NUR40', 2, 0.12, 700, 0.4, 0.7, 20, 206000, 40, 16);

INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (35,  10, 0,  1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (35,  10, 0,  1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (35,  10, 0,  1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (35,  10, 0,  1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (35,  10, 0,  1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (35,  20, 0,  2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (35,  20, 0,  2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (35,  21, 0,  2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (35,  21, 0,  2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (35,  22, 0,  2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (35,  22, 0,  2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (35,  30, 0,  3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (35,  30, 0,  3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (35,  30, 0,  3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (35,  30, 0,  3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (35,  40, 0,  4, 1, 1, 3, 0, 50, 3, 1033, 1),
    (35,  40, 0,  4, 2, 0, 0, 0, 50000, 3, 1033, 1000),
    (35,  40, 0,  4, 3, 0, 3, 0, 110.231, 3, 1033, 2),
    (35,  50, 0,  2, 1, 1, 1, -500, 500, 3, 1033, 10),
    (35,  50, 0,  2, 2, 0, 2, -50, 50, 3, 1033, 1),
    (35,  50, 0,  2, 3, 0, 4, -0.5, 0.5, 3, 1033, 0.01),
    (35,  50, 0,  2, 4, 0, 2, -19.68, 19.68, 3, 1033, 0.5),
    (35,  60, 0,  2, 1, 1, 1, -500, 500, 3, 1033, 10),
    (35,  60, 0,  2, 2, 0, 2, -50, 50, 3, 1033, 1),
    (35,  60, 0,  2, 3, 0, 4, -0.5, 0.5, 3, 1033, 0.01),
    (35,  60, 0,  2, 4, 0, 2, -19.68, 19.68, 3, 1033, 0.5),
    (35,  70, 0,  2, 1, 1, 1, -500, 500, 3, 1033, 10),
    (35,  70, 0,  2, 2, 0, 2, -50, 50, 3, 1033, 1),
    (35,  70, 0,  2, 3, 0, 4, -0.5, 0.5, 3, 1033, 0.01),
    (35,  70, 0,  2, 4, 0, 2, -19.68, 19.68, 3, 1033, 0.5);

-- RecNumber is left to the database: the rows follow those of the files before this one.
INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('NUR overhangs', 2, 1,  1, 0),
    ('NUR overhangs', 2, 1,  2, 10),
    ('NUR overhangs', 2, 1,  3, 20),
    ('NUR overhangs', 2, 1,  4, 30),
    ('NUR overhangs', 2, 1,  5, 50),
    ('NUR overhangs', 2, 2,  1, 0),
    ('NUR overhangs', 2, 2,  2, 1),
    ('NUR overhangs', 2, 2,  3, 2),
    ('NUR overhangs', 2, 2,  4, 3),
    ('NUR overhangs', 2, 2,  5, 5),
    ('NUR overhangs', 2, 3,  1, 0),
    ('NUR overhangs', 2, 3,  2, 0.01),
    ('NUR overhangs', 2, 3,  3, 0.02),
    ('NUR overhangs', 2, 3,  4, 0.03),
    ('NUR overhangs', 2, 3,  5, 0.05),
    ('NUR overhangs', 2, 4,  1, 0),
    ('NUR overhangs', 2, 4,  2, 0.5),
    ('NUR overhangs', 2, 4,  3, 1),
    ('NUR overhangs', 2, 4,  4, 1.5),
    ('NUR overhangs', 2, 4,  5, 2);

INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID) VALUES
    (35,  10, 1, 1,  1, 0.3, 1033),
    (35,  10, 1, 1,  2, 0.4, 1033),
    (35,  10, 1, 1,  3, 0.5, 1033),
    (35,  10, 1, 1,  4, 0.6, 1033),
    (35,  10, 1, 1,  5, 0.7, 1033),
    (35,  10, 1, 2,  1, 3, 1033),
    (35,  10, 1, 2,  2, 4, 1033),
    (35,  10, 1, 2,  3, 5, 1033),
    (35,  10, 1, 2,  4, 6, 1033),
    (35,  10, 1, 2,  5, 7, 1033),
    (35,  10, 1, 3,  1, 300, 1033),
    (35,  10, 1, 3,  2, 400, 1033),
    (35,  10, 1, 3,  3, 500, 1033),
    (35,  10, 1, 3,  4, 600, 1033),
    (35,  10, 1, 3,  5, 700, 1033),
    (35,  10, 1, 4,  1, 40, 1033),
    (35,  10, 1, 4,  2, 50, 1033),
    (35,  10, 1, 4,  3, 60, 1033),
    (35,  10, 1, 4,  4, 70, 1033),
    (35,  10, 1, 4,  5, 80, 1033),
    (35,  10, 1, 4,  6, 90, 1033),
    (35,  10, 1, 4,  7, 100, 1033),
    (35,  10, 1, 5,  1, 3, 1033),
    (35,  10, 1, 5,  2, 4, 1033),
    (35,  10, 1, 5,  3, 5, 1033),
    (35,  10, 1, 5,  4, 6, 1033),
    (35,  10, 1, 5,  5, 7, 1033);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (35,  20, 'short strokes', 6),
    (35,  21, 'short strokes', 8),
    (35,  22, 'short strokes', NULL);

INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID) VALUES
    (35,  30, 3, 1,  1, 100, 1033),
    (35,  30, 3, 1,  2, 200, 1033),
    (35,  30, 3, 1,  3, 300, 1033),
    (35,  30, 3, 1,  4, 400, 1033),
    (35,  30, 3, 1,  5, 500, 1033),
    (35,  30, 3, 2,  1, 0.1, 1033),
    (35,  30, 3, 2,  2, 0.2, 1033),
    (35,  30, 3, 2,  3, 0.3, 1033),
    (35,  30, 3, 2,  4, 0.4, 1033),
    (35,  30, 3, 2,  5, 0.5, 1033),
    (35,  30, 3, 3,  1, 6, 1033),
    (35,  30, 3, 3,  2, 12, 1033),
    (35,  30, 3, 3,  3, 18, 1033),
    (35,  30, 3, 3,  4, 24, 1033),
    (35,  30, 3, 3,  5, 30, 1033),
    (35,  30, 3, 4,  1, 4, 1033),
    (35,  30, 3, 4,  2, 8, 1033),
    (35,  30, 3, 4,  3, 12, 1033),
    (35,  30, 3, 4,  4, 16, 1033),
    (35,  30, 3, 4,  5, 20, 1033);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (35,  40, 'load mass',     NULL),
    (35,  50, 'NUR overhangs', NULL),
    (35,  60, 'NUR overhangs', NULL),
    (35,  70, 'NUR overhangs', NULL);

INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (35,  1, 'Operating pressure',  1, 1, 1),
    (35,  2, 'Stroke',  2, 2, 1),
    (35,  3, 'Mean speed',  3, 3, 1),
    (35,  4, 'Load mass',  4, 4, 1),
    (35,  5, 'Load distance L', 11, 2, 1),
    (35,  6, 'Overhang Lx',  5, 2, 1),
    (35,  7, 'Overhang Ly',  6, 2, 1),
    (35,  8, 'Result: pressure',  8, 1, 1),
    (35,  9, 'Result: speed',  9, 3, 1),
    (35, 10, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (35,  10,  1),
    (35,  20, 21),
    (35,  21, 22),
    (35,  22, 23),
    (35,  30,  3),
    (35,  40,  4),
    (35,  50, 11),
    (35,  60,  5),
    (35,  70,  6);

-- Scheme 0 shows every item in its catalogue unit, scheme 1 in inch-pound units, scheme 2 in bar and m/s.
INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 35,  1, 1, 1),
    (0, 35,  2, 2, 1),
    (0, 35,  3, 3, 1),
    (0, 35,  4, 4, 1),
    (0, 35,  5, 2, 1),
    (0, 35,  6, 2, 1),
    (0, 35,  7, 2, 1),
    (0, 35,  8, 1, 1),
    (0, 35,  9, 3, 1),
    (0, 35, 10, 4, 1),
    (1, 35,  1, 1, 4),
    (1, 35,  2, 2, 4),
    (1, 35,  3, 3, 4),
    (1, 35,  4, 4, 3),
    (1, 35,  5, 2, 4),
    (1, 35,  6, 2, 4),
    (1, 35,  7, 2, 4),
    (1, 35,  8, 1, 4),
    (1, 35,  9, 3, 4),
    (1, 35, 10, 4, 3),
    (2, 35,  1, 1, 2),
    (2, 35,  2, 2, 1),
    (2, 35,  3, 3, 2),
    (2, 35,  4, 4, 1),
    (2, 35,  5, 2, 1),
    (2, 35,  6, 2, 1),
    (2, 35,  7, 2, 1),
    (2, 35,  8, 1, 2),
    (2, 35,  9, 3, 2),
    (2, 35, 10, 4, 1);
