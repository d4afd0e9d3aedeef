-- Tables every part of the program reads. Series-specific and unit tables live in their own files.

-- One row per series button; the launchers find a series' identifier by its name (letter case
-- ignored), the main window enables the buttons by the sales-area column of the user's area.
CREATE TABLE Series (
    SeriesID     INTEGER PRIMARY KEY,
    SeriesName   TEXT    NOT NULL UNIQUE,
    ALLAREA      INTEGER NOT NULL DEFAULT 1 CHECK (ALLAREA IN (0, 1)),
    ASIA         INTEGER NOT NULL DEFAULT 1 CHECK (ASIA IN (0, 1)),
    EUROPE       INTEGER NOT NULL DEFAULT 1 CHECK (EUROPE IN (0, 1)),
    NORTHAMERICA INTEGER NOT NULL DEFAULT 1 CHECK (NORTHAMERICA IN (0, 1))
);

-- Program switches; one row.
CREATE TABLE Config (
    DisplayDebug INTEGER NOT NULL DEFAULT 0   -- 1: some forms list their intermediate values
);
