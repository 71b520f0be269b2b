-- Ten years of daily gifts: the same week over and over, rising to its seventh day. Type 1 is hints, type 2 coins.
CREATE TEMP TABLE Gifts AS
WITH RECURSIVE
  Week (Weekday, Type, Quantity) AS (
    VALUES (1, 2, 20), (2, 1, 2), (3, 2, 30), (4, 2, 40), (5, 1, 3), (6, 2, 50), (7, 2, 100)),
  Days (Id) AS (SELECT 1 UNION ALL SELECT Id + 1 FROM Days WHERE Id < 3653)
SELECT Id, Type, Quantity, date('2020-12-31', Id || ' days') AS Date FROM Days JOIN Week ON Weekday = (Id - 1) % 7 + 1;

-- The Id counts the days since the install, so these rows have no date.
INSERT INTO DailyBenefitsData (Id, Type, Quantity, Day, Month, Year, Completed)
SELECT Id, Type, Quantity, 0, 0, 0, 0 FROM Gifts;

-- Here the Id is that of the day's puzzle.
INSERT INTO DailyPuzzleBenefitsData (Id, Type, Quantity, Day, Month, Year, Completed)
SELECT Id, Type, Quantity, 0 + strftime('%d', Date), 0 + strftime('%m', Date), 0 + strftime('%Y', Date), 0
FROM Gifts WHERE Date < '2031';

DROP TABLE Gifts;
