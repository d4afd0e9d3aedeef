-- RV4E_Z1: the RV4E-Z1 sizes, rodless cylinders with a guide and a reinforced carriage, bores 25,
-- 32 and 40 mm; they keep their full names ("RV4E25-Z1") here and in the library.
-- The series table, and the unit parameters, popular values and unit-scheme items of series 26.
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model.
-- Adjuster codes: 1 air cushion (for RV4E25-Z1: its elastic bumper), 2 light shock absorber, 3 heavy shock
-- absorber, 4 external stopper (no energy row, so Ea and s are 0).

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV4E_Z1', 'RV4E25-Z1', 25, 7.8, 1.7, 4.3, 0.12, 23, 0.5),
    ('RV4E_Z1', 'RV4E32-Z1', 32, 15.6, 3.4, 8.4, 0.1, 28, 0.86),
    ('RV4E_Z1', 'RV4E40-Z1', 40, 30, 6.7, 16.8, 0.1, 34, 1.45);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV4E25-Z1', 1, 12, 300, 0.08, 0),
    ('RV4E25-Z1', 3, 3, 1500, 10, 12),
    ('RV4E25-Z1', 4, 20, 300, 0, 0),
    ('RV4E32-Z1', 1, 8, 500, 0.9, 0),
    ('RV4E32-Z1', 4, 20, 300, 0, 0),
    ('RV4E40-Z1', 1, 8, 500, 1.6, 0),
    ('RV4E40-Z1', 2, 4, 1000, 14, 14),
    ('RV4E40-Z1', 3, 3, 1500, 32, 20),
    ('RV4E40-Z1', 4, 20, 300, 0, 0);

INSERT INTO RvCarriageMounting VALUES
    ('RV4E25-Z1', 1, 15), ('RV4E25-Z1', 2, 11), ('RV4E25-Z1', 3, 7.5), ('RV4E25-Z1', 4, 3.8),
    ('RV4E32-Z1', 1, 24), ('RV4E32-Z1', 2, 18), ('RV4E32-Z1', 3, 12), ('RV4E32-Z1', 4, 6),
    ('RV4E40-Z1', 1, 38), ('RV4E40-Z1', 2, 28), ('RV4E40-Z1', 3, 19), ('RV4E40-Z1', 4, 9.5);

CREATE TABLE RV4E_Z1 AS SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV4E_Z1');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke list of
-- this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (26);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (26, 10, 'rv pressure', NULL),
    (26, 20, 'rv strokes', NULL),
    (26, 30, 'rv speed', NULL),
    (26, 40, 'rv load mass', NULL),
    (26, 50, 'overhang', NULL),
    (26, 60, 'overhang', NULL),
    (26, 70, 'overhang', NULL);
