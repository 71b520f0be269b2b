"""Lays the library and the daily calendar out as database rows and as the files that those rows name.

The game derives an archive's path from the path of a thumbnail in it, which fixes the layout:

    data/CATEGORY/COLLECTION.jpg           in data/CATEGORY/CATEGORY.zip
    data/CATEGORY/COLLECTION/PICTURE.jpg   in data/CATEGORY/COLLECTION/COLLECTION.zip
    data/DP/YEAR/MONTH.jpg                 in data/DP/YEAR/YEAR.zip
    data/DP/days/PICTURE.jpg               in data/DP/days/days.zip
    data/full_size/PICTURE.jpg

All days share one archive. One for each month would hold every thumbnail some fifty times over, and would no longer
match the databases of existing players once a new picture has reshuffled the calendar.
"""

import calendar
import random
from collections import defaultdict

from pictures.library import LibraryError, all_pictures, slug

DAILY_YEARS = range(2021, 2031)
LONGEST_MONTH = 31
COINS_PER_PICTURE = 60

# calendar.month_name would follow the locale of the build machine.
MONTHS = "January February March April May June July August September October November December".split()


class Catalogue:
    """`rows` maps a table to its rows; the other members map a path to the picture it shows."""

    def __init__(self, categories):
        self.rows = defaultdict(list)
        self.icons = {}  # packaged with the app
        self.covers = {}  # of collections and months
        self.previews = {}  # of pictures and days
        self.full_size = {}
        for category in categories:
            self._add_category(category)
        self._add_calendar(all_pictures(categories))

    def sql(self):
        return "".join(f"INSERT INTO {table} ({', '.join(rows[0])}) VALUES\n"
                       + ",\n".join(f"({', '.join(map(_literal, row.values()))})" for row in rows) + ";\n"
                       for table, rows in self.rows.items())

    def _add_category(self, category):
        folder = f"data/{slug(category.name)}"
        level = self._add_level("Level", category.name, category.collections[0].pictures[0],
                                CSublevelCount=len(category.collections), Unlocked=1)
        for collection in category.collections:
            free = collection is category.collections[0]
            count = len(collection.pictures)
            sublevel = self._add_sublevel("Sublevel", folder, collection.name, collection.pictures[0], Levelid=level,
                                          CChildCount=count, Cost=0 if free else count * COINS_PER_PICTURE,
                                          Bought=int(free), Unlocked=1, BkgImage="BG2.jpg")
            for picture in collection.pictures:
                self._add_childlevel("Childlevel", f"{folder}/{slug(collection.name)}", picture.name, picture,
                                     Sublevelid=sublevel, Unlocked=1)

    def _add_calendar(self, pool):
        """Rows are numbered in date order from 1, which is how the game finds today's. It unlocks them itself."""
        deal = _deal(pool)
        year_icons = []
        for year in DAILY_YEARS:
            months = [[next(deal) for _ in range(calendar.monthrange(year, month)[1])] for month in range(1, 13)]
            level = self._add_level("DPLevel", str(year), _take_unused(months[0], year_icons), Unlocked=0)
            covers = []
            for month, days in zip(MONTHS, months):
                sublevel = self._add_sublevel("DPSublevel", f"data/DP/{year}", month, _take_unused(days, covers),
                                              Levelid=level, CChildCount=len(days), Cost=0, Bought=1, Unlocked=0)
                for day, picture in enumerate(days, 1):
                    self._add_childlevel("DPChildlevel", "data/DP/days", f"{day} {month}", picture,
                                         Sublevelid=sublevel, Unlocked=0)

    def _add_level(self, table, name, picture, **columns):
        icon = f"icons/{table}/{slug(name)}.jpg"
        self.icons[icon] = picture
        return self._add_row(table, "Levelid", Name=name, Icon=icon, Image=icon, **columns)

    def _add_sublevel(self, table, folder, name, picture, **columns):
        cover = f"{folder}/{slug(name)}.jpg"
        self.covers[cover] = picture
        return self._add_row(table, "Sublevelid", Name=name, Icon="", FetchURL=cover, **columns)

    def _add_childlevel(self, table, folder, name, picture, **columns):
        preview = f"{folder}/{slug(picture.name)}.jpg"
        image = f"data/full_size/{slug(picture.name)}.jpg"
        self.previews[preview] = self.full_size[image] = picture
        self._add_row(table, "Childlevelid", Name=name, Icon="", FetchURL=preview, Image=image, ImageURL=image,
                      **columns)

    def _add_row(self, table, key, **columns):
        rows = self.rows[table]
        rows.append({key: len(rows) + 1, **columns})
        return len(rows)


def _deal(pool):
    """Yields a picture for each day, the same ones in every build. Each then rests for at least a month."""
    if len(pool) < LONGEST_MONTH:
        raise LibraryError(f"the daily puzzles need at least {LONGEST_MONTH} pictures")
    chance = random.Random(DAILY_YEARS.start)
    queue = chance.sample(pool, len(pool))
    rest = max(LONGEST_MONTH - 1, len(pool) * 2 // 3)
    while True:
        queue.append(queue.pop(chance.randrange(len(pool) - rest)))
        yield queue[-1]


def _take_unused(pictures, used):
    used.append(next(picture for picture in pictures if picture not in used))
    return used[-1]


def _literal(value):
    return str(value) if isinstance(value, int) else "'" + value.replace("'", "''") + "'"
