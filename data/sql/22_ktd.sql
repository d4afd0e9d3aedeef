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
--   BigD  bore, mm, the size in the model's name (a plain constant): lifted vertically, the load
--         may weigh what half the thrust holds once it holds the moving parts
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
    BigD       REAL    NOT NULL CHECK (BigD = CAST(ltrim(substr(SeriesName, 4), ' J') AS REAL)),
    CHECK ((wk IS NOT NULL) + (st IS NOT NULL) = 1),
    CHECK (wk IS NULL OR K IS NOT NULL),
    CHECK (st IS NULL OR Mmax IS NOT NULL),
    UNIQUE (SeriesName, wk),
    UNIQUE (SeriesName, st)
);

INSERT INTO KTD (SeriesName, wk, st, K, Emax, Wmax, A1, A2, A4, Mmax, BigD) VALUES
    ('KTD8', 1, NULL, 1.0, 0.03, 2.0, 9.5, 13, 0.06, NULL, 8),
    ('KTD8', 2, NULL, 0.75, 0.03, 2.0, 9.5, 13, 0.06, NULL, 8),
    ('KTD8', NULL, 10, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.477, 8),
    ('KTD8', NULL, 20, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.371, 8),
    ('KTD8', NULL, 30, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.28, 8),
    ('KTD8', NULL, 40, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.2, 8),
    ('KTD8', NULL, 50, NULL, 0.03, 2.0, 9.5, 13, 0.06, 1.129, 8),
    ('KTD12', 1, NULL, 1.0, 0.06, 4.0, 12.0, 17, 0.12, NULL, 12),
    ('KTD12', 2, NULL, 0.75, 0.06, 4.0, 12.0, 17, 0.12, NULL, 12),
    ('KTD12', NULL, 10, NULL, 0.06, 4.0, 12.0, 17, 0.12, 3.323, 12),
    ('KTD12', NULL, 20, NULL, 0.06, 4.0, 12.0, 17, 0.12, 3.086, 12),
    ('KTD12', NULL, 30, NULL, 0.06, 4.0, 12.0, 17, 0.12, 2.88, 12),
    ('KTD12', NULL, 40, NULL, 0.06, 4.0, 12.0, 17, 0.12, 2.7, 12),
    ('KTD12', NULL, 50, NULL, 0.06, 4.0, 12.0, 17, 0.12, 2.541, 12),
    ('KTD12', NULL, 75, NULL, 0.06, 4.0, 12.0, 17, 0.12, 2.215, 12),
    ('KTD16', 1, NULL, 1.0, 0.11, 7.0, 14.5, 21, 0.2, NULL, 16),
    ('KTD16', 2, NULL, 0.75, 0.11, 7.0, 14.5, 21, 0.2, NULL, 16),
    ('KTD16', NULL, 10, NULL, 0.11, 7.0, 14.5, 21, 0.2, 6.277, 16),
    ('KTD16', NULL, 20, NULL, 0.11, 7.0, 14.5, 21, 0.2, 5.829, 16),
    ('KTD16', NULL, 30, NULL, 0.11, 7.0, 14.5, 21, 0.2, 5.44, 16),
    ('KTD16', NULL, 40, NULL, 0.11, 7.0, 14.5, 21, 0.2, 5.1, 16),
    ('KTD16', NULL, 50, NULL, 0.11, 7.0, 14.5, 21, 0.2, 4.8, 16),
    ('KTD16', NULL, 75, NULL, 0.11, 7.0, 14.5, 21, 0.2, 4.185, 16),
    ('KTD16', NULL, 100, NULL, 0.11, 7.0, 14.5, 21, 0.2, 3.709, 16),
    ('KTD20', 1, NULL, 1.0, 0.18, 12.0, 17.0, 25, 0.32, NULL, 20),
    ('KTD20', 2, NULL, 0.75, 0.18, 12.0, 17.0, 25, 0.32, NULL, 20),
    ('KTD20', NULL, 10, NULL, 0.18, 12.0, 17.0, 25, 0.32, 11.077, 20),
    ('KTD20', NULL, 20, NULL, 0.18, 12.0, 17.0, 25, 0.32, 10.286, 20),
    ('KTD20', NULL, 30, NULL, 0.18, 12.0, 17.0, 25, 0.32, 9.6, 20),
    ('KTD20', NULL, 40, NULL, 0.18, 12.0, 17.0, 25, 0.32, 9, 20),
    ('KTD20', NULL, 50, NULL, 0.18, 12.0, 17.0, 25, 0.32, 8.471, 20),
    ('KTD20', NULL, 75, NULL, 0.18, 12.0, 17.0, 25, 0.32, 7.385, 20),
    ('KTD20', NULL, 100, NULL, 0.18, 12.0, 17.0, 25, 0.32, 6.545, 20),
    ('KTD20', NULL, 125, NULL, 0.18, 12.0, 17.0, 25, 0.32, 5.878, 20);
