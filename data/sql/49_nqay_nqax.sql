-- NQAY and NQAX: guided cylinders that the program calculates itself. Their series tables, and the
-- unit parameters, popular values and unit-scheme items of series 45 (NQAY) and 46 (NQAX), which
-- share every input but the stroke lists.
--
-- NQAY: bores 20 to 63 mm with slide bearings (NQAYM) or ball bushings (NQAYL, NQAYA: the A type
-- with longer bushings). The form reads its seventeen constants by model and stroke
-- ("select <column> from NQAY where SeriesName=? and st=?"), so the table has one row per model and
-- stroke of the stroke list (parameter 20). Meanings and units (docs/calculation-library.md, "NQAY"):
--   BigD   bore, mm                      r      load factor of the thrust
--   Ea     allowable kinetic energy at the stroke end, J
--   L3     guide-rod pitch, mm           Lo     guide-rod length at stroke 0, mm
--   H      rod-centre height above the bushings' axis line, mm
--   d      guide-rod diameter, mm        T, S, FA  plate thickness, width and height, mm
--   mk     mass of the moving parts (plate, rods, piston), kg
--   Ia     allowable moment in vertical mounting, Nm
--   BigIA  rated moment of the slide bearings, kg.mm (NQAYM only)
--   BigA   front bushing to the plate's rear face, mm
--   B      slide bearing's moment centre to the plate's rear face, mm (NQAYM only)
--   C      bending rating of one guide rod at its bushing, kg
--   L      span of the two ball bushings of one rod, mm
--
-- NQAX: twin-bore guided cylinders, bores 12 to 100 mm, constants by model alone
-- ("select <column> from NQAX where SeriesName=?"):
--   A, B   the guide's catalogue law in horizontal mounting: allowable mass A ln(st + L1) + B, kg,
--          st + L1 in mm (A < 0: the allowance falls with the overhang)
--   C      guide-rod pitch, mm            Imax  allowable moment in vertical mounting, kg.mm
--   Vmax   highest speed at the stroke end, mm/s
--   r      load factor of the thrust      D     bore of each of the two pistons, mm
--   Ea     allowable kinetic energy of the load at the stroke end, J
-- Strokes: parameter 20 (NQAXM12, NQAXM16), 21 (NQAXM20, NQAXM25), 22 (NQAXM32 and larger).

CREATE TABLE NQAY (
    SeriesName TEXT NOT NULL,
    st    REAL NOT NULL,
    BigD  REAL NOT NULL CHECK (BigD > 0),
    r     REAL NOT NULL CHECK (r > 0 AND r <= 1),
    Ea    REAL NOT NULL CHECK (Ea > 0),
    L3    REAL NOT NULL CHECK (L3 > 0),
    Lo    REAL NOT NULL CHECK (Lo > 0),
    H     REAL NOT NULL CHECK (H >= 0),
    d     REAL NOT NULL CHECK (d > 0),
    T     REAL NOT NULL CHECK (T > 0),
    S     REAL NOT NULL CHECK (S > 0),
    FA    REAL NOT NULL CHECK (FA > 0),
    mk    REAL NOT NULL CHECK (mk > 0),
    Ia    REAL NOT NULL CHECK (Ia > 0),
    BigIA REAL NOT NULL CHECK (BigIA >= 0),
    BigA  REAL NOT NULL CHECK (BigA > 0),
    B     REAL NOT NULL CHECK (B > 0),
    C     REAL NOT NULL CHECK (C > 0),
    L     REAL NOT NULL CHECK (L > 0),
    UNIQUE (SeriesName, st)
);

