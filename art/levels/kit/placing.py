"""Turns a designer's wish into elements with all their keys. Whatever moves is timed for a car at cruising speed."""

import math
from dataclasses import dataclass, field

from elements import CATALOGUE
from elements.crossings import HERD_RUN_TIME, TRAIN_LENGTH
from elements.element import Element
from elements.ground import RAMP_LENGTH
from themes.layout import CROSSINGS, KERB, LENGTH, TUNNEL

CRUISE = 29.3  # units a second
NOSE = 2.3  # from a car's origin
FATAL = ("Cliff", "Drop", "Railway", "Tank")


@dataclass
class Piece:
    element: Element
    x: float
    z: float
    mirrored: bool = False
    keys: dict = field(default_factory=dict)  # those of its type, in the file's order
    segment: str = ""  # that it needs under it, with its middle at z

    @property
    def areas(self):
        """The parts (left, right, near, far) of the road that it takes."""
        if self.element.type == "Drop":
            start = self.z - LENGTH / 2
            return [(left, right, start + near, start + far) for left, right, near, far in CROSSINGS[self.segment]]
        width, length = self.element.size
        return [(self.x - width / 2, self.x + width / 2, self.z - length / 2, self.z + length / 2)] if width else []

    @property
    def launch_z(self):
        """Where its zone begins, if it has one."""
        return self.z + self.keys.get("bcz", 0) - self.keys.get("bsz", 0) / 2

    @property
    def hurts(self):
        return self.element.type in (*FATAL, "Trap")

    def __str__(self):
        return f"{self.segment if self.element.type == 'Drop' else self.element.name} at z {self.z:g}, x {self.x:g}"


def vector(prefix, values):
    return {prefix + axis: float(value) for axis, value in zip("xyz", values)}


def place(wish, theme):
    """The pieces for one wish."""
    if wish.name in CROSSINGS:
        return _bridge(wish, theme, **wish.options)
    element = _find(wish.name, theme)
    options = dict(wish.options)
    piece = Piece(element, wish.x, wish.z, options.pop("mirrored", False))
    prepare = PREPARATIONS.get(element.motion or element.type)
    if prepare:
        piece.x = 0
        prepare(piece, **options)
    elif options:
        raise ValueError(f"{piece} takes no {', '.join(options)}")
    return [piece]


def _find(name, theme):
    """Some elements come in the colours of each theme."""
    for candidate in (name, name + theme, "RoadBlock" if name == "Cliff" else name):
        if candidate in CATALOGUE:
            return CATALOGUE[candidate]
    raise ValueError(f'there is no element "{name}"')


def _bridge(wish, theme, ramps=None):
    """A gap gets a ramp from kerb to kerb, or narrow ones at each x of `ramps`."""
    pieces = [Piece(CATALOGUE["Drop"], 0, wish.z, segment=wish.name)]
    if wish.name == "Gap":
        z = pieces[0].areas[0][2] - RAMP_LENGTH / 2
        pieces += [Piece(_find("Ramp" if ramps else "WideRamp", theme), x, z) for x in ramps or [0]]
    return pieces


def _zone(lead):
    """The keys of a zone that the car enters when it is `lead` short of the element. No jump clears it."""
    depth = 10
    return vector("bc", (0, 10, NOSE + depth / 2 - lead)) | vector("bs", (4 * KERB, 30, depth))


def _cross(piece, begin, end, seconds, lead, prefix=""):
    run = {"RunTime": seconds, "BeginX": begin, "EndX": end}
    piece.keys = {prefix + key: float(value) for key, value in run.items()} | _zone(lead)


def _train(piece, tail=3):
    """It comes from the left, and its tail is at x = `tail` as the car arrives: 9 is all clear, -8 all blocked."""
    lead, hidden = 75, TUNNEL + 1 + TRAIN_LENGTH / 2
    speed = (hidden + tail + TRAIN_LENGTH / 2) / (lead / CRUISE)
    _cross(piece, -hidden, hidden, 2 * hidden / speed, lead, "Train")
    piece.segment = "Junction"


def _tank(piece, meets=4):
    """It comes from the left, and its middle is at x = `meets` as the car arrives.

    It sets off beyond the horizon and crawls, so that a player can tell from afar which side will be open.
    """
    lead, speed, hidden = 110, 4, TUNNEL + 5
    begin = meets - speed * lead / CRUISE
    _cross(piece, begin, hidden, (hidden - begin) / speed, lead)
    piece.segment = "Junction"


def _herd(piece):
    _cross(piece, -14, 16, HERD_RUN_TIME, 66)


def _performance(piece, lead, seconds=0, begin=(0, 0, 0), end=(0, 0, 0)):
    piece.keys = _zone(lead) | {"RunTime": float(seconds)} | vector("bp", begin) | vector("ep", end)


def _flyby(piece):
    _performance(piece, 0)


def _rolling(piece):
    reach = TUNNEL + 4
    _performance(piece, 85, 2.8, (-reach, 0, 0), (reach, 0, 0))
    piece.segment = "Junction"


def _rising(piece):
    _performance(piece, 95, 7, (-13, 5, 0), (-10, 20, 12))


def _crash(piece):
    """It dives past the car and bursts on the right-hand verge, well ahead."""
    begin, end = (-3, 24, -112), (10, 1.5, 0)
    dx, dy, dz = (b - a for a, b in zip(begin, end))
    heading = (-math.degrees(math.atan2(dy, math.hypot(dx, dz))), math.degrees(math.atan2(dx, dz)), -20)
    piece.keys = {"RunTime": 2.2} | vector("TBp", begin) | vector("TEp", end) | vector("Tr", heading)
    piece.keys |= vector("Ts", (1, 1, 1)) | _zone(105)


# By an element's motion, or else its type.
PREPARATIONS = {
    "Railway": _train,
    "Tank": _tank,
    "Deer": _herd,
    "PhysicActor": _crash,
    "flies": _flyby,
    "rolls": _rolling,
    "rises": _rising,
}
