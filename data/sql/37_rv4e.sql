-- RV4E: rodless cylinders with a guide, bores 10 to 100 mm (RV4E25-Z to RV4E40-Z are known here by
-- their plain names), with a stroke adjuster at each end.
-- The series table, and the unit parameters, popular values and unit-scheme items of series 10.
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model.
-- Adjuster codes: 1 air cushion (for the smallest size: its elastic bumper), 2 light shock absorber, 3 heavy shock
-- absorber, 4 external stopper (no energy row, so Ea and s are 0); from RV4E50 on only the air cushion.

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV4E', 'RV4E10', 10, 0.6, 0.12, 0.4, 0.2, 12, 0.07),
    ('RV4E', 'RV4E16', 16, 1.8, 0.35, 1, 0.15, 16, 0.16),
    ('RV4E', 'RV4E20', 20, 3.2, 0.7, 1.8, 0.15, 19, 0.28),
    ('RV4E', 'RV4E25', 25, 6.5, 1.4, 3.6, 0.12, 23, 0.45),
    ('RV4E', 'RV4E32', 32, 13, 2.8, 7, 0.1, 28, 0.78),
    ('RV4E', 'RV4E40', 40, 25, 5.6, 14, 0.1, 34, 1.3),
    ('RV4E', 'RV4E50', 50, 45, 10, 25, 0.08, 41, 2.2),
    ('RV4E', 'RV4E63', 63, 85, 18, 45, 0.08, 50, 3.6),
    ('RV4E', 'RV4E80', 80, 150, 32, 80, 0.06, 62, 6),
    ('RV4E', 'RV4E100', 100, 260, 55, 140, 0.06, 75, 9.5);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV4E10', 1, 12, 300, 0.03, 0),
    ('RV4E10', 3, 3, 1000, 0.5, 5),
    ('RV4E10', 4, 20, 300, 0, 0),
    ('RV4E16', 1, 8, 500, 0.12, 0),
    ('RV4E16', 4, 20, 300, 0, 0),
    ('RV4E20', 1, 8, 500, 0.25, 0),
    ('RV4E20', 2, 4, 1000, 2.5, 8),
    ('RV4E20', 3, 3, 1500, 5, 10),
    ('RV4E20', 4, 20, 300, 0, 0),
    ('RV4E25', 1, 8, 500, 0.5, 0),
    ('RV4E25', 2, 4, 1000, 4.5, 10),
    ('RV4E25', 3, 3, 1500, 10, 12),
    ('RV4E25', 4, 20, 300, 0, 0),
    ('RV4E32', 1, 8, 500, 0.9, 0),
    ('RV4E32', 2, 4, 1000, 9, 12),
    ('RV4E32', 3, 3, 1500, 18, 15),
    ('RV4E32', 4, 20, 300, 0, 0),
    ('RV4E40', 1, 8, 500, 1.6, 0),
    ('RV4E40', 2, 4, 1000, 14, 14),
    ('RV4E40', 3, 3, 1500, 32, 20),
    ('RV4E40', 4, 20, 300, 0, 0),
    ('RV4E50', 1, 8, 500, 2.8, 0),
    ('RV4E63', 1, 8, 500, 4.8, 0),
    ('RV4E80', 1, 8, 500, 8, 0),
    ('RV4E100', 1, 8, 500, 12.5, 0);

INSERT INTO RvCarriageMounting VALUES
    ('RV4E10', 1, 3), ('RV4E10', 2, 2.2), ('RV4E10', 3, 1.5), ('RV4E10', 4, 0.8),
    ('RV4E16', 1, 6), ('RV4E16', 2, 4.5), ('RV4E16', 3, 3), ('RV4E16', 4, 1.5),
    ('RV4E20', 1, 9), ('RV4E20', 2, 7), ('RV4E20', 3, 4.5), ('RV4E20', 4, 2.2),
    ('RV4E25', 1, 15), ('RV4E25', 2, 11), ('RV4E25', 3, 7.5), ('RV4E25', 4, 3.8),
    ('RV4E32', 1, 24), ('RV4E32', 2, 18), ('RV4E32', 3, 12), ('RV4E32', 4, 6),
    ('RV4E40', 1, 38), ('RV4E40', 2, 28), ('RV4E40', 3, 19), ('RV4E40', 4, 9.5),
    ('RV4E50', 1, 60), ('RV4E50', 2, 45), ('RV4E50', 3, 30), ('RV4E50', 4, 15),
    ('RV4E63', 1, 95), ('RV4E63', 2, 70), ('RV4E63', 3, 48), ('RV4E63', 4, 24),
    ('RV4E80', 1, 150), ('RV4E80', 2, 110), ('RV4E80', 3, 75), ('RV4E80', 4, 38),
    ('RV4E100', 1, 240), ('RV4E100', 2, 180), ('RV4E100', 3, 120), ('RV4E100', 4, 60);

CREATE TABLE RV4E AS SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV4E');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke list of
-- this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (10);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (10, 10, 'rv pressure', NULL),
    (10, 20, 'rv strokes', NULL),
    (10, 30, 'rv speed', NULL),
    (10, 40, 'rv load mass', NULL),
    (10, 50, 'overhang', NULL),
    (10, 60, 'overhang', NULL),
    (10, 70, 'overhang', NULL);
