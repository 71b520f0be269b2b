"""make_interface.py ART ASSETS MANIFEST: renders what ART/images.txt lists into the resolution folders of ASSETS.

MANIFEST records the files written, so that the next run can remove one that was renamed or changed folder; left in
place, it would hide its successor on the search path.
"""

import io
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

from PIL import Image

import assetcache
from drawing import Studio, table_lines

SET_FOLDERS = ("msd", "sd", "ssd", "hd")  # in the order of the table's columns
JPEG_QUALITY = 88


class Variant(NamedTuple):
    """An image as one resolution set has it."""

    template: str
    parameters: dict
    size: tuple
    mid_size: tuple


def read_table(path):
    """Yields each image's name with its variants by set folder."""
    for line in table_lines(path):
        name, *words = shlex.split(line)
        if not line.startswith(" "):
            sizes = [tuple(map(int, word.split("x"))) for word in words]
            continue
        parameters = dict(word.split("=") for word in words[1:])
        yield name, {
            folder: Variant(words[0], {key: for_set(text, folder) for key, text in parameters.items()}, size, sizes[0])
            for folder, size in zip(SET_FOLDERS, sizes, strict=True)
        }


def for_set(text, folder):
    return text.split("|")[SET_FOLDERS.index(folder)] if "|" in text else text


def share(name, variants):
    """Moves variants that are alike to the folder their sets have in common."""
    if name.startswith("particles/"):  # an effect and its texture must stay side by side
        return variants
    if all(variant == variants["sd"] for variant in variants.values()):
        return {"common": variants["sd"]}
    if variants["sd"] == variants["ssd"]:
        return {"msd": variants["msd"], "ssdsd": variants["sd"], "hd": variants["hd"]}
    return variants


def rasterise(svg, path):
    one_thread = {**os.environ, "RAYON_NUM_THREADS": "1"}  # the images already share out the cores
    png = subprocess.check_output(["rsvg-convert"], input=svg.encode(), env=one_thread)
    if path.suffix == ".jpg":
        Image.open(io.BytesIO(png)).convert("RGB").save(path, quality=JPEG_QUALITY)
    else:
        path.write_bytes(png)


def render(studio, variant, suffix):
    """Returns the variant's file in the cache."""
    if suffix == ".plist":
        text = studio.plist(variant.template, variant.parameters, variant.size)
        return assetcache.fetch("interface", [text], suffix, lambda path: path.write_text(text))
    svg = studio.svg(*variant)
    return assetcache.fetch("interface", [svg, JPEG_QUALITY], suffix, lambda path: rasterise(svg, path))


def main(art, assets, manifest):
    studio = Studio(art)
    files = {
        f"{folder}/{name}": variant
        for name, variants in read_table(art / "images.txt")
        for folder, variant in share(name, variants).items()
    }

    def make(file):
        try:
            assetcache.install(render(studio, files[file], Path(file).suffix), assets / file)
        except Exception as error:
            error.add_note(f"while making {file}")
            raise

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(make, files))
    for file in manifest.read_text().splitlines() if manifest.exists() else []:
        if file not in files:
            (assets / file).unlink(missing_ok=True)
    manifest.write_text("".join(f"{file}\n" for file in files))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
