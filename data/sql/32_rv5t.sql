-- RV5T: rodless slide cylinders with a table carriage, bores 16, 25 and 40 mm, with a stroke
-- adjuster at each end.
-- The series table, and the unit parameters, popular values and unit-scheme items of series 18.
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model. Pmin is handed to the library, which returns it
-- as row 1's minimum.
-- Adjuster codes: 1 air cushion, 2 light shock absorber, 3 heavy shock absorber.

-- The short strokes of RV5T and RV5TT (50 to 600 mm), a drop-down list: entry i is the same stroke
-- in every unit. Written once here, copied by both.
INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('rv short strokes', 2, 1,  1, 50),
    ('rv short strokes', 2, 1,  2, 100),
    ('rv short strokes', 2, 1,  3, 150),
    ('rv short strokes', 2, 1,  4, 200),
    ('rv short strokes', 2, 1,  5, 250),
    ('rv short strokes', 2, 1,  6, 300),
    ('rv short strokes', 2, 1,  7, 350),
    ('rv short strokes', 2, 1,  8, 400),
    ('rv short strokes', 2, 1,  9, 450),
    ('rv short strokes', 2, 1, 10, 500),
    ('rv short strokes', 2, 1, 11, 550),
    ('rv short strokes', 2, 1, 12, 600),
    ('rv short strokes', 2, 4,  1, 1.97),
    ('rv short strokes', 2, 4,  2, 3.94),
    ('rv short strokes', 2, 4,  3, 5.91),
    ('rv short strokes', 2, 4,  4, 7.87),
    ('rv short strokes', 2, 4,  5, 9.84),
    ('rv short strokes', 2, 4,  6, 11.81),
    ('rv short strokes', 2, 4,  7, 13.78),
    ('rv short strokes', 2, 4,  8, 15.75),
    ('rv short strokes', 2, 4,  9, 17.72),
    ('rv short strokes', 2, 4, 10, 19.69),
    ('rv short strokes', 2, 4, 11, 21.65),
    ('rv short strokes', 2, 4, 12, 23.62);

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV5T', 'RV5T16', 16,   3.9,   1.0,   2.6, 0.15, 20, 0.39),
    ('RV5T', 'RV5T25', 25,  15.6,   3.9,   9.1, 0.12, 28, 0.91),
    ('RV5T', 'RV5T40', 40,  58.5,  14.3,  33.8, 0.1, 40, 2.6);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV5T16', 1, 8, 500, 0.15, 0),
    ('RV5T16', 2, 4, 1000, 1.5, 6),
    ('RV5T16', 3, 3, 1500, 3, 8),
    ('RV5T25', 1, 8, 500, 0.55, 0),
    ('RV5T25', 2, 4, 1000, 5, 10),
    ('RV5T25', 3, 3, 1500, 12, 12),
    ('RV5T40', 1, 8, 500, 1.8, 0),
    ('RV5T40', 2, 4, 1000, 15, 14),
    ('RV5T40', 3, 3, 1500, 35, 20);

INSERT INTO RvCarriageMounting VALUES
    ('RV5T16', 1, 13), ('RV5T16', 2, 9.1), ('RV5T16', 3, 6.5), ('RV5T16', 4, 3.2),
    ('RV5T25', 1, 31.2), ('RV5T25', 2, 23.4), ('RV5T25', 3, 15.6), ('RV5T25', 4, 7.8),
    ('RV5T40', 1, 78), ('RV5T40', 2, 58.5), ('RV5T40', 3, 39), ('RV5T40', 4, 19.5);

CREATE TABLE RV5T AS SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV5T');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke list of
-- this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (18);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (18, 10, 'rv pressure', NULL),
    (18, 20, 'rv short strokes', NULL),
    (18, 30, 'rv speed', NULL),
    (18, 40, 'rv load mass', NULL),
    (18,  50, 'overhang', NULL),
    (18,  60, 'overhang', NULL),
    (18,  70, 'overhang', NULL);
