-- KTV: the constants the KTV form reads for the calculation library, one column per constant.
--
-- One row per model and cushion ks: Vamax, Ea, Wmax1 and Delta are asked by cushion, the others by
-- model alone (the same in both rows of a model). Wmax1 is the guide's rating, the same for both
-- cushions.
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
-- Cushions: ks 1 rubber bumper, ks 2 air cushion.

CREATE TABLE KTV (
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

INSERT INTO KTV (SeriesName, ks, Vamax, Ea, Wmax1, A1, A2, A3, Mpmax, Mymax, Mrmax, Delta, BigD) VALUES
    ('KTV4', 1, 300, 0.005, 0.3, 5.0, 7, 0.01, 0.15, 0.15, 0.2, 40, 4),
    ('KTV4', 2, 500, 0.012, 0.3, 5.0, 7, 0.01, 0.15, 0.15, 0.2, 8, 4),
    ('KTV6', 1, 300, 0.01, 0.6, 6.5, 9, 0.02, 0.35, 0.35, 0.45, 40, 6),
    ('KTV6', 2, 500, 0.025, 0.6, 6.5, 9, 0.02, 0.35, 0.35, 0.45, 8, 6),
    ('KTV8', 1, 300, 0.02, 1.0, 8.0, 11, 0.035, 0.6, 0.6, 0.8, 40, 8),
    ('KTV8', 2, 500, 0.05, 1.0, 8.0, 11, 0.035, 0.6, 0.6, 0.8, 8, 8);
