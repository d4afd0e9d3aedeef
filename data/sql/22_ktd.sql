-- KTD: the constants the KTD form reads for the calculation library, one column per constant.
--
-- Plain constants by model (Emax, Wmax, A1, A2, A4), K by work position wk and Mmax by stroke st. Each
-- row answers exactly one qualifier; the plain constants repeat in every row of a model with the same
-- values, so whichever row a plain look-up finds gives the same value.
--
-- Meanings and units (docs/calculation-library.md, "KTD"):
--   K     guide moment factor of the work position (share of the rated moment), -
--   Emax  allowable kinetic energy of the rubber bumper (the series' only cushion), J
--   Wmax  load mass the guide carries centred on the table, kg
--   A1    distance from the guide centre to the table top, normal to the table, mm
--   A2    distance from the guide centre to the load reference, along the stroke, mm
--   A4    mass of the moving parts (table, rods, piston), kg
--   Mmax  allowable moment of the guide at the stroke, Nm (falls as the rods overhang further)
-- The strokes are those of the models' stroke lists (parameters 20 to 23 in 20_units_kt.sql).

CREATE TABLE KTD (
    SeriesName TEXT    NOT NULL,
    wk         INTEGER NULL,
    st         REAL    NULL,
    K          REAL    NULL,
    Emax       REAL    NOT NULL,
    Wmax       REAL    NOT NULL,
    A1         REAL    NOT NULL,
    A2         REAL    NOT NULL,
    A4         REAL    NOT NULL,
    Mmax       REAL    NULL,
    CHECK ((wk IS NOT NULL) + (st IS NOT NULL) = 1),
    CHECK (wk IS NULL OR K IS NOT NULL),
    CHECK (st IS NULL OR Mmax IS NOT NULL),
    UNIQUE (SeriesName, wk),
    UNIQUE (SeriesName, st)
);

INSERT INTO KTD (SeriesName, wk, st, K, Emax, Wmax, A1, A2, A4, Mmax) VALUES
    ('KTD8', 1, NULL, 1.0, 0.03, 2.0, 9.5, 13, 0.06, NULL),
    ('KTD8', 2, NULL, 0.75, 0.03, 2.0, 9.5, 13, 0.06, NULL),
    ('KTD8', NULL, 10, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.477),
    ('KTD8', NULL, 20, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.371),
    ('KTD8', NULL, 30, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.28),
    ('KTD8', NULL, 40, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.2),
    ('KTD8', NULL, 50, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.129),
    ('KTD12', 1, NULL, 1.0, 0.06, 4.0, 12.0, 17, 0.12, NULL),
    ('KTD12', 2, NULL, 0.75, 0.06, 4.0, 12.0, 17, 0.12, NULL),
    ('KTD12', NULL, 10, NULL, 0.06, 4.0, 12.0, 17, 0.12, 3.323),
    ('KTD12', NULL, 20, NULL, 0.06, 4.0, 12.0, 17, 0.12, 3.086),
    ('KTD12', NULL, 30, NULL, 0.06, 4.0, 12.0, 17, 0.12, 2.88),
    ('KTD12', NULL, 40, NULL, 0.06, 4.0, 12.0, 17, 0.12, 2.7),
    ('KTD12', NULL, 50, NULL, 0.06, 4.0, 12.0, 17, 0.12, 2.541),
    ('KTD12', NULL, 75, NULL, 0.06, 4.0, 12.0, 17, 0.12, 2.215),
    ('KTD16', 1, NULL, 1.0, 0.11, 7.0, 14.5, 21, 0.2, NULL),
    ('KTD16', 2, NULL, 0.75, 0.11, 7.0, 14.5, 21, 0.2, NULL),
    ('KTD16', NULL, 10, NULL, 0.11, 7.0, 14.5, 21, 0.2, 6.277),
    ('KTD16', NULL, 20, NULL, 0.11, 7.0, 14.5, 21, 0.2, 5.829),
    ('KTD16', NULL, 30, NULL, 0.11, 7.0, 14.5, 21, 0.2, 5.44),
    ('KTD16', NULL, 40, NULL, 0.11, 7.0, 14.5, 21, 0.2, 5.1),
    ('KTD16', NULL, 50, NULL, 0.11, 7.0, 14.5, 21, 0.2, 4.8),
    ('KTD16', NULL, 75, NULL, 0.11, 7.0, 14.5, 21, 0.2, 4.185),
    ('KTD16', NULL, 100, NULL, 0.11, 7.0, 14.5, 21, 0.2, 3.709),
    ('KTD20', 1, NULL, 1.0, 0.18, 12.0, 17.0, 25, 0.32, NULL),
    ('KTD20', 2, NULL, 0.75, 0.18, 12.0, 17.0, 25, 0.32, NULL),
    ('KTD20', NULL, 10, NULL, 0.18, 12.0, 17.0, 25, 0.32, 11.077),
    ('KTD20', NULL, 20, NULL, 0.18, 12.0, 17.0, 25, 0.32, 10.286),
    ('KTD20', NULL, 30, NULL, 0.18, 12.0, 17.0, 25, 0.32, 9.6),
    ('KTD20', NULL, 40, NULL, 0.18, 12.0, 17.0, 25, 0.32, 9),
    ('KTD20', NULL, 50, NULL, 0.18, 12.0, 17.0, 25, 0.32, 8.471),
    ('KTD20', NULL, 75, NULL, 0.18, 12.0, 17.0, 25, 0.32, 7.385),
    ('KTD20', NULL, 100, NULL, 0.18, 12.0, 17.0, 25, 0.32, 6.545),
    ('KTD20', NULL, 125, NULL, 0.18, 12.0, 17.0, 25, 0.32, 5.878);
