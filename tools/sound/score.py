"""Reads the notation described in art/sound/README.md into voices of timed notes."""

import math
import re
from dataclasses import dataclass, field

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
RING_SECONDS = 1.0


class ScoreError(Exception):
    pass


@dataclass
class Note:
    key: int  # the MIDI number: 60 is middle C
    start: float  # seconds
    length: float
    on_downbeat: bool


@dataclass
class Voice:
    instrument: str
    level: float
    pan: float  # -1 to 1
    notes: list


@dataclass
class Piece:
    name: str
    tempo: float = 600
    bar: float = 0
    loudness: float = -23
    reverb: float = 0
    loop: bool = False
    length: float = 0  # seconds, as written
    voices: list = field(default_factory=list)


def read(path):
    """Returns the pieces of a score file."""
    readers = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        try:
            if heading := re.fullmatch(r"\[(.+)\]", line.strip()):
                readers.append(_PieceReader(heading[1]))
            elif line.strip() and not line.startswith("#"):
                readers[-1].read(line.strip())
        except (ScoreError, LookupError, ValueError) as error:
            raise ScoreError(f"{path}:{number}: {error!r}") from None
    return [reader.piece for reader in readers]


class _PieceReader:
    def __init__(self, name):
        self.piece = Piece(name)
        self._phrases = {}
        self._chords = []

    def read(self, line):
        word, _, rest = line.partition(" ")
        rest = re.sub(r"\$(\w+)", lambda name: self._phrases[name[1]], rest).strip()
        if rest.startswith("="):
            self._phrases[word] = rest[1:]
        elif word in ("tempo", "bar", "loudness", "reverb"):
            setattr(self.piece, word, float(rest))
        elif word == "loop":
            self.piece.loop = True
        elif word == "chords":
            self._chords += [_chord(name.strip()) for name in rest.split("|")]
        elif word in ("play", "accompany"):
            self._add_voice(self._tune if word == "play" else self._accompaniment, rest)
        else:
            raise ScoreError(f"unknown word {word}")

    def _add_voice(self, notes_of, text):
        head, written = text.split(":", 1)
        instrument, *words = head.split()
        options = dict(word.partition("=")[::2] for word in words)
        notes = list(notes_of(self._events(written), options))
        self.piece.voices.append(
            Voice(instrument, float(options.get("level", 0)), float(options.get("pan", 0)) / 100, notes))

    def _events(self, written):
        """Returns (symbol, first beat, beats) for each note, and lengthens the piece to hold them."""
        events, beat, beats = [], 0.0, 1.0
        for token in written.split():
            if token == "|":
                if not self._is_downbeat(beat):
                    raise ScoreError(f"a bar line at beat {beat:g}")
                continue
            symbols, _, length = token.partition(":")
            beats = float(length or beats)
            events += [(symbol, beat, beats) for symbol in symbols.split("+") if symbol != "-"]
            beat += beats
        self.piece.length = max(self.piece.length, self._seconds(max(beat, len(self._chords) * self.piece.bar)))
        return events

    def _tune(self, events, options):
        for symbol, beat, beats in events:
            note = self._note(_key(symbol), beat, beats)
            if "ring" in options:
                note.length = max(note.length, RING_SECONDS)
            yield note

    def _accompaniment(self, events, options):
        changes = [number for number, chord in enumerate(self._chords) if chord]
        for number, following in zip(changes, changes[1:] + [len(self._chords)]):
            for symbol, beat, beats in events:
                if "ring" in options:
                    beats = (following - number) * self.piece.bar - beat
                for key in _chord_keys(symbol, self._chords[number], _key(options["from"])):
                    yield self._note(key, number * self.piece.bar + beat, beats)

    def _note(self, key, beat, beats):
        return Note(key, self._seconds(beat), self._seconds(beats), self._is_downbeat(beat))

    def _seconds(self, beats):
        return beats * 60 / self.piece.tempo

    def _is_downbeat(self, beat):
        return self.piece.bar > 0 and abs(math.remainder(beat, self.piece.bar)) < 1e-6


def _pitch_class(name):
    """Splits "Bb4" or "F#m7" into its semitones above C and the rest."""
    accidental = name[1:2] if name[1:2] in ACCIDENTALS else ""
    return SEMITONES[name[0]] + ACCIDENTALS[accidental], name[1 + len(accidental):]


def _key(name):
    semitones, octave = _pitch_class(name)
    return 12 * (int(octave) + 1) + semitones


def _chord(name):
    if name == "-":
        return None
    root, kind = _pitch_class(name)
    return root, CHORD_KINDS[kind]


def _chord_keys(symbol, chord, lowest):
    root, intervals = chord
    if symbol == "*":
        return [lowest + (root + interval - lowest) % 12 for interval in intervals]
    octaves, step = divmod(int(symbol) - 1, 7)
    interval = {0: 0, 2: intervals[1], 4: intervals[2]}[step]
    return [lowest + (root - lowest) % 12 + 12 * octaves + interval]
