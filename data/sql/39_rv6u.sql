-- RV6U: magnetically coupled rodless cylinders on a guided carriage, bores 16 to 63 mm, with an end
-- cushion at each end: code 1 air cushion, code 2 the machine's end stop (judged by the deceleration
-- it gives). The series table, and the unit parameters, popular values and unit-scheme items of
-- series 20.
--
-- One row per model and qualifier: the left cushion code sk1 (Vamax1), the right one sk2 (Vamax2) or
-- the mounting MS (mmax, kg); the plain constants are repeated in every row of a model:
--   D bore mm; M1max, M2max, M3max allowable pitch, roll and yaw moments Nm; Ea energy the air cushion
--   absorbs J; Fs holding force of the magnetic coupling N; Pmin lowest operating pressure MPa;
--   A1 guide centre to carriage top mm; m0 mass of carriage and its magnets kg.
CREATE TABLE RV6U (
    SeriesName TEXT    NOT NULL,
    sk1        INTEGER NULL,
    sk2        INTEGER NULL,
    MS         INTEGER NULL,
    Vamax1     REAL    NULL,
    Vamax2     REAL    NULL,
    mmax       REAL    NULL,
    D          REAL    NOT NULL,
    M1max      REAL    NOT NULL,
    M2max      REAL    NOT NULL,
    M3max      REAL    NOT NULL,
    Ea         REAL    NOT NULL CHECK (Ea > 0),
    Fs         REAL    NOT NULL CHECK (Fs > 0),
    Pmin       REAL    NOT NULL,
    A1         REAL    NOT NULL CHECK (A1 > 0),
    m0         REAL    NOT NULL CHECK (m0 > 0),
    CHECK ((sk1 IS NOT NULL) + (sk2 IS NOT NULL) + (MS IS NOT NULL) = 1),
    CHECK (sk1 IS NULL OR Vamax1 IS NOT NULL),
    CHECK (sk2 IS NULL OR Vamax2 IS NOT NULL),
    CHECK (MS IS NULL OR mmax IS NOT NULL),
    UNIQUE (SeriesName, sk1),
    UNIQUE (SeriesName, sk2),
    UNIQUE (SeriesName, MS)
);

CREATE TEMP TABLE Rv6uModel (
    SeriesName TEXT PRIMARY KEY, D REAL, M1max REAL, M2max REAL, M3max REAL, Ea REAL, Fs REAL, Pmin REAL,
    A1 REAL, m0 REAL
);
INSERT INTO Rv6uModel VALUES
    ('RV6U16', 16,   3,    0.8,  2,    0.1,  180, 0.18, 20, 0.25),
    ('RV6U20', 20,   5,    1.3,  3,    0.2,  270, 0.18, 23, 0.4),
    ('RV6U25', 25,  10,    2.5,  6,    0.35, 420, 0.15, 28, 0.6),
    ('RV6U32', 32,  20,    5,   12,    0.65, 700, 0.15, 33, 1.05),
    ('RV6U40', 40,  38,    9,   22,    1.2, 1100, 0.12, 40, 1.75),
    ('RV6U50', 50,  65,   15,   38,    2,   1700, 0.12, 47, 2.8),
    ('RV6U63', 63, 120,   28,   70,    3.5, 2700, 0.1,  56, 4.5);
-- Top mean speed by cushion: the air cushion's needle is set for 500 mm/s; against an end stop the
-- coupling's slip sets 1000 mm/s.
CREATE TEMP TABLE Rv6uCushion (code INTEGER PRIMARY KEY, Vamax REAL);
INSERT INTO Rv6uCushion VALUES (1, 500), (2, 1000);
-- Load mass by mounting, as a share of the horizontal rating.
CREATE TEMP TABLE Rv6uMounting (MS INTEGER PRIMARY KEY, share REAL);
INSERT INTO Rv6uMounting VALUES (1, 1), (2, 0.75), (3, 0.5), (4, 0.25);
CREATE TEMP TABLE Rv6uRating (SeriesName TEXT PRIMARY KEY, mmax REAL);
INSERT INTO Rv6uRating VALUES
    ('RV6U16', 8), ('RV6U20', 12), ('RV6U25', 20), ('RV6U32', 32), ('RV6U40', 50), ('RV6U50', 80), ('RV6U63', 120);

INSERT INTO RV6U (SeriesName, sk1, Vamax1, D, M1max, M2max, M3max, Ea, Fs, Pmin, A1, m0)
SELECT m.SeriesName, c.code, c.Vamax, m.D, m.M1max, m.M2max, m.M3max, m.Ea, m.Fs, m.Pmin, m.A1, m.m0
FROM Rv6uModel m CROSS JOIN Rv6uCushion c;
INSERT INTO RV6U (SeriesName, sk2, Vamax2, D, M1max, M2max, M3max, Ea, Fs, Pmin, A1, m0)
SELECT m.SeriesName, c.code, c.Vamax, m.D, m.M1max, m.M2max, m.M3max, m.Ea, m.Fs, m.Pmin, m.A1, m.m0
FROM Rv6uModel m CROSS JOIN Rv6uCushion c;
INSERT INTO RV6U (SeriesName, MS, mmax, D, M1max, M2max, M3max, Ea, Fs, Pmin, A1, m0)
SELECT m.SeriesName, r.MS, g.mmax * r.share, m.D, m.M1max, m.M2max, m.M3max, m.Ea, m.Fs, m.Pmin, m.A1, m.m0
FROM Rv6uModel m JOIN Rv6uRating g ON g.SeriesName = m.SeriesName CROSS JOIN Rv6uMounting r;

-- The unit rows of the RV forms with end cushions (39_rv6e.sql), with the mean speeds 100 to 500 mm/s.
INSERT INTO RvCushionUnitCopy (SeriesID) VALUES (20);
