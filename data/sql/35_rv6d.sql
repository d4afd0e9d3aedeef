-- RV6D: rodless cylinders with a wide double guide, bores 16 to 63 mm, with a stroke adjuster at
-- each end.
-- The series table, and the unit parameters, popular values and unit-scheme items of series 23.
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model. Pmin is handed to the library, which returns it
-- as row 1's minimum.
-- Adjuster codes: 1 air cushion, 2 light shock absorber, 3 heavy shock absorber.

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV6D', 'RV6D16', 16, 5, 1.5, 3, 0.15, 24, 0.4),
    ('RV6D', 'RV6D25', 25, 18, 5.5, 10, 0.12, 32, 1),
    ('RV6D', 'RV6D40', 40, 65, 20, 38, 0.1, 45, 2.8),
    ('RV6D', 'RV6D63', 63, 200, 60, 110, 0.08, 62, 7);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV6D16', 1, 8, 500, 0.15, 0),
    ('RV6D16', 2, 4, 1000, 1.5, 6),
    ('RV6D16', 3, 3, 1500, 3, 8),
    ('RV6D25', 1, 8, 500, 0.55, 0),
    ('RV6D25', 2, 4, 1000, 5, 10),
    ('RV6D25', 3, 3, 1500, 12, 12),
    ('RV6D40', 1, 8, 500, 1.8, 0),
    ('RV6D40', 2, 4, 1000, 15, 14),
    ('RV6D40', 3, 3, 1500, 35, 20),
    ('RV6D63', 1, 8, 500, 5.5, 0),
    ('RV6D63', 2, 4, 1000, 50, 20),
    ('RV6D63', 3, 3, 1500, 100, 30);

INSERT INTO RvCarriageMounting VALUES
    ('RV6D16', 1, 12), ('RV6D16', 2, 9), ('RV6D16', 3, 6), ('RV6D16', 4, 3),
    ('RV6D25', 1, 30), ('RV6D25', 2, 22), ('RV6D25', 3, 15), ('RV6D25', 4, 7.5),
    ('RV6D40', 1, 75), ('RV6D40', 2, 56), ('RV6D40', 3, 38), ('RV6D40', 4, 19),
    ('RV6D63', 1, 180), ('RV6D63', 2, 135), ('RV6D63', 3, 90), ('RV6D63', 4, 45);

CREATE TABLE RV6D AS SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV6D');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke and
-- speed lists of this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (23);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (23, 10, 'rv pressure', NULL),
    (23, 20, 'rv strokes', NULL),
    (23, 30, 'rv speed', NULL),
    (23, 40, 'rv load mass', NULL),
    (23, 50, 'overhang', NULL),
    (23, 60, 'overhang', NULL),
    (23, 70, 'overhang', NULL);
