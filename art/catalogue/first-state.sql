-- Rows that the game updates but never inserts, as a new player finds them.
INSERT INTO DBDataInfo (Date, Version) VALUES ('1-1-2021', '1');
INSERT INTO LevelInfo (Level, Sublevel, Childlevel) VALUES (1, 1, 1);
INSERT INTO LastInviteAction (Day) VALUES (0);

-- No ad network chosen, the game not rated, the notification popup not shown.
INSERT INTO Settings (Id, Param1, Param2, Param3) VALUES (1, '0000000000', '0', '0');

-- The invitation to connect to a social network: first stage, due at the third start.
INSERT INTO SurfaceDialogData (Type, SubType, Count) VALUES (2, 1, 3);

-- No screen shows a badge, so they have no images.
INSERT INTO Badges (Id, Name, Image, UnlockDays) VALUES
  (1, 'Stroller', '', 3),
  (2, 'Rambler', '', 7),
  (3, 'Pathfinder', '', 14),
  (4, 'Fell Walker', '', 30),
  (5, 'Mountaineer', '', 100);
