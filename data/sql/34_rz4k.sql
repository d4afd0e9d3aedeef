-- RZ4K: compact rodless cylinders with a guide, bores 25, 32 and 40 mm, with a stroke adjuster at
-- each end. Its catalogue calls the mass of the moving parts J.
-- The series table, and the unit parameters, popular values and unit-scheme items of series 24.
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model. Pmin is handed to the library, which returns it
-- as row 1's minimum.
-- Adjuster codes: 1 air cushion, 2 shock absorber.

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RZ4K', 'RZ4K25', 25, 7, 1.8, 4, 0.15, 24, 0.6),
    ('RZ4K', 'RZ4K32', 32, 14, 3.5, 8, 0.12, 29, 1),
    ('RZ4K', 'RZ4K40', 40, 28, 7, 16, 0.1, 35, 1.7);

INSERT INTO RvCarriageAdjuster VALUES
    ('RZ4K25', 1, 8, 500, 0.5, 0),
    ('RZ4K25', 2, 4, 1000, 5, 10),
    ('RZ4K32', 1, 8, 500, 0.9, 0),
    ('RZ4K32', 2, 4, 1000, 10, 12),
    ('RZ4K40', 1, 8, 500, 1.6, 0),
    ('RZ4K40', 2, 4, 1000, 15, 14);

INSERT INTO RvCarriageMounting VALUES
    ('RZ4K25', 1, 18), ('RZ4K25', 2, 13), ('RZ4K25', 3, 9), ('RZ4K25', 4, 4.5),
    ('RZ4K32', 1, 28), ('RZ4K32', 2, 21), ('RZ4K32', 3, 14), ('RZ4K32', 4, 7),
    ('RZ4K40', 1, 45), ('RZ4K40', 2, 34), ('RZ4K40', 3, 22), ('RZ4K40', 4, 11);

CREATE TABLE RZ4K AS
SELECT SeriesName, st1, st2, MS, Delta1, Vamax1, Ea1, s1, Delta2, Vamax2, Ea2, s2, mmax, D, M1max, M2max, M3max,
       Pmin, A1, m0 AS J
FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RZ4K');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke and
-- speed lists of this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (24);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (24, 10, 'rv pressure', NULL),
    (24, 20, 'rv strokes', 10),
    (24, 30, 'rv speed', 3),
    (24, 40, 'rv load mass', NULL),
    (24, 50, 'overhang', NULL),
    (24, 60, 'overhang', NULL),
    (24, 70, 'overhang', NULL);
