"""Cuts the squares out of the originals and scales them. Every function returns a file in the cache."""

import functools
import io
import zipfile
from pathlib import Path

from PIL import Image, ImageCms, ImageOps

import assetcache
from pictures import packages
from pictures.library import LibraryError

# The board's scale and the cutter's overlap table fit no other size.
PICTURE_SIDE = 1200

_RECIPE = Path(__file__)


@functools.cache
def full_size(picture):
    original = packages.original(picture)

    def cut(path):
        image = _open_as_srgb(original)
        square = image.resize((PICTURE_SIDE, PICTURE_SIDE), Image.LANCZOS, _crop_box(picture.crop, *image.size))
        square.save(path, quality=90, subsampling="4:4:4", optimize=True)

    return assetcache.fetch("pictures", [_RECIPE, original, picture.crop], ".jpg", cut)


@functools.cache
def thumbnail(picture, side):
    source = full_size(picture)

    def shrink(path):
        Image.open(source).resize((side, side), Image.LANCZOS).save(path, quality=82, optimize=True)

    return assetcache.fetch("pictures", [source.name, side], ".jpg", shrink)


def archive(pictures_by_name, side):
    """A zip file of thumbnails. Its entries carry no date, so the same pictures give the same bytes."""
    entries = {name: thumbnail(picture, side) for name, picture in pictures_by_name.items()}

    def pack(path):
        with zipfile.ZipFile(path, "w") as packed:
            for name, file in entries.items():
                packed.writestr(zipfile.ZipInfo(name), file.read_bytes())

    return assetcache.fetch("pictures", [(name, file.name) for name, file in entries.items()], ".zip", pack)


def _open_as_srgb(path):
    try:
        image = ImageOps.exif_transpose(Image.open(path))
    except OSError as error:
        raise LibraryError(f"{path} is not a picture: {error}") from None
    profile = image.info.get("icc_profile")
    if profile and image.mode in ("RGB", "CMYK"):
        return ImageCms.profileToProfile(image, io.BytesIO(profile), ImageCms.createProfile("sRGB"), outputMode="RGB")
    return Image.alpha_composite(Image.new("RGBA", image.size, "white"), image.convert("RGBA")).convert("RGB")


def _crop_box(crop, width, height):
    """The crop in pixels, pushed back inside the image where it would stick out."""
    side = round(crop.side * min(width, height))
    left = min(max(round(crop.x * width - side / 2), 0), width - side)
    top = min(max(round(crop.y * height - side / 2), 0), height - side)
    return left, top, left + side, top + side
