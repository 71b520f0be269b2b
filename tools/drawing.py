"""Turns the templates of art/interface/ into plain SVG and plist text. The README there describes the notation."""

import random
import re
import xml.etree.ElementTree as xml
from typing import NamedTuple

CANVAS_SIDE = 100
SVG = "http://www.w3.org/2000/svg"
xml.register_namespace("", SVG)


class Tone(NamedTuple):
    name: str
    light: str
    base: str
    dark: str
    edge: str

    def __str__(self):
        return self.name

    def gradient(self):
        return xml.fromstring(
            f'<linearGradient xmlns="{SVG}" id="{self.name}" x2="0" y2="1"><stop stop-color="{self.light}"/>'
            f'<stop offset=".5" stop-color="{self.base}"/><stop offset="1" stop-color="{self.dark}"/></linearGradient>'
        )


def table_lines(path):
    """The lines of a text table, without its comments and blank lines."""
    return [line for line in path.read_text().splitlines() if line.strip() and not line.startswith("#")]


class Studio:
    """The palette, the shared definitions and the templates of one folder."""

    def __init__(self, folder):
        self._folder = folder
        tones = [Tone(*line.split()) for line in table_lines(folder / "palette.txt")]
        self._tones = {tone.name: tone for tone in tones}
        self._shared = {tone.name: tone.gradient() for tone in tones}
        for path in (folder / "shared").glob("*.svg"):
            self._shared.update((element.attrib["id"], element) for element in xml.parse(path).getroot())

    def svg(self, name, parameters, size, mid_size):
        """The drawing at `size` pixels. It holds only the definitions it uses, so no other can outdate its cache entry."""
        w, h = (side * CANVAS_SIDE / min(size) for side in size)
        scope = self._scope(parameters, w=w, h=h, pt=CANVAS_SIDE / min(mid_size))
        [root] = _expand(xml.parse(self._folder / "drawings" / f"{name}.svg").getroot(), scope)
        root.attrib.update(width=str(size[0]), height=str(size[1]), viewBox=f"0 0 {w} {h}")
        definitions = xml.SubElement(root, f"{{{SVG}}}defs")
        included = set()
        while wanted := (_references(root) & self._shared.keys()) - included:
            for identifier in sorted(wanted):
                definitions.extend(_expand(self._shared[identifier], scope))
            included |= wanted
        return xml.tostring(root, encoding="unicode")

    def plist(self, name, parameters, size):
        template = (self._folder / "particles" / f"{name}.plist").read_text()
        return _fill(template, self._scope(parameters, w=size[0], h=size[1]))

    def _scope(self, parameters, **measures):
        values = {key: self._value(text) for key, text in parameters.items()}
        return {"chance": _chance, **self._tones, **values, **measures}

    def _value(self, text):
        try:
            return float(text)
        except ValueError:
            return self._tones.get(text, text)


def _chance(*seed):
    return random.Random(repr(seed)).random()


def _fill(text, scope):
    def evaluate(match):
        value = eval(match[1], dict(scope))
        return f"{value:g}" if isinstance(value, float) else str(value)

    return text and re.sub(r"\{([^{}]+)\}", evaluate, text)


def _expand(element, scope):
    """Yields the element with its expressions filled in: once, or once for each value of its `each`."""
    attributes = dict(element.attrib)
    each = attributes.pop("each", None)
    for inner in [{**scope, "i": i} for i in eval(each, dict(scope))] if each else [scope]:
        copy = xml.Element(element.tag, {key: _fill(value, inner) for key, value in attributes.items()})
        copy.text = _fill(element.text, inner)
        for child in element:
            copy.extend(list(_expand(child, inner)))
        yield copy


def _references(root):
    values = " ".join(value for element in root.iter() for value in element.attrib.values())
    return set(re.findall(r"#([\w-]+)", values))
