-- RV5K: compact rodless slide cylinders, bores 16, 25 and 40 mm, with a stroke adjuster at each
-- end.
-- The series table, and the unit parameters, popular values and unit-scheme items of series 17.
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model. Pmin is handed to the library, which returns it
-- as row 1's minimum.
-- Adjuster codes: 1 air cushion, 2 light shock absorber, 3 heavy shock absorber (not in RV5K16).

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV5K', 'RV5K16', 16,   3.0,   0.8,   2.0, 0.15, 20, 0.3),
    ('RV5K', 'RV5K25', 25,  12.0,   3.0,   7.0, 0.12, 28, 0.7),
    ('RV5K', 'RV5K40', 40,  45.0,  11.0,  26.0, 0.1, 40, 2.0);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV5K16', 1, 8, 500, 0.15, 0),
    ('RV5K16', 2, 4, 1000, 1.5, 6),
    ('RV5K25', 1, 8, 500, 0.55, 0),
    ('RV5K25', 2, 4, 1000, 5, 10),
    ('RV5K25', 3, 3, 1500, 12, 12),
    ('RV5K40', 1, 8, 500, 1.8, 0),
    ('RV5K40', 2, 4, 1000, 15, 14),
    ('RV5K40', 3, 3, 1500, 35, 20);

INSERT INTO RvCarriageMounting VALUES
    ('RV5K16', 1, 10), ('RV5K16', 2, 7), ('RV5K16', 3, 5), ('RV5K16', 4, 2.5),
    ('RV5K25', 1, 24), ('RV5K25', 2, 18), ('RV5K25', 3, 12), ('RV5K25', 4, 6),
    ('RV5K40', 1, 60), ('RV5K40', 2, 45), ('RV5K40', 3, 30), ('RV5K40', 4, 15);

CREATE TABLE RV5K AS SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV5K');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke list of
-- this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (17);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (17, 10, 'rv pressure', NULL),
    (17, 20, 'rv strokes', NULL),
    (17, 30, 'rv speed', NULL),
    (17, 40, 'rv load mass', NULL),
    (17,  50, 'overhang', NULL),
    (17,  60, 'overhang', NULL),
    (17,  70, 'overhang', NULL);
