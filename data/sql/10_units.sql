-- Units of measure, the common parameters, the popular-value lists several series share and the unit
-- schemes. A series' own unit rows (its ParaInfo, CommonValue, SeriesDetail, SeriesItems and
-- UnitSchemeDetail rows) are in its file next to its catalogue table (20_ktn.sql, 21_ktb.sql,
-- 30_rv4k.sql to 38_rv4e_z1.sql, 40_nqe.sql, 41_nur.sql, 42_nqo.sql ...); those of the KT series without a
-- form yet are in 20_units_kt.sql. The files load in name order, all of them after this one.
--
-- UnitCategory: every unit, grouped by category; base value = value * MultiPlier - AddNum. The first
-- unit of a category (sub-category 1) is its base unit. Captions come from the language file as
-- UnitName<category><sub-category>, so the pair must read as a unique key (the build checks it).
--   1 pressure (MPa)   2 length (mm)    3 speed (mm/s)    4 mass (kg)        5 energy (J)
--   6 temperature (degC; degF is shown by its fixed rule)  7 moment (Nm)     8 force (N)
--   9 angle (deg)      10 time (s)      11 inertia (kg.m2) 12 acceleration (m/s2)   99 no unit
--
-- ParaInfo: one row per unit variant of a parameter. ParaType 1: common parameters (SeriesID 0), the
-- result rows bound by every series form: 900 pressure, 910 force, 920 mass, 930 speed, 931 speed shown
-- in m/min, 935 acceleration, 940 energy, 945 inertia, 950 length, 960 moment, 970 temperature, 980 angle,
-- 990 time. ParaType 0: series inputs, numbered by the unit button's Tag x 10. Limits of a non-default
-- unit are the default limits converted and rounded inward to the unit's decimals. Confine: 0 min<x<max,
-- 1 min<=x<max, 2 min<x<=max, 3 min<=x<=max.
--
-- CommonValue: the popular values of each series unit variant, in SortNo order. A variant without one
-- is not loaded. Stroke lists are drop-down lists whose entry i is the same stroke in every unit.
-- RecNumber is left to the database, so the load order numbers the rows.
--
-- SeriesDetail / UnitSchemeDetail: the unit-scheme items of each series (inputs by Tag, results from 8)
-- and the unit each scheme shows them in. Schemes 0 (catalogue units) and 1 (inch-pound) are built in
-- and have no row in UnitSchemeMaster; user schemes are numbered from 2.
-- ItemTag (caption of an item in the language file's "SeriesItems" element): 1 operating pressure,
-- 2 stroke, 3 mean speed, 4 load mass, 5-7 overhang Lx/Ly/Lz, 8-10 result pressure/speed/load mass,
-- 11 load distance L, 12 eccentricity l, 13 mean speed (extension, retraction), 14 mean speed for the
-- two longest strokes, 21-25 stroke lists 1-5 (by model size).

CREATE TABLE UnitCategory (
    UnitCategoryId    INTEGER NOT NULL CHECK (UnitCategoryId BETWEEN -128 AND 127),
    SubUnitCategoryId INTEGER NOT NULL CHECK (SubUnitCategoryId BETWEEN -128 AND 127),
    UnitName          TEXT    NOT NULL,
    UnitNameExt       TEXT    NOT NULL DEFAULT '',
    MultiPlier        REAL    NOT NULL CHECK (MultiPlier <> 0),
    AddNum            REAL    NOT NULL DEFAULT 0,
    PRIMARY KEY (UnitCategoryId, SubUnitCategoryId)
);

CREATE TABLE ParaInfo (
    SeriesID          INTEGER NOT NULL,
    ParaId            INTEGER NOT NULL,
    ParaType          INTEGER NOT NULL CHECK (ParaType IN (0, 1)),
    UnitCategoryID    INTEGER NOT NULL,
    SubUnitCategoryID INTEGER NOT NULL,
    IsDefaultUnit     INTEGER NOT NULL DEFAULT 0 CHECK (IsDefaultUnit IN (0, 1)),
    Avail_DecPoint    INTEGER NOT NULL DEFAULT 0 CHECK (Avail_DecPoint BETWEEN 0 AND 10),
    InputMin          REAL    NOT NULL,
    InputMax          REAL    NOT NULL,
    Confine           INTEGER NOT NULL DEFAULT 3 CHECK (Confine BETWEEN 0 AND 3),
    LanId             INTEGER NOT NULL DEFAULT 1033,
    DefNum            REAL    NOT NULL DEFAULT 0,
    PRIMARY KEY (SeriesID, ParaId, UnitCategoryID, SubUnitCategoryID, LanId),
    CHECK (InputMin <= InputMax)
);

CREATE TABLE CommonValue (
    RecNumber         INTEGER PRIMARY KEY,
    SeriesID          INTEGER NOT NULL,
    ParaID            INTEGER NOT NULL,
    UnitCategoryID    INTEGER NOT NULL,
    SubUnitCategoryID INTEGER NOT NULL,
    SortNo            INTEGER NOT NULL CHECK (SortNo BETWEEN 1 AND 10000),
    NumPopData        REAL    NOT NULL,
    LanID             INTEGER NOT NULL DEFAULT 1033,
    ParaDisName       TEXT    NOT NULL DEFAULT '',
    UNIQUE (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo)
);

CREATE TABLE UnitSchemeMaster (
    SchemeID   INTEGER PRIMARY KEY AUTOINCREMENT,
    SchemeName TEXT NOT NULL,
    Memol      TEXT NOT NULL DEFAULT ''
);

CREATE TABLE UnitSchemeDetail (
    SchemeID          INTEGER NOT NULL,
    SeriesID          INTEGER NOT NULL,
    ItemID            INTEGER NOT NULL,
    UnitCategoryID    INTEGER NOT NULL,
    SubUnitCategoryID INTEGER NOT NULL,
    PRIMARY KEY (SchemeID, SeriesID, ItemID)
);

CREATE TABLE SeriesDetail (
    SeriesID             INTEGER NOT NULL,
    ItemID               INTEGER NOT NULL,
    ItemName             TEXT    NOT NULL,
    ItemTag              INTEGER NOT NULL,
    DefUnitCategoryID    INTEGER NOT NULL,
    DefSubUnitCategoryID INTEGER NOT NULL,
    PRIMARY KEY (SeriesID, ItemID)
);

CREATE TABLE SeriesItems (
    SeriesID INTEGER NOT NULL,
    ParaID   INTEGER NOT NULL,
    ItemTag  INTEGER NOT NULL,
    PRIMARY KEY (SeriesID, ParaID)
);

INSERT INTO UnitCategory (UnitCategoryId, SubUnitCategoryId, UnitName, UnitNameExt, MultiPlier, AddNum) VALUES
    ( 1, 1, 'MPa', 'Megapascal', 1, 0),
    ( 1, 2, 'bar', 'Bar', 0.1, 0),
    ( 1, 3, 'kPa', 'Kilopascal', 0.001, 0),
    ( 1, 4, 'psi', 'Pound-force per square inch', 0.006894757293168361, 0),
    ( 1, 5, 'kgf/cm2', 'Kilogram-force per square centimetre', 0.0980665, 0),
    ( 2, 1, 'mm', 'Millimetre', 1, 0),
    ( 2, 2, 'cm', 'Centimetre', 10, 0),
    ( 2, 3, 'm', 'Metre', 1000, 0),
    ( 2, 4, 'in', 'Inch', 25.4, 0),
    ( 3, 1, 'mm/s', 'Millimetre per second', 1, 0),
    ( 3, 2, 'm/s', 'Metre per second', 1000, 0),
    ( 3, 3, 'm/min', 'Metre per minute', 16.666666666666668, 0),
    ( 3, 4, 'in/s', 'Inch per second', 25.4, 0),
    ( 4, 1, 'kg', 'Kilogram', 1, 0),
    ( 4, 2, 'g', 'Gram', 0.001, 0),
    ( 4, 3, 'lb', 'Pound', 0.45359237, 0),
    ( 5, 1, 'J', 'Joule', 1, 0),
    ( 5, 2, 'mJ', 'Millijoule', 0.001, 0),
    ( 5, 3, 'ft.lbf', 'Foot pound-force', 1.3558179483314003, 0),
    ( 5, 4, 'in.lbf', 'Inch pound-force', 0.11298482902761668, 0),
    ( 6, 1, 'degC', 'Degree Celsius', 1, 0),
    ( 6, 2, 'degF', 'Degree Fahrenheit', 0.5555555555555556, 17.77777777777778),
    ( 6, 3, 'K', 'Kelvin', 1, 273.15),
    ( 7, 1, 'Nm', 'Newton metre', 1, 0),
    ( 7, 2, 'Ncm', 'Newton centimetre', 0.01, 0),
    ( 7, 3, 'kgf.m', 'Kilogram-force metre', 9.80665, 0),
    ( 7, 4, 'lbf.in', 'Pound-force inch', 0.11298482902761668, 0),
    ( 7, 5, 'lbf.ft', 'Pound-force foot', 1.3558179483314003, 0),
    ( 8, 1, 'N', 'Newton', 1, 0),
    ( 8, 2, 'kN', 'Kilonewton', 1000, 0),
    ( 8, 3, 'kgf', 'Kilogram-force', 9.80665, 0),
    ( 8, 4, 'lbf', 'Pound-force', 4.4482216152605, 0),
    ( 9, 1, 'deg', 'Degree', 1, 0),
    ( 9, 2, 'rad', 'Radian', 57.29577951308232, 0),
    (10, 1, 's', 'Second', 1, 0),
    (10, 2, 'ms', 'Millisecond', 0.001, 0),
    (10, 3, 'min', 'Minute', 60, 0),
    (11, 1, 'kg.m2', 'Kilogram square metre', 1, 0),
    (11, 2, 'kg.cm2', 'Kilogram square centimetre', 0.0001, 0),
    (11, 3, 'lb.in2', 'Pound square inch', 0.0002926396534292, 0),
    (12, 1, 'm/s2', 'Metre per second squared', 1, 0),
    (12, 2, 'G', 'Standard gravity', 9.80665, 0),
    (12, 3, 'mm/s2', 'Millimetre per second squared', 0.001, 0),
    (99, 1, '--', 'No unit', 1, 0);

INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    ( 0, 900, 1,  1, 1, 1, 3, 0, 1, 0, 1033, 0),
    ( 0, 900, 1,  1, 2, 0, 2, 0, 10, 0, 1033, 0),
    ( 0, 900, 1,  1, 3, 0, 0, 0, 1000, 0, 1033, 0),
    ( 0, 900, 1,  1, 4, 0, 1, 0, 145, 0, 1033, 0),
    ( 0, 900, 1,  1, 5, 0, 2, 0, 10.19, 0, 1033, 0),
    ( 0, 950, 1,  2, 1, 1, 1, 0, 10000, 0, 1033, 0),
    ( 0, 950, 1,  2, 2, 0, 2, 0, 1000, 0, 1033, 0),
    ( 0, 950, 1,  2, 3, 0, 4, 0, 10, 0, 1033, 0),
    ( 0, 950, 1,  2, 4, 0, 3, 0, 393.7, 0, 1033, 0),
    ( 0, 920, 1,  4, 1, 1, 3, 0, 1000, 0, 1033, 0),
    ( 0, 920, 1,  4, 2, 0, 0, 0, 1000000, 0, 1033, 0),
    ( 0, 920, 1,  4, 3, 0, 3, 0, 2204.622, 0, 1033, 0),
    ( 0, 930, 1,  3, 1, 1, 0, 0, 10000, 0, 1033, 0),
    ( 0, 930, 1,  3, 2, 0, 3, 0, 10, 0, 1033, 0),
    ( 0, 930, 1,  3, 3, 0, 2, 0, 600, 0, 1033, 0),
    ( 0, 930, 1,  3, 4, 0, 2, 0, 393.7, 0, 1033, 0),
    ( 0, 931, 1,  3, 1, 0, 0, 0, 10000, 0, 1033, 0),
    ( 0, 931, 1,  3, 2, 0, 3, 0, 10, 0, 1033, 0),
    ( 0, 931, 1,  3, 3, 1, 2, 0, 600, 0, 1033, 0),
    ( 0, 931, 1,  3, 4, 0, 2, 0, 393.7, 0, 1033, 0),
    ( 0, 935, 1, 12, 1, 1, 2, 0, 1000, 0, 1033, 0),
    ( 0, 935, 1, 12, 2, 0, 2, 0, 101.97, 0, 1033, 0),
    ( 0, 935, 1, 12, 3, 0, 0, 0, 1000000, 0, 1033, 0),
    ( 0, 940, 1,  5, 1, 1, 5, 0, 1000, 0, 1033, 0),
    ( 0, 940, 1,  5, 2, 0, 2, 0, 1000000, 0, 1033, 0),
    ( 0, 940, 1,  5, 3, 0, 5, 0, 737.56214, 0, 1033, 0),
    ( 0, 940, 1,  5, 4, 0, 4, 0, 8850.7457, 0, 1033, 0),
    ( 0, 945, 1, 11, 1, 1, 6, 0, 100, 0, 1033, 0),
    ( 0, 945, 1, 11, 2, 0, 2, 0, 1000000, 0, 1033, 0),
    ( 0, 945, 1, 11, 3, 0, 2, 0, 341717.19, 0, 1033, 0),
    ( 0, 960, 1,  7, 1, 1, 3, 0, 10000, 0, 1033, 0),
    ( 0, 960, 1,  7, 2, 0, 1, 0, 1000000, 0, 1033, 0),
    ( 0, 960, 1,  7, 3, 0, 4, 0, 1019.7162, 0, 1033, 0),
    ( 0, 960, 1,  7, 4, 0, 2, 0, 88507.45, 0, 1033, 0),
    ( 0, 960, 1,  7, 5, 0, 3, 0, 7375.621, 0, 1033, 0),
    ( 0, 910, 1,  8, 1, 1, 1, 0, 100000, 0, 1033, 0),
    ( 0, 910, 1,  8, 2, 0, 4, 0, 100, 0, 1033, 0),
    ( 0, 910, 1,  8, 3, 0, 2, 0, 10197.16, 0, 1033, 0),
    ( 0, 910, 1,  8, 4, 0, 2, 0, 22480.89, 0, 1033, 0),
    ( 0, 970, 1,  6, 1, 1, 1, -20, 80, 0, 1033, 0),
    ( 0, 970, 1,  6, 2, 0, 1, -4, 176, 0, 1033, 0),
    ( 0, 970, 1,  6, 3, 0, 1, 253.2, 353.1, 0, 1033, 0),
    ( 0, 980, 1,  9, 1, 1, 1, 0, 360, 0, 1033, 0),
    ( 0, 980, 1,  9, 2, 0, 4, 0, 6.2831, 0, 1033, 0),
    ( 0, 990, 1, 10, 1, 1, 3, 0, 3600, 0, 1033, 0),
    ( 0, 990, 1, 10, 2, 0, 0, 0, 3600000, 0, 1033, 0),
    ( 0, 990, 1, 10, 3, 0, 4, 0, 60, 0, 1033, 0);

-- Popular-value lists, written once: here those several series offer, in a series' file a list it
-- offers for several parameters. A row of PopularCopy copies a list into CommonValue for one
-- parameter of a series: the whole list or, with Entries, the first Entries of every unit (the first
-- entries of a stroke list are the list of a smaller model). Both tables are temporary: only the
-- copies reach the catalogue.
--   pressure       0.2 to 0.7 MPa            speed      50 to 500 mm/s
--   kt strokes     10 to 150 mm              load mass  0.5 to 5 kg
--   ktl strokes    10 to 200 mm, with 25     overhang   10 to 50 mm
--   short strokes  5 to 100 mm
CREATE TEMP TABLE PopularList (
    List              TEXT    NOT NULL,
    UnitCategoryID    INTEGER NOT NULL,
    SubUnitCategoryID INTEGER NOT NULL,
    SortNo            INTEGER NOT NULL,
    NumPopData        REAL    NOT NULL,
    PRIMARY KEY (List, UnitCategoryID, SubUnitCategoryID, SortNo)
);

CREATE TEMP TABLE PopularCopy (
    SeriesID INTEGER NOT NULL,
    ParaID   INTEGER NOT NULL,
    List     TEXT    NOT NULL,
    Entries  INTEGER NULL CHECK (Entries > 0)
);

CREATE TEMP TRIGGER PopularCopyRows AFTER INSERT ON PopularCopy
BEGIN
    SELECT RAISE(ABORT, 'PopularCopy names no popular-value list')
    WHERE NOT EXISTS (SELECT 1 FROM PopularList WHERE List = NEW.List);
    INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID)
    SELECT NEW.SeriesID, NEW.ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, 1033
    FROM PopularList
    WHERE List = NEW.List AND SortNo <= coalesce(NEW.Entries, SortNo)
    ORDER BY UnitCategoryID, SubUnitCategoryID, SortNo;
