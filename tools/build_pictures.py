"""Turns the picture library into packaged icons, the content server's tree and the catalogue's rows."""

import argparse
import os
import sys
from collections import defaultdict, namedtuple
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path, PurePosixPath

import assetcache
from pictures import credits, images, library, packages
from pictures.catalogue import Catalogue

# A cover or icon is only ever seen on a tile; a picture's preview also fills the frame of the options screen.
Resolution = namedtuple("Resolution", "server_folder asset_folder cover_side preview_side")
RESOLUTIONS = [
    Resolution("hd", "hd", 520, 840),
    Resolution("ssd", "ssdsd", 440, 720),
    Resolution("msd", "msd", 260, 440),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("library", "assets", "content", "sql"):
        parser.add_argument(name, type=Path)
    paths = parser.parse_args()

    categories = library.read(paths.library)
    catalogue = Catalogue(categories)
    pictures = library.all_pictures(categories)
    render_all(pictures)

    for resolution in RESOLUTIONS:
        icons = {path: images.thumbnail(picture, resolution.cover_side) for path, picture in catalogue.icons.items()}
        mirror(icons, paths.assets / resolution.asset_folder, "icons")
    mirror(content_files(catalogue), paths.content, "data")
    for folder in (paths.assets, paths.content):
        (folder / "CREDITS.txt").write_text(credits.text(pictures), encoding="utf-8")
    paths.sql.write_text(catalogue.sql(), encoding="utf-8")


def render_all(pictures):
    """Fills the cache on all cores, so that the later steps only look files up."""
    def render(picture):
        for resolution in RESOLUTIONS:
            images.thumbnail(picture, resolution.cover_side)
            images.thumbnail(picture, resolution.preview_side)

    for picture in pictures:
        packages.original(picture)
    with ThreadPoolExecutor(os.cpu_count()) as workers:
        list(workers.map(render, pictures))


def content_files(catalogue):
    files = {path: images.full_size(picture) for path, picture in catalogue.full_size.items()}
    for resolution in RESOLUTIONS:
        files |= archives(catalogue.covers, resolution.server_folder, resolution.cover_side)
        files |= archives(catalogue.previews, resolution.server_folder, resolution.preview_side)
    return files


def archives(thumbnails, server_folder, side):
    """The thumbnails of the folder A/B are served as A/B/`server_folder`/B.zip."""
    folders = defaultdict(dict)
    for path, picture in thumbnails.items():
        path = PurePosixPath(path)
        folders[path.parent][path.name] = picture
    return {f"{folder}/{server_folder}/{folder.name}.zip": images.archive(entries, side)
            for folder, entries in folders.items()}


def mirror(files, root, owned_folder):
    """Installs `files` under `root` and removes whatever else is in `owned_folder`."""
    for path, source in files.items():
        assetcache.install(source, root / path)
    for file in list((root / owned_folder).rglob("*")):
        if file.is_file() and file.relative_to(root).as_posix() not in files:
            file.unlink()


if __name__ == "__main__":
    try:
        main()
    except library.LibraryError as error:
        sys.exit(str(error))
