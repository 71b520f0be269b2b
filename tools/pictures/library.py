"""The picture library as art/pictures/library.txt lists it: categories of collections of pictures."""

import re
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path


class LibraryError(Exception):
    """A fault that the person who edits the list can mend."""


@dataclass(frozen=True)
class Crop:
    """A square: its centre as fractions of width and height, its side as a fraction of the shorter edge."""

    x: float = 0.5
    y: float = 0.5
    side: float = 1.0


@dataclass(frozen=True)
class Picture:
    name: str
    package: str  # empty for a local file
    file: Path  # relative to /usr/share in a package
    crop: Crop
    credit: str


@dataclass
class Collection:
    name: str
    pictures: list = field(default_factory=list)


@dataclass
class Category:
    name: str
    collections: list = field(default_factory=list)


def slug(name):
    """The form of a name used in paths and URLs."""
    plain = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode()
    return re.sub(r"[^a-z0-9]+", "-", plain.lower()).strip("-")


def all_pictures(categories):
    return [picture for category in categories for each in category.collections for picture in each.pictures]


def read(path):
    """Returns the categories of the list at `path`."""
    categories = []
    collection = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        try:
            if line.startswith("["):
                collection = _add_collection(categories, line)
            elif line and not line.startswith("#"):
                _add_picture(categories, collection, _parse_picture(line, path.parent))
        except LibraryError as error:
            raise LibraryError(f"{path}:{number}: {error}") from None
    for category in categories:
        for collection in category.collections:
            if not collection.pictures:
                raise LibraryError(f'{path}: the collection "{collection.name}" has no pictures')
    return categories


def _add_collection(categories, line):
    heading = re.fullmatch(r"\[\s*([^/]+?)\s*/\s*(.+?)\s*\]", line)
    if not heading:
        raise LibraryError("a heading reads [Category / Collection]")
    category = next((each for each in categories if each.name == heading[1]), None)
    if category is None:
        category = _append_distinct(categories, Category(heading[1]))
    return _append_distinct(category.collections, Collection(heading[2]))


def _add_picture(categories, collection, picture):
    if collection is None:
        raise LibraryError("a picture needs a [Category / Collection] heading above it")
    collection.pictures.append(_append_distinct(all_pictures(categories), picture))


def _append_distinct(siblings, item):
    if not slug(item.name):
        raise LibraryError(f'"{item.name}" needs a Latin letter or a digit to name its file by')
    if any(slug(each.name) == slug(item.name) for each in siblings):
        raise LibraryError(f'the name "{item.name}" is already taken')
    siblings.append(item)
    return item


def _parse_picture(line, folder):
    name, source, crop, credit = ([cell.strip() for cell in line.split("|", 3)] + [""] * 3)[:4]
    if not source:
        raise LibraryError("a picture reads: Title | source | crop | credit")
    if packaged := re.fullmatch(r"([a-z0-9][a-z0-9+.-]+):(.+)", source):
        return Picture(name, packaged[1], Path(packaged[2]), _parse_crop(crop), credit)
    if not (folder / source).is_file():
        raise LibraryError(f"there is no file {folder / source}")
    return Picture(name, "", folder / source, _parse_crop(crop), credit)


def _parse_crop(text):
    if not text:
        return Crop()
    percents = [int(word) if word.isdecimal() else -1 for word in text.split()]
    if len(percents) != 3 or not all(0 <= percent <= 100 for percent in percents) or percents[2] == 0:
        raise LibraryError('a crop is three whole percentages, like "50 50 100"')
    return Crop(*(percent / 100 for percent in percents))
