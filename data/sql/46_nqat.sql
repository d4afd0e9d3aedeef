-- NQAT: guided cylinders with a plate on two guide rods, bores 50 and 80 mm, lifting or carrying a
-- load on the plate, or stopping transferred work with the plate's absorber. The series table, and
-- the unit parameters, popular values and unit-scheme items of series 31.
--
-- The form reads mk, Wa, A, B and FB by model and stroke, the other constants by model alone: one row
-- per model and stroke of its lists, the plain constants repeated in every row of a model.
--
-- Meanings and units (docs/calculation-library.md):
--   mk      moving parts at this stroke: plate, rods and piston (M1 + M3 + M2 x st), kg
--   Ea      kinetic energy the bumpers take at the stroke end, J
--   BigD    bore, mm                     Smalld  piston-rod diameter, mm
--   Wa      moment the plate takes, Nm (the rods' end moment and bushing couple, both rods)
--   A       span between the two bushings of one guide rod, mm
--   B       guide-rod diameter, mm       FB      allowable radial load of one bushing, N
--   L0      front bushing to the plate's centre at stroke 0, mm
--   Pitch   between the two guide rods' axes, mm (by model): a weight beside the plate's centre
--           twists the plate, and the rods take the twist as opposite forces over this pitch; the
--           rods clear the bore, so it exceeds bore and rod diameter together
--   mh1     heaviest transferred work the stopper is catalogued for, kg
--   AL      stroke of the plate's absorber, mm      E0  energy the absorber takes, J
--   M1      plate, kg   M2  rods per mm of stroke (steel), kg/mm   M3  piston, kg (their sum is mk)
--   FA      allowable axial load on the plate, N; FC plate thickness, mm (outline, not read)
-- Strokes: parameter 20 (vertical and horizontal), 21 (stopper).

CREATE TABLE NQAT (
    SeriesName TEXT NOT NULL,
    st     REAL NOT NULL CHECK (st > 0),
    mk     REAL NOT NULL CHECK (mk > 0),
    Ea     REAL NOT NULL CHECK (Ea > 0),
    BigD   REAL NOT NULL CHECK (BigD > 0),
    Smalld REAL NOT NULL CHECK (Smalld > 0 AND Smalld < BigD),
    Wa     REAL NOT NULL CHECK (Wa > 0),
    A      REAL NOT NULL CHECK (A > 0),
    B      REAL NOT NULL CHECK (B > 0),
    L0     REAL NOT NULL CHECK (L0 > 0),
    mh1    REAL NOT NULL CHECK (mh1 > 0),
    M1     REAL NOT NULL CHECK (M1 > 0),
    FB     REAL NOT NULL CHECK (FB > 0),
    M2     REAL NOT NULL CHECK (M2 > 0),
    FA     REAL NOT NULL CHECK (FA > 0),
    AL     REAL NOT NULL CHECK (AL > 0),
    M3     REAL NOT NULL CHECK (M3 > 0),
    FC     REAL NOT NULL CHECK (FC > 0),
    E0     REAL NOT NULL CHECK (E0 > 0),
    Pitch  REAL NOT NULL CHECK (Pitch > BigD + B),
    UNIQUE (SeriesName, st)
);

INSERT INTO NQAT (SeriesName, st, mk, Ea, BigD, Smalld, Wa, A, B, L0, mh1, M1, FB, M2, FA, AL, M3, FC, E0, Pitch) VALUES
    ('NQAT50', 5, 1.2370, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT50', 10, 1.2740, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT50', 15, 1.3110, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT50', 20, 1.3480, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT50', 25, 1.3850, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT50', 30, 1.4220, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT50', 40, 1.4960, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT50', 50, 1.5700, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT50', 75, 1.7550, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT50', 100, 1.9400, 0.9, 50, 20, 144.00, 60, 20, 40, 30, 0.7, 1200, 0.0074, 3000, 10, 0.5, 15, 3, 110),
    ('NQAT80', 5, 2.6578, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150),
    ('NQAT80', 10, 2.7156, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150),
    ('NQAT80', 15, 2.7734, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150),
    ('NQAT80', 20, 2.8312, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150),
    ('NQAT80', 25, 2.8890, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150),
    ('NQAT80', 30, 2.9468, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150),
    ('NQAT80', 40, 3.0624, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150),
    ('NQAT80', 50, 3.1780, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150),
    ('NQAT80', 75, 3.4670, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150),
    ('NQAT80', 100, 3.7560, 2.0, 80, 25, 306.80, 80, 25, 50, 60, 1.5, 2000, 0.01156, 6000, 15, 1.1, 20, 8, 150);

-- Inputs by unit item (ParaId = Tag x 10): 10 pressure, 20 and 21 the stroke lists, 30 mean speed,
-- 40 load mass, 50 and 60 the offsets L1 and L2, 70 transfer mass, 80 transfer speed, 90 height L.
-- The transfer speed is held in m/min, the default unit of the result parameter 931 that shows it.
INSERT INTO ParaInfo (SeriesID, ParaId, ParaType, UnitCategoryID, SubUnitCategoryID, IsDefaultUnit,
                      Avail_DecPoint, InputMin, InputMax, Confine, LanId, DefNum) VALUES
    (31,  10, 0, 1, 1, 1, 3, 0.1, 1, 3, 1033, 0.5),
    (31,  10, 0, 1, 2, 0, 2, 1, 10, 3, 1033, 5),
    (31,  10, 0, 1, 3, 0, 0, 100, 1000, 3, 1033, 500),
    (31,  10, 0, 1, 4, 0, 1, 14.6, 145, 3, 1033, 70),
    (31,  10, 0, 1, 5, 0, 2, 1.02, 10.19, 3, 1033, 5),
    (31,  20, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (31,  20, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (31,  21, 0, 2, 1, 1, 0, 1, 1000, 3, 1033, 10),
    (31,  21, 0, 2, 4, 0, 2, 0.04, 39.37, 3, 1033, 0.39),
    (31,  30, 0, 3, 1, 1, 0, 10, 1000, 3, 1033, 100),
    (31,  30, 0, 3, 2, 0, 3, 0.01, 1, 3, 1033, 0.1),
    (31,  30, 0, 3, 3, 0, 2, 0.6, 60, 3, 1033, 6),
    (31,  30, 0, 3, 4, 0, 2, 0.4, 39.37, 3, 1033, 4),
    (31,  40, 0, 4, 1, 1, 3, 0, 500, 3, 1033, 1),
    (31,  40, 0, 4, 2, 0, 0, 0, 500000, 3, 1033, 1000),
    (31,  40, 0, 4, 3, 0, 3, 0, 1102.3, 3, 1033, 2),
    (31,  50, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (31,  50, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (31,  50, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (31,  50, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (31,  60, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (31,  60, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (31,  60, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (31,  60, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5),
    (31,  70, 0, 4, 1, 1, 3, 0, 500, 3, 1033, 1),
    (31,  70, 0, 4, 2, 0, 0, 0, 500000, 3, 1033, 1000),
    (31,  70, 0, 4, 3, 0, 3, 0, 1102.3, 3, 1033, 2),
    (31,  80, 0, 3, 1, 0, 0, 1, 1000, 3, 1033, 100),
    (31,  80, 0, 3, 3, 1, 2, 0.06, 60, 3, 1033, 6),
    (31,  90, 0, 2, 1, 1, 1, 0, 500, 3, 1033, 10),
    (31,  90, 0, 2, 2, 0, 2, 0, 50, 3, 1033, 1),
    (31,  90, 0, 2, 3, 0, 4, 0, 0.5, 3, 1033, 0.01),
    (31,  90, 0, 2, 4, 0, 2, 0, 19.68, 3, 1033, 0.5);

INSERT INTO PopularCopy (SeriesID, ParaID, List, Entries) VALUES
    (31,  10, 'pressure',      NULL),
    (31,  20, 'ktl strokes',   8),
    (31,  21, 'short strokes', 6),
    (31,  30, 'speed',         NULL),
    (31,  40, 'load mass',     NULL),
    (31,  50, 'overhang',      NULL),
    (31,  60, 'overhang',      NULL),
    (31,  70, 'load mass',     NULL),
    (31,  90, 'overhang',      NULL);

-- Conveyor speeds.
INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo, NumPopData, LanID) VALUES
    (31,  80, 3, 1, 1, 100, 1033), (31,  80, 3, 1, 2, 200, 1033), (31,  80, 3, 1, 3, 300, 1033),
    (31,  80, 3, 1, 4, 400, 1033), (31,  80, 3, 1, 5, 500, 1033),
    (31,  80, 3, 3, 1, 5, 1033), (31,  80, 3, 3, 2, 10, 1033), (31,  80, 3, 3, 3, 15, 1033),
    (31,  80, 3, 3, 4, 20, 1033), (31,  80, 3, 3, 5, 30, 1033);

-- Unit-scheme items: inputs 1 to 9 by Tag, results 10 pressure, 11 speed, 13 load mass, 15 transfer
-- speed, 16 transfer mass. The transfer speed is typed in mm/s and shown as a result in m/min.
INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, DefSubUnitCategoryID) VALUES
    (31,  1, 'Operating pressure',  1, 1, 1),
    (31,  2, 'Stroke',  2, 2, 1),
    (31,  3, 'Mean speed',  3, 3, 1),
    (31,  4, 'Load mass',  4, 4, 1),
    (31,  5, 'Offset L1',  5, 2, 1),
    (31,  6, 'Offset L2',  6, 2, 1),
    (31,  7, 'Transfer mass', 7, 4, 1),
    (31,  8, 'Transfer speed', 3, 3, 1),
    (31,  9, 'Height L', 11, 2, 1),
    (31, 10, 'Result: pressure',  8, 1, 1),
    (31, 11, 'Result: speed',  9, 3, 1),
    (31, 13, 'Result: load mass', 10, 4, 1),
    (31, 15, 'Result: transfer speed', 9, 3, 3),
    (31, 16, 'Result: transfer mass', 10, 4, 1);

INSERT INTO SeriesItems (SeriesID, ParaID, ItemTag) VALUES
    (31,  10,  1), (31,  20, 21), (31,  21, 22), (31,  30,  3), (31,  40,  4), (31,  50,  5), (31,  60,  6),
    (31,  70,  7), (31,  80,  3), (31,  90, 11);

INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, SubUnitCategoryID) VALUES
    (0, 31,  1, 1, 1), (0, 31,  2, 2, 1), (0, 31,  3, 3, 1), (0, 31,  4, 4, 1), (0, 31,  5, 2, 1),
    (0, 31,  6, 2, 1), (0, 31,  7, 4, 1), (0, 31,  8, 3, 1), (0, 31,  9, 2, 1), (0, 31, 10, 1, 1),
    (0, 31, 11, 3, 1), (0, 31, 13, 4, 1), (0, 31, 15, 3, 3), (0, 31, 16, 4, 1),
    (1, 31,  1, 1, 4), (1, 31,  2, 2, 4), (1, 31,  3, 3, 4), (1, 31,  4, 4, 3), (1, 31,  5, 2, 4),
    (1, 31,  6, 2, 4), (1, 31,  7, 4, 3), (1, 31,  8, 3, 1), (1, 31,  9, 2, 4), (1, 31, 10, 1, 4),
    (1, 31, 11, 3, 4), (1, 31, 13, 4, 3), (1, 31, 15, 3, 3), (1, 31, 16, 4, 3);
