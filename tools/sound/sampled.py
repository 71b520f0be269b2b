"""Instruments played from the General MIDI sound font."""

import random
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from sound import dsp

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
PROGRAMS = {"piano": 0, "electric-piano": 4, "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12,
            "guitar": 24, "bass": 32, "harp": 46, "strings": 49, "clarinet": 71, "flute": 73}

_TICKS_PER_BEAT = 500  # a millisecond each, at MIDI's default tempo
_RELEASE_MS = 3000
_NOTE_OFF, _NOTE_ON, _CONTROL, _PROGRAM = 0x80, 0x90, 0xB0, 0xC0
_REVERB_SEND = 91
_END_OF_TRACK = (0xFF, 0x2F, 0)


def render(voice, reverb):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "voice.mid", Path(folder) / "voice.raw"
        midi.write_bytes(_midi_file(_events(voice, reverb)))
        subprocess.run(["fluidsynth", "-niq", "--chorus=0", f"--reverb={int(reverb > 0)}",
                        "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.damp=0.4", "-o", "synth.lock-memory=0",
                        "-o", "synth.default-soundfont=", f"--sample-rate={dsp.RATE}", "-T", "raw", "-O", "float",
                        "-F", raw, SOUND_FONT, midi], check=True, stdout=subprocess.DEVNULL)
        return np.fromfile(raw, np.float32).reshape(-1, 2)


def _events(voice, reverb):
    """Returns (millisecond, message) in playing order."""
    # No two notes are struck quite alike, or the tune sounds like a machine.
    touch = random.Random(voice.instrument)
    events = []
    next_strike = {}
    for note in sorted(voice.notes, key=lambda note: -note.start):
        start = round(note.start * 1000)
        end = round((note.start + note.length) * 1000)
        velocity = (74 if note.on_downbeat else 66) + touch.randint(-4, 4)
        events += [(start, (_NOTE_ON, note.key, velocity)),
                   (min(end, next_strike.get(note.key, end)), (_NOTE_OFF, note.key, 0))]
        next_strike[note.key] = start
    events.sort()
    return [(0, (_PROGRAM, PROGRAMS[voice.instrument])), (0, (_CONTROL, _REVERB_SEND, int(reverb))), *events,
            (events[-1][0] + _RELEASE_MS, _END_OF_TRACK)]


def _midi_file(events):
    track, now = b"", 0
    for time, message in events:
        track += _variable_length(time - now) + bytes(message)
        now = time
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_BEAT, b"MTrk", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)
