"""What several weapons are made of."""

import math

from kit.palette import GUNMETAL, INK, RED, SLATE, STEEL, YELLOW, tint
from kit.shapes import box, cone, cylinder, decal, lathe, plate

BLADE = tint(STEEL, 0.55)


def bracket(width, height=0.34, color=GUNMETAL):
    """The block that holds a weapon to a flank or a bumper. It reaches a little way into the body."""
    return box((width, height, 0.36), color, 0.06).at(z=0.02)


def turntable(radius=0.5):
    """The ring that a roof weapon stands on, 0.16 high."""
    outline = [(radius, -0.12), (radius, 0.06, YELLOW), (radius - 0.1, 0.16, GUNMETAL), (0, 0.16)]
    return lathe(outline, GUNMETAL, 10).bottomless()


def saw_blade(radius, hub_color=RED, teeth=10):
    """Lies flat. The marks on it show that it spins."""
    outline = []
    for tooth in range(teeth):
        for reach, share in ((0.74, 0), (1, 0.12)):
            angle = math.tau * (tooth + share) / teeth
            outline.append((radius * reach * math.sin(angle), radius * reach * math.cos(angle)))
    mark = decal([(-0.06, radius * 0.36), (-0.14, radius * 0.64), (0.14, radius * 0.64), (0.06, radius * 0.36)], SLATE)
    hub = cone(radius * 0.36, 0.08, hub_color, 8, tip=radius * 0.27).bottomless()
    return plate(outline, 0.06, BLADE).at(y=-0.03).flat() + (mark.around(3).at(y=0.006) + hub).at(y=0.03)


def barrel(radius, length, color=GUNMETAL, muzzle=YELLOW, sides=6):
    """From the origin along +z, with a thick muzzle and a dark bore."""
    neck, wide = length - radius * 1.8, radius * 1.4
    outline = [(radius, 0), (radius, neck, muzzle), (wide, neck), (wide, length), (radius * 0.9, length, INK)]
    return lathe(outline + [(0, length - radius)], color, sides, "z")


def spike(radius, length, axis="z", color=BLADE):
    return cone(radius, length, color, 5, axis).without(lambda face: getattr(face.normal, axis) < -0.99)


def hinge(radius, width, color=SLATE):
    return cylinder(radius, width, color, 8, "x")
