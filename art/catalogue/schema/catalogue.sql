-- The picture library in three tiers, with the player's progress. A colour is written as '10,20,30,'.

-- Categories.
CREATE TABLE Level (
  Levelid        INTEGER PRIMARY KEY,
  Name           TEXT,
  Icon           TEXT,
  Image          TEXT,
  Color          TEXT,
  CSublevelCount INTEGER DEFAULT 0,
  Languageid     INTEGER DEFAULT 0,
  Points         INTEGER DEFAULT 0,
  Started        INTEGER DEFAULT 0,
  Completed      INTEGER DEFAULT 0,
  Unlocked       INTEGER DEFAULT 0
);

-- Collections.
CREATE TABLE Sublevel (
  Sublevelid  INTEGER PRIMARY KEY,
  Levelid     INTEGER NOT NULL,
  Name        TEXT,
  Icon        TEXT,
  FetchURL    TEXT,               -- the thumbnail's path in the writable folder; becomes Icon once downloaded
  BkgImage    TEXT,
  Color       TEXT,
  CChildCount INTEGER DEFAULT 0,
  Cost        INTEGER DEFAULT 0,  -- in coins
  Bought      INTEGER DEFAULT 0,
  HintsUsed   INTEGER DEFAULT 0,
  PointsWon   INTEGER DEFAULT 0,
  StarsWon    INTEGER DEFAULT 0,
  Started     INTEGER DEFAULT 0,
  Completed   INTEGER DEFAULT 0,
  Unlocked    INTEGER DEFAULT 0
);
CREATE INDEX SublevelByLevel ON Sublevel (Levelid);

-- Pictures.
CREATE TABLE Childlevel (
  Childlevelid  INTEGER PRIMARY KEY,
  Sublevelid    INTEGER NOT NULL,
  Name          TEXT,
  Word          TEXT,
  Icon          TEXT,
  FetchURL      TEXT,               -- as in Sublevel
  Image         TEXT,               -- the path of the picture to play
  ImageURL      TEXT,               -- its path on the content server
  LineColor     TEXT,
  HintsUsed     INTEGER DEFAULT 0,
  ArrowsUsed    INTEGER DEFAULT 0,
  BombsUsed     INTEGER DEFAULT 0,
  RocketsUsed   INTEGER DEFAULT 0,
  CoinsUsed     INTEGER DEFAULT 0,
  WheelSpinUsed INTEGER DEFAULT 0,
  BookViewUsed  INTEGER DEFAULT 0,
  PointsWon     INTEGER DEFAULT 0,
  StarsWon      INTEGER DEFAULT 0,  -- the best so far, 0 to 3
  Started       INTEGER DEFAULT 0,
  Completed     INTEGER DEFAULT 0,
  Unlocked      INTEGER DEFAULT 0
);
CREATE INDEX ChildlevelBySublevel ON Childlevel (Sublevelid);

-- The daily puzzles are twins of these three: years, months and days, each counted from 1 on 1 January 2021.
CREATE TABLE DPLevel (
  Levelid INTEGER PRIMARY KEY,
  Name TEXT, Icon TEXT, Image TEXT, Color TEXT,
  Languageid INTEGER DEFAULT 0, Points INTEGER DEFAULT 0,
  Started INTEGER DEFAULT 0, Completed INTEGER DEFAULT 0, Unlocked INTEGER DEFAULT 0
);

CREATE TABLE DPSublevel (
  Sublevelid INTEGER PRIMARY KEY,
  Levelid INTEGER NOT NULL,
  Name TEXT, Icon TEXT, FetchURL TEXT, Color TEXT,
  CChildCount INTEGER DEFAULT 0, Cost INTEGER DEFAULT 0, Bought INTEGER DEFAULT 0,
  HintsUsed INTEGER DEFAULT 0, PointsWon INTEGER DEFAULT 0, StarsWon INTEGER DEFAULT 0,
  Started INTEGER DEFAULT 0, Completed INTEGER DEFAULT 0, Unlocked INTEGER DEFAULT 0
);
CREATE INDEX DPSublevelByLevel ON DPSublevel (Levelid);

CREATE TABLE DPChildlevel (
  Childlevelid INTEGER PRIMARY KEY,
  Sublevelid INTEGER NOT NULL,
  Name TEXT, Word TEXT, Icon TEXT, FetchURL TEXT, Image TEXT, ImageURL TEXT, LineColor TEXT,
  HintsUsed INTEGER DEFAULT 0, PointsWon INTEGER DEFAULT 0, StarsWon INTEGER DEFAULT 0,
  Started INTEGER DEFAULT 0, Completed INTEGER DEFAULT 0, Unlocked INTEGER DEFAULT 0
);
CREATE INDEX DPChildlevelBySublevel ON DPChildlevel (Sublevelid);

-- Exactly one row: the player's current position.
CREATE TABLE LevelInfo (
  Level      INTEGER,
  Sublevel   INTEGER,
  Childlevel INTEGER
);

-- The game only updates the last two tables, so they may be empty.
CREATE TABLE WordData (
  Sublevelid   INTEGER PRIMARY KEY,
  Word         TEXT,
  ListOfWords  TEXT,
  NumOfRows    INTEGER DEFAULT 0,
  NumOfColumns INTEGER DEFAULT 0,
  NumOfWords   INTEGER DEFAULT 0,
  HintUsed     INTEGER DEFAULT 0
);

CREATE TABLE DailyPuzzle (
  PuzzleId TEXT PRIMARY KEY,
  HintsUsed INTEGER DEFAULT 0, WheelSpinUsed INTEGER DEFAULT 0, BookViewUsed INTEGER DEFAULT 0,
  ArrowsUsed INTEGER DEFAULT 0, BombsUsed INTEGER DEFAULT 0, RocketsUsed INTEGER DEFAULT 0,
  CoinsUsed INTEGER DEFAULT 0
);
