-- NQU: miniature guided cylinders, bores 6 and 10 mm, with the load on the guided plate. The series
-- table, and the unit parameters, popular values and unit-scheme items of series 33.
--
-- The form reads CurveNumber by model and stroke, the other constants by model alone: one row per
-- model and stroke of its stroke list, the plain constants repeated in every row of a model.
--
-- Meanings and units (docs/calculation-library.md):
--   D              bore, mm
--   WL             mass of the moving parts (plate, guide, piston and rod), kg
--   Ea             kinetic energy the bumpers take at the stroke end, J
--   PictureNumber  number of the model's outline drawing (not read by the calculation)
--   CurveNumber    curve of the load chart that holds at this stroke (1 and 2 NQU6, 3 and 4 NQU10);
--                  the library holds each curve's allowable moment and plate load
-- Strokes: parameter 20 (NQU6), 21 (NQU10).

CREATE TABLE NQU (
    SeriesName    TEXT NOT NULL,
    st            REAL NOT NULL CHECK (st > 0),
    D             REAL NOT NULL CHECK (D > 0),
    WL            REAL NOT NULL CHECK (WL > 0),
    Ea            REAL NOT NULL CHECK (Ea > 0),
    PictureNumber REAL NOT NULL,
    CurveNumber   REAL NOT NULL CHECK (CurveNumber IN (1, 2, 3, 4)),
    UNIQUE (SeriesName, st)
);

INSERT INTO NQU (SeriesName, st, D, WL, Ea, PictureNumber, CurveNumber) VALUES
    ('NQU6', 5, 6, 0.012, 0.01, 1, 1),
    ('NQU6', 10, 6, 0.012, 0.01, 1, 1),
    ('NQU6', 15, 6, 0.012, 0.01, 1, 2),
    ('NQU6', 20, 6, 0.012, 0.01, 1, 2),
    ('NQU6', 25, 6, 0.012, 0.01, 1, 2),
    ('NQU6', 30, 6, 0.012, 0.01, 1, 2),
    ('NQU10', 5, 10, 0.025, 0.025, 2, 3),
    ('NQU10', 10, 10, 0.025, 0.025, 2, 3),
    ('NQU10', 15, 10, 0.025, 0.025, 2, 3),
    ('NQU10', 20, 10, 0.025, 0.025, 2, 3),
    ('NQU10', 25, 10, 0.025, 0.025, 2, 4),
    ('NQU10', 30, 10, 0.025, 0.025, 2, 4),
    ('NQU10', 40, 10, 0.025, 0.025, 2, 4),
    ('NQU10', 50, 10, 0.025, 0.025, 2, 4);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 and 21 the stroke lists, 30 mean speed,
