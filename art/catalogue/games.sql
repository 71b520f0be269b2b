-- A game row for every picture and grid size. The game only ever updates these.
CREATE TEMP TABLE GridSizes (Side INTEGER);
INSERT INTO GridSizes VALUES (4), (6), (8), (10), (12), (15), (20);

INSERT INTO PuzzleData (Childlevelid, SublevelId, PuzzleType)
SELECT Childlevelid, Sublevelid, Side FROM Childlevel, GridSizes ORDER BY Childlevelid, Side;

INSERT INTO DPPuzzleData (Childlevelid, SublevelId, PuzzleType)
SELECT Childlevelid, Sublevelid, Side FROM DPChildlevel, GridSizes ORDER BY Childlevelid, Side;

DROP TABLE GridSizes;
