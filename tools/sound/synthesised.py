"""Noises that the sound font lacks. Each is a function of a pitch, the times of its samples and a source of chance."""

import numpy as np

from sound import dsp

_COIN_RING_SECONDS = 0.3  # metal rings on, however short its note


def knock(hertz, time, chance):
    """A small block of wood."""
    body = _partials(hertz, time, time[-1], [(1, 1, 6), (2.3, 0.4, 10), (3.9, 0.15, 16)])
    return body + 0.15 * _noise(3 * hertz, time, chance) * np.exp(-time / 0.002)


def coin(hertz, time, _chance):
    """The overtones of a metal disc, which are not in tune with each other."""
    return _partials(hertz, time, time[-1], [(1, 1, 6), (1.006, 0.5, 6), (1.73, 0.4, 8), (2.33, 0.25, 11)])


def bubble(hertz, time, _chance):
    progress = time / time[-1]
    return _glide(hertz * (0.7 + 0.6 * progress)) * np.exp(-4 * progress)


def whoosh(hertz, time, chance):
    progress = time / time[-1]
    air = (1 - progress) * _noise(hertz / 2, time, chance) + progress * _noise(hertz * 2, time, chance)
    return air * np.sin(np.pi * progress) ** 2


def boom(hertz, time, chance):
    thud = _glide(hertz * (1 + 1.5 * np.exp(-time / 0.03)))
    blast = 0.5 * _noise(4 * hertz, time, chance) + 0.4 * _noise(16 * hertz, time, chance) * np.exp(-time / 0.04)
    return (thud + blast) * np.exp(-6 * time / time[-1])


def crackle(hertz, time, chance):
    sparks = (chance.random(len(time)) < 90 / dsp.RATE) * chance.uniform(0.4, 1, len(time))
    bursts = np.convolve(sparks, np.exp(-time[:dsp.frames(0.015)] / 0.003))[:len(time)]
    return bursts * _noise(hertz, time, chance) * np.exp(-3 * time / time[-1])


INSTRUMENTS = {instrument.__name__: instrument for instrument in (knock, coin, bubble, whoosh, boom, crackle)}


def render(voice):
    chance = np.random.default_rng(len(voice.notes))
    samples = np.zeros(dsp.frames(max(note.start + note.length for note in voice.notes) + _COIN_RING_SECONDS) + 1)
    for note in voice.notes:
        length = max(note.length, _COIN_RING_SECONDS) if voice.instrument == "coin" else note.length
        time = np.arange(dsp.frames(length)) / dsp.RATE
        edges = np.minimum(1, np.minimum(time / 0.001, time[::-1] / 0.01))
        wave = INSTRUMENTS[voice.instrument](440 * 2 ** ((note.key - 69) / 12), time, chance)
        samples[dsp.frames(note.start):][:len(time)] += wave * edges
    return np.column_stack([samples, samples])


def _partials(hertz, time, length, partials):
    return sum(strength * np.sin(2 * np.pi * hertz * ratio * time) * np.exp(-decay * time / length)
               for ratio, strength, decay in partials)


def _glide(hertz):
    return np.sin(2 * np.pi * np.cumsum(hertz) / dsp.RATE)


def _noise(hertz, time, chance):
    """Noise of unit power, an octave or so to either side of a pitch."""
    band = dsp.filtered(chance.standard_normal(len(time)), lambda each: np.exp(-np.log2((each + 1) / hertz) ** 2))
    return band / band.std()
