"""Flat drawings, written as SVG. x runs right and y down; icons are drawn on a square of 100."""

import hashlib
import io
import math
import re
import subprocess
from dataclasses import dataclass
from typing import Callable

from PIL import Image

from .palette import INK, WHITE

_definitions = {}  # id -> a gradient or mask that some drawing refers to


def _define(tag, attributes, content):
    name = "d" + hashlib.sha1((attributes + content).encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def _stops(stops):
    """Colours spread evenly, or (offset, colour) pairs. A colour may end in two digits of alpha."""
    pairs = [stop if isinstance(stop, tuple) else (at / (len(stops) - 1), stop) for at, stop in enumerate(stops)]
    return "".join(
        f'<stop offset="{offset}" stop-color="{color[:7]}" stop-opacity="{int(color[7:] or "ff", 16) / 255}"/>'
        for offset, color in pairs
    )


def downward(*stops):
    return _define("linearGradient", 'x2="0" y2="1"', _stops(stops))


def rightward(*stops):
    return _define("linearGradient", "", _stops(stops))


def outward(*stops):
    return _define("radialGradient", "", _stops(stops))


@dataclass(frozen=True)
class Art:
    """A drawing that also knows its silhouette, from which outlines, shading and clipping are made."""

    markup: str = ""
    cover: Callable = lambda paint, grow: ""  # the markup of the silhouette in one paint, `grow` larger all round

    def __add__(self, above):
        return Art(self.markup + above.markup, lambda paint, grow: self.cover(paint, grow) + above.cover(paint, grow))

    def _grouped(self, attributes):
        return Art(f"<g {attributes}>{self.markup}</g>", lambda *how: f"<g {attributes}>{self.cover(*how)}</g>")

    def at(self, x, y):
        return self._grouped(f'transform="translate({x} {y})"')

    def turned(self, degrees, x=50, y=50):
        """Clockwise about (x, y)."""
        return self._grouped(f'transform="rotate({degrees} {x} {y})"')

    def scaled(self, factor, x=50, y=50):
        """About (x, y); the factor may be a pair."""
        across, down = factor if isinstance(factor, tuple) else (factor, factor)
        return self._grouped(f'transform="translate({x} {y}) scale({across} {down}) translate({-x} {-y})"')

    def mirrored(self, x=50):
        return self.scaled((-1, 1), x, 0)

    def paired(self, x=50):
        """Itself and its mirror image."""
        return self + self.mirrored(x)

    def leaning(self, degrees):
        return self._grouped(f'transform="skewX({-degrees})"')

    def faded(self, opacity):
        """See-through, and no part of the silhouette."""
        return Art(f'<g opacity="{opacity}">{self.markup}</g>')

    def painted(self, paint, grow=0):
        """The silhouette alone."""
        return Art(self.cover(paint, grow), lambda other, more: self.cover(other, grow + more))

    def within(self, bounds):
        """Only what lies on `bounds`."""
        return Art(self._grouped(_mask(bounds.cover(WHITE, 0))).markup)

    def without(self, hole):
        everywhere = f'<rect {_EVERYWHERE} fill="#fff"/>'
        return Art(self._grouped(_mask(everywhere + hole.cover("#000", 0))).markup, self.cover)

    def under(self, *details):
        """With details laid on it, cut off at its edge."""
        return self + group(details).within(self)

    def outlined(self, width=4, paint=INK, drop=0):
        """With a line round it, which `drop` thickens at the bottom."""
        line = self.painted(paint, width)
        return (line.at(0, drop) + line if drop else line) + self


_EVERYWHERE = 'x="-2000" y="-2000" width="4000" height="4000"'


def _mask(content):
    return 'mask="' + _define("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', content) + '"'


def group(arts):
    return sum(arts, Art())


def _shape(element, paint, swell=0, hollow=False):
    """`element` is a tag that still lacks its paint and its end, for which it holds a {}."""

    def cover(color, grow):
        width = 2 * (swell + grow)
        stroke = f'stroke="{color}" stroke-width="{width}"' if width > 0 else ""
        return element.replace("{}", f'fill="{"none" if hollow else color}" {stroke}')

    return Art(cover(paint, 0), cover)


def rect(x, y, width, height, paint=WHITE, radius=0):
    radius = min(radius, width / 2, height / 2)
    return _shape(f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" {{}}/>', paint)


def ellipse(x, y, across, down, paint=WHITE):
    return _shape(f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" {{}}/>', paint)


def circle(x, y, radius, paint=WHITE):
    return ellipse(x, y, radius, radius, paint)


def ring(x, y, radius, width, paint=WHITE):
    return _shape(f'<circle cx="{x}" cy="{y}" r="{radius}" {{}}/>', paint, width / 2, hollow=True)


def path(data, paint=WHITE, soften=0):
    """A filled path, grown by `soften` so that its corners come out round."""
    return _shape(f'<path d="{data}" fill-rule="evenodd" {{}}/>', paint, soften)


def line(data, width, paint=WHITE):
    return _shape(f'<path d="{data}" {{}}/>', paint, width / 2, hollow=True)


def spikes(x, y, outer, inner, count, paint=WHITE, soften=0):
    """A star, with one point straight up."""
    corners = [(inner if at % 2 else outer, math.pi * at / count) for at in range(2 * count)]
    points = " ".join(f"{x + far * math.sin(turn):.2f},{y - far * math.cos(turn):.2f}" for far, turn in corners)
    return path(f"M{points}Z", paint, soften)


_SCRIPT_FONTS = {"Chinese": "SC", "ChineseTraditional": "TC", "Japanese": "JP", "Korean": "KR"}


def lettering(text, x, y, size, paint=WHITE, language="English"):
    """Heavy type, centred on x with its baseline at y."""
    script = _SCRIPT_FONTS.get(language)
    font = f'font-family="Noto Sans CJK {script}"' if script else 'font-family="League Spartan"'
    element = f'<text x="{x}" y="{y}" font-size="{size}" {font} font-weight="900" text-anchor="middle" {{}}>'
    return _shape(f"{element}{text}</text>", paint, size * 0.006 if script else 0)


def rasterize(art, width, height, pixels_per_unit):
    """The part of `art` from (0, 0) to (width, height) as an RGBA picture."""
    used, unread = {}, [art.markup]
    while unread:
        for name in re.findall(r"url\(#(\w+)\)", unread.pop()):
            if name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" preserveAspectRatio="none" '
        f'width="{round(width * pixels_per_unit)}" height="{round(height * pixels_per_unit)}" '
        f'stroke-linejoin="round" stroke-linecap="round"><defs>{"".join(used.values())}</defs>{art.markup}</svg>'
    )
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
