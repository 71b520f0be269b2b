"""The credits file: who made each picture and under which licence, as its package states it."""

import json
import re
from fnmatch import fnmatch

from pictures import packages


def text(pictures):
    lines = ["The pictures in Tarn Whistle", "", "Each is a square cut from the work named here, and resized.", ""]
    for picture in pictures:
        lines += [picture.name, *(f"    {line}" for line in _credit(picture)), ""]
    for package, notice in dict.fromkeys(notice for picture in pictures for notice in _notices(picture)):
        lines += ["", f"The {notice.name} file of {package}", "", notice.read_text(encoding="utf-8")]
    return "\n".join(lines)


def _credit(picture):
    if not picture.package:
        return [picture.credit or picture.file.name]
    stated = _from_metadata(picture) or _from_licence_file(picture) or _from_copyright_file(picture)
    return [f"{picture.file}, from the Debian package {picture.package}", *stated]


def _notices(picture):
    if not picture.package:
        return []
    return [(picture.package, file) for file in (_copyright_file(picture), _licence_file(picture)) if file.exists()]


def _copyright_file(picture):
    return packages.share_folder(picture.package) / "doc" / picture.package / "copyright"


def _licence_file(picture):
    return packages.original(picture).with_name("License")


def _from_metadata(picture):
    """Some wallpapers come in a folder of their own with a description."""
    for folder in picture.file.parents:
        file = packages.share_folder(picture.package) / folder / "metadata.json"
        if file.exists():
            about = json.loads(file.read_text(encoding="utf-8"))["KPlugin"]
            return ["By " + ", ".join(author["Name"] for author in about["Authors"]), f"Licence: {about['License']}"]
    return None


def _from_licence_file(picture):
    return ["Author and licence: see the package's License file below"] if _licence_file(picture).exists() else None


def _from_copyright_file(picture):
    """In Debian's machine-readable format the last paragraph that covers a file holds for it."""
    stated = ["Author and licence: see the package's copyright file below"]
    for paragraph in re.split(r"\n\s*\n", _copyright_file(picture).read_text(encoding="utf-8")):
        fields = dict(re.findall(r"^(\w+):(.*(?:\n[ \t].*)*)", paragraph, re.MULTILINE))
        if any(_covers(pattern, picture.file) for pattern in fields.get("Files", "").split()):
            holders = "; ".join(line.strip() for line in fields["Copyright"].strip().splitlines())
            stated = [f"Copyright: {holders}", f"Licence: {fields['License'].strip().splitlines()[0]}"]
    return stated


def _covers(pattern, file):
    """Patterns name files of the source tree, which shares only the last steps of a path with the package."""
    *folders, name = pattern.split("/")
    if name == "*" and folders:
        return folders[-1] == file.parent.name
    return fnmatch(file.name, name)
