-- The player. Flags are 0 or 1 here and in every other table.

-- Exactly one row: which catalogue this file was packed from.
CREATE TABLE DBDataInfo (
  Date    TEXT,
  Version TEXT
);

-- User, UserData and UserPref are packaged empty; the game gives each its one row at the first start.
CREATE TABLE User (
  Guid      TEXT PRIMARY KEY,
  Fbid      TEXT,               -- the social network's id, '0' for none
  Token     TEXT,               -- for push notifications
  OsType    INTEGER,            -- 0 Android, 1 iOS
  IDay      INTEGER,            -- the date of the install
  IMonth    INTEGER,
  IYear     INTEGER,
  Name      TEXT,
  Email     TEXT,
  LoginType INTEGER DEFAULT 0   -- 0 none yet, 1 social network, 2 guest
);

CREATE TABLE UserData (
  Guid              TEXT PRIMARY KEY,
  Coins             INTEGER,
  Hints             INTEGER,
  Arrows            INTEGER,    -- the index of the next edge pattern
  Bombs             INTEGER,
  Rockets           INTEGER,
  Wheels            INTEGER,
  BookViews         INTEGER,
  Points            INTEGER,
  PrevDoubleRewards INTEGER,
  EnableAds         INTEGER,
  CurrentBadge      INTEGER,
  CurrentBadgeDays  INTEGER
);

CREATE TABLE UserPref (
  Guid     TEXT PRIMARY KEY,
  Sound    INTEGER,
  Music    INTEGER,
  Notif    INTEGER,
  Language TEXT
);

CREATE TABLE Badges (
  Id          INTEGER PRIMARY KEY,
  Name        TEXT,
  Image       TEXT,
  UnlockDays  INTEGER DEFAULT 0,
  CurrentDays INTEGER DEFAULT 0,
  Started     INTEGER DEFAULT 0,
  Unlocked    INTEGER DEFAULT 0
);

-- Row 1 must be packaged: Param1 holds ten ad-network flags, Param2 the rating state, Param3 the notification popup's
-- flag.
CREATE TABLE Settings (
  Id     INTEGER PRIMARY KEY,
  Param1 TEXT, Param2 TEXT, Param3 TEXT, Param4 TEXT, Param5  TEXT,
  Param6 TEXT, Param7 TEXT, Param8 TEXT, Param9 TEXT, Param10 TEXT
);

-- Exactly one row.
CREATE TABLE LastInviteAction (
  Day INTEGER DEFAULT 0
);

-- One row for each dialog that comes up by itself; 2 is the invitation to connect to a social network.
CREATE TABLE SurfaceDialogData (
  Type    INTEGER PRIMARY KEY,
  SubType INTEGER DEFAULT 0,    -- its stage
  Count   INTEGER DEFAULT 0     -- starts left until it shows
);
