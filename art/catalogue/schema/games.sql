-- Saved games. One row must be packaged for every picture and grid size; the game only updates them.
--
-- The pieces of a game in progress lie in one of fourteen board tables, which pack-database generates: for each grid
-- size N, PuzzleData_N_N and DPPuzzleData_N_N (PuzzleId INTEGER PRIMARY KEY, Col_0_0 TEXT, Col_0_1 TEXT, ...).
CREATE TABLE PuzzleData (
  PuzzleId        INTEGER PRIMARY KEY,
  Childlevelid    INTEGER NOT NULL,
  SublevelId      INTEGER NOT NULL,
  PuzzleType      INTEGER NOT NULL,   -- pieces per side
  RotateComplete  INTEGER DEFAULT 0,
  NormalComplete  INTEGER DEFAULT 0,
  CurrentPlayMode INTEGER DEFAULT 0,  -- 0 no game in progress, 1 normal, 2 rotation
  Started         INTEGER DEFAULT 0,  -- seconds since 1970
  Percent         INTEGER DEFAULT 0,  -- the share of locked pieces
  PuzzleShapeId   INTEGER DEFAULT 0   -- the edge pattern that the pieces were cut from
);
CREATE UNIQUE INDEX PuzzleDataByPicture ON PuzzleData (Childlevelid, PuzzleType);
CREATE INDEX PuzzleDataInProgress ON PuzzleData (Started) WHERE CurrentPlayMode <> 0;

CREATE TABLE DPPuzzleData (
  PuzzleId INTEGER PRIMARY KEY,
  Childlevelid INTEGER NOT NULL, SublevelId INTEGER NOT NULL, PuzzleType INTEGER NOT NULL,
  RotateComplete INTEGER DEFAULT 0, NormalComplete INTEGER DEFAULT 0, CurrentPlayMode INTEGER DEFAULT 0,
  Started INTEGER DEFAULT 0, Percent INTEGER DEFAULT 0, PuzzleShapeId INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX DPPuzzleDataByPicture ON DPPuzzleData (Childlevelid, PuzzleType);