-- One size's values, then crossed with the strokes of the list below.
CREATE TEMP TABLE NQAYSize (
    SeriesName TEXT, BigD REAL, r REAL, Ea REAL, L3 REAL, Lo REAL, H REAL, d REAL, T REAL, S REAL,
    FA REAL, mk REAL, Ia REAL, BigIA REAL, BigA REAL, B REAL, C REAL, L REAL
);
INSERT INTO NQAYSize VALUES
    ('NQAYM20', 20, 0.6, 0.11,  54,  75, 20, 10, 10,  83, 36, 0.16,  1.5,  450, 20, 18,  40, 40),
    ('NQAYM25', 25, 0.6, 0.18,  64,  80, 24, 12, 12,  93, 42, 0.24,  2.5,  700, 22, 20,  55, 46),
    ('NQAYM32', 32, 0.6, 0.29,  78,  95, 30, 16, 12, 112, 48, 0.42,  4.5, 1300, 25, 24,  90, 54),
    ('NQAYM40', 40, 0.6, 0.52,  86, 100, 32, 16, 12, 120, 54, 0.52,  7.0, 1700, 27, 26, 100, 60),
    ('NQAYM50', 50, 0.6, 0.91, 110, 115, 38, 20, 16, 148, 64, 0.90, 12.0, 3000, 30, 30, 150, 72),
    ('NQAYM63', 63, 0.6, 1.54, 124, 120, 42, 20, 16, 162, 78, 1.15, 20.0, 4200, 33, 34, 170, 80),
    ('NQAYL20', 20, 0.6, 0.11,  54,  75, 20, 10, 10,  83, 36, 0.18,  1.5,    0, 20, 18,  40, 40),
    ('NQAYL25', 25, 0.6, 0.18,  64,  80, 24, 12, 12,  93, 42, 0.27,  2.5,    0, 22, 20,  55, 46),
    ('NQAYL32', 32, 0.6, 0.29,  78,  95, 30, 16, 12, 112, 48, 0.45,  4.5,    0, 25, 24,  90, 54),
    ('NQAYL40', 40, 0.6, 0.52,  86, 100, 32, 16, 12, 120, 54, 0.55,  7.0,    0, 27, 26, 100, 60),
    ('NQAYL50', 50, 0.6, 0.91, 110, 115, 38, 20, 16, 148, 64, 0.95, 12.0,    0, 30, 30, 150, 72),
    ('NQAYL63', 63, 0.6, 1.54, 124, 120, 42, 20, 16, 162, 78, 1.20, 20.0,    0, 33, 34, 170, 80),
    ('NQAYA20', 20, 0.6, 0.11,  54,  85, 20, 10, 10,  83, 36, 0.19,  1.8,    0, 20, 18,  48, 50),
    ('NQAYA25', 25, 0.6, 0.18,  64,  90, 24, 12, 12,  93, 42, 0.29,  3.0,    0, 22, 20,  66, 56),
    ('NQAYA32', 32, 0.6, 0.29,  78, 105, 30, 16, 12, 112, 48, 0.48,  5.4,    0, 25, 24, 108, 66),
    ('NQAYA40', 40, 0.6, 0.52,  86, 110, 32, 16, 12, 120, 54, 0.58,  8.4,    0, 27, 26, 120, 72),
    ('NQAYA50', 50, 0.6, 0.91, 110, 125, 38, 20, 16, 148, 64, 1.00, 14.4,    0, 30, 30, 180, 86),
    ('NQAYA63', 63, 0.6, 1.54, 124, 130, 42, 20, 16, 162, 78, 1.26, 24.0,    0, 33, 34, 204, 96);

INSERT INTO NQAY (SeriesName, st, BigD, r, Ea, L3, Lo, H, d, T, S, FA, mk, Ia, BigIA, BigA, B, C, L)
    SELECT z.SeriesName, p.NumPopData, z.BigD, z.r, z.Ea, z.L3, z.Lo, z.H, z.d, z.T, z.S, z.FA, z.mk, z.Ia,
           z.BigIA, z.BigA, z.B, z.C, z.L
    FROM NQAYSize z, PopularList p
    WHERE p.List = 'short strokes' AND p.UnitCategoryID = 2 AND p.SubUnitCategoryID = 1;

CREATE TABLE NQAX (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    A    REAL NOT NULL CHECK (A < 0),
    B    REAL NOT NULL CHECK (B > 0),
    C    REAL NOT NULL CHECK (C > 0),
    Imax REAL NOT NULL CHECK (Imax > 0),
    Vmax REAL NOT NULL CHECK (Vmax > 0),
    r    REAL NOT NULL CHECK (r > 0 AND r <= 1),
    D    REAL NOT NULL CHECK (D > 0),
    Ea   REAL NOT NULL CHECK (Ea > 0)
);

-- The guide law allows m10 at st + L1 = 10 mm and 0.4 m10 at 100 mm: A = -0.6 m10 / ln 10,
-- B = 1.6 m10 (m10 from 2 kg for NQAXM12 to 100 kg for NQAXM100); beyond about 1.4 m it allows nothing.
INSERT INTO NQAX (SeriesName, A, B, C, Imax, Vmax, r, D, Ea) VALUES
    ('NQAXM12',   -0.5212,   3.2,  30,   40, 500, 0.6,  12, 0.04),
    ('NQAXM16',   -0.9120,   5.6,  36,   70, 500, 0.6,  16, 0.07),
    ('NQAXM20',   -1.4332,   8.8,  44,  120, 500, 0.6,  20, 0.11),
    ('NQAXM25',   -2.0846,  12.8,  52,  200, 500, 0.6,  25, 0.18),
    ('NQAXM32',   -3.3875,  20.8,  64,  350, 500, 0.6,  32, 0.29),
    ('NQAXM40',   -5.2115,  32.0,  76,  560, 500, 0.6,  40, 0.52),
    ('NQAXM50',   -7.8173,  48.0,  92,  900, 400, 0.6,  50, 0.91),
    ('NQAXM63',  -11.726,   72.0, 110, 1500, 400, 0.6,  63, 1.54),
    ('NQAXM80',  -18.240,  112.0, 136, 2500, 350, 0.6,  80, 2.70),
    ('NQAXM100', -26.058,  160.0, 164, 4000, 350, 0.6, 100, 4.20);

