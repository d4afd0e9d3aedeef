-- The data version of every catalogue table; the update compares it with the update server's and
-- copies the tables whose version there is higher. Loaded last, so it lists every table.
CREATE TABLE Version (ModelName TEXT NOT NULL PRIMARY KEY, VersionID INTEGER NOT NULL DEFAULT 0);
INSERT INTO Version (ModelName, VersionID)
  SELECT name, 1 FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND name <> 'Version' ORDER BY name;
