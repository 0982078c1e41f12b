"""What cars drive over: boost strips, ramps, humps and slow zones. All are centred on their origin."""

import math
from random import Random

from kit.model import Node
from kit.palette import GUNMETAL, INK, NAVY, ORANGE, PINK, PURPLE, SKY, SLATE, TEAL, WHITE, WOOD, YELLOW, shade, tint
from kit.shapes import decal, dome, plate, profile
from kit.solid import Solid
from models.elements.parts import LIFT, banded, group
from themes.props import chevron
from themes.road import blot, patch

SHADE = None
BOOST = "#3dffd0"
RAMP_LENGTH, RAMP_HEIGHT = 7, 1.7

# Theme: the colours of a ramp's deck, sides and arrows.
RAMPS = {
    "Meadow": ("#ffb84d", WOOD, WHITE),
    "Desert": (TEAL, shade(WOOD, 0.1), WHITE),
    "Snow": (ORANGE, NAVY, WHITE),
    "City": ("#5a48c8", PINK, BOOST),
    "Volcano": ("#a59ab0", GUNMETAL, BOOST),
    "Arena": (ORANGE, WHITE, WHITE),
}
# Theme: the colours of raised ground, on top and at the sides.
MOUNDS = {
    "Meadow": ("#84d447", "#b98a5a"),
    "Desert": ("#f7cd85", "#d9824a"),
    "Snow": ("#f4f9ff", "#9ccdf2"),
    "City": ("#6b62b0", PINK),
    "Volcano": ("#7d6a7c", "#3a2c40"),
    "Arena": ("#dd9a5c", "#a4643a"),
}
# The colours of a slow zone's rim, pool and lumps.
SLOW_ZONES = {
    "Mud": ("#8f6238", "#64401f", "#a87946"),
    "Sand": ("#ffdf9c", "#e2b062", "#fff0c4"),
    "Drift": ("#ffffff", "#d5e6ff", "#ffffff"),
    "Oil": (PURPLE, INK, TEAL),
    "Tar": ("#9a8ea0", "#1f1826", "#a45cff"),
    "Puddle": ("#c5efff", "#3ba6ee", WHITE),
}


def boost_strip(length):
    bed = banded(patch(-1.8, 1.8, -length / 2, length / 2, "#0f7fa8", LIFT), "#0e76a0", "z", -length / 2, length / 2, 6)
    edges = patch(1.8, 2.05, 0, 3, BOOST, LIFT).repeated(length // 3, z=3).at(z=-length / 2).mirrored()
    arrow = decal(chevron(3, 1.1, 0.95), BOOST).glowing().at(z=-1)
    arrows = [Node(f"Arrow{i + 1}", arrow, at=(0, LIFT + 0.03, 2 * i + 1 - length / 2)) for i in range(length // 2)]
    return group((bed + edges).glowing(), *arrows)


def ramp(colors, width, length=RAMP_LENGTH, height=RAMP_HEIGHT):
    deck, side, arrow = colors
    near, far = -length / 2, length / 2
    slope = banded(profile([(near, 0), (far, 0), (far, height)], width, deck), shade(deck, 0.1), "z", near, far, 7)
    cheek = profile([(near - 0.3, 0), (far, 0), (far, height + 0.3), (near, 0.3)], 0.4, side, 0.08)
    count = round(width / 5)
    arrows = decal(chevron(3, 1, 0.75), arrow).at(z=-length * 0.32).repeated(2, z=length * 0.36).glowing()
    arrows = arrows.repeated(count, x=width / count).at(width / count * (1 - count) / 2)
    lip = patch(-width / 2, width / 2, far - 0.4, far, YELLOW)
    markings = (arrows + lip).warped(lambda p: (p.x, LIFT + height * (p.z - near) / length, p.z))
    return (slope.flat() + cheek.at(width / 2).mirrored()).bottomless() + markings


def raised(colors, width, outline):
    """Ground with this side view, as (z, y) points from end to end."""
    top, side = colors
    solid = profile(outline, width, side).bottomless().painted(top, lambda face: face.normal.y > 0.3)
    crest = max(y for _, y in outline)
    solid = solid.warped(lambda p: (p.x * (1 if p.y else 1 + 1.2 / width), p.y, p.z))
    # From above only its colours show its shape: bare at the foot, and lighter toward the crest.
    for color, low, high in ((side, -1, 0.15), (shade(top, 0.2), 0.15, 0.5), (tint(top, 0.3), 0.85, 2)):
        solid = solid.striped(color, "y", low * crest, high * crest)
    return solid.painted(side, lambda face: face.normal.y < 0.9 and abs(face.normal.x) > 0.3)


def slow_zone(name, rim, pool, lumps):
    random = Random(name)
    reaches = [(math.tau * i / 16, random.uniform(0.86, 1.08)) for i in range(16)]
    outline = [(3.2 * r * math.sin(a), 5 * r * math.cos(a)) for a, r in reaches]
    solid = plate(outline, 0.1, rim).bottomless() + decal([(x * 0.84, z * 0.88) for x, z in outline], pool).at(y=0.13)
    spots = [(1.2, -2.4), (-1.3, -1), (0.4, 0.6), (-0.8, 2.7), (1.5, 1.9)]
    solid += Solid.of(blot(random, 1.6, 1.9, tint(pool, 0.14)).at(x, 0.16, z) for x, z in spots)
    for x, z in spots + outline[::3]:
        solid += dome(random.uniform(0.25, 0.5), lumps, 5, 2).bottomless().scaled(1, 0.6, 1).at(x, 0.1, z)
    return solid.cut(z=-1.7).cut(z=1.7)


def models():
    found = {"BoostPad": boost_strip(6), "BoostLane": boost_strip(18)}
    found["JumpBoard"] = ramp((SLATE, GUNMETAL, SKY), 3.6, 4, 1)
    hump = [(z, round(0.5 + 0.5 * math.cos(math.pi * z / 6), 3)) for z in range(-6, 7, 2)]
    for theme, colors in RAMPS.items():
        found[f"Ramp{theme}"], found[f"WideRamp{theme}"] = ramp(colors, 5), ramp(colors, 15.6)
        found[f"Hump{theme}"] = raised(MOUNDS[theme], 14.8, hump)
        found[f"Plateau{theme}"] = raised(MOUNDS[theme], 6, [(-18, 0), (-8, 2), (8, 2), (18, 0)])
    return found | {name: slow_zone(name, *colors) for name, colors in SLOW_ZONES.items()}