-- 40 load mass, 50 the overhang L (vertical), 60 and 70 the overhangs L1 and L2 (horizontal).
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (33,  10, 0, 1, 1, 1, 3, 0.1, 0.7, 3, 1033, 0.5),
    (33,  10, 0, 1, 2, 0, 2, 1, 7, 3, 1033, 5),
    (33,  10, 0, 1, 3, 0, 0, 100, 700, 3, 1033, 500),
    (33,  10, 0, 1, 4, 0, 1, 14.6, 101.5, 3, 1033, 70),
    (33,  10, 0, 1, 5, 0, 2, 1.02, 7.14, 3, 1033, 5),
    (33,  20, 0, 2, 1, 1, 0, 1, 100, 3, 1033, 10),
    (33,  20, 0, 2, 4, 0, 2, 0.04, 3.94, 3, 1033, 0.39),
    (33,  21, 0, 2, 1, 1, 0, 1, 100, 3, 1033, 10),
    (33,  21, 0, 2, 4, 0, 2, 0.04, 3.94, 3, 1033, 0.39),
    (33,  30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (33,  30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (33,  30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (33,  30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (33,  40, 0, 4, 1, 1, 3, 0, 5, 3, 1033, 0.1),
    (33,  40, 0, 4, 2, 0, 0, 0, 5000, 3, 1033, 100),
    (33,  40, 0, 4, 3, 0, 3, 0, 11.02, 3, 1033, 0.2),
    (33,  50, 0, 2, 1, 1, 1, -100, 100, 3, 1033, 10),
    (33,  50, 0, 2, 2, 0, 2, -10, 10, 3, 1033, 1),
    (33,  50, 0, 2, 3, 0, 4, -0.1, 0.1, 3, 1033, 0.01),
    (33,  50, 0, 2, 4, 0, 2, -3.94, 3.94, 3, 1033, 0.5),
    (33,  60, 0, 2, 1, 1, 1, -100, 100, 3, 1033, 10),
    (33,  60, 0, 2, 2, 0, 2, -10, 10, 3, 1033, 1),
    (33,  60, 0, 2, 3, 0, 4, -0.1, 0.1, 3, 1033, 0.01),
    (33,  60, 0, 2, 4, 0, 2, -3.94, 3.94, 3, 1033, 0.5),
    (33,  70, 0, 2, 1, 1, 1, -100, 100, 3, 1033, 10),
    (33,  70, 0, 2, 2, 0, 2, -10, 10, 3, 1033, 1),
    (33,  70, 0, 2, 3, 0, 4, -0.1, 0.1, 3, 1033, 0.01),
    (33,  70, 0, 2, 4, 0, 2, -3.94, 3.94, 3, 1033, 0.5);

-- Each stroke list ends at the longest stroke of its size.
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (33,  10, 'pressure',      NULL),
    (33,  20, 'short strokes', 6),
    (33,  21, 'short strokes', 8),
    (33,  30, 'speed',         NULL),
    (33,  50, 'NUR overhangs', NULL),
    (33,  60, 'NUR overhangs', NULL),
    (33,  70, 'NUR overhangs', NULL);

INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID) VALUES
    (33,  40, 4, 1, 1, 0.05, 1033), (33,  40, 4, 1, 2, 0.1, 1033), (33,  40, 4, 1, 3, 0.2, 1033),
    (33,  40, 4, 1, 4, 0.5, 1033),
    (33,  40, 4, 2, 1, 50, 1033), (33,  40, 4, 2, 2, 100, 1033), (33,  40, 4, 2, 3, 200, 1033),
    (33,  40, 4, 2, 4, 500, 1033),
    (33,  40, 4, 3, 1, 0.11, 1033), (33,  40, 4, 3, 2, 0.22, 1033), (33,  40, 4, 3, 3, 0.44, 1033),
    (33,  40, 4, 3, 4, 1.1, 1033);

-- Unit-scheme items: inputs 1 to 7 by Tag, results 8 pressure, 9 end speed, 10 load mass.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (33,  1, 'Operating pressure',  1, 1, 1),
    (33,  2, 'Stroke',  2, 2, 1),
    (33,  3, 'Mean speed',  3, 3, 1),
    (33,  4, 'Load mass',  4, 4, 1),
    (33,  5, 'Overhang L', 11, 2, 1),
    (33,  6, 'Overhang L1',  5, 2, 1),
    (33,  7, 'Overhang L2',  6, 2, 1),
    (33,  8, 'Result: pressure',  8, 1, 1),
    (33,  9, 'Result: speed',  9, 3, 1),
    (33, 10, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (33,  10,  1), (33,  20, 21), (33,  21, 22), (33,  30,  3), (33,  40,  4), (33,  50, 11), (33,  60,  5),
    (33,  70,  6);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 33,  1, 1, 1), (0, 33,  2, 2, 1), (0, 33,  3, 3, 1), (0, 33,  4, 4, 1), (0, 33,  5, 2, 1),
    (0, 33,  6, 2, 1), (0, 33,  7, 2, 1), (0, 33,  8, 1, 1), (0, 33,  9, 3, 1), (0, 33, 10, 4, 1),
    (1, 33,  1, 1, 4), (1, 33,  2, 2, 4), (1, 33,  3, 3, 4), (1, 33,  4, 4, 3), (1, 33,  5, 2, 4),
    (1, 33,  6, 2, 4), (1, 33,  7, 2, 4), (1, 33,  8, 1, 4), (1, 33,  9, 3, 4), (1, 33, 10, 4, 3),
    (2, 33,  1, 1, 2), (2, 33,  2, 2, 1), (2, 33,  3, 3, 2), (2, 33,  4, 4, 1), (2, 33,  5, 2, 1),
    (2, 33,  6, 2, 1), (2, 33,  7, 2, 1), (2, 33,  8, 1, 2), (2, 33,  9, 3, 2), (2, 33, 10, 4, 1);
