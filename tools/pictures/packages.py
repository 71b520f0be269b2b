"""Debian packages as a source of pictures: downloaded and unpacked into the cache, never installed."""

import fcntl
import functools
import subprocess
import tempfile
from pathlib import Path

import assetcache
from pictures.library import LibraryError


def original(picture):
    """The file that a picture is cut from."""
    if not picture.package:
        return picture.file
    path = share_folder(picture.package) / picture.file
    if not path.is_file():
        raise LibraryError(f'"{picture.name}": {picture.package} holds no /usr/share/{picture.file}')
    return path


@functools.cache
def share_folder(package):
    """The package's /usr/share."""
    assetcache.ROOT.mkdir(parents=True, exist_ok=True)
    # Builds that start together would otherwise each download hundreds of megabytes.
    with open(assetcache.ROOT / "packages.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return assetcache.fetch("packages", [package], "", lambda folder: _unpack(package, folder)) / "usr/share"


def _unpack(package, folder):
    print(f"Downloading the pictures of {package}", flush=True)
    with tempfile.TemporaryDirectory(dir=folder.parent) as downloads:
        _download(package, downloads)
        subprocess.run(["dpkg-deb", "-x", next(Path(downloads).glob("*.deb")), folder], check=True)


def _download(package, folder):
    if _apt(["download", package], folder).returncode == 0:
        return
    # The system's package lists are missing or out of date, and only root may renew them: keep lists of our own.
    state = assetcache.ROOT / "apt"
    (state / "lists/partial").mkdir(parents=True, exist_ok=True)
    options = ["-o", f"Dir::State::Lists={state / 'lists'}", "-o", f"Dir::Cache={state}"]
    update = _apt([*options, "update"], folder)
    download = _apt([*options, "download", package], folder)
    if download.returncode != 0:
        raise LibraryError(f"cannot download {package}:\n{update.stderr}{download.stderr}")


def _apt(arguments, folder):
    return subprocess.run(["apt-get", "-o", "Acquire::Retries=3", *arguments], cwd=folder, capture_output=True,
                          text=True)
