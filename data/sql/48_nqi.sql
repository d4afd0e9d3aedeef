-- NQI: guided cylinders with two guide rods in slide bushings, bores 40, 63 and 100 mm, which the
-- program calculates itself. The series table, and the unit parameters, popular values and
-- unit-scheme items of series 44.
--
-- The form reads its four constants by model alone ("select <column> from NQI where SeriesName=?").
-- Meanings and units (docs/calculation-library.md, "NQI"):
--   D    bore, mm
--   D1   guide-rod diameter, mm
--   L1   length of a guide bushing, which is also the span the rods are held over, mm
--   I    allowable moment on the guide, Nm
-- Strokes: parameter 20 for every model.

CREATE TABLE NQI (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    D  REAL NOT NULL CHECK (D > 0),
    D1 REAL NOT NULL CHECK (D1 > 0 AND D1 < D),
    L1 REAL NOT NULL CHECK (L1 > 0),
    I  REAL NOT NULL CHECK (I > 0)
);

INSERT INTO NQI (SeriesName, D, D1, L1, I) VALUES
    ('NQI40',  40, 16,  60,  30),
    ('NQI63',  63, 20,  80,  70),
    ('NQI100', 100, 25, 100, 160);

INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (44,  10, 0,  1, 1, 1, 3, 0.05, 1.2, 3, 1033, 0.5),
    (44,  10, 0,  1, 2, 0, 2, 0.5, 12, 3, 1033, 5),
    (44,  10, 0,  1, 3, 0, 0, 50, 1200, 3, 1033, 500),
    (44,  10, 0,  1, 4, 0, 1, 7.3, 174, 3, 1033, 70),
    (44,  10, 0,  1, 5, 0, 2, 0.51, 12.23, 3, 1033, 5),
    (44,  20, 0,  2, 1, 1, 0, 1, 1000, 3, 1033, 50),
    (44,  20, 0,  2, 4, 0, 2, 0.04, 39.37, 3, 1033, 1.97),
    (44,  30, 0,  3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (44,  30, 0,  3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (44,  30, 0,  3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (44,  30, 0,  3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (44,  40, 0,  4, 1, 1, 3, 0, 200, 3, 1033, 1),
    (44,  40, 0,  4, 2, 0, 0, 0, 200000, 3, 1033, 1000),
    (44,  40, 0,  4, 3, 0, 3, 0, 440.925, 3, 1033, 2),
    (44,  50, 0,  2, 1, 1, 1, 0, 1000, 3, 1033, 50),
    (44,  50, 0,  2, 2, 0, 2, 0, 100, 3, 1033, 5),
    (44,  50, 0,  2, 3, 0, 4, 0, 1, 3, 1033, 0.05),
    (44,  50, 0,  2, 4, 0, 2, 0, 39.37, 3, 1033, 2);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (44,  10, 'pressure',      NULL),
    (44,  20, 'short strokes', NULL),
    (44,  30, 'speed',         NULL),
    (44,  40, 'load mass',     NULL),
    (44,  50, 'overhang',      NULL);

INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (44,  1, 'Operating pressure',  1, 1, 1),
    (44,  2, 'Stroke',  2, 2, 1),
    (44,  3, 'Mean speed',  3, 3, 1),
    (44,  4, 'Load mass',  4, 4, 1),
    (44,  5, 'Load distance L', 11, 2, 1),
    (44,  7, 'Result: pressure',  8, 1, 1),
    (44,  8, 'Result: speed',  9, 3, 1),
    (44, 10, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (44,  10,  1),
    (44,  20, 21),
    (44,  30,  3),
    (44,  40,  4),
    (44,  50, 11);

-- Scheme 0 shows every item in its catalogue unit, scheme 1 in inch-pound units, scheme 2 in bar and m/s.
INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID)
    SELECT s.SchemeID, 44, d.ItemID, d.DefUnitCategoryID,
           CASE s.SchemeID
               WHEN 0 THEN 1
               WHEN 1 THEN CASE d.DefUnitCategoryID WHEN 4 THEN 3 ELSE 4 END
               ELSE CASE d.DefUnitCategoryID WHEN 1 THEN 2 WHEN 3 THEN 2 ELSE 1 END
           END
    FROM SeriesDetail d, (SELECT 0 AS SchemeID UNION ALL SELECT 1 UNION ALL SELECT 2) s
    WHERE d.SeriesID = 44;
