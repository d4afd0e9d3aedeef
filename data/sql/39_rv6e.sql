-- RV6E: magnetically coupled rodless cylinders on a guided carriage, bores 16 to 63 mm, with an end
-- cushion at each end: code 1 air cushion, 2 light and 3 heavy shock absorber, 4 the machine's end
-- stop (judged by the deceleration it gives). The series table, and the unit parameters, popular
-- values and unit-scheme items of series 21; also the unit rows RV6U (39_rv6u.sql) shares.
--
-- One row per model and qualifier: the left cushion code sk1 (Delta1 stop coefficient g per m/s,
-- Vamax1 mm/s, Ea1 J, s1 absorber stroke mm), the right one sk2 (Delta2, Vamax2, Ea2, s2) or the
-- mounting MS (mmax, kg); the plain constants are repeated in every row of a model: D bore mm;
-- M1max, M2max, M3max Nm; Fs holding force of the magnetic coupling N; Pmin MPa; A1 guide centre to
-- carriage top mm; m0 mass of carriage and its magnets kg. An end stop absorbs nothing (Ea 0, no row).
CREATE TABLE RV6E (
    SeriesName TEXT    NOT NULL,
    sk1        INTEGER NULL,
    sk2        INTEGER NULL,
    MS         INTEGER NULL,
    Delta1     REAL    NULL,
    Vamax1     REAL    NULL,
    Ea1        REAL    NULL,
    s1         REAL    NULL,
    Delta2     REAL    NULL,
    Vamax2     REAL    NULL,
    Ea2        REAL    NULL,
    s2         REAL    NULL,
    mmax       REAL    NULL,
    D          REAL    NOT NULL,
    M1max      REAL    NOT NULL,
    M2max      REAL    NOT NULL,
    M3max      REAL    NOT NULL,
    Fs         REAL    NOT NULL CHECK (Fs > 0),
    Pmin       REAL    NOT NULL,
    A1         REAL    NOT NULL CHECK (A1 > 0),
    m0         REAL    NOT NULL CHECK (m0 > 0),
    CHECK ((sk1 IS NOT NULL) + (sk2 IS NOT NULL) + (MS IS NOT NULL) = 1),
    CHECK (sk1 IS NULL OR (Delta1 IS NOT NULL AND Vamax1 IS NOT NULL AND Ea1 IS NOT NULL AND s1 IS NOT NULL)),
    CHECK (sk2 IS NULL OR (Delta2 IS NOT NULL AND Vamax2 IS NOT NULL AND Ea2 IS NOT NULL AND s2 IS NOT NULL)),
    CHECK (MS IS NULL OR mmax IS NOT NULL),
    UNIQUE (SeriesName, sk1),
    UNIQUE (SeriesName, sk2),
    UNIQUE (SeriesName, MS)
);

CREATE TEMP TABLE Rv6eModel (
    SeriesName TEXT PRIMARY KEY, D REAL, M1max REAL, M2max REAL, M3max REAL, Fs REAL, Pmin REAL, A1 REAL,
    m0 REAL, mmax REAL
);
INSERT INTO Rv6eModel VALUES
    ('RV6E16', 16,   3.5,  0.9,  2.2,  180, 0.18, 21, 0.3,   8),
    ('RV6E20', 20,   6,    1.5,  3.5,  270, 0.18, 24, 0.45, 12),
    ('RV6E25', 25,  11,    2.8,  6.5,  420, 0.15, 29, 0.7,  20),
    ('RV6E32', 32,  22,    5.5, 13,    700, 0.15, 34, 1.2,  32),
    ('RV6E40', 40,  42,   10,   24,   1100, 0.12, 41, 2,    50),
    ('RV6E50', 50,  70,   16,   40,   1700, 0.12, 48, 3.1,  80),
    ('RV6E63', 63, 130,   30,   75,   2700, 0.1,  57, 5,   120);
-- Cushions by model: (model, code, Delta, Vamax, Ea, s).
CREATE TEMP TABLE Rv6eCushion (SeriesName TEXT, code INTEGER, Delta REAL, Vamax REAL, Ea REAL, s REAL,
                               PRIMARY KEY (SeriesName, code));
INSERT INTO Rv6eCushion VALUES
    ('RV6E16', 1, 8, 500, 0.1, 0), ('RV6E16', 2, 4, 1000, 1.5, 6), ('RV6E16', 3, 3, 1000, 3, 8),
    ('RV6E20', 1, 8, 500, 0.2, 0), ('RV6E20', 2, 4, 1000, 3, 8), ('RV6E20', 3, 3, 1000, 6, 10),
    ('RV6E25', 1, 8, 500, 0.35, 0), ('RV6E25', 2, 4, 1000, 5, 10), ('RV6E25', 3, 3, 1000, 12, 12),
    ('RV6E32', 1, 8, 500, 0.65, 0), ('RV6E32', 2, 4, 1000, 10, 12), ('RV6E32', 3, 3, 1000, 20, 15),
    ('RV6E40', 1, 8, 500, 1.2, 0), ('RV6E40', 2, 4, 1000, 15, 14), ('RV6E40', 3, 3, 1000, 35, 20),
    ('RV6E50', 1, 8, 500, 2, 0), ('RV6E50', 2, 4, 1000, 30, 17), ('RV6E50', 3, 3, 1000, 60, 25),
    ('RV6E63', 1, 8, 500, 3.5, 0), ('RV6E63', 2, 4, 1000, 50, 20), ('RV6E63', 3, 3, 1000, 100, 30);
