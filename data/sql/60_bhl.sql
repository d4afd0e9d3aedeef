-- BHL: slide tables, bores 10 to 32 mm, M (standard guide) and L (long guide); series 50.
--
-- L2 is asked by stroke st, C by mounting type MStype, the rest by model alone. Each row answers
-- exactly one qualifier; the plain constants repeat in every row of a model with the same values.
-- Meanings and units (docs/calculation-library.md, "BHL and BH7P"):
--   Pmin         lowest operating pressure at which the table runs smoothly, MPa
--   mvmax        load mass allowed in the vertical mounting (half the thrust lifts it), kg
--   mmax         load mass the guide carries centred on the table, kg
--   L1           the guide's rated arm, mm: it carries mmax at L1 from its centre, so its pitch and yaw
--                rating is mmax g L1
--   L2           along the stroke from the guide's centre to the table's centre with the table out at the
--                stroke, mm (the table runs out of the body: the reach grows with the stroke)
--   M2max        allowable roll moment, Nm
--   Ea           kinetic energy the stopper takes at the stroke end, J
--   C            moving mass of table, rod and piston for the mounting type, kg (MStype 1: load on the
--                table top; 2: on the end plate, which moves with the table)
--   CurveNumber  the stopper's deceleration curve: 1 rubber bumper, 2 shock absorber
-- The strokes are those of the stroke lists: parameter 20 (10 to 50 mm) for the 10 mm tables,
-- parameter 21 (10 to 150 mm) for the others.

