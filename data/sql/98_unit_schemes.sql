-- The shipped user scheme "Metric, bar" (scheme 2, named in 10_units.sql) for every item of every
-- series: pressures in bar and speeds in m/s wherever the item's units hold them, everything else in
-- the catalogue's unit. A series file may give a row of its own; this file gives the rest, so a series
-- added later is covered too. It loads after every series file.
--
-- The units an item holds: those of its input parameter (ParaId / 10 is the item, as the forms bind
-- them), or for a result item (no input parameter) those of the common result parameters of its
-- category. The catalogue build checks that every scheme gives every item one of these.
INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID)
SELECT 2, d.SeriesID, d.ItemID, d.DefUnitCategoryID,
       CASE WHEN d.DefUnitCategoryID IN (1, 3) AND EXISTS (
                SELECT 1 FROM ParaInfo p
                WHERE p.UnitCategoryID = d.DefUnitCategoryID AND p.SubUnitCategoryID = 2
                  AND ((p.SeriesID = d.SeriesID AND p.ParaType = 0 AND p.ParaId / 10 = d.ItemID)
                       OR (p.SeriesID = 0 AND NOT EXISTS (
                               SELECT 1 FROM ParaInfo q
                               WHERE q.SeriesID = d.SeriesID AND q.ParaType = 0 AND q.ParaId / 10 = d.ItemID))))
            THEN 2 ELSE d.DefSubUnitCategoryID END
FROM SeriesDetail d
WHERE NOT EXISTS (SELECT 1 FROM UnitSchemeDetail u
                  WHERE u.SchemeID = 2 AND u.SeriesID = d.SeriesID AND u.ItemID = d.ItemID);