-- The end stop: the coupling's slip sets 1000 mm/s; its stop is rated by the deceleration, not here.
INSERT INTO Rv6eCushion SELECT SeriesName, 4, 0, 1000, 0, 0 FROM Rv6eModel;
-- Load mass by mounting, as a share of the horizontal rating.
CREATE TEMP TABLE Rv6eMounting (MS INTEGER PRIMARY KEY, share REAL);
INSERT INTO Rv6eMounting VALUES (1, 1), (2, 0.75), (3, 0.5), (4, 0.25);

INSERT INTO RV6E (SeriesName, sk1, Delta1, Vamax1, Ea1, s1, D, M1max, M2max, M3max, Fs, Pmin, A1, m0)
SELECT m.SeriesName, c.code, c.Delta, c.Vamax, c.Ea, c.s, m.D, m.M1max, m.M2max, m.M3max, m.Fs, m.Pmin, m.A1, m.m0
FROM Rv6eModel m JOIN Rv6eCushion c ON c.SeriesName = m.SeriesName;
INSERT INTO RV6E (SeriesName, sk2, Delta2, Vamax2, Ea2, s2, D, M1max, M2max, M3max, Fs, Pmin, A1, m0)
SELECT m.SeriesName, c.code, c.Delta, c.Vamax, c.Ea, c.s, m.D, m.M1max, m.M2max, m.M3max, m.Fs, m.Pmin, m.A1, m.m0
FROM Rv6eModel m JOIN Rv6eCushion c ON c.SeriesName = m.SeriesName;
INSERT INTO RV6E (SeriesName, MS, mmax, D, M1max, M2max, M3max, Fs, Pmin, A1, m0)
SELECT m.SeriesName, r.MS, m.mmax * r.share, m.D, m.M1max, m.M2max, m.M3max, m.Fs, m.Pmin, m.A1, m.m0
FROM Rv6eModel m CROSS JOIN Rv6eMounting r;

-- The collision deceleration's popular values, in G (the library's unit) and m/s2.
INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('rv deceleration', 12, 2, 1, 5),
    ('rv deceleration', 12, 2, 2, 10),
    ('rv deceleration', 12, 2, 3, 20),
    ('rv deceleration', 12, 2, 4, 30),
    ('rv deceleration', 12, 2, 5, 40),
    ('rv deceleration', 12, 2, 6, 50),
    ('rv deceleration', 12, 1, 1, 49),
    ('rv deceleration', 12, 1, 2, 98),
    ('rv deceleration', 12, 1, 3, 196),
    ('rv deceleration', 12, 1, 4, 294),
    ('rv deceleration', 12, 1, 5, 392),
    ('rv deceleration', 12, 1, 6, 490);

-- The unit rows of the RV forms with end cushions (RV6E, RV6U): a row of RvCushionUnitCopy gives the
-- series named RV4K's inputs with the collision deceleration as parameter 50 (in G, or m/s2) and the
-- overhangs Lx, Ly, Lz moved to 60 to 80; scheme items 1 to 8 the inputs by Tag, 9 to 11 the results
-- pressure, mean speed and load mass; the popular values, with the mean speeds 100 to 500 mm/s.
CREATE TEMP TABLE RvCushionUnitCopy (SeriesID INTEGER NOT NULL);
CREATE TEMP TRIGGER RvCushionUnitCopyRows AFTER INSERT ON RvCushionUnitCopy
BEGIN
    INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                          Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum)
    SELECT NEW.SeriesID, CASE WHEN ParaId >= 50 THEN ParaId + 10 ELSE ParaId END, ParaType, UnitCategoryID,
           SubUnitCategoryID, IsDefaultUnit, Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum
    FROM ParaInfo WHERE SeriesID = 11;
    INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                          Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
        (NEW.SeriesID, 50, 0, 12, 2, 1, 1, 0, 100, 3, 1033, 5),
        (NEW.SeriesID, 50, 0, 12, 1, 0, 0, 0, 980.665, 3, 1033, 49);
    INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
        (NEW.SeriesID, 10, 'rv pressure', NULL),
        (NEW.SeriesID, 20, 'rv strokes', NULL),
        (NEW.SeriesID, 30, 'rv speed', 3),
        (NEW.SeriesID, 40, 'rv load mass', NULL),
        (NEW.SeriesID, 50, 'rv deceleration', NULL),
        (NEW.SeriesID, 60, 'overhang', NULL),
        (NEW.SeriesID, 70, 'overhang', NULL),
        (NEW.SeriesID, 80, 'overhang', NULL);
    INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID)
    SELECT NEW.SeriesID, CASE WHEN ItemID >= 5 THEN ItemID + 1 ELSE ItemID END, ItemName,
           CASE WHEN ItemTag >= 5 THEN ItemTag + 1 ELSE ItemTag END, DefUnitCategoryID, DefSubUnitCategoryID
    FROM SeriesDetail WHERE SeriesID = 11;
    INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID)
    VALUES (NEW.SeriesID, 5, 'Collision deceleration', 5, 12, 2);
    INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag)
    SELECT NEW.SeriesID, CASE WHEN ParaID >= 50 THEN ParaID + 10 ELSE ParaID END,
           CASE WHEN ItemTag >= 5 THEN ItemTag + 1 ELSE ItemTag END
    FROM SeriesItems WHERE SeriesID = 11;
    INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES (NEW.SeriesID, 50, 5);
    INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID)
    SELECT SchemeID, NEW.SeriesID, CASE WHEN ItemID >= 5 THEN ItemID + 1 ELSE ItemID END, UnitCategoryID,
           SubUnitCategoryID
    FROM UnitSchemeDetail WHERE SeriesID = 11;
    INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID)
    SELECT DISTINCT SchemeID, NEW.SeriesID, 5, 12, 2 FROM UnitSchemeDetail WHERE SeriesID = 11;
END;

INSERT INTO RvCushionUnitCopy (SeriesID) VALUES (21);
