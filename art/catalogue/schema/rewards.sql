-- The row with Id d holds the reward for day d after the install.
CREATE TABLE DailyBenefitsData (
  Id        INTEGER PRIMARY KEY,
  Type      INTEGER,            -- 1 hints, 2 coins
  Quantity  INTEGER,
  Day       INTEGER DEFAULT 0,
  Month     INTEGER DEFAULT 0,
  Year      INTEGER DEFAULT 0,
  Completed INTEGER DEFAULT 0   -- granted
);

CREATE TABLE DailyPuzzleBenefitsData (
  Id INTEGER PRIMARY KEY,
  Type INTEGER, Quantity INTEGER,
  Day INTEGER DEFAULT 0, Month INTEGER DEFAULT 0, Year INTEGER DEFAULT 0, Completed INTEGER DEFAULT 0
);
CREATE INDEX DailyPuzzleBenefitsByDate ON DailyPuzzleBenefitsData (Year, Month, Day);

-- Packaged empty. Dates are written as '1-3-2024'.
CREATE TABLE Quest (
  Id         INTEGER PRIMARY KEY,
  questtype  INTEGER,  -- 1 daily, 2 long-running
  actiontype INTEGER,  -- counts: 1 to 3 pictures with that many stars, 4 puzzles, 5 days in a row
  target     INTEGER,
  progress   INTEGER,
  date       TEXT,     -- when the current period began
  lastdate   TEXT,     -- the last day that a days-in-a-row quest counted
  iteration  INTEGER
);

-- Work left by the game server for this player, and for all players. Packaged empty.
CREATE TABLE UserCommands (
  Id        INTEGER PRIMARY KEY,  -- given by the server
  Type      INTEGER,
  Quantity  INTEGER,
  Data      TEXT,                 -- JSON
  Reason    TEXT,
  Executeon TEXT,
  Completed INTEGER DEFAULT 0
);

CREATE TABLE GlobalCommands (
  Id INTEGER PRIMARY KEY,
  Type INTEGER, Quantity INTEGER, Data TEXT, Reason TEXT, Executeon TEXT, Completed INTEGER DEFAULT 0
);
