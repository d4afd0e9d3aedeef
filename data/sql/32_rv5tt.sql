-- RV5TT: rodless slide cylinders with a long twin-bearing table, bores 16, 25 and 40 mm, with a
-- stroke adjuster at each end.
-- The series table, and the unit parameters, popular values and unit-scheme items of series 19.
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model. Pmin is handed to the library, which returns it
-- as row 1's minimum.
-- Adjuster codes: 1 air cushion, 2 light shock absorber, 3 heavy shock absorber.

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV5TT', 'RV5TT16', 16,   4.8,   1.3,   3.2, 0.15, 20, 0.48),
    ('RV5TT', 'RV5TT25', 25,  19.2,   4.8,  11.2, 0.12, 28, 1.12),
    ('RV5TT', 'RV5TT40', 40,  72.0,  17.6,  41.6, 0.1, 40, 3.2);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV5TT16', 1, 8, 500, 0.15, 0),
    ('RV5TT16', 2, 4, 1000, 1.5, 6),
    ('RV5TT16', 3, 3, 1500, 3, 8),
    ('RV5TT25', 1, 8, 500, 0.55, 0),
    ('RV5TT25', 2, 4, 1000, 5, 10),
    ('RV5TT25', 3, 3, 1500, 12, 12),
    ('RV5TT40', 1, 8, 500, 1.8, 0),
    ('RV5TT40', 2, 4, 1000, 15, 14),
    ('RV5TT40', 3, 3, 1500, 35, 20);

INSERT INTO RvCarriageMounting VALUES
    ('RV5TT16', 1, 16), ('RV5TT16', 2, 11.2), ('RV5TT16', 3, 8), ('RV5TT16', 4, 4),
    ('RV5TT25', 1, 38.4), ('RV5TT25', 2, 28.8), ('RV5TT25', 3, 19.2), ('RV5TT25', 4, 9.6),
    ('RV5TT40', 1, 96), ('RV5TT40', 2, 72), ('RV5TT40', 3, 48), ('RV5TT40', 4, 24);

CREATE TABLE RV5TT AS SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV5TT');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke list of
-- this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (19);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (19, 10, 'rv pressure', NULL),
    (19, 20, 'rv short strokes', NULL),
    (19, 30, 'rv speed', NULL),
    (19, 40, 'rv load mass', NULL),
    (19,  50, 'overhang', NULL),
    (19,  60, 'overhang', NULL),
    (19,  70, 'overhang', NULL);
