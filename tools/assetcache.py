"""A cache of rendered assets, shared by all build folders and keyed by the content of their inputs.

    rendered = assetcache.fetch("interface", [svg_text, width, height], ".png", lambda path: render(svg_text, path))
    assetcache.install(rendered, assets / "hd" / "Coin.png")

Files appear under their final names by an atomic rename, so any number of builds may run at once.
"""

import contextlib
import filecmp
import hashlib
import os
import shutil
import tempfile
from pathlib import Path

ROOT = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tarnwhistle"


def fetch(kind, inputs, suffix, produce):
    """Returns the cached file for `inputs`, first calling `produce(path)` to write it if there is none.

    `inputs` lists everything the result depends on: a Path stands for its content, any other value for its repr.
    """
    entry = ROOT / kind / (_digest(inputs) + suffix)
    if not entry.exists():
        with _replacing(entry) as draft:
            produce(draft)
    return entry


def install(source, target):
    """Copies `source` to `target`, leaving a target that is already the same untouched."""
    target = Path(target)
    if not (target.exists() and filecmp.cmp(source, target, shallow=False)):
        with _replacing(target) as draft:
            shutil.copyfile(source, draft)


def _digest(inputs):
    digest = hashlib.sha256()
    for item in inputs:
        content = item.read_bytes() if isinstance(item, Path) else repr(item).encode()
        digest.update(hashlib.sha256(content).digest())
    return digest.hexdigest()[:32]


@contextlib.contextmanager
def _replacing(target):
    """Yields a path to write, which becomes `target` only if the writing succeeds."""
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=target.parent, prefix=".draft-") as folder:
        draft = Path(folder) / target.name
        yield draft
        draft.replace(target)
