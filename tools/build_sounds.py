"""Renders scores to mp3 files."""

import argparse
import os
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import assetcache
from sound import dsp, mixer, score

RECIPE = [Path(__file__), *sorted(Path(mixer.__file__).parent.glob("*.py"))]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("scores", type=Path, nargs="+")
    paths = parser.parse_args()

    def build(piece):
        rendered = assetcache.fetch("sounds", [*RECIPE, piece], ".mp3", lambda path: encode(mixer.render(piece), path))
        assetcache.install(rendered, paths.folder / f"{piece.name}.mp3")

    pieces = [piece for path in paths.scores for piece in score.read(path)]
    with ThreadPoolExecutor(os.cpu_count()) as workers:
        list(workers.map(build, pieces))


def encode(sound, path):
    """The encoder notes its own padding in the file's first frame, which lets a player loop without a gap."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as uncompressed:
        with wave.open(uncompressed.name, "wb") as writer:
            writer.setparams((2, 2, dsp.RATE, len(sound), "NONE", ""))
            writer.writeframes((sound * 32767).round().astype("int16").tobytes())
        subprocess.run(["lame", "--quiet", "-V", "3", uncompressed.name, path], check=True)


if __name__ == "__main__":
    try:
        main()
    except score.ScoreError as error:
        sys.exit(str(error))
