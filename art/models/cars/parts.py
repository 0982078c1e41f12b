"""What the cars have in common. A part that comes in pairs is made for the right-hand side."""

import math
from typing import Callable, NamedTuple

from kit.palette import CREAM, RED, RUBBER, SLATE, STEEL, YELLOW, mix, shade, tint
from kit.shapes import cone, decal, lathe, loft, star

CHROME = tint(STEEL, 0.45)
HEADLIGHT = mix(CREAM, YELLOW, 0.25)
TAIL_LIGHT = mix(RED, "#ff2010", 0.6)


class Design(NamedTuple):
    bodys: dict  # name -> solid: what flies apart in the explosion. The camera follows the first.
    breakables: dict  # name -> solid: what comes off under fire, in this order
    wheel: Callable  # radius -> solid
    springs: str = None  # their colour, where the suspension can be seen
    extras: tuple = ()  # further nodes


def up(face):
    return face.normal.y > 0.6


def lid(face):
    return face.normal.y > 0.99


def sideways(face):
    return abs(face.normal.x) > 0.9


def front(face):
    return face.normal.z > 0.9


def back(face):
    return face.normal.z < -0.9


def pair(name, right):
    """A part for each side, to come off one at a time."""
    return {f"{name}L": right.flipped(), f"{name}R": right}


def wheel(rim, hub=CHROME, wall=RUBBER, width=1.0, knobbly=False):
    """A player's wheel, by its radius; `width` is in radii."""

    def make(radius):
        side = width / 2
        outline = [(0.84, -side), (1, 0.16 - side), (1, side - 0.16), (0.84, side, wall), (0.62, side + 0.02, rim)]
        tyre = lathe(outline + [(0.5, side - 0.14, shade(rim, 0.6)), (0, side - 0.14)], RUBBER, 14, "x")
        tyre = tyre.painted(mix(RUBBER, SLATE, 0.4 if knobbly else 0.12), lambda face: _is_tread(face, 14))
        spokes = decal(star(0.6, 0.22, 5), rim, "x").at(x=side - 0.1)
        cap = cone(0.2, 0.18, hub, 5, "x", 0.12).at(x=side - 0.1).without(lambda face: face.normal.x < -0.9)
        return (tyre + spokes + cap).scaled(radius)

    return make


def spiked_wheel(rim, spike=CHROME):
    """An AI car's wheel, by its radius."""

    def make(radius):
        outline = [(1, -0.48), (1, 0.34), (0.62, 0.52, rim), (0.26, 0.46, spike), (0, 0.95)]
        tyre = lathe(outline, RUBBER, 10, "x")
        return tyre.painted(mix(RUBBER, SLATE, 0.3), lambda face: _is_tread(face, 10)).scaled(radius)

    return make


def _is_tread(face, sides):
    """Every other block round the tyre, which shows that it rolls."""
    centre = face.centre
    return centre.yz.length > 0.88 and round(math.atan2(centre.y, centre.z) * sides / math.tau + 0.25) % 2 == 0


def fender(car, axle, color, start=10, end=170, width=0.56, steps=5):
    """An arch over the front (0) or rear (1) wheel, between angles counted from the front."""
    radius = car.radii[axle]
    section = [(-width / 2, 0.1), (-width / 2, 0.22), (width / 2 - 0.08, 0.2), (width / 2, 0.09)]
    rings = []
    for step in range(steps + 1):
        angle = math.radians(start + (end - start) * step / steps)
        rings.append([(x, (radius + gap) * math.sin(angle), (radius + gap) * math.cos(angle)) for x, gap in section])
    return loft(rings, color, smoothing=60).at(car.track / 2, radius, car.axles[axle])
