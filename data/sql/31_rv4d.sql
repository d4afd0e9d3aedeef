-- RV4D (and its variant RV4DW, which reads the same rows): rodless cylinders on a double guide, bores
-- 16 to 63 mm, with a stroke adjuster at each end. The series table, and the unit parameters, popular
-- values and unit-scheme items of series 15 (the RV4DW button uses the same identifier).
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model. The double guide carries more load and moment than the single one of the
-- same bore; its carriage is heavier and sits higher above the guide centre.
-- Adjuster codes: 1 air cushion, 2 light shock absorber, 3 heavy shock absorber (not in RV4D16 nor in
-- the W variant), 4 external stopper (no energy row, so Ea and s are 0).

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV4D', 'RV4D16', 16,   4.0,  1.2,  2.5, 0.15, 22, 0.32),
    ('RV4D', 'RV4D20', 20,   7.5,  2.2,  4.0, 0.15, 26, 0.5),
    ('RV4D', 'RV4D25', 25,  15.0,  4.5,  8.0, 0.12, 30, 0.8),
    ('RV4D', 'RV4D32', 32,  30.0,  9.0, 16.0, 0.1,  36, 1.35),
    ('RV4D', 'RV4D40', 40,  56.0, 18.0, 32.0, 0.1,  43, 2.3),
    ('RV4D', 'RV4D50', 50, 100.0, 32.0, 56.0, 0.08, 51, 3.7),
    ('RV4D', 'RV4D63', 63, 180.0, 55.0, 95.0, 0.08, 61, 6.0);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV4D16', 1, 8, 500, 0.15, 0),
    ('RV4D16', 2, 4, 1000, 1.5, 6),
    ('RV4D16', 4, 20, 300, 0, 0),
    ('RV4D20', 1, 8, 500, 0.3, 0),
    ('RV4D20', 2, 4, 1000, 3, 8),
    ('RV4D20', 3, 3, 1500, 6, 10),
    ('RV4D20', 4, 20, 300, 0, 0),
    ('RV4D25', 1, 8, 500, 0.55, 0),
    ('RV4D25', 2, 4, 1000, 5, 10),
    ('RV4D25', 3, 3, 1500, 12, 12),
    ('RV4D25', 4, 20, 300, 0, 0),
    ('RV4D32', 1, 8, 500, 1.0, 0),
    ('RV4D32', 2, 4, 1000, 10, 12),
    ('RV4D32', 3, 3, 1500, 20, 15),
    ('RV4D32', 4, 20, 300, 0, 0),
    ('RV4D40', 1, 8, 500, 1.8, 0),
    ('RV4D40', 2, 4, 1000, 15, 14),
    ('RV4D40', 3, 3, 1500, 35, 20),
    ('RV4D40', 4, 20, 300, 0, 0),
    ('RV4D50', 1, 8, 500, 3.2, 0),
    ('RV4D50', 2, 4, 1000, 30, 17),
    ('RV4D50', 3, 3, 1500, 60, 25),
    ('RV4D50', 4, 20, 300, 0, 0),
    ('RV4D63', 1, 8, 500, 5.5, 0),
    ('RV4D63', 2, 4, 1000, 50, 20),
    ('RV4D63', 3, 3, 1500, 100, 30),
    ('RV4D63', 4, 20, 300, 0, 0);

INSERT INTO RvCarriageMounting VALUES
    ('RV4D16', 1, 12), ('RV4D16', 2, 9), ('RV4D16', 3, 6), ('RV4D16', 4, 3),
    ('RV4D20', 1, 18), ('RV4D20', 2, 13.5), ('RV4D20', 3, 9), ('RV4D20', 4, 4.5),
    ('RV4D25', 1, 30), ('RV4D25', 2, 22.5), ('RV4D25', 3, 15), ('RV4D25', 4, 7.5),
    ('RV4D32', 1, 48), ('RV4D32', 2, 36), ('RV4D32', 3, 24), ('RV4D32', 4, 12),
    ('RV4D40', 1, 75), ('RV4D40', 2, 57), ('RV4D40', 3, 37.5), ('RV4D40', 4, 18),
    ('RV4D50', 1, 120), ('RV4D50', 2, 90), ('RV4D50', 3, 60), ('RV4D50', 4, 30),
    ('RV4D63', 1, 180), ('RV4D63', 2, 135), ('RV4D63', 3, 90), ('RV4D63', 4, 45);

CREATE TABLE RV4D AS SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV4D');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke list of
-- this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (15);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (15, 10, 'rv pressure', NULL),
    (15, 20, 'rv strokes', NULL),
    (15, 30, 'rv speed', NULL),
    (15, 40, 'rv load mass', NULL),
    (15,  50, 'overhang', NULL),
    (15,  60, 'overhang', NULL),
    (15,  70, 'overhang', NULL);