END;

INSERT INTO PopularList (List, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData) VALUES
    ('pressure', 1, 1,  1, 0.2),
    ('pressure', 1, 1,  2, 0.3),
    ('pressure', 1, 1,  3, 0.4),
    ('pressure', 1, 1,  4, 0.5),
    ('pressure', 1, 1,  5, 0.6),
    ('pressure', 1, 1,  6, 0.7),
    ('pressure', 1, 2,  1, 2),
    ('pressure', 1, 2,  2, 3),
    ('pressure', 1, 2,  3, 4),
    ('pressure', 1, 2,  4, 5),
    ('pressure', 1, 2,  5, 6),
    ('pressure', 1, 2,  6, 7),
    ('pressure', 1, 3,  1, 200),
    ('pressure', 1, 3,  2, 300),
    ('pressure', 1, 3,  3, 400),
    ('pressure', 1, 3,  4, 500),
    ('pressure', 1, 3,  5, 600),
    ('pressure', 1, 3,  6, 700),
    ('pressure', 1, 4,  1, 30),
    ('pressure', 1, 4,  2, 40),
    ('pressure', 1, 4,  3, 50),
    ('pressure', 1, 4,  4, 60),
    ('pressure', 1, 4,  5, 70),
    ('pressure', 1, 4,  6, 80),
    ('pressure', 1, 4,  7, 90),
    ('pressure', 1, 4,  8, 100),
    ('pressure', 1, 5,  1, 2),
    ('pressure', 1, 5,  2, 3),
    ('pressure', 1, 5,  3, 4),
    ('pressure', 1, 5,  4, 5),
    ('pressure', 1, 5,  5, 6),
    ('pressure', 1, 5,  6, 7),
    ('kt strokes', 2, 1,  1, 10),
    ('kt strokes', 2, 1,  2, 20),
    ('kt strokes', 2, 1,  3, 30),
    ('kt strokes', 2, 1,  4, 40),
    ('kt strokes', 2, 1,  5, 50),
    ('kt strokes', 2, 1,  6, 75),
    ('kt strokes', 2, 1,  7, 100),
    ('kt strokes', 2, 1,  8, 125),
    ('kt strokes', 2, 1,  9, 150),
    ('kt strokes', 2, 4,  1, 0.39),
    ('kt strokes', 2, 4,  2, 0.79),
    ('kt strokes', 2, 4,  3, 1.18),
    ('kt strokes', 2, 4,  4, 1.57),
    ('kt strokes', 2, 4,  5, 1.97),
    ('kt strokes', 2, 4,  6, 2.95),
    ('kt strokes', 2, 4,  7, 3.94),
    ('kt strokes', 2, 4,  8, 4.92),
    ('kt strokes', 2, 4,  9, 5.91),
    ('ktl strokes', 2, 1,  1, 10),
    ('ktl strokes', 2, 1,  2, 20),
    ('ktl strokes', 2, 1,  3, 25),
    ('ktl strokes', 2, 1,  4, 30),
    ('ktl strokes', 2, 1,  5, 40),
    ('ktl strokes', 2, 1,  6, 50),
    ('ktl strokes', 2, 1,  7, 75),
    ('ktl strokes', 2, 1,  8, 100),
    ('ktl strokes', 2, 1,  9, 125),
    ('ktl strokes', 2, 1, 10, 150),
    ('ktl strokes', 2, 1, 11, 175),
    ('ktl strokes', 2, 1, 12, 200),
    ('ktl strokes', 2, 4,  1, 0.39),
    ('ktl strokes', 2, 4,  2, 0.79),
    ('ktl strokes', 2, 4,  3, 0.98),
    ('ktl strokes', 2, 4,  4, 1.18),
    ('ktl strokes', 2, 4,  5, 1.57),
    ('ktl strokes', 2, 4,  6, 1.97),
    ('ktl strokes', 2, 4,  7, 2.95),
    ('ktl strokes', 2, 4,  8, 3.94),
    ('ktl strokes', 2, 4,  9, 4.92),
    ('ktl strokes', 2, 4, 10, 5.91),
    ('ktl strokes', 2, 4, 11, 6.89),
    ('ktl strokes', 2, 4, 12, 7.87),
    ('short strokes', 2, 1,  1, 5),
    ('short strokes', 2, 1,  2, 10),
    ('short strokes', 2, 1,  3, 15),
    ('short strokes', 2, 1,  4, 20),
    ('short strokes', 2, 1,  5, 25),
    ('short strokes', 2, 1,  6, 30),
    ('short strokes', 2, 1,  7, 40),
    ('short strokes', 2, 1,  8, 50),
    ('short strokes', 2, 1,  9, 60),
    ('short strokes', 2, 1, 10, 75),
    ('short strokes', 2, 1, 11, 100),
    ('short strokes', 2, 4,  1, 0.20),
    ('short strokes', 2, 4,  2, 0.39),
    ('short strokes', 2, 4,  3, 0.59),
    ('short strokes', 2, 4,  4, 0.79),
    ('short strokes', 2, 4,  5, 0.98),
    ('short strokes', 2, 4,  6, 1.18),
    ('short strokes', 2, 4,  7, 1.57),
    ('short strokes', 2, 4,  8, 1.97),
    ('short strokes', 2, 4,  9, 2.36),
    ('short strokes', 2, 4, 10, 2.95),
    ('short strokes', 2, 4, 11, 3.94),
    ('speed', 3, 1,  1, 50),
    ('speed', 3, 1,  2, 100),
    ('speed', 3, 1,  3, 200),
    ('speed', 3, 1,  4, 300),
    ('speed', 3, 1,  5, 400),
    ('speed', 3, 1,  6, 500),
    ('speed', 3, 2,  1, 0.05),
    ('speed', 3, 2,  2, 0.1),
    ('speed', 3, 2,  3, 0.2),
    ('speed', 3, 2,  4, 0.3),
    ('speed', 3, 2,  5, 0.4),
    ('speed', 3, 2,  6, 0.5),
    ('speed', 3, 3,  1, 3),
    ('speed', 3, 3,  2, 6),
    ('speed', 3, 3,  3, 12),
    ('speed', 3, 3,  4, 18),
    ('speed', 3, 3,  5, 24),
    ('speed', 3, 3,  6, 30),
    ('speed', 3, 4,  1, 2),
    ('speed', 3, 4,  2, 4),
    ('speed', 3, 4,  3, 8),
    ('speed', 3, 4,  4, 12),
    ('speed', 3, 4,  5, 16),
    ('speed', 3, 4,  6, 20),
    ('load mass', 4, 1,  1, 0.5),
    ('load mass', 4, 1,  2, 1),
    ('load mass', 4, 1,  3, 2),
    ('load mass', 4, 1,  4, 5),
    ('load mass', 4, 2,  1, 500),
    ('load mass', 4, 2,  2, 1000),
    ('load mass', 4, 2,  3, 2000),
    ('load mass', 4, 2,  4, 5000),
    ('load mass', 4, 3,  1, 1),
    ('load mass', 4, 3,  2, 2),
    ('load mass', 4, 3,  3, 5),
    ('load mass', 4, 3,  4, 10),
    ('overhang', 2, 1,  1, 10),
    ('overhang', 2, 1,  2, 20),
    ('overhang', 2, 1,  3, 30),
    ('overhang', 2, 1,  4, 40),
    ('overhang', 2, 1,  5, 50),
    ('overhang', 2, 2,  1, 1),
    ('overhang', 2, 2,  2, 2),
    ('overhang', 2, 2,  3, 3),
    ('overhang', 2, 2,  4, 4),
    ('overhang', 2, 2,  5, 5),
    ('overhang', 2, 3,  1, 0.01),
    ('overhang', 2, 3,  2, 0.02),
    ('overhang', 2, 3,  3, 0.03),
    ('overhang', 2, 3,  4, 0.04),
    ('overhang', 2, 3,  5, 0.05),
    ('overhang', 2, 4,  1, 0.5),
    ('overhang', 2, 4,  2, 1),
    ('overhang', 2, 4,  3, 1.5),
    ('overhang', 2, 4,  4, 2);

-- Built-in scheme 0 shows every item in its catalogue unit, scheme 1 in inch-pound units; the series
-- files give both for each of their items. User schemes are numbered from 2; scheme 2 ships.
INSERT INTO UnitSchemeMaster (SchemeID, SchemeName, Memol) VALUES
    (2, 'Metric, bar', 'Pressure in bar, speeds in m/s; lengths in mm, masses in kg');
