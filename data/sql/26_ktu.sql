-- KTU: the constants the KTU form reads for the calculation library, one column per constant.
--
-- One row per model and cushion ks: Vamax, Ea and Delta are asked by cushion, the others by model
-- alone (the same in every row of a model).
--
-- Meanings and units (docs/calculation-library.md, "KTV and KTU"):
--   Vamax  highest mean speed with the cushion, mm/s (the speed row's maximum)
--   Ea     allowable kinetic energy of the cushion, J
--   Wmax1  load mass the guide carries centred on the table, kg
--   A1     distance from the guide centre to the table top, normal to the table, mm
--   A2     distance from the guide centre to the load reference, along the stroke, mm
--   A3     mass of the moving parts (table, rod, piston), kg
--   BigD   bore, mm, the size in the model's name (a plain constant): lifted vertically, the load
--          may weigh what half the thrust holds once it holds the moving parts
--   Mpmax, Mymax, Mrmax  allowable pitch, yaw and roll moment of the guide, Nm
--   Delta  cushion coefficient: peak deceleration of the stop in g per m/s of collision speed, s/m
-- Cushions: ks 1 rubber bumper, ks 2 air cushion (KTU12 only), ks 3 shock absorber.

CREATE TABLE KTU (
    SeriesName TEXT    NOT NULL,
    ks         INTEGER NOT NULL,
    Vamax      REAL    NOT NULL,
    Ea         REAL    NOT NULL,
    Wmax1      REAL    NOT NULL,
    A1         REAL    NOT NULL,
    A2         REAL    NOT NULL,
    A3         REAL    NOT NULL,
    Mpmax      REAL    NOT NULL,
    Mymax      REAL    NOT NULL,
    Mrmax      REAL    NOT NULL,
    Delta      REAL    NOT NULL,
    BigD       REAL    NOT NULL CHECK (BigD = CAST(ltrim(substr(SeriesName, 4), ' J') AS REAL)),
    UNIQUE (SeriesName, ks)
);

INSERT INTO KTU (SeriesName, ks, Vamax, Ea, Wmax1, A1, A2, A3, Mpmax, Mymax, Mrmax, Delta, BigD) VALUES
    ('KTU6', 1, 300, 0.015, 0.8, 7.0, 9, 0.04, 0.4, 0.4, 0.55, 40, 6),
    ('KTU6', 3, 500, 0.06, 0.8, 7.0, 9, 0.04, 0.4, 0.4, 0.55, 4, 6),
    ('KTU8', 1, 300, 0.03, 1.5, 8.5, 11, 0.07, 0.8, 0.8, 1.1, 40, 8),
    ('KTU8', 3, 500, 0.12, 1.5, 8.5, 11, 0.07, 0.8, 0.8, 1.1, 4, 8),
    ('KTU12', 1, 300, 0.08, 4.0, 12.0, 15, 0.15, 2.4, 2.4, 3.2, 40, 12),
    ('KTU12', 2, 500, 0.16, 4.0, 12.0, 15, 0.15, 2.4, 2.4, 3.2, 8, 12),
    ('KTU12', 3, 500, 0.32, 4.0, 12.0, 15, 0.15, 2.4, 2.4, 3.2, 4, 12);
