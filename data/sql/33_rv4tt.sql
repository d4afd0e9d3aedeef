-- RV4TT: heavy rodless cylinders on a tandem guide, bores 50 and 63 mm, with a stroke adjuster
-- at each end.
-- The series table, and the unit parameters, popular values and unit-scheme items of series 14.
--
-- The table has the columns and the row scheme of RV4K (30_rv4k.sql, where the meanings and units
-- are listed) and is made from the rows below: one row per model and qualifier (st1, st2 or MS), the
-- plain constants repeated in every row of a model. Pmin is handed to the library, which returns it
-- as row 1's minimum.
-- Adjuster codes: 1 air cushion, 2 shock absorber.

-- The strokes of RV4TT, a drop-down list: entry i is the same stroke in every unit.
INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('rv4tt strokes', 2, 1, 1, 200),
    ('rv4tt strokes', 2, 1, 2, 400),
    ('rv4tt strokes', 2, 1, 3, 600),
    ('rv4tt strokes', 2, 1, 4, 800),
    ('rv4tt strokes', 2, 1, 5, 1000),
    ('rv4tt strokes', 2, 1, 6, 1500),
    ('rv4tt strokes', 2, 1, 7, 2000),
    ('rv4tt strokes', 2, 4, 1, 7.87),
    ('rv4tt strokes', 2, 4, 2, 15.75),
    ('rv4tt strokes', 2, 4, 3, 23.62),
    ('rv4tt strokes', 2, 4, 4, 31.50),
    ('rv4tt strokes', 2, 4, 5, 39.37),
    ('rv4tt strokes', 2, 4, 6, 59.06),
    ('rv4tt strokes', 2, 4, 7, 78.74);

-- Plain constants by model; adjusters (model, code, Delta s/m, Vamax mm/s, Ea J, s mm); load mass by
-- mounting (model, MS, mmax kg), as in 30_rv4k.sql.
INSERT INTO RvCarriageModel (Series, SeriesName, D, M1max, M2max, M3max, Pmin, A1, m0) VALUES
    ('RV4TT', 'RV4TT50', 50, 90, 25, 55, 0.1, 55, 4),
    ('RV4TT', 'RV4TT63', 63, 160, 45, 95, 0.1, 65, 6.5);

INSERT INTO RvCarriageAdjuster VALUES
    ('RV4TT50', 1, 8, 500, 3.2, 0),
    ('RV4TT50', 2, 4, 1000, 30, 17),
    ('RV4TT63', 1, 8, 500, 5.5, 0),
    ('RV4TT63', 2, 4, 1000, 50, 20);

INSERT INTO RvCarriageMounting VALUES
    ('RV4TT50', 1, 100), ('RV4TT50', 2, 75), ('RV4TT50', 3, 50), ('RV4TT50', 4, 25),
    ('RV4TT63', 1, 150), ('RV4TT63', 2, 110), ('RV4TT63', 3, 75), ('RV4TT63', 4, 38);

CREATE TABLE RV4TT AS SELECT * FROM RvCarriageTable
WHERE SeriesName IN (SELECT SeriesName FROM RvCarriageModel WHERE Series = 'RV4TT');

-- The inputs, unit-scheme items and scheme units of RV4K; its popular values, with the stroke and
-- speed lists of this series.
INSERT INTO RvUnitCopy (SeriesID) VALUES (14);
INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (14, 10, 'rv pressure', NULL),
    (14, 20, 'rv4tt strokes', NULL),
    (14, 30, 'rv speed', NULL),
    (14, 40, 'rv load mass', NULL),
    (14, 50, 'overhang', NULL),
    (14, 60, 'overhang', NULL),
    (14, 70, 'overhang', NULL);
