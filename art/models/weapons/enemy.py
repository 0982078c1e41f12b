"""The two weapons that only AI cars carry."""

from kit.model import Node
from kit.palette import GUNMETAL, RED, RUBBER, SLATE, WOOD, YELLOW
from kit.shapes import box, cylinder, lathe, sign

from .parts import barrel, spike


def club():
    """Held at the origin."""
    outline = [(0.09, -0.2), (0.06, -0.14), (0.06, 0.25, WOOD), (0.1, 0.6), (0.22, 1.15), (0.2, 1.42), (0, 1.5)]
    spikes = spike(0.08, 0.42, "x").around(3, "z")
    nails = spikes.at(z=1.25) + spikes.turned(z=60).scaled(0.9).at(z=0.98)
    return Node("", lathe(outline, RED, 6, "z"), nails, Node("HitPos", at=(0, 0, 1.25)))


def turret():
    """A shielded gun that turns as a whole, with room behind it for the gunner."""
    ring = lathe([(0.5, -0.1), (0.5, 0.14), (0.4, 0.16, RUBBER), (0, 0.1)], RED, 8).bottomless()
    shield = sign([(0.1, 0.1), (0.62, 0.1), (0.62, 0.56), (0.44, 0.78), (0.1, 0.78)], 0.07, RED)
    shield = shield.striped(YELLOW, "y", 0.3, 0.42).turned(-10, 18).at(z=0.7)
    gun = box((0.3, 0.28, 0.6), GUNMETAL).at(0, 0.5, 0.52) + barrel(0.09, 0.75, SLATE, YELLOW, 5).at(0, 0.5, 0.8)
    ammunition = cylinder(0.15, 0.2, YELLOW, 6, "x").at(0.25, 0.46, 0.3)
    return Node("", ring, shield.mirrored(), ammunition, Node("Gun", gun), Node("FirePos", at=(0, 0.5, 1.6)))
