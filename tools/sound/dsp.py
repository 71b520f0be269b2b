"""Filters and measures. A sound is an array of frames, each a left and a right sample between -1 and 1."""

import numpy as np

RATE = 44100

_BLOCK = 2048
_BLOCKS_PER_WINDOW = 4  # the ear sums up about a fifth of a second
_GATE = 0.1  # windows this far below the mean power are pauses


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def filtered(samples, response):
    """Scales each frequency of one channel by `response(hertz)`."""
    size = 1 << len(samples).bit_length()
    spectrum = np.fft.rfft(samples, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum, size)[:len(samples)]


def overall_loudness(sound):
    """In LUFS, near enough, and leaving out the pauses."""
    powers = _window_powers(sound)
    return _lufs(powers[powers > _GATE * powers.mean()].mean())


def greatest_loudness(sound):
    return _lufs(_window_powers(sound).max())


def _window_powers(sound):
    hearing = _hearing(np.fft.rfftfreq(_BLOCK, 1 / RATE))[:, None]
    spectra = (np.fft.rfft(sound[start:start + _BLOCK], _BLOCK, axis=0) for start in range(0, len(sound), _BLOCK))
    powers = [2 * np.sum(np.abs(spectrum * hearing / _BLOCK) ** 2) for spectrum in spectra]
    return np.convolve(powers, np.ones(_BLOCKS_PER_WINDOW) / _BLOCKS_PER_WINDOW)


def _hearing(hertz):
    """The weighting of broadcast loudness meters: less of the deepest bass, 4 dB more of the treble."""
    treble = (hertz / 1700) ** 4
    return hertz**2 / (hertz**2 + 38**2) * np.sqrt((1 + gain(4) ** 2 * treble) / (1 + treble))


def _lufs(power):
    return 10 * np.log10(power) - 0.691
