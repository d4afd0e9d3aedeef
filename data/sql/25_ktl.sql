-- KTL: the constants the KTL form reads for the calculation library, one column per constant.
--
-- One row per model and cushion ks: Delta is asked by cushion, everything else by model alone (the
-- same in both rows of a model). No constant depends on the stroke: the guide's allowable moments are
-- rated for the longest stroke of the model.
--
-- Meanings and units (docs/calculation-library.md, "KTL"):
--   wmax   load mass the guide carries centred on the table, kg
--   A1     distance from the guide centre to the table top, normal to the table, mm
--   A2     mass of the moving parts (table, rod, piston), kg
--   BigD   bore, mm, the size in the model's name (a plain constant): lifted vertically, the load
--          may weigh what half the thrust holds once it holds the moving parts
--   B1     allowable kinetic energy at the stroke end, J (the end stop takes it, whichever cushion)
--   Mpmax, Mymax, Mrmax  allowable pitch, yaw and roll moment of the guide, Nm
--   Delta  cushion coefficient: peak deceleration of the stop in g per m/s of collision speed, s/m
-- Cushions: ks 1 rubber bumper, ks 2 air cushion.

CREATE TABLE KTL (
    SeriesName TEXT    NOT NULL,
    ks         INTEGER NOT NULL,
    wmax       REAL    NOT NULL,
    A1         REAL    NOT NULL,
    A2         REAL    NOT NULL,
    B1         REAL    NOT NULL,
    Mpmax      REAL    NOT NULL,
    Mymax      REAL    NOT NULL,
    Mrmax      REAL    NOT NULL,
    Delta      REAL    NOT NULL,
    BigD       REAL    NOT NULL CHECK (BigD = CAST(ltrim(substr(SeriesName, 4), ' J') AS REAL)),
    UNIQUE (SeriesName, ks)
);

INSERT INTO KTL (SeriesName, ks, wmax, A1, A2, B1, Mpmax, Mymax, Mrmax, Delta, BigD) VALUES
    ('KTL8', 1, 2.0, 9.5, 0.05, 0.04, 1.2, 1.2, 1.6, 40, 8),
    ('KTL8', 2, 2.0, 9.5, 0.05, 0.04, 1.2, 1.2, 1.6, 8, 8),
    ('KTL12', 1, 4.0, 12.0, 0.1, 0.08, 2.8, 2.8, 3.8, 40, 12),
    ('KTL12', 2, 4.0, 12.0, 0.1, 0.08, 2.8, 2.8, 3.8, 8, 12),
    ('KTL16', 1, 7.0, 14.5, 0.17, 0.15, 5.4, 5.4, 7.2, 40, 16),
    ('KTL16', 2, 7.0, 14.5, 0.17, 0.15, 5.4, 5.4, 7.2, 8, 16),
    ('KTL20', 1, 12.0, 17.0, 0.28, 0.25, 9.6, 9.6, 12.8, 40, 20),
    ('KTL20', 2, 12.0, 17.0, 0.28, 0.25, 9.6, 9.6, 12.8, 8, 20),
    ('KTL25', 1, 18.0, 20.5, 0.42, 0.4, 16.0, 16.0, 21.0, 40, 25),
    ('KTL25', 2, 18.0, 20.5, 0.42, 0.4, 16.0, 16.0, 21.0, 8, 25);
