-- BH7P: slide tables with a choice of cushion, bores 10, 15 and 25 mm; series 51.
--
-- Vmax is asked by cushion ks, L2 by stroke st, C by mounting type MStype, the rest by model alone.
-- Each row answers exactly one qualifier; the plain constants repeat in every row of a model.
-- The columns are those of table BHL (data/sql/60_bhl.sql) and:
--   Vmax         highest mean speed with the cushion, mm/s (ks 1 rubber bumper, 2 shock absorber)
-- The cushion chosen sets the stop's deceleration; CurveNumber names the standard stopper.
-- Strokes: parameter 20 (10 to 50 mm) for BH7P10, parameter 21 (10 to 150 mm) for the others.

CREATE TABLE BH7P (
    SeriesName  TEXT    NOT NULL,
    ks          INTEGER NULL,
    st          REAL    NULL,
    MStype      INTEGER NULL,
    Vmax        REAL    NULL CHECK (Vmax > 0),
    Pmin        REAL    NOT NULL CHECK (Pmin > 0),
    mvmax       REAL    NOT NULL CHECK (mvmax > 0),
    mmax        REAL    NOT NULL CHECK (mmax > 0),
    L1          REAL    NOT NULL CHECK (L1 > 0),
    L2          REAL    NULL CHECK (L2 > 0),
    M2max       REAL    NOT NULL CHECK (M2max > 0),
    Ea          REAL    NOT NULL CHECK (Ea > 0),
    C           REAL    NULL CHECK (C > 0),
    CurveNumber INTEGER NOT NULL CHECK (CurveNumber IN (1, 2)),
    CHECK ((ks IS NOT NULL) + (st IS NOT NULL) + (MStype IS NOT NULL) = 1),
    CHECK ((st IS NULL) = (L2 IS NULL)),
    CHECK ((MStype IS NULL) = (C IS NULL)),
    CHECK ((ks IS NULL) = (Vmax IS NULL)),
    UNIQUE (SeriesName, ks),
    UNIQUE (SeriesName, st),
    UNIQUE (SeriesName, MStype)
);
INSERT INTO BH7P (SeriesName, ks, st, MStype, Vmax, Pmin, mvmax, mmax, L1, L2, M2max, Ea, C, CurveNumber) VALUES
    ('BH7P10', 1, NULL, NULL, 300, 0.15, 0.5, 1.5, 100, NULL, 2.0, 0.03, NULL, 1),
    ('BH7P10', 2, NULL, NULL, 500, 0.15, 0.5, 1.5, 100, NULL, 2.0, 0.03, NULL, 1),
    ('BH7P10', NULL, 10, NULL, NULL, 0.15, 0.5, 1.5, 100, 15, 2.0, 0.03, NULL, 1),
    ('BH7P10', NULL, 20, NULL, NULL, 0.15, 0.5, 1.5, 100, 25, 2.0, 0.03, NULL, 1),
    ('BH7P10', NULL, 30, NULL, NULL, 0.15, 0.5, 1.5, 100, 35, 2.0, 0.03, NULL, 1),
    ('BH7P10', NULL, 40, NULL, NULL, 0.15, 0.5, 1.5, 100, 45, 2.0, 0.03, NULL, 1),
    ('BH7P10', NULL, 50, NULL, NULL, 0.15, 0.5, 1.5, 100, 55, 2.0, 0.03, NULL, 1),
    ('BH7P10', NULL, NULL, 1, NULL, 0.15, 0.5, 1.5, 100, NULL, 2.0, 0.03, 0.09, 1),
    ('BH7P10', NULL, NULL, 2, NULL, 0.15, 0.5, 1.5, 100, NULL, 2.0, 0.03, 0.13, 1),
    ('BH7P15', 1, NULL, NULL, 300, 0.15, 1.0, 2.5, 110, NULL, 4.0, 0.05, NULL, 1),
    ('BH7P15', 2, NULL, NULL, 500, 0.15, 1.0, 2.5, 110, NULL, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, 10, NULL, NULL, 0.15, 1.0, 2.5, 110, 16, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, 20, NULL, NULL, 0.15, 1.0, 2.5, 110, 26, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, 30, NULL, NULL, 0.15, 1.0, 2.5, 110, 36, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, 40, NULL, NULL, 0.15, 1.0, 2.5, 110, 46, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, 50, NULL, NULL, 0.15, 1.0, 2.5, 110, 56, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, 75, NULL, NULL, 0.15, 1.0, 2.5, 110, 81, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, 100, NULL, NULL, 0.15, 1.0, 2.5, 110, 106, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, 125, NULL, NULL, 0.15, 1.0, 2.5, 110, 131, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, 150, NULL, NULL, 0.15, 1.0, 2.5, 110, 156, 4.0, 0.05, NULL, 1),
    ('BH7P15', NULL, NULL, 1, NULL, 0.15, 1.0, 2.5, 110, NULL, 4.0, 0.05, 0.16, 1),
    ('BH7P15', NULL, NULL, 2, NULL, 0.15, 1.0, 2.5, 110, NULL, 4.0, 0.05, 0.23, 1),
    ('BH7P25', 1, NULL, NULL, 300, 0.1, 3.5, 8, 130, NULL, 14, 0.2, NULL, 1),
    ('BH7P25', 2, NULL, NULL, 500, 0.1, 3.5, 8, 130, NULL, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, 10, NULL, NULL, 0.1, 3.5, 8, 130, 20, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, 20, NULL, NULL, 0.1, 3.5, 8, 130, 30, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, 30, NULL, NULL, 0.1, 3.5, 8, 130, 40, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, 40, NULL, NULL, 0.1, 3.5, 8, 130, 50, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, 50, NULL, NULL, 0.1, 3.5, 8, 130, 60, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, 75, NULL, NULL, 0.1, 3.5, 8, 130, 85, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, 100, NULL, NULL, 0.1, 3.5, 8, 130, 110, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, 125, NULL, NULL, 0.1, 3.5, 8, 130, 135, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, 150, NULL, NULL, 0.1, 3.5, 8, 130, 160, 14, 0.2, NULL, 1),
    ('BH7P25', NULL, NULL, 1, NULL, 0.1, 3.5, 8, 130, NULL, 14, 0.2, 0.5, 1),
    ('BH7P25', NULL, NULL, 2, NULL, 0.1, 3.5, 8, 130, NULL, 14, 0.2, 0.7, 1);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 and 21 stroke (the short and the long
-- list), 30 mean speed, 40 load mass, 50 to 70 the overhangs Lx, Ly, Lz.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (51, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (51, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (51, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (51, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (51, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (51, 20, 0, 2, 1, 1, 0, 5, 50, 3, 1033, 10),
    (51, 20, 0, 2, 4, 0, 2, 0.2, 1.97, 3, 1033, 0.39),
    (51, 21, 0, 2, 1, 1, 0, 5, 150, 3, 1033, 10),
    (51, 21, 0, 2, 4, 0, 2, 0.2, 5.91, 3, 1033, 0.39),
    (51, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (51, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (51, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (51, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (51, 40, 0, 4, 1, 1, 3, 0, 100, 3, 1033, 1),
    (51, 40, 0, 4, 2, 0, 0, 0, 100000, 3, 1033, 1000),
    (51, 40, 0, 4, 3, 0, 3, 0, 220.462, 3, 1033, 2),
    (51, 50, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (51, 50, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (51, 50, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (51, 50, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (51, 60, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (51, 60, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (51, 60, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (51, 60, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (51, 70, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (51, 70, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (51, 70, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (51, 70, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (51, 10, 'pressure',   NULL),
    (51, 20, 'kt strokes', 5),
    (51, 21, 'kt strokes', NULL),
    (51, 30, 'speed',      NULL),
    (51, 40, 'load mass',  NULL),
    (51, 50, 'overhang',   NULL),
    (51, 60, 'overhang',   NULL),
    (51, 70, 'overhang',   NULL);

-- Unit-scheme items: inputs by Tag (1 to 7), results 8 pressure, 9 speed, 10 load mass.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (51, 1, 'Operating pressure', 1, 1, 1),
    (51, 2, 'Stroke', 2, 2, 1),
    (51, 3, 'Mean speed', 3, 3, 1),
    (51, 4, 'Load mass', 4, 4, 1),
    (51, 5, 'Overhang Lx', 5, 2, 1),
    (51, 6, 'Overhang Ly', 6, 2, 1),
    (51, 7, 'Overhang Lz', 7, 2, 1),
    (51, 8, 'Result: pressure', 8, 1, 1),
    (51, 9, 'Result: speed', 9, 3, 1),
    (51, 10, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (51, 10, 1), (51, 20, 2), (51, 21, 2), (51, 30, 3), (51, 40, 4), (51, 50, 5), (51, 60, 6), (51, 70, 7);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 51, 1, 1, 1), (0, 51, 2, 2, 1), (0, 51, 3, 3, 1), (0, 51, 4, 4, 1), (0, 51, 5, 2, 1), (0, 51, 6, 2, 1),
    (0, 51, 7, 2, 1), (0, 51, 8, 1, 1), (0, 51, 9, 3, 1), (0, 51, 10, 4, 1),
    (1, 51, 1, 1, 4), (1, 51, 2, 2, 4), (1, 51, 3, 3, 4), (1, 51, 4, 4, 3), (1, 51, 5, 2, 4), (1, 51, 6, 2, 4),
    (1, 51, 7, 2, 4), (1, 51, 8, 1, 4), (1, 51, 9, 3, 4), (1, 51, 10, 4, 3);
