-- RV4T: thin rodless cylinders with a guide, bores 10 to 40 mm (RV4T25-Z to RV4T40-Z are known here
-- by their plain names), with a stroke adjuster at each end.
-- The series table, and the unit parameters, popular values and unit-scheme items of series 13.
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model.
-- Adjuster codes: 1 air cushion (for the smallest size: its elastic bumper), 2 light shock absorber, 3 heavy shock
-- absorber, 4 external stopper (no energy row, so Ea and s are 0).

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV4T', 'RV4T10', 10, 0.8, 0.15, 0.5, 0.2, 13, 0.08),
    ('RV4T', 'RV4T16', 16, 2, 0.4, 1.2, 0.15, 17, 0.18),
    ('RV4T', 'RV4T20', 20, 3.6, 0.8, 2, 0.15, 20, 0.3),
    ('RV4T', 'RV4T25', 25, 7.2, 1.6, 4, 0.12, 24, 0.48),
    ('RV4T', 'RV4T32', 32, 14.4, 3.2, 8, 0.1, 29, 0.82),
    ('RV4T', 'RV4T40', 40, 28, 6.4, 16, 0.1, 35, 1.4);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV4T10', 1, 12, 300, 0.03, 0),
    ('RV4T10', 3, 3, 1000, 0.5, 5),
    ('RV4T16', 1, 8, 500, 0.15, 0),
    ('RV4T16', 2, 4, 1000, 1.5, 6),
    ('RV4T16', 4, 20, 300, 0, 0),
    ('RV4T20', 1, 8, 500, 0.3, 0),
    ('RV4T20', 2, 4, 1000, 3, 8),
    ('RV4T20', 3, 3, 1500, 6, 10),
    ('RV4T20', 4, 20, 300, 0, 0),
    ('RV4T25', 1, 8, 500, 0.55, 0),
    ('RV4T25', 2, 4, 1000, 5, 10),
    ('RV4T25', 3, 3, 1500, 12, 12),
    ('RV4T25', 4, 20, 300, 0, 0),
    ('RV4T32', 1, 8, 500, 1, 0),
    ('RV4T32', 2, 4, 1000, 10, 12),
    ('RV4T32', 3, 3, 1500, 20, 15),
    ('RV4T32', 4, 20, 300, 0, 0),
    ('RV4T40', 1, 8, 500, 1.8, 0),
    ('RV4T40', 2, 4, 1000, 15, 14),
    ('RV4T40', 3, 3, 1500, 35, 20),
    ('RV4T40', 4, 20, 300, 0, 0);

INSERT INTO RvCarriageMounting VALUES
    ('RV4T10', 1, 4), ('RV4T10', 2, 3), ('RV4T10', 3, 2), ('RV4T10', 4, 1),
    ('RV4T16', 1, 7), ('RV4T16', 2, 5), ('RV4T16', 3, 3.5), ('RV4T16', 4, 1.8),
    ('RV4T20', 1, 10), ('RV4T20', 2, 7.5), ('RV4T20', 3, 5), ('RV4T20', 4, 2.5),
    ('RV4T25', 1, 16), ('RV4T25', 2, 12), ('RV4T25', 3, 8), ('RV4T25', 4, 4),
    ('RV4T32', 1, 26), ('RV4T32', 2, 19), ('RV4T32', 3, 13), ('RV4T32', 4, 6.5),
    ('RV4T40', 1, 40), ('RV4T40', 2, 30), ('RV4T40', 3, 20), ('RV4T40', 4, 10);

CREATE TABLE RV4T AS SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV4T');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke list of
-- this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (13);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (13, 10, 'rv pressure', NULL),
    (13, 20, 'rv short strokes', NULL),
    (13, 30, 'rv speed', NULL),
    (13, 40, 'rv load mass', NULL),
    (13, 50, 'overhang', NULL),
    (13, 60, 'overhang', NULL),
    (13, 70, 'overhang', NULL);
