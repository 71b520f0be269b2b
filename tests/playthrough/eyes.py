"""Recognises things in a screenshot. Points are (x, y) in pixels from the top left."""

import functools

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from desktop import ROOT

ASSETS = ROOT / "build" / "assets"
RIM = 13  # an image is known by this much of its edge; captions and pictures cover the rest
SAME = 12  # the most that two likenesses differ, as the root mean square of levels from 0 to 255


@functools.cache
def packaged(name):
    return Image.open(ASSETS / "msd" / name).convert("RGBA")


def around(image, centre, width, height):
    left, top = centre[0] - width // 2, centre[1] - height // 2
    return image.crop((left, top, left + width, top + height))


def difference(one, other):
    return np.sqrt(np.mean((np.asarray(one, float) - np.asarray(other, float)) ** 2))


def find(screen, name):
    """The centres of all places that show this packaged image, undimmed and at its own size, in reading order."""
    image = packaged(name)
    errors = _errors_everywhere(screen, image)
    places = []
    while errors.min() < SAME:
        top, left = np.unravel_index(errors.argmin(), errors.shape)
        places.append((int(left) + image.width // 2, int(top) + image.height // 2))
        errors[max(top - image.height // 2, 0):top + image.height // 2,
               max(left - image.width // 2, 0):left + image.width // 2] = np.inf
    return sorted(places, key=lambda place: (place[1] // RIM, place[0]))


def _errors_everywhere(screen, image):
    """For each top left corner, how much the screen differs from the image's opaque rim."""
    # Blurred, since an image may lie between pixels. That mixes in what is behind its outermost ones, which are left out.
    pixels, wanted = (np.asarray(each.convert("RGB").filter(ImageFilter.BoxBlur(1)), float).transpose(2, 0, 1)
                      for each in (screen, image))
    mask = np.asarray(image.getchannel("A").filter(ImageFilter.MinFilter(3))) == 255
    mask[RIM:-RIM, RIM:-RIM] = False
    shape = pixels.shape[1:]

    def correlated(values, pattern):
        return np.fft.rfft2(values, shape) * np.fft.rfft2(pattern, shape).conj()

    # (pixel - wanted)^2, multiplied out, is summed for all places at once.
    products = correlated((pixels**2).sum(axis=0), mask) - 2 * correlated(pixels, wanted * mask).sum(axis=0)
    squares = np.fft.irfft2(products, shape) + np.sum(wanted**2 * mask)
    errors = np.sqrt(np.abs(squares) / (3 * mask.sum()))
    return errors[:screen.height - image.height + 1, :screen.width - image.width + 1]


def read_number(image):
    """The white digits in the image, as a text."""
    digits = {digit: _glyphs(_written(digit))[0] for digit in "0123456789"}
    return "".join(min(digits, key=lambda digit: difference(digits[digit], glyph)) for glyph in _glyphs(image))


def _written(text):
    image = Image.new("RGB", (64, 64))
    ImageDraw.Draw(image).text((8, 8), text, "white", ImageFont.truetype(str(ASSETS / "fonts" / "arial.ttf"), 40))
    return image


def _glyphs(image):
    """The white marks from left to right, all brought to one size."""
    ink = np.asarray(image).min(axis=2) > 150
    edges = np.flatnonzero(np.diff(ink.any(axis=0), prepend=False, append=False))
    marks = [Image.fromarray(ink[:, left:right]).convert("L") for left, right in edges.reshape(-1, 2)]
    return [mark.crop(mark.getbbox()).resize((8, 12), Image.BOX) for mark in marks]
