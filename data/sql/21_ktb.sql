-- KTB: the constants the KTB form reads for the calculation library, one row per model. The model
-- names are those of the form's list, "-Z" included, since the form asks with the name shown.
--
-- Meanings and units (docs/calculation-library.md):
--   Pmin    minimum operating pressure, MPa (the form's lower pressure limit)
--   mN      load mass the rod bushing carries across the rod, kg (horizontal mounting)
--   mG      rated mass of the stop: the load it takes at the top mean speed, kg
--   BigD    bore, mm
--   Smalld  piston rod diameter, mm
--   St      longest stroke of the model, mm: the form offers no stroke, so the rod's buckling is
--           checked where it is most slender
--   Lr      length of the rod out of its bushing with the rod retracted, mm (free length at the
--           stroke end: Lr + St)
-- The unit parameters of series 22 (pressure, mean speed, load distance L, load mass,
-- eccentricity l) are in 10_units.sql with those of the other KT-family series.

CREATE TABLE KTB (
    SeriesName TEXT NOT NULL PRIMARY KEY,
    Pmin       REAL NOT NULL CHECK (Pmin > 0),
    mN         REAL NOT NULL CHECK (mN > 0),
    mG         REAL NOT NULL CHECK (mG > 0),
    BigD       REAL NOT NULL CHECK (BigD > 0),
    Smalld     REAL NOT NULL CHECK (Smalld > 0 AND Smalld < BigD),
    St         REAL NOT NULL CHECK (St > 0),
    Lr         REAL NOT NULL CHECK (Lr > 0)
);

INSERT INTO KTB (SeriesName, Pmin, mN, mG, BigD, Smalld, St, Lr) VALUES
    ('KTB6-Z',  0.20, 0.3, 0.10,  6, 3, 30, 10),
    ('KTB10-Z', 0.15, 0.6, 0.25, 10, 4, 50, 12),
    ('KTB16-Z', 0.10, 1.2, 0.60, 16, 6, 60, 14),
    ('KTB20-Z', 0.10, 2.0, 1.00, 20, 8, 80, 16);
