-- KTR: the constants the KTR form reads for the calculation library, one column per constant.
--
-- Vamax, Emax and Delta are asked by cushion ks, A1 and the three allowable moments by stroke st,
-- Wmax, A2 and A4 by model alone. Each row answers exactly one qualifier; the plain constants repeat
-- in every row of a model with the same values. The model "KTR J6" is named with its blank.
--
-- Meanings and units (docs/calculation-library.md, "KTR and KTE"):
--   Vamax  highest mean speed with the cushion, mm/s (the speed row's maximum)
--   Emax   allowable kinetic energy of the cushion, J (the energy row's limit)
--   Wmax   load mass the guide carries centred on the table, kg
--   A1     arm along the stroke from the guide centre to the load reference with the table out at the
--          stroke, mm (the table runs out of the body: the arm grows with the stroke)
--   A2     distance from the guide centre to the table top, normal to the table, mm
--   A4     mass of the moving parts (table, rod, piston), kg
--   BigD   bore, mm, the size in the model's name (a plain constant): lifted vertically, the load
--          may weigh what half the thrust holds once it holds the moving parts
--   Mpmax, Mymax, Mrmax  allowable pitch, yaw and roll moment with the table out at the stroke, Nm
--   Delta  cushion coefficient: peak deceleration of the stop in g per m/s of collision speed, s/m
-- Cushions: ks 1 rubber bumper (every model), ks 2 air cushion (KTR10 and larger), ks 3 shock
-- absorber (KTR6 and larger). The strokes are those of the stroke lists (parameters 20 to 23).

CREATE TABLE KTR (
    SeriesName TEXT    NOT NULL,
    ks         INTEGER NULL,
    st         REAL    NULL,
    Vamax      REAL    NULL,
    Emax       REAL    NULL,
    Wmax       REAL    NOT NULL,
    A1         REAL    NULL,
    A2         REAL    NOT NULL,
    A4         REAL    NOT NULL,
    Mpmax      REAL    NULL,
    Mymax      REAL    NULL,
    Mrmax      REAL    NULL,
    Delta      REAL    NULL,
    BigD       REAL    NOT NULL CHECK (BigD = CAST(ltrim(substr(SeriesName, 4), ' J') AS REAL)),
    CHECK ((ks IS NOT NULL) + (st IS NOT NULL) = 1),
    CHECK (ks IS NULL OR (Vamax IS NOT NULL AND Emax IS NOT NULL AND Delta IS NOT NULL)),
    CHECK (st IS NULL OR (A1 IS NOT NULL AND Mpmax IS NOT NULL AND Mymax IS NOT NULL AND Mrmax IS NOT NULL)),
    UNIQUE (SeriesName, ks),
    UNIQUE (SeriesName, st)
);

INSERT INTO KTR (SeriesName, ks, st, Vamax, Emax, Wmax, A1, A2, A4, Mpmax, Mymax, Mrmax, Delta, BigD) VALUES
    ('KTR J6', 1, NULL, 300, 0.01, 0.5, NULL, 6.0, 0.03, NULL, NULL, NULL, 40, 6),
    ('KTR J6', NULL, 10, NULL, NULL, 0.5, 18, 6.0, 0.03, 0.234, 0.234, 0.328, NULL, 6),
    ('KTR J6', NULL, 20, NULL, NULL, 0.5, 28, 6.0, 0.03, 0.221, 0.221, 0.309, NULL, 6),
    ('KTR J6', NULL, 30, NULL, NULL, 0.5, 38, 6.0, 0.03, 0.208, 0.208, 0.292, NULL, 6),
    ('KTR6', 1, NULL, 300, 0.015, 0.8, NULL, 7.0, 0.04, NULL, NULL, NULL, 40, 6),
    ('KTR6', 3, NULL, 500, 0.06, 0.8, NULL, 7.0, 0.04, NULL, NULL, NULL, 4, 6),
    ('KTR6', NULL, 10, NULL, NULL, 0.8, 19, 7.0, 0.04, 0.375, 0.375, 0.516, NULL, 6),
    ('KTR6', NULL, 20, NULL, NULL, 0.8, 29, 7.0, 0.04, 0.353, 0.353, 0.485, NULL, 6),
    ('KTR6', NULL, 30, NULL, NULL, 0.8, 39, 7.0, 0.04, 0.333, 0.333, 0.458, NULL, 6),
    ('KTR8', 1, NULL, 300, 0.03, 1.5, NULL, 8.5, 0.07, NULL, NULL, NULL, 40, 8),
    ('KTR8', 3, NULL, 500, 0.12, 1.5, NULL, 8.5, 0.07, NULL, NULL, NULL, 4, 8),
    ('KTR8', NULL, 10, NULL, NULL, 1.5, 21, 8.5, 0.07, 0.75, 0.75, 1.031, NULL, 8),
    ('KTR8', NULL, 20, NULL, NULL, 1.5, 31, 8.5, 0.07, 0.706, 0.706, 0.971, NULL, 8),
    ('KTR8', NULL, 30, NULL, NULL, 1.5, 41, 8.5, 0.07, 0.667, 0.667, 0.917, NULL, 8),
    ('KTR8', NULL, 40, NULL, NULL, 1.5, 51, 8.5, 0.07, 0.632, 0.632, 0.868, NULL, 8),
    ('KTR8', NULL, 50, NULL, NULL, 1.5, 61, 8.5, 0.07, 0.6, 0.6, 0.825, NULL, 8),
    ('KTR10', 1, NULL, 300, 0.05, 2.5, NULL, 10.0, 0.1, NULL, NULL, NULL, 40, 10),
    ('KTR10', 2, NULL, 500, 0.1, 2.5, NULL, 10.0, 0.1, NULL, NULL, NULL, 8, 10),
    ('KTR10', 3, NULL, 500, 0.2, 2.5, NULL, 10.0, 0.1, NULL, NULL, NULL, 4, 10),
    ('KTR10', NULL, 10, NULL, NULL, 2.5, 23, 10.0, 0.1, 1.312, 1.312, 1.781, NULL, 10),
    ('KTR10', NULL, 20, NULL, NULL, 2.5, 33, 10.0, 0.1, 1.235, 1.235, 1.676, NULL, 10),
    ('KTR10', NULL, 30, NULL, NULL, 2.5, 43, 10.0, 0.1, 1.167, 1.167, 1.583, NULL, 10),
    ('KTR10', NULL, 40, NULL, NULL, 2.5, 53, 10.0, 0.1, 1.105, 1.105, 1.5, NULL, 10),
    ('KTR10', NULL, 50, NULL, NULL, 2.5, 63, 10.0, 0.1, 1.05, 1.05, 1.425, NULL, 10),
    ('KTR12', 1, NULL, 300, 0.08, 4.0, NULL, 12.0, 0.15, NULL, NULL, NULL, 40, 12),
    ('KTR12', 2, NULL, 500, 0.16, 4.0, NULL, 12.0, 0.15, NULL, NULL, NULL, 8, 12),
    ('KTR12', 3, NULL, 500, 0.32, 4.0, NULL, 12.0, 0.15, NULL, NULL, NULL, 4, 12),
    ('KTR12', NULL, 10, NULL, NULL, 4.0, 25, 12.0, 0.15, 2.25, 2.25, 3, NULL, 12),
    ('KTR12', NULL, 20, NULL, NULL, 4.0, 35, 12.0, 0.15, 2.118, 2.118, 2.824, NULL, 12),
    ('KTR12', NULL, 30, NULL, NULL, 4.0, 45, 12.0, 0.15, 2, 2, 2.667, NULL, 12),
    ('KTR12', NULL, 40, NULL, NULL, 4.0, 55, 12.0, 0.15, 1.895, 1.895, 2.526, NULL, 12),
    ('KTR12', NULL, 50, NULL, NULL, 4.0, 65, 12.0, 0.15, 1.8, 1.8, 2.4, NULL, 12),
    ('KTR12', NULL, 75, NULL, NULL, 4.0, 90, 12.0, 0.15, 1.6, 1.6, 2.133, NULL, 12),
    ('KTR16', 1, NULL, 300, 0.14, 7.0, NULL, 14.5, 0.26, NULL, NULL, NULL, 40, 16),
    ('KTR16', 2, NULL, 500, 0.3, 7.0, NULL, 14.5, 0.26, NULL, NULL, NULL, 8, 16),
    ('KTR16', 3, NULL, 500, 0.6, 7.0, NULL, 14.5, 0.26, NULL, NULL, NULL, 4, 16),
    ('KTR16', NULL, 10, NULL, NULL, 7.0, 29, 14.5, 0.26, 4.219, 4.219, 5.625, NULL, 16),
    ('KTR16', NULL, 20, NULL, NULL, 7.0, 39, 14.5, 0.26, 3.971, 3.971, 5.294, NULL, 16),
    ('KTR16', NULL, 30, NULL, NULL, 7.0, 49, 14.5, 0.26, 3.75, 3.75, 5, NULL, 16),
    ('KTR16', NULL, 40, NULL, NULL, 7.0, 59, 14.5, 0.26, 3.553, 3.553, 4.737, NULL, 16),
    ('KTR16', NULL, 50, NULL, NULL, 7.0, 69, 14.5, 0.26, 3.375, 3.375, 4.5, NULL, 16),
    ('KTR16', NULL, 75, NULL, NULL, 7.0, 94, 14.5, 0.26, 3, 3, 4, NULL, 16),
    ('KTR16', NULL, 100, NULL, NULL, 7.0, 119, 14.5, 0.26, 2.7, 2.7, 3.6, NULL, 16);
