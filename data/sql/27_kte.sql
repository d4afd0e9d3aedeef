-- KTE: the constants the KTE form reads for the calculation library, one column per constant.
--
-- Vamax, Emax and Delta are asked by cushion ks, K by work position Wk, A1 and the three allowable
-- moments by stroke st, Wmax, A2 and A4 by model alone. Each row answers exactly one qualifier; the
-- plain constants repeat in every row of a model with the same values.
--
-- Meanings and units (docs/calculation-library.md, "KTR and KTE"):
--   Vamax  highest mean speed with the cushion, mm/s (the speed row's maximum)
--   K      guide moment factor of the work position (share of the rated moments), -
--   Emax   allowable kinetic energy of the cushion, J
--   Wmax   load mass the guide carries centred on the table, kg
--   A1     arm along the stroke from the guide centre to the load reference with the table out at the
--          stroke, mm
--   A2     distance from the guide centre to the table top, normal to the table, mm
--   A4     mass of the moving parts (table, rod, piston), kg
--   BigD   bore, mm, the size in the model's name (a plain constant): lifted vertically, the load
--          may weigh what half the thrust holds once it holds the moving parts
--   Mpmax, Mymax, Mrmax  allowable pitch, yaw and roll moment with the table out at the stroke, Nm
--   Delta  cushion coefficient: peak deceleration of the stop in g per m/s of collision speed, s/m
-- Cushions: ks 1 rubber bumper, 2 air cushion, 3 shock absorber (not on KTE6), 4 shock absorber with
-- a fixed stopper. Work positions: Wk 1 load on the table top, Wk 2 on the end plate. The strokes are
-- those of the stroke lists (parameters 20 to 24; KTE20 and KTE25 share 24).

CREATE TABLE KTE (
    SeriesName TEXT    NOT NULL,
    ks         INTEGER NULL,
    Wk         INTEGER NULL,
    st         REAL    NULL,
    Vamax      REAL    NULL,
    K          REAL    NULL,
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
    CHECK ((ks IS NOT NULL) + (Wk IS NOT NULL) + (st IS NOT NULL) = 1),
    CHECK (ks IS NULL OR (Vamax IS NOT NULL AND Emax IS NOT NULL AND Delta IS NOT NULL)),
    CHECK (Wk IS NULL OR K IS NOT NULL),
    CHECK (st IS NULL OR (A1 IS NOT NULL AND Mpmax IS NOT NULL AND Mymax IS NOT NULL AND Mrmax IS NOT NULL)),
    UNIQUE (SeriesName, ks),
    UNIQUE (SeriesName, Wk),
    UNIQUE (SeriesName, st)
);

INSERT INTO KTE (SeriesName, ks, Wk, st, Vamax, K, Emax, Wmax, A1, A2, A4, Mpmax, Mymax, Mrmax, Delta, BigD) VALUES
    ('KTE6', 1, NULL, NULL, 300, NULL, 0.018, 1.0, NULL, 8.0, 0.03, NULL, NULL, NULL, 40, 6),
    ('KTE6', 2, NULL, NULL, 500, NULL, 0.05, 1.0, NULL, 8.0, 0.03, NULL, NULL, NULL, 8, 6),
    ('KTE6', 4, NULL, NULL, 600, NULL, 0.15, 1.0, NULL, 8.0, 0.03, NULL, NULL, NULL, 3, 6),
    ('KTE6', NULL, 1, NULL, NULL, 1.0, NULL, 1.0, NULL, 8.0, 0.03, NULL, NULL, NULL, NULL, 6),
    ('KTE6', NULL, 2, NULL, NULL, 0.75, NULL, 1.0, NULL, 8.0, 0.03, NULL, NULL, NULL, NULL, 6),
    ('KTE6', NULL, NULL, 10, NULL, NULL, NULL, 1.0, 20, 8.0, 0.03, 0.422, 0.422, 0.562, NULL, 6),
    ('KTE6', NULL, NULL, 20, NULL, NULL, NULL, 1.0, 30, 8.0, 0.03, 0.397, 0.397, 0.529, NULL, 6),
    ('KTE6', NULL, NULL, 30, NULL, NULL, NULL, 1.0, 40, 8.0, 0.03, 0.375, 0.375, 0.5, NULL, 6),
    ('KTE6', NULL, NULL, 40, NULL, NULL, NULL, 1.0, 50, 8.0, 0.03, 0.355, 0.355, 0.474, NULL, 6),
    ('KTE6', NULL, NULL, 50, NULL, NULL, NULL, 1.0, 60, 8.0, 0.03, 0.338, 0.338, 0.45, NULL, 6),
    ('KTE8', 1, NULL, NULL, 300, NULL, 0.03, 2.0, NULL, 9.5, 0.05, NULL, NULL, NULL, 40, 8),
    ('KTE8', 2, NULL, NULL, 500, NULL, 0.08, 2.0, NULL, 9.5, 0.05, NULL, NULL, NULL, 8, 8),
    ('KTE8', 3, NULL, NULL, 500, NULL, 0.16, 2.0, NULL, 9.5, 0.05, NULL, NULL, NULL, 4, 8),
    ('KTE8', 4, NULL, NULL, 600, NULL, 0.24, 2.0, NULL, 9.5, 0.05, NULL, NULL, NULL, 3, 8),
    ('KTE8', NULL, 1, NULL, NULL, 1.0, NULL, 2.0, NULL, 9.5, 0.05, NULL, NULL, NULL, NULL, 8),
    ('KTE8', NULL, 2, NULL, NULL, 0.75, NULL, 2.0, NULL, 9.5, 0.05, NULL, NULL, NULL, NULL, 8),
    ('KTE8', NULL, NULL, 10, NULL, NULL, NULL, 2.0, 22, 9.5, 0.05, 0.844, 0.844, 1.125, NULL, 8),
    ('KTE8', NULL, NULL, 20, NULL, NULL, NULL, 2.0, 32, 9.5, 0.05, 0.794, 0.794, 1.059, NULL, 8),
    ('KTE8', NULL, NULL, 30, NULL, NULL, NULL, 2.0, 42, 9.5, 0.05, 0.75, 0.75, 1, NULL, 8),
    ('KTE8', NULL, NULL, 40, NULL, NULL, NULL, 2.0, 52, 9.5, 0.05, 0.711, 0.711, 0.947, NULL, 8),
    ('KTE8', NULL, NULL, 50, NULL, NULL, NULL, 2.0, 62, 9.5, 0.05, 0.675, 0.675, 0.9, NULL, 8),
    ('KTE8', NULL, NULL, 75, NULL, NULL, NULL, 2.0, 87, 9.5, 0.05, 0.6, 0.6, 0.8, NULL, 8),
    ('KTE12', 1, NULL, NULL, 300, NULL, 0.06, 4.0, NULL, 12.0, 0.1, NULL, NULL, NULL, 40, 12),
    ('KTE12', 2, NULL, NULL, 500, NULL, 0.16, 4.0, NULL, 12.0, 0.1, NULL, NULL, NULL, 8, 12),
    ('KTE12', 3, NULL, NULL, 500, NULL, 0.32, 4.0, NULL, 12.0, 0.1, NULL, NULL, NULL, 4, 12),
    ('KTE12', 4, NULL, NULL, 600, NULL, 0.48, 4.0, NULL, 12.0, 0.1, NULL, NULL, NULL, 3, 12),
    ('KTE12', NULL, 1, NULL, NULL, 1.0, NULL, 4.0, NULL, 12.0, 0.1, NULL, NULL, NULL, NULL, 12),
    ('KTE12', NULL, 2, NULL, NULL, 0.75, NULL, 4.0, NULL, 12.0, 0.1, NULL, NULL, NULL, NULL, 12),
    ('KTE12', NULL, NULL, 10, NULL, NULL, NULL, 4.0, 25, 12.0, 0.1, 2.062, 2.062, 2.719, NULL, 12),
    ('KTE12', NULL, NULL, 20, NULL, NULL, NULL, 4.0, 35, 12.0, 0.1, 1.941, 1.941, 2.559, NULL, 12),
    ('KTE12', NULL, NULL, 30, NULL, NULL, NULL, 4.0, 45, 12.0, 0.1, 1.833, 1.833, 2.417, NULL, 12),
    ('KTE12', NULL, NULL, 40, NULL, NULL, NULL, 4.0, 55, 12.0, 0.1, 1.737, 1.737, 2.289, NULL, 12),
    ('KTE12', NULL, NULL, 50, NULL, NULL, NULL, 4.0, 65, 12.0, 0.1, 1.65, 1.65, 2.175, NULL, 12),
    ('KTE12', NULL, NULL, 75, NULL, NULL, NULL, 4.0, 90, 12.0, 0.1, 1.467, 1.467, 1.933, NULL, 12),
    ('KTE12', NULL, NULL, 100, NULL, NULL, NULL, 4.0, 115, 12.0, 0.1, 1.32, 1.32, 1.74, NULL, 12),
    ('KTE16', 1, NULL, NULL, 300, NULL, 0.11, 7.0, NULL, 14.5, 0.17, NULL, NULL, NULL, 40, 16),
    ('KTE16', 2, NULL, NULL, 500, NULL, 0.3, 7.0, NULL, 14.5, 0.17, NULL, NULL, NULL, 8, 16),
    ('KTE16', 3, NULL, NULL, 500, NULL, 0.6, 7.0, NULL, 14.5, 0.17, NULL, NULL, NULL, 4, 16),
    ('KTE16', 4, NULL, NULL, 600, NULL, 0.9, 7.0, NULL, 14.5, 0.17, NULL, NULL, NULL, 3, 16),
    ('KTE16', NULL, 1, NULL, NULL, 1.0, NULL, 7.0, NULL, 14.5, 0.17, NULL, NULL, NULL, NULL, 16),
    ('KTE16', NULL, 2, NULL, NULL, 0.75, NULL, 7.0, NULL, 14.5, 0.17, NULL, NULL, NULL, NULL, 16),
    ('KTE16', NULL, NULL, 10, NULL, NULL, NULL, 7.0, 29, 14.5, 0.17, 3.938, 3.938, 5.25, NULL, 16),
    ('KTE16', NULL, NULL, 20, NULL, NULL, NULL, 7.0, 39, 14.5, 0.17, 3.706, 3.706, 4.941, NULL, 16),
    ('KTE16', NULL, NULL, 30, NULL, NULL, NULL, 7.0, 49, 14.5, 0.17, 3.5, 3.5, 4.667, NULL, 16),
    ('KTE16', NULL, NULL, 40, NULL, NULL, NULL, 7.0, 59, 14.5, 0.17, 3.316, 3.316, 4.421, NULL, 16),
    ('KTE16', NULL, NULL, 50, NULL, NULL, NULL, 7.0, 69, 14.5, 0.17, 3.15, 3.15, 4.2, NULL, 16),
    ('KTE16', NULL, NULL, 75, NULL, NULL, NULL, 7.0, 94, 14.5, 0.17, 2.8, 2.8, 3.733, NULL, 16),
    ('KTE16', NULL, NULL, 100, NULL, NULL, NULL, 7.0, 119, 14.5, 0.17, 2.52, 2.52, 3.36, NULL, 16),
    ('KTE16', NULL, NULL, 125, NULL, NULL, NULL, 7.0, 144, 14.5, 0.17, 2.291, 2.291, 3.055, NULL, 16),
    ('KTE20', 1, NULL, NULL, 300, NULL, 0.18, 12.0, NULL, 17.0, 0.28, NULL, NULL, NULL, 40, 20),
    ('KTE20', 2, NULL, NULL, 500, NULL, 0.5, 12.0, NULL, 17.0, 0.28, NULL, NULL, NULL, 8, 20),
    ('KTE20', 3, NULL, NULL, 500, NULL, 1.0, 12.0, NULL, 17.0, 0.28, NULL, NULL, NULL, 4, 20),
    ('KTE20', 4, NULL, NULL, 600, NULL, 1.5, 12.0, NULL, 17.0, 0.28, NULL, NULL, NULL, 3, 20),
    ('KTE20', NULL, 1, NULL, NULL, 1.0, NULL, 12.0, NULL, 17.0, 0.28, NULL, NULL, NULL, NULL, 20),
    ('KTE20', NULL, 2, NULL, NULL, 0.75, NULL, 12.0, NULL, 17.0, 0.28, NULL, NULL, NULL, NULL, 20),
    ('KTE20', NULL, NULL, 10, NULL, NULL, NULL, 12.0, 33, 17.0, 0.28, 7.125, 7.125, 9.375, NULL, 20),
    ('KTE20', NULL, NULL, 20, NULL, NULL, NULL, 12.0, 43, 17.0, 0.28, 6.706, 6.706, 8.824, NULL, 20),
    ('KTE20', NULL, NULL, 30, NULL, NULL, NULL, 12.0, 53, 17.0, 0.28, 6.333, 6.333, 8.333, NULL, 20),
    ('KTE20', NULL, NULL, 40, NULL, NULL, NULL, 12.0, 63, 17.0, 0.28, 6, 6, 7.895, NULL, 20),
    ('KTE20', NULL, NULL, 50, NULL, NULL, NULL, 12.0, 73, 17.0, 0.28, 5.7, 5.7, 7.5, NULL, 20),
    ('KTE20', NULL, NULL, 75, NULL, NULL, NULL, 12.0, 98, 17.0, 0.28, 5.067, 5.067, 6.667, NULL, 20),
    ('KTE20', NULL, NULL, 100, NULL, NULL, NULL, 12.0, 123, 17.0, 0.28, 4.56, 4.56, 6, NULL, 20),
    ('KTE20', NULL, NULL, 125, NULL, NULL, NULL, 12.0, 148, 17.0, 0.28, 4.145, 4.145, 5.455, NULL, 20),
    ('KTE20', NULL, NULL, 150, NULL, NULL, NULL, 12.0, 173, 17.0, 0.28, 3.8, 3.8, 5, NULL, 20),
    ('KTE25', 1, NULL, NULL, 300, NULL, 0.28, 18.0, NULL, 20.5, 0.42, NULL, NULL, NULL, 40, 25),
    ('KTE25', 2, NULL, NULL, 500, NULL, 0.8, 18.0, NULL, 20.5, 0.42, NULL, NULL, NULL, 8, 25),
    ('KTE25', 3, NULL, NULL, 500, NULL, 1.6, 18.0, NULL, 20.5, 0.42, NULL, NULL, NULL, 4, 25),
    ('KTE25', 4, NULL, NULL, 600, NULL, 2.4, 18.0, NULL, 20.5, 0.42, NULL, NULL, NULL, 3, 25),
    ('KTE25', NULL, 1, NULL, NULL, 1.0, NULL, 18.0, NULL, 20.5, 0.42, NULL, NULL, NULL, NULL, 25),
    ('KTE25', NULL, 2, NULL, NULL, 0.75, NULL, 18.0, NULL, 20.5, 0.42, NULL, NULL, NULL, NULL, 25),
    ('KTE25', NULL, NULL, 10, NULL, NULL, NULL, 18.0, 38, 20.5, 0.42, 11.719, 11.719, 15.469, NULL, 25),
    ('KTE25', NULL, NULL, 20, NULL, NULL, NULL, 18.0, 48, 20.5, 0.42, 11.029, 11.029, 14.559, NULL, 25),
    ('KTE25', NULL, NULL, 30, NULL, NULL, NULL, 18.0, 58, 20.5, 0.42, 10.417, 10.417, 13.75, NULL, 25),
    ('KTE25', NULL, NULL, 40, NULL, NULL, NULL, 18.0, 68, 20.5, 0.42, 9.868, 9.868, 13.026, NULL, 25),
    ('KTE25', NULL, NULL, 50, NULL, NULL, NULL, 18.0, 78, 20.5, 0.42, 9.375, 9.375, 12.375, NULL, 25),
    ('KTE25', NULL, NULL, 75, NULL, NULL, NULL, 18.0, 103, 20.5, 0.42, 8.333, 8.333, 11, NULL, 25),
    ('KTE25', NULL, NULL, 100, NULL, NULL, NULL, 18.0, 128, 20.5, 0.42, 7.5, 7.5, 9.9, NULL, 25),
    ('KTE25', NULL, NULL, 125, NULL, NULL, NULL, 18.0, 153, 20.5, 0.42, 6.818, 6.818, 9, NULL, 25),
    ('KTE25', NULL, NULL, 150, NULL, NULL, NULL, 18.0, 178, 20.5, 0.42, 6.25, 6.25, 8.25, NULL, 25);