CREATE TABLE BHL (
    SeriesName  TEXT    NOT NULL,
    st          REAL    NULL,
    MStype      INTEGER NULL,
    Pmin        REAL    NOT NULL CHECK (Pmin > 0),
    mvmax       REAL    NOT NULL CHECK (mvmax > 0),
    mmax        REAL    NOT NULL CHECK (mmax > 0),
    L1          REAL    NOT NULL CHECK (L1 > 0),
    L2          REAL    NULL CHECK (L2 > 0),
    M2max       REAL    NOT NULL CHECK (M2max > 0),
    Ea          REAL    NOT NULL CHECK (Ea > 0),
    C           REAL    NULL CHECK (C > 0),
    CurveNumber INTEGER NOT NULL CHECK (CurveNumber IN (1, 2)),
    CHECK ((st IS NOT NULL) + (MStype IS NOT NULL) = 1),
    CHECK ((st IS NULL) = (L2 IS NULL)),
    CHECK ((MStype IS NULL) = (C IS NULL)),
    UNIQUE (SeriesName, st),
    UNIQUE (SeriesName, MStype)
);
INSERT INTO BHL (SeriesName, st, MStype, Pmin, mvmax, mmax, L1, L2, M2max, Ea, C, CurveNumber) VALUES
    ('BHLM10', 10, NULL, 0.15, 0.5, 1.5, 100, 15, 2.0, 0.03, NULL, 1),
    ('BHLM10', 20, NULL, 0.15, 0.5, 1.5, 100, 25, 2.0, 0.03, NULL, 1),
    ('BHLM10', 30, NULL, 0.15, 0.5, 1.5, 100, 35, 2.0, 0.03, NULL, 1),
    ('BHLM10', 40, NULL, 0.15, 0.5, 1.5, 100, 45, 2.0, 0.03, NULL, 1),
    ('BHLM10', 50, NULL, 0.15, 0.5, 1.5, 100, 55, 2.0, 0.03, NULL, 1),
    ('BHLM10', NULL, 1, 0.15, 0.5, 1.5, 100, NULL, 2.0, 0.03, 0.08, 1),
    ('BHLM10', NULL, 2, 0.15, 0.5, 1.5, 100, NULL, 2.0, 0.03, 0.112, 1),
    ('BHLM16', 10, NULL, 0.15, 1.2, 3, 110, 16, 4.5, 0.07, NULL, 1),
    ('BHLM16', 20, NULL, 0.15, 1.2, 3, 110, 26, 4.5, 0.07, NULL, 1),
    ('BHLM16', 30, NULL, 0.15, 1.2, 3, 110, 36, 4.5, 0.07, NULL, 1),
    ('BHLM16', 40, NULL, 0.15, 1.2, 3, 110, 46, 4.5, 0.07, NULL, 1),
    ('BHLM16', 50, NULL, 0.15, 1.2, 3, 110, 56, 4.5, 0.07, NULL, 1),
    ('BHLM16', 75, NULL, 0.15, 1.2, 3, 110, 81, 4.5, 0.07, NULL, 1),
    ('BHLM16', 100, NULL, 0.15, 1.2, 3, 110, 106, 4.5, 0.07, NULL, 1),
    ('BHLM16', 125, NULL, 0.15, 1.2, 3, 110, 131, 4.5, 0.07, NULL, 1),
    ('BHLM16', 150, NULL, 0.15, 1.2, 3, 110, 156, 4.5, 0.07, NULL, 1),
    ('BHLM16', NULL, 1, 0.15, 1.2, 3, 110, NULL, 4.5, 0.07, 0.18, 1),
    ('BHLM16', NULL, 2, 0.15, 1.2, 3, 110, NULL, 4.5, 0.07, 0.252, 1),
    ('BHLM20', 10, NULL, 0.1, 2.0, 5, 120, 18, 8, 0.11, NULL, 1),
    ('BHLM20', 20, NULL, 0.1, 2.0, 5, 120, 28, 8, 0.11, NULL, 1),
    ('BHLM20', 30, NULL, 0.1, 2.0, 5, 120, 38, 8, 0.11, NULL, 1),
    ('BHLM20', 40, NULL, 0.1, 2.0, 5, 120, 48, 8, 0.11, NULL, 1),
    ('BHLM20', 50, NULL, 0.1, 2.0, 5, 120, 58, 8, 0.11, NULL, 1),
    ('BHLM20', 75, NULL, 0.1, 2.0, 5, 120, 83, 8, 0.11, NULL, 1),
    ('BHLM20', 100, NULL, 0.1, 2.0, 5, 120, 108, 8, 0.11, NULL, 1),
    ('BHLM20', 125, NULL, 0.1, 2.0, 5, 120, 133, 8, 0.11, NULL, 1),
    ('BHLM20', 150, NULL, 0.1, 2.0, 5, 120, 158, 8, 0.11, NULL, 1),
    ('BHLM20', NULL, 1, 0.1, 2.0, 5, 120, NULL, 8, 0.11, 0.32, 1),
    ('BHLM20', NULL, 2, 0.1, 2.0, 5, 120, NULL, 8, 0.11, 0.448, 1),
    ('BHLM25', 10, NULL, 0.1, 3.5, 8, 130, 20, 14, 0.2, NULL, 1),
    ('BHLM25', 20, NULL, 0.1, 3.5, 8, 130, 30, 14, 0.2, NULL, 1),
    ('BHLM25', 30, NULL, 0.1, 3.5, 8, 130, 40, 14, 0.2, NULL, 1),
    ('BHLM25', 40, NULL, 0.1, 3.5, 8, 130, 50, 14, 0.2, NULL, 1),
    ('BHLM25', 50, NULL, 0.1, 3.5, 8, 130, 60, 14, 0.2, NULL, 1),
    ('BHLM25', 75, NULL, 0.1, 3.5, 8, 130, 85, 14, 0.2, NULL, 1),
    ('BHLM25', 100, NULL, 0.1, 3.5, 8, 130, 110, 14, 0.2, NULL, 1),
    ('BHLM25', 125, NULL, 0.1, 3.5, 8, 130, 135, 14, 0.2, NULL, 1),
    ('BHLM25', 150, NULL, 0.1, 3.5, 8, 130, 160, 14, 0.2, NULL, 1),
    ('BHLM25', NULL, 1, 0.1, 3.5, 8, 130, NULL, 14, 0.2, 0.5, 1),
    ('BHLM25', NULL, 2, 0.1, 3.5, 8, 130, NULL, 14, 0.2, 0.7, 1),
    ('BHLM32', 10, NULL, 0.1, 6.0, 12, 150, 22, 25, 0.35, NULL, 1),
    ('BHLM32', 20, NULL, 0.1, 6.0, 12, 150, 32, 25, 0.35, NULL, 1),
    ('BHLM32', 30, NULL, 0.1, 6.0, 12, 150, 42, 25, 0.35, NULL, 1),
    ('BHLM32', 40, NULL, 0.1, 6.0, 12, 150, 52, 25, 0.35, NULL, 1),
    ('BHLM32', 50, NULL, 0.1, 6.0, 12, 150, 62, 25, 0.35, NULL, 1),
    ('BHLM32', 75, NULL, 0.1, 6.0, 12, 150, 87, 25, 0.35, NULL, 1),
    ('BHLM32', 100, NULL, 0.1, 6.0, 12, 150, 112, 25, 0.35, NULL, 1),
    ('BHLM32', 125, NULL, 0.1, 6.0, 12, 150, 137, 25, 0.35, NULL, 1),
    ('BHLM32', 150, NULL, 0.1, 6.0, 12, 150, 162, 25, 0.35, NULL, 1),
    ('BHLM32', NULL, 1, 0.1, 6.0, 12, 150, NULL, 25, 0.35, 0.9, 1),
    ('BHLM32', NULL, 2, 0.1, 6.0, 12, 150, NULL, 25, 0.35, 1.26, 1),
    ('BHLL10', 10, NULL, 0.15, 0.5, 1.8, 150, 12, 2.0, 0.03, NULL, 1),
    ('BHLL10', 20, NULL, 0.15, 0.5, 1.8, 150, 22, 2.0, 0.03, NULL, 1),
    ('BHLL10', 30, NULL, 0.15, 0.5, 1.8, 150, 32, 2.0, 0.03, NULL, 1),
    ('BHLL10', 40, NULL, 0.15, 0.5, 1.8, 150, 42, 2.0, 0.03, NULL, 1),
    ('BHLL10', 50, NULL, 0.15, 0.5, 1.8, 150, 52, 2.0, 0.03, NULL, 1),
    ('BHLL10', NULL, 1, 0.15, 0.5, 1.8, 150, NULL, 2.0, 0.03, 0.1, 1),
    ('BHLL10', NULL, 2, 0.15, 0.5, 1.8, 150, NULL, 2.0, 0.03, 0.14, 1),
    ('BHLL16', 10, NULL, 0.15, 1.2, 3.6, 165, 13, 4.5, 0.07, NULL, 1),
    ('BHLL16', 20, NULL, 0.15, 1.2, 3.6, 165, 23, 4.5, 0.07, NULL, 1),
    ('BHLL16', 30, NULL, 0.15, 1.2, 3.6, 165, 33, 4.5, 0.07, NULL, 1),
    ('BHLL16', 40, NULL, 0.15, 1.2, 3.6, 165, 43, 4.5, 0.07, NULL, 1),
    ('BHLL16', 50, NULL, 0.15, 1.2, 3.6, 165, 53, 4.5, 0.07, NULL, 1),
    ('BHLL16', 75, NULL, 0.15, 1.2, 3.6, 165, 78, 4.5, 0.07, NULL, 1),
    ('BHLL16', 100, NULL, 0.15, 1.2, 3.6, 165, 103, 4.5, 0.07, NULL, 1),
    ('BHLL16', 125, NULL, 0.15, 1.2, 3.6, 165, 128, 4.5, 0.07, NULL, 1),
    ('BHLL16', 150, NULL, 0.15, 1.2, 3.6, 165, 153, 4.5, 0.07, NULL, 1),
    ('BHLL16', NULL, 1, 0.15, 1.2, 3.6, 165, NULL, 4.5, 0.07, 0.23, 1),
    ('BHLL16', NULL, 2, 0.15, 1.2, 3.6, 165, NULL, 4.5, 0.07, 0.322, 1),
    ('BHLL20', 10, NULL, 0.1, 2.0, 6, 180, 14, 8, 0.11, NULL, 1),
    ('BHLL20', 20, NULL, 0.1, 2.0, 6, 180, 24, 8, 0.11, NULL, 1),
    ('BHLL20', 30, NULL, 0.1, 2.0, 6, 180, 34, 8, 0.11, NULL, 1),
    ('BHLL20', 40, NULL, 0.1, 2.0, 6, 180, 44, 8, 0.11, NULL, 1),
    ('BHLL20', 50, NULL, 0.1, 2.0, 6, 180, 54, 8, 0.11, NULL, 1),
    ('BHLL20', 75, NULL, 0.1, 2.0, 6, 180, 79, 8, 0.11, NULL, 1),
    ('BHLL20', 100, NULL, 0.1, 2.0, 6, 180, 104, 8, 0.11, NULL, 1),
    ('BHLL20', 125, NULL, 0.1, 2.0, 6, 180, 129, 8, 0.11, NULL, 1),
    ('BHLL20', 150, NULL, 0.1, 2.0, 6, 180, 154, 8, 0.11, NULL, 1),
    ('BHLL20', NULL, 1, 0.1, 2.0, 6, 180, NULL, 8, 0.11, 0.42, 1),
    ('BHLL20', NULL, 2, 0.1, 2.0, 6, 180, NULL, 8, 0.11, 0.588, 1),
    ('BHLL25', 10, NULL, 0.1, 3.5, 9.6, 195, 15, 14, 0.2, NULL, 1),
    ('BHLL25', 20, NULL, 0.1, 3.5, 9.6, 195, 25, 14, 0.2, NULL, 1),
    ('BHLL25', 30, NULL, 0.1, 3.5, 9.6, 195, 35, 14, 0.2, NULL, 1),
    ('BHLL25', 40, NULL, 0.1, 3.5, 9.6, 195, 45, 14, 0.2, NULL, 1),
    ('BHLL25', 50, NULL, 0.1, 3.5, 9.6, 195, 55, 14, 0.2, NULL, 1),
    ('BHLL25', 75, NULL, 0.1, 3.5, 9.6, 195, 80, 14, 0.2, NULL, 1),
    ('BHLL25', 100, NULL, 0.1, 3.5, 9.6, 195, 105, 14, 0.2, NULL, 1),
    ('BHLL25', 125, NULL, 0.1, 3.5, 9.6, 195, 130, 14, 0.2, NULL, 1),
    ('BHLL25', 150, NULL, 0.1, 3.5, 9.6, 195, 155, 14, 0.2, NULL, 1),
    ('BHLL25', NULL, 1, 0.1, 3.5, 9.6, 195, NULL, 14, 0.2, 0.65, 1),
    ('BHLL25', NULL, 2, 0.1, 3.5, 9.6, 195, NULL, 14, 0.2, 0.91, 1),
    ('BHLL32', 10, NULL, 0.1, 6.0, 14.4, 225, 16, 25, 0.35, NULL, 1),
    ('BHLL32', 20, NULL, 0.1, 6.0, 14.4, 225, 26, 25, 0.35, NULL, 1),
    ('BHLL32', 30, NULL, 0.1, 6.0, 14.4, 225, 36, 25, 0.35, NULL, 1),
    ('BHLL32', 40, NULL, 0.1, 6.0, 14.4, 225, 46, 25, 0.35, NULL, 1),
    ('BHLL32', 50, NULL, 0.1, 6.0, 14.4, 225, 56, 25, 0.35, NULL, 1),
    ('BHLL32', 75, NULL, 0.1, 6.0, 14.4, 225, 81, 25, 0.35, NULL, 1),
    ('BHLL32', 100, NULL, 0.1, 6.0, 14.4, 225, 106, 25, 0.35, NULL, 1),
    ('BHLL32', 125, NULL, 0.1, 6.0, 14.4, 225, 131, 25, 0.35, NULL, 1),
    ('BHLL32', 150, NULL, 0.1, 6.0, 14.4, 225, 156, 25, 0.35, NULL, 1),
    ('BHLL32', NULL, 1, 0.1, 6.0, 14.4, 225, NULL, 25, 0.35, 1.15, 1),
    ('BHLL32', NULL, 2, 0.1, 6.0, 14.4, 225, NULL, 25, 0.35, 1.61, 1);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 and 21 stroke (the short and the long
-- list), 30 mean speed, 40 load mass, 50 to 70 the overhangs Lx, Ly, Lz.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (50, 10, 0, 1, 1, 1, 3, 0.05, 1, 3, 1033, 0.5),
    (50, 10, 0, 1, 2, 0, 2, 0.5, 10, 3, 1033, 5),
    (50, 10, 0, 1, 3, 0, 0, 50, 1000, 3, 1033, 500),
    (50, 10, 0, 1, 4, 0, 1, 7.3, 145, 3, 1033, 70),
    (50, 10, 0, 1, 5, 0, 2, 0.51, 10.19, 3, 1033, 5),
    (50, 20, 0, 2, 1, 1, 0, 5, 50, 3, 1033, 10),
    (50, 20, 0, 2, 4, 0, 2, 0.2, 1.97, 3, 1033, 0.39),
    (50, 21, 0, 2, 1, 1, 0, 5, 150, 3, 1033, 10),
    (50, 21, 0, 2, 4, 0, 2, 0.2, 5.91, 3, 1033, 0.39),
    (50, 30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (50, 30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (50, 30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (50, 30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (50, 40, 0, 4, 1, 1, 3, 0, 100, 3, 1033, 1),
    (50, 40, 0, 4, 2, 0, 0, 0, 100000, 3, 1033, 1000),
    (50, 40, 0, 4, 3, 0, 3, 0, 220.462, 3, 1033, 2),
    (50, 50, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (50, 50, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (50, 50, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (50, 50, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (50, 60, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (50, 60, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (50, 60, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (50, 60, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (50, 70, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (50, 70, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (50, 70, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (50, 70, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (50, 10, 'pressure',   NULL),
    (50, 20, 'kt strokes', 5),
    (50, 21, 'kt strokes', NULL),
    (50, 30, 'speed',      NULL),
    (50, 40, 'load mass',  NULL),
    (50, 50, 'overhang',   NULL),
    (50, 60, 'overhang',   NULL),
    (50, 70, 'overhang',   NULL);

-- Unit-scheme items: inputs by Tag (1 to 7), results 8 pressure, 9 speed, 10 load mass.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (50, 1, 'Operating pressure', 1, 1, 1),
    (50, 2, 'Stroke', 2, 2, 1),
    (50, 3, 'Mean speed', 3, 3, 1),
    (50, 4, 'Load mass', 4, 4, 1),
    (50, 5, 'Overhang Lx', 5, 2, 1),
    (50, 6, 'Overhang Ly', 6, 2, 1),
    (50, 7, 'Overhang Lz', 7, 2, 1),
    (50, 8, 'Result: pressure', 8, 1, 1),
    (50, 9, 'Result: speed', 9, 3, 1),
    (50, 10, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (50, 10, 1), (50, 20, 2), (50, 21, 2), (50, 30, 3), (50, 40, 4), (50, 50, 5), (50, 60, 6), (50, 70, 7);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 50, 1, 1, 1), (0, 50, 2, 2, 1), (0, 50, 3, 3, 1), (0, 50, 4, 4, 1), (0, 50, 5, 2, 1), (0, 50, 6, 2, 1),
    (0, 50, 7, 2, 1), (0, 50, 8, 1, 1), (0, 50, 9, 3, 1), (0, 50, 10, 4, 1),
    (1, 50, 1, 1, 4), (1, 50, 2, 2, 4), (1, 50, 3, 3, 4), (1, 50, 4, 4, 3), (1, 50, 5, 2, 4), (1, 50, 6, 2, 4),
    (1, 50, 7, 2, 4), (1, 50, 8, 1, 4), (1, 50, 9, 3, 4), (1, 50, 10, 4, 3);
