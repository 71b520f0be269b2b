"""Mixes the voices of a piece and brings it to its loudness."""

import numpy as np

from sound import dsp, sampled, synthesised
from sound.score import ScoreError

# Leaves room for the encoder's overshoot and for an effect on top of the music.
_CEILING = dsp.gain(-6.5)
_INAUDIBLE = dsp.gain(-62)
_FADE_SECONDS = 0.02


def render(piece):
    loudness = dsp.overall_loudness if piece.loop else dsp.greatest_loudness
    stems = [_stem(voice, piece, loudness) for voice in piece.voices]
    mix = np.zeros((max(map(len, stems)), 2), np.float32)
    for stem in stems:
        mix[:len(stem)] += stem
    if piece.loop:
        mix = _wrapped(mix, dsp.frames(piece.length))
    mix *= min(dsp.gain(piece.loudness - loudness(mix)), _CEILING / np.abs(mix).max())
    return mix if piece.loop else _trimmed(mix)


def _stem(voice, piece, loudness):
    if voice.instrument in synthesised.INSTRUMENTS:
        sound = synthesised.render(voice)
    elif voice.instrument in sampled.PROGRAMS:
        sound = sampled.render(voice, piece.reverb)
    else:
        raise ScoreError(f"{piece.name}: there is no instrument {voice.instrument}")
    sound *= np.sqrt([1 - voice.pan, 1 + voice.pan])
    sound *= dsp.gain(voice.level - loudness(sound))
    return sound


def _wrapped(sound, length):
    """Folds what rings on past the end into the start, so that the repeat has no seam."""
    return np.pad(sound, ((0, -len(sound) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def _trimmed(sound):
    fade = dsp.frames(_FADE_SECONDS)
    last_heard = np.flatnonzero(np.abs(sound).max(axis=1) > _INAUDIBLE)[-1]
    sound = np.pad(sound, ((0, fade), (0, 0)))[:last_heard + fade]
    sound[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return sound