-- ---- unit rows of NQAY (45); NQAX (46) copies all but the stroke lists.

-- Pressure, stroke, speed and load as the NQI form has them (48_nqi.sql); the offsets L1 and L2.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum)
    SELECT 45, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit, Avail_DecPoint, InputMin,
           InputMax, Confine, LanId, DefNum
    FROM ParaInfo WHERE SeriesID = 44 AND ParaId IN (10, 20, 30, 40);
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (45,  50, 0,  2, 1, 1, 1, 0, 1000, 3, 1033, 10),
    (45,  50, 0,  2, 2, 0, 2, 0, 100, 3, 1033, 1),
    (45,  50, 0,  2, 3, 0, 4, 0, 1, 3, 1033, 0.01),
    (45,  50, 0,  2, 4, 0, 2, 0, 39.37, 3, 1033, 0.5),
    (45,  60, 0,  2, 1, 1, 1, 0, 1000, 3, 1033, 10),
    (45,  60, 0,  2, 2, 0, 2, 0, 100, 3, 1033, 1),
    (45,  60, 0,  2, 3, 0, 4, 0, 1, 3, 1033, 0.01),
    (45,  60, 0,  2, 4, 0, 2, 0, 39.37, 3, 1033, 0.5);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (45,  10, 'pressure',      NULL),
    (45,  20, 'short strokes', NULL),
    (45,  30, 'speed',         NULL),
    (45,  40, 'load mass',     NULL),
    (45,  50, 'overhang',      NULL),
    (45,  60, 'overhang',      NULL);

INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (45,  1, 'Operating pressure',  1, 1, 1),
    (45,  2, 'Stroke',  2, 2, 1),
    (45,  3, 'Mean speed',  3, 3, 1),
    (45,  4, 'Load mass',  4, 4, 1),
    (45,  5, 'Load offset L1',  5, 2, 1),
    (45,  6, 'Load offset L2',  6, 2, 1),
    (45,  7, 'Result: pressure',  8, 1, 1),
    (45,  8, 'Result: speed',  9, 3, 1),
    (45, 10, 'Result: load mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (45,  10,  1),
    (45,  20, 21),
    (45,  30,  3),
    (45,  40,  4),
    (45,  50,  5),
    (45,  60,  6);

-- NQAX: the same inputs; the stroke lists by size (the first 6, 8 or all short strokes).
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum)
    SELECT 46, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit, Avail_DecPoint, InputMin,
           InputMax, Confine, LanId, DefNum
    FROM ParaInfo WHERE SeriesID = 45 AND ParaId <> 20;
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum)
    SELECT 46, v.ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit, Avail_DecPoint, InputMin,
           InputMax, Confine, LanId, DefNum
    FROM ParaInfo, (SELECT 20 AS ParaId UNION ALL SELECT 21 UNION ALL SELECT 22) v
    WHERE SeriesID = 45 AND ParaInfo.ParaId = 20;

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (46,  10, 'pressure',      NULL),
    (46,  20, 'short strokes', 6),
    (46,  21, 'short strokes', 8),
    (46,  22, 'short strokes', NULL),
    (46,  30, 'speed',         NULL),
    (46,  40, 'load mass',     NULL),
    (46,  50, 'overhang',      NULL),
    (46,  60, 'overhang',      NULL);

INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID)
    SELECT 46, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID
    FROM SeriesDetail WHERE SeriesID = 45;

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (46,  10,  1),
    (46,  20, 21),
    (46,  21, 22),
    (46,  22, 23),
    (46,  30,  3),
    (46,  40,  4),
    (46,  50,  5),
    (46,  60,  6);

-- Scheme 0 shows every item in its catalogue unit, scheme 1 in inch-pound units, scheme 2 in bar and m/s.
INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID)
    SELECT s.SchemeID, d.SeriesID, d.ItemID, d.DefUnitCategoryID,
           CASE s.SchemeID
               WHEN 0 THEN 1
               WHEN 1 THEN CASE d.DefUnitCategoryID WHEN 4 THEN 3 ELSE 4 END
               ELSE CASE d.DefUnitCategoryID WHEN 1 THEN 2 WHEN 3 THEN 2 ELSE 1 END
           END
    FROM SeriesDetail d, (SELECT 0 AS SchemeID UNION ALL SELECT 1 UNION ALL SELECT 2) s
    WHERE d.SeriesID IN (45, 46);
